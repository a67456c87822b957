// The app-wide manager's status backup: the download and its merge into the
// local save, the two uploads, the device id the server assigns, the forced
// restore and the identity numbers of new owned items.

#include <algorithm>

#include "engine/core/scenes.h"
#include "framework/debug.h"
#include "framework/global.h"
#include "net/asset_bundle_load_manager.h"
#include "net/request_core.h"
#include "net/service.h"
#include "net/url.h"
#include "platform/prefs.h"
#include "shell/main_manager.h"
#include "shell/shell_links.h"
#include "shell/status_backup_texts.h"
#include "shell/status_upload.h"
#include "state/cage_cats.h"
#include "state/orm_access_mst.h"
#include "state/save_data.h"
#include "state/save_data_rows.h"

namespace {

using Category = ORMAccess::CategoryType;
using UseFlag = ORMAccess::UseFlagType;
using ItemCategory = ORMAccessMst::MstItemCategory;
using Collection = SaveData::CollectionCategory;

// A handler that reaches the manager only while it lives.
template <void (MainManager::*Fn)(JsonOperation&)>
JsonManager::Action Bound(MainManager* self) {
  // The reference is looked up when the reply arrives, not when the request is made, so a reply
  // that outlives the manager is dropped instead of reaching a destroyed object.
  return [ref = engine::Ref<MainManager>(self)](JsonOperation& op) {
    if (MainManager* m = ref.get()) (m->*Fn)(op);
  };
}

// Keys and values alternate in one flat list, so the order of the copy matters.
JsonManager::Pairs ToPairs(const MainManager::Pairs& pairs) {
  return JsonManager::Pairs(pairs.begin(), pairs.end());
}

// Raises the stars of a list from a backup text; a raised or added stage is
// stored as a stage result.
void RaiseStars(SaveData& owner, std::vector<int>& list, const std::vector<int>& backup,
                int gameMode) {
  // With a list of 3, 1 and a backup of 2, 3, 1, stage 1 keeps its 3, stage 2 rises to 3 and stage
  // 3 is appended with 1; only stages 2 and 3 are stored. Stars are never lowered here.
  for (size_t k = 0; k < backup.size(); ++k) {
    const int v = backup[k];
    if (k < list.size()) {
      if (list[k] >= v) continue;
      list[k] = v;
    } else {
      list.push_back(v);
    }
    // Stage numbers start at 1 while the list starts at 0.
    owner.StageSave(gameMode, int(k) + 1, v);
  }
}

// What the merge may change in memory, put back when it rolls back.
struct MemorySnapshot {
  // A transaction undoes database rows only, so the fields the merge changes in memory need this
  // copy. A field that the merge newly touches has to be added to the members, the constructor and
  // PutBack alike.
  SaveData::Data data;
  SaveData::StageStarsData stars;
  std::vector<int> foodList, recipeList, expandList, menuList, cookExpList, decorationSeedList,
      cityMissionList;
  std::vector<int> collectionFoodList, collectionFoodRankList, collectionRestaurantRankList,
      collectionLoveRankList, collectionCookingRankList;
  // Shared pointers are copied, not the items: PutBack restores which entries are listed, not
  // edits made inside one.
  std::vector<std::shared_ptr<SaveData::BuildingItem>> buildingItemList;
  std::vector<std::shared_ptr<SaveData::RestaurantOrder>> restaurantOrderList;

  explicit MemorySnapshot(const SaveData& o)
      : data(o.data),
        stars(o.stageStarsData),
        foodList(o.foodList),
        recipeList(o.recipeList),
        expandList(o.expandList),
        menuList(o.menuList),
        cookExpList(o.cookExpList),
        decorationSeedList(o.decorationSeedList),
        cityMissionList(o.cityMissionList),
        collectionFoodList(o.collectionFoodList),
        collectionFoodRankList(o.collectionFoodRankList),
        collectionRestaurantRankList(o.collectionRestaurantRankList),
        collectionLoveRankList(o.collectionLoveRankList),
        collectionCookingRankList(o.collectionCookingRankList),
        buildingItemList(o.buildingItemList),
        restaurantOrderList(o.restaurantOrderList) {}

