/*
 * Writes the player record as a text of integers and reads one back, both driven by one table that
 * pairs each position with a field and an integer form. Joining runs every table row through
 * Encode. Restoring parses the whole text with ParsePart first, then hands each value to
 * SetUserItems, which calls Decode and stops sound for a mute flag that ends up set. Joining reads
 * the object it is called on, while setting and restoring are static and act on
 * SaveData::instance(). A compile-time check ties forms to field types, so Encode and Decode need
 * no error path.
 */
#include "state/status_join.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "framework/debug.h"
#include "framework/text_split.h"

namespace {

// The text carries no names, so moving or inserting a row would make stored texts load into the
// wrong fields. A new row belongs at the end, where a shorter, older text leaves its field alone.
// The array size has to grow with it; a size larger than the rows given leaves zeroed rows with
// position 0, which FormsFitFields rejects. Flags 43, 44, 45 and 64 are InvertedBool: set is
// written as 0.
constexpr std::array<StatusJoinItem, 141> kItems{{
    {0, RowEncoding::Value, &SaveData::Data::continuePoint},
    {1, RowEncoding::Value, &SaveData::Data::hammerPoint},
    {2, RowEncoding::Value, &SaveData::Data::rainbowPoint},
    {3, RowEncoding::Value, &SaveData::Data::addChance},
    {4, RowEncoding::Value, &SaveData::Data::diamondPoint},
    {5, RowEncoding::Value, &SaveData::Data::slowPoint},
    {6, RowEncoding::Value, &SaveData::Data::bombPoint},
    {7, RowEncoding::Value, &SaveData::Data::crossPoint},
    {8, RowEncoding::Value, &SaveData::Data::playLockStage},
    {9, RowEncoding::Value, &SaveData::Data::catCapacityCurrent},
    {10, RowEncoding::Value, &SaveData::Data::incentiveParam},
    {11, RowEncoding::Value, &SaveData::Data::adCmDiamondFirst},
    {12, RowEncoding::Value, &SaveData::Data::chancePoint},
    {13, RowEncoding::Value, &SaveData::Data::strokeAchieveId},
    {14, RowEncoding::Value, &SaveData::Data::eatAchieveId},
    {15, RowEncoding::WholeSeconds, &SaveData::Data::playTime},
    {16, RowEncoding::Value, &SaveData::Data::totalLoginDay},
    {17, RowEncoding::Value, &SaveData::Data::continueLoginTotal},
    {18, RowEncoding::Value, &SaveData::Data::totalLoginDayCat},
    {19, RowEncoding::Value, &SaveData::Data::continueLoginTotalCat},
    {20, RowEncoding::Value, &SaveData::Data::loginDayAchieveId},
    {21, RowEncoding::Value, &SaveData::Data::catNumAchieveId},
    {22, RowEncoding::Value, &SaveData::Data::stageNumAchieveId},
    {23, RowEncoding::Value, &SaveData::Data::stageClearAchieveId},
    {24, RowEncoding::Value, &SaveData::Data::stageGameOverAchieveId},
    {25, RowEncoding::Value, &SaveData::Data::itemUseAchieveId},
    {26, RowEncoding::Value, &SaveData::Data::levelAchieveId},
    {27, RowEncoding::Value, &SaveData::Data::playTimeAchieveId},
    {28, RowEncoding::Value, &SaveData::Data::stageClearTotal},
    {29, RowEncoding::Value, &SaveData::Data::stageGameOverTotal},
    {30, RowEncoding::Value, &SaveData::Data::itemUseTotal},
    {31, RowEncoding::Value, &SaveData::Data::babyCatCapacityCurrent},
    {32, RowEncoding::Value, &SaveData::Data::tapJoyPoints},
    {33, RowEncoding::Value, &SaveData::Data::eventId},
    {34, RowEncoding::Value, &SaveData::Data::itemPack},
    {35, RowEncoding::Value, &SaveData::Data::eventContinueTicket},
    {36, RowEncoding::Value, &SaveData::Data::eventScore},
    {37, RowEncoding::Value, &SaveData::Data::weeklyEventScore},
    {38, RowEncoding::Value, &SaveData::Data::weeklyEventId},
    {39, RowEncoding::Value, &SaveData::Data::badgeAchieveId},
    {40, RowEncoding::Value, &SaveData::Data::newUser},
    {41, RowEncoding::Value, &SaveData::Data::loveAchieveId},
    {42, RowEncoding::Value, &SaveData::Data::strokeNum},
    {43, RowEncoding::InvertedBool, &SaveData::Data::muteFlag},
    {44, RowEncoding::InvertedBool, &SaveData::Data::muteSEFlag},
    {45, RowEncoding::InvertedBool, &SaveData::Data::notificationFlag},
    {46, RowEncoding::Bool, &SaveData::Data::babyNotificationFlag},
    {47, RowEncoding::Bool, &SaveData::Data::pushNotificationFlag},
    {48, RowEncoding::Value, &SaveData::Data::friendStrokeGetNum},
    {49, RowEncoding::Value, &SaveData::Data::adUser},
    {50, RowEncoding::Value, &SaveData::Data::unityAdsDaily},
    {51, RowEncoding::Value, &SaveData::Data::movePlus},
    {52, RowEncoding::Value, &SaveData::Data::facebookInviteNum},
    {53, RowEncoding::Value, &SaveData::Data::coinNum},
    {54, RowEncoding::Value, &SaveData::Data::shuffleNum},
    {55, RowEncoding::Value, &SaveData::Data::unlockStroke},
    {56, RowEncoding::Value, &SaveData::Data::unityAdsHeartNum},
    {57, RowEncoding::Value, &SaveData::Data::trainingExp},
    {58, RowEncoding::WholeSeconds, &SaveData::Data::trainingStaminaTimer},
    {59, RowEncoding::WholeSeconds, &SaveData::Data::dustTimer},
    {60, RowEncoding::Value, &SaveData::Data::dustNum},
    {61, RowEncoding::Bool, &SaveData::Data::oldHamsterLoadFlag},
    {62, RowEncoding::Value, &SaveData::Data::staminaTime},
    {63, RowEncoding::Bool, &SaveData::Data::cageStartFlag},
    {64, RowEncoding::InvertedBool, &SaveData::Data::trainingNotificationFlag},
    {65, RowEncoding::Bool, &SaveData::Data::inviteCodeFlag},
    {66, RowEncoding::WholeSeconds, &SaveData::Data::stageFreeTimer},
    {67, RowEncoding::WholeSeconds, &SaveData::Data::strokeFreeTimer},
    {68, RowEncoding::Value, &SaveData::Data::bornPercent},
    {69, RowEncoding::Value, &SaveData::Data::couplingTime},
    {70, RowEncoding::Value, &SaveData::Data::wheelGameReStartOne},
    {71, RowEncoding::Value, &SaveData::Data::wheelGameSlow},
    {72, RowEncoding::Value, &SaveData::Data::gachaFree},
    {73, RowEncoding::Value, &SaveData::Data::dressCapacity},
    {74, RowEncoding::Value, &SaveData::Data::raceDaily},
    {75, RowEncoding::Value, &SaveData::Data::isPurchase},
    {76, RowEncoding::Value, &SaveData::Data::battleEventScore},
    {77, RowEncoding::Value, &SaveData::Data::battleEventId},
    {78, RowEncoding::Value, &SaveData::Data::collectionGachaTicket},
    {79, RowEncoding::Value, &SaveData::Data::dressGachaTicket},
    {80, RowEncoding::Value, &SaveData::Data::unityAdsStaminaDaily},
    {81, RowEncoding::Value, &SaveData::Data::unityAdsStaminaNum},
    {82, RowEncoding::Value, &SaveData::Data::unityAdsDiseaseDaily},
    {83, RowEncoding::Value, &SaveData::Data::unityAdsDiseaseNum},
    {84, RowEncoding::Value, &SaveData::Data::couplingFree},
    {85, RowEncoding::Value, &SaveData::Data::guildEventScore},
    {86, RowEncoding::Value, &SaveData::Data::guildEventId},
    {87, RowEncoding::WholeSeconds, &SaveData::Data::collectionGachaTimer},
    {88, RowEncoding::Value, &SaveData::Data::starNum},
    {89, RowEncoding::Value, &SaveData::Data::catCapacityBuy},
    {90, RowEncoding::Value, &SaveData::Data::extension},
    {91, RowEncoding::Value, &SaveData::Data::plusContinue},
    {92, RowEncoding::Value, &SaveData::Data::plusContinueOldStage},
    {93, RowEncoding::Value, &SaveData::Data::tutorial},
    {94, RowEncoding::Value, &SaveData::Data::paper},
    {95, RowEncoding::WholeSeconds, &SaveData::Data::lifeVideoTimer},
    {96, RowEncoding::Value, &SaveData::Data::harvestCount},
    {97, RowEncoding::Value, &SaveData::Data::harvestNotification},
    {98, RowEncoding::Value, &SaveData::Data::supportNum},
    {99, RowEncoding::Value, &SaveData::Data::dailySupportNum},
    {100, RowEncoding::WholeSeconds, &SaveData::Data::requestTimer},
    {101, RowEncoding::Value, &SaveData::Data::favoriteAnimalId},
    {102, RowEncoding::WholeSeconds, &SaveData::Data::emergencyOrderInTimer},
    {103, RowEncoding::WholeSeconds, &SaveData::Data::emergencyOrderOutTimer},
    {104, RowEncoding::Value, &SaveData::Data::emergencyOrderMstItemId1},
    {105, RowEncoding::Value, &SaveData::Data::emergencyOrderMstItemId2},
    {106, RowEncoding::Value, &SaveData::Data::emergencyOrderNeedNum1},
    {107, RowEncoding::Value, &SaveData::Data::emergencyOrderNeedNum2},
    {108, RowEncoding::Value, &SaveData::Data::emergencyOrderAnimalId},
    {109, RowEncoding::Value, &SaveData::Data::emergencyOrderUserId},
    {110, RowEncoding::Value, &SaveData::Data::colorhammerPoint},
    {111, RowEncoding::WholeSeconds, &SaveData::Data::rouletteVideoTimer},
    {112, RowEncoding::Value, &SaveData::Data::rouletteVideoShorter},
    {113, RowEncoding::Value, &SaveData::Data::challengeStageId},
    {114, RowEncoding::WholeSeconds, &SaveData::Data::challengeStageTimer},
    {115, RowEncoding::Value, &SaveData::Data::favoriteDiamond},
    {116, RowEncoding::Value, &SaveData::Data::fortuneTellingType},
    {117, RowEncoding::WholeSeconds, &SaveData::Data::fortuneTellingTime},
    {118, RowEncoding::WholeSeconds, &SaveData::Data::fortuneTellingCoolTime},
    {119, RowEncoding::Value, &SaveData::Data::alwaysOpenNews},
    {120, RowEncoding::Value, &SaveData::Data::fortuneTellingFlag},
    {121, RowEncoding::Value, &SaveData::Data::newMarketFlag},
    {122, RowEncoding::WholeSeconds, &SaveData::Data::fortuneTellingCoolMaxTime},
    {123, RowEncoding::Value, &SaveData::Data::babyId},
    {124, RowEncoding::Value, &SaveData::Data::babyCount},
    {125, RowEncoding::Value, &SaveData::Data::babyCareCount},
    {126, RowEncoding::WholeSeconds, &SaveData::Data::babyCoolTime},
    {127, RowEncoding::Bool, &SaveData::Data::babyCareFinish},
    {128, RowEncoding::WholeSeconds, &SaveData::Data::babyEatTime},
    {129, RowEncoding::Value, &SaveData::Data::babySeedNum},
    {130, RowEncoding::Value, &SaveData::Data::missionId1},
    {131, RowEncoding::Value, &SaveData::Data::missionCount1},
    {132, RowEncoding::Value, &SaveData::Data::missionId2},
    {133, RowEncoding::Value, &SaveData::Data::missionCount2},
    {134, RowEncoding::Value, &SaveData::Data::missionId3},
    {135, RowEncoding::Value, &SaveData::Data::missionCount3},
    {136, RowEncoding::Value, &SaveData::Data::missionAchieveReceive},
    {137, RowEncoding::Value, &SaveData::Data::missionStartLevel},
    {138, RowEncoding::Value, &SaveData::Data::catCapacityMission},
    {139, RowEncoding::Bool, &SaveData::Data::isStartMission},
    {140, RowEncoding::Value, &SaveData::Data::newestShopFlag},
}};

// Each form reads and writes only the field type it is meant for.
constexpr bool FormsFitFields() {
  for (size_t i = 0; i < kItems.size(); ++i) {
    const StatusJoinItem& item = kItems[i];
    // SetUserItems uses a position directly as an array index and JoinUserItems writes in array
    // order, so the two agree only while each position equals its index.
    if (item.position != int(i)) return false;
    bool fits = false;
    switch (item.form) {
      case RowEncoding::Value:
        fits = std::holds_alternative<int SaveData::Data::*>(item.field);
        break;
      case RowEncoding::Bool:
      case RowEncoding::InvertedBool:
        fits = std::holds_alternative<bool SaveData::Data::*>(item.field);
        break;
      case RowEncoding::WholeSeconds:
        fits = std::holds_alternative<float SaveData::Data::*>(item.field) ||
               std::holds_alternative<double SaveData::Data::*>(item.field);
        break;
      // A form without a case above leaves fits false, so the build stops rather than let the
      // default branch of Encode and Decode treat it as a clock.
      default:
        break;
    }
    if (!fits) return false;
  }
  return true;
}
// Without this check a mismatched row would show only at run time, as std::bad_variant_access from
// the std::get calls below.
static_assert(FormsFitFields());

// Truncated toward zero; a clock beyond the 32-bit range keeps its sign's
// limit rather than overflowing.
int WholeSeconds(double seconds) {
  // NaN compares false with both limits, so it would reach the cast, where converting it to int is
  // undefined.
  if (std::isnan(seconds)) return 0;
  // Both int limits are exact as doubles: 3e9 gives 2147483647 and -3e9 gives -2147483648. The
  // limits must be tested before the cast, which is undefined for a value that does not fit.
  if (seconds >= double(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
  if (seconds <= double(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
  return static_cast<int>(seconds);
}

int Encode(const StatusJoinItem& item, const SaveData::Data& data) {
  switch (item.form) {
    case RowEncoding::Value:
      return data.*std::get<int SaveData::Data::*>(item.field);
    case RowEncoding::Bool:
      return data.*std::get<bool SaveData::Data::*>(item.field) ? 1 : 0;
    case RowEncoding::InvertedBool:
      // A true muteFlag is written as 0 and a false one as 1, so 1 in the text means that the
      // music is on.
      return data.*std::get<bool SaveData::Data::*>(item.field) ? 0 : 1;
    default:
      // Only WholeSeconds gets here, as FormsFitFields lets no other form through. get_if gives
      // null for a double field, which then takes the last line; a float widens to double without
      // loss before it is truncated.
      if (auto* f = std::get_if<float SaveData::Data::*>(&item.field))
        return WholeSeconds(data.**f);
      return WholeSeconds(data.*std::get<double SaveData::Data::*>(item.field));
  }
}

// Stores one integer from the text in its field, with no range check. Stopping the sound is left
// to SetUserItems.
void Decode(const StatusJoinItem& item, int value, SaveData::Data& data) {
  switch (item.form) {
    case RowEncoding::Value:
      data.*std::get<int SaveData::Data::*>(item.field) = value;
      break;
    case RowEncoding::Bool:
      // Any nonzero value counts as set, so 2 and -1 both give true, and joining the record again
      // writes 1 for them.
      data.*std::get<bool SaveData::Data::*>(item.field) = value != 0;
      break;
    case RowEncoding::InvertedBool:
      data.*std::get<bool SaveData::Data::*>(item.field) = value == 0;
      break;
    default:
      // A float holds every whole number only up to 16777216, so a larger value may be rounded:
      // 16777217 is stored as 16777216. A double field takes every int exactly.
      if (auto* f = std::get_if<float SaveData::Data::*>(&item.field))
        data.** f = static_cast<float>(value);
      else
        data.*std::get<double SaveData::Data::*>(item.field) = value;
      break;
  }
}

// A decimal 32-bit integer, an optional "-" and digits, nothing else.
std::optional<int> ParsePart(std::string_view part) {
  if (part.empty() || part.front() == '+') return std::nullopt;
  int value = 0;
  // from_chars skips no spaces and stops at the first character it cannot use: "7.5" gives 7 with
  // end at the dot, which the comparison below turns down. A number too large for int, such as
  // 99999999999, sets ec. Leading zeros pass, so "007" is 7.
  auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), value);
  if (ec != std::errc() || end != part.data() + part.size()) return std::nullopt;
  return value;
}

}  // namespace

std::span<const StatusJoinItem> StatusJoinItems() {
  return kItems;
}

// Builds the text from this object's data in table order; a record whose first three fields are 5,
// 7 and 0 begins "5_7_0".
std::string SaveData::JoinUserItems() {
  std::string text;
  for (const StatusJoinItem& item : kItems) {
    // The separator goes before every part but the first. One at the end would add an empty part,
    // which RestoreUserItems refuses.
    if (item.position > 0) text += '_';
    text += std::to_string(Encode(item, data));
  }
  return text;
}

// Sets one position on the current instance from the value as the text carries it:
// SetUserItems(43, 0) makes muteFlag true. With no instance, or an index outside 0 to 140, it
// returns without a change or a message.
void SaveData::SetUserItems(int index, int itemNum) {
  SaveData* owner = instance();
  if (!owner || index < 0 || index >= int(kItems.size())) return;
  const StatusJoinItem& item = kItems[size_t(index)];
  Decode(item, itemNum, owner->data);
  RecordShell* shell = owner->mainManager;
  // The field is already set here, so a missing shell skips only the sound calls.
  if (!shell) return;
  // These test the decoded flag, because itemNum has the opposite sense, and so must follow
  // Decode. Clearing a flag starts nothing here. 43 and 44 are the table positions of muteFlag and
  // muteSEFlag and must stay equal to them.
  if (index == 43 && owner->data.muteFlag) shell->StopBgm();
  if (index == 44 && owner->data.muteSEFlag) shell->StopSoundAll();
}

bool SaveData::RestoreUserItems(std::string_view text) {
  // Every part is checked before any is set, so a damaged text leaves the
  // record as it was.
  std::vector<int> values;
  for (std::string_view part : SplitPieces(text, "_")) {
    std::optional<int> value = ParsePart(part);
    if (!value) {
      // values holds the parts accepted so far, so its size is the zero-based number of the bad
      // part: "5_x_7" reports part 1.
      Debug::LogError("user_items: part " + std::to_string(values.size()) +
                      " is not a decimal integer; nothing restored");
      return false;
    }
    values.push_back(*value);
  }
  // "5_7" sets positions 0 and 1 and leaves the other 139 as they are; parts past position 140 are
  // dropped, though they had to parse too. Going through SetUserItems rather than Decode makes a
  // restored mute stop the sound.
  for (size_t i = 0; i < values.size() && i < kItems.size(); ++i) SetUserItems(int(i), values[i]);
  return true;
}
