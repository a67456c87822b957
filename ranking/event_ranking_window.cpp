/*
 * Runs the window of one event kind: it asks the server for the current event, turns the reply
 * into play settings and hands those to stage play. Start locks the window and sends the request,
 * and TakeInformation then unlocks what the reply allows. A map event waits for a second reply,
 * its rewards, before the play button opens. Event id, score and caches live in the state shared
 * by the whole process, while board size and event flags belong to the window. SetEventData hands
 * over only stored values, so it must follow the reply.
 */
#include "ranking/event_ranking_window.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/core/scenes.h"
#include "engine/input/input.h"
#include "framework/global.h"
#include "framework/reset_static.h"
#include "framework/scene_object.h"
#include "platform/link_opener.h"
#include "platform/prefs.h"
#include "ranking/event_kind_table.h"
#include "ranking/event_play_links.h"
#include "ranking/event_score_upload.h"
#include "ranking/finger_prefs.h"
#include "ranking/ranking_widgets.h"
#include "ranking/reward_index.h"
#include "shell/localization_custom.h"
#include "shell/scene_manager2.h"
#include "stages/event1_stage_data.h"
#include "stages/stage_data.h"
#include "stages/world_manager.h"
#include "state/cage_cats.h"
#include "state/orm_access.h"
#include "state/save_data.h"

namespace {

using event_play::Flag;
using event_records::EventInfoDto;
using event_records::EventInfoView;
using event_records::EventReward;
using platform::PlayerPrefs;

constexpr int kPetCategory = 41;  // a reward that is a pet
constexpr int kMapStageMax = 7;   // the map stages this app knows
constexpr int kEventWorldMode = 2;

using ranking_widgets::Show;
bool Shown(const engine::Ref<engine::GameObject>& object) {
  // An unset reference counts as hidden.
  return object && object->activeSelf();
}
void Enable(const engine::Ref<engine::Component>& component, bool on) {
  if (component) component->set_enabled(on);
}
// The house tutorial is done (the flag the house keeps in the preferences).
bool CatTutorialDone() {
  return PlayerPrefs::GetInt(CageManager::CatTutorialFlagKey, 0) == 1;
}

}  // namespace

// ---- pure steps

bool& EventRankingWindow::HousePlayPending() {
  // Kept outside the window because it must survive a scene change: PlayFromHouse raises it, and
  // the NormalEvent window takes it in its first Update.
  struct Pending {
    bool on = false;
  };
  return ResetStatic<Pending>().on;
}

// Replaces a value out of range by a default and not by the nearest limit: a width of 0 or 12
// becomes 9, a time of 1 becomes 60, and 2 or 6 colors become 5.
EventRankingWindow::Board EventRankingWindow::ClampBoard(int width, int height, int time,
                                                         int colors) {
  if (width < 1 || width > 9) width = 9;
  if (height < 1 || height > 9) height = 9;
  // Runs after the sides are repaired and needs both to be small: 2 by 2 becomes 3 by 3, 2 by 5
  // stays, and 0 by 2 has already become 9 by 2.
  if (width <= 2 && height <= 2) width = height = 3;
  if (time < 2) time = 60;
  if (colors < 3 || colors > 5) colors = 5;
  return {width, height, time, colors};
}

int EventRankingWindow::RivalScore(int base, int range) {
  // Integer division keeps the bonus in whole tens: a range of 35 gives 3 steps. A negative range
  // counts as 0.
  const int steps = std::max(0, range) / 10;
  return base + 10 * engine::Random::Range(0, steps + 1);
}

// True while the current event is not the one last started. With no event and nothing stored both
// sides are -1, which gives false.
bool EventRankingWindow::EventBaloonFlag(EventKind kind) {
  return PlayerPrefs::GetInt(KindRow(kind).balloonKey, -1) != KindState(kind).EventId;
}

void EventRankingWindow::SetEventBaloonFlag(EventKind kind) {
  PlayerPrefs::SetInt(KindRow(kind).balloonKey, KindState(kind).EventId);
  PlayerPrefs::Save();
}

// One unusable reward is enough, and a missing or empty list counts as too old as well. Null rows
// are skipped. If the rewards pass, the stage decides: 7 is accepted, 8 is not.
bool EventRankingWindow::TooOld(const EventReward& reward, int stageNo) {
  const EventReward::List& list = reward.Rewards(true);
  if (!list || list->empty()) return true;
  for (const auto& r : *list) {
    if (!r) continue;
    if (r->presentCatId == kPetCategory && r->presentId > CatManager::CatMax()) return true;
    if (r->presentId < 1) return true;
  }
  return stageNo > kMapStageMax;
}

