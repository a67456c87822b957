#pragma once
// The player record and its owner. The owner here is only what the storage
// layer needs: the one live instance, its record and its access objects.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "state/old_tables.h"

class ORMAccess;
class ORMAccessMst;

class SaveData : public engine::Behaviour {
 public:
  // Row ids of the record's fields in Tbl_Data_Int and Tbl_Data_Str.
  enum class tbl_data_int_index {
    user_id = 0,
    loginTotal = 1,
    chancePoint = 2,
    continuePoint = 3,
    endressScore = 4,
    hammerPoint = 5,
    rainbowPoint = 6,
    continueLoginTotal = 7,
    totalLoginDay = 8,
    muteFlag = 9,
    notificationFlag = 10,
    addchance = 11,
    diamondPoint = 12,
    slowPoint = 13,
    bombPoint = 14,
    crossPoint = 15,
    catCapacityCurrent = 16,
    level = 17,
    playLockStage = 18,
    playLockTimer = 19,
    incentiveParam = 20,
    adCmDiamondFirst = 21,
    continueLoginTotalCat = 22,
    totalLoginDayCat = 23,
    strokeAchieveId = 24,
    eatAchieveId = 25,
    loginDayAchieveId = 26,
    catNumAchieveId = 27,
    stageNumAchieveId = 28,
    stageClearAchieveId = 29,
    stageGameOverAchieveId = 30,
    itemUseAchieveId = 31,
    levelAchieveId = 32,
    playTimeAchieveId = 33,
    stageClearTotal = 34,
    stageGameOverTotal = 35,
    itemUseTotal = 36,
    babyCatCapacityCurrent = 37,
    tapJoyPoints = 38,
    eventId = 39,
    itemPack = 40,
    eventContinueTicket = 41,
    eventScore = 42,
    muteSEFlag = 43,
    weeklyEventScore = 44,
    weeklyEventId = 45,
    badgeNum = 46,
    badgeAchieveId = 47,
    newUser = 48,
    loveAchieveId = 49,
    strokeNum = 50,
    babyNotificationFlag = 51,
    pushNotificationFlag = 52,
    friendStrokeGetNum = 53,
    adUser = 54,
    unityAdsDaily = 55,
    movePlus = 56,
    facebookInviteNum = 57,
    coinNum = 58,
    shuffleNum = 59,
    unlockStroke = 60,
    unityAdsHeartNum = 61,
    trainingExp = 62,
    dustNum = 63,
    oldHamsterLoadFlag = 64,
    staminaTime = 65,
    cageStartFlag = 66,
    trainingNotificationFlag = 67,
    inviteCodeFlag = 68,
    bornPercent = 69,
    couplingTime = 70,
    wheelGameReStartOne = 71,
    wheelGameSlow = 72,
    gachaFree = 73,
    dressCapacity = 74,
    raceDaily = 75,
    isPurchase = 76,
    battleEventScore = 77,
    battleEventId = 78,
    collectionGachaTicket = 79,
    dressGachaTicket = 80,
    unityAdsStaminaDaily = 81,
    unityAdsStaminaNum = 82,
    unityAdsDiseaseDaily = 83,
    unityAdsDiseaseNum = 84,
    couplingFree = 85,
    guildEventScore = 86,
    guildEventId = 87,
    starNum = 88,
    catCapacityBuy = 89,
    extension = 90,
    plusContinue = 91,
    plusContinueOldStage = 92,
    tutorial = 93,
    paper = 94,
    lifeVideoTimer = 95,
    harvestCount = 96,
    harvestNotification = 97,
    supportNum = 98,
    dailySupportNum = 99,
    requestTimer = 100,
    favoriteAnimalId = 101,
    emergencyOrderInTimer = 102,
    emergencyOrderOutTimer = 103,
    emergencyOrderMstItemId1 = 104,
    emergencyOrderMstItemId2 = 105,
    emergencyOrderNeedNum1 = 106,
    emergencyOrderNeedNum2 = 107,
    emergencyOrderAnimalId = 108,
    emergencyOrderUserId = 109,
    colorhammerPoint = 110,
    rouletteVideoTimer = 111,
    rouletteVideoShorter = 112,
    challengeStageId = 113,
    challengeStageTimer = 114,
    favoriteDiamond = 115,
    fortuneTellingType = 116,
    fortuneTellingTime = 117,
    fortuneTellingCoolTime = 118,
    alwaysOpenNews = 119,
    fortuneTellingFlag = 120,
    newMarketFlag = 121,
    fortuneTellingCoolMaxTime = 122,
    babyId = 123,
    babyCount = 124,
    babyCareCount = 125,
    babyCoolTime = 126,
    babyCareFinish = 127,
    babyEatTime = 128,
    babySeedNum = 129,
    missionId1 = 130,
    missionCount1 = 131,
    missionId2 = 132,
    missionCount2 = 133,
    missionId3 = 134,
    missionCount3 = 135,
    missionAchieveReceive = 136,
    missionStartLevel = 137,
    catCapacityMission = 138,
    isStartMission = 139,
    newestShopFlag = 140,
    total = 141,
  };
  enum class tbl_data_str_index {
    deviceId = 0,
    userName = 1,
    playTime = 2,
    addChanceTimer = 3,
    logoutTime = 4,
    resisteredId = 5,
    trainingStaminaTimer = 6,
    dustTimer = 7,
    collectionNum = 8,
    headDress = 9,
    clothesDress = 10,
    faceDress = 11,
    stageFreeTimer = 12,
    strokeFreeTimer = 13,
    collectionGachaTimer = 14,
    cityFruit = 15,
    cityVegetables = 16,
    cityFood = 17,
    cityRecipe = 18,
    comment = 19,
    extensionFloor = 20,
    cityExpand = 21,
    emergencyUserName = 22,
    cityMenu = 23,
    cityCookExp = 24,
    collectionFood = 25,
    collectionFoodRank = 26,
    collectionRestaurantRank = 27,
    collectionLoveRank = 28,
    collectionCookingRank = 29,
    loginTime = 30,
    cityDecorationSeed = 31,
    cityMission = 32,
    total = 33,
  };

