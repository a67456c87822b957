/*
 * Reads and writes the save database through one Database pointer, dbManager. Reads go through the
 * helpers First, Rows and RowsOrEmpty, and writes through Run, which counts and logs a failed
 * statement. Many item updates pick one owned thing by item_id, category_id and state03, where
 * state03 holds its identity number; Keyed appends these three values in the order the SQL text
 * asks for them. Values are bound in the order of the placeholders, so a statement and its bind
 * list must be changed together. The void updates give the caller no sign of failure.
 */
#include "state/orm_access.h"

#include <array>
#include <cmath>
#include <cstdio>

#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "framework/debug.h"
#include "framework/global.h"
#include "framework/reset_static.h"
#include "state/db_holders.h"
#include "state/db_rows.h"
#include "state/save_data.h"

namespace {

using namespace db_rows;
using platform::sql::Database;
using platform::sql::Param;
using platform::sql::Params;

// Both uses reach the flag through ResetStatic, so it is not an ordinary static variable of this
// file.
struct AccessStatics {
  bool objCreated = false;
};

// The ten state columns; a state number picks its column from here only.
constexpr std::array<const char*, 10> kStateColumns = {"state01", "state02", "state03", "state04",
                                                       "state05", "state06", "state07", "state08",
                                                       "state09", "state10"};

// Maps 1 to 10 onto the names, so 5 gives "state05". A column name cannot be bound to a
// placeholder and has to be joined into the SQL text, so callers must stop on the null that any
// other number gives.
const char* StateColumn(int stateNo) {
  if (stateNo < 1 || stateNo > static_cast<int>(kStateColumns.size())) {
    Debug::LogError("no state column " + std::to_string(stateNo));
    return nullptr;
  }
  return kStateColumns[static_cast<size_t>(stateNo - 1)];
}

// The V overloads turn each argument into a bindable value; the three enums go to the database as
// their integer values.
Param V(int v) {
  return v;
}
Param V(ORMAccess::CategoryType c) {
  return static_cast<int>(c);
}
Param V(ORMAccess::UseFlagType u) {
  return static_cast<int>(u);
}
Param V(ORMAccess::State05Type s) {
  return static_cast<int>(s);
}
Param V(const std::optional<std::string>& s) {
  // An absent text is stored as NULL, which differs from an empty text.
  return s ? Param(*s) : Param(nullptr);
}

// A position coordinate, truncated toward zero.
int Coordinate(float v) {
  // NaN and infinity have no int value, so they become 0; a finite -12.9 gives -12.
  return std::isfinite(v) ? static_cast<int>(v) : 0;
}

std::string LocalTimeText() {
  engine::DateTime d = engine::Clock::DateFromTicks(engine::Clock::NowTicks());
  char buf[32];
  // The zero padding makes the texts sort in time order: hour 9 is written 09 and so comes before
  // 10.
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", d.year, d.month, d.day, d.hour,
                d.minute, d.second);
  return buf;
}

// The placeholder order here, item, category, identity, is the order in which Keyed appends its
// values; change both or neither.
constexpr const char* kItemKeyed = " WHERE item_id = ? and category_id = ? and state03 = ?";

}  // namespace

bool ORMAccess::objCreated() {
  return ResetStatic<AccessStatics>().objCreated;
}

void ORMAccess::Awake() {
  // KeepFirst gets this object together with the flag, and objCreated() reads that same flag.
  db_holders_detail::KeepFirst(*this, ResetStatic<AccessStatics>().objCreated);
}

bool ORMAccess::Run(std::string_view sql, const platform::sql::Params& binds) {
  // Without a database nothing is tried, and this case is neither logged nor counted in
  // failedWrites_.
  if (!dbManager) return false;
  if (dbManager->Execute(sql, binds)) return true;
  ++failedWrites_;
  LogFailure(*dbManager, sql);
  return false;
}

// ---- stage results

