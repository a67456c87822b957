/*
 * Loads, caches and draws the leaderboard lists, several kinds of which share one window.
 * LoadRanking notes the wanted kind in three flags, and ChosenCache turns these and the world mode
 * into one cache slot, which the later steps look up again. LoadData draws a cached list at once
 * or asks the server; a good reply passes through ApplyList into the slot and on to
 * SetRankingData. touchFlag refuses a second LoadRanking until the first ends in a list or a
 * failure. Update then keeps the rows in step with the scrolled panel.
 */
#include "ranking/ranking_manager.h"

#include <algorithm>
#include <cctype>

#include "engine/core/clock.h"
#include "framework/global.h"
#include "framework/reset_static.h"
#include "framework/scene_object.h"
#include "net/url.h"
#include "ranking/ranking_index.h"
#include "ranking/ranking_managers.h"
#include "ranking/ranking_widgets.h"
#include "shell/android_back_button_custom.h"
#include "shell/localization_custom.h"
#include "shell/scene_manager2.h"
#include "social/visit_flags.h"
#include "stages/world_manager.h"
#include "state/save_data.h"

namespace {

using ranking_records::Rank;
using RankList = ranking_records::RankList;
using Mode = WorldManager::Mode;
using Slot = LocalizationCustom::LocalizeType;

// State shared by every window and reached through the static accessors below. A single
// successTime dates all the lists and is set by whichever was loaded last.
struct Statics {
  bool autoOpen = false, toStageSelect = false;
  std::optional<RankList> normal, difficult, event, badge, cageLevel;
  std::optional<RankList> stroke[3][2];  // by date type, then stroke type
  int64_t successTime = 0;
  bool normalStarSave = false, difficultStarSave = false;
  RankingManager::StrokeType strokeType = RankingManager::StrokeType::Stroke;
  RankingManager::DateType dateType = RankingManager::DateType::Today;
  int uploads = 0;
};
Statics& S() {
  return ResetStatic<Statics>();
}

using ranking_widgets::SetText;
using ranking_widgets::Show;
using ranking_widgets::T;
// Gives 0 without save data. No row with a real user id equals that, so such rows then all keep
// their visit button.
int OwnUserId() {
  SaveData* owner = SaveData::instance();
  return owner ? owner->data.user_id : 0;
}

}  // namespace

bool& RankingManager::AutoOpen() {
  return S().autoOpen;
}
bool& RankingManager::stageSelectToRankingFlag() {
  return S().toStageSelect;
}
std::optional<RankList>& RankingManager::normalRankList() {
  return S().normal;
}
std::optional<RankList>& RankingManager::difficultRankList() {
  return S().difficult;
}
std::optional<RankList>& RankingManager::eventRankList() {
  return S().event;
}
std::optional<RankList>& RankingManager::badgeRankList() {
  return S().badge;
}
std::optional<RankList>& RankingManager::CageLevelRankList() {
  return S().cageLevel;
}
std::optional<RankList>* RankingManager::StrokeRankList() {
  // Max names no cell of the 3 by 2 table, so it is answered with null before the indexing.
  // ChosenCache passes that null on, so callers test the pointer as well as the list behind it.
  if (S().dateType == DateType::Max || S().strokeType == StrokeType::Max) return nullptr;
  return &S().stroke[int(S().dateType)][int(S().strokeType)];
}
int64_t& RankingManager::successTime() {
  return S().successTime;
}
bool& RankingManager::NormalStarSave() {
  return S().normalStarSave;
}
bool& RankingManager::DifficultStarSave() {
  return S().difficultStarSave;
}
RankingManager::StrokeType& RankingManager::strokeType() {
  return S().strokeType;
}
RankingManager::DateType& RankingManager::dateType() {
  return S().dateType;
}
int RankingManager::Uploads() {
  return S().uploads;
}

std::string RankingManager::StrokeName(StrokeType type) {
  switch (type) {
    case StrokeType::Stroke:
      return T(57, Slot::Button);
    case StrokeType::Eat:
      return T(56, Slot::Button);
    case StrokeType::Max:
      break;
  }
  return "";
}

// The texts of the date types follow one another from 280 on, so type 1 reads text 281, from the
// button table or the normal one.
std::string RankingManager::DateText(int type, bool button) {
  return T(280 + type, button ? Slot::Button : Slot::Normal);
}

// ---- the star score

