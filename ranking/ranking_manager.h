#pragma once
// RankingManager: the leaderboard window. It loads the star ranking of the
// current world (or the world, house-level, badge, stroke or event list),
// keeps every list for 600 s, shows the own rank and score, lays out at most
// 20 rows and recycles them while the list scrolls. It also uploads the
// player's star score.
//
//   manager->SetRanking();                       // the leaderboard button
//   manager->LoadRanking(true, false, false);    // the badge list
//   RankingManager::SetScoreNewVersion();        // after better stars are saved
//
// The lists, the upload flags and the reopen flag are process-wide and
// outlive scene changes; the engine reset drops them.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "net/json_manager.h"
#include "ranking/rank_list.h"
#include "shell/message_window.h"

class RankingIndex;

class RankingManager : public engine::Behaviour {
 public:
  using RankList = ranking_records::RankList;
  using RankListEvent = ranking_records::RankListEvent;
  enum class Period { All = 0, Today = 1, Yesterday = 2 };
  enum class StrokeType { Stroke = 0, Eat = 1, Max = 2 };
  enum class DateType { Today = 0, Yesterday = 1, OneWeek = 2, Max = 3 };

  static constexpr int indexMax = 20;
  static constexpr float indexHeight = -90.0f;
  static constexpr int reloadTime = 600;
  static constexpr const char* rankingColor = "[FF88CC]";

  // ---- scene data
  engine::Ref<RankingIndex> indexOriginal;
  engine::Ref<engine::GameObject> indexListObject, limitTop, limitBottom, offsetObject;
  engine::Ref<engine::ui::Panel> panel;
  engine::Ref<MessageWindow> messageWindowPanel;
  engine::Ref<engine::GameObject> messageWindow, touchFillter;
  engine::Ref<engine::ui::Label> messageText, reloadLabel, selfRankLabel, selfScoreLabel,
      strokeTypeLabel, prevLabel, nextLabel;
  engine::Ref<engine::GameObject> selfRankGameObject, starFilter, worldFilter, allFillter,
      todayFilter, yesterdayFilter, periodGameobject, strokeRankingButton;
  // In the scene data but not used.
  engine::Ref<engine::GameObject> backButton, localFilter;
  bool localFlag = false;

  // ---- working state
  bool starRankingFlag = true;
  bool badgeFlag = false, strokeFlag = false, cageLevelFlag = false;
  Period period = Period::All;
  bool touchFlag = false;
  int indexNum = 0;
  std::vector<engine::Ref<RankingIndex>> indexList;
  std::optional<RankList> tempRankList;
  int selfRank = -1;
  engine::Vector3 offset{0, -90, 0};
  engine::Vector3 oldPnaelPosition{0, 0, 0};
  int topIndex = 0;
  engine::Vector2 clipOffset{0, 0};
  engine::Vector3 vecTemp{0, 0, 0};

  // ---- process-wide
  static bool& AutoOpen();                  // open as soon as the window starts
  static bool& stageSelectToRankingFlag();  // back leads to the stage select
  static std::optional<RankList>& normalRankList();
  static std::optional<RankList>& difficultRankList();
  static std::optional<RankList>& eventRankList();
  static std::optional<RankList>& badgeRankList();
  static std::optional<RankList>& CageLevelRankList();
  // The stroke list of the current date and stroke types; none (and nothing
  // kept) while either is at its Max.
  static std::optional<RankList>* StrokeRankList();
  static int64_t& successTime();  // local ticks of the last list's arrival
  static bool& NormalStarSave();
  static bool& DifficultStarSave();
  static StrokeType& strokeType();
  static DateType& dateType();

  // Opens the window with the current world's list.
  void SetRanking() { LoadRanking(false, false, false); }
  // The first set flag picks the list: badge, stroke, house level.
  void LoadRanking(bool badgeFlag, bool strokeFlag, bool cageLevelFlag);
  void StartTab();
  void SwitchTab(const std::string& tabName);
  void TouchBackButton();
  // Uploads the star score of the current world (Normal or Difficult); the
  // world's sent flag is set when the server has it.
  static void SetScoreNewVersion();
  static void SetScoreCageLevel() {}
  // Star-score uploads asked for in this process, sent or not.
  static int Uploads();

  void LoadWebDataSuccess(JsonOperation& op);
  void LoadWebDataFailure(JsonOperation& op);
  // The reply step of a load: the list as it arrived (none when unreadable).
  void ApplyList(const std::optional<RankList>& list);
  void SetRankingData();
  void CreateIndexList();
  void Switch();

  // The cache of the chosen kind; null for a world without one.
  std::optional<RankList>* ChosenCache() const;
  // The rank text of a row at list position j (from 0).
  static std::string RankText(int j) { return ranking_records::RankPosition(j + 1); }
  // The stroke type's name (keys 57 and 56), empty for Max.
  static std::string StrokeName(StrokeType type);
  // The date text of a type (keys 280 to 282) in the slot.
  static std::string DateText(int dateType, bool button);

  void Start() override;
  void Update() override;
  const engine::MethodTable* GetMethods() const override;

 private:
  void LoadData();
  void OpenMessage(const std::string& text, bool filter);
  void CloseMessage();
  void Failure();
  // The point text of a rank in the list shown.
  std::string PointText(const ranking_records::Rank& rank) const;
  void Fill(RankingIndex& row, const ranking_records::Rank& rank, int j) const;
  void LoadRankingMethod(const std::string& kind);
  void SwitchTabMethod(const std::string& tabName) { SwitchTab(tabName); }
};