Tbl_Stage ORMAccess::GetStage(int gamemode, int stageid) {
  // Without a result the caller gets a default Tbl_Stage, so a missing row looks like a default
  // one; LoadStageCreate, for mode 100, returns an absent optional instead.
  return First<Tbl_Stage>(dbManager,
                          " SELECT * FROM Tbl_Stage where Game_Mode = ? and Stage_id = ?",
                          {V(gamemode), V(stageid)})
      .value_or(Tbl_Stage{});
}

std::vector<Tbl_Stage> ORMAccess::GetStageList(int gamemode) {
  return RowsOrEmpty<Tbl_Stage>(dbManager, " SELECT * FROM Tbl_Stage where Game_Mode = ?",
                                {V(gamemode)});
}

Tbl_Stage ORMAccess::GetNewestStage(int gamemode) {
  // Newest means the highest Stage_Id of the mode, not the row written last.
  return First<Tbl_Stage>(
             dbManager,
             " SELECT * FROM Tbl_Stage where Game_Mode = ? order by Stage_Id desc limit 1",
             {V(gamemode)})
      .value_or(Tbl_Stage{});
}

void ORMAccess::UpdateStage(int gamemode, int stage, int stagestatus) {
  auto rows =
      Rows<Tbl_Stage>(dbManager, " SELECT * FROM Tbl_Stage where Game_Mode = ? and Stage_Id = ? ",
                      {V(gamemode), V(stage)});
  // No result is not the same as no rows: stopping here keeps a failed read from leading to an
  // insert.
  if (!rows) return;
  if (rows->empty()) {
    Run(" INSERT INTO Tbl_Stage VALUES(?, ?, ?);", {V(gamemode), V(stage), V(stagestatus)});
  } else {
    // The new status comes first in the bind list because SET stands before WHERE; the insert
    // above follows the column order instead.
    Run(" Update Tbl_Stage set Stage_Data = ?  Where   Game_Mode = ? and Stage_Id = ?",
        {V(stagestatus), V(gamemode), V(stage)});
  }
}

void ORMAccess::DeleteStage() {
  // There is no WHERE, so the rows of every mode go, including those of mode 100 that
  // UpdateStageCreate makes.
  Run(" delete from Tbl_Stage", {});
}

void ORMAccess::DeleteStageType(int gamemode) {
  Run(" delete from Tbl_Stage where Game_Mode = ?", {V(gamemode)});
}

// Returns true only when a new row went in: the first successful call for a stage gives true, and
// a second gives false although it updates the row. A failed read or insert gives false too, so
// false alone does not prove that the stage was there before.
bool ORMAccess::UpdateStageCreate(int stage, int stagestatus) {
  auto rows = Rows<Tbl_Stage>(
      dbManager, " SELECT * FROM Tbl_Stage where Game_Mode = 100 and Stage_Id = ? ", {V(stage)});
  if (!rows) return false;
  if (rows->empty()) {
    return Run(" INSERT INTO Tbl_Stage VALUES(100, ?, ?);", {V(stage), V(stagestatus)});
  }
  Run(" Update Tbl_Stage set Stage_Data = ?  Where   Game_Mode = 100 and Stage_Id = ?",
      {V(stagestatus), V(stage)});
  return false;
}

std::optional<Tbl_Stage> ORMAccess::LoadStageCreate(int stage) {
  return First<Tbl_Stage>(
      dbManager, " SELECT * FROM Tbl_Stage where Game_Mode = 100 and Stage_Id = ? ", {V(stage)});
}

// ---- player-record rows

std::vector<Tbl_Data_Int> ORMAccess::GetDataInt() {
  return RowsOrEmpty<Tbl_Data_Int>(dbManager, " SELECT * FROM Tbl_Data_Int order by Id asc", {});
}

Tbl_Data_Int ORMAccess::GetDataInt(int id) {
  return First<Tbl_Data_Int>(dbManager, " SELECT * FROM Tbl_Data_Int Where Id = ?", {V(id)})
      .value_or(Tbl_Data_Int{});
}

