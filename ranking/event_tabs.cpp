// The event window's tabs: the rules text, the status message, the ranking
// with its cache and its recycled rows, and the reward rows.

#include <algorithm>
#include <cctype>

#include "engine/core/clock.h"
#include "framework/global.h"
#include "framework/scene_object.h"
#include "ranking/event_kind_table.h"
#include "ranking/event_ranking_window.h"
#include "ranking/ranking_index.h"
#include "ranking/ranking_widgets.h"
#include "ranking/reward_index.h"
#include "shell/localization_custom.h"
#include "shop/buy_diamond_window.h"

namespace {

using event_records::EventInfoDto;
using event_records::EventReward;
using ranking_records::EventUserRank;
using ranking_records::RankListEvent;
using Slot = LocalizationCustom::LocalizeType;

const engine::Color kGrey{0.5f, 0.5f, 0.5f, 1};

using ranking_widgets::SetText;
using ranking_widgets::Show;
using ranking_widgets::T;
void Tint(const engine::Ref<engine::ui::Widget>& sprite, const engine::Color& color) {
  if (sprite) sprite->color = color;
}
// A heading and its text when the text is present (an empty text is).
std::string Section(const char* heading, const std::optional<std::string>& text) {
  return text ? heading + *text : "";
}

}  // namespace

// Returns a reference into the kind's process-wide state, so LoadWebDataSuccess fills the cache by
// assigning through it. The slot follows lastWeek at the moment of the call; kinds that are not
// weekly ignore lastWeek.
std::optional<RankListEvent>& EventRankingWindow::rankList() const {
  EventKindState& s = KindState(kind);
  return IsWeeklyKind(kind) && lastWeek ? s.eventRankListLastWeek : s.eventRankList;
}

std::string EventRankingWindow::WinString() const {
  return KindRow(kind).rival ? T(112) : "";
}

// ---- tabs

void EventRankingWindow::StartTab() {
  // The original is only a template for Instantiate. CreateRewardIndex activates each copy itself.
  if (rewardIndexOriginal) rewardIndexOriginal->gameObject()->SetActive(false);
}

// HowTo and Gift do nothing when they are already the current mode, while Star scrolls back to the
// top and loads on each call. A name other than these three is ignored.
void EventRankingWindow::SwitchTab(const std::string& tabName) {
  if (tabName == "HowTo") {
    if (tabMode == TabMode::HowTo) return;
    tabMode = TabMode::HowTo;
    hideOtherTab(howToTabSprite.get());
    LoadWebDataInformationSuccess();
  } else if (tabName == "Star") {
    InitPanel();
    LoadWebDataStar();
  } else if (tabName == "Gift") {
    if (tabMode == TabMode::Gift) return;
    // Set before the load, because LoadWebDataRewardFailure calls SwitchTab("Gift") again; the
    // test above then ends that call instead of loading forever.
    tabMode = TabMode::Gift;
    hideOtherTab(giftTabSprite.get());
    LoadWebDataReward();
  }
}

// Only hides and tints: the chosen tab's window is opened later by its own load, once there is
// something to show. A null chosen greys the tabs and closes all three windows. The null tests
// matter because an unset sprite also yields null and would otherwise count as chosen.
void EventRankingWindow::hideOtherTab(engine::ui::Widget* chosen) {
  const bool howTo = chosen && chosen == howToTabSprite.get();
  Tint(howToTabSprite, howTo ? engine::Color::white() : kGrey);
  Tint(howToTabLabelSprite, howTo ? engine::Color::white() : kGrey);
  if (!howTo) Show(informationWindow, false);
  if (!(chosen && chosen == rankTabSprite.get()) && rankingWindow) rankingWindow->openFlag(false);
  const bool gift = chosen && chosen == giftTabSprite.get();
  Tint(giftTabSprite, gift ? engine::Color::white() : kGrey);
  Tint(giftTabLabelSprite, gift ? engine::Color::white() : kGrey);
  if (!gift) Show(rewardWindow, false);
}

