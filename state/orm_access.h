#pragma once
// The access object of the local user database: stage results, the player
// record's rows, the local score list and every owned thing. Without a
// manager, or when the engine fails a statement (logged), every read gives
// its absent result and every write does nothing.

#include <optional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "platform/sql.h"
#include "state/user_tables.h"

class ORMAccess : public engine::Behaviour {
 public:
  enum class CategoryType {
    Cat = 1,
    Kitchen = 2,
    Table = 3,
    Obstacle = 4,
    Decoration = 5,
    Shop = 6,
    Order = 7,
    Sale = 8,
    Restaurant = 9,
    RequestItem = 10,
    Max = 11,
  };
  enum class UseFlagType {
    Building = -6,
    Sell = -5,
    CouplingEnd = -4,
    Coupling = -3,
    Waiting = -2,
    Get = -1,
    Cage1 = 0,
  };
  // State columns of a pet row.
  enum class StateType {
    Stroke = 1,
    Eat = 2,
    IdentityNo = 3,
    Scale = 4,
    CoupleTime = 5,
    SkillTime = 9,  // state06 holds the love points
    SkillUnlock = 7,
    FeelingTime = 8,
  };
  enum class State05Type {
    NotUse = 0,
    Use = 1,
    LastUse = 2,
  };

  // The open user database; set by the scene. Not owned.
  platform::sql::Database* dbManager = nullptr;

  static bool objCreated();

  void Awake() override;

  // How many writes have failed so far; a batch of writes compares it
  // before and after to know whether to roll back.
  int failedWrites() const { return failedWrites_; }

  // Stage results.
  Tbl_Stage GetStage(int gamemode, int stageid);
  std::vector<Tbl_Stage> GetStageList(int gamemode);
  Tbl_Stage GetNewestStage(int gamemode);
  void UpdateStage(int gamemode, int stage, int stagestatus);
  void DeleteStage();
  void DeleteStageType(int gamemode);
  // True when a new row was inserted.
  bool UpdateStageCreate(int stage, int stagestatus);
  std::optional<Tbl_Stage> LoadStageCreate(int stage);

  // Player-record rows.
  std::vector<Tbl_Data_Int> GetDataInt();
  Tbl_Data_Int GetDataInt(int id);
  void UpdateDataInt2(int id, int data);
  void InsertDataInt2(int id, int data);
  std::vector<Tbl_Data_Str> GetDataStr();
  Tbl_Data_Str GetDataStr(int id);
  void UpdateDataStr2(int id, const std::optional<std::string>& data);
  void InsertDataStr2(int id, const std::optional<std::string>& data);

  // Local scores.
  std::vector<Tbl_Score> GetDataScore();
  // Adds a row with the current record's name, the country code and the time.
  void UpdateDataScore(int score);

  // Owned items, reads.
  std::optional<Tbl_User_Item> GetDataItemOne(CategoryType categoryType, int itemNo,
                                              int identityNo);
  std::optional<Tbl_User_Item> GetDataItemOne(CategoryType categoryType, int catNo);
  std::optional<std::vector<Tbl_User_Item>> GetDataItemList(CategoryType categoryType, int catNo);
  std::vector<Tbl_User_Item> GetDataItemList(CategoryType categoryID);
  std::vector<Tbl_User_Item> GetDataItemList(CategoryType categoryID, UseFlagType useFlagType);
  std::optional<Tbl_User_Item> GetDataItemOne(CategoryType categoryID, UseFlagType useFlagType);
  int GetDataItemOneId(CategoryType categoryID, UseFlagType useFlagType);
  int GetDataItemRandomOneId(CategoryType categoryID, UseFlagType useFlagType);
  std::optional<std::vector<Tbl_User_Item>> GetEquipAccesoryList();
  std::optional<std::vector<Tbl_User_Item>> GetInteriorDataList(int floorId);

