/*
 * Turns names of the record's integer rows into row numbers and writes chosen values into the
 * player's record ahead of the first scene. A caller looks a name up with RecordIntRow, then hands
 * the number and a value to WriteStartRecord, which opens the record, decodes the values into its
 * data, settles the logout time and the life timer, and saves. The lookup reads a constant table
 * alone, so it works before a record is open. The two adjustments follow the values, so that they
 * see the lives just asked for, and come before the save, so that they are stored with them.
 */
#include "app/start_record.h"

#include "app/start_stars.h"
#include "engine/core/clock.h"
#include "state/save_data.h"
#include "state/save_data_rows.h"

namespace {

using I = SaveData::tbl_data_int_index;

// Ties a row's spelling to its enumerator, so the number is taken from the enum and follows it
// when rows are renumbered. A row added to the enum can be found by name only once it has an entry
// in the table below; the compiler does not notice a forgotten one, though it does reject an entry
// whose enumerator is gone. The view points at a string literal, which lives as long as the
// program.
struct Name {
  std::string_view name;
  I index;
};

// Every row of the record's integer table by its name.
constexpr Name kIntRows[] = {
    {"user_id", I::user_id},
    {"loginTotal", I::loginTotal},
    {"chancePoint", I::chancePoint},
    {"continuePoint", I::continuePoint},
    {"endressScore", I::endressScore},
    {"hammerPoint", I::hammerPoint},
    {"rainbowPoint", I::rainbowPoint},
    {"continueLoginTotal", I::continueLoginTotal},
    {"totalLoginDay", I::totalLoginDay},
    {"muteFlag", I::muteFlag},
    {"notificationFlag", I::notificationFlag},
    {"addchance", I::addchance},
    {"diamondPoint", I::diamondPoint},
    {"slowPoint", I::slowPoint},
    {"bombPoint", I::bombPoint},
    {"crossPoint", I::crossPoint},
    {"catCapacityCurrent", I::catCapacityCurrent},
    {"level", I::level},
    {"playLockStage", I::playLockStage},
    {"playLockTimer", I::playLockTimer},
    {"incentiveParam", I::incentiveParam},
    {"adCmDiamondFirst", I::adCmDiamondFirst},
    {"continueLoginTotalCat", I::continueLoginTotalCat},
    {"totalLoginDayCat", I::totalLoginDayCat},
    {"strokeAchieveId", I::strokeAchieveId},
    {"eatAchieveId", I::eatAchieveId},
    {"loginDayAchieveId", I::loginDayAchieveId},
    {"catNumAchieveId", I::catNumAchieveId},
    {"stageNumAchieveId", I::stageNumAchieveId},
    {"stageClearAchieveId", I::stageClearAchieveId},
    {"stageGameOverAchieveId", I::stageGameOverAchieveId},
    {"itemUseAchieveId", I::itemUseAchieveId},
    {"levelAchieveId", I::levelAchieveId},
    {"playTimeAchieveId", I::playTimeAchieveId},
    {"stageClearTotal", I::stageClearTotal},
    {"stageGameOverTotal", I::stageGameOverTotal},
    {"itemUseTotal", I::itemUseTotal},
    {"babyCatCapacityCurrent", I::babyCatCapacityCurrent},
    {"tapJoyPoints", I::tapJoyPoints},
    {"eventId", I::eventId},
    {"itemPack", I::itemPack},
    {"eventContinueTicket", I::eventContinueTicket},
    {"eventScore", I::eventScore},
    {"muteSEFlag", I::muteSEFlag},
    {"weeklyEventScore", I::weeklyEventScore},
    {"weeklyEventId", I::weeklyEventId},
    {"badgeNum", I::badgeNum},
    {"badgeAchieveId", I::badgeAchieveId},
    {"newUser", I::newUser},
    {"loveAchieveId", I::loveAchieveId},
    {"strokeNum", I::strokeNum},
    {"babyNotificationFlag", I::babyNotificationFlag},
    {"pushNotificationFlag", I::pushNotificationFlag},
    {"friendStrokeGetNum", I::friendStrokeGetNum},
    {"adUser", I::adUser},
    {"unityAdsDaily", I::unityAdsDaily},
    {"movePlus", I::movePlus},
    {"facebookInviteNum", I::facebookInviteNum},
    {"coinNum", I::coinNum},
    {"shuffleNum", I::shuffleNum},
    {"unlockStroke", I::unlockStroke},
    {"unityAdsHeartNum", I::unityAdsHeartNum},
    {"trainingExp", I::trainingExp},
    {"dustNum", I::dustNum},
    {"oldHamsterLoadFlag", I::oldHamsterLoadFlag},
    {"staminaTime", I::staminaTime},
    {"cageStartFlag", I::cageStartFlag},
    {"trainingNotificationFlag", I::trainingNotificationFlag},
    {"inviteCodeFlag", I::inviteCodeFlag},
    {"bornPercent", I::bornPercent},
    {"couplingTime", I::couplingTime},
    {"wheelGameReStartOne", I::wheelGameReStartOne},
    {"wheelGameSlow", I::wheelGameSlow},
    {"gachaFree", I::gachaFree},
    {"dressCapacity", I::dressCapacity},
    {"raceDaily", I::raceDaily},
    {"isPurchase", I::isPurchase},
    {"battleEventScore", I::battleEventScore},
    {"battleEventId", I::battleEventId},
    {"collectionGachaTicket", I::collectionGachaTicket},
    {"dressGachaTicket", I::dressGachaTicket},
    {"unityAdsStaminaDaily", I::unityAdsStaminaDaily},
    {"unityAdsStaminaNum", I::unityAdsStaminaNum},
    {"unityAdsDiseaseDaily", I::unityAdsDiseaseDaily},
    {"unityAdsDiseaseNum", I::unityAdsDiseaseNum},
    {"couplingFree", I::couplingFree},
    {"guildEventScore", I::guildEventScore},
    {"guildEventId", I::guildEventId},
    {"starNum", I::starNum},
    {"catCapacityBuy", I::catCapacityBuy},
    {"extension", I::extension},
    {"plusContinue", I::plusContinue},
    {"plusContinueOldStage", I::plusContinueOldStage},
    {"tutorial", I::tutorial},
    {"paper", I::paper},
    {"lifeVideoTimer", I::lifeVideoTimer},
    {"harvestCount", I::harvestCount},
    {"harvestNotification", I::harvestNotification},
    {"supportNum", I::supportNum},
    {"dailySupportNum", I::dailySupportNum},
    {"requestTimer", I::requestTimer},
    {"favoriteAnimalId", I::favoriteAnimalId},
    {"emergencyOrderInTimer", I::emergencyOrderInTimer},
    {"emergencyOrderOutTimer", I::emergencyOrderOutTimer},
    {"emergencyOrderMstItemId1", I::emergencyOrderMstItemId1},
    {"emergencyOrderMstItemId2", I::emergencyOrderMstItemId2},
    {"emergencyOrderNeedNum1", I::emergencyOrderNeedNum1},
    {"emergencyOrderNeedNum2", I::emergencyOrderNeedNum2},
    {"emergencyOrderAnimalId", I::emergencyOrderAnimalId},
    {"emergencyOrderUserId", I::emergencyOrderUserId},
    {"colorhammerPoint", I::colorhammerPoint},
    {"rouletteVideoTimer", I::rouletteVideoTimer},
    {"rouletteVideoShorter", I::rouletteVideoShorter},
    {"challengeStageId", I::challengeStageId},
    {"challengeStageTimer", I::challengeStageTimer},
    {"favoriteDiamond", I::favoriteDiamond},
    {"fortuneTellingType", I::fortuneTellingType},
    {"fortuneTellingTime", I::fortuneTellingTime},
    {"fortuneTellingCoolTime", I::fortuneTellingCoolTime},
    {"alwaysOpenNews", I::alwaysOpenNews},
    {"fortuneTellingFlag", I::fortuneTellingFlag},
    {"newMarketFlag", I::newMarketFlag},
    {"fortuneTellingCoolMaxTime", I::fortuneTellingCoolMaxTime},
    {"babyId", I::babyId},
    {"babyCount", I::babyCount},
    {"babyCareCount", I::babyCareCount},
    {"babyCoolTime", I::babyCoolTime},
    {"babyCareFinish", I::babyCareFinish},
    {"babyEatTime", I::babyEatTime},
    {"babySeedNum", I::babySeedNum},
    {"missionId1", I::missionId1},
    {"missionCount1", I::missionCount1},
    {"missionId2", I::missionId2},
    {"missionCount2", I::missionCount2},
    {"missionId3", I::missionId3},
    {"missionCount3", I::missionCount3},
    {"missionAchieveReceive", I::missionAchieveReceive},
    {"missionStartLevel", I::missionStartLevel},
    {"catCapacityMission", I::catCapacityMission},
    {"isStartMission", I::isStartMission},
    {"newestShopFlag", I::newestShopFlag},
};

}  // namespace

