#include "shell/information_dialog.h"

#include <string>

#include "engine/core/scenes.h"
#include "engine/render/camera.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/texture_widget.h"
#include "engine/ui/ui_root.h"
#include "net/asset_bundle_load_manager.h"
#include "shell/dialog_widgets.h"
#include "shell/main_manager.h"
#include "shell/message_window.h"
#include "shell/touch_message.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::ui::AddChild;
using engine::ui::Label;
using engine::ui::SolidBox;

constexpr int kWidth = 400, kBackgroundHeight = 380, kFrameHeight = 200;
constexpr float kTop = kBackgroundHeight / 2.0f, kButtonY = -130, kButtonX = 95, kCheckY = -42;
constexpr float kCameraDepth = 240;
// Widgets draw and take touches by panel depth first: the dialog's panel
// lies above every scene's own widgets (raised board cells and fingers
// included), below the display filter and the scene fade.
constexpr int kPanelDepth = InformationDialogPanelDepth;

// The scene a display moment's notice is over: the start-up moments belong
// to the title, which the loading scenes hand over to.
std::string SceneOfMoment(int dispType) {
  switch (dispType) {
    case 1:
    case 2:
      return "Stage";
    case 5:
      return "Cage";
    default:
      return "Title";
  }
}

// The dialog belongs to the scene it is over: a scene that replaces that
// scene closes the dialog at once, without its closing animation. A notice
// that opens before its scene (the version notice during start-up) waits
// for it through the bundle loading scene.
class ClosesWithScene : public engine::Behaviour {
 public:
  engine::Ref<MessageWindow> dialog;
  engine::Ref<MainManager> manager;

  void Awake() override {
    engine::Ref<ClosesWithScene> self = this;
    loadedId_ =
        engine::Scenes::AddSceneLoaded([self](const std::string& name, engine::LoadSceneMode mode) {
          if (self && mode == engine::LoadSceneMode::Single) self->SceneLoaded(name);
        });
  }
  void OnDestroy() override { engine::Scenes::RemoveSceneLoaded(loadedId_); }
  void Update() override {
    const bool shown = Body() && Body()->activeSelf();
    if (shown && !shown_) {
      scene_ = SceneOfMoment(ShownMoment());
      overItsScene_ = engine::Scenes::GetActiveSceneName() == scene_;
    }
    shown_ = shown;
  }

 private:
  engine::GameObject* Body() const { return dialog ? dialog->window.get() : nullptr; }
  int ShownMoment() const {
    const MainManager* m = manager.get();
    if (!m || !m->incentiveFlag || m->attributeIndex < 0 ||
        size_t(m->attributeIndex) >= m->incentiveFlag->incentive_list.size())
      return 0;
    return m->incentiveFlag->incentive_list[size_t(m->attributeIndex)].dispType;
  }
  void SceneLoaded(const std::string& name) {
    if (!shown_) return;
    if (!overItsScene_) {
      // Opened early: the loading scene passes it on to its own scene.
      if (name == AssetBundleLoadManager::kSceneName) return;
      if (name == scene_) {
        overItsScene_ = true;
        return;
      }
    }
    engine::GameObject* body = Body();
    if (body && body->activeSelf()) {
      engine::tween::Stop(body);
      dialog->openFlag(false);  // remembered as closed before the body goes
      dialog->CloseTweenComplete();
    }
    shown_ = false;
  }

  bool shown_ = false;         // the body showed at the last look
  bool overItsScene_ = false;  // its scene is the one loaded
  std::string scene_;
  int loadedId_ = -1;
};

Label* AddText(GameObject* parent, const std::string& name, int size, int depth, Color color) {
  auto* label = AddChild<Label>(parent, name);
  label->fontSize = size;
  label->depth = depth;
  label->color = color;
  label->alignment = engine::ui::Alignment::Center;
  return label;
}

// A box that clicks, with a caption; its click sends `method` to the manager
// and then closes the window.
GameObject* AddButton(GameObject* parent, const std::string& name, Color color, int w,
                      MainManager& manager, GameObject* window, const char* method,
                      Label** caption) {
  auto* box = SolidBox(parent, name, color, w, 56);
  box->depth = 12;
  GameObject* go = box->gameObject();
  go->AddComponent<engine::ui::Button>();
  engine::ui::FitCollider(box);
  Label* label = AddText(go, "Caption", 24, 13, Color::white());
  label->overflowMethod = Label::Overflow::ResizeFreely;
  if (caption) *caption = label;
  auto* touch = go->AddComponent<TouchMessage>();
  touch->sendObjects.emplace_back(manager.gameObject(), method, "");
  touch->sendObjects.emplace_back(window, "Close", "");
  return go;
}

}  // namespace

