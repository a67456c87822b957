#pragma once
// The access object of the read-only master database, and the refresh of its
// stored copy to this build's database version. Without a manager, or when a
// statement fails (logged), every read gives its absent result.

#include <optional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "framework/text_asset.h"
#include "platform/sql.h"
#include "state/master_records.h"

class ORMAccessMst : public engine::Behaviour {
 public:
  // Negative Mst_Cat.stage_no: how a kind is got instead of by a stage clear.
  enum class SpecialStageNo {
    EventOnly = -1,
    Purchase = -2,
    Mix = -3,
    StageStart = -4,
    StageContinue = -5,
    Badge = -6,
    Love = -7,
    Diamond = -8,
    Invite = -9,
    Gacha = -10,
    Collection = -11,
  };
  enum class ConditionType { Stage = 1 };
  enum class ItemType { Diamond = 1, Coin = 2 };
  enum class SkillType { Random = 1, Choose = 2, Score = 3 };
  enum class SkillBlock { One = 1, Plus = 2, LineY = 3, LineX = 4, Bomb = 5 };
  enum class BuildingCategory {
    none = -1,
    kitchen = 1,
    table = 2,
    obstacle = 3,
    decoration = 4,
    max = 5,
  };
  // Indexed by the building category.
  enum class BuildingCreateCategory {
    coin = 0,
    item = 1,
    none = 2,
    vegetables = 3,
    none2 = 4,
    none3 = 5,
    none4 = 6,
    none5 = 7,
  };
  enum class MstItemCategory {
    expand = 1,
    food = 2,
    recipe = 3,
    menu = 4,
    cookExp = 5,
    decorationSeed = 6,
    cityMission = 7,
    None = 8,
  };

  static constexpr int DBver = 33;
  static constexpr const char* FileUnit = ".bytes";
  // The preference holding the version the stored copy was refreshed to.
  static constexpr const char* DBVerKey = "DBVer";

  // The master database as shipped (set by the scene); its name is the stem
  // of the stored file's name. Not owned.
  const TextAsset* database = nullptr;
  // The open master database (set by the scene). Not owned.
  platform::sql::Database* dbManager = nullptr;

  static bool objCreated();

  // Keeps the first access object for the whole run and refreshes the
  // stored copy.
  void Awake() override;

  Mst_Cat GetMstCat(int catid);
  std::vector<Mst_Cat> GetMstCatAll();
  std::vector<Mst_Cat> GetMstCatStageCondition();
  std::optional<Mst_Cat> GetMstCatStageCondition(int stageNo);
  std::vector<Mst_Cat> GetMstCatStageConditionAll(int stageNo);
  std::optional<Mst_Level> GetMstLevel(int level);
  std::vector<Mst_Level> GetMstLevelAll();
  std::vector<Mst_Skill> GetMstSkillAll();
  std::optional<Mst_Skill> GetMstSkill(int id);
  std::vector<Mst_Mix> GetMstMixAll();
  std::optional<Mst_Mix> GetMstMix(int id);
  std::vector<Mst_Stage_Coin> GetMstStageCoinAll();
  std::optional<Mst_Training> GetMstTraining(int id);
  std::vector<Mst_Training> GetMstTrainingAll();
  std::optional<Mst_Collection> GetMstCollection(int id);
  std::vector<Mst_Collection> GetMstCollectionAll();
  std::optional<Mst_Race_Rival> GetRaceMst_Rival(int id);
  // Three rivals of the difficulty in random order; nothing when fewer exist.
  std::optional<std::vector<Mst_Race_Rival>> GetRaceMst_RivalList(int difficult);
  std::optional<Mst_Accessory> GetRaceMst_Paramater(int type, int id, int level);
  // The parameters of the three worn accessories summed (levels above 10 as 10).
  std::optional<Mst_Accessory> GetRaceMst_ParamaterAll(int head_id, int head_level, int face_id,
                                                       int face_level, int body_id, int body_level);
  std::vector<Mst_Recipe> GetMstRecipeAll();
  std::vector<Mst_Stage_Item> GetMstStageItemAll();
  std::vector<Mst_Building> GetMstBuildingAll();
  std::vector<Mst_User_Level> GetMstUserLevelAll();
  std::vector<Mst_Item> GetMstItemAll();

  static BuildingCategory ConvertBuildingCategory(int category);

  // Replaces the file at path with the bytes when one exists there (never
  // creates one). Written to a temporary file and renamed into place, so a
  // failure leaves the old file whole. True when written or nothing to
  // replace; false (logged) on a failure.
  static bool FileCopy(const std::string& path, const std::string& bytes);
  // The stored copy's path for an asset name: the data directory with its
  // last segment "files" replaced by "DB", then "/", the name and ".bytes".
  static std::string StoredPath(const std::string& assetName);
  // The version rule: at 32 or below the stored copy is replaced by the
  // shipped one; the new version (33) is returned only when that succeeded,
  // else the stored one, so a failed copy is tried again on the next start.
  int RefreshStoredCopy(int storedVersion) const;
};