// Changes an existing row; with no row for id nothing is added, so InsertDataInt2 has to make the
// row first.
void ORMAccess::UpdateDataInt2(int id, int data) {
  Run(" Update Tbl_Data_Int set Data = ?  Where Id = ?;", {V(data), V(id)});
}

void ORMAccess::InsertDataInt2(int id, int data) {
  // VALUES without column names goes by the table's column order, so Id has to be bound before
  // Data.
  Run(" INSERT INTO Tbl_Data_Int VALUES(?, ?);", {V(id), V(data)});
}

std::vector<Tbl_Data_Str> ORMAccess::GetDataStr() {
  return RowsOrEmpty<Tbl_Data_Str>(dbManager, " SELECT * FROM Tbl_Data_Str order by Id asc", {});
}

Tbl_Data_Str ORMAccess::GetDataStr(int id) {
  // SQL column names ignore case, so ID here is the same column as Id in the other statements.
  return First<Tbl_Data_Str>(dbManager, " SELECT * FROM Tbl_Data_Str Where ID = ?", {V(id)})
      .value_or(Tbl_Data_Str{});
}

void ORMAccess::UpdateDataStr2(int id, const std::optional<std::string>& data) {
  Run(" Update Tbl_Data_Str set Data = ?  Where Id = ?", {V(data), V(id)});
}

void ORMAccess::InsertDataStr2(int id, const std::optional<std::string>& data) {
  Run(" INSERT INTO Tbl_Data_Str VALUES(?, ?);", {V(id), V(data)});
}

// ---- local scores

std::vector<Tbl_Score> ORMAccess::GetDataScore() {
  return RowsOrEmpty<Tbl_Score>(dbManager, " SELECT * FROM Tbl_Score order by Score desc ", {});
}

void ORMAccess::UpdateDataScore(int score) {
  // Stays absent when there is no SaveData, and the score row then gets a NULL name.
  std::optional<std::string> name;
  if (SaveData* owner = SaveData::instance()) name = owner->data.userName;
  // Each call adds a row and overwrites none, so one player can have many scores; GetDataScore
  // sorts them with the highest first.
  Run(" INSERT INTO Tbl_Score VALUES(?, ?, ?, ?);",
      {V(score), V(name), Param(Global::country), Param(LocalTimeText())});
}

// ---- owned items, reads

std::optional<Tbl_User_Item> ORMAccess::GetDataItemOne(CategoryType categoryType, int itemNo,
                                                       int identityNo) {
  return First<Tbl_User_Item>(dbManager,
                              " SELECT * FROM Tbl_User_Item WHERE category_id = ? and item_id = ? "
                              "and state03 = ? order by category_id asc, item_id asc ",
                              {V(categoryType), V(itemNo), V(identityNo)});
}

namespace {
// The WHERE fixes both columns of the order by, so all rows tie and their order among identities
// is not defined; the GetDataItemOne overload below takes whichever comes first.
constexpr const char* kKindItems =
    " SELECT * FROM Tbl_User_Item WHERE category_id = ? and item_id = ? order by category_id "
    "asc, item_id asc ";
// The flag is the first placeholder and the category the second, the reverse of the callers'
// parameter order. Both are integers once bound, so the compiler would not notice a swap.
constexpr const char* kFlagItems =
    " SELECT * FROM Tbl_User_Item WHERE use_flag = ? and category_id = ? order by category_id "
    "asc, item_id asc ";
}  // namespace

std::optional<Tbl_User_Item> ORMAccess::GetDataItemOne(CategoryType categoryType, int catNo) {
  return First<Tbl_User_Item>(dbManager, kKindItems, {V(categoryType), V(catNo)});
}

std::optional<std::vector<Tbl_User_Item>> ORMAccess::GetDataItemList(CategoryType categoryType,
                                                                     int catNo) {
  // Hands the optional on as it is, so a caller can tell an absent result from an empty list; the
  // two overloads below return a plain list and cannot show the difference.
  return Rows<Tbl_User_Item>(dbManager, kKindItems, {V(categoryType), V(catNo)});
}

