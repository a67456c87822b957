/*
 * Converts the player record to and from two database tables, one for integers and one for text. A
 * fixed list ties each stored id to a field of SaveData::Data and to an encoding, and both
 * directions walk that list, so a field is described once. Save encodes the fields and writes them
 * in a single transaction as updates or inserts; Load starts from a default record and decodes the
 * stored rows over it. The encode and decode functions must agree on the stored form, because one
 * reads what the other wrote in an earlier session.
 */
#include "state/save_data_rows.h"

#include <array>
#include <charconv>
#include <cmath>
#include <map>
#include <set>

#include "engine/core/clock.h"
#include "framework/debug.h"
#include "state/db_rows.h"

namespace {

// Turns an integer-table index into the stored Id. Each index type has its own converter, so
// handing a text index to this one doesn't compile; the RowTable value beside it in the list gets
// no such check.
constexpr int I(SaveData::tbl_data_int_index i) {
  return static_cast<int>(i);
}
// The text-table counterpart. Ids are looked up per table, so the same number can belong to one
// field here and to another in the integer table.
constexpr int S(SaveData::tbl_data_str_index i) {
  return static_cast<int>(i);
}

// The encoding must suit the field's type: Value needs an int, Bool and InvertedBool a bool,
// WholeSeconds a float, otherwise std::get throws when the record is saved or loaded. Ids must be
// unique within a table: with a duplicate, Load's map keeps only the later entry and Save takes
// the INSERT path for the second. Changing an Id makes existing records lose or mix up that field.
// The array size is fixed, so a new entry also needs the 172 raised.
const std::array<SaveDataRow, 172> kRows{{
    {I(SaveData::tbl_data_int_index::user_id), RowTable::Int, RowEncoding::Value,
     &SaveData::Data::user_id},
    {S(SaveData::tbl_data_str_index::deviceId), RowTable::Str, RowEncoding::Text,
     &SaveData::Data::deviceId},
    {S(SaveData::tbl_data_str_index::userName), RowTable::Str, RowEncoding::Text,
     &SaveData::Data::userName},
    {S(SaveData::tbl_data_str_index::playTime), RowTable::Str, RowEncoding::DecimalText,
     &SaveData::Data::playTime},
    {I(SaveData::tbl_data_int_index::loginTotal), RowTable::Int, RowEncoding::Value,
     &SaveData::Data::loginTotal},
    {I(SaveData::tbl_data_int_index::chancePoint), RowTable::Int, RowEncoding::Value,
     &SaveData::Data::chancePoint},
    {S(SaveData::tbl_data_str_index::addChanceTimer), RowTable::Str, RowEncoding::DecimalText,
     &SaveData::Data::addChanceTimer},
    {S(SaveData::tbl_data_str_index::logoutTime), RowTable::Str, RowEncoding::SaveTimeTicks,
     &SaveData::Data::logoutTime},
    {I(SaveData::tbl_data_int_index::continuePoint), RowTable::Int, RowEncoding::Value,
     &SaveData::Data::continuePoint},
    {I(SaveData::tbl_data_int_index::endressScore), RowTable::Int, RowEncoding::Value,
     &SaveData::Data::endressScore},
    {I(SaveData::tbl_data_int_index::hammerPoint), RowTable::Int, RowEncoding::Value,
     &SaveData::Data::hammerPoint},
    {I(SaveData::tbl_data_int_index::rainbowPoint), RowTable::Int, RowEncoding::Value,
     &SaveData::Data::rainbowPoint},
    {I(SaveData::tbl_data_int_index::continueLoginTotal), RowTable::Int, RowEncoding::Value,
     &SaveData::Data::continueLoginTotal},
    {I(SaveData::tbl_data_int_index::totalLoginDay), RowTable::Int, RowEncoding::Value,
     &SaveData::Data::totalLoginDay},
    {I(SaveData::tbl_data_int_index::muteFlag), RowTable::Int, RowEncoding::InvertedBool,
     &SaveData::Data::muteFlag},
    {I(SaveData::tbl_data_int_index::notificationFlag), RowTable::Int, RowEncoding::InvertedBool,
     &SaveData::Data::notificationFlag},
    {I(SaveData::tbl_data_int_index::addchance), RowTable::Int, RowEncoding::Value,
     &SaveData::Data::addChance},
    {I(SaveData::tbl_data_int_index::diamondPoint), RowTable::Int, RowEncoding::Value,
     &SaveData::Data::diamondPoint},
    {I(SaveData::tbl_data_int_index::slowPoint), RowTable::Int, RowEncoding::Value,
     &SaveData::Data::slowPoint},
    {I(SaveData::tbl_data_int_index::bombPoint), RowTable::Int, RowEncoding::Value,
     &SaveData::Data::bombPoint},
    {I(SaveData::tbl_data_int_index::crossPoint), RowTable::Int, RowEncoding::Value,
     &SaveData::Data::crossPoint},
    {I(SaveData::tbl_data_int_index::catCapacityCurrent), RowTable::Int, RowEncoding::Value,
     &SaveData::Data::catCapacityCurrent},
    {I(SaveData::tbl_data_int_index::level), RowTable::Int, RowEncoding::Value,
     &SaveData::Data::level},
    {I(SaveData::tbl_data_int_index::playLockStage), RowTable::Int, RowEncoding::Value,
     &SaveData::Data::playLockStage},
    {I(SaveData::tbl_data_int_index::playLockTimer), RowTable::Int, RowEncoding::WholeSeconds,
     &SaveData::Data::playLockTimer},
    {S(SaveData::tbl_data_str_index::resisteredId), RowTable::Str, RowEncoding::Text,
     &SaveData::Data::resisteredId},
    {I(SaveData::tbl_data_int_index::incentiveParam), RowTable::Int, RowEncoding::Value,
     &SaveData::Data::incentiveParam},
    {I(SaveData::tbl_data_int_index::adCmDiamondFirst), RowTable::Int, RowEncoding::Value,
     &SaveData::Data::adCmDiamondFirst},
    {I(SaveData::tbl_data_int_index::continueLoginTotalCat), RowTable::Int, RowEncoding::Value,
     &SaveData::Data::continueLoginTotalCat},
    {I(SaveData::tbl_data_int_index::totalLoginDayCat), RowTable::Int, RowEncoding::Value,
     &SaveData::Data::totalLoginDayCat},
    {I(SaveData::tbl_data_int_index::strokeAchieveId), RowTable::Int, RowEncoding::Value,
     &SaveData::Data::strokeAchieveId},
    {I(SaveData::tbl_data_int_index::eatAchieveId), RowTable::Int, RowEncoding::Value,
     &SaveData::Data::eatAchieveId},
    {I(SaveData::tbl_data_int_index::loginDayAchieveId), RowTable::Int, RowEncoding::Value,
     &SaveData::Data::loginDayAchieveId},
    {I(SaveData::tbl_data_int_index::catNumAchieveId), RowTable::Int, RowEncoding::Value,
     &SaveData::Data::catNumAchieveId},
    {I(SaveData::tbl_data_int_index::stageNumAchieveId), RowTable::Int, RowEncoding::Value,
     &SaveData::Data::stageNumAchieveId},
    {I(SaveData::tbl_data_int_index::stageClearAchieveId), RowTable::Int, RowEncoding::Value,
     &SaveData::Data::stageClearAchieveId},
    {I(SaveData::tbl_data_int_index::stageGameOverAchieveId), RowTable::Int, RowEncoding::Value,
     &SaveData::Data::stageGameOverAchieveId},
    {I(SaveData::tbl_data_int_index::itemUseAchieveId), RowTable::Int, RowEncoding::Value,
     &SaveData::Data::itemUseAchieveId},
    {I(SaveData::tbl_data_int_index::levelAchieveId), RowTable::Int, RowEncoding::Value,
     &SaveData::Data::levelAchieveId},
    {I(SaveData::tbl_data_int_index::playTimeAchieveId), RowTable::Int, RowEncoding::Value,
     &SaveData::Data::playTimeAchieveId},
    {I(SaveData::tbl_data_int_index::stageClearTotal), RowTable::Int, RowEncoding::Value,
     &SaveData::Data::stageClearTotal},
    {I(SaveData::tbl_data_int_index::stageGameOverTotal), RowTable::Int, RowEncoding::Value,
     &SaveData::Data::stageGameOverTotal},
    {I(SaveData::tbl_data_int_index::itemUseTotal), RowTable::Int, RowEncoding::Value,
     &SaveData::Data::itemUseTotal},
    {I(SaveData::tbl_data_int_index::babyCatCapacityCurrent), RowTable::Int, RowEncoding::Value,
     &SaveData::Data::babyCatCapacityCurrent},
    {I(SaveData::tbl_data_int_index::tapJoyPoints), RowTable::Int, RowEncoding::Value,
     &SaveData::Data::tapJoyPoints},
    {I(SaveData::tbl_data_int_index::eventId), RowTable::Int, RowEncoding::Value,
     &SaveData::Data::eventId},
    {I(SaveData::tbl_data_int_index::itemPack), RowTable::Int, RowEncoding::Value,
     &SaveData::Data::itemPack},
    {I(SaveData::tbl_data_int_index::eventContinueTicket), RowTable::Int, RowEncoding::Value,
     &SaveData::Data::eventContinueTicket},
    {I(SaveData::tbl_data_int_index::eventScore), RowTable::Int, RowEncoding::Value,
     &SaveData::Data::eventScore},
    {I(SaveData::tbl_data_int_index::muteSEFlag), RowTable::Int, RowEncoding::InvertedBool,
     &SaveData::Data::muteSEFlag},
    {I(SaveData::tbl_data_int_index::weeklyEventScore), RowTable::Int, RowEncoding::Value,
     &SaveData::Data::weeklyEventScore},
    {I(SaveData::tbl_data_int_index::weeklyEventId), RowTable::Int, RowEncoding::Value,
     &SaveData::Data::weeklyEventId},
    {I(SaveData::tbl_data_int_index::badgeNum), RowTable::Int, RowEncoding::Value,
     &SaveData::Data::badgeNum},
    {I(SaveData::tbl_data_int_index::badgeAchieveId), RowTable::Int, RowEncoding::Value,
     &SaveData::Data::badgeAchieveId},
    {I(SaveData::tbl_data_int_index::newUser), RowTable::Int, RowEncoding::Value,
     &SaveData::Data::newUser},
    {I(SaveData::tbl_data_int_index::loveAchieveId), RowTable::Int, RowEncoding::Value,
     &SaveData::Data::loveAchieveId},
    {I(SaveData::tbl_data_int_index::strokeNum), RowTable::Int, RowEncoding::Value,
     &SaveData::Data::strokeNum},
    {I(SaveData::tbl_data_int_index::babyNotificationFlag), RowTable::Int, RowEncoding::Bool,
     &SaveData::Data::babyNotificationFlag},
    {I(SaveData::tbl_data_int_index::pushNotificationFlag), RowTable::Int, RowEncoding::Bool,
     &SaveData::Data::pushNotificationFlag},
    {I(SaveData::tbl_data_int_index::friendStrokeGetNum), RowTable::Int, RowEncoding::Value,
     &SaveData::Data::friendStrokeGetNum},
    {I(SaveData::tbl_data_int_index::adUser), RowTable::Int, RowEncoding::Value,
     &SaveData::Data::adUser},
    {I(SaveData::tbl_data_int_index::unityAdsDaily), RowTable::Int, RowEncoding::Value,
     &SaveData::Data::unityAdsDaily},
    {I(SaveData::tbl_data_int_index::movePlus), RowTable::Int, RowEncoding::Value,
     &SaveData::Data::movePlus},
    {I(SaveData::tbl_data_int_index::facebookInviteNum), RowTable::Int, RowEncoding::Value,
     &SaveData::Data::facebookInviteNum},
    {I(SaveData::tbl_data_int_index::coinNum), RowTable::Int, RowEncoding::Value,
     &SaveData::Data::coinNum},
    {I(SaveData::tbl_data_int_index::shuffleNum), RowTable::Int, RowEncoding::Value,
     &SaveData::Data::shuffleNum},
    {I(SaveData::tbl_data_int_index::unlockStroke), RowTable::Int, RowEncoding::Value,
     &SaveData::Data::unlockStroke},
    {I(SaveData::tbl_data_int_index::unityAdsHeartNum), RowTable::Int, RowEncoding::Value,
     &SaveData::Data::unityAdsHeartNum},
    {I(SaveData::tbl_data_int_index::trainingExp), RowTable::Int, RowEncoding::Value,
     &SaveData::Data::trainingExp},
    {S(SaveData::tbl_data_str_index::trainingStaminaTimer), RowTable::Str, RowEncoding::DecimalText,
     &SaveData::Data::trainingStaminaTimer},
    {S(SaveData::tbl_data_str_index::dustTimer), RowTable::Str, RowEncoding::DecimalText,
     &SaveData::Data::dustTimer},
    {I(SaveData::tbl_data_int_index::dustNum), RowTable::Int, RowEncoding::Value,
     &SaveData::Data::dustNum},
    {I(SaveData::tbl_data_int_index::oldHamsterLoadFlag), RowTable::Int, RowEncoding::Bool,
     &SaveData::Data::oldHamsterLoadFlag},
    {I(SaveData::tbl_data_int_index::staminaTime), RowTable::Int, RowEncoding::Value,
     &SaveData::Data::staminaTime},
    {I(SaveData::tbl_data_int_index::cageStartFlag), RowTable::Int, RowEncoding::Bool,
     &SaveData::Data::cageStartFlag},
    {I(SaveData::tbl_data_int_index::trainingNotificationFlag), RowTable::Int,
     RowEncoding::InvertedBool, &SaveData::Data::trainingNotificationFlag},
    {S(SaveData::tbl_data_str_index::collectionNum), RowTable::Str, RowEncoding::Text,
     &SaveData::Data::collectionNum},
    {I(SaveData::tbl_data_int_index::inviteCodeFlag), RowTable::Int, RowEncoding::Bool,
     &SaveData::Data::inviteCodeFlag},
    {S(SaveData::tbl_data_str_index::headDress), RowTable::Str, RowEncoding::Text,
     &SaveData::Data::headDress},
    {S(SaveData::tbl_data_str_index::clothesDress), RowTable::Str, RowEncoding::Text,
     &SaveData::Data::clothesDress},
    {S(SaveData::tbl_data_str_index::faceDress), RowTable::Str, RowEncoding::Text,
     &SaveData::Data::faceDress},
    {S(SaveData::tbl_data_str_index::stageFreeTimer), RowTable::Str, RowEncoding::DecimalText,
     &SaveData::Data::stageFreeTimer},
    {S(SaveData::tbl_data_str_index::strokeFreeTimer), RowTable::Str, RowEncoding::DecimalText,
     &SaveData::Data::strokeFreeTimer},
    {I(SaveData::tbl_data_int_index::bornPercent), RowTable::Int, RowEncoding::Value,
     &SaveData::Data::bornPercent},
    {I(SaveData::tbl_data_int_index::couplingTime), RowTable::Int, RowEncoding::Value,
     &SaveData::Data::couplingTime},
    {I(SaveData::tbl_data_int_index::wheelGameReStartOne), RowTable::Int, RowEncoding::Value,
     &SaveData::Data::wheelGameReStartOne},
    {I(SaveData::tbl_data_int_index::wheelGameSlow), RowTable::Int, RowEncoding::Value,
     &SaveData::Data::wheelGameSlow},
    {I(SaveData::tbl_data_int_index::gachaFree), RowTable::Int, RowEncoding::Value,
     &SaveData::Data::gachaFree},
    {I(SaveData::tbl_data_int_index::dressCapacity), RowTable::Int, RowEncoding::Value,
     &SaveData::Data::dressCapacity},
    {I(SaveData::tbl_data_int_index::raceDaily), RowTable::Int, RowEncoding::Value,
     &SaveData::Data::raceDaily},
    {I(SaveData::tbl_data_int_index::isPurchase), RowTable::Int, RowEncoding::Value,
     &SaveData::Data::isPurchase},
    {I(SaveData::tbl_data_int_index::battleEventScore), RowTable::Int, RowEncoding::Value,
     &SaveData::Data::battleEventScore},
    {I(SaveData::tbl_data_int_index::battleEventId), RowTable::Int, RowEncoding::Value,
     &SaveData::Data::battleEventId},
    {I(SaveData::tbl_data_int_index::collectionGachaTicket), RowTable::Int, RowEncoding::Value,
     &SaveData::Data::collectionGachaTicket},
    {I(SaveData::tbl_data_int_index::dressGachaTicket), RowTable::Int, RowEncoding::Value,
     &SaveData::Data::dressGachaTicket},
    {I(SaveData::tbl_data_int_index::unityAdsStaminaDaily), RowTable::Int, RowEncoding::Value,
     &SaveData::Data::unityAdsStaminaDaily},
    {I(SaveData::tbl_data_int_index::unityAdsStaminaNum), RowTable::Int, RowEncoding::Value,
     &SaveData::Data::unityAdsStaminaNum},
    {I(SaveData::tbl_data_int_index::unityAdsDiseaseDaily), RowTable::Int, RowEncoding::Value,
     &SaveData::Data::unityAdsDiseaseDaily},
    {I(SaveData::tbl_data_int_index::unityAdsDiseaseNum), RowTable::Int, RowEncoding::Value,
     &SaveData::Data::unityAdsDiseaseNum},
    {I(SaveData::tbl_data_int_index::couplingFree), RowTable::Int, RowEncoding::Value,
     &SaveData::Data::couplingFree},
    {I(SaveData::tbl_data_int_index::guildEventScore), RowTable::Int, RowEncoding::Value,
     &SaveData::Data::guildEventScore},
    {I(SaveData::tbl_data_int_index::guildEventId), RowTable::Int, RowEncoding::Value,
     &SaveData::Data::guildEventId},
    {S(SaveData::tbl_data_str_index::collectionGachaTimer), RowTable::Str, RowEncoding::DecimalText,
     &SaveData::Data::collectionGachaTimer},
    {S(SaveData::tbl_data_str_index::cityFood), RowTable::Str, RowEncoding::Text,
     &SaveData::Data::cityFood},
    {S(SaveData::tbl_data_str_index::cityRecipe), RowTable::Str, RowEncoding::Text,
     &SaveData::Data::cityRecipe},
    {I(SaveData::tbl_data_int_index::starNum), RowTable::Int, RowEncoding::Value,
     &SaveData::Data::starNum},
    {I(SaveData::tbl_data_int_index::catCapacityBuy), RowTable::Int, RowEncoding::Value,
     &SaveData::Data::catCapacityBuy},
    {I(SaveData::tbl_data_int_index::extension), RowTable::Int, RowEncoding::Value,
     &SaveData::Data::extension},
    {I(SaveData::tbl_data_int_index::plusContinue), RowTable::Int, RowEncoding::Value,
     &SaveData::Data::plusContinue},
    {I(SaveData::tbl_data_int_index::plusContinueOldStage), RowTable::Int, RowEncoding::Value,
     &SaveData::Data::plusContinueOldStage},
    {I(SaveData::tbl_data_int_index::tutorial), RowTable::Int, RowEncoding::Value,
     &SaveData::Data::tutorial},
    {I(SaveData::tbl_data_int_index::paper), RowTable::Int, RowEncoding::Value,
     &SaveData::Data::paper},
    {I(SaveData::tbl_data_int_index::lifeVideoTimer), RowTable::Int, RowEncoding::WholeSeconds,
     &SaveData::Data::lifeVideoTimer},
    {I(SaveData::tbl_data_int_index::harvestCount), RowTable::Int, RowEncoding::Value,
     &SaveData::Data::harvestCount},
    {I(SaveData::tbl_data_int_index::harvestNotification), RowTable::Int, RowEncoding::Value,
     &SaveData::Data::harvestNotification},
    {I(SaveData::tbl_data_int_index::supportNum), RowTable::Int, RowEncoding::Value,
     &SaveData::Data::supportNum},
    {I(SaveData::tbl_data_int_index::dailySupportNum), RowTable::Int, RowEncoding::Value,
     &SaveData::Data::dailySupportNum},
    {I(SaveData::tbl_data_int_index::requestTimer), RowTable::Int, RowEncoding::WholeSeconds,
     &SaveData::Data::requestTimer},
    {I(SaveData::tbl_data_int_index::favoriteAnimalId), RowTable::Int, RowEncoding::Value,
     &SaveData::Data::favoriteAnimalId},
    {I(SaveData::tbl_data_int_index::emergencyOrderInTimer), RowTable::Int,
     RowEncoding::WholeSeconds, &SaveData::Data::emergencyOrderInTimer},
    {I(SaveData::tbl_data_int_index::emergencyOrderOutTimer), RowTable::Int,
     RowEncoding::WholeSeconds, &SaveData::Data::emergencyOrderOutTimer},
    {I(SaveData::tbl_data_int_index::emergencyOrderMstItemId1), RowTable::Int, RowEncoding::Value,
     &SaveData::Data::emergencyOrderMstItemId1},
    {I(SaveData::tbl_data_int_index::emergencyOrderMstItemId2), RowTable::Int, RowEncoding::Value,
     &SaveData::Data::emergencyOrderMstItemId2},
    {I(SaveData::tbl_data_int_index::emergencyOrderNeedNum1), RowTable::Int, RowEncoding::Value,
     &SaveData::Data::emergencyOrderNeedNum1},
    {I(SaveData::tbl_data_int_index::emergencyOrderNeedNum2), RowTable::Int, RowEncoding::Value,
     &SaveData::Data::emergencyOrderNeedNum2},
    {I(SaveData::tbl_data_int_index::emergencyOrderAnimalId), RowTable::Int, RowEncoding::Value,
     &SaveData::Data::emergencyOrderAnimalId},
    {I(SaveData::tbl_data_int_index::emergencyOrderUserId), RowTable::Int, RowEncoding::Value,
     &SaveData::Data::emergencyOrderUserId},
    {S(SaveData::tbl_data_str_index::comment), RowTable::Str, RowEncoding::Text,
     &SaveData::Data::comment},
    {S(SaveData::tbl_data_str_index::extensionFloor), RowTable::Str, RowEncoding::Text,
     &SaveData::Data::extensionFloor},
    {S(SaveData::tbl_data_str_index::emergencyUserName), RowTable::Str, RowEncoding::Text,
     &SaveData::Data::emergencyUserName},
    {I(SaveData::tbl_data_int_index::colorhammerPoint), RowTable::Int, RowEncoding::Value,
     &SaveData::Data::colorhammerPoint},
    {I(SaveData::tbl_data_int_index::rouletteVideoTimer), RowTable::Int, RowEncoding::WholeSeconds,
     &SaveData::Data::rouletteVideoTimer},
    {I(SaveData::tbl_data_int_index::rouletteVideoShorter), RowTable::Int, RowEncoding::Value,
     &SaveData::Data::rouletteVideoShorter},
    {I(SaveData::tbl_data_int_index::challengeStageId), RowTable::Int, RowEncoding::Value,
     &SaveData::Data::challengeStageId},
    {I(SaveData::tbl_data_int_index::challengeStageTimer), RowTable::Int, RowEncoding::WholeSeconds,
     &SaveData::Data::challengeStageTimer},
    {S(SaveData::tbl_data_str_index::cityExpand), RowTable::Str, RowEncoding::Text,
     &SaveData::Data::cityExpand},
    {S(SaveData::tbl_data_str_index::cityMenu), RowTable::Str, RowEncoding::Text,
     &SaveData::Data::cityMenu},
    {S(SaveData::tbl_data_str_index::cityCookExp), RowTable::Str, RowEncoding::Text,
     &SaveData::Data::cityCookExp},
    {I(SaveData::tbl_data_int_index::favoriteDiamond), RowTable::Int, RowEncoding::Value,
     &SaveData::Data::favoriteDiamond},
    {I(SaveData::tbl_data_int_index::fortuneTellingType), RowTable::Int, RowEncoding::Value,
     &SaveData::Data::fortuneTellingType},
    {I(SaveData::tbl_data_int_index::fortuneTellingTime), RowTable::Int, RowEncoding::WholeSeconds,
     &SaveData::Data::fortuneTellingTime},
    {I(SaveData::tbl_data_int_index::fortuneTellingCoolTime), RowTable::Int,
     RowEncoding::WholeSeconds, &SaveData::Data::fortuneTellingCoolTime},
    {I(SaveData::tbl_data_int_index::fortuneTellingCoolMaxTime), RowTable::Int,
     RowEncoding::WholeSeconds, &SaveData::Data::fortuneTellingCoolMaxTime},
    {I(SaveData::tbl_data_int_index::alwaysOpenNews), RowTable::Int, RowEncoding::Value,
     &SaveData::Data::alwaysOpenNews},
    {I(SaveData::tbl_data_int_index::fortuneTellingFlag), RowTable::Int, RowEncoding::Value,
     &SaveData::Data::fortuneTellingFlag},
    {I(SaveData::tbl_data_int_index::newMarketFlag), RowTable::Int, RowEncoding::Value,
     &SaveData::Data::newMarketFlag},
    {S(SaveData::tbl_data_str_index::collectionFood), RowTable::Str, RowEncoding::Text,
     &SaveData::Data::collectionFood},
    {S(SaveData::tbl_data_str_index::collectionFoodRank), RowTable::Str, RowEncoding::Text,
     &SaveData::Data::collectionFoodRank},
    {S(SaveData::tbl_data_str_index::collectionRestaurantRank), RowTable::Str, RowEncoding::Text,
     &SaveData::Data::collectionRestaurantRank},
    {S(SaveData::tbl_data_str_index::collectionLoveRank), RowTable::Str, RowEncoding::Text,
     &SaveData::Data::collectionLoveRank},
    {S(SaveData::tbl_data_str_index::collectionCookingRank), RowTable::Str, RowEncoding::Text,
     &SaveData::Data::collectionCookingRank},
    {I(SaveData::tbl_data_int_index::babyId), RowTable::Int, RowEncoding::Value,
     &SaveData::Data::babyId},
    {I(SaveData::tbl_data_int_index::babyCount), RowTable::Int, RowEncoding::Value,
     &SaveData::Data::babyCount},
    {I(SaveData::tbl_data_int_index::babyCareCount), RowTable::Int, RowEncoding::Value,
     &SaveData::Data::babyCareCount},
    {I(SaveData::tbl_data_int_index::babyCoolTime), RowTable::Int, RowEncoding::WholeSeconds,
     &SaveData::Data::babyCoolTime},
    {I(SaveData::tbl_data_int_index::babyCareFinish), RowTable::Int, RowEncoding::Bool,
     &SaveData::Data::babyCareFinish},
    {I(SaveData::tbl_data_int_index::babyEatTime), RowTable::Int, RowEncoding::WholeSeconds,
     &SaveData::Data::babyEatTime},
    {I(SaveData::tbl_data_int_index::babySeedNum), RowTable::Int, RowEncoding::Value,
     &SaveData::Data::babySeedNum},
    {S(SaveData::tbl_data_str_index::loginTime), RowTable::Str, RowEncoding::DecimalText,
     &SaveData::Data::loginTime},
    {I(SaveData::tbl_data_int_index::missionId1), RowTable::Int, RowEncoding::Value,
     &SaveData::Data::missionId1},
    {I(SaveData::tbl_data_int_index::missionCount1), RowTable::Int, RowEncoding::Value,
     &SaveData::Data::missionCount1},
    {I(SaveData::tbl_data_int_index::missionId2), RowTable::Int, RowEncoding::Value,
     &SaveData::Data::missionId2},
    {I(SaveData::tbl_data_int_index::missionCount2), RowTable::Int, RowEncoding::Value,
     &SaveData::Data::missionCount2},
    {I(SaveData::tbl_data_int_index::missionId3), RowTable::Int, RowEncoding::Value,
     &SaveData::Data::missionId3},
    {I(SaveData::tbl_data_int_index::missionCount3), RowTable::Int, RowEncoding::Value,
     &SaveData::Data::missionCount3},
    {I(SaveData::tbl_data_int_index::missionAchieveReceive), RowTable::Int, RowEncoding::Value,
     &SaveData::Data::missionAchieveReceive},
    {I(SaveData::tbl_data_int_index::missionStartLevel), RowTable::Int, RowEncoding::Value,
     &SaveData::Data::missionStartLevel},
    {S(SaveData::tbl_data_str_index::cityDecorationSeed), RowTable::Str, RowEncoding::Text,
     &SaveData::Data::cityDecorationSeed},
    {I(SaveData::tbl_data_int_index::catCapacityMission), RowTable::Int, RowEncoding::Value,
     &SaveData::Data::catCapacityMission},
    {I(SaveData::tbl_data_int_index::isStartMission), RowTable::Int, RowEncoding::Bool,
     &SaveData::Data::isStartMission},
    {S(SaveData::tbl_data_str_index::cityMission), RowTable::Str, RowEncoding::Text,
     &SaveData::Data::cityMission},
    {I(SaveData::tbl_data_int_index::newestShopFlag), RowTable::Int, RowEncoding::Value,
     &SaveData::Data::newestShopFlag},
}};

// General format with up to `digits` significant digits; "." whatever the locale.
template <class T>
std::string DecimalText(T v, int digits) {
  // Ample for the longest results asked for here: 15 digits with sign, point and exponent, such as
  // -1.23456789012345e-308, take 22 characters.
  char buf[64];
  // Trailing zeros are dropped, and the exponent form is used once the whole part needs more
  // digits than allowed. With 7 digits the float 90.5 becomes "90.5", but 12345678 becomes
  // "1.234568e+07", which reads back as 12345680.
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, digits);
  // to_chars writes no terminating zero, so the text is built from the two pointers. A failed
  // conversion gives "0", which ParseNumber can still read.
  return ec == std::errc() ? std::string(buf, end) : "0";
}

