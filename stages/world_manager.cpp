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

namespace {
bool Flag(const std::function<bool()>& f) {
  return f && f();
}
}  // namespace

bool WorldManager::SpecialPlay() {
  const bool endless =
      StageData::NotUpdateFlag && !StageData::OldMapEventFlag() && worldMode != Mode::Difficult;
  return endless || Flag(StageData::createFlag) || Flag(StageData::tryFlag);
}

int WorldManager::GetStageNumber() {
  if (SpecialPlay()) return 1;
  if (worldMode == Mode::Normal) return StageData::stageNumber;
  if (worldMode == Mode::Event1) return Event1StageData::stageNumber;
  return -1;
}

const StageData::Table* WorldManager::GetStageData() {
  if (StageData::EndlessEventFlag()) return &StageData::endlessEventStageData;
  if (Flag(StageData::tryFlag)) return &StageData::TryStageData;
  if (Flag(StageData::createFlag)) return &StageData::CreateEventStageData;
  if (worldMode == Mode::Normal) return &StageData::data();
  if (worldMode == Mode::Event1) return &Event1StageData::GetEventData();
  return nullptr;
}

std::string WorldManager::GetStageData(int stageNumber, StageData::DataOffset offset) {
  const StageData::Table* table = GetStageData();
  if (!table || stageNumber < 0) return {};
  const size_t k = size_t(stageNumber) * StageData::kTotal + size_t(offset);
  return k < table->size() ? (*table)[k] : std::string();
}