// ---- start and information

void EventRankingWindow::Start() {
  const EventKindRow& row = KindRow(kind);
  // Cleared before the early return below, so a flag left from an earlier play ends even in a
  // scene where this window does not work.
  if (kind == EventKind::GuildEvent) event_play::SetFlag(Flag::GuildFlag, false);
  if (kind == EventKind::BattleEvent) event_play::SetFlag(Flag::BattleFlag, false);
  const bool inCage = engine::Scenes::GetActiveSceneName() == "Cage";
  if (inCage != row.cageOnly || WorldManager::worldMode == WorldManager::Mode::Event1) return;
  if (panel) clipOffset = panel->clipOffset;
  // Locks before the request goes out, so the id of an earlier event cannot be played while the
  // reply is pending.
  NoEvent(false);
  CheckEvent();
  StartTab();
  CloseMessageWindow();
  SaveData* owner = SaveData::instance();
  // TakeInformation looks at this lock before it shows the balloon. A level equal to lockLevel is
  // free: the NormalEvent locks new players at level 5 but not at 6.
  Show(eventButtonLevelLockSprite,
       owner && owner->data.newUser == 1 && owner->data.level < row.lockLevel);
}

void EventRankingWindow::CheckEvent() {
  // The window may be gone when the reply arrives, so the callbacks hold a reference they can test
  // and not a bare pointer.
  engine::Ref<EventRankingWindow> self(this);
  JsonManager::Create(
      KindRow(kind).infoUrl(),
      [self](JsonOperation& op) {
        if (self) self->CheckEventSuccess(op);
      },
      [self](JsonOperation& op) {
        if (self) self->CheckEventFailure(op);
      },
      nullptr, {"device_id", Global::deviceId})
      ->Start();
}

// Returns the window to its locked state. EventIdTemp and the caches stay, so the same event can
// use them again when it comes back.
void EventRankingWindow::NoEvent(bool failedRequest) {
  if (failedRequest) KindRow(kind).startOpen() = false;
  EventKindState& s = KindState(kind);
  s.EventId = -1;
  s.CurrentScore = 0;
  stageEventFlag = false;
  eventPlayLock = true;
  Show(eventButtonLockSprite, true);
  eventButtonCollider = false;
  Show(baloon, false);
  Show(finger, false);
}

void EventRankingWindow::CheckEventSuccess(JsonOperation& op) {
  TakeInformation(event_records::ReadEventInformation(kind, op));
}

// Leaves through NoEvent for an unreadable reply, a missing event, an inactive one or a type the
// row refuses. The id is published and the event button unlocked only after these checks.
void EventRankingWindow::TakeInformation(const std::optional<EventInfoView>& info) {
  const EventKindRow& row = KindRow(kind);
  eventInfoCheck = info;
  if (!info) return NoEvent(false);
  eventInfoDto.reset();
  stageEventFlag = false;
  accumulationEventFlag = false;
  if (!info->event) return NoEvent(false);
  eventInfoDto = info->event;
  const EventInfoDto& e = *eventInfoDto;
  if (e.activeFlag <= 0 || !row.Accepts(e.rankingType02)) return NoEvent(false);

  EventKindState& s = KindState(kind);
  // The caches belong to the event in EventIdTemp; without this, a new event would show the
  // rankings and rewards of the previous one.
  if (e.eventId != s.EventIdTemp) {
    SetEventReward(kind, std::nullopt);
    SetRankListNull(kind);
    s.EventIdTemp = e.eventId;
  }
  s.EventId = e.eventId;
  Show(eventButtonLockSprite, false);
  eventButtonCollider = true;
  if (kind == EventKind::NormalEvent) s.MarketURL = info->marketURL;

  eventPlayLock = info->isTtlStart == 0;
  SetPlayButton(eventPlayLock);
  // Set before the balloon, which stays away while the finger or the level lock shows.
  if (finger) finger->SetActive(FingerPrefs::GetFingerPrefsKey(row.finger));
  if (CatTutorialDone() && !eventPlayLock && (!row.balloonSunday || info->isSunday == 1) &&
      !Shown(eventButtonLevelLockSprite) && !Shown(finger))
    Show(baloon, true);

  // The rival test comes first because rankingType02 is then a base score: a base of 1 must not be
  // taken for a map event.
  const bool endless = row.rival || e.rankingType02 == 0 || e.rankingType02 == 2;
  if (endless) {
    if (row.rival) SetUpRival(*info, e);
    s.CurrentScore = info->currentScore;
    // The event gives height in eventState01 and width in eventState02, so the two are crossed to
    // fit ClampBoard's order.
    const Board b = ClampBoard(e.eventState02, e.eventState01, e.eventState03, e.eventState04);
    eventStageWidth = b.width;
    eventStageHeight = b.height;
    eventStageTime = b.time;
    eventBlockColorTotal = b.colors;
    Show(rankingButton, true);
    // A score kept from a send that never arrived goes out again (an
    // accumulation total that the set-up sends is not sent twice).
    if (row.rival || e.rankingType02 != 2 || !SetUpAccumulation()) event_upload::ResendUnsent(kind);
  } else if (row.mapEvent && e.rankingType02 == 1) {
    SetUpMapEvent(e);
  }
  SwitchTab("Gift");
}