// ---- the status message

void EventRankingWindow::OpenMessageWindow(const std::string& text, bool filter) {
  // The filter argument sets touchFillter for as long as the message is up: the loading messages
  // pass true, the network errors false.
  Show(messageWindow, true);
  Show(touchFillter, filter);
  SetText(messageText, text);
}

void EventRankingWindow::CloseMessageWindow() {
  Show(messageWindow, false);
  Show(touchFillter, true);
}

// ---- the rules

std::string EventRankingWindow::HowToText() const {
  if (!eventInfoDto) return "";
  const EventInfoDto& e = *eventInfoDto;
  const bool ja = LocalizationCustom::Japanese(Slot::Normal);
  // The English period fields are used for the weekly kinds only; other kinds show the plain
  // period in English as well.
  const bool englishPeriod = !ja && IsWeeklyKind(kind);
  std::string text = ja ? e.eventName : e.eventNameEn;
  text += ja ? "\n\n◆イベント期間:\n" : "\n\nEvent period:\n";
  text += englishPeriod ? e.ttlStartDatetimeEn : e.ttlStartDatetime;
  text += " ～ ";
  text += englishPeriod ? e.ttlEndDatetimeEn : e.ttlEndDatetime;
  text += "\n\n";
  // An absent description drops its heading too, but the blank lines after it are still added.
  text += Section(ja ? "◆説明:\n" : "◆Information:\n", ja ? e.description01 : e.description01En);
  text += "\n\n";
  text += Section(ja ? "◆ルール:\n" : "◆Rule:\n", ja ? e.description02 : e.description02En);
  text += "\n\n";
  text += Section(ja ? "◆注意事項:\n" : "◆Notes:\n", ja ? e.description03 : e.description03En);
  text += "\n\n";
  return text;
}

void EventRankingWindow::SetHowToLabel() {
  if (EventId() < 0 || !eventInfoDto) return;
  SetText(informationLabel, HowToText());
}

void EventRankingWindow::LoadWebDataInformationSuccess() {
  // Leaves before closing the message when no event information has been taken yet, so a message
  // already showing stays. With information but no event, the message closes and the rules window
  // is not opened.
  if (!eventInfoCheck) return;
  CloseMessageWindow();
  if (EventId() < 0 || !eventInfoDto) return;
  SetHowToLabel();
  Show(informationWindow, true);
}

void EventRankingWindow::LoadWebDataInformationFailure() {
  OpenMessageWindow("Network error", false);
  SwitchTab("HowTo");
}

void EventRankingWindow::LoadWebDataInformation() {
  // The reply can arrive after the window is gone, so each callback tests self before using it.
  engine::Ref<EventRankingWindow> self(this);
  JsonManager::Create(
      KindRow(kind).infoUrl(),
      [self](JsonOperation&) {
        if (self) self->LoadWebDataInformationSuccess();
      },
      [self](JsonOperation&) {
        if (self) self->LoadWebDataInformationFailure();
      },
      nullptr, {"device_id", Global::deviceId})
      ->Start();
  OpenMessageWindow("Loading...", true);
}

// ---- the ranking

void EventRankingWindow::SetRanking(bool week) {
  // Ignores taps while a ranking load is under way. Every way out of LoadWebDataStar, including
  // both callbacks, must clear touchFlag again, or the ranking buttons would stay dead.
  if (touchFlag) return;
  touchFlag = true;
  if (IsWeeklyKind(kind)) lastWeek = week;
  // Widened before multiplying, so the tick count is worked out in 64 bits.
  const int64_t limit = int64_t(reloadTime) * engine::Clock::kTicksPerSecond;
  // A cached list older than reloadTime is dropped, which makes LoadWebDataStar request a new one.
  // At 601 seconds it is fetched again, at exactly 600 it is still used.
  if (rankList() && engine::Clock::NowTicks() - KindState(kind).successTime > limit)
    SetRankListNull(kind);
  InitPanel();
  LoadWebDataStar();
}

