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
      {"HouseLoginBonus", kPastTutorial, {"TouchArea@60"}, 400, "LoginBonusWindow", {}, kFull},
      {"HouseShop", kPastTutorial, IntoTheHouse({"BuildingShopButton@460"}), 580,
       "BuildingShopWindow"},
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
      {"HouseMenu", kPastTutorial, IntoTheHouse({"MenuButton@460"}), 580, "MenuWindow"},
      {"HouseScreenshot",
       {"--record", "tutorial=21", "--record", "loginTotal=5"},
       IntoTheHouse({"btn_screenshot@460"}),
       580,
       "ScreenShotWindow",
       {},
       kFull},
      {"HouseAnimals", kPastTutorial, IntoTheHouse({"AnimalListButton@460"}), 580, "List"},
      {"HouseShowroom", kPastTutorial, IntoTheHouse({"ShowroomButton@460"}), 580, "Showroom"},
      {"HouseSettings",
       kPastTutorial,
       IntoTheHouse({"GearButton@460", "SettingButton@520"}),
       640,
       "SettingWindow",
       {},
       std::string(kFull) + "; the language buttons' \"JP\", \"EN\", ..."},
      {"HouseNews",
       kPastTutorial,
       IntoTheHouse({"GearButton@460", "NewsButton@520"}),
       640,
       "NewsListWindow",
       {},
       std::string(kFull) + "; \"No news\" and \"Don't show every time\" on a Japanese screen"},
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