// Reads back what DecimalText or to_string wrote, whatever the locale. The fallback is returned
// for NULL, for text that doesn't start with a number and for a number out of range for T.
template <class T>
T ParseNumber(const std::optional<std::string>& text, T fallback) {
  if (!text) return fallback;
  T out{};
  auto [end, ec] = std::from_chars(text->data(), text->data() + text->size(), out);
  // Only the error code is tested, not end, so trailing characters are ignored: "12abc" gives 12.
  // Leading spaces or a plus sign aren't skipped and lead to the fallback.
  return ec == std::errc() ? out : fallback;
}

// Drops the fraction toward zero, so 59.9 becomes 59 and -0.5 becomes 0. The tests come before the
// cast because casting a float outside the range of int is undefined.
int WholeSeconds(float v) {
  // NaN compares false with both limits below and would slip through to the cast. Infinities also
  // stop here and give 0 instead of a limit.
  if (!std::isfinite(v)) return 0;
  // As a float this limit is really 2147483648, the first value that no longer fits, so the test
  // has to include equality. The next float below it, 2147483520, fits and is cast.
  if (v >= 2147483647.0f) return 2147483647;
  // The lowest int is written as a subtraction because 2147483648 by itself is too large for an
  // int literal.
  if (v <= -2147483648.0f) return -2147483647 - 1;
  return static_cast<int>(v);
}

}  // namespace

