/*
 * Gives typed reads of the master tables and, when the first access object wakes, brings an
 * existing stored copy of the master database up to the current version. Awake compares the
 * version kept in the preferences with DBver, has the file replaced if it is older, and saves the
 * new number only after that succeeds. Single-row reads mostly give an empty optional when nothing
 * matches, and list reads give an empty list. Three tables go through a cache tied to the file's
 * bytes; the other reads run their query on each call.
 */
#include "state/orm_access_mst.h"

#include <algorithm>
#include <filesystem>

#include "engine/core/content_cache.h"
#include "framework/debug.h"
#include "framework/reset_static.h"
#include "platform/data_dir.h"
#include "platform/file_replace.h"
#include "platform/prefs.h"
#include "state/db_holders.h"
#include "state/db_rows.h"

namespace {

using namespace db_rows;

struct MstStatics {
  bool objCreated = false;
};

// A whole table of the master copy, kept for as long as the file holds the
// same bytes: the copy is only ever read, and a process that plays game after
// game (the stage bot) reads the same file each time. A failed read is not
// kept; a file whose bytes cannot stand for its content is read each time.
template <class T>
std::vector<T> WholeTable(Database* db, std::string_view sql) {
  struct Read {
    std::string sql;
    std::optional<std::vector<T>> rows;
  };
  // The static belongs to the template instance, so each row type has its own entry, shared by all
  // callers of that type.
  static engine::ContentCache<Read> read;  // one table of each row type
  const std::optional<std::string> bytes = db ? db->StableFileBytes() : std::nullopt;
  // A null manager also ends up here, so RowsOrEmpty must accept one.
  if (!bytes) return RowsOrEmpty<T>(db, sql, {});
  const Read& kept = read.Get(*bytes, [&](std::string_view) {
    return Read{std::string(sql), Rows<T>(db, sql, {})};
  });
  // The entry holds the rows of whichever statement filled it. A different statement for the same
  // row type, such as one with another order, is run directly instead of getting those rows.
  if (kept.sql != sql) return RowsOrEmpty<T>(db, sql, {});
  if (kept.rows) return *kept.rows;
  // Without the drop, a failed read would be served as an empty table until the file's bytes
  // changed. No use of kept may follow this line.
  read.Drop();
  return {};
}

void LogCopyFailure(const std::string& error) {
  Debug::Log(error);
  Debug::Log("データベース読み込み失敗");
}

}  // namespace

bool ORMAccessMst::objCreated() {
  return ResetStatic<MstStatics>().objCreated;
}

void ORMAccessMst::Awake() {
  // A later copy must leave before it touches the preferences or the file.
  if (!db_holders_detail::KeepFirst(*this, ResetStatic<MstStatics>().objCreated)) return;
  // With no version stored yet, the copy counts as version 1.
  const int stored = platform::PlayerPrefs::GetInt(DBVerKey, 1);
  const int refreshed = RefreshStoredCopy(stored);
  // A failed copy returns the stored number unchanged, so nothing is saved and the next start
  // tries again.
  if (refreshed != stored) {
    platform::PlayerPrefs::SetInt(DBVerKey, refreshed);
    platform::PlayerPrefs::Save();
  }
}

// Builds the path of the stored copy. A data directory of /data/app/files, with or without a
// trailing slash, gives /data/app/DB/ followed by the asset name and FileUnit, while
// /data/files/app keeps its own directory.
std::string ORMAccessMst::StoredPath(const std::string& assetName) {
  // Only the directory's own name: "files" elsewhere in the path (a parent
  // folder, a user name) stays, so the copy never lands in another tree.
  std::filesystem::path dir = std::filesystem::path(platform::DataDir()).lexically_normal();
  if (!dir.has_filename()) dir = dir.parent_path();  // a trailing "/"
  if (dir.filename() == "files") dir.replace_filename("DB");
  return dir.string() + "/" + assetName + FileUnit;
}

// Returns the version number to store, not a success flag. If DBver were 5, a stored 3 would give
// 5 after a good copy and 3 after a failed one; a stored 6 would stay 6, as a newer copy is never
// replaced.
int ORMAccessMst::RefreshStoredCopy(int storedVersion) const {
  if (storedVersion >= DBver) return storedVersion;
  if (!database) {
    LogCopyFailure("no master database asset");
    return storedVersion;
  }
  return FileCopy(StoredPath(database->name()), database->bytes()) ? DBver : storedVersion;
}