  // Call it after the database rollback, because the cats are not copied here but read again from
  // the rows.
  void PutBack(SaveData& o) const {
    o.data = data;
    o.stageStarsData = stars;
    o.foodList = foodList;
    o.recipeList = recipeList;
    o.expandList = expandList;
    o.menuList = menuList;
    o.cookExpList = cookExpList;
    o.decorationSeedList = decorationSeedList;
    o.cityMissionList = cityMissionList;
    o.collectionFoodList = collectionFoodList;
    o.collectionFoodRankList = collectionFoodRankList;
    o.collectionRestaurantRankList = collectionRestaurantRankList;
    o.collectionLoveRankList = collectionLoveRankList;
    o.collectionCookingRankList = collectionCookingRankList;
    o.buildingItemList = buildingItemList;
    o.restaurantOrderList = restaurantOrderList;
    o.LoadUserCat();  // from the rolled-back rows
    o.LoadStrokeCoolTimeCat();
  }
};

// The largest identity number of an item's rows plus 1; 0 without rows.
int NextIdentity(const std::vector<Tbl_User_Item>& rows) {
  // Identity numbers start at 0, so an item's first row gets 0. With rows 0, 1 and 4 the result is
  // 5: gaps are not filled.
  if (rows.empty()) return 0;
  int most = rows.front().state03;
  for (const Tbl_User_Item& r : rows) most = std::max(most, r.state03);
  return most + 1;
}

}  // namespace

// ---- the download and the merge

void MainManager::LoadUserStatus() {
  Service::LoadUserStatusZephyl12(Bound<&MainManager::LoadUserStatusSuccess>(this),
                                  Bound<&MainManager::LoadUserStatusFailure>(this), nullptr,
                                  Global::deviceId);
}

void MainManager::LoadUserStatusFailure(JsonOperation&) {
  Debug::Log("ロード失敗");
  // Without an id the player is not registered yet, so the failure is remembered for
  // RetryRegistration. With an id nothing is marked.
  if (Global::deviceId.empty()) registrationFailed = true;
}

