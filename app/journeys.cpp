#include "app/journeys.h"

#include <algorithm>

namespace {

// A player past the tutorial: the title, then the house, where the day's
// login bonus opens first.
const std::vector<std::string> kPastTutorial = {"--record", "tutorial=21"};
std::vector<std::string> IntoTheHouse(std::vector<std::string> then) {
  std::vector<std::string> taps = {"TouchArea@60", "LoginBonusWindow/Window/CloseButton@400"};
  taps.insert(taps.end(), then.begin(), then.end());
  return taps;
}

// Past the tutorial with the first stage cleared: the house's stage button
// opens the window before the next stage.
const std::vector<std::string> kFirstStageCleared = {"--record", "tutorial=21", "--stars", "3"};
// A player whose user level (3) has the prize wheel; one with diamonds to
// spend.
const std::vector<std::string> kLevelThree = {"--record", "tutorial=21", "--record",
                                              "trainingExp=105"};
const std::vector<std::string> kWithDiamonds = {"--record", "tutorial=21", "--record",
                                                "diamondPoint=100"};
// A player short of lives (the start record reads as just left, so no
// absence refills them).
const std::vector<std::string> kShortOfLives = {"--record", "tutorial=21", "--record",
                                                "chancePoint=2"};
// At the friends' level (3), past the house's first helps.
const std::vector<std::string> kFriendsOpen = {"--record",     "tutorial=21", "--record",
                                               "loginTotal=5", "--record",    "trainingExp=105"};
// The friends' window from the house's friend entrance, past its help, and
// then one of its buttons.
std::vector<std::string> IntoTheFriends(std::vector<std::string> then) {
  std::vector<std::string> taps = IntoTheHouse({"FriendButton@460", "PaperTutorial/Close@520"});
  taps.insert(taps.end(), then.begin(), then.end());
  return taps;
}

// A player past the house's first helps, whose side buttons show.
const std::vector<std::string> kRegular = {"--record", "tutorial=21", "--record", "loginTotal=5"};

// The first start up to the first dish served: the name, the first pet, a
// dish cooked (three minutes) and served at the table.
std::vector<std::string> FirstDishServed(std::vector<std::string> then) {
  std::vector<std::string> taps = {
      "TouchArea@60", "NameInputWindow/NameWindow/Window/OkButton@400",
      "InitialAnimalWindow/Window/Animal1@520", "InitialAnimalCheckWindow/Window/YesButton@580",
      "CityTutorialRoot/Window/Touch/Tap@700", "kitchen1_0@780", "PaperTutorial/Close@880",
      // the recipe the finger points at
      "CityTutorialRoot/Fingers/Finger@940", "RecipeCook1/Icon@1020",
      "RecipeConfirmationWindow/OkButton@1080", "kitchen1_0@12000", "table13_0@12100",
      "PaperTutorial/Close@12200", "RestaurantReadyWindow/FeedButton@12280", "table13_0@14300"};
  taps.insert(taps.end(), then.begin(), then.end());
  return taps;
}

// The board's hint moves that win the first stage played from the map.
const std::vector<std::string> kHintMovesToTheClear = {"--swap", "hint@1400", "--swap",
                                                       "hint@1550"};

// Moves on the first stage played again from the map that each make one
// run of three high on the board, so the score climbs slowly and the stage
// is won on its last moves, short of three stars.
const std::vector<std::string> kSmallMovesToALateClear = {
    "--swap", "4,4:5,4@1401", "--swap", "3,1:3,2@1601", "--swap", "3,3:3,4@1801",
    "--swap", "3,4:3,5@2001", "--swap", "3,5:4,5@2201", "--swap", "3,5:4,5@2401",
    "--swap", "3,5:3,6@2601", "--swap", "4,3:5,3@2801", "--swap", "3,1:4,1@3001",
    "--swap", "3,2:3,3@3201", "--swap", "3,7:4,7@3401", "--swap", "4,3:5,3@3601",
    "--swap", "4,4:5,4@3801", "--swap", "5,5:6,5@4001"};

// A player at the fourteenth stage (thirteen won with three stars, at the
// level those stars give), played from the house's window past the
// challenge stage's help.
const std::vector<std::string> kAtStageFourteen = {
    "--record", "tutorial=21", "--record", "level=3", "--stars", "3,3,3,3,3,3,3,3,3,3,3,3,3"};
// The same player with diamonds for a continue.
const std::vector<std::string> kAtStageFourteenWithDiamonds = [] {
  std::vector<std::string> start = kAtStageFourteen;
  start.insert(start.end(), {"--record", "diamondPoint=100"});
  return start;
}();
std::vector<std::string> IntoStageFourteen(std::vector<std::string> then) {
  return IntoTheHouse([&] {
    std::vector<std::string> taps = {"StageButton@600", "ReadyWindow/PaperTutorial/Close@800",
                                     "ReadyWindow/Window/Play@900"};
    taps.insert(taps.end(), then.begin(), then.end());
    return taps;
  }());
}
// Its board's hint moves, each once the board has settled, until its
// fifteen moves are spent without its goal.
std::vector<std::string> HintMovesOutOfMoves() {
  std::vector<std::string> swaps;
  for (int frame :
       {1200, 1350, 1500, 1650, 1800, 1950, 2100, 2250, 2400, 2700, 2850, 3150, 3300, 3450, 3600}) {
    swaps.push_back("--swap");
    swaps.push_back("hint@" + std::to_string(frame));
  }
  return swaps;
}

// The server's video offer on the result screen switched on: from the first
// cleared stage, every time, for a fifth of the stage's coins.
const char* const kResultVideoOffer =
    R"([{"id":151,"productId":"","name":"","spriteName":"0","volume":0,"priceJp":100,)"
    R"("price":"20","descriptionJp":"1","description":""}])";

// The operator's current normal event, running through the new year.
const std::vector<std::vector<std::string>> kSpringEvent = {
    {"--set-event", "normal", "1",
     R"({"eventName":"はるのイベント","eventNameEn":"Spring event","rankingType02":0,)"
     R"("eventStartDatetime":"2026-12-01 00:00:00","eventEndDatetime":"2027-01-31 23:59:59",)"
     R"("ttlStartDatetime":"12/1","ttlEndDatetime":"1/31","ttlStartDatetimeEn":"Dec 1",)"
     R"("ttlEndDatetimeEn":"Jan 31","description01":"ステージをクリアしてスコアをきそおう！",)"
     R"("description01En":"Clear stages and compete for the best score!"})"}};

}  // namespace

