#include "app/start_stars.h"

#include "shell/shell_scenes.h"
#include "stages/world_manager.h"
#include "state/game_databases.h"
#include "state/save_data.h"

bool WriteStartStars(const std::vector<int>& stars) {
  SaveData* owner = SaveData::instance();
  if (!owner) {
    GameDatabases::Create();
    owner = CreateRecordOwner();
  }
  if (!owner || !owner->oRMAccess) return false;
  const WorldManager::Mode mode = WorldManager::worldMode;
  WorldManager::worldMode = WorldManager::Mode::Normal;
  std::vector<int> list = owner->data.stageStars;
  for (size_t i = 0; i < stars.size(); ++i) {
    if (list.size() <= i) list.resize(i + 1, 0);
    list[i] = stars[i];
    WorldManager::SaveStarData(list, int(i) + 1, stars[i]);
  }
  WorldManager::worldMode = mode;
  return true;
}