// Hands out a view of the list without copying. kRows has static storage, which lets Load keep
// pointers to its entries.
std::span<const SaveDataRow> SaveDataRows() {
  return {kRows.data(), kRows.size()};
}

namespace save_data_rows {

// Meant for entries of the integer table. The encoding decides which member type std::get asks
// for, and a mismatch with the pointer held in the row throws std::bad_variant_access.
int EncodeInt(const SaveDataRow& row, const SaveData::Data& data) {
  switch (row.encoding) {
    case RowEncoding::Bool:
      return data.*std::get<bool SaveData::Data::*>(row.field) ? 1 : 0;
    case RowEncoding::InvertedBool:
      // Stored the other way round: a muteFlag of true is written as 0 and false as 1. DecodeInt
      // compares with 0 to turn it back.
      return data.*std::get<bool SaveData::Data::*>(row.field) ? 0 : 1;
    case RowEncoding::WholeSeconds:
      // The fraction is lost in storage: a timer at 90.7 is written as 90 and comes back as 90.0.
      return WholeSeconds(data.*std::get<float SaveData::Data::*>(row.field));
    default:
      return data.*std::get<int SaveData::Data::*>(row.field);
  }
}

// Mirror of EncodeInt; a change to one needs the same change in the other, or existing records
// read back wrongly. Only the field named by the row is touched.
void DecodeInt(const SaveDataRow& row, int value, SaveData::Data& data) {
  switch (row.encoding) {
    case RowEncoding::Bool:
      data.*std::get<bool SaveData::Data::*>(row.field) = value != 0;
      break;
    case RowEncoding::InvertedBool:
      // Only a stored 0 means true here; 1 and other numbers mean false.
      data.*std::get<bool SaveData::Data::*>(row.field) = value == 0;
      break;
    case RowEncoding::WholeSeconds:
      // A float holds every whole number exactly only up to 16777216, about 194 days in seconds;
      // larger ones may be rounded to a neighbour.
      data.*std::get<float SaveData::Data::*>(row.field) = static_cast<float>(value);
      break;
    default:
      data.*std::get<int SaveData::Data::*>(row.field) = value;
  }
}

// Gives the text for one entry of the text table, or an empty optional where NULL is to be stored.
// Apart from the save time, the form is chosen by the field's own type, so Text and DecimalText in
// the list don't steer this code.
std::optional<std::string> EncodeStr(const SaveDataRow& row, const SaveData::Data& data,
                                     int64_t nowTicks) {
  // The field's own value is ignored: the row receives the moment of the save. The record in
  // memory isn't changed, since data is const.
  if (row.encoding == RowEncoding::SaveTimeTicks) return std::to_string(nowTicks);
  return std::visit(
      [&](auto member) -> std::optional<std::string> {
        // A reference, so a text field isn't copied just to be inspected. V strips the const and
        // the reference from its type; without that, none of the is_same tests below would match.
        const auto& v = data.*member;
        using V = std::decay_t<decltype(v)>;
        // if constexpr drops the branches that don't apply to V. With a plain if, all of them
        // would have to compile for each field type, and to_chars has no form for text.
        if constexpr (std::is_same_v<V, double>) {
          // Fifteen significant digits keep decimal values short: 0.1 is stored as "0.1". An exact
          // round trip of every double would need 17, so the last bits may change; for a float the
          // matching numbers are 7 and 9.
          return DecimalText(v, 15);
        } else if constexpr (std::is_same_v<V, float>) {
          return DecimalText(v, 7);
        } else if constexpr (std::is_same_v<V, int64_t>) {
          // Whole numbers keep all their digits, which values longer than 15 digits would lose in
          // the form used for doubles.
          return std::to_string(v);
        } else if constexpr (std::is_same_v<V, std::optional<std::string>>) {
          // An unset text stays unset and ends as NULL, so it remains distinct from a text that is
          // present but has no characters.
          return v;
        } else {
          // Would serve int and bool fields. DecodeStr has no branch for them, so such a field
          // belongs in the integer table if it is to be read back.
          return std::to_string(v);
        }
      },
      row.field);
}

// Fills one field from its stored text, again by the field's type. The encoding isn't looked at,
// so the save-time row is read like the others.
void DecodeStr(const SaveDataRow& row, const std::optional<std::string>& value,
               SaveData::Data& data) {
  std::visit(
      [&](auto member) {
        auto& v = data.*member;
        using V = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<V, double> || std::is_same_v<V, float> ||
                      std::is_same_v<V, int64_t>) {
          // The current value is passed as the fallback, so NULL or unreadable text leaves the
          // field alone. Load calls this on a fresh record, where that means the default.
          v = ParseNumber<V>(value, v);
        } else if constexpr (std::is_same_v<V, std::optional<std::string>>) {
          // Unlike with numbers, a stored NULL is copied too and clears a default text.
          v = value;
        }
      },
      row.field);
}