// A reply that cannot be read, is not complete or finds no database returns early and leaves the
// first-download flag alone. A reply whose status is false skips the merge but still runs the
// closing steps, as there is nothing to restore.
void MainManager::LoadUserStatusSuccess(JsonOperation& op) {
  auto items = op.GetJson<UserStatusItems>();
  if (!items) return;
  if (items->status) {
    if (!items->eof) return;
    SaveData* owner = Owner();
    if (!owner || !owner->oRMAccessMst || !owner->oRMAccessMst->dbManager) return;
    ORMAccess* access = owner->oRMAccess;
    if (!access || !access->dbManager) return;

    // The whole merge is one transaction: it lands whole or not at all.
    const MemorySnapshot before(*owner);
    // Failed writes are counted by the access object, so comparing the count at the end catches a
    // failure in any write between, without checking each one.
    const int failedBefore = access->failedWrites();
    auto batch = access->dbManager->BeginTransaction();
    // Collects whether any step below, including the Load...AsServer methods, had something to
    // write; only then are the level and the data saved.
    save = false;
    // A forced restore empties the local stars first, because RaiseStars would otherwise keep
    // local values above the backup's. Items are deleted only under catFlag, the same condition
    // that restores them below. Global::deviceId is not touched, so InitDeleteFlg can still send
    // it, and an emptied stored id makes the next reply that carries one write it back.
    if (overwrite) {
      access->DeleteStage();
      if (catFlag()) access->DeleteUserItem();
      owner->data.stageStars.clear();
      owner->stageStarsData.eventStage1.clear();
      owner->stageStarsData.difficult.clear();
      owner->data.deviceId = "";
      save = true;
    }
    const std::pair<const std::string*, std::vector<int>*> starTexts[] = {
        {&items->userAchieve, &owner->data.stageStars},
        {&items->userEvent, &owner->stageStarsData.eventStage1},
        {&items->userDifficult, &owner->stageStarsData.difficult}};
    // Runs parallel to starTexts: event stars are stored under mode 2 and difficult ones under
    // mode 1. Reordering one array alone would store stars under the wrong mode.
    const int gameModes[] = {0, 2, 1};
    for (int i = 0; i < 3; ++i) {
      if (starTexts[i].first->empty()) continue;
      // A text that does not parse is skipped and the rest of the merge goes on.
      if (auto stars = status_texts::ParseStars(*starTexts[i].first))
        RaiseStars(*owner, *starTexts[i].second, *stars, gameModes[i]);
      save = true;
    }
    if (!items->userItems.empty()) {
      // Failure here only logs a warning; it does not undo the merge.
      if (!SaveData::RestoreUserItems(items->userItems))
        Debug::LogWarning("backup counters skipped: a part is not a 32-bit decimal");
      save = true;
    }
    if (catFlag()) {
      for (const auto& c : items->userCats)
        LoadCatAsServer(c.name, c.st01, c.st02, c.st03, c.st04, c.st05, c.st06, c.st07, c.st08,
                        c.no, c.useFlag, false);
      // Memory is refreshed from the rows once all cats are in them.
      owner->LoadUserCat();
      owner->LoadStrokeCoolTimeCat();
      SplitItemAsServer(Category::Kitchen, items->kitchen);
      SplitItemAsServer(Category::Table, items->table);
      // One obstacle source is used, in this order: the obstacle2 text, the obstacle text, then
      // the built-in list with every obstacle set to Cage1. When both texts are present the second
      // is ignored.
      if (!items->obstacle2.empty()) {
        std::vector<const SaveData::ObstacleData*> cleared, standing;
        SaveData::GetObstacleDataList(items->obstacle2, cleared, standing);
        for (const auto* o : cleared)
          owner->UpdateOrInsertDefaultItem(Category::Obstacle, o->itemNo, o->identityNo, o->pos,
                                           o->r, UseFlag::Get);
        for (const auto* o : standing)
          owner->UpdateOrInsertDefaultItem(Category::Obstacle, o->itemNo, o->identityNo, o->pos,
                                           o->r, UseFlag::Cage1);
      } else if (!items->obstacle.empty()) {
        SplitItemAsServer(Category::Obstacle, items->obstacle);
      } else {
        for (const auto& o : SaveData::ObstacleDataList)
          owner->UpdateOrInsertDefaultItem(Category::Obstacle, o.itemNo, o.identityNo, o.pos, o.r,
                                           UseFlag::Cage1);
      }
      SplitItemAsServer(Category::Decoration, items->decoration);
      SplitItemAsServerRestaurant(Category::Restaurant, items->restaurant);
      SplitItemAsServer(Category::Sale, items->sale);
      // A reply without this part leaves the city lists as they are.
      if (const auto& city = items->cityItem) {
        const std::pair<ItemCategory, const std::string*> lists[] = {
            {ItemCategory::expand, &city->cityExpand},
            {ItemCategory::food, &city->cityFood},
            {ItemCategory::recipe, &city->cityRecipe},
            {ItemCategory::menu, &city->cityMenu},
            {ItemCategory::cookExp, &city->cityCookExp},
            {ItemCategory::decorationSeed, &city->cityDecorationSeed},
            {ItemCategory::cityMission, &city->cityMission}};
        for (const auto& [category, text] : lists) owner->RestoreItemCityList(category, *text);
      }
      if (const auto& c = items->cityCollection) {
        const std::pair<Collection, const std::string*> lists[] = {
            {Collection::food, &c->collectionFood},
            {Collection::foodRank, &c->collectionFoodRank},
            {Collection::restaurantRank, &c->collectionRestaurantRank},
            {Collection::loveRank, &c->collectionLoveRank},
            {Collection::cookingRank, &c->collectionCookingRank}};
        for (const auto& [category, text] : lists)
          owner->RestoreCollectionCityList(category, *text);
      }
      owner->LoadBuildingList();
      owner->LoadBuildingItem(SaveData::OpenEntries::Drop);
      owner->LoadRestaurantOrder(SaveData::OpenOrders::Drop);
      // An empty text means nothing to restore, so the local value stays.
      if (!items->userComment.empty()) owner->data.comment = items->userComment;
      if (!items->extensionFloor.empty()) owner->data.extensionFloor = items->extensionFloor;
    }
    // Starts true, so that a merge with nothing to save still passes the check below.
    bool saved = true;
    if (save) {
      // Runs after the stars are merged, so the level that goes into the saved data matches them.
      owner->SetLevelFromStar(false);
      owner->SaveCollectionNumList();
      saved = save_data_rows::Save(*access, owner->data);
    }
    // The commit is tried only when the data was saved and no write failed, since the conditions
    // are tested from left to right.
    if (!saved || access->failedWrites() != failedBefore || !batch.Commit()) {
      // Rows go back first, then memory, because PutBack rereads the cats from the rows. Returning
      // here keeps overwrite and the first-download flag unchanged.
      batch.Rollback();
      before.PutBack(*owner);
      Debug::LogError("backup merge rolled back; the download stays due");
      return;
    }
  }
  if (overwrite) {
    // After a forced restore the flag is lowered only once the server has answered InitDeleteFlg,
    // not here.
    overwrite = false;
    InitDeleteFlg();
  } else {
    // Must come before the upload, because SaveUserStatus sends nothing while the first download
    // is still due.
    set_LoadUserStatusFirst(false);
    SaveUserStatus();
  }
}