void RankingManager::SetScoreNewVersion() {
  // Counts calls rather than requests: it goes up before the mode check, so a call in another
  // world counts too.
  ++S().uploads;
  const Mode mode = WorldManager::worldMode;
  if (mode != Mode::Normal && mode != Mode::Difficult) return;
  const bool normal = mode == Mode::Normal;
  // The saved mark is set only in the success callback, so after a failed upload the next Start in
  // that world tries again. The lambda holds its own copy of normal, so the mark fits the upload
  // even if the world mode has changed by the time of the reply.
  JsonManager::Create(
      URL::UpdateUserScore2(),
      [normal](JsonOperation&) { (normal ? NormalStarSave() : DifficultStarSave()) = true; },
      nullptr, nullptr,
      {"device_id", Global::deviceId, "category_id", normal ? "2" : "1", "user_score",
       std::to_string(WorldManager::getStageStarsNum(mode)), "user_score2",
       std::to_string(WorldManager::GetStageStarsCount())})
      ->Start();
}

// ---- opening and loading

void RankingManager::Start() {
  Show(indexListObject, false);
  // Remembers the panel's offset before any scrolling; LoadRanking puts it back for each list.
  if (panel) clipOffset = panel->clipOffset;
  CloseMessage();
  const Mode mode = WorldManager::worldMode;
  if ((mode == Mode::Normal && !NormalStarSave()) ||
      (mode == Mode::Difficult && !DifficultStarSave()))
    SetScoreNewVersion();
  // The mark is cleared before the load, so it opens the leaderboard once. While VisitMode is on
  // it stays set, and a later Start can still act on it.
  if (AutoOpen() && !PostManager::VisitMode()) {
    AutoOpen() = false;
    LoadRanking(false, false, false);
  }
}

// The order of the tests decides: badge, stroke and cage level come before the world mode, so a
// stroke list opened in the Event1 world uses the stroke table. A null pointer means that no list
// belongs to the choice, an empty optional that its list is not loaded.
std::optional<RankList>* RankingManager::ChosenCache() const {
  if (badgeFlag) return &badgeRankList();
  if (strokeFlag) return StrokeRankList();
  if (cageLevelFlag) return &CageLevelRankList();
  switch (WorldManager::worldMode) {
    case Mode::Normal:
      return &normalRankList();
    case Mode::Difficult:
      return &difficultRankList();
    case Mode::Event1:
      return &eventRankList();
    default:
      return nullptr;
  }
}

void RankingManager::LoadRanking(bool badge, bool stroke, bool cageLevel) {
  // The reply handlers read the kind flags again when the reply comes. A second call that changed
  // them during a load would file the reply under the wrong kind, so it is refused here.
  if (touchFlag) return;
  touchFlag = true;
  badgeFlag = badge;
  strokeFlag = stroke;
  cageLevelFlag = cageLevel;
  Show(strokeRankingButton, strokeFlag);
  std::optional<RankList>* cache = ChosenCache();
  // reloadTime is in seconds and the clock in ticks. The factor is widened before the
  // multiplication so that the product is formed in 64 bits. An age of exactly the limit still
  // counts as fresh.
  const int64_t limit = int64_t(reloadTime) * engine::Clock::kTicksPerSecond;
  if (cache && *cache && engine::Clock::NowTicks() - successTime() > limit) {
    for (auto* list : {&normalRankList(), &difficultRankList(), &eventRankList(), &badgeRankList(),
                       &CageLevelRankList()})
      list->reset();
    if (auto* cell = StrokeRankList()) cell->reset();
  }
  topIndex = 0;
  // Has to match the position the panel is given below; otherwise the next Switch would take the
  // jump back to the top for a scroll and move rows.
  oldPnaelPosition = {0, 0, 0};
  if (panel) {
    panel->transform().set_localPosition({0, 0, 0});
    panel->clipOffset = clipOffset;
  }
  LoadData();
}

// The form for messages, which carry the kind as text. A text other than these three leaves all
// flags false and so loads the list of the current world.
void RankingManager::LoadRankingMethod(const std::string& kind) {
  LoadRanking(kind == "Badge", kind == "Stroke", kind == "CageLevel");
}

