#pragma once
// The stage record: 17 texts per stage, the last the board as 99 cell codes
// in 11 rows of 9. Tables are flat arrays, stage n (from 1) at (n - 1) * 17.
// StageData holds the class-wide state of the normal world, the play flags,
// the three single records and the tutorial colour layouts.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"

class StageData : public engine::Behaviour {
 public:
  enum class DataOffset {
    BlockColorTotal = 0,
    TouchTotal = 1,
    ScoreTotal = 2,
    Star1 = 3,
    Star2 = 4,
    TimeTotal = 5,
    ClearBlockExistTotal = 6,
    ClearBlockA = 7,
    ClearBlockB = 8,
    ClearBlockC = 9,
    ReleaseColor1 = 10,
    ReleaseColor2 = 11,
    ReleaseColor3 = 12,
    ReleaseColor4 = 13,
    ReleaseColor5 = 14,
    ReleaseColor6 = 15,
    Blocks = 16,
    Total = 17,
  };
  static constexpr int kTotal = static_cast<int>(DataOffset::Total);

  struct TutorialStageData {
    int stageNo = 0;
    std::vector<int> FirstColor;                // 99 values, row * 9 + column
    std::optional<std::vector<int>> NextColor;  // refill queue, rows of 9; 9 = none
  };

  using Table = std::vector<std::string>;

  static int stageNumber;
  static int worldNumber;
  static bool endlessEventFlag;
  static bool oldMapEventFlag;
  static bool NotUpdateFlag;
  static bool OldMapFlag;
  static std::vector<std::vector<std::string>> line;
  static Table endlessEventStageData;
  static Table CreateEventStageData;
  static Table TryStageData;
  static std::vector<TutorialStageData> tutorialStageData;

  // The stage controller's play flags live above this layer; it registers
  // readers for them here (StageModeManager.CreateFlag and TryFlag).
  static std::function<bool()> createFlag;
  static std::function<bool()> tryFlag;
  // The board registers where the endless-event size goes
  // (BlockManager.EventStageHeight and EventStageWidth).
  static std::function<void(int height, int width)> setEventStageSize;

  // Field `offset` of stage `stageNumber` (counted from 0): the user-made
  // record while CreateFlag is set, the try-play record while TryFlag is set,
  // else the normal table. A stage outside the table reads the default record.
  static std::string Get(int stageNumber, DataOffset offset);
  static const Table& data();
  static int stageTotal();

  static bool EndlessEventFlag() { return endlessEventFlag; }
  static void set_EndlessEventFlag(bool on);
  static bool OldMapEventFlag() { return oldMapEventFlag; }
  static void set_OldMapEventFlag(bool on);
  static bool EventTicketFlag() { return false; }
  static void set_EventTicketFlag(bool) {}

  static void SetEventStageData(int eventBlockColorTotal, int eventStageTime, int eventStageHeight,
                                int eventStageWidth);
  static void SetCreateStageData(std::string_view str);
  static void SetTryStageData(std::string_view str);
  static int InitTutorialStageData(int stageNo);
  static std::optional<std::vector<int>> GetTutorialStageData(int index);

  // Helpers shared by every reader of stage tables.
  static Table DefaultRecord();
  static int StageCount(const Table& table) { return static_cast<int>(table.size()) / kTotal; }
  // Field `offset` of stage `stageIndex` (from 0) of `table`; the default
  // record's field when the stage lies outside the table.
  static std::string Field(const Table& table, int stageIndex, DataOffset offset);
  // The pieces between commas; empty ones included.
  static std::vector<std::string> SplitFields(std::string_view text);
  // Stage text as the stage editor writes it, split into its pieces.
  static std::vector<std::string> ParseStageText(std::string_view str);
  // The record a stage text gives: its pieces, or the default record when it
  // has fewer than 17.
  static Table RecordFromStageText(std::string_view str);

  static void ResetState();
};