void BuildInformationDialog(MainManager& manager) {
  engine::ui::UiRoot* root = engine::ui::UiRoot::Create("InformationDialogRoot");
  root->camera()->depth = kCameraDepth;
  root->transform().SetParent(&manager.gameObject()->transform());

  GameObject* owner = engine::ui::CreateChild(root->gameObject(), "InformationDialog");
  owner->AddComponent<engine::ui::Panel>()->depth = kPanelDepth;
  auto* dialog = owner->AddComponent<MessageWindow>();
  dialog->openTweenType = MessageWindow::TweenType::Scale;
  dialog->closeTweenType = MessageWindow::TweenType::Scale;
  auto* closes = owner->AddComponent<ClosesWithScene>();
  closes->dialog = dialog;
  closes->manager = &manager;
  // While the dialog shows, the screen behind it takes no touch.
  dialog->fillter = dialog_widgets::Filter(owner, "Filter", 1, 0.4f);
  GameObject* body = engine::ui::CreateChild(owner, "Window");
  body->SetActive(false);
  dialog->window = body;

  // Background and frame hang from their top edges: the news rows make them
  // shorter from below.
  auto* background =
      SolidBox(body, "Background", {0.55f, 0.33f, 0.2f, 1}, kWidth + 16, kBackgroundHeight);
  background->depth = 10;
  background->pivot = engine::ui::Pivot::Top;
  background->transform().set_localPosition({0, kTop, 0});
  auto* frame = SolidBox(body, "Frame", {0.96f, 0.93f, 0.85f, 1}, kWidth - 24, kFrameHeight);
  frame->depth = 11;
  frame->pivot = engine::ui::Pivot::Top;
  frame->transform().set_localPosition({0, kTop - 60, 0});
  Label* title = AddText(body, "Title", 28, 12, Color::white());
  title->transform().set_localPosition({0, kTop - 30, 0});
  title->overflowMethod = Label::Overflow::ResizeFreely;
  Label* text = AddText(body, "Text", 22, 12, {0.2f, 0.2f, 0.2f, 1});
  text->SetDimensions(kWidth - 60, 110);
  text->transform().set_localPosition({0, kTop - 125, 0});
  dialog->textMesh = text;

  Label* positiveLabel = nullptr;
  Label* negativeLabel = nullptr;
  GameObject* positive = AddButton(body, "Positive", {0.3f, 0.6f, 0.35f, 1}, 160, manager, owner,
                                   "InformationDialogPositive", &positiveLabel);
  positive->transform().set_localPosition({-kButtonX, kButtonY, 0});
  // The second click list serves the version notices; the manager switches
  // between the two.
  auto* verCheck = positive->AddComponent<TouchMessage>();
  verCheck->sendObjects.emplace_back(manager.gameObject(), "InformationDialogPositive", "");
  verCheck->sendObjects.emplace_back(owner, "Close", "");
  verCheck->onClickFlag = false;
  GameObject* negative = AddButton(body, "Negative", {0.45f, 0.45f, 0.5f, 1}, 160, manager, owner,
                                   "InformationDialogNegative", &negativeLabel);
  negative->transform().set_localPosition({kButtonX, kButtonY, 0});
  Label* closeLabel = nullptr;
  GameObject* close = AddButton(body, "Close", {0.7f, 0.25f, 0.2f, 1}, 56, manager, owner,
                                "InformationDialogNeutral", &closeLabel);
  closeLabel->set_text("x");
  close->transform().set_localPosition({kWidth / 2.0f - 20, kTop - 30, 0});
  close->SetActive(false);

  // The news put-off check box: a box, its tick and its caption.
  auto* check = SolidBox(body, "Check", {0.9f, 0.9f, 0.9f, 1}, 36, 36);
  check->depth = 12;
  GameObject* checkObject = check->gameObject();
  checkObject->transform().set_localPosition({-160, kCheckY, 0});
  checkObject->AddComponent<engine::ui::Button>();
  engine::ui::FitCollider(check);
  checkObject->AddComponent<TouchMessage>()->sendObjects.emplace_back(manager.gameObject(),
                                                                      "CheckNewsLater", "");
  auto* tick = SolidBox(checkObject, "Tick", {0.3f, 0.6f, 0.35f, 1}, 24, 24);
  tick->depth = 13;
  tick->set_alpha(0);
  Label* checkLabel = AddText(checkObject, "Caption", 22, 13, Color::white());
  checkLabel->overflowMethod = Label::Overflow::ResizeFreely;
  checkLabel->pivot = engine::ui::Pivot::Left;
  checkLabel->transform().set_localPosition({30, 0, 0});
  checkObject->SetActive(false);

  manager.informationDialog = dialog;
  manager.informationDialogTitle = title;
  manager.positiveMessage = positive->GetComponent<TouchMessage>();
  manager.positiveMessageVerCheck = verCheck;
  manager.informationDialogPositiveObject = positive;
  manager.informationDialogNegativeObject = negative;
  manager.informationDialogPositiveLabel = positiveLabel;
  manager.informationDialogNegativeLabel = negativeLabel;
  manager.informationDialogCloseObject = close;
  manager.informationCheckObject = checkObject;
  manager.informationCheckSprite = tick;
  manager.informationCheckLabel = checkLabel;
  manager.informationBackground = background;
  manager.informationFrame = frame;
}