void MainManager::LoadCatAsServer(const std::string& name, int strokeNum, int eatNum,
                                  int identityNo, int scale, int coupleTime, int skillTime,
                                  int skillUnlock, int feelingTime, int catNo, int useFlag,
                                  bool oldHamster) {
  SaveData* owner = Owner();
  if (!owner || !owner->oRMAccess) return;
  // Cat numbers outside 1 to CatMax are ignored.
  if (catNo <= 0 || catNo > CatManager::CatMax()) return;
  ORMAccess& access = *owner->oRMAccess;
  const auto row = access.GetDataItemOne(Category::Cat, catNo, identityNo);
  if (row) {
    auto set = [&](int stateNo, int value) {
      access.UpdateDataState(Category::Cat, catNo, identityNo, stateNo, value);
    };
    // The higher stroke count wins.
    if (row->state01 < strokeNum) set(1, strokeNum);
    // With 3 stored and 5 in the backup the result is 8; with 5 stored and 3 in the backup it
    // stays 5.
    if (row->state02 < eatNum) set(2, row->state02 + eatNum);  // added, not set
    set(4, scale);
    // For old data these times and the unlock state stay as stored. An unlocked skill is never
    // locked again: a backup value of 0 writes nothing.
    if (!oldHamster) {
      set(5, coupleTime);
      set(6, skillTime);
      set(8, feelingTime);
      if (skillUnlock >= 1) set(7, 1);
    }
  } else if (strokeNum >= 0) {
    // A negative stroke count creates no row. The unlock value is reduced to 0 or 1.
    access.InsertDataItem(Category::Cat, catNo, strokeNum, eatNum, identityNo, scale, coupleTime,
                          skillTime, skillUnlock >= 1 ? 1 : 0, feelingTime, 0, 0, UseFlag(useFlag));
  }
  // Old data may name a cat only when the row is new or has no name yet; otherwise a name that is
  // not empty replaces the stored one.
  if (!name.empty() && (!oldHamster || !row || row->name.value_or("").empty()))
    access.UpdateName(Category::Cat, catNo, identityNo, name);
  save = true;
}

void MainManager::SplitItemAsServer(CategoryType categoryType, const std::string& status) {
  // The order of arguments is not the order of the states: state03 is the identity number, state01
  // and state02 the position, and state08 goes in as r ahead of state06 and state07.
  for (const auto& r : status_texts::ParseItems(status))
    LoadItemAsServer(categoryType, r.item_id, r.state03, r.use_flag, r.state01, r.state02,
                     r.state08, r.state06, r.state07, r.state09, r.state10);
}

void MainManager::LoadItemAsServer(CategoryType categoryType, int itemNo, int identityNo,
                                   int useFlagType, int x, int y, int r, int maxTime, int restTime,
                                   int state09, int state10) {
  SaveData* owner = Owner();
  if (!owner || !owner->oRMAccess || itemNo <= 0) return;
  ORMAccess& access = *owner->oRMAccess;
  // An existing row takes the backup's values whole. The two calls order their arguments
  // differently: the update takes the identity before the use flag, the insert takes it after x
  // and y.
  if (access.GetDataItemOne(categoryType, itemNo, identityNo))
    access.UpdateDataItem(categoryType, itemNo, identityNo, UseFlag(useFlagType), x, y, r, maxTime,
                          restTime, state09, state10);
  else
    access.InsertDataItem(categoryType, itemNo, useFlagType, x, y, identityNo, 0, 0, maxTime,
                          restTime, r, state09, state10, "");
  save = true;
}