bool ORMAccessMst::FileCopy(const std::string& path, const std::string& bytes) {
  std::error_code ec;
  // Only an existing copy is replaced. With none at the path, nothing is written and the result is
  // still true, so the caller moves on to DBver.
  if (!std::filesystem::exists(path, ec)) return true;
  std::string error;
  if (WriteFileReplacing(path, bytes, error)) return true;
  LogCopyFailure(error);
  return false;
}

ORMAccessMst::BuildingCategory ORMAccessMst::ConvertBuildingCategory(int category) {
  // The range check comes before the cast, so 0 or 5 becomes none and not an enum value without a
  // name.
  if (category >= 1 && category <= 4) return static_cast<BuildingCategory>(category);
  return BuildingCategory::none;
}

// Unlike the other single-row reads, an unknown id gives a default Mst_Cat, so callers can't tell
// a missing row from the return type.
Mst_Cat ORMAccessMst::GetMstCat(int catid) {
  return First<Mst_Cat>(dbManager, " SELECT * FROM mst_cat where id = ?", {catid})
      .value_or(Mst_Cat{});
}

std::vector<Mst_Cat> ORMAccessMst::GetMstCatAll() {
  return RowsOrEmpty<Mst_Cat>(dbManager, " SELECT * FROM mst_cat", {});
}

namespace {
// Shared by the single and the list read below, so both select by the same condition.
constexpr const char* kCatsOfStage = " SELECT * FROM mst_cat WHERE stage_no = ?";
}

std::vector<Mst_Cat> ORMAccessMst::GetMstCatStageCondition() {
  // Keeps cats whose stage_no is 0 or more; a negative or NULL stage_no fails the comparison and
  // is left out.
  return RowsOrEmpty<Mst_Cat>(dbManager, " SELECT * FROM mst_cat WHERE stage_no >= ?", {0});
}

std::optional<Mst_Cat> ORMAccessMst::GetMstCatStageCondition(int stageNo) {
  // The statement has no order, so if several cats share a stage, which one comes back is not
  // fixed. The list version returns them all.
  return First<Mst_Cat>(dbManager, kCatsOfStage, {stageNo});
}

std::vector<Mst_Cat> ORMAccessMst::GetMstCatStageConditionAll(int stageNo) {
  return RowsOrEmpty<Mst_Cat>(dbManager, kCatsOfStage, {stageNo});
}

std::optional<Mst_Level> ORMAccessMst::GetMstLevel(int level) {
  return First<Mst_Level>(dbManager, " SELECT * FROM mst_level where id = ?", {level});
}

std::vector<Mst_Level> ORMAccessMst::GetMstLevelAll() {
  return RowsOrEmpty<Mst_Level>(dbManager, " SELECT * FROM mst_level order by id asc", {});
}

std::vector<Mst_Skill> ORMAccessMst::GetMstSkillAll() {
  return RowsOrEmpty<Mst_Skill>(dbManager, " SELECT * FROM mst_skill order by id asc", {});
}

std::optional<Mst_Skill> ORMAccessMst::GetMstSkill(int id) {
  return First<Mst_Skill>(dbManager, " SELECT * FROM mst_skill where id = ?", {id});
}

std::vector<Mst_Mix> ORMAccessMst::GetMstMixAll() {
  return RowsOrEmpty<Mst_Mix>(dbManager, " SELECT * FROM mst_mix order by id asc", {});
}

std::optional<Mst_Mix> ORMAccessMst::GetMstMix(int id) {
  return First<Mst_Mix>(dbManager, " SELECT * FROM mst_mix where id = ?", {id});
}

std::vector<Mst_Stage_Coin> ORMAccessMst::GetMstStageCoinAll() {
  return RowsOrEmpty<Mst_Stage_Coin>(dbManager, " SELECT * FROM mst_stage_coin order by id asc",
                                     {});
}