void EventRankingWindow::SetPlayButton(bool locked) {
  Show(playEventButtonLock, locked);
  Enable(playEventButtonBreathMove, !locked);
  Enable(playEventButtonCollider, !locked);
}

// A rival id of 1 or more is used as sent. Below that, score and pet number are drawn here, while
// id, name and bed stay as the reply had them.
void EventRankingWindow::SetUpRival(const EventInfoView& info, const EventInfoDto& e) {
  event_records::Rival rival = info.rival;
  if (rival.id < 1) {
    rival.score = RivalScore(e.rankingType02, e.rankingType03);
    rival.catId = engine::Random::Range(1, 6);
  }
  event_play::SetRival(rival);
}

// Returns true only when it has sent the saved total, which tells TakeInformation to skip its own
// resend.
bool EventRankingWindow::SetUpAccumulation() {
  accumulationEventFlag = true;
  SaveData* owner = SaveData::instance();
  if (!owner) return false;
  const bool weekly = kind == EventKind::WeeklyEvent;
  // These are references into the player record, so the assignments below change it directly. A
  // total kept for event 12 becomes 0 when event 13 arrives.
  int& savedId = weekly ? owner->data.weeklyEventId : owner->data.eventId;
  int& savedTotal = weekly ? owner->data.weeklyEventScore : owner->data.eventScore;
  const EventKindState& s = KindState(kind);
  if (savedId != s.EventId) {
    savedId = s.EventId;
    savedTotal = 0;
  }
  if (s.SaveSuccess) return false;
  event_upload::SaveScore(kind, savedTotal);
  return true;
}

void EventRankingWindow::SetUpMapEvent(const EventInfoDto& e) {
  stageEventFlag = true;
  eventStageNo = e.rankingType03;
  eventDataNo = e.eventState01;
  // Locks whatever TakeInformation had allowed, because only the reward check can tell whether
  // this app knows the event.
  SetPlayButton(true);
  LoadWebDataRewardOldMapEvent();
  Show(rankingButton, false);
  EventKindState& s = KindState(kind);
  // Progress counts for one event. A new id removes the stored stages and the stars in memory;
  // writing the id first keeps this from happening again for the same event.
  if (SaveData* owner = SaveData::instance(); owner && owner->data.eventId != s.EventId) {
    owner->data.eventId = s.EventId;
    if (owner->oRMAccess) owner->oRMAccess->DeleteStageType(kEventWorldMode);
    owner->stageStarsData.eventStage1.clear();
  }
  // Follows the clearing above, so the stars of an earlier event are already gone when this runs.
  if (!s.SaveSuccessOldMap) event_upload::SaveOldEventStars();
}

void EventRankingWindow::LoadWebDataRewardOldMapEvent() {
  const EventKindState& s = KindState(kind);
  if (s.EventId < 0) return LoadWebDataRewardFailure();
  DestroyRewardRows();
  engine::Ref<EventRankingWindow> self(this);
  JsonManager::Create(KindRow(kind).rewardsUrl(),
                      [self](JsonOperation& op) {
                        if (self) self->LoadWebDataRewardSuccessOldMapEvent(op);
                      },
                      nullptr, nullptr,
                      {"device_id", Global::deviceId, "event_id", std::to_string(s.EventId)})
      ->Start();
}

void EventRankingWindow::LoadWebDataRewardSuccessOldMapEvent(JsonOperation& op) {
  auto reply = op.GetJson<EventReward>();
  TooOldCheck(reply ? std::optional<EventReward>(*reply) : std::nullopt);
}

// Without a reward the button stays locked by SetUpMapEvent. Rewards this app knows hand the
// decision back to eventPlayLock. Otherwise the button stays locked and, once the event has begun,
// the update notice is prepared.
void EventRankingWindow::TooOldCheck(const std::optional<EventReward>& reward) {
  if (!reward) return;
  SetEventReward(kind, reward);
  if (!TooOld(*reward, eventStageNo)) {
    SetPlayButton(eventPlayLock);
    return;
  }
  if (eventPlayLock) return;
  if (versionUpWindow) versionUpWindow->text(ranking_widgets::T(467));
  if (updateText) updateText->set_text(ranking_widgets::T(468));
  // Only marks the notice; Update opens it when the event window is open and clears the mark, so
  // it appears once.
  versionUpFlag = true;
}

