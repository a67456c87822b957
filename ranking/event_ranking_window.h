#pragma once
// EventRankingWindow: the event window of one kind. At its start it asks
// for the kind's current event; with one it unlocks the event button,
// decides whether the event may be played yet, prepares the board (or, for
// a map event, the Event1 stage table after checking that this app can show
// the rewards) and gives guild and battle stages a rival; without one it
// locks the button. Its play button hands the event to the stage select and
// stage play.
//
//   auto* w = go->AddComponent<EventRankingWindow>();
//   w->kind = EventKind::WeeklyEvent;           // before its start
//   header->weeklyEventRankingManager = w;
//
// The kind's process-wide state (event id, best score, caches) lives in
// KindState and is reached by the kinds' class names (ranking_managers.h).

#include <optional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/widget.h"
#include "net/json_manager.h"
#include "ranking/event_information.h"
#include "ranking/event_kind.h"
#include "ranking/rank_list.h"
#include "shell/message_window.h"
#include "shell/ranking_event_manager_base.h"

class RankingIndex;
class RewardIndex;

class EventRankingWindow : public RankingEventManagerBase {
 public:
  enum class TabMode { HowTo = 0, Star = 1, Gift = 2, Max = 3 };
  static constexpr float indexHeight = -90.0f;
  static constexpr int RankMax = 20;
  static constexpr int reloadTime = 600;
  static constexpr float rewardIndexHeight = 105.0f;

  EventKind kind = EventKind::NormalEvent;
  // The stage select that plays the event set up ("PlayEndlessEvent"); none
  // in the house, whose play button goes to the stage select to play it.
  engine::Ref<engine::GameObject> playTarget;
  // An event set up in the house waits for the stage select.
  static bool& HousePlayPending();

  // ---- scene data
  engine::Ref<engine::GameObject> eventButtonLockSprite, eventButtonLevelLockSprite;
  engine::Ref<engine::GameObject> playEventButtonLock;
  engine::Ref<engine::Component> playEventButtonBreathMove, playEventButtonCollider;
  engine::Ref<engine::GameObject> baloon, finger, rankingButton;
  engine::Ref<engine::ui::Label> baloonLabel, updateText;
  engine::Ref<MessageWindow> versionUpWindow;
  engine::Ref<engine::ui::Panel> panel;
  engine::Ref<RewardIndex> rewardIndexOriginal;
  engine::Ref<engine::GameObject> messageWindow, touchFillter;
  engine::Ref<engine::ui::Label> messageText;
  // The tabs, the rules, the ranking and the rewards.
  engine::Ref<engine::ui::Widget> howToTabSprite, howToTabLabelSprite, giftTabSprite,
      giftTabLabelSprite, rankTabSprite;
  engine::Ref<engine::GameObject> informationWindow, rewardWindow, limitTop, limitBottom;
  engine::Ref<engine::ui::Label> informationLabel, reloadLabel, selfRankLabel, thisWeekLabel,
      lastWeekLabel;
  engine::Ref<RankingIndex> indexOriginal, indexSelf;

  // ---- working state
  bool eventPlayLock = true;
  bool stageEventFlag = false, accumulationEventFlag = false;
  int eventStageWidth = 9, eventStageHeight = 9, eventStageTime = 60, eventBlockColorTotal = 5;
  int eventStageNo = -1, eventDataNo = 0;
  bool versionUpFlag = false;
  std::optional<event_records::EventInfoView> eventInfoCheck;
  std::optional<event_records::EventInfoDto> eventInfoDto;
  TabMode tabMode = TabMode::Max;
  bool touchFlag = false;
  bool lastWeek = false;  // the weekly kinds: the week shown
  std::optional<ranking_records::RankListEvent> tempRankList;
  std::vector<engine::Ref<RankingIndex>> indexList;
  int rankNum = 0;
  int selfRank = -1;
  int topIndex = 0;
  engine::Vector3 oldPnaelPosition{0, 0, 0};
  engine::Vector2 clipOffset{0, 0};
  engine::Vector3 offset{0, -90, 0};
  engine::Vector3 vecTemp{0, 0, 0};
  std::vector<engine::Ref<RewardIndex>> rewardIndexList;

