/*
 * Stores stars for the stages from 1 up, in the Normal world. WriteStartStars first asks
 * OpenStartOwner for the record owner, made on demand, and stops before any change when that gives
 * nullptr.
 */
#include "app/start_stars.h"

#include "engine/core/game_object.h"
#include "shell/main_manager.h"
#include "shell/shell_scenes.h"
#include "stages/world_manager.h"
#include "state/game_databases.h"
#include "state/save_data.h"

SaveData* OpenStartOwner() {
  SaveData* owner = SaveData::instance();
  if (!owner) {
    GameDatabases::Create();
    // The owner loads the pets only with the app-wide manager beside it.
    engine::CreationBatch batch;
    owner = CreateRecordOwner();
    owner->mainManager = CreateMainManager();
  }
  return owner && owner->oRMAccess ? owner : nullptr;
}

bool WriteStartStars(const std::vector<int>& stars) {
  SaveData* owner = OpenStartOwner();
  if (!owner) return false;
  const WorldManager::Mode mode = WorldManager::worldMode;
  // Normal holds while the stages are saved; the caller's mode is put back after the loop.
  WorldManager::worldMode = WorldManager::Mode::Normal;
  std::vector<int> list = owner->data.stageStars;
  for (size_t i = 0; i < stars.size(); ++i) {
    // Grows by one entry at a time; entries past the given stars keep their values.
    if (list.size() <= i) list.resize(i + 1, 0);
    list[i] = stars[i];
    WorldManager::SaveStarData(list, int(i) + 1, stars[i]);
  }
  WorldManager::worldMode = mode;
  return true;
}