namespace {

// Ids of the rows already in a table.
template <class T>
std::set<int> StoredIds(const std::vector<T>& rows) {
  // Collecting the ids up front lets Save choose between update and insert without a query for
  // each field. A table without rows gives an empty set, and so an insert for each entry.
  std::set<int> ids;
  for (const T& r : rows) ids.insert(r.Id);
  return ids;
}

}  // namespace

// working starts as the set of stored ids and shrinks as they are used, so it must come from a
// read of this same table. Ids still in it after a save belong to rows the list doesn't know; they
// are neither changed nor deleted.
bool InsertAndUpdateInt(platform::sql::Database& db, std::set<int>& working, int itemId,
                        int value) {
  // erase returns 1 when the id was stored and 0 when not, so it tests and removes in one step. If
  // the table holds 1 and 2, saving 2 updates and leaves {1}, while saving 3 inserts. A second
  // call for 2 would then try an insert.
  if (working.erase(itemId))
    return db.Execute(" Update Tbl_Data_Int set Data = ?  Where Id = ?;", {value, itemId});
  // Placeholders are filled by position, and the order differs: the update takes value then id,
  // the insert id then value. The insert names no columns, so it depends on the table having Id
  // before Data.
  return db.Execute(" INSERT INTO Tbl_Data_Int VALUES(?, ?);", {itemId, value});
}