void EventRankingWindow::InitPanel() {
  // The scroll position, the top index and the panel must go back together, since Switch hands all
  // of them to ScrollRankingRows to work out which rows to recycle.
  oldPnaelPosition = {0, 0, 0};
  topIndex = 0;
  if (!panel) return;
  panel->transform().set_localPosition({0, 0, 0});
  panel->clipOffset = clipOffset;
}

void EventRankingWindow::LoadWebDataStar() {
  if (EventId() < 0) {
    touchFlag = false;
    CloseMessageWindow();
    return;
  }
  if (rankList()) {
    SetRankingData();
    return;
  }
  // Decides type_id below: last week's list and the NormalEvent's one list ask for "1", this
  // week's list for "0".
  const bool week = IsWeeklyKind(kind) && lastWeek;
  engine::Ref<EventRankingWindow> self(this);
  OpenMessageWindow("Loading...", true);
  JsonManager::Create(
      KindRow(kind).rankingUrl(),
      [self](JsonOperation& op) {
        if (self) self->LoadWebDataSuccess(op);
      },
      [self](JsonOperation&) {
        if (self) self->LoadWebDataFailure();
      },
      nullptr,
      {"device_id", Global::deviceId, "event_id", std::to_string(EventId()), "type_id",
       kind == EventKind::NormalEvent || week ? "1" : "0"})
      ->Start();
}

void EventRankingWindow::LoadWebDataSuccess(JsonOperation& op) {
  auto reply = op.GetJson<RankListEvent>();
  if (!reply) return LoadWebDataFailure();
  // rankList() picks the week again here, when the reply arrives. For a load begun by SetRanking,
  // touchFlag has kept lastWeek from changing since the request.
  rankList() = *reply;
  // SetRanking measures the list's age from this time, so it is set whenever a list is stored.
  KindState(kind).successTime = engine::Clock::NowTicks();
  SetRankingData();
}

// Shows no error: the loading message closes, rows already built stay, and the cleared touchFlag
// lets the next tap try again.
void EventRankingWindow::LoadWebDataFailure() {
  touchFlag = false;
  CloseMessageWindow();
}

void EventRankingWindow::SetRankingData() {
  touchFlag = false;
  const bool normal = kind == EventKind::NormalEvent;
  const auto& list = rankList();
  // Stays 0 when the list has no entry for the player, and the label below then shows T(466)
  // instead of a number.
  selfRank = list && list->Self(normal) ? list->Self(normal)->userRank : 0;
  // The "10" is reloadTime in minutes, 600 / 60, written by hand; change both together.
  SetText(reloadLabel, T(462) + "10" + T(463));
  const bool rival = KindRow(kind).rival;
  std::string heading = T(464);
  if (!normal) heading = T(rival ? (lastWeek ? 109 : 108) : (lastWeek ? 55 : 54)) + T(625);
  SetText(selfRankLabel,
          heading + " : [0088FF]" + (selfRank <= 0 ? T(466) : std::to_string(selfRank) + T(465)));
  if (!normal) {
    SetText(thisWeekLabel, T(rival ? 110 : 54, Slot::Button));
    SetText(lastWeekLabel, T(rival ? 111 : 55, Slot::Button));
  }
  if (rankingWindow) rankingWindow->openFlag(true);
  CreateIndexList();
  CloseMessageWindow();
}

// Serves new rows and recycled ones alike, so a row's texts are all replaced when it moves to
// another entry. The rank comes from the place in the list, not from the entry: j = 0 gives
// position 1.
void EventRankingWindow::Fill(RankingIndex& row, const EventUserRank& entry, int j) const {
  SetText(row.playerName, entry.userName);
  SetText(row.rank, RankText(j));
  SetText(row.date, entry.updateDatetime);
  SetText(row.point, std::to_string(entry.userValue) + WinString());
  SetText(row.country, entry.countryCode);
  if (row.countrySprite) {
    std::string code = entry.countryCode;
    // The cast is needed because toupper is undefined for a negative char. A code of "jp" selects
    // the sprite "JP".
    for (char& c : code) c = char(std::toupper(static_cast<unsigned char>(c)));
    row.countrySprite->set_spriteName(code);
  }
}

