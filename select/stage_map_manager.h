#pragma once
// The map kinds, the statics of the stage map that a finished stage reads
// and sets, and what the stage buttons and their packs use of the map. The
// map's own steps (pages, camera, pet, next-stage motion) come later; until
// then MoveCatIconPoint only remembers the point.
//
//   if (const auto* map = StageMapManager::CurrentStageMap()) stageMax = map->stageMax;
//   StageMapManager::SetNextStageMotion();   // a first clear waits for its motion

#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/ui/drag_camera.h"
#include "framework/reset_static.h"
#include "select/stage_select_manager.h"

class StageIconManager;
class StageIconPack;

class StageMapManager : public engine::Behaviour {
 public:
  enum class Mode { Normal = 0, Difficult = 1 };
  struct StageMap {
    std::string bgName;
    int mapMax = 0;
    int frameMax = 0;
    int stageMax = 0;
    int imageMax = 0;
  };
  struct State {
    std::vector<StageMap> StageMapList{{"map_", 1, 8, 400, 400}, {"bg_d_", 2, 8, 200, 200}};
    Mode CurrentMode = Mode::Normal;
    bool autoNextStageOpen = false;
    engine::Ref<StageSelectManager> stageSelectManager;  // set by the map screen
  };
  static State& state() { return ResetStatic<State>(); }

  static bool& autoNextStageOpen() { return state().autoNextStageOpen; }
  static void SetNextStageMotion() { state().autoNextStageOpen = true; }
  static engine::Ref<StageSelectManager>& stageSelectManager() {
    return state().stageSelectManager;
  }
  // The record of the current mode; none when the list is shorter.
  static const StageMap* CurrentStageMap() {
    const auto& list = state().StageMapList;
    const size_t i = size_t(state().CurrentMode);
    return i < list.size() ? &list[i] : nullptr;
  }

  // ---- scene data
  int mapNum = 0;
  engine::Ref<engine::ui::DraggableCamera> draggableCamera;
  engine::Ref<StageIconManager> stageIconManager;  // the icon layer
  // The built pack of each layout index; empty on a map without pages.
  std::vector<engine::Ref<StageIconPack>> stageIconParentList;

  // Stand-in: the last point the pet was sent to.
  std::optional<engine::Vector3> catIconPoint;
  void MoveCatIconPoint(float posX, float posY, float posZ) {
    catIconPoint = engine::Vector3{posX, posY, posZ};
  }
};