void MainManager::SplitItemAsServerRestaurant(CategoryType categoryType,
                                              const std::string& status) {
  for (const auto& r : status_texts::ParseRestaurant(status))
    LoadRestaurantItemAsServer(categoryType, r.item_id, r.use_flag, r.state01, r.state02, r.state03,
                               r.state04, r.state05, r.state06, r.state07, r.state08, r.state09,
                               r.state10, r.name);
}

void MainManager::LoadRestaurantItemAsServer(CategoryType categoryType, int itemNo, int useFlagType,
                                             int state01, int state02, int state03, int state04,
                                             int state05, int state06, int state07, int state08,
                                             int state09, int state10, const std::string& name) {
  SaveData* owner = Owner();
  if (!owner || !owner->oRMAccess || itemNo <= 0) return;
  ORMAccess& access = *owner->oRMAccess;
  // Here state03 is the identity number. Unlike LoadItemAsServer, a row that already exists is
  // kept as it is and the backup's values are dropped.
  if (!access.GetDataItemOne(categoryType, itemNo, state03))
    access.InsertDataItem(categoryType, itemNo, useFlagType, state01, state02, state03, state04,
                          state05, state06, state07, state08, state09, state10, name);
  save = true;
}

// ---- the uploads

void MainManager::SaveUserStatus(Action success, Action failure) {
  SaveData* owner = Owner();
  // On this path the success handler is never called.
  if (LoadUserStatusFirst() || !owner) {
    // Nothing may be sent before the first download: the caller hears so
    // on the next frame, as from a failed request.
    if (failure)
      net::RunNextFrame([failure = std::move(failure)] {
        // This operation is never started; it only gives the failure handler an argument.
        auto op = JsonManager::Create("", JsonManager::Pairs{});
        if (op) failure(*op);
      });
    return;
  }
  Service::UpdateUserStatus(std::move(success), std::move(failure), nullptr,
                            StatusUploadArgs(*owner));
  // Cats and items travel in a request of their own, which does not wait for the answer to the one
  // above.
  UpdateCatStatus();
}

void MainManager::SaveUserStatus() {
  // One registration at a time: a second upload without an id while the
  // first is out would open a second account.
  if (Global::deviceId.empty()) {
    if (registering) return;
    // Set only when the upload below will really go out; while the download is due, the call
    // merely reports a failure.
    registering = !LoadUserStatusFirst();
  }
  SaveUserStatus(Bound<&MainManager::SaveUserStatusFinish>(this),
                 Bound<&MainManager::SaveUserStatusFailure>(this));
}

void MainManager::UpdateCatStatus() {
  SaveData* owner = Owner();
  if (!catFlag() || !owner || !owner->oRMAccess) return;
  if (Global::deviceId.empty()) {
    // Comes back here when SaveUserData announces the id through Global::DeviceIdArrived, and does
    // nothing if the manager is gone by then.
    Global::WhenDeviceId("updateJoinStatus", [ref = engine::Ref<MainManager>(this)] {
      if (MainManager* m = ref.get()) m->UpdateCatStatus();
    });
    return;
  }
  Pairs pairs{"device_id", Global::deviceId};
  const auto cats = owner->oRMAccess->GetDataItemList(Category::Cat);
  if (!cats.empty()) {
    pairs.push_back("cat_state");
    pairs.push_back(status_texts::JoinCats(cats));
  }
  // With both flags true this only appends to the list and sends no request of its own.
  UpdateFurnitureStatus(true, true, pairs);
  owner->SaveServerItemCityList(&pairs);
  owner->SaveServerCollectionCityList(&pairs);
  // Two entries are one key and its value.
  if (pairs.size() == 2) return;  // the id alone is not worth a request
  // Added after the check above, so stars alone do not cause this request.
  pairs.push_back("user_achieve");
  pairs.push_back(owner->JoinNormalStageStars());
  JsonManager::Create(URL::UpdateJoinStatus(), nullptr, nullptr, nullptr, ToPairs(pairs))->Start();
}