  // The player record. The constructor gives a new player's record.
  struct Data {
    // the player's number on the game server, taken from the server's user status; marks the
    // player's own lines in rankings and guild lists
    int user_id = 0;
    // the device identifier that the server assigned; empty until the first status upload answers
    // (copied to the process-wide device id after loading)
    std::optional<std::string> deviceId;
    // the player's display name
    std::optional<std::string> userName = "";
    // stars earned per normal stage, index = stage number - 1
    std::vector<int> stageStars;
    // total seconds of stage play
    double playTime = 0.0;
    // number of logins counted so far
    int loginTotal = 0;
    // lives (hearts) available for stage play
    int chancePoint = 5;
    // seconds until the next life is added (one life every 1800 s up to 5 + addChance)
    float addChanceTimer = 0.0f;
    // clock ticks of the last save, used for the offline catch-up at start
    int64_t logoutTime = 0;
    // continue tickets
    int continuePoint = 0;
    // best score of the endless mode, shown in the records screen (nothing in the game raises it)
    int endressScore = 0;
    // hammer boosters owned
    int hammerPoint = 0;
    // rainbow boosters owned
    int rainbowPoint = 0;
    // consecutive login days (login bonus)
    int continueLoginTotal = 0;
    // total login days
    int totalLoginDay = 0;
    // background music muted
    bool muteFlag = false;
    // life-refill notifications wanted
    bool notificationFlag = false;
    // extra life slots above the base 5
    int addChance = 0;
    // diamonds (premium currency)
    int diamondPoint = 20;
    // slow boosters owned
    int slowPoint = 0;
    // bomb boosters owned
    int bombPoint = 0;
    // cross boosters owned
    int crossPoint = 0;
    // base number of pets the houses hold
    int catCapacityCurrent = 1;
    // player level (id of the level master row)
    int level = 1;
    // first stage of the next locked block of stages
    int playLockStage = 35;
    // seconds left on the play-lock wait; -1 when no wait runs
    float playLockTimer = -1.0f;
    // the contact id issued by the server, shown in the settings and used for support and sharing
    std::optional<std::string> resisteredId;
    // information-dialog incentives already received, one decimal digit per incentive (digit n-1
    // for incentive n)
    int incentiveParam = 0;
    // 1 once the first video reward paid diamonds
    int adCmDiamondFirst = 0;
    // consecutive login days of the pet side (login bonus)
    int continueLoginTotalCat = 0;
    // total login days of the pet side
    int totalLoginDayCat = 0;
    // achievement progress id (exchanged with the server status only)
    int strokeAchieveId = 0;
    // achievement progress id (exchanged with the server status only)
    int eatAchieveId = 0;
    // achievement progress id (exchanged with the server status only)
    int loginDayAchieveId = 0;
    // achievement progress id (exchanged with the server status only)
    int catNumAchieveId = 0;
    // achievement progress id (exchanged with the server status only)
    int stageNumAchieveId = 0;
    // achievement progress id (exchanged with the server status only)
    int stageClearAchieveId = 0;
    // achievement progress id (exchanged with the server status only)
    int stageGameOverAchieveId = 0;
    // achievement progress id (exchanged with the server status only)
    int itemUseAchieveId = 0;
    // achievement progress id (exchanged with the server status only)
    int levelAchieveId = 0;
    // achievement progress id (exchanged with the server status only)
    int playTimeAchieveId = 0;
    // stages cleared, all time
    int stageClearTotal = 0;
    // stages lost, all time
    int stageGameOverTotal = 0;
    // boosters used, all time
    int itemUseTotal = 0;
    // number of baby pets the nursery holds
    int babyCatCapacityCurrent = 5;
    // offer-wall points, sent with the user status
    int tapJoyPoints = 0;
    // id of the event whose score eventScore holds
    int eventId = 0;
    // item pack count (stored only)
    int itemPack = 0;
    // continue tickets for event stages (granted by item rewards; nothing else reads it)
    int eventContinueTicket = 0;
    // score in the current event
    int eventScore = 0;
    // sound effects muted
    bool muteSEFlag = false;
    // score in the current weekly event
    int weeklyEventScore = 0;
    // id of that weekly event
    int weeklyEventId = 0;
    // badges earned (taken from the server status and rankings)
    int badgeNum = 0;
    // achievement progress id (exchanged with the server status only)
    int badgeAchieveId = 0;
    // 1 while the player counts as new (set from the server status); gates early-game buttons
    // together with level
    int newUser = 1;
    // achievement progress id (exchanged with the server status only)
    int loveAchieveId = 0;
    // strokes counted (exchanged with the server status only)
    int strokeNum = 0;
    // nursery notifications wanted
    bool babyNotificationFlag = true;
    // push notifications wanted
    bool pushNotificationFlag = true;
    // friend-pet strokes rewarded today (daily limit 3)
    int friendStrokeGetNum = 0;
    // advertising-user flag from the server status
    int adUser = 0;
    // rewarded videos watched today
    int unityAdsDaily = 0;
    // extra-moves boosters owned
    int movePlus = 0;
    // daily invitation counter (reset each day by the login bonus; nothing else reads it)
    int facebookInviteNum = 0;
    // coins (soft currency)
    int coinNum = 5000;
    // shuffle boosters owned
    int shuffleNum = 0;
    // strokes counted toward opening the current play-lock block
    int unlockStroke = 0;
    // hearts got from rewarded videos (stored only)
    int unityAdsHeartNum = 0;
    // town experience; selects the user level
    int trainingExp = 0;
    // town stamina timer (seconds)
    float trainingStaminaTimer = 0.0f;
    // dust timer (seconds), counted down by the app shell
    float dustTimer = 0.0f;
    // dust count (stored only)
    int dustNum = 0;
    // old-version data already taken over (stored only)
    bool oldHamsterLoadFlag = false;
    // stamina interval in seconds
    int staminaTime = 180;
    // the home scene ("Cage") has been entered once
    bool cageStartFlag = false;
    // town notifications wanted
    bool trainingNotificationFlag = false;
    // collectible counts, "_"-joined, rewritten from the collectible count list just before saving
    std::optional<std::string> collectionNum = "";
    // an invitation code has been entered
    bool inviteCodeFlag = false;
    // dress-up string (stored only)
    std::optional<std::string> headDress;
    // dress-up string (stored only)
    std::optional<std::string> clothesDress;
    // dress-up string (stored only)
    std::optional<std::string> faceDress;
    // seconds of free stage play left
    float stageFreeTimer = 0.0f;
    // seconds of free stroking left
    float strokeFreeTimer = 0.0f;
    // birth rate in percent (stored only)
    int bornPercent = 100;
    // breeding time in hours
    int couplingTime = 8;
    // mini-game restart items owned (granted by item rewards; nothing else reads it)
    int wheelGameReStartOne = 0;
    // mini-game slow items owned (granted by item rewards; nothing else reads it)
    int wheelGameSlow = 0;
    // free lottery draws (stored only)
    int gachaFree = 0;
    // dress-up slots (granted by item rewards; nothing else reads it)
    int dressCapacity = 1;
    // daily race counter (reset each day by the login bonus; nothing else reads it)
    int raceDaily = 0;
    // number of diamond purchases made
    int isPurchase = 0;
    // score in the current battle event (stored only)
    int battleEventScore = 0;
    // id of that battle event (stored only)
    int battleEventId = 0;
    // collection lottery tickets (granted by item rewards; nothing else reads it)
    int collectionGachaTicket = 0;
    // dress lottery tickets (granted by item rewards; nothing else reads it)
    int dressGachaTicket = 0;
    // stamina videos watched today (stored only)
    int unityAdsStaminaDaily = 0;
    // stamina got from videos (stored only)
    int unityAdsStaminaNum = 0;
    // cure videos watched today (stored only)
    int unityAdsDiseaseDaily = 0;
    // cures got from videos (stored only)
    int unityAdsDiseaseNum = 0;
    // free breedings owned
    int couplingFree = 0;
    // score in the current guild event (stored only)
    int guildEventScore = 0;
    // id of that guild event (stored only)
    int guildEventId = 0;
    // collection lottery timer (seconds), counted down by the app shell
    float collectionGachaTimer = 0.0f;
    // owned counts of the food items, "_"-joined in master order
    std::optional<std::string> cityFood = "3_0";
    // recipe states, "_"-joined in master order
    std::optional<std::string> cityRecipe;
    // stars available for releasing pets
    int starNum = 15;
    // house places bought (at most 3)
    int catCapacityBuy = 0;
    // town extension level
    int extension = 0;
    // extra continues granted on the current stage, kept within 0..5
    int plusContinue = 0;
    // extra continues granted on an older stage
    int plusContinueOldStage = 0;
    // town tutorial step
    int tutorial = 0;
    // bit set of the paper tutorials already shown
    int paper = 0;
    // seconds until the life video may be watched again
    float lifeVideoTimer = 0.0f;
    // harvests made
    int harvestCount = 0;
    // bit set of pending harvest notices (SaveData.HarvestNotificationType; 256 is
    // StageClearAfterCage)
    int harvestNotification = 256;
    // help given to other players; opens request slots
    int supportNum = 0;
    // help given today
    int dailySupportNum = 0;
    // request timer (stored only)
    float requestTimer = 0.0f;
    // the pet shown as the player's favourite
    int favoriteAnimalId = 1;
    // seconds until the next emergency order may come
    float emergencyOrderInTimer = 0.0f;
    // seconds left on the current emergency order
    float emergencyOrderOutTimer = 1.0f;
    // first item wanted by the emergency order
    int emergencyOrderMstItemId1 = 0;
    // second item wanted by the emergency order
    int emergencyOrderMstItemId2 = 0;
    // quantity of the first item
    int emergencyOrderNeedNum1 = 0;
    // quantity of the second item
    int emergencyOrderNeedNum2 = 0;
    // pet of the emergency order
    int emergencyOrderAnimalId = 0;
    // player who sent the emergency order
    int emergencyOrderUserId = 0;
    // profile comment
    std::optional<std::string> comment = "";
    // opened town floors, ","-joined
    std::optional<std::string> extensionFloor = "2";
    // name of the player who sent the emergency order
    std::optional<std::string> emergencyUserName;
    // colour-hammer boosters owned
    int colorhammerPoint = 0;
    // seconds until the roulette video may be watched again
    float rouletteVideoTimer = 0.0f;
    // state of the roulette wait shortening (2 after the wait was skipped for diamonds)
    int rouletteVideoShorter = 0;
    // stage offered as today's challenge
    int challengeStageId = 0;
    // seconds until the challenge stage changes
    float challengeStageTimer = 0.0f;
    // owned counts of the expansion items, "_"-joined
    std::optional<std::string> cityExpand = "3_1";
    // menu states, "_"-joined
    std::optional<std::string> cityMenu = "1";
    // cooking experience per cooking category, "_"-joined
    std::optional<std::string> cityCookExp;
    // 1 once the diamond for choosing a favourite has been paid out
    int favoriteDiamond = 0;
    // result of the last fortune telling
    int fortuneTellingType = 0;
    // seconds the fortune-telling result stays in force
    float fortuneTellingTime = 0.0f;
    // seconds until fortune telling may be used again
    float fortuneTellingCoolTime = 0.0f;
    // the full length of that cool-down, for its gauge
    float fortuneTellingCoolMaxTime = 0.0f;
    // 1 when the news open at every start
    int alwaysOpenNews = 1;
    // 1 when fortune telling is ready again (read through SaveData.Data.FortuneTellingFlag)
    int fortuneTellingFlag = 0;
    // 1 when new market goods wait (read through SaveData.Data.NewMarketFlag)
    int newMarketFlag = 0;
    // food collection counters, "_"-joined
    std::optional<std::string> collectionFood;
    // food-rank collection counters, "_"-joined
    std::optional<std::string> collectionFoodRank;
    // restaurant-rank collection counters, "_"-joined
    std::optional<std::string> collectionRestaurantRank;
    // love-rank collection counters, "_"-joined
    std::optional<std::string> collectionLoveRank;
    // cooking-rank collection counters, "_"-joined
    std::optional<std::string> collectionCookingRank;
    // pet being raised in the nursery
    int babyId = 0;
    // nursery rounds completed; selects the current care step
    int babyCount = 0;
    // cares done in the current step
    int babyCareCount = 0;
    // seconds until the next care
    float babyCoolTime = 0.0f;
    // a care step has finished and waits to be seen
    bool babyCareFinish = false;
    // seconds the baby is still eating
    float babyEatTime = 0.0f;
    // care seeds left
    int babySeedNum = 0;
    // clock ticks of the last start, used to detect a crash shortly after it
    int64_t loginTime = 0;
    // first daily mission
    int missionId1 = 0;
    // progress of the first daily mission
    int missionCount1 = 0;
    // second daily mission
    int missionId2 = 0;
    // progress of the second daily mission
    int missionCount2 = 0;
    // third daily mission
    int missionId3 = 0;
    // progress of the third daily mission
    int missionCount3 = 0;
    // daily-mission rewards received, bit n-1 for mission n
    int missionAchieveReceive = 0;
    // player level when the daily missions were drawn
    int missionStartLevel = 0;
    // decoration seed counts, "_"-joined
    std::optional<std::string> cityDecorationSeed;
    // house places granted as rewards
    int catCapacityMission = 0;
    // the town missions have been started
    bool isStartMission = false;
    // town mission states, "_"-joined
    std::optional<std::string> cityMission;
    // id of the newest shop item already announced
    int newestShopFlag = 0;

    // fortuneTellingFlag / newMarketFlag read as true only when they hold 1.
    bool FortuneTellingFlag() const { return fortuneTellingFlag == 1; }
    void set_FortuneTellingFlag(bool on) { fortuneTellingFlag = on ? 1 : 0; }
    bool NewMarketFlag() const { return newMarketFlag == 1; }
    void set_NewMarketFlag(bool on) { newMarketFlag = on ? 1 : 0; }
    // New arrays on every read.
    std::array<int, 3> missionIds() const { return {missionId1, missionId2, missionId3}; }
    std::array<int, 3> missionCounts() const {
      return {missionCount1, missionCount2, missionCount3};
    }

    bool operator==(const Data&) const = default;
  };

  // The live owner, or nullptr.
  static SaveData* instance();

  Data data;
  // The old version's player row; nothing fills it.
  std::optional<tbl_user> oldUser;
  ORMAccess* oRMAccess = nullptr;
  ORMAccessMst* oRMAccessMst = nullptr;

  void Awake() override;
  void OnDestroy() override;
};