// ---- play and closing

void EventRankingWindow::SetEventData() {
  // Records this event as started, which makes EventBaloonFlag false until another id comes.
  SetEventBaloonFlag(kind);
  if (stageEventFlag) {
    Event1StageData::EventDataNo = eventDataNo;
    event_play::SetFlag(Flag::StageEventFlag, true);
  } else {
    event_play::SetFlag(Flag::AccumulationEventFlag, accumulationEventFlag);
    // Takes colors, time, height and width, the reverse of ClampBoard's order.
    StageData::SetEventStageData(eventBlockColorTotal, eventStageTime, eventStageHeight,
                                 eventStageWidth);
    event_play::SetFlag(Flag::StageEventFlag, false);
  }
  // All three are written on each play, so no flag of another kind stays on; for the NormalEvent
  // all become false.
  event_play::SetFlag(Flag::WeeklyEvent, kind == EventKind::WeeklyEvent);
  event_play::SetFlag(Flag::BattleFlag, kind == EventKind::BattleEvent);
  event_play::SetFlag(Flag::GuildFlag, kind == EventKind::GuildEvent);
}

void EventRankingWindow::CloseEventWindow() {
  if (eventWindow) eventWindow->Close();
  StageData::set_EndlessEventFlag(false);
  // Closing either rival window clears both flags, while the other two kinds leave them alone.
  if (KindRow(kind).rival) {
    event_play::SetFlag(Flag::BattleFlag, false);
    event_play::SetFlag(Flag::GuildFlag, false);
  }
}

void EventRankingWindow::PlayFromHouse() {
  // Raised before the load, so the window in the next scene finds it.
  HousePlayPending() = true;
  SceneManager2::Load("StageSelect000");
}

void EventRankingWindow::SendAppMarket() {
  // TakeInformation stores the link for the NormalEvent alone, so its state is read whatever kind
  // this window has.
  platform::LinkOpener::Open(KindState(EventKind::NormalEvent).MarketURL);
}

// ---- every frame

void EventRankingWindow::Update() {
  if (firstFrame_) {
    firstFrame_ = false;
    static const engine::MessageName play("PlayEndlessEvent");
    if (playTarget && kind == EventKind::NormalEvent && HousePlayPending()) {
      // Lowered before the message is sent, so the request is used once; windows of other kinds
      // leave it waiting.
      HousePlayPending() = false;
      playTarget->SendMessage(play);
    }
  }
  // A release of the pointer closes the message window unless the filter object is active.
  if (touchFillter && !touchFillter->activeSelf() && engine::Input::GetMouseButtonUp(0))
    CloseMessageWindow();
  if (Shown(baloon) && baloonLabel)
    baloonLabel->set_text(ranking_widgets::T(KindRow(kind).balloonTextKey));
  if (versionUpFlag && eventWindow && eventWindow->openFlag()) {
    versionUpFlag = false;
    if (versionUpWindow) versionUpWindow->Open();
  }
  Switch();
}

// Messages find their target by these strings, so renaming one breaks its button. Two differ from
// the method behind them: SetRanking calls SetRankingNormal, and SwitchTab calls SwitchTabMethod.
const engine::MethodTable* EventRankingWindow::GetMethods() const {
  static const engine::MethodTable table(
      Behaviour::GetMethods(),
      {
          engine::Method("SetEventData", &EventRankingWindow::SetEventData),
          engine::Method("CloseEventWindow", &EventRankingWindow::CloseEventWindow),
          engine::Method("SendAppMarket", &EventRankingWindow::SendAppMarket),
          engine::Method("PlayFromHouse", &EventRankingWindow::PlayFromHouse),
          engine::Method("SwitchTab", &EventRankingWindow::SwitchTabMethod),
          engine::Method("SetRanking", &EventRankingWindow::SetRankingNormal),
          engine::Method("SetRankingThisWeek", &EventRankingWindow::SetRankingThisWeek),
          engine::Method("SetRankingLastWeek", &EventRankingWindow::SetRankingLastWeek),
          engine::Method("SetRankingWeek", &EventRankingWindow::SetRankingWeek),
          engine::Method("LoadWebDataInformation", &EventRankingWindow::LoadWebDataInformation),
          engine::Method("StartMessageWindow", &EventRankingWindow::StartMessageWindow),
      });
  return &table;
}
