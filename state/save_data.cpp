/*
 * Runs the life of the player record. The first component to wake becomes the live owner and, once
 * per process or engine reset, loads the record, the master lists and the starting decorations
 * inside one transaction. Update then counts the clocks down, and a pause or the quit writes the
 * record back through Save. Load and Save do nothing without the user database, and the row work
 * itself is left to save_data_rows.
 */
#include "state/save_data.h"

#include "engine/core/time.h"
#include "framework/debug.h"
#include "framework/global.h"
#include "framework/reset_static.h"
#include "framework/serialize.h"
#include "framework/user_data.h"
#include "platform/prefs.h"
#include "state/game_databases.h"
#include "state/save_data_rows.h"
#include "state/save_failure_report.h"

namespace {

struct OwnerStatics {
  engine::Ref<SaveData> instance;
  // Cleared after the first start-up, so an owner created later runs LoadCat but skips the global
  // set-up, the load and the default items.
  bool initFlag = true;
  bool StageFreePlay = false;
};

OwnerStatics& Statics() {
  return ResetStatic<OwnerStatics>();
}

// The five starting decorations: item, position, mirrored.
struct StartDecoration {
  int itemNo;
  engine::Vector2 pos;
  bool r;
};
constexpr StartDecoration kStartDecorations[] = {
    {35, {-632, -380}, false}, {43, {-592, -400}, false}, {44, {-474, -380}, false},
    {56, {-355, -240}, false}, {64, {-513, -400}, true},
};

}  // namespace

SaveData* SaveData::instance() {
  return Statics().instance.get();
}
bool& SaveData::initFlag() {
  return Statics().initFlag;
}
bool& SaveData::StageFreePlay() {
  return Statics().StageFreePlay;
}

// ---- lifecycle

void SaveData::Awake() {
  auto& owner = Statics().instance;
  if (owner && owner.get() != this) {
    // The scenes keep the first owner; a later one removes only itself.
    engine::Destroy(this);
    return;
  }
  // Has to come before the start-up steps: GetDefaultItems returns at once while instance() is
  // null.
  owner = this;
  // The default rows and whatever the load writes go in one commit.
  std::optional<platform::sql::Transaction> startUp;
  if (oRMAccess && oRMAccess->dbManager) startUp.emplace(oRMAccess->dbManager->BeginTransaction());
  LoadCat();
  if (initFlag()) {
    // Empties Global::deviceId, which Load then fills from the record; in the reverse order the
    // loaded id would be lost.
    InitGlobal();
    Load();
    // Needs the loaded tutorial step. Before Load the record still holds step 0, and a player past
    // step 20 would be treated as a new one.
    GetDefaultItems();
    initFlag() = false;
  }
  if (startUp && startUp->active() && !startUp->Commit())
    Debug::LogError("start-up rows not saved: " + oRMAccess->dbManager->lastError());
}

void SaveData::Update() {
  // Read once, so that the clocks below move by the same step.
  const float dt = engine::Time::deltaTime;
  UpdateBuildingItem(dt);
  UpdateRestaurantOrder(dt);
  UpdateStrokeCoolTimeCat(dt);
  UpdateSaleRestTime(dt);
  UpdateRequestItemData(dt);
  UpdateFortuneTelling(dt);
  MinusEmergencyOrder(dt);
  UpdateBabyCare(dt);
}

void SaveData::OnApplicationPause(bool paused) {
  if (paused) Save(false);
}

void SaveData::OnApplicationQuit() {
  // What changed since the last pause would be lost at the process end.
  if (instance() != this) return;
  Save(false);
  // The log goes into the file while the process is sure to live.
  if (oRMAccess && oRMAccess->dbManager) oRMAccess->dbManager->Checkpoint();
}

// A later owner that Awake removed also ends here. It must not clear the entry, which still points
// to the first owner.
void SaveData::OnDestroy() {
  auto& owner = Statics().instance;
  if (owner.get() == this) owner = nullptr;
}

RecordShell* SaveData::Shell(const char* forWhat) {
  // The flag is kept per owner, so only the first caller's `forWhat` reaches the log; later calls
  // return nullptr silently.
  if (!mainManager && !shellMissingLogged_) {
    shellMissingLogged_ = true;
    Debug::LogError(std::string("SaveData has no mainManager (scene set-up); skipped: ") + forWhat);
  }
  return mainManager;
}

ORMAccessMst* SaveData::Mst(const char* forWhat) {
  if (!oRMAccessMst && !mstMissingLogged_) {
    mstMissingLogged_ = true;
    Debug::LogError(std::string("SaveData has no oRMAccessMst (scene set-up); skipped: ") +
                    forWhat);
  }
  return oRMAccessMst;
}

void SaveData::InitGlobal() {
  Global::owner = this;
  Global::deviceId = "";
  Global::country = UserData::CountryCode();
  // The device id is a credential: its line never shows it.
  Debug::Log("deviceId = ");
  Debug::Log("country = " + Global::country);
}

void SaveData::GetDefaultItems() {
  SaveData* owner = instance();
  if (!owner || data.tutorial > 20) return;
  for (const StartDecoration& d : kStartDecorations)
    GetDefaultItem(ORMAccess::CategoryType::Decoration, d.itemNo, 0, d.pos, d.r);
}

void SaveData::InitData() {
  Load();
}

