#include "stages/world_manager.h"

#include "engine/core/engine.h"
#include "stages/event1_stage_data.h"
#include "stages/stage_data.h"

WorldManager::Mode WorldManager::worldMode = WorldManager::Mode::Normal;
WorldManager::Mode WorldManager::prevWorldMode = WorldManager::Mode::Normal;

namespace {
[[maybe_unused]] const bool kReset = (engine::Engine::OnReset([] {
                                        WorldManager::worldMode = WorldManager::Mode::Normal;
                                        WorldManager::prevWorldMode = WorldManager::Mode::Normal;
                                      }),
                                      true);
}  // namespace

void WorldManager::SetStageNumber(int stageNumber) {
  if (worldMode == Mode::Normal) {
    StageData::stageNumber = stageNumber;
  } else if (worldMode == Mode::Event1) {
    Event1StageData::stageNumber = stageNumber;
  }
}