std::vector<Tbl_User_Item> ORMAccess::GetDataItemList(CategoryType categoryID) {
  return RowsOrEmpty<Tbl_User_Item>(
      dbManager, " SELECT * FROM Tbl_User_Item WHERE category_id = ? order by item_id asc ",
      {V(categoryID)});
}

std::vector<Tbl_User_Item> ORMAccess::GetDataItemList(CategoryType categoryID,
                                                      UseFlagType useFlagType) {
  return RowsOrEmpty<Tbl_User_Item>(dbManager, kFlagItems, {V(useFlagType), V(categoryID)});
}

std::optional<Tbl_User_Item> ORMAccess::GetDataItemOne(CategoryType categoryID,
                                                       UseFlagType useFlagType) {
  // The list is sorted by item_id within the one category, so its front is the lowest item_id with
  // this flag.
  auto list = GetDataItemList(categoryID, useFlagType);
  if (list.empty()) return std::nullopt;
  return list.front();
}

int ORMAccess::GetDataItemOneId(CategoryType categoryID, UseFlagType useFlagType) {
  auto list = GetDataItemList(categoryID, useFlagType);
  // -1 stands for no match, so a caller has to check for it before using the result as an item id.
  return list.empty() ? -1 : list.front().item_id;
}

int ORMAccess::GetDataItemRandomOneId(CategoryType categoryID, UseFlagType useFlagType) {
  auto list = GetDataItemList(categoryID, useFlagType);
  // Must come before the draw, since an empty list has no valid index. With three rows the index
  // has to be 0, 1 or 2.
  if (list.empty()) return -1;
  int index = engine::Random::Range(0, static_cast<int>(list.size()));
  return list[static_cast<size_t>(index)].item_id;
}

std::optional<std::vector<Tbl_User_Item>> ORMAccess::GetEquipAccesoryList() {
  // Covers categories 15, 16 and 17, both limits included, and of these only rows whose use_flag
  // is -1.
  return Rows<Tbl_User_Item>(dbManager,
                             " SELECT * FROM Tbl_User_Item WHERE category_id >= 15 and category_id "
                             "<= 17 and use_flag = -1 order by category_id asc",
                             {});
}

std::optional<std::vector<Tbl_User_Item>> ORMAccess::GetInteriorDataList(int floorId) {
  // For this query state01 holds the floor, the same column UpdateInteriorData writes its floorId
  // to.
  return Rows<Tbl_User_Item>(dbManager,
                             " SELECT * FROM Tbl_User_Item WHERE category_id = ? and state01 = ? "
                             "and use_flag = ? order by category_id asc, item_id asc ",
                             {V(CategoryType::Obstacle), V(floorId), V(0)});
}

// ---- owned items, inserts

namespace {
// Fourteen placeholders in the order of ItemValues: category, item, flag, name, then state01 to
// state10. The statement names no columns, so this order has to match the table.
constexpr const char* kInsertItem =
    " INSERT INTO Tbl_User_Item VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)";

Params ItemValues(const Tbl_User_Item& r) {
  return {V(r.category_id), V(r.item_id), V(r.use_flag), V(r.name),    V(r.state01),
          V(r.state02),     V(r.state03), V(r.state04),  V(r.state05), V(r.state06),
          V(r.state07),     V(r.state08), V(r.state09),  V(r.state10)};
}
}  // namespace

int ORMAccess::InsertDataItem(CategoryType categoryType, int itemNo, int state01, int state02,
                              int identityNo, int state04, int state05, int state06, int state07,
                              int state08, int state09, int state10, UseFlagType useFlagType) {
  // identityNo goes into the place of state03, which is where the keyed updates later look for it.
  return InsertDataItem(categoryType, itemNo, static_cast<int>(useFlagType), state01, state02,
                        identityNo, state04, state05, state06, state07, state08, state09, state10,
                        std::string());
}