// Compares whole names, case included, from the top of the table: "tutorial" gives the number of
// I::tutorial, while "Tutorial" or an empty name gives nullopt. The optional keeps an unknown name
// apart from every row number, so a caller checks it before passing the number on.
std::optional<int> RecordIntRow(std::string_view name) {
  for (const Name& n : kIntRows)
    if (n.name == name) return int(n.index);
  return std::nullopt;
}

// Returns false when no record can be opened or the save fails. An empty list is still a write:
// the logout time is stamped, the life timer is looked at and the record is saved. The timer is
// filled only when lives are below lifeMax() and it stands at zero or less; one already running
// keeps its remaining time.
bool WriteStartRecord(const std::vector<RecordValue>& values) {
  SaveData* owner = OpenStartOwner();
  if (!owner) return false;
  // Each value is matched to its row's description, and DecodeInt uses that to place it in the
  // data, so no row needs its own assignment here. For the pair {number of "tutorial", 21}, the
  // scan stops at nothing until it meets the integer row with that id, then decodes 21 there. The
  // table is compared as well as the id because the number counts only within the integer table. A
  // number that matches no row changes nothing, and the other values are still written.
  for (const RecordValue& v : values)
    for (const SaveDataRow& row : SaveDataRows())
      if (row.table == RowTable::Int && row.id == v.row)
        save_data_rows::DecodeInt(row, v.value, owner->data);
  // The save stamps the record with the time it was written, as the last
  // run's end: the first scene finds it as a restart would, just left, not
  // left since the epoch.
  owner->data.logoutTime = engine::Clock::NowTicks();
  // Short of lives, the next one is a whole wait away, as for a player who
  // has just spent one.
  if (owner->data.chancePoint < owner->data.lifeMax() && owner->data.addChanceTimer <= 0)
    owner->data.addChanceTimer = SaveData::addChanceTime;
  // Until this call the changes exist only in memory, and they stay in the owner's data even when
  // it returns false.
  return owner->Save();
}