void EventRankingWindow::CreateIndexList() {
  const auto& list = rankList();
  if (!list) return;
  // A copy, so Switch can go on scrolling these rows after the cached list has been dropped.
  tempRankList = list;
  for (auto& row : indexList)
    if (row) engine::DestroyImmediate(row->gameObject());
  indexList.clear();
  if (!indexOriginal) return;
  engine::GameObject* original = indexOriginal->gameObject();
  // Active while it is being copied, so the copies start active; it is hidden again at the end.
  original->SetActive(true);
  const auto& entries = tempRankList->List(kind == EventKind::NormalEvent);
  // Caps the rows, not the ranking: with 50 entries 20 rows are considered, and Switch reuses them
  // for the rest.
  rankNum = std::min(int(entries.size()), RankMax);
  const engine::Transform& t = indexOriginal->transform();
  for (int i = 0; i < rankNum; ++i) {
    const auto& entry = entries[size_t(i)];
    // A skipped entry leaves its gap, since the name, rank and height below all use i rather than
    // the number of rows made.
    if (!entry || entry->userValue == 0) continue;
    RankingIndex* row = engine::Instantiate(indexOriginal.get(), t.parent());
    row->transform().set_localPosition(t.localPosition());
    row->transform().set_localScale(t.localScale());
    indexList.emplace_back(row);
    row->gameObject()->set_name("Index_" + std::to_string(i));
    Fill(*row, *entry, i);
    vecTemp = t.localPosition();
    // indexHeight is negative, so rows run downwards: i = 3 lies 270 below the original.
    vecTemp.y += indexHeight * float(i);
    row->transform().set_localPosition(vecTemp);
  }
  if (indexSelf) indexSelf->gameObject()->SetActive(false);
  original->SetActive(false);
}

void EventRankingWindow::Switch() {
  if (!tempRankList || indexList.empty() || !panel || !limitTop || !limitBottom) return;
  const auto& entries = tempRankList->List(kind == EventKind::NormalEvent);
  // Passes the full entry count rather than rankNum, which lets the few rows travel over the whole
  // list.
  ScrollRankingRows(panel->transform(), oldPnaelPosition, indexList, int(entries.size()), topIndex,
                    *limitTop, *limitBottom, offset, [&](RankingIndex& row, int j) {
                      if (entries[size_t(j)]) Fill(row, *entries[size_t(j)], j);
                    });
}

// ---- the rewards

void EventRankingWindow::DestroyRewardRows() {
  for (auto& row : rewardIndexList)
    if (row) Tarnwick::Basic::SceneObject::Destroy(row->gameObject());
  // Emptying the list also resets placement, because CreateRewardIndex derives each row's height
  // from the list's size.
  rewardIndexList.clear();
}

void EventRankingWindow::LoadWebDataReward() {
  if (EventId() < 0) return LoadWebDataRewardFailure();
  if (const auto& cached = KindState(kind).eventReward) {
    // The cache is shared by the whole process while the rows belong to this window, so a new
    // window can find rewards cached but no rows made. Existing rows are reused.
    if (rewardIndexList.empty()) CreateRewardIndex(*cached);
    SetGiftTab();
    return;
  }
  // CreateRewardIndex only appends, so old rows must go before a new reply is shown.
  DestroyRewardRows();
  engine::Ref<EventRankingWindow> self(this);
  OpenMessageWindow("Loading...", true);
  JsonManager::Create(
      KindRow(kind).rewardsUrl(),
      [self](JsonOperation& op) {
        if (self) self->LoadWebDataRewardSuccess(op);
      },
      [self](JsonOperation&) {
        if (self) self->LoadWebDataRewardFailure();
      },
      nullptr, {"device_id", Global::deviceId, "event_id", std::to_string(EventId())})
      ->Start();
}

