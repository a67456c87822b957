/*
 * Builds the item box's objects under the UI root and wires them to one BoxWindow. Buttons reach
 * the code by method name, so the names given here must match those in the GetMethods tables. The
 * two row templates start hidden, and BoxWindow::Create clones its rows from them. The limit
 * display and the limit dialog are windows of their own beside the box, which opens and closes the
 * display along with itself.
 */
#include "town/box_window_scene.h"

#include "engine/ui/button.h"
#include "engine/ui/callback.h"
#include "engine/ui/panel.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/texture_widget.h"
#include "engine/ui/ui_root.h"
#include "shell/dialog_widgets.h"
#include "shell/localization_custom.h"
#include "town/box_window.h"
#include "town/create_furniture.h"
#include "town/shop_scene_parts.h"
#include "town/type_tab_item.h"

namespace box_window_scene {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector3;
namespace ui = engine::ui;
namespace dw = dialog_widgets;

using namespace shop_scene_parts;

BoxItem* RowTemplate(GameObject* parent, const std::string& name, BoxWindow* box,
                     CreateFurniture* builder) {
  // The top left cell of the grid. Columns are 105 apart and frames 98 wide, so four take 3 * 105
  // + 98 = 413 and fit the clip width of 420.
  GameObject* go = At(ui::CreateChild(parent, name), {-157, 150, 0});
  auto* row = go->AddComponent<BoxItem>();
  row->boxWindow = box;
  row->createFurniture = builder;
  ui::TextureWidget* frame = ui::SolidBox(go, "Frame", {1, 0.98f, 0.92f, 1}, 98, 98);
  frame->depth = kDepth + 3;
  auto* tap = frame->gameObject()->AddComponent<ui::Button>();
  tap->hover = tap->pressed = Color::white();
  // The button sits on the frame but calls Click on go, where the BoxItem is.
  tap->onClick.push_back(ui::Callback(go, "Click"));
  ui::FitCollider(frame);
  row->icon = dw::Sprite(go, "Icon", "", 64, 64, kDepth + 4);
  At(row->icon->gameObject(), {0, 10, 0});
  // Both icons share one spot, as Init shows just one of them.
  row->removeIcon = dw::Sprite(go, "RemoveIcon", "", 64, 64, kDepth + 4);
  At(row->removeIcon->gameObject(), {0, 10, 0});
  row->removeIcon->gameObject()->SetActive(false);
  row->name = dw::Text(go, "Name", "", 13, kDepth + 5, kInk);
  At(row->name->gameObject(), {0, -32, 0});
  row->name->SetDimensions(96, 18);
  row->num = dw::Text(go, "Num", "", 15, kDepth + 5, kInk);
  At(row->num->gameObject(), {26, 38, 0});
  go->SetActive(false);
  return row;
}

}  // namespace

BoxWindow* Build(GameObject* uiRoot, CreateFurniture* builder) {
  MessageWindow* window = dw::Window(uiRoot, "ItemBoxWindow", 440, 640, kDepth);
  GameObject* body = window->window.get();
  // The box sits on the window's body: it builds itself when first opened.
  auto* box = body->AddComponent<BoxWindow>();
  GameObject* owner = body;
  box->messageWindow = window;
  // Kept in the order of BoxWindow::Type, since the index becomes the text passed to SetTab.
  const char* tabKeys[] = {"shopTab42", "shopTab43", "shopTab45", "boxTabItem"};
  for (int i = 0; i < int(BoxWindow::Type::Max); ++i) {
    Click(body, "Tab" + std::to_string(i), Caption(tabKeys[i]), 100, 44, kDepth + 2,
          {-156 + float(i) * 104, 280, 0}, owner, "SetTab", std::to_string(i));
  }
  // The ids are selectTab values, and id + 1 gives the column: x is -160 for -1 and -56 for 0.
  for (int id : {-1, 0}) {
    GameObject* go =
        At(dw::Button(body, id < 0 ? "SubTabAll" : "SubTabUse",
                      Caption(id < 0 ? "boxSubTabAll" : "boxSubTabUse"), 96, 36, kDepth + 2),
           {-160 + float(id + 1) * 104, 228, 0});
    auto* sub = go->AddComponent<TypeTabItem>();
    sub->boxWindow = box;
    sub->tabId = id;
    if (auto* button = go->GetComponent<ui::Button>())
      button->onClick.push_back(ui::Callback(go, "OnClick"));
  }
  GameObject* scroll = At(ui::CreateChild(body, "Scroll"), {0, -20, 0});
  auto* clip = scroll->AddComponent<ui::Panel>();
  clip->clipping = ui::Clipping::Clip;
  clip->clipSize = {420, 460};
  clip->depth = kDepth + 1;
  box->itemBoxViewPanel = clip;
  box->itemBoxScrollView = scroll->AddComponent<ui::ScrollView>();
  box->buildingItem = RowTemplate(scroll, "BuildingItem", box, builder);
  box->materialItem = RowTemplate(scroll, "MaterialItem", box, builder);

  // Made under the UI root and not in the box's body, so BoxWindow has to open and close it
  // itself.
  MessageWindow* values = dw::Window(uiRoot, "BoxLimitValueWindow", 200, 40, kDepth + 5);
  At(values->gameObject(), {110, 228, 0});
  box->limitValueWindow = values;
  box->kitchenLimitLabel = dw::Text(values->window.get(), "KitchenLimit", "", 18, kDepth + 7, kInk);
  At(box->kitchenLimitLabel->gameObject(), {-50, 0, 0});
  box->tableLimitLabel = dw::Text(values->window.get(), "TableLimit", "", 18, kDepth + 7, kInk);
  At(box->tableLimitLabel->gameObject(), {50, 0, 0});
  // Given a depth 20 above the box, because BoxItem::Click opens it while the box is still open.
  // Its button closes only this dialog, whereas the box's own button goes through
  // BoxWindow::Close.
  MessageWindow* limit = Dialog(uiRoot, "BoxLimitWindow", 360, 200, kDepth + 20);
  limit->text(LocalizationCustom::Get("boxLimit", LocalizationCustom::LocalizeType::Normal));
  Click(limit->window.get(), "CloseButton", Caption("15"), 140, 50, kDepth + 22, {0, -60, 0},
        limit->gameObject(), "Close");
  box->limitWindow = limit;
  Click(body, "CloseButton", Caption("15"), 150, 50, kDepth + 2, {0, -290, 0}, owner, "Close");
  return box;
}

}  // namespace box_window_scene
