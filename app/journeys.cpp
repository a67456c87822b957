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

// The house's header shows the lives as "FULL" on every screen it is not
// covered on.
constexpr const char* kFull = "the lives' \"FULL\" in the header, not from the localisation table";

}  // namespace

const std::vector<Journey>& Journeys() {
  static const std::vector<Journey> journeys = {
      {"Title",
       {},
       {},
       60,
       "Title",
       {},
       "\"TOUCH TO START\" and \"More\" not from the localisation table; More has no target"},
      {"FirstStartNaming", {}, {"TouchArea@60"}, 400, "NameWindow", {}, kFull},
      // The first start's tutorial: the name, the first pet, the town's
      // welcome, up to its first step in the town (the kitchen).
      {"FirstStartFirstPet",
       {},
       {"TouchArea@60", "NameInputWindow/NameWindow/Window/OkButton@400",
        "InitialAnimalWindow/Window/Animal1@520", "InitialAnimalCheckWindow/Window/YesButton@580",
        "CityTutorialRoot/Window/Touch/Tap@700"},
       760,
       "Cage"},
      {"HouseLoginBonus", kPastTutorial, {"TouchArea@60"}, 400, "LoginBonusWindow"},
      {"House", kPastTutorial, IntoTheHouse({}), 460, "Cage", {}, kFull},
      // Every entrance of the house and the town.
      {"HouseCatSelect",
       kPastTutorial,
       IntoTheHouse({"CatSelectButton@460"}),
       580,
       "CatSelectWindow",
       {},
       kFull},
      {"HouseAnimals", kPastTutorial, IntoTheHouse({"AnimalListButton@460"}), 580, "List"},
      {"HouseAlbum",
       kPastTutorial,
       IntoTheHouse({"AlbumButton@460"}),
       580,
       "AlbumSelectWindow",
       {},
       kFull},
      {"HouseOrderBoard",
       kPastTutorial,
       IntoTheHouse({"OrderBoardButton@460"}),
       580,
       "OrderWindow",
       {},
       kFull},
      {"HouseMenu", kPastTutorial, IntoTheHouse({"MenuButtonRoot/MenuButton@460"}), 580,
       "MenuWindow"},
      {"HouseItemBox",
       kPastTutorial,
       IntoTheHouse({"ItemBoxButton@460"}),
       580,
       "ItemBoxWindow",
       {},
       kFull},
      {"HouseShop", kPastTutorial, IntoTheHouse({"BuildingShopButton@460"}), 580,
       "BuildingShopWindow"},
      {"HousePost",
       kPastTutorial,
       IntoTheHouse({"PostButton@460"}),
       580,
       "PostLevelWindow",
       {},
       kFull},
      {"HouseGuild",
       kPastTutorial,
       IntoTheHouse({"GuildButton@460"}),
       580,
       "GuildMessageWindow",
       {},
       kFull},
      {"HouseShopTabs",
       kPastTutorial,
       IntoTheHouse({"BuildingShopButton@460", "PaperTutorial/Close@520", "Decoration/Face@560",
                     "Table/Face@600"}),
       660,
       "BuildingShopWindow",
       {},
       kFull},
      {"HouseRecipes",
       kPastTutorial,
       IntoTheHouse({"kitchen1_0@460"}),
       580,
       "RecipeListWindow",
       {},
       kFull},
      {"HouseScreenshot",
       {"--record", "tutorial=21", "--record", "loginTotal=5"},
       IntoTheHouse({"btn_screenshot@460"}),
       580,
       "ScreenShotWindow",
       {},
       std::string(kFull) + "; the screenshot window's title bar has no title"},
      {"HouseShowroom", kPastTutorial, IntoTheHouse({"ShowroomButton@460"}), 580, "Showroom"},
      {"HouseSettings",
       kPastTutorial,
       IntoTheHouse({"GearButton@460", "SettingButton@520"}),
       640,
       "SettingWindow",
       {},
       std::string(kFull) + "; the language buttons' \"JP\", \"EN\", ..."},
      {"HouseNaming",
       kPastTutorial,
       IntoTheHouse({"GearButton@460", "SettingButton@520", "NameInputButton@600"}),
       700,
       "NameWindow",
       {},
       kFull},
      {"HouseNews",
       kPastTutorial,
       IntoTheHouse({"GearButton@460", "NewsButton@520"}),
       640,
       "NewsListWindow",
       {},
       kFull},
      {"HousePresentBox",
       kPastTutorial,
       IntoTheHouse({"PresentButton@460"}),
       580,
       "GiftWindow",
       {},
       kFull},
      {"HouseSupport",
       kPastTutorial,
       IntoTheHouse({"GearButton@460", "ContactButton@520"}),
       640,
       "ContactWindow",
       {},
       kFull},
      // The main road: the house, the map, the ready window, the stage.
      {"HouseMap",
       kPastTutorial,
       IntoTheHouse({"btn_scene_move@460"}),
       600,
       "StageSelect000",
       {},
       "the map's \"Normal / Hard\", \"Records\", \"Player stages\" and \"Ranking\" not from "
       "the localisation table"},
      {"HouseStage",
       kPastTutorial,
       IntoTheHouse({"StageButton@460"}),
       700,
       "ReadyWindow",
       {},
       "the ready window drawn larger than the frame, Play and Back off it, and its \"Play\", "
       "\"Back\", \"Stage:1\" not from the localisation table"},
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
