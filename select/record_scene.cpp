// The scene data of the records and trophies screen: a window with two tab
// buttons and a list area that its own camera draws and the finger drags.

#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/drag_camera.h"
#include "engine/ui/texture_widget.h"
#include "engine/ui/ui_camera.h"
#include "engine/ui/ui_root.h"
#include "select/record_manager.h"
#include "select/select_parts.h"
#include "shell/dialog_widgets.h"
#include "shell/localization_custom.h"
#include "shell/touch_message.h"

namespace {

using engine::GameObject;
using engine::Vector3;

constexpr int kDepth = 60;
// The list area: 480 of the screen's 800 units, centred 10 above the middle.
constexpr float kListHeight = 480;
constexpr float kListCentre = 10;
constexpr float kRowPitch = 80;
// The list lies far to the side, out of every other camera's view; its own
// camera shows it in the list area of the screen.
constexpr float kListAside = 50000;
// Every widget camera draws all the widgets in its view, so the list's must
// come after the cameras that would draw the window's frame over it (the
// screens' roots, the notices at 240, the display filter at 250), and
// before the loader's fade at 300.
constexpr float kListCameraDepth = 260;
// The list's own layer, so that only its camera draws it and takes its
// touches, and the other widget cameras keep the touches of the window.
constexpr int kListLayer = 9;

GameObject* At(GameObject* go, Vector3 p) {
  go->transform().set_localPosition(p);
  return go;
}

engine::ui::Label* Text(GameObject* parent, const std::string& name, const std::string& text,
                        int size, int depth, Vector3 p) {
  auto* label = dialog_widgets::Text(parent, name, text, size, depth);
  At(label->gameObject(), p);
  return label;
}

// Puts an object and everything under it on the list's layer.
void OnListLayer(GameObject* go) {
  go->set_layer(kListLayer);
  for (engine::Transform* child : go->transform().children()) OnListLayer(child->gameObject());
}

// A tab button with the dimming filter shown while the other tab is up.
GameObject* TabButton(GameObject* parent, const char* tab, const char* captionKey, float x,
                      GameObject* target) {
  GameObject* box =
      At(dialog_widgets::Button(
             parent, std::string(tab) + "Tab",
             LocalizationCustom::Get(captionKey, LocalizationCustom::LocalizeType::Button), 180, 56,
             kDepth + 2),
         {x, 280, 0});
  box->AddComponent<TouchMessage>()->sendObjects.emplace_back(target, "SwitchTab", tab);
  auto* dim = engine::ui::SolidBox(box, "Filter", {0, 0, 0, 0.4f}, 180, 56);
  dim->depth = kDepth + 4;
  return dim->gameObject();
}

// One tab's list: its drag area, a box one row high whose top edge is the
// list's top, growing downwards with its y scale.
GameObject* ListTab(GameObject* view, const std::string& name, engine::ui::DraggableCamera* camera,
                    engine::Ref<GameObject>& dragArea) {
  GameObject* list = engine::ui::CreateChild(view, name);
  GameObject* area =
      At(engine::ui::CreateChild(list, "CameraDragCollider"), {0, kListHeight / 2, 0});
  auto* box = area->AddComponent<engine::BoxCollider2D>();
  box->size = {400, kRowPitch};
  box->offset = {0, -kRowPitch / 2};
  area->AddComponent<engine::ui::DragCamera>()->draggableCamera = camera;
  dragArea = area;
  return list;
}

// A row template at the top of its list.
GameObject* Template(GameObject* list, const std::string& name) {
  GameObject* row =
      At(engine::ui::CreateChild(list, name), {0, kListHeight / 2 - kRowPitch / 2, 0});
  engine::ui::SolidBox(row, "Back", {1, 1, 1, 0.7f}, 400, int(kRowPitch) - 8)->depth = kDepth + 2;
  row->SetActive(false);
  return row;
}

}  // namespace

MessageWindow* BuildRecordWindow(GameObject* uiRoot) {
  MessageWindow* window =
      dialog_widgets::Window(uiRoot, "RecordWindow", 440, 720, kDepth, /*onItself=*/false);
  GameObject* body = window->window.get();
  // The map behind takes no touch.
  window->fillter = dialog_widgets::Filter(uiRoot, "RecordFilter", kDepth - 1, 0.4f);
  window->titleLabel->set_text(
      LocalizationCustom::Get("MapRecords", LocalizationCustom::LocalizeType::Normal));
  auto* records = window->gameObject()->AddComponent<RecordManager>();
  GameObject* target = records->gameObject();
  records->recordTabFilter = TabButton(body, "Record", "RecordTabRecord", -95, target);
  records->trophyTabFilter = TabButton(body, "Trophy", "RecordTabTrophy", 95, target);

  // The list's camera draws the list area only and is what the finger drags.
  GameObject* view = At(engine::ui::CreateChild(body, "ListView"), {kListAside, kListCentre, 0});
  GameObject* camObject = engine::ui::CreateChild(view, "ListCamera");
  auto* cam = camObject->AddComponent<engine::Camera>();
  const float screen = float(engine::ui::UiRoot::kDefaultHeight);
  cam->orthographicSize = kListHeight / 2;
  cam->rect = {0, (screen / 2 + kListCentre - kListHeight / 2) / screen, 1, kListHeight / screen};
  cam->depth = kListCameraDepth;
  cam->cullingMask = 1 << kListLayer;
  cam->clearFlags = engine::CameraClearFlags::Depth;
  camObject->AddComponent<engine::ui::UiCamera>();
  auto* drag = camObject->AddComponent<engine::ui::DraggableCamera>();
  const float scroll = RecordManager::kTrophyCount * kRowPitch - kListHeight;
  drag->bounds = engine::Rect(0, -scroll, 0, scroll);
  records->draggableCamera = drag;

  GameObject* recordList = ListTab(view, "RecordWindow", drag, records->cameraDragCollider_record);
  GameObject* recordRow = Template(recordList, "RecordIndex");
  auto* record = recordRow->AddComponent<RecordIndex>();
  record->titleText = Text(recordRow, "Title", "", 22, kDepth + 3, {-80, 0, 0});
  record->valueText = Text(recordRow, "Value", "", 22, kDepth + 3, {110, 0, 0});
  records->recordIndexOriginal = record;
  records->recordIndexHeight = kRowPitch;
  records->recordWindow = recordList;

  GameObject* trophyList = ListTab(view, "TrophyWindow", drag, records->cameraDragCollider_trophy);
  GameObject* trophyRow = Template(trophyList, "TrophyIndex");
  auto* trophy = trophyRow->AddComponent<TrophyIndex>();
  trophy->trophy = dialog_widgets::Sprite(trophyRow, "Trophy", "trophy", 56, 56, kDepth + 3);
  At(trophy->trophy->gameObject(), {-150, 0, 0});
  trophy->titleText = Text(trophyRow, "Title", "", 22, kDepth + 3, {30, 0, 0});
  records->trophyIndexOriginal = trophy;
  records->trophyIndexHeight = kRowPitch;
  records->trophyWindow = trophyList;
  trophyList->SetActive(false);
  OnListLayer(view);

  dialog_widgets::Button(body, "CloseButton",
                         LocalizationCustom::Get("15", LocalizationCustom::LocalizeType::Button),
                         140, 50, kDepth + 4)
      ->AddComponent<TouchMessage>()
      ->sendObjects.emplace_back(window->gameObject(), "Close", "");
  body->transform().Find("CloseButton")->set_localPosition({0, -300, 0});
  return window;
}
