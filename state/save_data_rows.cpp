#include "state/save_data_rows.h"

#include <array>
#include <charconv>
#include <cmath>
#include <map>

#include "engine/clock.h"
#include "framework/debug.h"
#include "state/db_rows.h"

namespace {

const std::array<SaveDataRow, 172> kRows{{
    {0, RowTable::Int, RowEncoding::Value, &SaveData::Data::user_id},
    {0, RowTable::Str, RowEncoding::Text, &SaveData::Data::deviceId},
    {1, RowTable::Str, RowEncoding::Text, &SaveData::Data::userName},
    {2, RowTable::Str, RowEncoding::DecimalText, &SaveData::Data::playTime},
    {1, RowTable::Int, RowEncoding::Value, &SaveData::Data::loginTotal},
    {2, RowTable::Int, RowEncoding::Value, &SaveData::Data::chancePoint},
    {3, RowTable::Str, RowEncoding::DecimalText, &SaveData::Data::addChanceTimer},
    {4, RowTable::Str, RowEncoding::SaveTimeTicks, &SaveData::Data::logoutTime},
    {3, RowTable::Int, RowEncoding::Value, &SaveData::Data::continuePoint},
    {4, RowTable::Int, RowEncoding::Value, &SaveData::Data::endressScore},
    {5, RowTable::Int, RowEncoding::Value, &SaveData::Data::hammerPoint},
    {6, RowTable::Int, RowEncoding::Value, &SaveData::Data::rainbowPoint},
    {7, RowTable::Int, RowEncoding::Value, &SaveData::Data::continueLoginTotal},
    {8, RowTable::Int, RowEncoding::Value, &SaveData::Data::totalLoginDay},
    {9, RowTable::Int, RowEncoding::InvertedBool, &SaveData::Data::muteFlag},
    {10, RowTable::Int, RowEncoding::InvertedBool, &SaveData::Data::notificationFlag},
    {11, RowTable::Int, RowEncoding::Value, &SaveData::Data::addChance},
    {12, RowTable::Int, RowEncoding::Value, &SaveData::Data::diamondPoint},
    {13, RowTable::Int, RowEncoding::Value, &SaveData::Data::slowPoint},
    {14, RowTable::Int, RowEncoding::Value, &SaveData::Data::bombPoint},
    {15, RowTable::Int, RowEncoding::Value, &SaveData::Data::crossPoint},
    {16, RowTable::Int, RowEncoding::Value, &SaveData::Data::catCapacityCurrent},
    {17, RowTable::Int, RowEncoding::Value, &SaveData::Data::level},
    {18, RowTable::Int, RowEncoding::Value, &SaveData::Data::playLockStage},
    {19, RowTable::Int, RowEncoding::WholeSeconds, &SaveData::Data::playLockTimer},
    {5, RowTable::Str, RowEncoding::Text, &SaveData::Data::resisteredId},
    {20, RowTable::Int, RowEncoding::Value, &SaveData::Data::incentiveParam},
    {21, RowTable::Int, RowEncoding::Value, &SaveData::Data::adCmDiamondFirst},
    {22, RowTable::Int, RowEncoding::Value, &SaveData::Data::continueLoginTotalCat},
    {23, RowTable::Int, RowEncoding::Value, &SaveData::Data::totalLoginDayCat},
    {24, RowTable::Int, RowEncoding::Value, &SaveData::Data::strokeAchieveId},
    {25, RowTable::Int, RowEncoding::Value, &SaveData::Data::eatAchieveId},
    {26, RowTable::Int, RowEncoding::Value, &SaveData::Data::loginDayAchieveId},
    {27, RowTable::Int, RowEncoding::Value, &SaveData::Data::catNumAchieveId},
    {28, RowTable::Int, RowEncoding::Value, &SaveData::Data::stageNumAchieveId},
    {29, RowTable::Int, RowEncoding::Value, &SaveData::Data::stageClearAchieveId},
    {30, RowTable::Int, RowEncoding::Value, &SaveData::Data::stageGameOverAchieveId},
    {31, RowTable::Int, RowEncoding::Value, &SaveData::Data::itemUseAchieveId},
    {32, RowTable::Int, RowEncoding::Value, &SaveData::Data::levelAchieveId},
    {33, RowTable::Int, RowEncoding::Value, &SaveData::Data::playTimeAchieveId},
    {34, RowTable::Int, RowEncoding::Value, &SaveData::Data::stageClearTotal},
    {35, RowTable::Int, RowEncoding::Value, &SaveData::Data::stageGameOverTotal},
    {36, RowTable::Int, RowEncoding::Value, &SaveData::Data::itemUseTotal},
    {37, RowTable::Int, RowEncoding::Value, &SaveData::Data::babyCatCapacityCurrent},
    {38, RowTable::Int, RowEncoding::Value, &SaveData::Data::tapJoyPoints},
    {39, RowTable::Int, RowEncoding::Value, &SaveData::Data::eventId},
    {40, RowTable::Int, RowEncoding::Value, &SaveData::Data::itemPack},
    {41, RowTable::Int, RowEncoding::Value, &SaveData::Data::eventContinueTicket},
    {42, RowTable::Int, RowEncoding::Value, &SaveData::Data::eventScore},
    {43, RowTable::Int, RowEncoding::InvertedBool, &SaveData::Data::muteSEFlag},
    {44, RowTable::Int, RowEncoding::Value, &SaveData::Data::weeklyEventScore},
    {45, RowTable::Int, RowEncoding::Value, &SaveData::Data::weeklyEventId},
    {46, RowTable::Int, RowEncoding::Value, &SaveData::Data::badgeNum},
    {47, RowTable::Int, RowEncoding::Value, &SaveData::Data::badgeAchieveId},
    {48, RowTable::Int, RowEncoding::Value, &SaveData::Data::newUser},
    {49, RowTable::Int, RowEncoding::Value, &SaveData::Data::loveAchieveId},
    {50, RowTable::Int, RowEncoding::Value, &SaveData::Data::strokeNum},
    {51, RowTable::Int, RowEncoding::Bool, &SaveData::Data::babyNotificationFlag},
    {52, RowTable::Int, RowEncoding::Bool, &SaveData::Data::pushNotificationFlag},
    {53, RowTable::Int, RowEncoding::Value, &SaveData::Data::friendStrokeGetNum},
    {54, RowTable::Int, RowEncoding::Value, &SaveData::Data::adUser},
    {55, RowTable::Int, RowEncoding::Value, &SaveData::Data::unityAdsDaily},
    {56, RowTable::Int, RowEncoding::Value, &SaveData::Data::movePlus},
    {57, RowTable::Int, RowEncoding::Value, &SaveData::Data::facebookInviteNum},
    {58, RowTable::Int, RowEncoding::Value, &SaveData::Data::coinNum},
    {59, RowTable::Int, RowEncoding::Value, &SaveData::Data::shuffleNum},
    {60, RowTable::Int, RowEncoding::Value, &SaveData::Data::unlockStroke},
    {61, RowTable::Int, RowEncoding::Value, &SaveData::Data::unityAdsHeartNum},
    {62, RowTable::Int, RowEncoding::Value, &SaveData::Data::trainingExp},
    {6, RowTable::Str, RowEncoding::DecimalText, &SaveData::Data::trainingStaminaTimer},
    {7, RowTable::Str, RowEncoding::DecimalText, &SaveData::Data::dustTimer},
    {63, RowTable::Int, RowEncoding::Value, &SaveData::Data::dustNum},
    {64, RowTable::Int, RowEncoding::Bool, &SaveData::Data::oldHamsterLoadFlag},
    {65, RowTable::Int, RowEncoding::Value, &SaveData::Data::staminaTime},
    {66, RowTable::Int, RowEncoding::Bool, &SaveData::Data::cageStartFlag},
    {67, RowTable::Int, RowEncoding::InvertedBool, &SaveData::Data::trainingNotificationFlag},
    {8, RowTable::Str, RowEncoding::Text, &SaveData::Data::collectionNum},
    {68, RowTable::Int, RowEncoding::Bool, &SaveData::Data::inviteCodeFlag},
    {9, RowTable::Str, RowEncoding::Text, &SaveData::Data::headDress},
    {10, RowTable::Str, RowEncoding::Text, &SaveData::Data::clothesDress},
    {11, RowTable::Str, RowEncoding::Text, &SaveData::Data::faceDress},
    {12, RowTable::Str, RowEncoding::DecimalText, &SaveData::Data::stageFreeTimer},
    {13, RowTable::Str, RowEncoding::DecimalText, &SaveData::Data::strokeFreeTimer},
    {69, RowTable::Int, RowEncoding::Value, &SaveData::Data::bornPercent},
    {70, RowTable::Int, RowEncoding::Value, &SaveData::Data::couplingTime},
    {71, RowTable::Int, RowEncoding::Value, &SaveData::Data::wheelGameReStartOne},
    {72, RowTable::Int, RowEncoding::Value, &SaveData::Data::wheelGameSlow},
    {73, RowTable::Int, RowEncoding::Value, &SaveData::Data::gachaFree},
    {74, RowTable::Int, RowEncoding::Value, &SaveData::Data::dressCapacity},
    {75, RowTable::Int, RowEncoding::Value, &SaveData::Data::raceDaily},
    {76, RowTable::Int, RowEncoding::Value, &SaveData::Data::isPurchase},
    {77, RowTable::Int, RowEncoding::Value, &SaveData::Data::battleEventScore},
    {78, RowTable::Int, RowEncoding::Value, &SaveData::Data::battleEventId},
    {79, RowTable::Int, RowEncoding::Value, &SaveData::Data::collectionGachaTicket},
    {80, RowTable::Int, RowEncoding::Value, &SaveData::Data::dressGachaTicket},
    {81, RowTable::Int, RowEncoding::Value, &SaveData::Data::unityAdsStaminaDaily},
    {82, RowTable::Int, RowEncoding::Value, &SaveData::Data::unityAdsStaminaNum},
    {83, RowTable::Int, RowEncoding::Value, &SaveData::Data::unityAdsDiseaseDaily},
    {84, RowTable::Int, RowEncoding::Value, &SaveData::Data::unityAdsDiseaseNum},
    {85, RowTable::Int, RowEncoding::Value, &SaveData::Data::couplingFree},
    {86, RowTable::Int, RowEncoding::Value, &SaveData::Data::guildEventScore},
    {87, RowTable::Int, RowEncoding::Value, &SaveData::Data::guildEventId},
    {14, RowTable::Str, RowEncoding::DecimalText, &SaveData::Data::collectionGachaTimer},
    {17, RowTable::Str, RowEncoding::Text, &SaveData::Data::cityFood},
    {18, RowTable::Str, RowEncoding::Text, &SaveData::Data::cityRecipe},
    {88, RowTable::Int, RowEncoding::Value, &SaveData::Data::starNum},
    {89, RowTable::Int, RowEncoding::Value, &SaveData::Data::catCapacityBuy},
    {90, RowTable::Int, RowEncoding::Value, &SaveData::Data::extension},
    {91, RowTable::Int, RowEncoding::Value, &SaveData::Data::plusContinue},
    {92, RowTable::Int, RowEncoding::Value, &SaveData::Data::plusContinueOldStage},
    {93, RowTable::Int, RowEncoding::Value, &SaveData::Data::tutorial},
    {94, RowTable::Int, RowEncoding::Value, &SaveData::Data::paper},
    {95, RowTable::Int, RowEncoding::WholeSeconds, &SaveData::Data::lifeVideoTimer},
    {96, RowTable::Int, RowEncoding::Value, &SaveData::Data::harvestCount},
    {97, RowTable::Int, RowEncoding::Value, &SaveData::Data::harvestNotification},
    {98, RowTable::Int, RowEncoding::Value, &SaveData::Data::supportNum},
    {99, RowTable::Int, RowEncoding::Value, &SaveData::Data::dailySupportNum},
    {100, RowTable::Int, RowEncoding::WholeSeconds, &SaveData::Data::requestTimer},
    {101, RowTable::Int, RowEncoding::Value, &SaveData::Data::favoriteAnimalId},
    {102, RowTable::Int, RowEncoding::WholeSeconds, &SaveData::Data::emergencyOrderInTimer},
    {103, RowTable::Int, RowEncoding::WholeSeconds, &SaveData::Data::emergencyOrderOutTimer},
    {104, RowTable::Int, RowEncoding::Value, &SaveData::Data::emergencyOrderMstItemId1},
    {105, RowTable::Int, RowEncoding::Value, &SaveData::Data::emergencyOrderMstItemId2},
    {106, RowTable::Int, RowEncoding::Value, &SaveData::Data::emergencyOrderNeedNum1},
    {107, RowTable::Int, RowEncoding::Value, &SaveData::Data::emergencyOrderNeedNum2},
    {108, RowTable::Int, RowEncoding::Value, &SaveData::Data::emergencyOrderAnimalId},
    {109, RowTable::Int, RowEncoding::Value, &SaveData::Data::emergencyOrderUserId},
    {19, RowTable::Str, RowEncoding::Text, &SaveData::Data::comment},
    {20, RowTable::Str, RowEncoding::Text, &SaveData::Data::extensionFloor},
    {22, RowTable::Str, RowEncoding::Text, &SaveData::Data::emergencyUserName},
    {110, RowTable::Int, RowEncoding::Value, &SaveData::Data::colorhammerPoint},
    {111, RowTable::Int, RowEncoding::WholeSeconds, &SaveData::Data::rouletteVideoTimer},
    {112, RowTable::Int, RowEncoding::Value, &SaveData::Data::rouletteVideoShorter},
    {113, RowTable::Int, RowEncoding::Value, &SaveData::Data::challengeStageId},
    {114, RowTable::Int, RowEncoding::WholeSeconds, &SaveData::Data::challengeStageTimer},
    {21, RowTable::Str, RowEncoding::Text, &SaveData::Data::cityExpand},
    {23, RowTable::Str, RowEncoding::Text, &SaveData::Data::cityMenu},
    {24, RowTable::Str, RowEncoding::Text, &SaveData::Data::cityCookExp},
    {115, RowTable::Int, RowEncoding::Value, &SaveData::Data::favoriteDiamond},
    {116, RowTable::Int, RowEncoding::Value, &SaveData::Data::fortuneTellingType},
    {117, RowTable::Int, RowEncoding::WholeSeconds, &SaveData::Data::fortuneTellingTime},
    {118, RowTable::Int, RowEncoding::WholeSeconds, &SaveData::Data::fortuneTellingCoolTime},
    {122, RowTable::Int, RowEncoding::WholeSeconds, &SaveData::Data::fortuneTellingCoolMaxTime},
    {119, RowTable::Int, RowEncoding::Value, &SaveData::Data::alwaysOpenNews},
    {120, RowTable::Int, RowEncoding::Value, &SaveData::Data::fortuneTellingFlag},
    {121, RowTable::Int, RowEncoding::Value, &SaveData::Data::newMarketFlag},
    {25, RowTable::Str, RowEncoding::Text, &SaveData::Data::collectionFood},
    {26, RowTable::Str, RowEncoding::Text, &SaveData::Data::collectionFoodRank},
    {27, RowTable::Str, RowEncoding::Text, &SaveData::Data::collectionRestaurantRank},
    {28, RowTable::Str, RowEncoding::Text, &SaveData::Data::collectionLoveRank},
    {29, RowTable::Str, RowEncoding::Text, &SaveData::Data::collectionCookingRank},
    {123, RowTable::Int, RowEncoding::Value, &SaveData::Data::babyId},
    {124, RowTable::Int, RowEncoding::Value, &SaveData::Data::babyCount},
    {125, RowTable::Int, RowEncoding::Value, &SaveData::Data::babyCareCount},
    {126, RowTable::Int, RowEncoding::WholeSeconds, &SaveData::Data::babyCoolTime},
    {127, RowTable::Int, RowEncoding::Bool, &SaveData::Data::babyCareFinish},
    {128, RowTable::Int, RowEncoding::WholeSeconds, &SaveData::Data::babyEatTime},
    {129, RowTable::Int, RowEncoding::Value, &SaveData::Data::babySeedNum},
    {30, RowTable::Str, RowEncoding::DecimalText, &SaveData::Data::loginTime},
    {130, RowTable::Int, RowEncoding::Value, &SaveData::Data::missionId1},
    {131, RowTable::Int, RowEncoding::Value, &SaveData::Data::missionCount1},
    {132, RowTable::Int, RowEncoding::Value, &SaveData::Data::missionId2},
    {133, RowTable::Int, RowEncoding::Value, &SaveData::Data::missionCount2},
    {134, RowTable::Int, RowEncoding::Value, &SaveData::Data::missionId3},
    {135, RowTable::Int, RowEncoding::Value, &SaveData::Data::missionCount3},
    {136, RowTable::Int, RowEncoding::Value, &SaveData::Data::missionAchieveReceive},
    {137, RowTable::Int, RowEncoding::Value, &SaveData::Data::missionStartLevel},
    {31, RowTable::Str, RowEncoding::Text, &SaveData::Data::cityDecorationSeed},
    {138, RowTable::Int, RowEncoding::Value, &SaveData::Data::catCapacityMission},
    {139, RowTable::Int, RowEncoding::Bool, &SaveData::Data::isStartMission},
    {32, RowTable::Str, RowEncoding::Text, &SaveData::Data::cityMission},
    {140, RowTable::Int, RowEncoding::Value, &SaveData::Data::newestShopFlag},
}};

// General format with up to `digits` significant digits; "." whatever the locale.
template <class T>
std::string DecimalText(T v, int digits) {
  char buf[64];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, digits);
  return ec == std::errc() ? std::string(buf, end) : "0";
}

