/*
 * Builds the invite windows as one object tree under the house's root and hands their parts to an
 * InviteManager, which fills and drives them later. The main window, the code entry and the reward
 * list hang from the manager's object. Most buttons reach the manager through a method name given
 * as a string, while sharing is handled by a component on the share button itself. A header has to
 * exist under the root before this runs, or its invite button is not linked.
 */
#include "social/invite_scene.h"

#include "engine/ui/button.h"
#include "engine/ui/text_input.h"
#include "engine/ui/texture_widget.h"
#include "engine/ui/ui_root.h"
#include "shell/dialog_parts.h"
#include "shell/dialog_widgets.h"
#include "shell/header.h"
#include "shell/localization_custom.h"
#include "shell/touch_message.h"
#include "social/invite_manager.h"
#include "social/social_scenes.h"
#include "social/window_parts.h"

namespace {

using dialog_parts::Button;
using dialog_parts::kDepth;
using engine::GameObject;
using engine::ui::Label;
using social_scenes::Window;

using social_parts::Body;
using social_parts::kRowDepth;
using social_parts::Text;

// Lays out the columns of a reward row and sets its one fixed text. The manager places the real
// rows 80 units apart, starting at this row's position.
InviteRewardIndex* RewardRow(GameObject* panel) {
  GameObject* row = engine::ui::CreateChild(panel, "InviteRewardIndex");
  row->transform().set_localPosition({0, 150, 0});
  auto* index = row->AddComponent<InviteRewardIndex>();
  index->getRankLabel = Text(row, "GetRank", {-140, 0, 0});
  index->icon = dialog_widgets::Sprite(row, "Icon", "diamond", 48, 48, kRowDepth);
  index->icon->transform().set_localPosition({-60, 0, 0});
  index->getCountLabel = Text(row, "GetCount", {-30, -18, 0}, 16);
  index->itemNameLabel = Text(row, "ItemName", {60, 0, 0});
  index->clearLabel = Text(row, "Clear", {150, 0, 0}, 18);
  index->clearLabel->set_text(Body("InviteClear"));
  // Hidden so that the unfilled template does not show through the first real row, which takes the
  // same place.
  row->SetActive(false);
  return index;
}

}  // namespace

InviteManager* BuildInviteWindow(GameObject* uiRoot) {
  GameObject* owner = engine::ui::CreateChild(uiRoot, "InviteManager");
  auto* invite = owner->AddComponent<InviteManager>();

  MessageWindow* main = Window(owner, "InviteWindow", Body("InviteTitle"), 420, 620);
  GameObject* body = main->gameObject();
  auto* background = engine::ui::SolidBox(body, "BackGround", {0.98f, 0.93f, 0.85f, 1}, 380, 620);
  background->depth = kDepth + 1;
  invite->backGround = background;
  // The line and the buttons share this parent, so the manager can close the gap of a hidden code
  // button by moving one object.
  GameObject* offset = engine::ui::CreateChild(body, "OffsetPosY");
  invite->offsetPosY = offset;
  Text(offset, "Line1", {0, 180, 0}, 22)->set_text(Body("273"));
  GameObject* share = Button(offset, "InviteShareButton", Body("53"), 200, {0, 100, 0}, offset, "");
  share->AddComponent<InviteShareButton>();
  // The share answers the click on its own object: the button's list stays
  // empty (a list entry sending "OnClick" there would reach the button too).
  share->GetComponent<engine::ui::Button>()->onClick.clear();
  // The last two arguments are the click's receiver and the method called by name, so renaming the
  // manager's method means changing this string too.
  Button(offset, "RewardButton", Body("InviteRewards"), 200, {0, 30, 0}, owner, "OpenRewardWindow");
  invite->inviteButton = Button(offset, "InviteCodeButton", Body("263"), 200, {0, -40, 0}, owner,
                                "OpenInviteCodeWindow");

  // The title is left empty because opening the window writes it. The depth is 10 above the reward
  // window's.
  MessageWindow* code = Window(owner, "InviteCodeWindow", "", 380, 360, kDepth + 20);
  invite->messageWindow = code;
  invite->titleText = code->titleLabel;
  invite->defaultText = Text(code->gameObject(), "DefaultText", {0, 90, 0}, 18);
  // The text field is a button without a caption turned into an input. Its Caption child must
  // exist, as its label becomes the input's.
  GameObject* field = dialog_widgets::Button(code->gameObject(), "InviteCodeInput", "", 260, 44,
                                             kDepth + 24, {1, 1, 1, 1});
  field->transform().set_localPosition({0, 40, 0});
  auto* input = field->AddComponent<engine::ui::TextInput>();
  input->label = field->transform().Find("Caption")->gameObject()->GetComponent<Label>();
  input->characterLimit = 16;
  invite->input = input;
  invite->errorLabel = Text(code->gameObject(), "ErrorLabel", {0, -5, 0}, 18);
  Button(code->gameObject(), "OkButton", "OK", 140, {0, -60, 0}, owner, "SubmitInviteOkButton");

  MessageWindow* rewards =
      Window(owner, "InviteRewardWindow", Body("InviteRewards"), 420, 640, kDepth + 10);
  invite->inviteRewardWindow = rewards;
  GameObject* list = engine::ui::CreateChild(rewards->gameObject(), "DraggablePanel");
  invite->draggablePanel = list;
  invite->rewardIndexBase = RewardRow(list);
  invite->inviteMeter =
      dialog_widgets::Sprite(rewards->gameObject(), "InviteMeter", "gauge", 300, 16, kDepth + 14);
  // With this type fillAmount sets how much of the bar is drawn: 3 invitations of 10 fill 0.3 of
  // it.
  invite->inviteMeter->type = engine::ui::SpriteWidget::Type::Filled;
  invite->inviteMeter->transform().set_localPosition({0, 240, 0});
  invite->inviteNumLabel = Text(rewards->gameObject(), "InviteNum", {0, 215, 0});
  invite->inviteDescriptionLabel =
      Text(rewards->gameObject(), "InviteDescription", {0, 190, 0}, 16);

  // The top bar's invite button opens the window.
  if (Header* bar = uiRoot->GetComponentInChildren<Header>(true); bar && bar->inviteWindowButton)
    if (auto* touch = bar->inviteWindowButton->GetComponent<TouchMessage>())
      touch->sendObjects.emplace_back(body, "Open", "");
  return invite;
}