int ORMAccess::InsertDataItem(CategoryType categoryType, int itemNo, int useFlagType, int state01,
                              int state02, int state03, int state04, int state05, int state06,
                              int state07, int state08, int state09, int state10,
                              const std::optional<std::string>& name) {
  // name comes last in this constructor but fourth in the table; ItemValues picks the values by
  // field name, so the two orders do not clash.
  Tbl_User_Item row(static_cast<int>(categoryType), itemNo, useFlagType, state01, state02, state03,
                    state04, state05, state06, state07, state08, state09, state10, name);
  // The result is the item number passed in, not a row id, and -1 when the insert did not succeed.
  return Run(kInsertItem, ItemValues(row)) ? itemNo : -1;
}

void ORMAccess::InsertItemList(const std::vector<Tbl_User_Item>& tblItemList) {
  if (!dbManager) return;
  auto batch = dbManager->BeginTransaction();
  // Without a transaction nothing is inserted, since a failure halfway could not be undone and
  // would leave part of the list behind.
  if (!batch.active()) return;
  for (const Tbl_User_Item& row : tblItemList) {
    if (!Run(kInsertItem, ItemValues(row))) return;  // the batch rolls back
  }
  batch.Commit();
}

// ---- owned items, updates of one thing

namespace {
// Takes the SET values by value and appends the key: {7} with item 21 and identity 3 becomes 7,
// 21, the category, 3.
Params Keyed(Params set, int itemNo, ORMAccess::CategoryType categoryType, int identityNo) {
  set.push_back(V(itemNo));
  set.push_back(V(categoryType));
  set.push_back(V(identityNo));
  return set;
}
// The clause "state08 = ?" becomes an update of state08 with kItemKeyed as its condition. The
// placeholders in the clause must stand in the order of the values given to Keyed.
std::string KeyedUpdate(const std::string& setClause) {
  return " Update Tbl_User_Item set " + setClause + kItemKeyed;
}
}  // namespace

void ORMAccess::UpdateDataItem(CategoryType categoryType, int catNo, int identityNo,
                               UseFlagType useFlagType) {
  Run(" Update Tbl_User_Item set use_flag = ? WHERE item_id = ? and category_id = ? and state03 "
      "= ?",
      Keyed({V(useFlagType)}, catNo, categoryType, identityNo));
}

void ORMAccess::UpdateOrInsertDataItem(CategoryType categoryType, int catNo, int identityNo,
                                       UseFlagType useFlagType) {
  if (!dbManager) return;
  if (!GetDataItemOne(categoryType, catNo, identityNo)) {
    // A new row starts with every state 0 except state03, the identity; an existing row keeps its
    // states, since the other branch changes use_flag alone.
    InsertDataItem(categoryType, catNo, 0, 0, identityNo, 0, 0, 0, 0, 0, 0, 0, useFlagType);
  } else {
    UpdateDataItem(categoryType, catNo, identityNo, useFlagType);
  }
}

void ORMAccess::UpdateDataItem(CategoryType categoryType, int catNo, int identityNo,
                               UseFlagType useFlagType, State05Type state05Type) {
  Run(" Update Tbl_User_Item set use_flag = ?, state05 = ? WHERE item_id = ? and category_id = ? "
      "and state03 = ?",
      Keyed({V(useFlagType), V(state05Type)}, catNo, categoryType, identityNo));
}

void ORMAccess::UpdateDataItem(CategoryType categoryType, int catNo, int identityNo,
                               UseFlagType useFlagType, int x, int y, int f) {
  // x, y and f land in state01, state02 and state08.
  Run(KeyedUpdate("use_flag = ?, state01 = ?, state02 = ?, state08 = ?"),
      Keyed({V(useFlagType), V(x), V(y), V(f)}, catNo, categoryType, identityNo));
}