  // Owned items, inserts. Both return itemNo, or -1 when nothing was written.
  int InsertDataItem(CategoryType categoryType, int itemNo, int state01, int state02,
                     int identityNo, int state04, int state05, int state06, int state07,
                     int state08, int state09, int state10, UseFlagType useFlagType);
  int InsertDataItem(CategoryType categoryType, int itemNo, int useFlagType, int state01,
                     int state02, int state03, int state04, int state05, int state06, int state07,
                     int state08, int state09, int state10, const std::optional<std::string>& name);
  // All rows or none.
  void InsertItemList(const std::vector<Tbl_User_Item>& tblItemList);

  // Owned items, updates of one thing (item, category, identity).
  void UpdateDataItem(CategoryType categoryType, int catNo, int identityNo,
                      UseFlagType useFlagType);
  void UpdateOrInsertDataItem(CategoryType categoryType, int catNo, int identityNo,
                              UseFlagType useFlagType);
  void UpdateDataItem(CategoryType categoryType, int catNo, int identityNo, UseFlagType useFlagType,
                      State05Type state05Type);
  void UpdateDataItem(CategoryType categoryType, int catNo, int identityNo, UseFlagType useFlagType,
                      int x, int y, int f);
  void UpdateDataItem(CategoryType categoryType, int catNo, int identityNo, UseFlagType useFlagType,
                      int x, int y, int r, int maxTime, int restTime, int state09, int state10);
  void UpdateDataState10(CategoryType categoryType, int itemNo, int identityNo, int value);
  // stateNo names one of the ten state columns (1 to 10); other numbers are refused.
  void UpdateDataState(CategoryType categoryType, int itemNo, int identityNo, int stateNo,
                       int value);
  void UpdateDataState(CategoryType categoryType, int itemNo, int identityNo, int state04,
                       int stateNo, int value);
  // The new value; -1 when no row matches or nothing was written.
  int AddDataState(CategoryType categoryType, int itemNo, int identityNo, int stateNo, int value);
  void UpdateName(CategoryType categoryType, int itemNo, int identityNo,
                  const std::optional<std::string>& name);
  void UpdatePosition(CategoryType categoryType, int itemNo, int identityNo, engine::Vector2 pos,
                      State05Type state05Type);
  void UpdatePositionAndRestTime(CategoryType categoryType, int itemNo, int identityNo,
                                 engine::Vector2 pos, int restTime);
  void UpdateCityRestTime(CategoryType categoryType, int itemNo, int identityNo, int maxTime,
                          int restTime);
  void UpdateCityRestTimeAndFoodNo(CategoryType categoryType, int itemNo, int identityNo,
                                   int maxTime, int restTime, int createFoodNo, int animalId);
  void UpdateCityReverce(CategoryType categoryType, int itemNo, int identityNo, bool reverce);
  void UpdateRestTime(CategoryType categoryType, int itemNo, int identityNo, int restTime,
                      UseFlagType useFlagType);
  void UpdateSkillRestTime(CategoryType categoryType, int itemNo, int identityNo, int restTime);
  void UnlockSkill(CategoryType categoryType, int itemNo, int identityNo);
  void UpdateRestaurantItem(int item_id, int useFlag, int state01, int state02, int state03,
                            int state04, int state05, int state06, int state07, int state08,
                            int state09, int state10, const std::optional<std::string>& name);
  void UpdateInteriorData(int itemId, int identityId, int floorId, UseFlagType useFlagType);

  // Owned items, updates of every identity of a kind or of one task.
  void UpdateDataItem(CategoryType categoryType, int catNo, UseFlagType useFlagType, int itemNum);
  void UpdateDataUseFlag(CategoryType categoryType, int itemNo, int value);
  void UpdateIdentityNo(CategoryType categoryType, int itemNo, int identityNo);
  void UpdateDataItemOrder(const Tbl_User_Item* item);
  void UpdateOrderData(const Tbl_User_Item* item);
  void UpdateWallData(int itemId, UseFlagType useFlagType);
  void DeleteUserItem();

  // A grant category of the diamond shop (42 to 45: the town buildings) to its
  // owned-item category; every other value to Max.
  static CategoryType ConvertToCategoryType(int category);

 private:
  bool Run(std::string_view sql, const platform::sql::Params& binds);
  int failedWrites_ = 0;
};