void MainManager::UpdateFurnitureStatus(bool pack, bool allPack, Pairs& pairs) {
  UpdateItemStatus(Category::Kitchen, pairs, "kitchen");
  UpdateItemStatus(Category::Table, pairs, "table");
  UpdateItemStatus(Category::Decoration, pairs, "decoration");
  UpdateObstacleStatus(pairs, "obstacle_2");
  UpdateItemStatus(Category::Shop, pairs, "shop");
  UpdateItemStatus(Category::Order, pairs, "order");
  UpdateItemStatus(Category::Sale, pairs, "sale");
  UpdateRestaurantItemStatus(Category::Restaurant, pairs, "restaurant");
  // Sends the list itself only for a pack that is not part of the larger upload; in other cases
  // the caller owns the sending.
  if (pack && !allPack)
    JsonManager::Create(URL::UpdateFurnitureStatus(), nullptr, nullptr, nullptr, ToPairs(pairs))
        ->Start();
}

namespace {
// The category's rows joined by `join` under `postName`; nothing without rows.
void AddJoinedRows(SaveData* owner, ORMAccess::CategoryType categoryType, MainManager::Pairs& pairs,
                   const std::string& postName,
                   std::string (*join)(const std::vector<Tbl_User_Item>&)) {
  if (!owner || !owner->oRMAccess) return;
  const auto rows = owner->oRMAccess->GetDataItemList(categoryType);
  // Key and value are pushed together or not at all, which keeps the flat list in step.
  if (rows.empty()) return;
  pairs.push_back(postName);
  pairs.push_back(join(rows));
}
}  // namespace

void MainManager::UpdateItemStatus(CategoryType categoryType, Pairs& pairs,
                                   const std::string& postName) {
  AddJoinedRows(Owner(), categoryType, pairs, postName, status_texts::JoinItems);
}

void MainManager::UpdateObstacleStatus(Pairs& pairs, const std::string& postName) {
  SaveData* owner = Owner();
  if (!owner || !owner->oRMAccess) return;
  std::string text =
      status_texts::JoinObstacleRemoval(owner->oRMAccess->GetDataItemList(Category::Obstacle));
  // There can be obstacle rows and still no text, so the test is on the joined text rather than on
  // the rows.
  if (text.empty()) return;
  pairs.push_back(postName);
  pairs.push_back(std::move(text));
}

void MainManager::UpdateRestaurantItemStatus(CategoryType categoryType, Pairs& pairs,
                                             const std::string& postName) {
  AddJoinedRows(Owner(), categoryType, pairs, postName, status_texts::JoinRestaurant);
}

// ---- the upload's reply and the account fields

void MainManager::SaveUserStatusFinish(JsonOperation& op) {
  // Cleared before any early return; left set, it would block every later upload made without an
  // id.
  registering = false;
  if (appEnd) return;
  auto reply = op.GetJson<UserStatus>();
  SaveData* owner = Owner();
  if (!reply || !owner) return;
  SaveData::Data& d = owner->data;
  d.badgeNum = reply->user_state09;
  if (reply->isFirst == 1) {
    d.newUser = 1;
    // A value below 1 leaves the stored group unchanged.
    if (reply->isSpAd >= 1) d.adUser = reply->isSpAd;
    FirstUserFlag() = true;
  }
  if (!reply->resistered_id.empty() && reply->resistered_id != d.resisteredId.value_or(""))
    d.resisteredId = reply->resistered_id;
  // An empty id in the reply is no new id.
  const std::string stored = d.deviceId.value_or("");
  // Takes the id when none is stored or when the reply's differs; a reply repeating the stored id
  // saves nothing here.
  if (!reply->deviceId.empty() && (stored.empty() || stored != reply->deviceId))
    SaveUserData(*reply);
  if (reply->delete_flg == 1) {
    // The account is saved first, because the forced download sends Global::deviceId, which
    // SaveUserData sets.
    SaveUserData(*reply);
    LoadDataForcing();
  }
}

void MainManager::SaveUserStatusFailure(JsonOperation&) {
  registering = false;
  // Also reached a frame after an upload was refused because the first download is due.
  if (Global::deviceId.empty()) registrationFailed = true;
}

void MainManager::RetryRegistration() {
  // Works only after a recorded failure and while there is still no id. The mark is cleared before
  // trying again, so one failure allows one retry.
  if (!registrationFailed || !Global::deviceId.empty()) return;
  registrationFailed = false;
  InitUserStatus();
}