void ORMAccess::UpdateDataItem(CategoryType categoryType, int catNo, int identityNo,
                               UseFlagType useFlagType, int x, int y, int r, int maxTime,
                               int restTime, int state09, int state10) {
  // r is bound after the two times, although it precedes them in the parameters, because state08
  // follows state06 and state07 in the SQL text.
  Run(" Update Tbl_User_Item set use_flag = ?, state01 = ?, state02 = ?, state06 = ?, state07 = "
      "?, state08 = ?, state09 = ?, state10 = ? WHERE item_id = ? and category_id = ? and "
      "state03 = ?",
      Keyed({V(useFlagType), V(x), V(y), V(maxTime), V(restTime), V(r), V(state09), V(state10)},
            catNo, categoryType, identityNo));
}

void ORMAccess::UpdateDataState10(CategoryType categoryType, int itemNo, int identityNo,
                                  int value) {
  Run(" Update Tbl_User_Item set state10 = ? WHERE item_id = ? and category_id = ? and state03 = "
      "?",
      Keyed({V(value)}, itemNo, categoryType, identityNo));
}

void ORMAccess::UpdateDataState(CategoryType categoryType, int itemNo, int identityNo, int stateNo,
                                int value) {
  const char* column = StateColumn(stateNo);
  // StateColumn has already logged the bad number, so the call ends here without writing.
  if (!column) return;
  Run(KeyedUpdate(std::string(column) + " = ?"),
      Keyed({V(value)}, itemNo, categoryType, identityNo));
}

void ORMAccess::UpdateDataState(CategoryType categoryType, int itemNo, int identityNo, int state04,
                                int stateNo, int value) {
  const char* column = StateColumn(stateNo);
  if (!column) return;
  auto binds = Keyed({V(value)}, itemNo, categoryType, identityNo);
  // Appended after the key because the state04 condition is added at the end of the statement.
  binds.push_back(V(state04));
  Run(KeyedUpdate(std::string(column) + " = ?") + " and state04 = ?", binds);
}

int ORMAccess::AddDataState(CategoryType categoryType, int itemNo, int identityNo, int stateNo,
                            int value) {
  if (!dbManager) return -1;
  const char* column = StateColumn(stateNo);
  if (!column) return -1;
  const std::string c(column);
  // The sum is made inside the database and not from a value read earlier: a stored 7 with value
  // -2 becomes 5. The column name appears on both sides, which is why it is needed as a string.
  if (!Run(KeyedUpdate(c + " = " + c + " + ?"),
           Keyed({V(value)}, itemNo, categoryType, identityNo)))
    return -1;
  // The alias id puts the chosen column into the id field of Tbl_Utility. If no row matches the
  // key there is nothing to read, and the result is -1 as after a failed update.
  auto read = First<Tbl_Utility>(dbManager,
                                 "select " + c +
                                     " as id from Tbl_User_Item where item_id = ? and "
                                     "category_id = ? and state03 = ?",
                                 Keyed({}, itemNo, categoryType, identityNo));
  return read ? read->id : -1;
}

void ORMAccess::UpdateName(CategoryType categoryType, int itemNo, int identityNo,
                           const std::optional<std::string>& name) {
  // An absent name is written as NULL and so clears the stored one.
  Run(" Update Tbl_User_Item set name = ? WHERE item_id = ? and category_id = ? and state03 = ?",
      Keyed({V(name)}, itemNo, categoryType, identityNo));
}

void ORMAccess::UpdatePosition(CategoryType categoryType, int itemNo, int identityNo,
                               engine::Vector2 pos, State05Type state05Type) {
  Run(" Update Tbl_User_Item set state01 = ?, state02 = ?, state05 = ? WHERE item_id = ? and "
      "category_id = ? and state03 = ?",
      Keyed({V(Coordinate(pos.x)), V(Coordinate(pos.y)), V(state05Type)}, itemNo, categoryType,
            identityNo));
}

void ORMAccess::UpdatePositionAndRestTime(CategoryType categoryType, int itemNo, int identityNo,
                                          engine::Vector2 pos, int restTime) {
  // Writes state07 and leaves state05 alone, the reverse of UpdatePosition.
  Run(" Update Tbl_User_Item set state01 = ?, state02 = ?, state07 = ? WHERE item_id = ? and "
      "category_id = ? and state03 = ?",
      Keyed({V(Coordinate(pos.x)), V(Coordinate(pos.y)), V(restTime)}, itemNo, categoryType,
            identityNo));
}