void RankingManager::LoadData() {
  // A cached list needs no request, and SetRankingData also clears the touchFlag that LoadRanking
  // set.
  if (std::optional<RankList>* cache = ChosenCache(); cache && *cache) {
    SetRankingData();
    return;
  }
  std::string url;
  // Keys and values alternate in one flat list, so they go in through add, which keeps each pair
  // together.
  JsonOperation::Pairs form{"device_id", Global::deviceId};
  auto add = [&form](const char* key, std::string value) {
    form.emplace_back(key);
    form.emplace_back(std::move(value));
  };
  // Tested before the kind flags, so with starRankingFlag off the request goes by country and
  // period whatever kind was chosen.
  if (!starRankingFlag) {
    url = URL::LoadRankingList();
    add("country_code", Global::country);
    add("period", std::to_string(int(period)));
    add("sort_type", "2");
  } else if (badgeFlag) {
    url = URL::LoadBadgeRankingList();
    add("sort_type", "2");
  } else if (strokeFlag) {
    url = URL::LoadNadeEsaRank();
    // strokeType counts from 0, as it also indexes the cache, while the category sent counts from
    // 1: the first type goes out as "1". The date type is sent unshifted.
    add("category_id", std::to_string(int(strokeType()) + 1));
    add("date_type", std::to_string(int(dateType())));
  } else if (cageLevelFlag) {
    url = URL::LoadUserRank2();
    add("category_id", "3");
  } else {
    switch (WorldManager::worldMode) {
      case Mode::Normal:
      case Mode::Difficult:
        url = URL::LoadUserRank2();
        add("category_id", WorldManager::worldMode == Mode::Normal ? "2" : "1");
        break;
      case Mode::Event1:
        // A negative id means there is no event to ask for. Failure shows the message and clears
        // touchFlag, so returning here does not leave the button blocked.
        if (EventRankingManager::EventId() < 0) {
          Failure();
          return;
        }
        url = URL::LoadEventUserRank();
        add("event_id", std::to_string(EventRankingManager::EventId()));
        add("type_id", "12");
        break;
      default:
        // No list for this world: nothing is asked, and the button works again.
        touchFlag = false;
        return;
    }
  }
  // The message first: a reply that is at hand completes within Start.
  OpenMessage("Loading...", true);
  // Both callbacks test this reference before use, so a reply is dropped when it no longer holds a
  // window.
  engine::Ref<RankingManager> self(this);
  JsonManager::Create(
      url,
      [self](JsonOperation& op) {
        if (self) self->LoadWebDataSuccess(op);
      },
      [self](JsonOperation& op) {
        if (self) self->LoadWebDataFailure(op);
      },
      nullptr, form)
      ->Start();
}

void RankingManager::LoadWebDataSuccess(JsonOperation& op) {
  // Only the event list itself comes in the event shape; the other lists
  // of the Event1 world are ranked lists.
  if (WorldManager::worldMode == Mode::Event1 && starRankingFlag && !badgeFlag && !strokeFlag &&
      !cageLevelFlag) {
    auto reply = op.GetJson<RankListEvent>();
    // ToRankList gives none for a reply without rows, so an event list with nobody on it ends in
    // Failure just as an unreadable reply does.
    ApplyList(reply ? ranking_records::ToRankList(*reply) : std::nullopt);
    return;
  }
  auto reply = op.GetJson<RankList>();
  ApplyList(reply ? std::optional<RankList>(*reply) : std::nullopt);
}

void RankingManager::LoadWebDataFailure(JsonOperation&) {
  Failure();
}

void RankingManager::ApplyList(const std::optional<RankList>& list) {
  std::optional<RankList>* cache = ChosenCache();
  if (!list || !cache) {
    Failure();
    return;
  }
  *cache = *list;
  tempRankList = *list;
  successTime() = engine::Clock::NowTicks();
  // Takes the list from the cache and not from a parameter, so the store above has to come first.
  SetRankingData();
}

// Clears touchFlag so that LoadRanking works again. Nothing is put in the cache, so the next try
// asks the server once more.
void RankingManager::Failure() {
  touchFlag = false;
  if (messageWindowPanel) messageWindowPanel->openFlag(true);
  OpenMessage("Network error", false);
}

void RankingManager::OpenMessage(const std::string& text, bool filter) {
  Show(messageWindow, true);
  Show(touchFillter, filter);
  SetText(messageText, text);
}

void RankingManager::CloseMessage() {
  Show(messageWindow, false);
  Show(touchFillter, true);
}

// ---- showing a list

