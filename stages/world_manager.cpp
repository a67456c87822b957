/*
 * Keeps track of the world being played and answers which stage table, stage number, server id and
 * star list belong to it. SetWorld moves the current mode into prevWorldMode, and reset callbacks
 * return both to Normal. The stars themselves live in SaveData: kWorlds maps a mode to its list,
 * and the count, sum, save and load functions reach that list through GetStageStars. Stage numbers
 * and tables are tied to Normal and Event1; in other modes these getters give -1 or null unless a
 * special play takes over.
 */
#include "stages/world_manager.h"

#include <algorithm>
#include <iterator>

#include "engine/core/engine.h"
#include "engine/core/scenes.h"
#include "framework/debug.h"
#include "framework/global.h"
#include "framework/reset_static.h"
#include "stages/event1_stage_data.h"
#include "stages/stage_data.h"
#include "state/save_data.h"

WorldManager::Mode WorldManager::worldMode = WorldManager::Mode::Normal;
WorldManager::Mode WorldManager::prevWorldMode = WorldManager::Mode::Normal;

namespace {
// The comma expression registers the callback during static initialization and leaves true as the
// value; the constant exists just for that effect.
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
  // An unset hook counts as false; calling an empty std::function would throw.
  return f && f();
}
}  // namespace

// True for endless play, the try-out of a stage text or a created stage. GetStageNumber then
// reports 1 whatever the world's own number is.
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
  // The order decides when several flags are set: the endless event beats the try-out, which beats
  // the created stage, and all three beat the world's own table.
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
  // The table is flat with kTotal fields per stage, and stageNumber counts from 0 here. With 17
  // fields, stage index 2 and offset 1 read element 35. An index past the end gives an empty
  // string.
  const size_t k = size_t(stageNumber) * StageData::kTotal + size_t(offset);
  return k < table->size() ? (*table)[k] : std::string();
}

// ---- worlds, server ids and stars

std::vector<std::string> WorldManager::debugDeviceIdList;
bool WorldManager::DebugUser = false;

namespace {

// The nine worlds: star list, analytics name.
struct WorldRow {
  WorldManager::Mode mode;
  std::vector<int> SaveData::StageStarsData::*stars;  // nullptr: the record's stageStars
  const char* stageName;
};
// World() uses the numeric value of Mode as the index, so the rows must stay in the order of the
// enum.
const WorldRow kWorlds[] = {
    {WorldManager::Mode::Normal, nullptr, "Stage"},
    {WorldManager::Mode::Difficult, &SaveData::StageStarsData::difficult, "DifficultStage"},
    {WorldManager::Mode::Event1, &SaveData::StageStarsData::eventStage1, "EventStage"},
    {WorldManager::Mode::Saturday_Sunday, &SaveData::StageStarsData::saturday_sunday,
     "SundayEventStage"},
    {WorldManager::Mode::Monday, &SaveData::StageStarsData::monday, "MondayEventStage"},
    {WorldManager::Mode::Tuesday, &SaveData::StageStarsData::tuesday, "TuesdayEventStage"},
    {WorldManager::Mode::Wednesday, &SaveData::StageStarsData::wednesday, "WednesdayEventStage"},
    {WorldManager::Mode::Thursday, &SaveData::StageStarsData::thursday, "ThursdayEventStage"},
    {WorldManager::Mode::Friday, &SaveData::StageStarsData::friday, "FridayEventStage"},
};

const WorldRow* World(WorldManager::Mode mode) {
  const int i = static_cast<int>(mode);
  return i >= 0 && i < int(std::size(kWorlds)) ? &kWorlds[i] : nullptr;
}

// Stage ids beyond this are damaged rows, not stages.
constexpr int kMaxStageId = 100000;

WorldManager::Links& LinkState() {
  return ResetStatic<WorldManager::Links>();
}

int IdOr(const std::function<int()>& f) {
  return f ? f() : -1;
}

// The endless part of SpecialPlay without the try and create flags, so SaveStarData still stores
// stars when just one of those is set.
bool Endless() {
  return StageData::NotUpdateFlag && !StageData::OldMapEventFlag() &&
         WorldManager::worldMode != WorldManager::Mode::Difficult;
}

[[maybe_unused]] const bool kResetWorlds = (engine::Engine::OnReset([] {
                                              WorldManager::debugDeviceIdList.clear();
                                              WorldManager::DebugUser = false;
                                            }),
                                            true);

}  // namespace

WorldManager::Links& WorldManager::Hooks() {
  return LinkState();
}

void WorldManager::RegisterStarStep() {
  // The order matters: LoadStageData fills empty lists only, so if InitDebugDevice filled the
  // Normal list first, its stored rows would be passed over.
  record_links::Hooks().loadStageStars = [] {
    LoadStageData();
    InitDebugDevice();
  };
}

void WorldManager::SetWorld(Mode mode) {
  // The flag's setter reads the world being left.
  StageData::set_OldMapEventFlag(mode == Mode::Event1);
  prevWorldMode = worldMode;
  worldMode = mode;
  static const std::string kStageSelect = "StageSelect000";
  // A loadScene hook, when set, takes the place of the engine's scene load.
  if (Hooks().loadScene)
    Hooks().loadScene(kStageSelect);
  else
    engine::Scenes::LoadScene(kStageSelect);
}

void WorldManager::SetPrevWorld() {
  // The mode is passed by value, so SetWorld can overwrite prevWorldMode meanwhile. Calling this
  // twice in a row returns to the starting world.
  SetWorld(prevWorldMode);
}

int WorldManager::GetWorldNumber() {
  if (worldMode == Mode::Normal) return StageData::worldNumber;
  if (worldMode == Mode::Event1) return Event1StageData::worldNumber;
  return -1;
}