template <class T>
T ParseNumber(const std::optional<std::string>& text, T fallback) {
  if (!text) return fallback;
  T out{};
  auto [end, ec] = std::from_chars(text->data(), text->data() + text->size(), out);
  return ec == std::errc() ? out : fallback;
}

int WholeSeconds(float v) {
  if (!std::isfinite(v)) return 0;
  if (v >= 2147483647.0f) return 2147483647;
  if (v <= -2147483648.0f) return -2147483647 - 1;
  return static_cast<int>(v);
}

}  // namespace

std::span<const SaveDataRow> SaveDataRows() {
  return {kRows.data(), kRows.size()};
}

namespace save_data_rows {

int EncodeInt(const SaveDataRow& row, const SaveData::Data& data) {
  switch (row.encoding) {
    case RowEncoding::Bool:
      return data.*std::get<bool SaveData::Data::*>(row.field) ? 1 : 0;
    case RowEncoding::InvertedBool:
      return data.*std::get<bool SaveData::Data::*>(row.field) ? 0 : 1;
    case RowEncoding::WholeSeconds:
      return WholeSeconds(data.*std::get<float SaveData::Data::*>(row.field));
    default:
      return data.*std::get<int SaveData::Data::*>(row.field);
  }
}

void DecodeInt(const SaveDataRow& row, int value, SaveData::Data& data) {
  switch (row.encoding) {
    case RowEncoding::Bool:
      data.*std::get<bool SaveData::Data::*>(row.field) = value != 0;
      break;
    case RowEncoding::InvertedBool:
      data.*std::get<bool SaveData::Data::*>(row.field) = value == 0;
      break;
    case RowEncoding::WholeSeconds:
      data.*std::get<float SaveData::Data::*>(row.field) = static_cast<float>(value);
      break;
    default:
      data.*std::get<int SaveData::Data::*>(row.field) = value;
  }
}

std::optional<std::string> EncodeStr(const SaveDataRow& row, const SaveData::Data& data,
                                     int64_t nowTicks) {
  if (row.encoding == RowEncoding::SaveTimeTicks) return std::to_string(nowTicks);
  return std::visit(
      [&](auto member) -> std::optional<std::string> {
        const auto& v = data.*member;
        using V = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<V, double>) {
          return DecimalText(v, 15);
        } else if constexpr (std::is_same_v<V, float>) {
          return DecimalText(v, 7);
        } else if constexpr (std::is_same_v<V, int64_t>) {
          return std::to_string(v);
        } else if constexpr (std::is_same_v<V, std::optional<std::string>>) {
          return v;
        } else {
          return std::to_string(v);
        }
      },
      row.field);
}