void RankingManager::SetRankingData() {
  // Cleared ahead of the early return, so the button works again even when there is no list to
  // draw.
  touchFlag = false;
  std::optional<RankList>* cache = ChosenCache();
  if (!cache || !*cache) return;
  RankList& list = **cache;
  selfRank = list.selfRank;
  SetText(reloadLabel, T(462) + "10" + T(463));
  const int stars = WorldManager::getStageStarsNum();
  if (starRankingFlag) {
    const std::string heading = strokeFlag ? DateText(int(dateType()), false) : T(283);
    // The number needs both a rank from 1 up and at least one star: rank 5 with 0 stars still gets
    // text 466.
    if (selfRank <= 0 || stars <= 0)
      SetText(selfRankLabel, heading + T(462) + " : " + rankingColor + T(466));
    else
      SetText(selfRankLabel,
              heading + T(625) + " : " + rankingColor + std::to_string(selfRank) + T(465));
    Show(selfRankGameObject, true);
  }
  int score = stars;
  if (badgeFlag || strokeFlag) {
    // list refers to the cache itself, so a negative score is raised to 0 there as well, not just
    // on the label.
    list.selfScore = std::max(0, list.selfScore);
    score = list.selfScore;
    SaveData* owner = SaveData::instance();
    // The server's score can raise the stored badge count but not lower it: 12 stored and 15
    // received becomes 15, while 15 stored and 12 received stays 15.
    if (badgeFlag && owner && score > 0 && score > owner->data.badgeNum)
      owner->data.badgeNum = score;
  } else if (cageLevelFlag) {
    score = 0;
  }
  tempRankList = list;
  SetText(selfScoreLabel, std::to_string(std::max(0, score)));
  CreateIndexList();
  CloseMessage();
  if (messageWindowPanel) messageWindowPanel->openFlag(true);
  const int type = int(dateType());
  // Adding 2 steps back by one without a negative remainder: type 0 gives (0 + 2) % 3 = 2 as the
  // previous one and 1 as the next.
  SetText(prevLabel, DateText((type + 2) % 3, true));
  SetText(nextLabel, DateText((type + 1) % 3, true));
  // The label names the type that is not on show, so Stroke reads as Eat and the other way round.
  // Max stays Max, for which StrokeName returns no text.
  const StrokeType other = strokeType() == StrokeType::Stroke ? StrokeType::Eat
                           : strokeType() == StrokeType::Eat  ? StrokeType::Stroke
                                                              : StrokeType::Max;
  SetText(strokeTypeLabel, StrokeName(other));
}

std::string RankingManager::PointText(const Rank& rank) const {
  // Tested first because starRankingFlag can be on at the same time: a stroke list shows 30 points
  // with the stroke name behind them, the other lists of the star tab show "★30".
  if (strokeFlag) return std::to_string(rank.point) + StrokeName(strokeType());
  if (starRankingFlag) return "★" + std::to_string(rank.point);
  return std::to_string(rank.point);
}

// Serves the new rows of CreateIndexList as well as the reused ones of Switch. j is the entry's
// index in the whole list, from 0, and not the row's place on the screen.
void RankingManager::Fill(RankingIndex& row, const Rank& rank, int j) const {
  SetText(row.playerName, rank.userName);
  SetText(row.rank, RankText(j));
  SetText(row.date, rank.insertTime);
  SetText(row.point, PointText(rank));
  SetText(row.stage,
          LocalizationCustom::Format("RankingStages", LocalizationCustom::LocalizeType::Normal,
                                     {std::to_string(rank.point2)}));
  const bool starList = !badgeFlag && !strokeFlag && !cageLevelFlag;
  // The stage text is written in each case and made invisible by alpha in the badge, stroke and
  // cage level lists and for entries without a stage.
  if (row.stage) row.stage->set_alpha(starList && rank.point2 >= 1 ? 1.0f : 0.0f);
  SetText(row.country, rank.countryCode);
  if (row.countrySprite) {
    std::string code = rank.countryCode;
    // std::toupper is undefined for negative values other than EOF, which a plain char can hold,
    // hence the cast. A code of "jp" gives the sprite "JP".
    for (char& c : code) c = char(std::toupper(static_cast<unsigned char>(c)));
    row.countrySprite->set_spriteName(code);
  }
  if (rank.iconId > 0 && row.animalIcon)
    row.animalIcon->set_spriteName("chara_" + std::to_string(rank.iconId) + "_1");
  row.userId = rank.userId;
  Show(row.visitButton, rank.userId != OwnUserId());
}