void ORMAccess::UpdateCityRestTime(CategoryType categoryType, int itemNo, int identityNo,
                                   int maxTime, int restTime) {
  // maxTime goes to state06 and restTime to state07, the same two columns the longest
  // UpdateDataItem overload uses for them.
  Run(" Update Tbl_User_Item set state06 = ?, state07 = ? WHERE item_id = ? and category_id = ? "
      "and state03 = ?",
      Keyed({V(maxTime), V(restTime)}, itemNo, categoryType, identityNo));
}

void ORMAccess::UpdateCityRestTimeAndFoodNo(CategoryType categoryType, int itemNo, int identityNo,
                                            int maxTime, int restTime, int createFoodNo,
                                            int animalId) {
  Run(" Update Tbl_User_Item set state06 = ?, state07 = ?, state09 = ?, state10 = ?  WHERE "
      "item_id = ? and category_id = ? and state03 = ?",
      Keyed({V(maxTime), V(restTime), V(createFoodNo), V(animalId)}, itemNo, categoryType,
            identityNo));
}

void ORMAccess::UpdateCityReverce(CategoryType categoryType, int itemNo, int identityNo,
                                  bool reverce) {
  // Stored as 1 or 0 in state08, the column that also takes f and r in the UpdateDataItem
  // overloads.
  Run(" Update Tbl_User_Item set state08 = ? WHERE item_id = ? and category_id = ? and state03 = "
      "?",
      Keyed({V(reverce ? 1 : 0)}, itemNo, categoryType, identityNo));
}

void ORMAccess::UpdateRestTime(CategoryType categoryType, int itemNo, int identityNo, int restTime,
                               UseFlagType useFlagType) {
  // Here the rest time goes to state05, while the city methods put theirs in state07, so a reader
  // has to know which method wrote the row.
  Run(" Update Tbl_User_Item set state05 = ?, use_flag = ? WHERE item_id = ? and category_id = ? "
      "and state03 = ?",
      Keyed({V(restTime), V(useFlagType)}, itemNo, categoryType, identityNo));
}

void ORMAccess::UpdateSkillRestTime(CategoryType categoryType, int itemNo, int identityNo,
                                    int restTime) {
  // Uses state09, where UpdateCityRestTimeAndFoodNo puts createFoodNo; what a state column means
  // depends on the method that wrote it.
  Run(" Update Tbl_User_Item set state09 = ? WHERE item_id = ? and category_id = ? and state03 = "
      "?",
      Keyed({V(restTime)}, itemNo, categoryType, identityNo));
}

void ORMAccess::UnlockSkill(CategoryType categoryType, int itemNo, int identityNo) {
  // The 1 is part of the SQL text, so Keyed starts from an empty list and binds the key alone.
  Run(" Update Tbl_User_Item set state07 = 1 WHERE item_id = ? and category_id = ? and state03 = "
      "?",
      Keyed({}, itemNo, categoryType, identityNo));
}

void ORMAccess::UpdateRestaurantItem(int item_id, int useFlag, int state01, int state02,
                                     int state03, int state04, int state05, int state06,
                                     int state07, int state08, int state09, int state10,
                                     const std::optional<std::string>& /*name*/) {
  // state03 is part of the key and is not set. The unnamed last parameter is not used, so the
  // stored name stays as it is.
  Run(" Update Tbl_User_Item set use_flag = ?, state01 = ?, state02 = ?, state04 = ?, state05 = "
      "?, state06 = ?, state07 = ?, state08 = ?, state09 = ?, state10 = ? WHERE item_id = ? and "
      "category_id = ? and state03 = ?",
      Keyed({V(useFlag), V(state01), V(state02), V(state04), V(state05), V(state06), V(state07),
             V(state08), V(state09), V(state10)},
            item_id, CategoryType::Restaurant, state03));
}