  // The board of an endless event from the event's four parameters.
  struct Board {
    int width, height, time, colors;
  };
  static Board ClampBoard(int width, int height, int time, int colors);
  // The rival's score when it has no id: base + 10 x r, r drawn from 0 to
  // range / 10 (a negative range counts as 0).
  static int RivalScore(int base, int range);
  // True while the kind's balloon preference differs from its event id.
  static bool EventBaloonFlag(EventKind kind);
  static void SetEventBaloonFlag(EventKind kind);
  // The app cannot show the map event's rewards or stage.
  static bool TooOld(const event_records::EventReward& reward, int stageNo);

  // ---- operations
  void CheckEvent();
  void CheckEventSuccess(JsonOperation& op);
  void CheckEventFailure(JsonOperation&) { NoEvent(true); }
  // The no-event state; a failed request also clears the header's flag.
  void NoEvent(bool failedRequest);
  void TakeInformation(const std::optional<event_records::EventInfoView>& info);
  void SetEventData();
  void CloseEventWindow();
  void SendAppMarket();
  // The house's play button after the set-up: on to the stage select, whose
  // NormalEvent window then starts the event's play.
  void PlayFromHouse();
  void LoadWebDataRewardOldMapEvent();
  void LoadWebDataRewardSuccessOldMapEvent(JsonOperation& op);
  void TooOldCheck(const std::optional<event_records::EventReward>& reward);

  // ---- the tabs, the rules, the ranking and the rewards
  void StartTab();
  void SwitchTab(const std::string& tabName);
  void hideOtherTab(engine::ui::Widget* chosen);
  void OpenMessageWindow(const std::string& text, bool filter);
  void CloseMessageWindow();
  void StartMessageWindow() { CloseMessageWindow(); }
  // The rules text of the current event in the body slot's language.
  std::string HowToText() const;
  void LoadWebDataInformation();
  void LoadWebDataInformationSuccess();
  void LoadWebDataInformationFailure();
  // The NormalEvent's one list; the weekly kinds' this week or last week.
  void SetRanking(bool lastWeek);
  void SetRankingNormal() { SetRanking(false); }
  void SetRankingThisWeek() { SetRanking(false); }
  void SetRankingLastWeek() { SetRanking(true); }
  void SetRankingWeek() { SetRanking(lastWeek); }
  void InitPanel();
  void LoadWebDataStar();
  void LoadWebDataSuccess(JsonOperation& op);
  void LoadWebDataFailure();
  void SetRankingData();
  void CreateIndexList();
  void Switch();
  void LoadWebDataReward();
  void LoadWebDataRewardSuccess(JsonOperation& op);
  void LoadWebDataRewardFailure();
  void SetGiftTab();
  void CreateRewardIndex(const event_records::EventReward& reward);
  void SetGiftLabel(const event_records::EventReward& reward);
  // The cached list of the week shown (the NormalEvent's one list).
  std::optional<ranking_records::RankListEvent>& rankList() const;
  // A ranking row's rank and point texts.
  static std::string RankText(int j) { return ranking_records::RankPosition(j + 1); }
  std::string WinString() const;

  // RankingEventManagerBase
  int EventId() const override { return KindState(kind).EventId; }
  void SetHowToLabel() override;
  void SetGiftLabel() override;

  void Start() override;
  void Update() override;
  const engine::MethodTable* GetMethods() const override;

 private:
  void SetPlayButton(bool locked);
  void SetUpRival(const event_records::EventInfoView& info, const event_records::EventInfoDto& e);
  // True when it sent the saved total again.
  bool SetUpAccumulation();
  void SetUpMapEvent(const event_records::EventInfoDto& e);
  void SwitchTabMethod(const std::string& name) { SwitchTab(name); }
  void Fill(RankingIndex& row, const ranking_records::EventUserRank& entry, int j) const;
  void DestroyRewardRows();
  bool firstFrame_ = true;
};