void MainManager::SaveUserData(const UserStatus& userStatus) {
  SaveData* owner = Owner();
  if (!owner) return;
  SaveData::Data& d = owner->data;
  d.user_id = userStatus.user_id;
  // A reply without them ("{}" reads as defaults) keeps the account's own.
  auto take = [](std::optional<std::string>& field, const std::string& value) {
    // A stored "abc" survives an empty value, while a field that was never set becomes an empty
    // string.
    if (!value.empty() || field.value_or("").empty()) field = value;
  };
  take(d.deviceId, userStatus.deviceId);
  take(d.resisteredId, userStatus.resistered_id);
  take(d.userName, userStatus.user_name);
  // The id is made global and saved before DeviceIdArrived, because the waiting calls, such as
  // UpdateCatStatus, read it from there.
  Global::deviceId = d.deviceId.value_or("");
  owner->Save();
  Global::DeviceIdArrived();
}

// ---- forced restore

void MainManager::LoadDataForcing() {
  // Raising the flag first stops uploads, so local data cannot be sent over the backup while the
  // restore is under way. Both settings must be in place before the download starts, as its
  // handler reads overwrite.
  set_LoadUserStatusFirst(true);
  overwrite = true;
  LoadUserStatus();
  const std::string scene = engine::Scenes::GetActiveSceneName();
  // Any other scene is left for the title; those two stay where they are.
  if (scene != "Title" && scene != "Start") AssetBundleLoadManager::LoadSceneToTitle();
}

void MainManager::InitDeleteFlg() {
  Service::UpdateUserStatusDeleteFlg(
      [ref = engine::Ref<MainManager>(this)](JsonOperation&) {
        // The flag is lowered even if the manager has gone, but the upload needs it alive. Until
        // this answer arrives SaveUserStatus keeps refusing to send.
        set_LoadUserStatusFirst(false);
        if (MainManager* m = ref.get()) m->SaveUserStatus();
      },
      nullptr, nullptr, Global::deviceId);
}

void MainManager::InitData() {
  // Skips the download altogether: with the flag lowered, the local state is uploaded as it
  // stands.
  set_LoadUserStatusFirst(false);
  SaveUserStatus();
}

bool MainManager::LoadUserStatusFirst() {
  // Stored the other way round: 0 or a missing entry means the download is due, so a fresh install
  // starts out with it due.
  return platform::PlayerPrefs::GetInt(LoadUserStatusZephyl12Key, 0) == 0;
}

void MainManager::set_LoadUserStatusFirst(bool on) {
  platform::PlayerPrefs::SetInt(LoadUserStatusZephyl12Key, on ? 0 : 1);
  platform::PlayerPrefs::Save();
}

// ---- identity numbers

int MainManager::GetIdentityNo(CategoryType categoryType, int itemNo) {
  SaveData* owner = Owner();
  if (!owner || !owner->oRMAccess || itemNo <= 0) return 0;
  // A missing list counts as no rows and gives 0.
  return NextIdentity(owner->oRMAccess->GetDataItemList(categoryType, itemNo)
                          .value_or(std::vector<Tbl_User_Item>{}));
}

namespace {
// The highest item number a grant of the category may carry.
int GrantLimit(ORMAccess::CategoryType categoryType) {
  if (categoryType == Category::Cat) return CatManager::CatMax();
  // The same offset of 40 turns a category into the number getItemPost expects in
  // UpdateItemStatusJoin.
  const int category = int(categoryType) + 40;
  // Without the hook the limit is 0, so every grant outside the cats is refused.
  return shell_links::CallOr(shell_links::Hooks().getItemNum, 0, category);
}
}  // namespace

void MainManager::GetCatGift(CategoryType categoryType, int itemNo, int scale) {
  SaveData* owner = Owner();
  if (!owner || !owner->oRMAccess) return;
  if (itemNo <= 0 || itemNo > GrantLimit(categoryType)) return;
  // Must be worked out before the insert, or the new row would count towards its own number.
  const int identity = GetIdentityNo(categoryType, itemNo);
  owner->oRMAccess->InsertDataItem(categoryType, itemNo, 0, 0, identity, scale, 0, 0, 0, 0, 0, 0,
                                   UseFlag::Get);
  // The first copy, with identity 0, is reported with scale 0, although its row holds the real
  // one.
  owner->SendGetCatData(itemNo, identity, identity == 0 ? 0 : scale, categoryType);
}