void ORMAccess::UpdateInteriorData(int itemId, int identityId, int floorId,
                                   UseFlagType useFlagType) {
  // This WHERE asks for the category before the item, so the binds are listed by hand; Keyed would
  // put the two the other way round.
  Run(" Update Tbl_User_Item SET use_flag = ? , state01 = ? WHERE category_id = ? and item_id = ? "
      "and state03 = ?;",
      {V(useFlagType), V(floorId), V(CategoryType::Obstacle), V(itemId), V(identityId)});
}

// ---- owned items, updates of every identity of a kind or of one task

void ORMAccess::UpdateDataItem(CategoryType categoryType, int catNo, UseFlagType useFlagType,
                               int itemNum) {
  // There is no identity in the WHERE, so every row of the kind gets the same flag and the same
  // number in state01.
  Run(" Update Tbl_User_Item set use_flag = ?, state01 = ? WHERE item_id = ? and category_id = ?",
      {V(useFlagType), V(itemNum), V(catNo), V(categoryType)});
}

void ORMAccess::UpdateDataUseFlag(CategoryType categoryType, int itemNo, int value) {
  Run(" Update Tbl_User_Item set use_flag = ? WHERE item_id = ? and category_id = ?",
      {V(value), V(itemNo), V(categoryType)});
}

void ORMAccess::UpdateIdentityNo(CategoryType categoryType, int itemNo, int identityNo) {
  // Gives all rows of the kind one identity; if there are several, the keyed updates can no longer
  // tell them apart.
  Run(" Update Tbl_User_Item set state03 = ? WHERE item_id = ? and category_id = ?",
      {V(identityNo), V(itemNo), V(categoryType)});
}

void ORMAccess::UpdateDataItemOrder(const Tbl_User_Item* item) {
  if (!item) return;
  // Leaves name, state03, state04 and state05 as they are; all rows of the item's kind take the
  // other values.
  Run(" Update Tbl_User_Item set use_flag = ?, state01 = ?, state02 = ?, state06 = ?, state07 = "
      "?, state08 = ?, state09 = ?, state10 = ? WHERE item_id = ? and category_id = ?",
      {V(item->use_flag), V(item->state01), V(item->state02), V(item->state06), V(item->state07),
       V(item->state08), V(item->state09), V(item->state10), V(item->item_id),
       V(item->category_id)});
}

void ORMAccess::UpdateOrderData(const Tbl_User_Item* item) {
  if (!item) return;
  // state01 is in the WHERE here and not in the SET part, so of the item's kind only rows with an
  // equal state01 change.
  Run(" Update Tbl_User_Item set use_flag = ?, state02 = ?, state06 = ?, state07 = ?, state08 = "
      "?, state09 = ?, state10 = ? WHERE item_id = ? and category_id = ? and state01 = ?",
      {V(item->use_flag), V(item->state02), V(item->state06), V(item->state07), V(item->state08),
       V(item->state09), V(item->state10), V(item->item_id), V(item->category_id),
       V(item->state01)});
}

void ORMAccess::UpdateWallData(int itemId, UseFlagType useFlagType) {
  // The condition on state01 spares rows that UpdateInteriorData has given a floorId other than 0.
  Run(" Update Tbl_User_Item SET use_flag = ? WHERE category_id = ? and item_id = ? and state01 "
      "= 0;",
      {V(useFlagType), V(CategoryType::Obstacle), V(itemId)});
}

void ORMAccess::DeleteUserItem() {
  // Empties the table for all categories, since the statement has no condition.
  Run(" delete from Tbl_User_Item", {});
}

ORMAccess::CategoryType ORMAccess::ConvertToCategoryType(int category) {
  // 42 to 45 map to the enum values 2 to 5, so 43 gives 3; any other number gives Max.
  if (category >= 42 && category <= 45) return static_cast<CategoryType>(category - 40);
  return CategoryType::Max;
}