void WorldManager::SetWorldNumber(int worldNumber) {
  if (worldMode == Mode::Normal)
    StageData::worldNumber = worldNumber;
  else if (worldMode == Mode::Event1)
    Event1StageData::worldNumber = worldNumber;
}

int WorldManager::GetStageTotal() {
  if (worldMode == Mode::Normal) return StageData::stageTotal();
  if (worldMode == Mode::Event1) return Event1StageData::stageTotal();
  return -1;
}

int WorldManager::GetStageNumberAsServer() {
  // Offsets keep the kinds of play apart in one number range: battle or weekly event 5 becomes
  // 1005, guild event 5 becomes 3005 and Event1 stage 5 becomes 10005. Battle is tested before
  // guild, and guild before weekly.
  if (StageData::EndlessEventFlag()) {
    const Links& h = Hooks();
    if (Flag(h.battleFlag)) return IdOr(h.battleEventId) + 1000;
    if (Flag(h.guildFlag)) return IdOr(h.guildEventId) + 3000;
    if (Flag(h.weeklyEvent)) return IdOr(h.weeklyEventId) + 1000;
    return IdOr(h.eventId);
  }
  if (worldMode == Mode::Event1) return Event1StageData::stageNumber + 10000;
  if (worldMode == Mode::Normal) return StageData::stageNumber;
  return -1;
}

std::vector<int>* WorldManager::GetStageStars(Mode mode) {
  const WorldRow* world = World(mode);
  SaveData* owner = SaveData::instance();
  if (!world || !owner) return nullptr;
  // The pointer leads into the SaveData instance, which keeps ownership, so writing through it
  // changes the record itself. It is null for an unknown mode or when there is no instance.
  return world->stars ? &(owner->stageStarsData.*world->stars) : &owner->data.stageStars;
}

std::vector<int>* WorldManager::GetStageStars() {
  return GetStageStars(worldMode);
}

int WorldManager::GetStageStarsCount(Mode mode) {
  const std::vector<int>* stars = GetStageStars(mode);
  return stars ? int(stars->size()) : -1;
}

int WorldManager::GetStageStarsCount() {
  return GetStageStarsCount(worldMode);
}

int WorldManager::getStageStarsNum(Mode mode) {
  const std::vector<int>* stars = GetStageStars(mode);
  // -1 means that there is no list, whereas an empty list sums to 0.
  if (!stars) return -1;
  int sum = 0;
  for (int star : *stars) sum += star;
  return sum;
}

int WorldManager::getStageStarsNum() {
  return getStageStarsNum(worldMode);
}

int WorldManager::getStageStarsNumAll() {
  return SaveData::StageStarsNumAll();
}

bool WorldManager::SaveStarData(std::vector<int> starDataTemp, int stageNumber, int starTotal) {
  // Endless play stores no stars, and that counts as success.
  if (Endless()) return true;
  std::vector<int>* stars = GetStageStars();
  if (!stars) return false;
  *stars = std::move(starDataTemp);
  // No null check is needed: GetStageStars has just returned a list, which takes a live instance.
  // The new list must be in place before this call.
  SaveData::instance()->StageSave(static_cast<int>(worldMode), stageNumber, starTotal);
  return true;
}

void WorldManager::LoadStageData() {
  SaveData* owner = SaveData::instance();
  if (!owner || !owner->oRMAccess) return;
  for (const WorldRow& world : kWorlds) {
    std::vector<int>* stars = GetStageStars(world.mode);
    // A list that already has entries is left alone, so running this again doesn't overwrite stars
    // held in memory.
    if (!stars->empty()) continue;
    // The rows come in storage order; each goes to its own stage.
    for (const Tbl_Stage& row : owner->oRMAccess->GetStageList(static_cast<int>(world.mode))) {
      // Checked before the resize below, so a damaged id can neither index below 0 nor make the
      // list huge.
      if (row.Stage_Id < 1 || row.Stage_Id > kMaxStageId) {
        Debug::LogError("Tbl_Stage: stage id " + std::to_string(row.Stage_Id) + " skipped");
        continue;
      }
      // Grows the list just far enough and fills gaps with 0: a first row with id 3 gives three
      // entries, the first two 0. If an id comes twice, the later row wins.
      if (int(stars->size()) < row.Stage_Id) stars->resize(size_t(row.Stage_Id), 0);
      (*stars)[size_t(row.Stage_Id - 1)] = row.Stage_Data;
    }
  }
}

std::string WorldManager::GetStageName() {
  const WorldRow* world = World(worldMode);
  return world ? world->stageName : "error";
}

std::string WorldManager::GetBackgroundSpriteName() {
  return World(worldMode) ? "bg_3" : "";
}

void WorldManager::SetStageSelect() {
  // The index of the last entry in the star list: five entries give 4, and an empty list gives -1.
  StageData::stageNumber = GetStageStarsCount(Mode::Normal) - 1;
  Event1StageData::stageNumber = GetStageStarsCount(Mode::Event1) - 1;
}

void WorldManager::InitDebugDevice() {
  // Cleared first, so a release build or a device not on the list ends with false even if it was
  // true before.
  DebugUser = false;
  if (!Debug::isDebugBuild()) return;
  for (const std::string& id : debugDeviceIdList)
    if (id == Global::deviceId) DebugUser = true;
  if (!DebugUser) return;
  SaveData* owner = SaveData::instance();
  if (!owner) return;
  // Gives every stage one star. The max keeps a negative total from turning into a huge size_t.
  owner->data.stageStars.assign(size_t(std::max(0, StageData::stageTotal())), 1);
  owner->data.playLockStage = 10000;
  owner->data.chancePoint = 1000;
}