bool InsertAndUpdateStr(platform::sql::Database& db, std::set<int>& working, int itemId,
                        const std::optional<std::string>& value) {
  // An empty optional becomes a null parameter here, so both statements below can take v without a
  // case of their own.
  const platform::sql::Param v =
      value ? platform::sql::Param(*value) : platform::sql::Param(nullptr);
  if (working.erase(itemId))
    return db.Execute(" Update Tbl_Data_Str set Data = ?  Where Id = ?", {v, itemId});
  return db.Execute(" INSERT INTO Tbl_Data_Str VALUES(?, ?);", {itemId, v});
}

// Writes all fields or none. True means the commit succeeded; false covers a missing database, a
// failed id read, a transaction that didn't start, a failed statement and a failed commit.
bool Save(ORMAccess& access, const SaveData::Data& data) {
  platform::sql::Database* db = access.dbManager;
  if (!db) return false;
  // Both start false, so a read has to report success itself. This matters because a failed read
  // could look like an empty table and send all entries down the insert path.
  bool intsOk = false, strsOk = false;
  auto intIds = StoredIds(
      db->Query<Tbl_Data_Int>(" SELECT * FROM Tbl_Data_Int order by Id asc", {}, &intsOk));
  auto strIds = StoredIds(
      db->Query<Tbl_Data_Str>(" SELECT * FROM Tbl_Data_Str order by Id asc", {}, &strsOk));
  const int64_t now = engine::Clock::NowTicks();
  // Holds the writes together, so a failure halfway can't leave some fields new and others old.
  auto batch = db->BeginTransaction();
  // Without an active transaction nothing is written, since single statements couldn't be taken
  // back.
  bool ok = intsOk && strsOk && batch.active();
  for (const SaveDataRow& row : SaveDataRows()) {
    // Stops at the first failure: further writes would be rolled back anyway, and a later error
    // could replace the one left for the caller.
    if (!ok) break;
    // The entry's table picks both the statement and the encoder, and each table keeps its own id
    // set.
    ok = row.table == RowTable::Int
             ? InsertAndUpdateInt(*db, intIds, row.id, EncodeInt(row, data))
             : InsertAndUpdateStr(*db, strIds, row.id, EncodeStr(row, data, now));
  }
  // Else the batch rolls back: the last good record stays, and the
  // database's last error says why.
  return ok && batch.Commit();
}