const std::vector<Journey>& Journeys() {
  static const std::vector<Journey> journeys = {
      {"Title", {}, {}, 60, "Title"},
      // The first start: the name dialog, then the first pet's choice.
      {"TutorialNaming",
       {},
       {"TouchArea@60", "NameWindow/Window/OkButton@400"},
       520,
       "InitialAnimalWindow",
       {"--audit-each"}},
      // The first start's name dialog cancelled: the first pet's choice
      // follows all the same.
      {"TutorialNamingCancel",
       {},
       {"TouchArea@60", "NameWindow/Window/CancelButton@400"},
       520,
       "InitialAnimalWindow",
       {"--audit-each"}},
      // The first start's tutorial: the name, the first pet, the town's
      // welcome, up to its first step in the town (the kitchen).
      {"FirstStartFirstPet",
       {},
       {"TouchArea@60", "NameInputWindow/NameWindow/Window/OkButton@400",
        "InitialAnimalWindow/Window/Animal1@520", "InitialAnimalCheckWindow/Window/YesButton@580",
        "CityTutorialRoot/Window/Touch/Tap@700"},
       760,
       "Cage",
       {"--audit-each"}},
      // The whole first start: the name, the first pet, a dish cooked (three
      // minutes) and served, the level-up, a table bought and placed, and
      // the first stage's lesson up to its last message.
      {"FirstStartTutorial",
       {},
       FirstDishServed({"NewRecipeWindow/CloseButton@14600",
                        "CityLevelUpWindow/Window/OkButton@14700",
                        "RestaurantResultWindow/OkButton@14800", "BuildingShopButton@14900",
                        // the table the shop's finger points at
                        "TutorialFinger@15000", "ShopConfirmationWindow/Window/YesButton@15080",
                        "SelectBuilding/Panel/FinishButton@15200", "StageButton@15300",
                        "ReadyWindow/PaperTutorial/Close@15480", "ReadyWindow/Window/Play@15560"}),
       16000,
       "TutorialWindow",
       {"--swap", "4,5:5,5@15700", "--audit-each"}},
      // The first dish served: the recipe it teaches, then the result
      // beneath it once the level-up is closed.
      {"FirstStartNewRecipe", {}, FirstDishServed({}), 14600, "NewRecipeWindow", {"--audit-each"}},
      {"FirstStartRestaurantResult",
       {},
       FirstDishServed(
           {"NewRecipeWindow/CloseButton@14600", "CityLevelUpWindow/Window/OkButton@14700"}),
       14800,
       "RestaurantResultWindow",
       {"--audit-each"}},
      {"HouseLoginBonus", kPastTutorial, {"TouchArea@60"}, 400, "LoginBonusWindow"},
      // The house entered again the same day: the pet calendar shows the day
      // already paid.
      {"HouseLoginBonusAgain", kFirstStageCleared,
       IntoTheHouse({"StageButton@600", "ReadyWindow/Window/Back@900"}), 1300, "LoginBonusWindow"},
      // The main road: the house's stage button, the window before a stage,
      // the first stage played from the house, the map.
      {"RoadReadyWindow", kFirstStageCleared, IntoTheHouse({"StageButton@600"}), 800,
       "ReadyWindow"},
      // With stages short of three stars: the window offers one of them
      // beside the next stage.
      {"RoadReadyWindowOldStage",
       {"--record", "tutorial=21", "--stars", "2,1,3"},
       IntoTheHouse({"StageButton@600"}),
       800,
       "ReadyWindow"},
      // The second stage played from the house's window, its pause menu.
      {"RoadStageMenu", kFirstStageCleared,
       IntoTheHouse({"StageButton@600", "ReadyWindow/Window/Play@800", "PauseButton@1200"}), 1300,
       "MenuWindow"},
      // Given up from the menu: back in the house, where the day's calendar
      // shows again.
      {"RoadStageGiveUp", kFirstStageCleared,
       IntoTheHouse({"StageButton@600", "ReadyWindow/Window/Play@800", "PauseButton@1200",
                     "MenuWindow/Window/Back@1300"}),
       1700, "LoginBonusWindow"},
      {"RoadStage",
       {"--record", "tutorial=21", "--stage", "1"},
       IntoTheHouse({"StageButton@600"}),
       900,
       "TutorialWindow"},
      {"RoadMap",
       {"--record", "tutorial=21", "--stars", "3,2,1"},
       IntoTheHouse({"btn_scene_move@600"}),
       800,
       "StageSelect000"},
      // The map scrolled up to its locked stages, its records and
      // trophies, and the player's own pet on it.
      {"RoadMapScrolled",
       {"--record", "tutorial=21", "--stars", "3,2,1"},
       IntoTheHouse({"btn_scene_move@600"}),
       800,
       "StageSelect000",
       {"--drag", "CatIcon:0,-600@700"}},
      {"RoadMapRecords",
       {"--record", "tutorial=21", "--stars", "3,2,1"},
       IntoTheHouse({"btn_scene_move@600", "RecordButton@700"}),
       780,
       "RecordWindow"},
      {"RoadMapTrophies",
       {"--record", "tutorial=21", "--stars", "3,2,1"},
       IntoTheHouse({"btn_scene_move@600", "RecordButton@700", "TrophyTab@760"}),
       820,
       "RecordWindow"},
      // The map's ranking of the player's friends and the world.
      {"RoadMapRanking",
       {"--record", "tutorial=21", "--stars", "3,2,1"},
       IntoTheHouse({"btn_scene_move@600", "RankingButton@800"}),
       900,
       "RankingWindow"},
      // Short of lives: the bar's timer counts to the next life beside the
      // heart, at the size of the bar's other counts.
      {"RoadMapLivesTimer",
       {"--record", "tutorial=21", "--record", "chancePoint=2", "--stars", "3,2,1"},
       IntoTheHouse({"btn_scene_move@600"}),
       800,
       "StageSelect000"},
      // The map's lives "+" and its invitation button.
      {"RoadMapBuyLives",
       {"--record", "tutorial=21", "--record", "chancePoint=2", "--record", "diamondPoint=100",
        "--stars", "3,2,1"},
       IntoTheHouse({"btn_scene_move@600", "LifePointBuyButton@800"}),
       880,
       "BuyDiamondWindow"},
      {"RoadMapBoughtLives",
       {"--record", "tutorial=21", "--record", "chancePoint=2", "--record", "diamondPoint=100",
        "--stars", "3,2,1"},
       IntoTheHouse({"btn_scene_move@600", "LifePointBuyButton@800",
                     "BuyDiamondWindow/Window/YesButton@880"}),
       960,
       "StageSelect000"},
      {"RoadMapInvite",
       {"--record", "tutorial=21", "--stars", "3,2,1"},
       IntoTheHouse({"btn_scene_move@600", "btn_invite@800"}),
       880,
       "InviteWindow"},
      {"RoadMapOwnPet",
       {"--record", "tutorial=21", "--stars", "3,2,1", "--pets", "5"},
       IntoTheHouse({"btn_scene_move@600"}),
       800,
       "StageSelect000"},
      // The map's event button, at the user level that opens it, with the
      // operator's event: its rules.
      {"RoadEvent",
       {"--record", "tutorial=21", "--record", "level=6", "--stars", "3"},
       IntoTheHouse({"btn_scene_move@460", "btn_event@800", "HowToTab@880"}),
       960,
       "EventRankingManagerWindow",
       {"--audit-each"},
       {},
       kSpringEvent},
      // The map while the event runs: the balloon over its button.
      {"RoadEventBalloon",
       {"--record", "tutorial=21", "--record", "level=6", "--stars", "3"},
       IntoTheHouse({"btn_scene_move@460"}),
       800,
       "StageSelect000",
       {},
       {},
       kSpringEvent},
      // Every entrance of the house and the town.
      {"House", kPastTutorial, IntoTheHouse({}), 460, "Cage"},
      {"HouseCatSelect", kPastTutorial, IntoTheHouse({"CatSelectButton@460"}), 580,
       "CatSelectWindow"},
      // The pet list's pairing: below its level the level notice, above it
      // the list in its pairing form.
      {"HousePairingLocked",
       {"--record", "tutorial=21", "--pets", "1,2"},
       IntoTheHouse({"CatSelectButton@460", "BabyButton@580"}),
       680,
       "LevelShortageWindow"},
      {"HousePairing",
       {"--record", "tutorial=21", "--record", "level=10", "--pets", "1,2"},
       IntoTheHouse(
           {"CatSelectButton@460", "BabyButton@580", "CatIcon1_0/Icon@680", "CatIcon2_0/Icon@740"}),
       840,
       "CatSelectWindow"},
      // Two pets in the house; a tap on the second's icon moves it out and
      // its check mark goes.
      {"HousePetListOut",
       {"--record", "tutorial=21", "--pets", "1,2"},
       IntoTheHouse({"CatSelectButton@460", "CatIcon2_0/Icon@560"}),
       640,
       "CatSelectWindow"},
      {"HouseAnimals", kPastTutorial, IntoTheHouse({"AnimalListButton@460"}), 580, "List"},
      {"HouseAlbum", kPastTutorial, IntoTheHouse({"AlbumButton@460"}), 580, "AlbumSelectWindow"},
      {"HouseOrderBoard", kPastTutorial, IntoTheHouse({"OrderBoardButton@460"}), 580,
       "OrderWindow"},
      {"HouseMenu", kPastTutorial, IntoTheHouse({"MenuButton@460"}), 580, "MenuWindow"},
      // A menu slot tapped: the recipes to put on it.
      {"HouseMenuChoice",
       kPastTutorial,
       IntoTheHouse({"MenuButton@460", "PaperTutorial/Close@520", "Slot(Clone)/Button@580"}),
       680,
       "RecipeChoiceWindow",
       {"--audit-each"}},
      {"HouseItemBox", kPastTutorial, IntoTheHouse({"ItemBoxButton@460"}), 580, "ItemBoxWindow"},
      {"HouseShop", kPastTutorial, IntoTheHouse({"BuildingShopButton@460"}), 580,
       "BuildingShopWindow"},
      {"HouseShopTabs", kPastTutorial,
       IntoTheHouse({"BuildingShopButton@460", "PaperTutorial/Close@520", "Decoration/Face@560",
                     "Table/Face@600"}),
       660, "BuildingShopWindow"},
      {"HouseRecipes", kPastTutorial, IntoTheHouse({"kitchen1_0@460"}), 580, "RecipeListWindow"},
      {"HousePost", kPastTutorial, IntoTheHouse({"PostButton@460"}), 580, "PostLevelWindow"},
      // At level 3 the post office opens, past its first-opening help.
      {"HousePostOffice", kFriendsOpen, IntoTheHouse({"PostButton@460", "PaperTutorial/Close@520"}),
       600, "PostWindow"},
      {"HouseScreenshot",
       {"--record", "tutorial=21", "--record", "loginTotal=5"},
       IntoTheHouse({"btn_screenshot@460"}),
       580,
       "ScreenShotWindow"},
      {"HouseShowroom", kPastTutorial, IntoTheHouse({"ShowroomButton@460"}), 580, "Showroom"},
      // Another player's town stands in the showroom, and its floor names its owner.
      {.name = "HouseShowroomOthers",
       .start = kPastTutorial,
       .taps = IntoTheHouse({"ShowroomButton@460"}),
       .frames = 580,
       .ends = "Showroom",
       .othersFirst = {"House"}},
      {"HouseStrokeRanking",
       {"--record", "tutorial=21", "--record", "loginTotal=5"},
       IntoTheHouse({"btn_stroke_ranking@460"}),
       640,
       "RankingWindow"},
      {"HouseSettings",
       kPastTutorial,
       IntoTheHouse({"GearButton@460", "SettingButton@520"}),
       640,
       "SettingWindow",
       {"--audit-each"}},
      // The settings switched to English: both language rows, the body
      // texts' first, each screen on the way audited.
      {"HouseSettingsEnglish",
       kPastTutorial,
       IntoTheHouse(
           {"GearButton@460", "SettingButton@520", "LanguageEN@580", "ButtonLanguageEN@600"}),
       660,
       "SettingWindow",
       {"--audit-each"}},
      // The body texts in English, the buttons' captions left in Japanese.
      {"HouseSettingsEnglishTexts",
       kPastTutorial,
       IntoTheHouse({"GearButton@460", "SettingButton@520", "LanguageEN@580"}),
       640,
       "SettingWindow",
       {"--audit-each"}},
      {"HouseNaming",
       kPastTutorial,
       IntoTheHouse({"GearButton@460", "SettingButton@520", "NameInputButton@600"}),
       700,
       "NameWindow",
       {"--audit-each"}},
      {"HouseNews",
       kPastTutorial,
       IntoTheHouse({"GearButton@460", "NewsButton@520"}),
       640,
       "NewsListWindow",
       {"--audit-each"}},
      {"HousePresentBox", kPastTutorial, IntoTheHouse({"PresentButton@460"}), 580, "GiftWindow"},
      {"HouseSupport",
       kPastTutorial,
       IntoTheHouse({"GearButton@460", "ContactButton@520"}),
       640,
       "ContactWindow",
       {"--audit-each"}},
      // The shops, the wheel, the sale and the guild.
      {"HouseWheel", kLevelThree,
       IntoTheHouse({"RouletteButton@460", "PaperTutorial/Close@520", "RouletteVideoButton@560",
                     "RoulettePanel/StartButton@800"}),
       1250, "GetItemWindow"},
      // The collection wheel: a spin bought with coins from the bar's
      // gacha button, spun, its prize shown.
      {"HouseAchievements", kPastTutorial, IntoTheHouse({"btn_achieve@460"}), 580, "AchieveWindow"},
      {"HouseCollectionWheel", kPastTutorial,
       IntoTheHouse(
           {"btn_gacha@460", "CollectionRouletteLoginWindow/Window/CollectionRouletteBuyButton@520",
            "BuyDiamondWindow/Window/YesButton@580", "CollectionRoulettePanel/StartButton@860"}),
       1310, "CollectionGetItemWindow"},
      {"HouseCoinPack", kWithDiamonds,
       IntoTheHouse({"CoinShopButton@460", "CoinShopItem_1@520",
                     "CoinShopConfirmationWindow/Window/YesButton@560"}),
       640, "CoinShopSuccessWindow"},
      {"HouseDiamondPack", kPastTutorial,
       IntoTheHouse({"DiamondShopButton@460", "DiamondShopItem_2@540",
                     "PurchaseWindow/Window/BuyButton@580"}),
       660, "DiamondShopWindow"},
      {"HouseSale", kPastTutorial,
       IntoTheHouse({"SaleButton@460", "SaleWindow/Window/BuyButton@520",
                     "PurchaseWindow/Window/BuyButton@560"}),
       640, "SaleSuccessWindow"},
      // The daily loop: missions, the collection book, the collections.
      {"HouseMissions", kPastTutorial, IntoTheHouse({"DailyLoopButtons/MissionButton@460"}), 600,
       "DailyMissionWindow"},
      {"HouseCollectionBook", kPastTutorial,
       IntoTheHouse({"CollectionBookButton@460", "PaperTutorial/Close@540"}), 640,
       "CollectionCategoryWindow"},
      {"HouseCollections", kRegular, IntoTheHouse({"btn_collection@460"}), 600, "CollectionWindow"},
      // A photo of the house's floor, shared for its reward.
      {"HouseAlbumShare", kPastTutorial,
       IntoTheHouse({"AlbumButton@460", "AlbumCaptureButton@520", "FloorArrow2@580",
                     "AlbumShareButton@900"}),
       1000, "AlbumFinishShareWindow"},
      // Three videos fill the gauge and give a life.
      // The stage button without a life: the out-of-lives window.
      {"HouseOutOfLives",
       {"--record", "tutorial=21", "--record", "chancePoint=0"},
       IntoTheHouse({"CityFooter/StageButton@460"}),
       580,
       "NoLifeDialog"},
      // Its share, on a machine without the app to share through.
      {"HouseOutOfLivesShare",
       {"--record", "tutorial=21", "--record", "chancePoint=0"},
       IntoTheHouse({"CityFooter/StageButton@460", "NoLifeDialog/TweetButton@540",
                     "ShareErrorWindow/Window/CloseButton@620"}),
       700,
       "NoLifeDialog"},
      {"HouseVideo", kShortOfLives,
       IntoTheHouse({"VideoButton@460", "VideoPlayButton@560", "VideoPlayButton@680",
                     "VideoPlayButton@800"}),
       1000, "UnityAdsGetItemWindow"},
      // The TV judges its row when the house is entered: back from the map,
      // with the downloaded ad table, it switches on once its off time has
      // passed.
      {"HouseTV", kFirstStageCleared,
       IntoTheHouse({"btn_scene_move@460", "btn_scene_move@800",
                     "LoginBonusWindow/Window/CloseButton@1100"}),
       3800, "Cage"},
      // A player in no guild: the guild window offers to found one.
      {"HouseGuildNone", kWithDiamonds, IntoTheHouse({"GuildButton@460"}), 580, "GuildWindow"},
      // The first guild of a fresh server, named and paid for, then the
      // player's own guild in its window.
      {"HouseGuild",
       kWithDiamonds,
       IntoTheHouse({"GuildButton@460", "CreateButton@600", "GuildCheckWindow/OkButton@660",
                     "GuildMessageWindow/CloseButton@800"}),
       900,
       "GuildWindow",
       {"--type", "GuildGenNameInput=ぺろりん@520"}},
      // The map's second stage, open once the first is won, tapped on the
      // map: its window opens.
      {"RoadMapStageTwo", kFirstStageCleared,
       IntoTheHouse({"btn_scene_move@600", "Stage 1/002@800"}), 1000, "ReadyWindow"},
      // The main road through the map: the first stage played again from
      // the map's window, its board's hint moves until it is won, the
      // result; the result's way back leads through the house to the map.
      {"RoadStageResult", kFirstStageCleared,
       IntoTheHouse(
           {"btn_scene_move@600", "Stage 1/001@800", "ReadyWindow/Window/PlayButton@1000"}),
       3400, "ResultWindow", kHintMovesToTheClear},
      {"RoadStageResultToMap", kFirstStageCleared,
       IntoTheHouse({"btn_scene_move@600", "Stage 1/001@800", "ReadyWindow/Window/PlayButton@1000",
                     "ResultWindow/Window/EndButtons/StageBack@3400",
                     "LoginBonusWindow/Window/CloseButton@3800", "btn_scene_move@3900"}),
       4100, "StageSelect000", kHintMovesToTheClear},
      // With the server's video offer on, the result offers the video for a
      // share of the coins.
      {.name = "RoadStageResultVideoOffer",
       .start = kFirstStageCleared,
       .taps = IntoTheHouse(
           {"btn_scene_move@600", "Stage 1/001@800", "ReadyWindow/Window/PlayButton@1000"}),
       .frames = 3400,
       .ends = "ResultWindow",
       .more = kHintMovesToTheClear,
       .serverSettings = kResultVideoOffer},
      // The video watched: its reward, and once that is closed the bonus on
      // the coins' total.
      {.name = "RoadStageResultVideoReward",
       .start = kFirstStageCleared,
       .taps = IntoTheHouse({"btn_scene_move@600", "Stage 1/001@800",
                             "ReadyWindow/Window/PlayButton@1000",
                             "ResultWindow/Window/AdCmButton@3400"}),
       .frames = 3500,
       .ends = "AdCmWindow",
       .more = kHintMovesToTheClear,
       .serverSettings = kResultVideoOffer},
      {.name = "RoadStageResultVideoWatched",
       .start = kFirstStageCleared,
       .taps = IntoTheHouse(
           {"btn_scene_move@600", "Stage 1/001@800", "ReadyWindow/Window/PlayButton@1000",
            "ResultWindow/Window/AdCmButton@3400", "AdCmWindow/Window/Close@3500"}),
       .frames = 3600,
       .ends = "ResultWindow",
       .more = kHintMovesToTheClear,
       .serverSettings = kResultVideoOffer},
      // The first stage won again from the map on its last moves: two stars,
      // and the result offers the same stage again beside the next.
      {"RoadStageTwoStars", kFirstStageCleared,
       IntoTheHouse(
           {"btn_scene_move@600", "Stage 1/001@800", "ReadyWindow/Window/PlayButton@1000"}),
       5000, "ResultWindow", kSmallMovesToALateClear},
      // A stage's moves spent short of its goal: the out-of-moves window
      // offers a continue; declined, the game over's result.
      {"RoadStageOutOfMoves", kAtStageFourteen, IntoStageFourteen({}), 4000, "ContinueWindow",
       HintMovesOutOfMoves()},
      {"RoadStageGameOver", kAtStageFourteen, IntoStageFourteen({"ContinueWindow/Window/No@4000"}),
       4700, "ResultWindow", HintMovesOutOfMoves()},
      // Accepted for diamonds: the board plays on with five more moves.
      {"RoadStageContinue", kAtStageFourteenWithDiamonds,
       IntoStageFourteen({"ContinueWindow/Window/Yes@4000"}), 4300, "Stage", HintMovesOutOfMoves()},
      // The video offer after its gauge has given a life: back in the house,
      // the video button shows the cool-down and takes no tap.
      {"HouseVideoWait", kShortOfLives,
       IntoTheHouse({"VideoButton@460", "VideoPlayButton@560", "VideoPlayButton@680",
                     "VideoPlayButton@800", "UnityAdsGetItemWindow/Window/CloseButton@1000"}),
       1100, "Cage"},
      // The collection wheel's window from the bar's gacha button: its video,
      // its spin for coins; a watched video spins it without coins.
      {"HouseCollectionWheelWindow", kPastTutorial, IntoTheHouse({"btn_gacha@460"}), 560,
       "CollectionRouletteLoginWindow"},
      {"HouseCollectionWheelVideo", kPastTutorial,
       IntoTheHouse({"btn_gacha@460",
                     "CollectionRouletteLoginWindow/Window/CollectionRouletteVideoButton@520",
                     "CollectionRoulettePanel/StartButton@800"}),
       1250, "CollectionGetItemWindow"},
      // A bought spin's prize shared (the phone's share app there): the
      // share wheel spins once more.
      {"HouseCollectionWheelShare",
       kPastTutorial,
       IntoTheHouse(
           {"btn_gacha@460", "CollectionRouletteLoginWindow/Window/CollectionRouletteBuyButton@520",
            "BuyDiamondWindow/Window/YesButton@580", "CollectionRoulettePanel/StartButton@860",
            "CollectionGetItemWindow/Window/CollectionRouletteShareButton@1520",
            "CollectionRoulettePanel/StartButton@1720"}),
       2260,
       "CollectionGetItemWindow",
       {"--installed", "twitter"}},
      // A window over a window: the coin exchange's confirmation over the
      // coin shop, which dims beneath it.
      {"HouseCoinConfirmation", kWithDiamonds,
       IntoTheHouse({"CoinShopButton@460", "CoinShopItem_1@520"}), 600,
       "CoinShopConfirmationWindow"},
      // The bar's visit button opens the friends' window, where a visit
      // starts, past its first-opening help.
      {"HouseVisitButton",
       {"--record", "tutorial=21", "--record", "loginTotal=5", "--record", "trainingExp=105"},
       IntoTheHouse({"btn_visit@460", "PaperTutorial/Close@520"}),
       600,
       "FriendWindow"},
      // The house's friend entrance: its help on the first opening, then
      // the window and each of its ways on.
      {"HouseFriendsHelp", kFriendsOpen, IntoTheHouse({"FriendButton@460"}), 540, "FriendWindow"},
      {"HouseFriends", kFriendsOpen, IntoTheFriends({}), 600, "FriendWindow"},
      {"HouseFriendList", kFriendsOpen, IntoTheFriends({"MyListButton@600"}), 700, "MyListWindow"},
      // Another player has played first: the list shows them.
      {.name = "HouseFriendRecommended",
       .start = kFriendsOpen,
       .taps = IntoTheFriends({"RecommendButton@600"}),
       .frames = 700,
       .ends = "RecommendWindow",
       .othersFirst = {"House"}},
      {"HouseFriendVisitors", kFriendsOpen, IntoTheFriends({"LetterButton@600"}), 700,
       "LetterWindow"},
      {"HouseFriendHistory", kFriendsOpen, IntoTheFriends({"HistoryButton@600"}), 700,
       "HistoryWindow"},
      {"HouseFriendPopularity", kFriendsOpen, IntoTheFriends({"PopularityButton@600"}), 700,
       "PopularityWindow"},
      {"HouseFriendSearch", kFriendsOpen, IntoTheFriends({"OpenSearchButton@600"}), 700,
       "SearchWindow"},
      {"HouseFriendShop", kFriendsOpen, IntoTheFriends({"FriendShopButton@600"}), 700,
       "FriendShopWindow"},
      {"HouseFriendStamps", kFriendsOpen, IntoTheFriends({"StampListButton@600"}), 700,
       "StampListWindow"},
      // A visit: another player has played first on the same server, so
      // the recommended list shows them, and its visit button shows their
      // town, once the pets' login bonus that the house's next load brings
      // is closed.
      {.name = "HouseFriendVisit",
       .start = kFriendsOpen,
       .taps = IntoTheFriends({"RecommendButton@600", "RecommendItem(Clone)/VisitButton@700",
                               "LoginBonusWindow/Window/CloseButton@1000"}),
       .frames = 1100,
       .ends = "Cage",
       .othersFirst = {"House"}},
      // The exchange button slides the house's feature buttons aside.
      {"HouseButtonsAside", kRegular, IntoTheHouse({"btn_interchange@460"}), 540, "Cage"},
  };
  return journeys;
}

const Journey* FindJourney(std::string_view name) {
  const auto& all = Journeys();
  auto it = std::find_if(all.begin(), all.end(), [&](const Journey& j) { return j.name == name; });
  return it == all.end() ? nullptr : &*it;
}

std::vector<std::string> JourneyArguments(const Journey& j, const std::string& dataDir,
                                          const std::string& screenshot) {
  std::vector<std::string> args = {"--headless",   "--audit",  "--data-dir",
                                   dataDir,        "--frames", std::to_string(j.frames),
                                   "--screenshot", screenshot};
  args.insert(args.end(), j.start.begin(), j.start.end());
  for (const std::string& tap : j.taps) {
    args.push_back("--tap");
    args.push_back(tap);
  }
  args.insert(args.end(), j.more.begin(), j.more.end());
  return args;
}