void EventRankingWindow::LoadWebDataRewardSuccess(JsonOperation& op) {
  auto reply = op.GetJson<EventReward>();
  if (!reply) return LoadWebDataRewardFailure();
  // Cached for the kind, so the next opening of the tab needs no request.
  SetEventReward(kind, *reply);
  CreateRewardIndex(*reply);
  SetGiftTab();
}

void EventRankingWindow::LoadWebDataRewardFailure() {
  // When Gift is already the current mode, the SwitchTab call below returns at once and this
  // message stays up.
  OpenMessageWindow("Network error", false);
  SwitchTab("Gift");
}

void EventRankingWindow::SetGiftTab() {
  CloseMessageWindow();
  Show(rewardWindow, true);
}

void EventRankingWindow::CreateRewardIndex(const EventReward& reward) {
  const EventReward::List& list = reward.Rewards(kind == EventKind::NormalEvent);
  if (!list || !rewardIndexOriginal) return;
  const engine::Transform& t = rewardIndexOriginal->transform();
  for (const auto& r : *list) {
    if (!r) continue;
    RewardIndex* row = engine::Instantiate(rewardIndexOriginal.get(), t.parent());
    row->transform().set_localScale(t.localScale());
    engine::Vector3 p = t.localPosition();
    // Counts the rows made so far, so a null reward leaves no gap, unlike in the ranking: with two
    // rows present the next lies 210 below the original.
    p.y -= rewardIndexHeight * float(rewardIndexList.size());
    row->transform().set_localPosition(p);
    row->gameObject()->SetActive(true);
    row->id = r->id;
    row->presentType = r->presentCatId;
    row->presentId = r->presentId;
    row->elementVolume = r->presentVolume;
    SetText(row->getCountLabel, std::to_string(r->presentVolume));
    if (row->icon) {
      BuyDiamondWindow::SetSpriteName(row->icon.get(), BuyDiamondWindow::Category(r->presentCatId),
                                      r->presentId, false);
      // An empty sprite name after SetSpriteName means no icon was found for this reward, so the
      // row is marked as not supported.
      if (row->icon->spriteName().empty())
        BuyDiamondWindow::NotSupport(row->icon.get(), row->itemNameLabel.get());
      if (r->rankingStatus01 == -1) row->icon->color = engine::Color::black();
    }
    rewardIndexList.emplace_back(row);
  }
  // Comes after the loop because the labels are matched to finished rows by order.
  SetGiftLabel(reward);
}

void EventRankingWindow::SetGiftLabel() {
  // Works from the cached rewards, so the texts can be set again in another language without a
  // request.
  if (const auto& cached = KindState(kind).eventReward) SetGiftLabel(*cached);
}

void EventRankingWindow::SetGiftLabel(const EventReward& reward) {
  const EventReward::List& list = reward.Rewards(kind == EventKind::NormalEvent);
  if (!list || rewardIndexList.empty()) return;
  const bool ja = LocalizationCustom::Japanese(Slot::Normal);
  // Each row takes the reward it was made from: the present rewards in order.
  size_t i = 0;
  for (const auto& r : *list) {
    if (!r) continue;
    if (i >= rewardIndexList.size()) break;
    // The index moves only for present rewards, the ones that got a row: for a reward, a null and
    // a second reward, the second takes row 1.
    RewardIndex* row = rewardIndexList[i++].get();
    if (!row) continue;
    // A stage event shows only ptNeededEnd; other events show a span of ranks, so 1 and 10 give
    // both numbers, each followed by T(465).
    const std::string range = stageEventFlag ? T(469) + std::to_string(r->ptNeededEnd) + T(470)
                                             : T(626) + std::to_string(r->ptNeededStart) + T(465) +
                                                   " ～ " + std::to_string(r->ptNeededEnd) + T(465);
    SetText(row->getRankLabel, range);
    SetText(row->itemNameLabel, ja ? r->description : r->descriptionEn);
  }
}