// ---- load and save

void SaveData::Load() {
  if (!oRMAccess || !oRMAccess->dbManager) return;
  auto loaded = save_data_rows::Load(*oRMAccess);
  if (!loaded) return;  // unreadable rows: keep the record rather than a new player's
  data = std::move(*loaded);
  // Runs after the record is in place, because it fills the live record's star lists and the
  // assignment above would overwrite them.
  if (auto& stars = record_links::Hooks().loadStageStars) stars();
  if (data.deviceId && !data.deviceId->empty()) Global::deviceId = *data.deviceId;

  // The recipes and buildings come before LoadBuildingItem, since a cooking kitchen's entry takes
  // its full time from the recipe.
  if (ORMAccessMst* mst = Mst("master lists")) {
    mstRecipeList = mst->GetMstRecipeAll();
    buildingList = mst->GetMstBuildingAll();
    LoadBuildingList();
  }
  LoadBuildingItem();
  LoadRestaurantOrder();
  if (ORMAccessMst* mst = Mst("master lists")) {
    userLevelList = mst->GetMstUserLevelAll();
    mstItemList = mst->GetMstItemAll();
    LoadMstItemList();
  }
  LoadItemCityList();
  LoadCollectionCityList();
  LoadSaleRestTime();
  LoadRequestItemData();
  if (ORMAccessMst* mst = Mst("master lists")) mstStageItemList = mst->GetMstStageItemAll();
}

bool SaveData::Commit() {
  return Serialize::Commit();
}

bool SaveData::Save(bool /*commitFlag*/) {
  if (!oRMAccess || !oRMAccess->dbManager) return false;
  // Brings the record's collectionNum text up to date from the count list before the rows are
  // written.
  SaveCollectionNumList();
  if (save_data_rows::Save(*oRMAccess, data)) {
    save_failure_report::Saved();
    return true;
  }
  save_failure_report::Failed(GameDatabases::UserDatabasePath(), oRMAccess->dbManager->lastError(),
                              mainManager);
  return false;
}

bool SaveData::InsertAndUpdateInt(std::set<int>& working, int itemId, int value) {
  if (!oRMAccess || !oRMAccess->dbManager) return false;
  return save_data_rows::InsertAndUpdateInt(*oRMAccess->dbManager, working, itemId, value);
}

bool SaveData::InsertAndUpdateStr(std::set<int>& working, int itemId,
                                  const std::optional<std::string>& value) {
  if (!oRMAccess || !oRMAccess->dbManager) return false;
  return save_data_rows::InsertAndUpdateStr(*oRMAccess->dbManager, working, itemId, value);
}

void SaveData::StageSave(int gameMode, int stage, int value) {
  if (oRMAccess && oRMAccess->dbManager) oRMAccess->UpdateStage(gameMode, stage, value);
}

void SaveData::ScoreSave(int score) {
  if (oRMAccess) oRMAccess->UpdateDataScore(score);
}

std::vector<Tbl_Score> SaveData::GetScore() {
  return oRMAccess ? oRMAccess->GetDataScore() : std::vector<Tbl_Score>{};
}

void SaveData::AddChancePoint(int add) {
  SaveData* owner = instance();
  if (!owner) return;
  // The sum is not held to lifeMax(): 5 lives plus 3 give 8.
  owner->data.chancePoint += add;
  owner->Save();
}

// ---- information-dialog counters

namespace {
std::string DialogKey(const char* prefix, int index) {
  return prefix + std::to_string(index);
}
}  // namespace

void SaveData::SaveDialogOkIdList(int index, bool flag) {
  const std::string key = DialogKey(dialogOkIdListKey, index);
  if (!platform::PlayerPrefs::HasKey(key)) platform::PlayerPrefs::SetInt(key, 0);
  platform::PlayerPrefs::SetInt(key, flag ? 1 : 0);
}

bool SaveData::GetDialogOkIdList(int index) {
  const std::string key = DialogKey(dialogOkIdListKey, index);
  // Reading an unknown index also creates its key, with 0 for "not confirmed".
  if (!platform::PlayerPrefs::HasKey(key)) platform::PlayerPrefs::SetInt(key, 0);
  return platform::PlayerPrefs::GetInt(key) > 0;
}

void SaveData::SaveDialogNoIdList(int index) {
  platform::PlayerPrefs::SetInt(DialogKey(dialogNoIdListKey, index), GetDialogNo(index) + 1);
}

int SaveData::GetDialogNo(int index) {
  return platform::PlayerPrefs::GetInt(DialogKey(dialogNoIdListKey, index), 0);
}

bool SaveData::GetDialogNoIdList(int index) {
  // True from the fifth No on, as NoSumMax is 5.
  return GetDialogNo(index) >= NoSumMax;
}

// ---- nested records

SaveData::Mix::Mix(const std::vector<int>& pairs) {
  // {30, 1, 50, 2, 9} gives (30, 1) and (50, 2) and drops the 9. Testing i + 1 against the size
  // also covers an empty list, where size() - 1 would wrap around.
  for (size_t i = 0; i + 1 < pairs.size(); i += 2) born.emplace_back(Born(pairs[i], pairs[i + 1]));
}

void SaveData::Mix::Add(const Mix* other) {
  if (!other) return;
  for (const auto& b : other->born)
    if (b) born.push_back(b);
}