void DecodeStr(const SaveDataRow& row, const std::optional<std::string>& value,
               SaveData::Data& data) {
  std::visit(
      [&](auto member) {
        auto& v = data.*member;
        using V = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<V, double> || std::is_same_v<V, float> ||
                      std::is_same_v<V, int64_t>) {
          v = ParseNumber<V>(value, v);
        } else if constexpr (std::is_same_v<V, std::optional<std::string>>) {
          v = value;
        }
      },
      row.field);
}

namespace {

// Ids of the rows already in a table, with how many rows hold each.
template <class T>
std::map<int, int> StoredIds(const std::vector<T>& rows) {
  std::map<int, int> ids;
  for (const T& r : rows) ++ids[r.Id];
  return ids;
}

}  // namespace

bool Save(ORMAccess& access, const SaveData::Data& data) {
  platform::sql::Database* db = access.dbManager;
  if (!db) return false;
  bool intsOk = false, strsOk = false;
  const auto intIds = StoredIds(
      db->Query<Tbl_Data_Int>(" SELECT * FROM Tbl_Data_Int order by Id asc", {}, &intsOk));
  const auto strIds = StoredIds(
      db->Query<Tbl_Data_Str>(" SELECT * FROM Tbl_Data_Str order by Id asc", {}, &strsOk));
  const int64_t now = engine::Clock::NowTicks();
  auto batch = db->BeginTransaction();
  bool ok = intsOk && strsOk && batch.active();
  for (const SaveDataRow& row : SaveDataRows()) {
    if (!ok) break;
    if (row.table == RowTable::Int) {
      const int v = EncodeInt(row, data);
      ok = intIds.count(row.id)
               ? db->Execute(" Update Tbl_Data_Int set Data = ?  Where Id = ?;", {v, row.id})
               : db->Execute(" INSERT INTO Tbl_Data_Int VALUES(?, ?);", {row.id, v});
    } else {
      const auto text = EncodeStr(row, data, now);
      const platform::sql::Param v =
          text ? platform::sql::Param(*text) : platform::sql::Param(nullptr);
      ok = strIds.count(row.id)
               ? db->Execute(" Update Tbl_Data_Str set Data = ?  Where Id = ?", {v, row.id})
               : db->Execute(" INSERT INTO Tbl_Data_Str VALUES(?, ?);", {row.id, v});
    }
  }
  if (ok && batch.Commit()) return true;
  // The batch rolls back: the last good record stays.
  Debug::LogError("player record not saved: " + db->lastError());
  return false;
}

std::optional<SaveData::Data> Load(ORMAccess& access) {
  // A failed read gives nothing rather than a new player's record, which the
  // next save would write over the player's own.
  auto ints = db_rows::Rows<Tbl_Data_Int>(access.dbManager,
                                          " SELECT * FROM Tbl_Data_Int order by Id asc", {});
  auto strs = db_rows::Rows<Tbl_Data_Str>(access.dbManager,
                                          " SELECT * FROM Tbl_Data_Str order by Id asc", {});
  if (!ints || !strs) return std::nullopt;
  std::map<int, const SaveDataRow*> intRows, strRows;
  for (const SaveDataRow& row : SaveDataRows())
    (row.table == RowTable::Int ? intRows : strRows)[row.id] = &row;
  SaveData::Data data;
  for (const Tbl_Data_Int& r : *ints) {
    auto it = intRows.find(r.Id);
    if (it != intRows.end()) DecodeInt(*it->second, r.Data, data);
  }
  for (const Tbl_Data_Str& r : *strs) {
    auto it = strRows.find(r.Id);
    if (it != strRows.end()) DecodeStr(*it->second, r.Data, data);
  }
  return data;
}

}  // namespace save_data_rows
