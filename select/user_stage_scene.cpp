// The map screen's list of user-made stages: a closed window with a scroll
// view holding the template row (maker's name, a 9 x 9 preview, play), and
// the manager that asks for the list when the screen is built.

#include <string>

#include "engine/ui/button.h"
#include "engine/ui/panel.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/texture_widget.h"
#include "engine/ui/ui_root.h"
#include "select/create_block.h"
#include "select/select_parts.h"
#include "select/stage_select_manager.h"
#include "select/user_stage_manager.h"
#include "shell/dialog_widgets.h"
#include "shell/touch_message.h"

namespace {

using engine::GameObject;
using engine::ui::CreateChild;

constexpr int kWindowWidth = 440;
constexpr int kWindowHeight = 620;
constexpr int kListHeight = 480;
constexpr int kDepth = 40;
constexpr float kCellPitch = 17;
constexpr float kColumnX = -105;  // the first (left) column; the second mirrors it
constexpr float kFirstRowY = 110;

// The preview cell the row copies 81 times: a square, the plate under the
// block picture and the front picture over it. It takes no taps.
CreateBlock* BuildPreviewCell(GameObject* parent) {
  GameObject* go = CreateChild(parent, "BlockBase");
  go->transform().set_localPosition({-4 * kCellPitch, 4 * kCellPitch, 0});
  auto* cell = go->AddComponent<CreateBlock>();
  auto* square = go->AddComponent<engine::ui::SpriteWidget>();
  square->set_spriteName("bg_block");
  square->SetDimensions(int(kCellPitch), int(kCellPitch));
  square->depth = kDepth + 4;
  cell->backGround = square;
  cell->plateSprite = dialog_widgets::Sprite(go, "Plate", "", 16, 16, kDepth + 5);
  cell->sprite = dialog_widgets::Sprite(go, "Sprite", "", 13, 13, kDepth + 6);
  cell->flontSprite = dialog_widgets::Sprite(go, "Front", "", 13, 13, kDepth + 7);
  cell->ChangeBubbleColor(CreateBlock::kPlainMode);
  return cell;
}

// The row every listed stage is cloned from; its box lets a drag scroll.
UserStage* BuildTemplateRow(GameObject* content, StageSelectManager* screen) {
  GameObject* go = CreateChild(content, "StageBase");
  go->transform().set_localPosition({kColumnX, kFirstRowY, 0});
  auto* row = go->AddComponent<UserStage>();
  row->stageSelectManager = screen;
  auto* box = engine::ui::SolidBox(go, "Back", {0.98f, 0.95f, 0.88f, 1}, 196, 250);
  box->depth = kDepth + 2;
  engine::ui::FitCollider(box);
  row->producerNameLabel = dialog_widgets::Text(go, "ProducerName", "", 20, kDepth + 3);
  row->producerNameLabel->transform().set_localPosition({0, 102, 0});
  GameObject* preview = CreateChild(go, "Preview");
  preview->transform().set_localPosition({0, 8, 0});
  row->blockBase = BuildPreviewCell(preview);
  GameObject* play = dialog_widgets::Button(go, "PlayButton", "", 120, 40, kDepth + 3);
  play->transform().set_localPosition({0, -100, 0});
  dialog_widgets::Sprite(play, "Icon", "btn_play", 110, 34, kDepth + 5);
  play->AddComponent<TouchMessage>()->sendObjects.emplace_back(go, "Play", "");
  return row;
}

}  // namespace

MessageWindow* BuildUserStageWindow(GameObject* uiRoot, StageSelectManager* screen) {
  MessageWindow* window =
      dialog_widgets::Window(uiRoot, "UserStageWindow", kWindowWidth, kWindowHeight, kDepth);
  GameObject* body = window->window.get();
  dialog_widgets::Sprite(body, "Title", "title_user_stage", 240, 40, kDepth + 3)
      ->transform()
      .set_localPosition({0, kWindowHeight / 2.0f - 25, 0});

  GameObject* list = CreateChild(body, "List");
  list->transform().set_localPosition({0, 10, 0});
  auto* panel = list->AddComponent<engine::ui::Panel>();
  panel->depth = kDepth + 1;
  panel->clipping = engine::ui::Clipping::Clip;
  panel->clipSize = {kWindowWidth - 20, kListHeight};
  list->AddComponent<engine::ui::ScrollView>();
  UserStage* base = BuildTemplateRow(list, screen);
  base->gameObject()->SetActive(false);  // shown only while the rows are made

  GameObject* close = dialog_widgets::Button(body, "CloseButton", "", 140, 50, kDepth + 3);
  close->transform().set_localPosition({0, -kWindowHeight / 2.0f + 40, 0});
  dialog_widgets::Sprite(close, "Icon", "btn_close", 130, 44, kDepth + 5);
  close->AddComponent<TouchMessage>()->sendObjects.emplace_back(window->gameObject(), "Close", "");

  // On the window's own object, which shows from the start: the list is
  // asked for when the screen is built.
  auto* manager = window->gameObject()->AddComponent<UserStageManager>();
  manager->stageBase = base;
  return window;
}
