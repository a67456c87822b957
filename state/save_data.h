#pragma once
// The player record and its owner: the one long-lived component that holds
// the record, the master lists read at start, the running clocks of the town
// and the pets, and the two database access objects. Screens reach it
// through SaveData::instance().
//
//   SaveData* owner = SaveData::instance();
//   owner->data.coinNum += 100;
//   owner->Save();
//
// Start-up, frame step, pause, load and save: save_data.cpp; the clocks:
// save_data_timers.cpp; the master lookups: save_data_lookups.cpp; the
// counters: save_data_counters.cpp.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "platform/members.h"
#include "state/fortune_telling_type.h"
#include "state/master_records.h"
#include "state/obstacle_data_list.h"
#include "state/old_tables.h"
#include "state/orm_access.h"
#include "state/orm_access_mst.h"
#include "state/record_links.h"
#include "state/request_item.h"
#include "state/user_tables.h"

class JsonOperation;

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
    // The refill's ceiling: the base lives and the bought slots above them.
    int lifeMax() const { return addChance + chanceMax; }
    std::array<int, 3> missionIds() const { return {missionId1, missionId2, missionId3}; }
    std::array<int, 3> missionCounts() const {
      return {missionCount1, missionCount2, missionCount3};
    }

    bool operator==(const Data&) const = default;
  };

  // ---- constants
  static constexpr int chanceMax = 5;
  static constexpr float addChanceTime = 1800.0f;
  static constexpr int babyCatCapacityMax = 30;
  static constexpr int catCapacityBuyMax = 3;
  static constexpr int playLockStageStart = 35;
  static constexpr int playLockStageSecond = 60;
  static constexpr int playLockStageSpan = 15;
  static constexpr int playLockStageSevere = 75;
  static constexpr float playLockStageUnlockStar = 2.4f;
  static constexpr float playLockStageUnlockStarSevere = 2.4f;
  static constexpr float playLockTime = 86400.0f;
  static constexpr float playLockTimeSevere = 86400.0f;
  static constexpr int FriendStrokeGetNumMax = 3;
  static constexpr int FacebookInviteNumMax = 3;
  static constexpr int PlusContinueMax = 5;
  static constexpr int DefaultStaminaTime = 180;
  static constexpr int MaxDust = 5;
  static constexpr float InitLockTime = -1.0f;
  static constexpr int NoSumMax = 5;
  static constexpr int CookLevelNum = 6;
  static constexpr const char* plesentIconActive_key = "plesentIconActive";
  static constexpr const char* dialogOkIdListKey = "dialog_ok_id_list_Key";
  static constexpr const char* dialogNoIdListKey = "dialog_no_id_list_Key";
  // The number of collectible kinds.
  static constexpr int Collection_Type_Num = 44;
  // Seconds until the next emergency order may come, after one ends.
  static constexpr float EmergencyOrderWaitTime = 1080.0f;

  // ---- enumerations
  enum class FeelingType { None = 0, Disease = 1, Wheel = 2, Food = 3, Water = 4, Max = 5 };
  // Bit flags; a set bit switches that notice off.
  enum class HarvestNotificationType {
    None = 0,
    Kitchen = 1,
    FinishEat = 2,
    NewGuest = 4,
    Roulette = 8,
    StageClearAfterCage = 256,
  };
  enum class UseFlag { None = 0, Have = 1, Use = -1 };
  enum class PlayUnlockType {
    Time = 1,
    Star = 2,
    Ticket = 3,
    Diamond = 4,
    Facebook = 5,
    Stroke = 6
  };
  enum class CollectionCategory {
    food = 1,
    foodRank = 2,
    restaurantRank = 3,
    loveRank = 4,
    cookingRank = 5,
    None = 6,
  };

  // ---- nested records
  struct StageStarsData {
    std::vector<int> difficult, eventStage1, eventStage2, eventStage3, eventStage4, eventStage5,
        saturday_sunday, monday, tuesday, wednesday, thursday, friday;
  };
  // One default obstacle of the town's built-in layout.
  using ObstacleData = ::ObstacleData;
  // A master item id with a count; lists of them sort by count, highest first.
  struct ItemSort {
    int index = 0;
    int num = 0;
    ItemSort(int index, int num) : index(index), num(num) {}
    static int Compare(const ItemSort& a, const ItemSort& b) { return b.num - a.num; }
  };
  // The town level pair: rows of userLevelList, either may be none.
  struct Level {
    const Mst_User_Level* currentLevel = nullptr;
    const Mst_User_Level* nextLevel = nullptr;
  };
  struct Mix {
    struct Born {
      int probability = 0;
      int born_id = 0;
      Born(int probability, int born_id) : probability(probability), born_id(born_id) {}
    };
    std::vector<std::optional<Born>> born;
    Mix() = default;
    // Pairs (probability, born_id); an odd last element is ignored.
    explicit Mix(const std::vector<int>& pairs);
    // Appends the other mix's births; none adds nothing.
    void Add(const Mix* other);
  };
  // The reply of the pet log request.
  struct CatGetData {
    int action_state01 = 0, action_state02 = 0, action_state03 = 0;
    int user_state01 = 0, user_state02 = 0, user_state03 = 0, user_state04 = 0, user_state05 = 0;
    static constexpr auto Members() {
      using T = CatGetData;
      return platform::MemberList(platform::Member("action_state01", &T::action_state01),
                                  platform::Member("action_state02", &T::action_state02),
                                  platform::Member("action_state03", &T::action_state03),
                                  platform::Member("user_state01", &T::user_state01),
                                  platform::Member("user_state02", &T::user_state02),
                                  platform::Member("user_state03", &T::user_state03),
                                  platform::Member("user_state04", &T::user_state04),
                                  platform::Member("user_state05", &T::user_state05));
    }
  };
  struct CouplingCat {
    int catNo = 0, identityNo = 0;
    float restTime = 0;
    CouplingCat(int catNo, int identityNo, float restTime)
        : catNo(catNo), identityNo(identityNo), restTime(restTime) {}
  };
  struct SkillCoolTimeCat {
    int catNo = 0, identityNo = 0;
    float restTime = 0;
    SkillCoolTimeCat(int catNo, int identityNo, float restTime)
        : catNo(catNo), identityNo(identityNo), restTime(restTime) {}
  };
  struct FeelingTimeCat {
    int catNo = 0, identityNo = 0;
    float feelingTime = 0;
    FeelingType feelingType = FeelingType::None;
    FeelingTimeCat(int catNo, int identityNo, float feelingTime, FeelingType feelingType)
        : catNo(catNo),
          identityNo(identityNo),
          feelingTime(feelingTime),
          feelingType(feelingType) {}
  };
  struct StrokeCoolTimeCat {
    int catNo = 0, identityNo = 0;
    float restTime = 0;
    int index = 0;  // the step into StrokeCoolTimeList
    StrokeCoolTimeCat(int catNo, int identityNo, float restTime, int index)
        : catNo(catNo), identityNo(identityNo), restTime(restTime), index(index) {}
  };

  // One running building: a kitchen, table, obstacle or decoration.
  struct BuildingItem {
    ORMAccess::CategoryType categoryType = ORMAccess::CategoryType::Kitchen;
    int itemNo = 0;
    int identityNo = 0;
    float maxTime = 0;  // the recipe's time for a kitchen cooking a food, else 0
    float restTime = 0;
    int createNo = 0;  // the food being cooked, 0 when none
    int animalId = 0;
    int animalIdentityNo = 0;
    BuildingItem(ORMAccess::CategoryType categoryType, int itemNo, int identityNo, float restTime,
                 int createFoodNo, int animalId, int animalIdentityNo);
    // Writes the timer to its row (obstacles have none to write).
    void SaveBuildingItem() const;
  };
  // One course of a guest's order: a Restaurant row.
  struct RestaurantItem {
    int groupId = 0;  // item_id
    int useFlag = 0;
    int buildingId = 0;        // state01
    int buildingIdentity = 0;  // state02
    int indexId = 0;           // state03
    int hamsterId = 0;         // state04
    int foodId = 0;            // state05
    float maxTime = 0;         // state06
    float restTime = 0;        // state07
    int rewardCheese = 0;      // state08
    int rewardExpand = 0;      // state09
    int userId = 0;            // state10
    std::optional<std::string> visitorName;
    RestaurantItem(int itemId, int useFlag, int state01, int state02, int state03, int state04,
                   int state05, int state06, int state07, int state08, int state09, int state10,
                   std::optional<std::string> name);
    // Writes the course back (times in whole seconds; the name is not written).
    void SaveRestaurantItem() const;
  };
  // A guest's order at a table, its courses in indexId order.
  struct RestaurantOrder {
    std::vector<RestaurantItem> restaurantItemList;
    int groupId = 0;
    float totalTime = 0;  // 0: not running
    float restTime = 0;
    int hamsterId = 0;
    std::optional<std::string> visitorName;
    int userId = 0;
    int buildingId = 0, buildingIdentity = 0;
    int cheese = 0, expand = 0;
    float angryTime = 0;  // eating pauses while above 0

    RestaurantOrder() = default;
    explicit RestaurantOrder(std::vector<RestaurantItem> courses);
    // Totals from the courses and the courses sorted by indexId.
    void Initialize();
    // The course being eaten and how much of it is left; both untouched
    // when the order's time exceeds its courses.
    void GetFoodInfo(int& foodId, float& foodRate) const;
    // The first course carries the whole rest time, the others 0.
    void SaveRestaurantOrder();
    // The visitor's name, or "ななし" / "No Name".
    std::string GetName() const;
  };
  // One running sale offer: a Sale row.
  struct SaleRestTime {
    int id = 0;
    int identityNo = 0;  // the offer's generation
    float restTime = 0;
    SaleRestTime(int id, int identityNo, float restTime)
        : id(id), identityNo(identityNo), restTime(restTime) {}
    // Writes the row; true when the offer is over (bought, or less than one
    // whole second left).
    bool SaveSaleRestTime(bool buy);
    // At 0 or below: -1 and the row written; true when the offer is over.
    bool CheckTime();
  };

  // Which way LoadRestaurantOrder treats the orders it holds.
  enum class OpenOrders {
    Write,  // written to their rows first
    Drop,   // dropped unwritten: the rows were just restored from the server
  };

  // ---- the live owner and its once-per-process flags
  // The live owner, or nullptr.
  static SaveData* instance();
  // True until the first owner has run its start-up; true again at the reset.
  static bool& initFlag();
  // One-shot free-play flag of the stage screens.
  static bool& StageFreePlay();
  // The town's built-in obstacle layout, in the order its rows are made.
  static constexpr const std::array<ObstacleData, 280>& ObstacleDataList = ::ObstacleDataList;

  // ---- fields (set in the scene: mainManager, oRMAccess, oRMAccessMst, cageNo)
  RecordShell* mainManager = nullptr;
  ORMAccess* oRMAccess = nullptr;
  ORMAccessMst* oRMAccessMst = nullptr;
  std::vector<Mst_Cat> mst_catList;
  std::vector<Tbl_User_Item> tbl_user_catList;
  std::optional<Mst_Level> currentLevel, nextLevel;
  bool levelMax = false;
  std::vector<Mst_Skill> skillList;
  std::vector<Mst_Stage_Coin> stageCoinList;
  std::vector<Mst_Stage_Item> mstStageItemList;
  std::vector<Mst_Recipe> mstRecipeList;
  std::vector<Mst_Building> buildingList, kitchenList, tableList, decorationList, obstacleList;
  std::vector<Mst_User_Level> userLevelList;
  std::optional<Level> level;
  std::vector<Mst_Item> mstItemList, mstFoodList, mstPlantList;
  std::vector<int> foodList, recipeList, expandList, menuList, cookExpList, decorationSeedList,
      cityMissionList;
  std::vector<std::shared_ptr<BuildingItem>> buildingItemList;
  std::vector<Mst_Sale> mstSaleList;
  engine::DateTime userInsertTime, serverNowTime;
  double minusTime = 0;
  engine::DateTime diamondServerNowTime;
  double diamondMinusTime = 0;
  std::vector<CouplingCat> couplingCatList;
  bool couplingFinish = false;
  std::vector<SkillCoolTimeCat> skillCoolTimeCatList;
  std::vector<FeelingTimeCat> feelingTimeCatList;
  bool playUnlockFlag = false, playLockFlag = false;
  int loginStrokeNum = 0, loginEatNum = 0;
  Data data;
  // The old version's player row; nothing fills it.
  std::optional<tbl_user> oldUser;
  std::vector<Mst_Training> trainingList;
  std::vector<Mst_Collection> mst_collectionList;
  std::vector<int> collectionNumList;
  std::vector<int> headDressList, clothesDressList, faceDressList;
  StageStarsData stageStarsData;
  int cageNo = 0;
  std::vector<StrokeCoolTimeCat> strokeCoolTimeCatList;
  std::vector<int> StrokeCoolTimeList{600, 660, 720, 780, 840, 900, 1800};
  std::vector<int> StrokeExpList{1, 2, 3, 4, 5, 6, 0};
  std::vector<SaleRestTime> saleRestTimeList;
  std::vector<RequestItem::Data> requestItemDataList;
  std::vector<Mst_Mix> mstMixList;
  std::vector<Mix> mixList;
  std::function<void(int)> successAction;
  std::vector<std::shared_ptr<RestaurantOrder>> restaurantOrderList;
  std::vector<int> collectionFoodList, collectionFoodRankList, collectionRestaurantRankList,
      collectionLoveRankList, collectionCookingRankList;

  // ---- lifecycle
  void Awake() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;
  void OnDestroy() override;

  // The process-wide owner, device id and country; logs them (never the id).
  void InitGlobal();
  // The five starting decorations, when the town tutorial is at most 20.
  void GetDefaultItems();
  // Runs the load again.
  void InitData();

  // ---- load and save
  // The record from the rows, then the master and running lists. Nothing
  // changes without the user database or when its rows cannot be read.
  void Load();
  // Writes every field in one transaction (the argument makes no
  // difference); whether it went through. Without the user database nothing
  // happens (false). A failed save leaves the last good rows and is told
  // once (state/save_failure_report.h); the next save writes it all again.
  bool Save(bool commitFlag = false);
  // Writes the file-backed key-value store's pending changes; false (the
  // changes kept for the next try) when the write fails.
  bool Commit();
  // One row of a save: the row of that id is updated and leaves the working
  // ids; a missing one is inserted. False when the statement failed.
  bool InsertAndUpdateInt(std::set<int>& working, int itemId, int value);
  bool InsertAndUpdateStr(std::set<int>& working, int itemId,
                          const std::optional<std::string>& value);
  // Stores a stage result; nothing without the user database.
  void StageSave(int gameMode, int stage, int data);
  void ScoreSave(int score);
  std::vector<Tbl_Score> GetScore();
  // Adds lives and saves; nothing without an owner.
  static void AddChancePoint(int add);
  void SaveDialogOkIdList(int index, bool flag);
  bool GetDialogOkIdList(int index);
  void SaveDialogNoIdList(int index);
  int GetDialogNo(int index);
  bool GetDialogNoIdList(int index);

  // ---- pets and default town rows (save_data_town.cpp)
  // With pets in use and a pet master: the pets, their stroke timers and the
  // default kitchen, table and obstacle rows; then the login counters at 0.
  void LoadCat();
  // The pet rows from the database and the pet counters recomputed.
  void LoadUserCat();

  // ---- per-pet timers (save_data_pets.cpp). A pet is (catNo = item_id,
  // identityNo = state03); lookups take its first entry from the front and
  // give their default without one.
  // couplingTime hours in seconds; 28800 without a live owner.
  static int CouplingTime();
  void InitCouplingCat(float minusTime, bool zeroFlag);
  void SaveCouplingCat();
  float CalcCouplingRestTime() const;
  void LoadSkillCoolTimeCat();
  // Stores the cool time in the pet row's skill column and reloads.
  void UseSkill(int catNo, int identityNo, int restTime);
  float GetSkillCoolTime(int catNo, int identityNo) const;
  void MinusSkillCoolTimeCat(float minusTime, bool zeroFlag, int catNo, int identityNo);
  void InitSkillCoolTimeCat(float minusTime, bool zeroFlag);
  void UpdateSkillCoolTimeCat();
  void SaveSkillCoolTimeCat();
  std::string GetSkillDescription(int skillId);
  FeelingType CheckFeelingType(int feelingTime) const;
  void LoadFeelingTimeCat();
  void CageInFeelingTimeCat(int catNo, int identityNo);
  void CageOutFeelingTimeCat(int catNo, int identityNo);
  // A new wait drawn in [-(FeelingRandomTime + 1), -2], written to the row.
  void ResetFeelingTime(int catNo, int identityNo);
  void UpdateFeelingTimeCat();
  void InitFeelingTimeCat(float minusTime, bool zeroFlag);
  void SaveFeelingTimeCat();
  FeelingType GetFeelingType(int catNo, int identityNo) const;
  bool CheckExistFeelingType(FeelingType feelingType) const;
  // The stroke timers of the pets, from their rows: 600 s at step 0.
  void LoadStrokeCoolTimeCat();
  void CheckAndAddStrokeCoolTimeCat(int catNo, int identityNo);
  // 999999 past the cycle.
  int GetStrokeCoolTime(int index) const;
  int GetStrokeExp(int index) const;
  int GetStrokeExp(int catNo, int identityNo) const;
  bool GetStrokeCoolTimeEnd(int catNo, int identityNo) const;
  void SetNextStrokeCoolTime(int catNo, int identityNo);
  static constexpr const char* InitFeelingTimeCatKey = "InitFeelingTimeCat";
  const Mst_Cat* SearchCat(int catNo) const;
  std::string GetCatName(int catNo);
  // A grown (or never baby) pet of that kind in the database; false without one.
  bool CheckHaveCat(int catNo);
  int GetBabyCatNum() const;
  // Inserts the row standing in the town unless one with this key exists.
  void GetDefaultItem(ORMAccess::CategoryType categoryType, int itemNo, int identityNo,
                      engine::Vector2 pos, bool r);
  void GetDefaultItem(ORMAccess::CategoryType categoryType, int itemNo, engine::Vector2 pos,
                      bool r);
  void GetDefaultItem(ORMAccess::CategoryType categoryType, engine::Vector2 pos, bool r);
  // Sets the row's use flag, place and mirror flag, or inserts it so.
  void UpdateOrInsertDefaultItem(ORMAccess::CategoryType categoryType, int itemNo, int identityNo,
                                 engine::Vector2 pos, bool r, ORMAccess::UseFlagType useFlag);
  // Splits the layout by a removal text ("21&3_7,23&0"); both lists point
  // into ObstacleDataList. Malformed pieces are skipped.
  static void GetObstacleDataList(const std::string& deleteData,
                                  std::vector<const ObstacleData*>& deleteObstacle,
                                  std::vector<const ObstacleData*>& useObstacle);
  // A blank row of that item unless one exists (any identity).
  void GetTutorialOrder(ORMAccess::CategoryType categoryType, int itemId);

  // ---- building entries
  // Which way LoadBuildingItem treats the entries it holds.
  enum class OpenEntries {
    Write,  // written to their rows first
    Drop,   // dropped unwritten: the rows were just restored from the server
  };
  void LoadBuildingItem(OpenEntries open = OpenEntries::Write);
  void LoadBuildingItem(ORMAccess::CategoryType categoryType);
  // Every entry to its row in one transaction; false when rolled back.
  bool SaveBuildingItemTransaction();
  void AddBuildingItem(ORMAccess::CategoryType categoryType, int itemNo, int identityNo,
                       int restTime, int createNo, int animalId, int animalIdentityNo);
  void RemoveBuildingItem(ORMAccess::CategoryType categoryType, int itemNo, int identityNo);
  std::shared_ptr<BuildingItem> GetBuildingItem(ORMAccess::CategoryType categoryType, int itemNo,
                                                int identityNo) const;
  void InitBuildingItem(float minusTime, bool zeroFlag);
  void InitRestaurantOrder(float minusTime, bool zeroFlag);
  // Scans; an entry whose item has no master building passes no test that
  // compares a master category.
  bool CheckExistBuildingItem(ORMAccess::CategoryType categoryType) const;
  bool CheckExistBuildingItem(ORMAccess::CategoryType categoryType, int itemNo) const;
  bool CheckExistCare(ORMAccess::CategoryType categoryType, int type) const;
  bool CheckRunCare(ORMAccess::CategoryType categoryType, int itemNo, int catId) const;
  bool CheckUnuseCare(ORMAccess::CategoryType categoryType, int itemNo) const;
  bool CheckRunCare(int catId) const;
  bool CheckRunKitchen(int animalId, int identityNo) const;
  bool CheckCookingFood(int itemId) const;
  bool CheckRestaurantCooking() const;
  // Longest rest times; 0 when nothing qualifies.
  float GetBuildingItemRestTime(ORMAccess::CategoryType categoryType) const;
  float GetCareBuildingItemRestTime(bool isRun) const;
  float GetMakerBuildingItemRestTime(int type) const;
  float GetTableRestCoolTime() const;
  float GetRestaurantOrderRestTime() const;

  // ---- sale timers, request slots, breeding table
  void LoadSaleRestTime();
  void InitSaleRestTime(float minusTime);
  SaleRestTime* GetSaleRestTime(int id);
  bool CheckAndAddSaleRestTime(int id, int identityNo, float restTime);
  void RemoveSaleRestTime(int id, bool buy);
  void LoadRequestItemData();
  void InitRequestItemData(float minusTime);
  RequestItem::Data GetRequestItemData(int index) const;
  void SetRequestItemData(int index, int mstId);
  void SetRequestItemData(int index, float time);
  // The changed slots in one transaction; false when rolled back.
  bool SaveRequestItemDataTransaction();
  void LoadMix();

  // ---- town item counts (save_data_city.cpp); item numbers count from 1
  std::vector<int>& GetItemCityList(ORMAccessMst::MstItemCategory mstItemCategory);
  void SetItemCityList(ORMAccessMst::MstItemCategory mstItemCategory,
                       std::vector<int> itemCityList);
  int GetMstItemListCount(ORMAccessMst::MstItemCategory mstItemCategory);
  int GetCityItemListUpperLimit(ORMAccessMst::MstItemCategory mstItemCategory) const;
  // All seven lists, then the starting recipes marked new (which saves).
  void LoadItemCityList();
  void LoadItemCityList(ORMAccessMst::MstItemCategory mstItemCategory);
  void SaveItemCityList(ORMAccessMst::MstItemCategory mstItemCategory);
  // The server's text. A piece that is not a number refuses it whole
  // (logged; list and text unchanged): false.
  bool RestoreItemCityList(ORMAccessMst::MstItemCategory mstItemCategory,
                           const std::optional<std::string>& itemData);
  void AddItemCity(ORMAccessMst::MstItemCategory mstItemCategory, int itemNo, int add, bool save);
  void AddItemCityFromItemId(int itemId, int add, bool save);
  void SetItemCity(ORMAccessMst::MstItemCategory mstItemCategory, int itemNo, int num, bool save);
  void SetItemCityFromItemId(int itemId, int num, bool save);
  void SetItemCity(ORMAccessMst::MstItemCategory mstItemCategory, int itemNo);
  int GetItemCityNum(ORMAccessMst::MstItemCategory mstItemCategory, int itemNo);
  int GetItemCityNumFromItemId(int itemId);
  void AddItemCityNew(ORMAccessMst::MstItemCategory mstItemCategory, int itemNo);
  void ClearItemCityNew(ORMAccessMst::MstItemCategory mstItemCategory, int itemNo);
  bool CheckItemCityHaveOnce(ORMAccessMst::MstItemCategory mstItemCategory);
  int CheckItemCityHaveTypeNum(ORMAccessMst::MstItemCategory mstItemCategory);
  // The seven texts, name then value, when any count is above 0.
  void SaveServerItemCityList(std::vector<std::string>* paramsRef);
  std::string GetItemCitywSortString(ORMAccessMst::MstItemCategory mstItemCategory);
  std::vector<ItemSort> GetItemCitySort(ORMAccessMst::MstItemCategory mstItemCategory);

  // ---- running clocks, counted down every frame in this order
  void UpdateBuildingItem(float dt);
  void UpdateRestaurantOrder(float dt);
  void UpdateStrokeCoolTimeCat(float dt);
  void UpdateSaleRestTime(float dt);
  void UpdateRequestItemData(float dt);
  void UpdateFortuneTelling(float dt);
  // Also the offline catch-up of the emergency order.
  void MinusEmergencyOrder(float minusTime);
  void UpdateBabyCare(float dt);

  // Writes the building timers, orders, sale timers and request slots in
  // one transaction; a failure (logged) leaves the rows and the lists as
  // they were.
  void SaveOtherData();
  void SaveBuildingItem();
  void SaveRestaurantOrder();
  void SaveSaleRestTimeAll();
  void SaveRequestItemData();
  // SaveRestaurantOrder in its own transaction; false when rolled back.
  bool SaveRestaurantOrderTransaction();
  std::vector<RestaurantItem> LoadRestaurantItem();
  void LoadRestaurantOrder(OpenOrders open = OpenOrders::Write);
  void AddRestaurantOrder(std::shared_ptr<RestaurantOrder> order);
  void RemoveRestaurantOrder(int groupId);
  void RemoveRestaurantOrder(int buildingId, int buildingIdentity);
  std::shared_ptr<RestaurantOrder> GetRestaurantOrder(int buildingId, int identityNo) const;
  std::vector<Tbl_User_Item> GetRunOrderList();
  std::optional<Tbl_User_Item> GetUserCatFromId(int catId, int identityNo) const;
  // "hh:mm:ss"; the hours do not wrap (216000 gives 60:00:00).
  static std::string TimeConvertToString(int time);

  // ---- master lookups
  const Mst_Recipe* GetRecipeFromId(int id) const;
  const Mst_Recipe* GetRecipeFromItemId(int itemId) const;
  std::vector<Mst_Recipe> GetRecipeFromCategory(int category) const;
  std::vector<Mst_Recipe> GetRecipeFromCookingCategory(int category) const;
  static ORMAccessMst::BuildingCategory ChangeCategoryToBuildingCategory(int category);
  std::vector<Mst_Building>& GetBuildingList(ORMAccessMst::BuildingCategory buildingCategory);
  std::vector<Mst_Building>& GetBuildingList(int category);
  const Mst_Building* GetMstBuilding(int itemId) const;
  const Mst_Building* GetMstBuilding(ORMAccessMst::BuildingCategory buildingCategory, int itemId);
  const Mst_Building* GetMstBuilding(int category, int itemId);
  const Mst_Building* GetMstBuilding(int category, int type, int color) const;
  std::optional<std::vector<Mst_Building>> GetMstBuildingFromType(
      ORMAccessMst::BuildingCategory buildingCategory, int type);
  int GetCreateTime(int category, int itemId);
  std::vector<Mst_Building> GetMstBuildingFromReleaseLv(int releaseLv) const;
  const Mst_Building* GetMstBuildingFromRecipeCategory(int recipeCategory) const;
  void LoadBuildingList();
  std::vector<Mst_Item>& GetMstItemList(ORMAccessMst::MstItemCategory mstItemCategory);
  const Mst_Item* GetMstItem(ORMAccessMst::MstItemCategory mstItemCategory, int itemNo) const;
  // The row at position itemId - 1, not a search by id.
  const Mst_Item* GetMstItem(int itemId) const;
  std::string GetMstItemName(int itemId);
  std::string GetMstItemName(ORMAccessMst::MstItemCategory mstItemCategory, int itemNo);
  int GetMstItemMstId(ORMAccessMst::MstItemCategory mstItemCategory, int itemNo) const;
  static ORMAccessMst::MstItemCategory GetMstItemCategory(ORMAccess::CategoryType categoryType);
  void LoadMstItemList();
  Level& GetLevel();
  int GetCurrentLevelNum();
  int GetNextExp();
  bool GetExpMax(int& expMax) const;
  int GetNextExtensionLevel(int currentExtension) const;
  const Mst_User_Level* GetMstUserLevelFromId(int id) const;
  Level GetLevelFromCookExp(int cookExp) const;

  // ---- collection counters (item numbers count from 1)
  int GetCollectionListCount(CollectionCategory category) const;
  // The owner's own list; a new empty one for any other category.
  std::vector<int>& GetCollectionCityList(CollectionCategory category);
  void LoadCollectionCityList();
  void LoadCollectionCityList(CollectionCategory category);
  void SaveCollectionCityList(CollectionCategory category);
  int GetCollectionCityNum(CollectionCategory category, int itemNo);
  void AddCollectionCity(CollectionCategory category, int itemNo, int add, bool save);
  void SetCollectionCity(CollectionCategory category, int itemNo, int num, bool save);
  void SetCollectionCity(CollectionCategory category, int itemNo);
  void SetCollectionCityList(CollectionCategory category, std::vector<int> list);
  // The server's counters. An empty text zeroes the list and keeps the
  // record's text. A text with a piece that is not a number is refused
  // whole (logged; list and text unchanged): false.
  bool RestoreCollectionCityList(CollectionCategory category,
                                 const std::optional<std::string>& itemData);
  bool CheckCollectionCityHaveOnce(CollectionCategory category);
  int CheckCollectionCityHaveTypeNum(CollectionCategory category);
  // Appends the five collection texts, name then value, when any counter is
  // above 0.
  void SaveServerCollectionCityList(std::vector<std::string>* list);

  // ---- town progress counters
  int GetExtension(bool visitMode) const;
  std::optional<std::string> GetExtensionFloor(bool visitMode) const;
  std::vector<int> GetExtensionFloorList(bool visitMode) const;
  int GetExtensionFloorCount(bool visitMode) const;
  void AddExtensionFloor(int floorId);
  FortuneTellingType GetFortuneTellingType() const;
  void InitFortuneTelling(float minusTime);
  void SetNewMarketFlag(bool flag);
  bool GetNewMarketFlag() const;
  void AddHarvestCount();
  bool GetHarvestNotification(HarvestNotificationType harvestNotificationType) const;
  void SetHarvestNotification(HarvestNotificationType harvestNotificationType, bool active);
  int GetHaveCollection() const;
  void SaveCollectionNumList();
  void LoadCollectionNumList();
  void EmergencyOrderReset();
  void InitBabyCare(float minusTime);

  // ---- status join (status_join.cpp)
  // The 141 values of this record joined with "_".
  std::string JoinUserItems();
  // Stores `itemNum` by the form of position `index` into the live record;
  // an index outside 0 to 140 changes nothing. Restoring the mute flags on
  // stops the music or the effects. Nothing is saved.
  static void SetUserItems(int index, int itemNum);
  // Sets every position of the server's text in order (parts past 140 are
  // ignored). A part that is not a decimal 32-bit integer sets nothing at
  // all: logged, false.
  static bool RestoreUserItems(std::string_view text);

  // ---- pet use flags, capacity, pet-got log, play-lock unlock (save_data_play_lock.cpp)
  static int GetCatCapacity();
  // A pet's use flag, then the pet list reloaded; any other row's use flag
  // and state05. Through the live owner's access object.
  void UpdateItemUseFlag(ORMAccess::CategoryType catgoryType, int catNo, int identityNo,
                         ORMAccess::UseFlagType useFlagType);
  void UpdateItemUseFlag(ORMAccess::CategoryType catgoryType, int catNo, int identityNo,
                         ORMAccess::UseFlagType useFlagType, ORMAccess::State05Type state05);
  void SendGetCatData(int catNo, int identityNo, int scale, ORMAccess::CategoryType category);
  // False, sending nothing, while a success action is held.
  bool SendGetCatData(int catNo, int identityNo, int scale, ORMAccess::CategoryType category,
                      std::function<void(int)> successAction);
  void SendGetCatDataSuccess(JsonOperation& op);
  void SendGetCatDataFairule(JsonOperation& op);
  void FinallyCat(int catNo);
  void CheckSendGetCatData() {}
  void CheckSendGetItemData(ORMAccess::CategoryType) {}
  void AddPlayLockStage(PlayUnlockType playUnlockType);

  // ---- stage progress (save_data_play_lock.cpp)
  static int CheckPlayLockStageMinNum();
  static int CheckPlayLockStageMaxNum();
  int CalcPlayLockStageStarNum() const;
  static int CalcNeedPlayLockStageStarNum();
  static float GetPlayLockStageUnlockStar() { return playLockStageUnlockStar; }
  static float GetPlayLockTime() { return playLockTime; }
  int GetPlusContinue(bool oldStage) const;
  void SetPlusContinue(bool oldStage, int num);
  // The record's staminaTime; 180 without a live owner.
  static int StaminaTime();
  int TrainingStamina() const;
  bool StaminaMax() const { return true; }
  // Nothing for an empty list; the last row past either end.
  std::optional<Mst_Stage_Coin> GetStageCoin(int stageNo) const;
  static int GetStageCoinNum(const std::optional<Mst_Stage_Coin>& stageCoin, int starTotal);
  std::string JoinNormalStageStars() const;
  std::string JoinEventStageStars() const;
  std::string JoinDifficultStageStars() const;
  // The sum of the record's normal stage stars.
  static int StageStarsNumAll();
  void SetLevelFromStar(bool save);
  void LoadLevel();
  void CheckStageItemRecipe() {}

 private:
  // The app shell, or nullptr with a set-up error logged once.
  RecordShell* Shell(const char* forWhat);
  // The master database, or nullptr with a set-up error logged once.
  ORMAccessMst* Mst(const char* forWhat);
  // The item's name in the body texts; "" without a row or the app shell.
  std::string ItemNameOf(const Mst_Item* item);
  bool shellMissingLogged_ = false;
  bool mstMissingLogged_ = false;
  std::vector<int> noCollection_;
  std::vector<int> noItemCity_;
  // The by-id walk: the item's category and its position among the master
  // items of that category (from 0); false when the id has none.
  bool ItemCityPosition(int itemId, ORMAccessMst::MstItemCategory& category, size_t& position);
  void ChangeItemCity(ORMAccessMst::MstItemCategory category, size_t position, int64_t value);
  std::vector<Mst_Building> noBuildings_;
  std::vector<Mst_Item> noItems_;
};