std::optional<SaveData::Data> Load(ORMAccess& access) {
  // A failed read gives nothing rather than a new player's record, which the
  // next save would write over the player's own.
  auto ints = db_rows::Rows<Tbl_Data_Int>(access.dbManager,
                                          " SELECT * FROM Tbl_Data_Int order by Id asc", {});
  auto strs = db_rows::Rows<Tbl_Data_Str>(access.dbManager,
                                          " SELECT * FROM Tbl_Data_Str order by Id asc", {});
  // Both reads must succeed, as one alone would leave the other table's fields at their defaults.
  // A read that succeeds with no rows isn't a failure: its loop does nothing and those fields keep
  // their defaults.
  if (!ints || !strs) return std::nullopt;
  // One map per table, because an Id identifies a field only together with its table. The values
  // point into the static list, so no entries are copied.
  std::map<int, const SaveDataRow*> intRows, strRows;
  for (const SaveDataRow& row : SaveDataRows())
    (row.table == RowTable::Int ? intRows : strRows)[row.id] = &row;
  // Fields without a stored row keep the values set here. An entry added to the list thus loads
  // from an older record with its default, and the next Save inserts its row.
  SaveData::Data data;
  for (const Tbl_Data_Int& r : *ints) {
    auto it = intRows.find(r.Id);
    // Rows with an unknown Id are skipped, so a record holding ids that are no longer in the list
    // still loads.
    if (it != intRows.end()) DecodeInt(*it->second, r.Data, data);
  }
  // Decoding a row reads no other field, so the two loops don't depend on their order.
  for (const Tbl_Data_Str& r : *strs) {
    auto it = strRows.find(r.Id);
    if (it != strRows.end()) DecodeStr(*it->second, r.Data, data);
  }
  return data;
}

}  // namespace save_data_rows