int MainManager::GetIdentityNoWithUseFlagSell(CategoryType categoryType, int itemNo) {
  SaveData* owner = Owner();
  if (!owner || !owner->oRMAccess) return 0;
  if (itemNo <= 0 || itemNo > GrantLimit(categoryType)) return 0;
  const auto rows = owner->oRMAccess->GetDataItemList(categoryType, itemNo)
                        .value_or(std::vector<Tbl_User_Item>{});
  // A sold row's number is used again before a new one is made: with rows 0, 1 and 2 where 1 is
  // sold the result is 1, and with none sold it is 3.
  for (const Tbl_User_Item& r : rows)
    if (r.use_flag == int(UseFlag::Sell)) return r.state03;
  return NextIdentity(rows);
}

int MainManager::GetBuildingTypeIdentityCount(CategoryType categoryType, int type) {
  SaveData* owner = Owner();
  if (!owner || !owner->oRMAccess || type <= 0) return 0;
  const auto rows = owner->oRMAccess->GetDataItemList(categoryType);
  if (rows.empty()) return 0;
  // Building categories are numbered two below the item categories.
  const auto& buildings =
      owner->GetBuildingList(ORMAccessMst::BuildingCategory(int(categoryType) - 2));
  int count = 0;
  // Counts rows, not kinds: two rows of the same building add 2. The inner loop stops at the first
  // building with the row's id, so a row counts at most once.
  for (const Tbl_User_Item& r : rows)
    for (const Mst_Building& b : buildings)
      if (b.id == r.item_id) {
        if (b.category == type) ++count;
        break;
      }
  return count;
}

// ---- older compact builders

void MainManager::UpdateItemStatusJoin(CategoryType categoryType, const std::string& url,
                                       bool /*posUpdate*/, Pairs* pairs) {
  SaveData* owner = Owner();
  if (!owner || !owner->oRMAccess) return;
  const auto rows = owner->oRMAccess->GetDataItemList(categoryType);
  if (rows.empty()) return;
  const std::string key =
      shell_links::CallOr(shell_links::Hooks().getItemPost, std::string(), int(categoryType) + 40);
  std::string value;
  for (const Tbl_User_Item& r : rows) {
    // Only the row with identity 0 of each item goes into this text.
    if (r.state03 != 0) continue;
    // Item 12 with use flag 1, position 3 and 4 and state05 0 becomes "12_2_3_4_0"; the use flag
    // is sent one higher than stored.
    value += std::to_string(r.item_id) + "_" + std::to_string(r.use_flag + 1) + "_" +
             std::to_string(r.state01) + "_" + std::to_string(r.state02) + "_" +
             std::to_string(r.state05) + "&";
  }
  // Drops the separator after the last entry.
  if (!value.empty()) value.pop_back();
  // With a list the pair is only appended and url is not used; without one the request goes out at
  // once.
  if (pairs) {
    pairs->push_back(key);
    pairs->push_back(value);
  } else {
    JsonManager::Create(url, nullptr, nullptr, nullptr,
                        JsonManager::Pairs{"device_id", Global::deviceId, key, value})
        ->Start();
  }
}

std::string MainManager::SetUseFurnitureData(CategoryType categoryType, bool posSave, int itemNum) {
  SaveData* owner = Owner();
  std::vector<Tbl_User_Item> rows;
  if (owner && owner->oRMAccess)
    rows = owner->oRMAccess->GetDataItemList(categoryType, UseFlag::Cage1);
  std::string out;
  int entries = 0;
  for (const Tbl_User_Item& r : rows) {
    out += std::to_string(r.item_id);
    // A row whose state05 is 0 gets -9999 for both coordinates instead of its stored position.
    if (posSave)
      out += r.state05 != 0 ? "_" + std::to_string(r.state01) + "_" + std::to_string(r.state02)
                            : std::string("_-9999_-9999");
    out += "_";
    // An itemNum of 0 or less still lets one row through.
    if (++entries >= std::max(itemNum, 1)) break;
  }
  // Fills up to itemNum entries. With itemNum 3, positions on and one row, item 7 at 2 and 5 with
  // state05 set, the result is "7_2_5_-1_-9999_-9999_-1_-9999_-9999" once the last underscore is
  // cut.
  for (; entries < itemNum; ++entries) out += posSave ? "-1_-9999_-9999_" : "-1_";
  while (!out.empty() && out.back() == '_') out.pop_back();
  return out;
}
