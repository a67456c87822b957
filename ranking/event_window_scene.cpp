/*
 * Builds the window of one event kind as a tree of widgets and stores the parts that change later
 * in an EventRankingWindow component. BuildEventWindow makes the main window with its tabs, rules,
 * rewards, version-up window and message, and calls BuildRankingList for the separate ranking
 * window. Buttons are tied to the component by method name, so after the build control passes from
 * a tap to that method. Texts that depend on the event start empty, and the row templates, the tab
 * contents and the balloon start hidden. The component's kind has to be set before the ranking
 * list is built, and the header receives the component last.
 */
#include "ranking/event_window_scene.h"

#include <string>

#include "engine/physics/collider2d.h"
#include "engine/ui/panel.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/texture_widget.h"
#include "engine/ui/ui_root.h"
#include "ranking/event_kind_table.h"
#include "ranking/event_ranking_window.h"
#include "ranking/ranking_index.h"
#include "ranking/ranking_scene.h"
#include "ranking/ranking_widgets.h"
#include "ranking/reward_index.h"
#include "shell/breath_move.h"
#include "shell/dialog_widgets.h"
#include "shell/header.h"
#include "shell/localization_custom.h"
#include "shell/touch_message.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector3;
using engine::ui::CreateChild;

// The base of the window's layers; a higher depth lies in front. Parts are set as offsets from it,
// from the reward rows at 113 to the version-up texts at 146, so a new part has to fit between its
// neighbours.
constexpr int kDepth = 110;
// Positions are measured from the window's centre, so its edges lie at 220 to either side and 340
// above and below.
constexpr int kWidth = 440, kHeight = 680;
const Color kInk{0.25f, 0.15f, 0.08f, 1};
const Color kTabColor{0.55f, 0.33f, 0.2f, 1};
constexpr int kListDepth = kDepth + 12;  // the ranking window over the event window

using ranking_widgets::At;
// Adds this window's default colour and depth to the shared button. The method is passed as a
// string, so the compiler does not notice when a method of the target is renamed.
GameObject* Button(GameObject* parent, const std::string& name, const std::string& caption, int w,
                   int h, Vector3 p, GameObject* target, const std::string& method,
                   const std::string& param = "", Color color = {0.55f, 0.33f, 0.2f, 1},
                   int depth = kDepth + 6) {
  return ranking_widgets::Button(parent, name, caption, w, h, p, target, method, param, color,
                                 depth);
}
// Looks the key up in the Button slot. The text is fixed when the window is built; a later change
// of language does not reach it.
std::string Caption(const char* key) {
  return LocalizationCustom::Get(key, LocalizationCustom::LocalizeType::Button);
}
// The switch has no default, which lets a compiler warn when a kind is added; a value outside the
// enum gives an empty title.
std::string Title(EventKind kind) {
  switch (kind) {
    case EventKind::NormalEvent:
      return Caption("EventTitleNormal");
    case EventKind::WeeklyEvent:
      return Caption("EventTitleWeekly");
    case EventKind::GuildEvent:
      return Caption("EventTitleGuild");
    case EventKind::BattleEvent:
      return Caption("EventTitleBattle");
  }
  return "";
}
// Returns the header's own reference, which may be empty, so the caller has to test it before use.
// The header itself must not be null. Any value without a case of its own gets the NormalEvent's
// button.
engine::Ref<engine::GameObject>& HeaderButton(Header* header, EventKind kind) {
  switch (kind) {
    case EventKind::WeeklyEvent:
      return header->weeklyEventButton;
    case EventKind::GuildEvent:
      return header->guildEventButton;
    case EventKind::BattleEvent:
      return header->battleEventButton;
    case EventKind::NormalEvent:
      break;
  }
  return header->eventButton;
}
// The header has one slot for each kind, so building a second window of the same kind replaces the
// first one there.
void Give(Header* header, EventKind kind, EventRankingWindow* w) {
  switch (kind) {
    case EventKind::NormalEvent:
      header->eventRankingManager = w;
      return;
    case EventKind::WeeklyEvent:
      header->weeklyEventRankingManager = w;
      return;
    case EventKind::GuildEvent:
      header->guildEventRankingManager = w;
      return;
    case EventKind::BattleEvent:
      header->battleEventRankingManager = w;
      return;
  }
}

