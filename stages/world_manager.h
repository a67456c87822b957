#pragma once
// The current world: which world is played, which stage of it, which stage
// table applies and the stars each world's stages earned (the star lists
// live in the player record). All state is class-wide.
//
//   WorldManager::SetWorld(WorldManager::Mode::Event1);   // loads the selection
//   int stars = WorldManager::getStageStarsNum();
//
// The event families' flags and ids and the scene changer are registered by
// their owners in WorldManager::Hooks(); until then a flag reads false, an
// id -1 and a scene loads through the engine.

#include <functional>
#include <string>
#include <vector>

#include "stages/stage_data.h"

class WorldManager {
 public:
  enum class Mode {
    Normal = 0,
    Difficult = 1,
    Event1 = 2,
    Saturday_Sunday = 3,
    Monday = 4,
    Tuesday = 5,
    Wednesday = 6,
    Thursday = 7,
    Friday = 8,
  };

  static Mode worldMode;
  static Mode prevWorldMode;
  // Device ids of testers; none.
  static std::vector<std::string> debugDeviceIdList;
  static bool DebugUser;

  struct Links {
    std::function<void(const std::string& scene)> loadScene;
    // StageModeManager's event families of the current endless event.
    std::function<bool()> battleFlag, guildFlag, weeklyEvent;
    // The current event id of each ranking family (-1 when none is known).
    std::function<int()> eventId, weeklyEventId, battleEventId, guildEventId;
  };
  // Back to none at the engine reset.
  static Links& Hooks();
  // Registers LoadStageData and InitDebugDevice as the record load's star step.
  static void RegisterStarStep();

  // Switches worlds and loads "StageSelect000".
  static void SetWorld(Mode mode);
  static void SetPrevWorld();

  // Sets the current stage of the Normal or Event1 world; other worlds ignore it.
  static void SetStageNumber(int stageNumber);
  // The current stage from 1: 1 during special play (endless event, user-made
  // or try play), else the Normal or Event1 world's stage; -1 in other worlds.
  static int GetStageNumber();
  // The flat stage table in force: the endless-event record, the try-play
  // record, the user-made record, the Event1 or Normal table; none in other
  // worlds.
  static const StageData::Table* GetStageData();
  // Field `offset` of stage `stageNumber` (from 0) of that table; the empty
  // text when there is no table or the stage lies outside it.
  static std::string GetStageData(int stageNumber, StageData::DataOffset offset);

  // -1 outside the Normal and Event1 worlds.
  static int GetWorldNumber();
  static void SetWorldNumber(int worldNumber);
  static int GetStageTotal();
  // The stage id the server knows: an endless event's family id, Event1's
  // stage + 10000, Normal's stage; -1 otherwise.
  static int GetStageNumberAsServer();

  // The current (or given) world's star list in the live record; nothing
  // for a value outside the nine worlds or without a live record.
  static std::vector<int>* GetStageStars();
  static std::vector<int>* GetStageStars(Mode mode);
  // -1 where there is no list.
  static int GetStageStarsCount();
  static int GetStageStarsCount(Mode mode);
  static int getStageStarsNum();
  static int getStageStarsNum(Mode mode);
  // The player's total: the Normal list's sum.
  static int getStageStarsNumAll();
  // Replaces the world's list with `starDataTemp` and stores the stage's
  // row; true without a change during an endless event; false outside the
  // nine worlds.
  static bool SaveStarData(std::vector<int> starDataTemp, int stageNumber, int starTotal);
  // Fills each empty star list from the stage rows, every row at its stage
  // (Stage_Id - 1), a stage without a row holding 0. Lists with entries stay.
  static void LoadStageData();
  // "error" outside the nine worlds.
  static std::string GetStageName();
  static std::string GetBackgroundSpriteName();
  static void SetStageSelect();
  // In development builds a tester's device plays every stage with 1 star,
  // no play lock and 1000 lives (nothing stored).
  static void InitDebugDevice();

 private:
  static bool SpecialPlay();
};
