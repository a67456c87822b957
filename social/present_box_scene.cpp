// The present box's scene data in the house: its entrance "PresentButton"
// with the waiting count, the window with its two tabs and the row
// template in a scrolled list.

#include "engine/ui/button.h"
#include "engine/ui/panel.h"
#include "engine/ui/texture_widget.h"
#include "engine/ui/ui_root.h"
#include "shell/dialog_parts.h"
#include "shell/dialog_widgets.h"
#include "shell/localization_custom.h"
#include "shell/town_entrances.h"
#include "shell/ui_notice.h"
#include "social/present_box.h"
#include "social/social_scenes.h"

namespace {

using dialog_parts::Button;
using dialog_parts::kDepth;
using engine::GameObject;
using engine::ui::Label;
using social_scenes::TextAt;

// The count is a child of the flag sprite, so deactivating the flag hides the number too. Its
// depth of 44 draws it over the flag at 43.
void BuildBadge(GameObject* entrance) {
  GameObject* badge = engine::ui::CreateChild(entrance, "Badge");
  badge->transform().set_localPosition({26, 22, 0});
  auto* notice = badge->AddComponent<UINotice>();
  notice->_uiNoticeType = UINoticeType::Present;
  notice->_flag = dialog_widgets::Sprite(badge, "Flag", "ranking_star", 28, 28, 43);
  notice->_count = TextAt(notice->_flag->gameObject(), "Count", 16, {0, 0, 0}, 44);
}

// Everything BuildRows needs is wired here once; the clones take their references from this row
// through GiftIndex::OnCloned, so a widget reference added to the row must be mapped there as
// well.
void BuildRowTemplate(GiftWinodw* box, GameObject* list) {
  GameObject* base = engine::ui::CreateChild(list, "GiftIndex");
  // The first row sits here and the rest go down in steps of IndexDistance: 150, 45, -60 and so
  // on. With a background 96 high, 105 leaves a gap of 9 between rows.
  base->transform().set_localPosition({0, 150, 0});
  auto* row = base->AddComponent<GiftIndex>();
  row->background = engine::ui::SolidBox(base, "Background", {1, 0.97f, 0.9f, 1}, 400, 96);
  row->background->depth = kDepth + 12;
  row->icon = dialog_widgets::Sprite(base, "Icon", "", 64, 64, kDepth + 13);
  row->icon->transform().set_localPosition({-155, 0, 0});
  row->numLabel = TextAt(base, "Num", 16, {-125, -30, 0}, kDepth + 14);
  row->messageLabel = TextAt(base, "Message", 18, {-20, 20, 0}, kDepth + 14);
  row->insertTimeLabel = TextAt(base, "InsertTime", 14, {-20, -20, 0}, kDepth + 14);
  // This is the same place as the insert time. ApplyList blanks this label and ApplyHistory the
  // other, so a row shows one time only.
  row->getTimeLabel = TextAt(base, "GetTime", 14, {-20, -20, 0}, kDepth + 14);
  // The caption is left empty here; GiftIndex::Start fills it in.
  row->button =
      dialog_widgets::Button(base, "GetButton", "", 80, 50, kDepth + 14, {0.35f, 0.6f, 0.3f, 1});
  row->button->transform().set_localPosition({150, 0, 0});
  row->button->GetComponent<engine::ui::Button>()->onClick.push_back(
      engine::ui::Callback(base, "OnClick"));
  // The template stays inactive so that it does not show as a present itself; CloneRow activates
  // it only while copying.
  base->SetActive(false);
  box->giftIndexBase = row;
}

}  // namespace

// The GiftWinodw component sits on its own object, outside the message window it opens, so its
// Start can load the list and set the badge before the player opens the window. The handlers are
// given by name and must match the strings in GetMethods.
void BuildPresentBox(GameObject* uiRoot) {
  GameObject* owner = engine::ui::CreateChild(uiRoot, "GiftWinodw");
  auto* box = owner->AddComponent<GiftWinodw>();

  GameObject* entrance = town_entrances::Button(uiRoot, "PresentButton", "PresentBox");
  entrance->GetComponent<engine::ui::Button>()->onClick.push_back(
      engine::ui::Callback(owner, "ClickOpenButton"));
  BuildBadge(entrance);

  MessageWindow* window = social_scenes::Window(
      owner, "GiftWindow",
      LocalizationCustom::Get("PresentBox", LocalizationCustom::LocalizeType::Normal), 460, 640,
      kDepth + 10);
  box->messageWindow = window;
  GameObject* body = window->gameObject();
  // The tabs start white and without text: SetTabColors tints them when a tab is chosen, and
  // ClickOpenButton sets their captions.
  GameObject* listTab =
      Button(body, "ListTab", "", 150, {-80, 230, 0}, owner, "GetList", {1, 1, 1, 1});
  GameObject* historyTab =
      Button(body, "HistoryTab", "", 150, {80, 230, 0}, owner, "GetHistory", {1, 1, 1, 1});
  // The widget is the tab's own background and the label is its child, so tinting the tab leaves
  // the caption colour set below unchanged.
  box->listTabSprite = listTab->GetComponent<engine::ui::Widget>();
  box->historyTabSprite = historyTab->GetComponent<engine::ui::Widget>();
  box->listTabLabel = listTab->GetComponentInChildren<Label>(true);
  box->historyTabLabel = historyTab->GetComponentInChildren<Label>(true);
  for (Label* caption : {box->listTabLabel.get(), box->historyTabLabel.get()})
    caption->color = {0.35f, 0.22f, 0.12f, 1};

  // The rows live under this object, which carries both the clipping panel and the scroll view.
  // ResetPanel puts back the position and clip offset of this pair.
  GameObject* list = engine::ui::CreateChild(body, "List");
  list->transform().set_localPosition({0, -30, 0});
  auto* panel = list->AddComponent<engine::ui::Panel>();
  panel->depth = 211;  // over the window's own panel
  panel->clipping = engine::ui::Clipping::Clip;
  panel->clipSize = {420, 420};
  box->scrollView = list->AddComponent<engine::ui::ScrollView>();
  BuildRowTemplate(box, list);
}