// Builds the template of a reward row with empty texts and icon. The box is 400 by 96, and rows
// are laid out 105 apart, which leaves 9 between them. The contents lie one depth above the box so
// that it does not cover them.
RewardIndex* BuildRewardRow(GameObject* parent) {
  constexpr int d = kDepth + 3;
  GameObject* go = CreateChild(parent, "RewardIndex");
  auto* row = go->AddComponent<RewardIndex>();
  engine::ui::SolidBox(go, "Back", {1, 0.97f, 0.9f, 1}, kWidth - 40, 96)->depth = d;
  row->icon = dialog_widgets::Sprite(go, "Icon", "", 64, 64, d + 1);
  At(row->icon->gameObject(), {-150, 0, 0});
  row->getRankLabel = dialog_widgets::Text(go, "GetRankLabel", "", 20, d + 1, kInk);
  At(row->getRankLabel->gameObject(), {20, 22, 0});
  row->itemNameLabel = dialog_widgets::Text(go, "ItemNameLabel", "", 18, d + 1, kInk);
  At(row->itemNameLabel->gameObject(), {20, -10, 0});
  row->getCountLabel = dialog_widgets::Text(go, "GetCountLabel", "", 18, d + 1, kInk);
  At(row->getCountLabel->gameObject(), {150, -30, 0});
  return row;
}

// The ranking's own window: the clipped list of rows 90 apart with the two
// markers beyond its edges, the own rank, the refresh note and, for the
// weekly kinds, this week's and last week's tabs.
void BuildRankingList(GameObject* uiRoot, EventRankingWindow* w, GameObject* self) {
  // The visible list runs from y 190 down to -210, with its centre at -10. The markers and the
  // labels below are derived from these two values, so they move along when the list is resized.
  constexpr float listTop = 190, listHeight = 400;
  MessageWindow* window =
      dialog_widgets::Window(uiRoot, std::string(KindRow(w->kind).className) + "RankingWindow",
                             kWidth, kHeight, kListDepth, /*onItself=*/true);
  GameObject* body = window->window.get();
  window->titleLabel->set_text(Caption("RankingTitle"));
  w->rankingWindow = window;
  // The other kinds get no week labels, so code that writes to thisWeekLabel or lastWeekLabel has
  // to allow for empty references.
  if (IsWeeklyKind(w->kind)) {
    constexpr float weekY = kHeight / 2.0f - 80;
    GameObject* thisWeek =
        Button(body, "ThisWeekTab", "", 150, 40, {-80, weekY, 0}, self, "SetRankingThisWeek");
    GameObject* lastWeek =
        Button(body, "LastWeekTab", "", 150, 40, {80, weekY, 0}, self, "SetRankingLastWeek");
    // The tabs are built without a caption and their labels are kept, because the text depends on
    // the kind: the guild's tabs carry other texts than the weekly event's.
    w->thisWeekLabel = thisWeek->GetComponentInChildren<engine::ui::Label>(true);
    w->lastWeekLabel = lastWeek->GetComponentInChildren<engine::ui::Label>(true);
  }
  auto* panel = ranking_widgets::ClippedList(body, {0, listTop - listHeight / 2, 0}, kWidth - 20,
                                             int(listHeight), kListDepth + 2);
  GameObject* list = panel->gameObject();
  w->panel = panel;
  RankingIndex* original = BuildRankingRow(list, kListDepth + 3);
  // In the panel's own coordinates the top edge is at 200. A row centred at 155 with 90 of space
  // just touches it, so the first row is not clipped.
  At(original->gameObject(), {0, listHeight / 2 - 45, 0});
  // Event entries name no player to visit, no pet and no stages.
  original->visitButton->SetActive(false);
  original->animalIcon->gameObject()->SetActive(false);
  original->stage->gameObject()->SetActive(false);
  // Hidden, so that the template does not appear as an entry of its own.
  original->gameObject()->SetActive(false);
  w->indexOriginal = original;
  // Hangs on the window's body, outside the clipped panel, so scrolling does not move it.
  RankingIndex* own = BuildRankingRow(body, kListDepth + 3);
  own->gameObject()->SetActive(false);
  w->indexSelf = own;
  // The markers sit at 280 and -300, one row spacing beyond the list's edges. A row centred there
  // is wholly out of sight, so it can change its place without being seen. They belong to the body
  // and stay put while the panel scrolls.
  w->limitTop = At(CreateChild(body, "LimitTop"), {0, listTop + 90, 0});
  w->limitBottom = At(CreateChild(body, "LimitBottom"), {0, listTop - listHeight - 90, 0});
  constexpr float selfY = listTop - listHeight - 25;
  w->selfRankLabel = dialog_widgets::Text(body, "SelfRankLabel", "", 22, kListDepth + 3, kInk);
  At(w->selfRankLabel->gameObject(), {0, selfY, 0});
  w->reloadLabel = dialog_widgets::Text(body, "ReloadLabel", "", 16, kListDepth + 3, kInk);
  At(w->reloadLabel->gameObject(), {0, selfY - 30, 0});
  // Sent to the ranking window itself, so the event window behind it stays open.
  Button(body, "CloseButton", Caption("15"), 140, 46, {0, -kHeight / 2.0f + 28, 0},
         window->gameObject(), "Close", "", kTabColor, kListDepth + 6);
}

}  // namespace