void RankingManager::CreateIndexList() {
  std::optional<RankList>* cache = ChosenCache();
  if (!cache || !*cache) return;
  tempRankList = **cache;
  // Clearing the list alone would leave the old row objects in the scene, so they are destroyed
  // first.
  for (auto& row : indexList)
    if (row) Tarnwick::Basic::SceneObject::Destroy(row->gameObject());
  indexList.clear();
  if (!indexOriginal) return;
  engine::GameObject* original = indexOriginal->gameObject();
  original->SetActive(true);
  const auto& ranks = tempRankList->rankList;
  // Builds no more than indexMax rows, however long the list is: 100 ranks with an indexMax of 10
  // give 10 rows, which Switch moves along to show the rest.
  indexNum = std::min(int(ranks.size()), indexMax);
  const engine::Transform& t = indexOriginal->transform();
  for (int i = 0; i < indexNum; ++i) {
    RankingIndex* row = engine::Instantiate(indexOriginal.get(), t.parent());
    row->transform().set_localScale(t.localScale());
    indexList.emplace_back(row);
    // A null entry or one with negative points still gets its row, left unfilled, so that row i
    // keeps standing at the place of entry i.
    if (ranks[size_t(i)] && ranks[size_t(i)]->point >= 0) Fill(*row, *ranks[size_t(i)], i);
    vecTemp = t.localPosition();
    // Each row is placed from the original's position, not from the row before: an indexHeight of
    // -90 puts row 2 at 180 below it.
    vecTemp.y += indexHeight * float(i);
    row->transform().set_localPosition(vecTemp);
  }
  original->SetActive(false);
  Show(indexListObject, true);
}

// ---- scrolling

void RankingManager::Switch() {
  std::optional<RankList>* cache = ChosenCache();
  // The panel and the limits go on as references, so they have to be there before the call.
  if (!cache || !*cache || indexList.empty() || !panel || !limitTop || !limitBottom) return;
  const auto& ranks = (*cache)->rankList;
  // The list's size goes in as the count, and fill is called only with j below it, so indexing
  // ranks by j stays in range.
  ScrollRankingRows(panel->transform(), oldPnaelPosition, indexList, int(ranks.size()), topIndex,
                    *limitTop, *limitBottom, offset, [&](RankingIndex& row, int j) {
                      if (ranks[size_t(j)]) Fill(row, *ranks[size_t(j)], j);
                    });
}

void RankingManager::Update() {
  // Set ahead of the early return, so the back button also learns of a closed leaderboard. It
  // reads offsetObject before this frame changes it.
  AndroidBackButtonCustom::NormalRankingFlag() = offsetObject && offsetObject->activeSelf();
  engine::GameObject* shown = nullptr;
  if (messageWindowPanel)
    shown = messageWindowPanel->window ? messageWindowPanel->window.get()
                                       : messageWindowPanel->gameObject();
  if (!shown || !shown->activeSelf()) {
    Show(offsetObject, false);
    return;
  }
  Show(offsetObject, true);
  Switch();
}

// ---- tabs and back

void RankingManager::StartTab() {
  period = Period::Today;
  SwitchTab("");
}

// Naming the tab that is already open returns early and loads nothing. A text other than the two
// names keeps the tab but still refreshes the filters and calls LoadData.
void RankingManager::SwitchTab(const std::string& tabName) {
  if (tabName == "Star") {
    if (starRankingFlag) return;
    starRankingFlag = true;
  } else if (tabName == "World") {
    if (!starRankingFlag) return;
    starRankingFlag = false;
  }
  Show(starFilter, !starRankingFlag);
  Show(worldFilter, starRankingFlag);
  Show(periodGameobject, !starRankingFlag);
  if (!starRankingFlag) Show(selfRankGameObject, false);
  const bool world = !starRankingFlag;
  // A period's filter is hidden only while that period is chosen on the World tab: with Today, the
  // other two show. On the Star tab all three show.
  Show(yesterdayFilter, !(world && period == Period::Yesterday));
  Show(todayFilter, !(world && period == Period::Today));
  Show(allFillter, !(world && period == Period::All));
  LoadData();
}

void RankingManager::TouchBackButton() {
  // The flag is written by other screens through the hooks of RegisterRankingLinks, and reading it
  // here leaves it as it is.
  SceneManager2::Load(stageSelectToRankingFlag() ? "StageSelect000" : "ModeSelect");
}

const engine::MethodTable* RankingManager::GetMethods() const {
  // Built once, on the first call. Messages go by these names, so "LoadRanking" reaches the text
  // form LoadRankingMethod and not the one with three flags.
  static const engine::MethodTable table(
      Behaviour::GetMethods(),
      {
          engine::Method("SetRanking", &RankingManager::SetRanking),
          engine::Method("LoadRanking", &RankingManager::LoadRankingMethod),
          engine::Method("StartTab", &RankingManager::StartTab),
          engine::Method("SwitchTab", &RankingManager::SwitchTabMethod),
          engine::Method("TouchBackButton", &RankingManager::TouchBackButton),
      });
  return &table;
}