std::optional<Mst_Training> ORMAccessMst::GetMstTraining(int id) {
  return First<Mst_Training>(dbManager, " SELECT * FROM mst_training where id = ?", {id});
}

std::vector<Mst_Training> ORMAccessMst::GetMstTrainingAll() {
  return RowsOrEmpty<Mst_Training>(dbManager, " SELECT * FROM mst_training order by id asc", {});
}

std::optional<Mst_Collection> ORMAccessMst::GetMstCollection(int id) {
  return First<Mst_Collection>(dbManager, " SELECT * FROM mst_collection where id = ?", {id});
}

std::vector<Mst_Collection> ORMAccessMst::GetMstCollectionAll() {
  return RowsOrEmpty<Mst_Collection>(dbManager, " SELECT * FROM mst_collection order by id asc",
                                     {});
}

std::optional<Mst_Race_Rival> ORMAccessMst::GetRaceMst_Rival(int id) {
  return First<Mst_Race_Rival>(dbManager, " SELECT * FROM mst_race_rival where id = ? ", {id});
}

// Draws three different rows at random, anew on each call. Five rivals of a difficulty give some
// three of them; two rivals, or a failed read, give no list at all, so a caller that gets a list
// can rely on exactly three entries.
std::optional<std::vector<Mst_Race_Rival>> ORMAccessMst::GetRaceMst_RivalList(int difficult) {
  auto rows = Rows<Mst_Race_Rival>(
      dbManager, " SELECT * FROM mst_race_rival where difficult = ? ORDER BY RANDOM() LIMIT 3",
      {difficult});
  if (!rows || rows->size() < 3) return std::nullopt;
  return rows;
}

std::optional<Mst_Accessory> ORMAccessMst::GetRaceMst_Paramater(int type, int id, int level) {
  return First<Mst_Accessory>(
      dbManager, " SELECT * FROM mst_accessory where type = ? and id = ? and level = ?",
      {type, id, level});
}

// Adds up the four stats of the worn head, face and body parts. Only a missing manager gives an
// empty optional; if no part has a row, the result is a default Mst_Accessory. Its other fields
// are never filled in.
std::optional<Mst_Accessory> ORMAccessMst::GetRaceMst_ParamaterAll(int head_id, int head_level,
                                                                   int face_id, int face_level,
                                                                   int body_id, int body_level) {
  if (!dbManager) return std::nullopt;
  Mst_Accessory sum;
  // Each entry is type, id and level. The types are not in sequence: 15 for the head, 17 for the
  // face, 16 for the body.
  const int parts[3][3] = {
      {15, head_id, head_level}, {17, face_id, face_level}, {16, body_id, body_level}};
  for (const auto& part : parts) {
    // Levels above 10 use the row of level 10, so a part at level 12 counts as level 10; lower
    // levels are looked up as they are.
    auto row = GetRaceMst_Paramater(part[0], part[1], std::min(part[2], 10));
    if (!row) continue;
    sum.speed += row->speed;
    sum.stamina += row->stamina;
    sum.guts += row->guts;
    sum.gluttonous += row->gluttonous;
  }
  return sum;
}

std::vector<Mst_Recipe> ORMAccessMst::GetMstRecipeAll() {
  // The caller gets its own copy of the kept rows, so changing the list does not alter what later
  // calls receive.
  return WholeTable<Mst_Recipe>(dbManager, " SELECT * FROM mst_recipe order by id asc");
}

std::vector<Mst_Stage_Item> ORMAccessMst::GetMstStageItemAll() {
  return RowsOrEmpty<Mst_Stage_Item>(dbManager, " SELECT * FROM mst_stage_item order by id asc",
                                     {});
}

std::vector<Mst_Building> ORMAccessMst::GetMstBuildingAll() {
  return WholeTable<Mst_Building>(dbManager, " SELECT * FROM mst_building order by id asc");
}

std::vector<Mst_User_Level> ORMAccessMst::GetMstUserLevelAll() {
  return WholeTable<Mst_User_Level>(dbManager, " SELECT * FROM mst_user_level order by id asc");
}

std::vector<Mst_Item> ORMAccessMst::GetMstItemAll() {
  return RowsOrEmpty<Mst_Item>(dbManager, " SELECT * FROM mst_item order by id asc", {});
}