// Header and playTarget may both be null, as when the window stands in a scene without the map.
// The returned component belongs to the object tree under uiRoot; the caller does not delete it.
EventRankingWindow* BuildEventWindow(GameObject* uiRoot, EventKind kind, Header* header,
                                     GameObject* playTarget) {
  const std::string name = KindRow(kind).className;
  MessageWindow* window = dialog_widgets::Window(uiRoot, name + "Window", kWidth, kHeight, kDepth);
  GameObject* body = window->window.get();
  window->titleLabel->set_text(Title(kind));
  // The component sits on an object of its own beside the window, not inside it, so hiding the
  // window does not switch the component off.
  GameObject* self = CreateChild(uiRoot, name);
  auto* w = self->AddComponent<EventRankingWindow>();
  // Must come before BuildRankingList, which reads the kind for the window's name and to decide on
  // the week tabs.
  w->kind = kind;
  w->eventWindow = window;

  // The tabs: a tab's caption turns grey while another tab is chosen.
  constexpr float tabY = kHeight / 2.0f - 80;
  // Builds a tab and stores its caption label, not the button's box, through the pointer. The last
  // string goes to SwitchTab as its parameter and has to match a name that method knows.
  auto tab = [&](const char* tabName, const std::string& caption, float x, const char* param,
                 engine::Ref<engine::ui::Widget>* sprite) {
    GameObject* go =
        Button(body, tabName, caption, 130, 40, {x, tabY, 0}, self, "SwitchTab", param);
    *sprite = go->GetComponentInChildren<engine::ui::Label>(true);
    return go;
  };
  tab("HowToTab", Caption("EventRules"), -140, "HowTo", &w->howToTabSprite);
  // The button itself is kept for this tab alone; the other two are reached only through their
  // labels.
  w->rankingButton = tab("StarTab", Caption("RankingTitle"), 0, "Star", &w->rankTabSprite);
  tab("GiftTab", Caption("EventRewards"), 140, "Gift", &w->giftTabSprite);

  // The rules.
  GameObject* information = At(CreateChild(body, "InformationWindow"), {0, 10, 0});
  w->informationLabel =
      dialog_widgets::Text(information, "InformationLabel", "", 17, kDepth + 4, kInk);
  // Gives the label a fixed area of 390 by 440, inside the window's width of 440.
  w->informationLabel->SetDimensions(kWidth - 50, 440);
  information->SetActive(false);
  w->informationWindow = information;

  // The rewards: a template row under the window's list.
  GameObject* rewards = At(CreateChild(body, "RewardWindow"), {0, 0, 0});
  RewardIndex* reward = BuildRewardRow(rewards);
  // The place of the first row. With the spacing of 105 the second lies at 70.
  At(reward->gameObject(), {0, 175, 0});
  w->rewardIndexOriginal = reward;
  // Hides the template along with its parent, since the row has not been switched off itself.
  rewards->SetActive(false);
  w->rewardWindow = rewards;

  BuildRankingList(uiRoot, w, self);

  // Play and close.
  constexpr float footY = -kHeight / 2.0f + 40;
  GameObject* play = Button(body, "PlayButton", Caption("EventPlay"), 160, 54, {-90, footY, 0},
                            self, "SetEventData", "", {0.85f, 0.45f, 0.3f, 1});
  w->playTarget = playTarget;
  // A reference to the button's own list, so the entries added here are really sent. SetEventData
  // is already in it from the Button call, and the start of play is appended behind it: to the
  // given target, or to the component when there is none.
  auto& sends = play->GetComponent<TouchMessage>()->sendObjects;
  if (playTarget)
    sends.emplace_back(playTarget, "PlayEndlessEvent", "");
  else
    sends.emplace_back(self, "PlayFromHouse", "");
  auto* wobble = play->AddComponent<BreathMove>();
  wobble->sclMoveRadius = {0.04f, 0.04f, 0};
  wobble->sclMoveSpeed = {4, 4, 0};
  // The movement, the collider and the lock picture are kept so that the component can change the
  // play button between open and locked.
  w->playEventButtonBreathMove = wobble;
  w->playEventButtonCollider = play->GetComponent<engine::BoxCollider2D>();
  w->playEventButtonLock =
      dialog_widgets::Sprite(play, "PlayLock", "lock", 30, 36, kDepth + 8)->gameObject();
  // Goes through the component and not straight to the window's Close, unlike the button of the
  // ranking window.
  Button(body, "CloseButton", Caption("15"), 140, 54, {100, footY, 0}, self, "CloseEventWindow");

  // The version-up window.
  MessageWindow* versionUp =
      dialog_widgets::Window(uiRoot, name + "VersionUpWindow", 360, 300, kDepth + 30);
  w->versionUpWindow = versionUp;
  versionUp->textMesh =
      dialog_widgets::Text(versionUp->window.get(), "Text", "", 22, kDepth + 36, kInk);
  At(versionUp->textMesh->gameObject(), {0, 60, 0});
  w->updateText =
      dialog_widgets::Text(versionUp->window.get(), "UpdateText", "", 20, kDepth + 36, kInk);
  At(w->updateText->gameObject(), {0, 0, 0});
  Button(versionUp->window.get(), "StoreButton", "Store", 140, 50, {0, -100, 0}, self,
         "SendAppMarket");

  // The status message with its touch filter.
  GameObject* message = CreateChild(body, "Message");
  engine::ui::SolidBox(message, "Back", {1, 1, 1, 0.92f}, 260, 70)->depth = kDepth + 20;
  w->messageText = dialog_widgets::Text(message, "MessageText", "", 24, kDepth + 21, kInk);
  w->messageWindow = message;
  w->touchFillter = dialog_widgets::Filter(message, "TouchFillter", kDepth + 19, 0);

  // The locks and the balloon over the header's event button.
  // Without a header button (the guild window in "Cage") the locks and the
  // balloon hang on a hidden holder: there is no button for them to mark.
  GameObject* button = header && HeaderButton(header, kind)
                           ? HeaderButton(header, kind).get()
                           : At(CreateChild(uiRoot, name + "Button"), {0, 0, 0});
  // The condition is repeated so that only the holder is hidden, never a real button of the
  // header.
  if (!(header && HeaderButton(header, kind))) button->SetActive(false);
  // These depths around 40 are plain numbers and not offsets from kDepth: the marks belong to the
  // header's layer and must stay behind the event window.
  w->eventButtonLockSprite =
      dialog_widgets::Sprite(button, "EventLock", "lock", 34, 40, 40)->gameObject();
  GameObject* levelLock = At(CreateChild(button, "EventLevelLock"), {0, -30, 0});
  engine::ui::SolidBox(levelLock, "Back", {0.35f, 0.25f, 0.2f, 0.9f}, 70, 24)->depth = 41;
  // The level comes from the kind's table row and is written once here; later the plate is only
  // shown or hidden.
  dialog_widgets::Text(levelLock, "Level", "Lv." + std::to_string(KindRow(kind).lockLevel), 16, 42,
                       engine::Color::white());
  levelLock->SetActive(false);
  w->eventButtonLevelLockSprite = levelLock;
  // Above the button and to its right: the map's button sits near the
  // frame's left edge, and a balloon centred on it would leave the frame.
  GameObject* balloon = At(CreateChild(button, "Baloon"), {50, 60, 0});
  engine::ui::SolidBox(balloon, "Back", {1, 1, 1, 0.95f}, 180, 44)->depth = 42;
  w->baloonLabel = dialog_widgets::Text(balloon, "BaloonLabel", "", 16, 43, kInk);
  balloon->SetActive(false);
  w->baloon = balloon;
  // Done last, so the header never holds a window whose parts are still unset.
  if (header) Give(header, kind, w);
  return w;
}
