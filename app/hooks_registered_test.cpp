// Every hook of the folders' *_links.h and *_hooks.h tables is set by the
// game's start-up (the scenes' registration and the house), unless its
// feature lets it stay empty; and this table lists every hook the headers
// declare, so a new one cannot be left out.

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/game_scenes.h"
#include "app/house_test_fixture.h"
#include "pets/pet_window_links.h"
#include "play/stage_links.h"
#include "ranking/event_play_links.h"
#include "shell/dialog_links.h"
#include "shell/header_links.h"
#include "shell/shell_links.h"
#include "shop/shop_hooks.h"
#include "social/social_links.h"
#include "state/record_links.h"
#include "town/building_links.h"
#include "town/order_board_links.h"
#include "town/restaurant_links.h"

namespace {

// One row of the table: the header as folder/file, the member's name, and a question that tells
// whether the hook holds a function at the moment it is asked. File and name are joined as
// "file:name" wherever hooks are compared or reported, because a name alone is not unique:
// openShopWindow stands in the building, order board and restaurant tables alike.
struct Hook {
  std::string file, name;
  std::function<bool()> set;
};

// Makes a row from a table's accessor and a pointer to one of its members. S is deduced from both
// arguments, so a member paired with another table's Hooks does not compile. The two strings have
// no such check against the member; a misspelt one shows up when the table is compared with the
// headers.
template <class S, class M>
Hook F(const char* file, const char* name, S& (*hooks)(), M S::*field) {
  // The lambda keeps the accessor and the member pointer, not the hook's value. Each call of set()
  // asks Hooks() again, so a row built before the start-up still sees what was registered later.
  // The cast to bool is false for an empty std::function.
  return {file, name, [hooks, field] { return bool(hooks().*field); }};
}

// Built on the first call and shared by both tests. To add a hook, add a row whose file is spelt
// as the directory walk below spells it, the folder's name, a slash and the header's name, and
// whose name is the member's exactly. The order of the rows has no effect on either test.
const std::vector<Hook>& Table() {
  static const std::vector<Hook> table = {
      F("pets/pet_window_links.h", "changeCatAtlas", &pet_window_links::Hooks,
        &pet_window_links::Steps::changeCatAtlas),
      F("pets/pet_window_links.h", "openNotice", &pet_window_links::Hooks,
        &pet_window_links::Steps::openNotice),
      F("pets/pet_window_links.h", "pairingMode", &pet_window_links::Hooks,
        &pet_window_links::Steps::pairingMode),
      F("pets/pet_window_links.h", "statusWindowOpen", &pet_window_links::Hooks,
        &pet_window_links::Steps::statusWindowOpen),
      F("pets/pet_window_links.h", "pairingPlaceFree", &pet_window_links::Hooks,
        &pet_window_links::Steps::pairingPlaceFree),
      F("pets/pet_window_links.h", "addPairing", &pet_window_links::Hooks,
        &pet_window_links::Steps::addPairing),
      F("pets/pet_window_links.h", "removePairing", &pet_window_links::Hooks,
        &pet_window_links::Steps::removePairing),
      F("pets/pet_window_links.h", "setNewFlag", &pet_window_links::Hooks,
        &pet_window_links::Steps::setNewFlag),
      F("pets/pet_window_links.h", "pulsingHeartScale", &pet_window_links::Hooks,
        &pet_window_links::Steps::pulsingHeartScale),
      F("pets/pet_window_links.h", "chooseSkillCat", &pet_window_links::Hooks,
        &pet_window_links::Steps::chooseSkillCat),
      F("pets/pet_window_links.h", "openSkillUnlock", &pet_window_links::Hooks,
        &pet_window_links::Steps::openSkillUnlock),
      F("pets/pet_window_links.h", "skillCatTapped", &pet_window_links::Hooks,
        &pet_window_links::Steps::skillCatTapped),
      F("pets/pet_window_links.h", "openAnimalListAt", &pet_window_links::Hooks,
        &pet_window_links::Steps::openAnimalListAt),
      F("pets/pet_window_links.h", "openCatNameInput", &pet_window_links::Hooks,
        &pet_window_links::Steps::openCatNameInput),
      F("play/stage_links.h", "buildReadyWindow", &stage_links::Hooks,
        &stage_links::Steps::buildReadyWindow),
      F("play/stage_links.h", "joinStageStart", &stage_links::Hooks,
        &stage_links::Steps::joinStageStart),
      F("play/stage_links.h", "showReadyWindow", &stage_links::Hooks,
        &stage_links::Steps::showReadyWindow),
      F("ranking/event_play_links.h", "setFlag", &event_play::Hooks, &event_play::Links::setFlag),
      F("ranking/event_play_links.h", "setRival", &event_play::Hooks, &event_play::Links::setRival),
      F("shell/dialog_links.h", "cityTutorial", &dialog_links::Hooks,
        &dialog_links::Steps::cityTutorial),
      F("shell/dialog_links.h", "catSelectOpen", &dialog_links::Hooks,
        &dialog_links::Steps::catSelectOpen),
      F("shell/dialog_links.h", "stageSelectToRankingFlag", &dialog_links::Hooks,
        &dialog_links::Steps::stageSelectToRankingFlag),
      F("shell/header_links.h", "shopFlag", &header_links::Hooks, &header_links::Steps::shopFlag),
      F("shell/header_links.h", "tapJoyShow", &header_links::Hooks,
        &header_links::Steps::tapJoyShow),
      F("shell/header_links.h", "refreshTapJoyBalance", &header_links::Hooks,
        &header_links::Steps::refreshTapJoyBalance),
      F("shell/header_links.h", "lifeUpAddNum", &header_links::Hooks,
        &header_links::Steps::lifeUpAddNum),
      F("shell/header_links.h", "catTutorialFlag", &header_links::Hooks,
        &header_links::Steps::catTutorialFlag),
      F("shell/header_links.h", "cageCatNum", &header_links::Hooks,
        &header_links::Steps::cageCatNum),
      F("shell/header_links.h", "checkNewHamster", &header_links::Hooks,
        &header_links::Steps::checkNewHamster),
      F("shell/header_links.h", "activeFingerPrefsKey", &header_links::Hooks,
        &header_links::Steps::activeFingerPrefsKey),
      F("shell/header_links.h", "fingerPrefsKey", &header_links::Hooks,
        &header_links::Steps::fingerPrefsKey),
      F("shell/header_links.h", "clearFingerPrefs", &header_links::Hooks,
        &header_links::Steps::clearFingerPrefs),
      F("shell/header_links.h", "readyActive", &header_links::Hooks,
        &header_links::Steps::readyActive),
      F("shell/header_links.h", "setReadyActive", &header_links::Hooks,
        &header_links::Steps::setReadyActive),
      F("shell/header_links.h", "setRankingToStage", &header_links::Hooks,
        &header_links::Steps::setRankingToStage),
      F("shell/header_links.h", "addLevelMeter", &header_links::Hooks,
        &header_links::Steps::addLevelMeter),
      F("shell/shell_links.h", "loadProductInfo", &shell_links::Hooks,
        &shell_links::Steps::loadProductInfo),
      F("shell/shell_links.h", "loadRoulettePelorin", &shell_links::Hooks,
        &shell_links::Steps::loadRoulettePelorin),
      F("shell/shell_links.h", "strokeAnimal", &shell_links::Hooks,
        &shell_links::Steps::strokeAnimal),
      F("shell/shell_links.h", "rouletteAnimationNow", &shell_links::Hooks,
        &shell_links::Steps::rouletteAnimationNow),
      F("shell/shell_links.h", "visitMode", &shell_links::Hooks, &shell_links::Steps::visitMode),
      F("shell/shell_links.h", "adDispStage", &shell_links::Hooks,
        &shell_links::Steps::adDispStage),
      F("shell/shell_links.h", "adManagerIsLoaded", &shell_links::Hooks,
        &shell_links::Steps::adManagerIsLoaded),
      F("shell/shell_links.h", "playTitleAd", &shell_links::Hooks,
        &shell_links::Steps::playTitleAd),
      F("shell/shell_links.h", "getItemNum", &shell_links::Hooks, &shell_links::Steps::getItemNum),
      F("shell/shell_links.h", "getItemPost", &shell_links::Hooks,
        &shell_links::Steps::getItemPost),
      F("shell/shell_links.h", "adUserCheck", &shell_links::Hooks,
        &shell_links::Steps::adUserCheck),
      F("shell/shell_links.h", "getUnityAdsActiveAll", &shell_links::Hooks,
        &shell_links::Steps::getUnityAdsActiveAll),
      F("shell/shell_links.h", "rouletteBonusFlag", &shell_links::Hooks,
        &shell_links::Steps::rouletteBonusFlag),
      F("shell/shell_links.h", "reportPurchase", &shell_links::Hooks,
        &shell_links::Steps::reportPurchase),
      F("shell/shell_links.h", "stagePlayLockTimer", &shell_links::Hooks,
        &shell_links::Steps::stagePlayLockTimer),
      F("shell/shell_links.h", "getDiamondInfo", &shell_links::Hooks,
        &shell_links::Steps::getDiamondInfo),
      F("shell/shell_links.h", "wireTitleMore", &shell_links::Hooks,
        &shell_links::Steps::wireTitleMore),
      F("social/social_links.h", "setRankingAutoOpen", &social_links::Hooks,
        &social_links::Steps::setRankingAutoOpen),
      F("social/social_links.h", "setFloorArrow", &social_links::Hooks,
        &social_links::Steps::setFloorArrow),
      F("social/social_links.h", "paperFlag", &social_links::Hooks,
        &social_links::Steps::paperFlag),
      F("social/social_links.h", "openPaperTutorial", &social_links::Hooks,
        &social_links::Steps::openPaperTutorial),
      F("social/social_links.h", "createVisitorCat", &social_links::Hooks,
        &social_links::Steps::createVisitorCat),
      F("social/social_links.h", "deleteVisitorCat", &social_links::Hooks,
        &social_links::Steps::deleteVisitorCat),
      F("social/social_links.h", "tableNum", &social_links::Hooks, &social_links::Steps::tableNum),
      F("social/social_links.h", "setFootprint", &social_links::Hooks,
        &social_links::Steps::setFootprint),
      F("social/social_links.h", "fillShowroomFloors", &social_links::Hooks,
        &social_links::Steps::fillShowroomFloors),
      F("social/social_links.h", "showroomBuildingBase", &social_links::Hooks,
        &social_links::Steps::showroomBuildingBase),
      F("social/social_links.h", "showroomCatBase", &social_links::Hooks,
        &social_links::Steps::showroomCatBase),
      F("social/social_links.h", "showShowroomPet", &social_links::Hooks,
        &social_links::Steps::showShowroomPet),
      F("social/social_links.h", "finishShare", &social_links::Hooks,
        &social_links::Steps::finishShare),
      F("state/record_links.h", "loadStageStars", &record_links::Hooks,
        &record_links::Steps::loadStageStars),
      F("state/record_links.h", "babyCareCoolTimeSecond", &record_links::Hooks,
        &record_links::Steps::babyCareCoolTimeSecond),
      F("state/record_links.h", "openReviewWindow", &record_links::Hooks,
        &record_links::Steps::openReviewWindow),
      F("state/record_links.h", "friendExtension", &record_links::Hooks,
        &record_links::Steps::friendExtension),
      F("state/record_links.h", "friendExtensionFloor", &record_links::Hooks,
        &record_links::Steps::friendExtensionFloor),
      F("town/building_links.h", "windowOpen", &building_links::Hooks,
        &building_links::Steps::windowOpen),
      F("town/building_links.h", "catsCatch", &building_links::Hooks,
        &building_links::Steps::catsCatch),
      F("town/building_links.h", "itemCatch", &building_links::Hooks,
        &building_links::Steps::itemCatch),
      F("town/building_links.h", "addMoveItem", &building_links::Hooks,
        &building_links::Steps::addMoveItem),
      F("town/building_links.h", "petObject", &building_links::Hooks,
        &building_links::Steps::petObject),
      F("town/building_links.h", "setPetCooking", &building_links::Hooks,
        &building_links::Steps::setPetCooking),
      F("town/building_links.h", "harvestEffect", &building_links::Hooks,
        &building_links::Steps::harvestEffect),
      F("town/building_links.h", "recipeWindowCreate", &building_links::Hooks,
        &building_links::Steps::recipeWindowCreate),
      F("town/building_links.h", "openShopWindow", &building_links::Hooks,
        &building_links::Steps::openShopWindow),
      F("town/building_links.h", "shorterWorkingWindowOpen", &building_links::Hooks,
        &building_links::Steps::shorterWorkingWindowOpen),
      F("town/building_links.h", "cannotPlace", &building_links::Hooks,
        &building_links::Steps::cannotPlace),
      F("town/order_board_links.h", "showCardPet", &order_board_links::Hooks,
        &order_board_links::Steps::showCardPet),
      F("town/order_board_links.h", "setPetSortingOrder", &order_board_links::Hooks,
        &order_board_links::Steps::setPetSortingOrder),
      F("town/order_board_links.h", "openShopWindow", &order_board_links::Hooks,
        &order_board_links::Steps::openShopWindow),
      F("town/order_board_links.h", "openBoxWindow", &order_board_links::Hooks,
        &order_board_links::Steps::openBoxWindow),
      F("town/order_board_links.h", "openRecipeWindow", &order_board_links::Hooks,
        &order_board_links::Steps::openRecipeWindow),
      F("town/order_board_links.h", "moveRecipeCamera", &order_board_links::Hooks,
        &order_board_links::Steps::moveRecipeCamera),
      F("town/order_board_links.h", "moveCareObject", &order_board_links::Hooks,
        &order_board_links::Steps::moveCareObject),
      F("town/order_board_links.h", "openCareSelectWindow", &order_board_links::Hooks,
        &order_board_links::Steps::openCareSelectWindow),
      F("town/restaurant_links.h", "openRecipeWindow", &restaurant_links::Hooks,
        &restaurant_links::Steps::openRecipeWindow),
      F("town/restaurant_links.h", "moveRecipeCamera", &restaurant_links::Hooks,
        &restaurant_links::Steps::moveRecipeCamera),
      F("town/restaurant_links.h", "openBoxWindow", &restaurant_links::Hooks,
        &restaurant_links::Steps::openBoxWindow),
      F("town/restaurant_links.h", "openShopWindow", &restaurant_links::Hooks,
        &restaurant_links::Steps::openShopWindow),
      F("town/restaurant_links.h", "visitorSprite", &restaurant_links::Hooks,
        &restaurant_links::Steps::visitorSprite),
      F("shop/shop_hooks.h", "bannerForceHide", &shop_hooks::Hooks,
        &shop_hooks::Steps::bannerForceHide),
      F("shop/shop_hooks.h", "hideStageBanner", &shop_hooks::Hooks,
        &shop_hooks::Steps::hideStageBanner),
      F("shop/shop_hooks.h", "cityMissionProgress", &shop_hooks::Hooks,
        &shop_hooks::Steps::cityMissionProgress),
      F("shop/shop_hooks.h", "openPaperTutorial", &shop_hooks::Hooks,
        &shop_hooks::Steps::openPaperTutorial),
      F("shop/shop_hooks.h", "showPaperTutorial", &shop_hooks::Hooks,
        &shop_hooks::Steps::showPaperTutorial),
      F("shop/shop_hooks.h", "setAlbumReward", &shop_hooks::Hooks,
        &shop_hooks::Steps::setAlbumReward),
  };
  return table;
}

// Hooks the start-up leaves empty, and why that is right.
const struct Allowed {
  // File and name must be spelt as in the hook's row of the table, or the entry excuses nothing.
  const char* file;
  const char* name;
  // For the reader: the tests do not print or check it, so it has to be kept true by hand.
  const char* why;
} kAllowedEmpty[] = {
    {"pets/pet_window_links.h", "openCatNameInput",
     "the pet info window's rename button: the house builds no pet naming window yet, and the "
     "button does nothing without one"},
};

// Both parts have to agree, so an entry excuses one hook of one header and not a hook of the same
// name elsewhere. Since h.file and h.name are std::string, == compares the text and not the
// addresses of the literals.
bool IsAllowed(const Hook& h) {
  for (const Allowed& a : kAllowedEmpty)
    if (h.file == a.file && h.name == a.name) return true;
  return false;
}

// The hooks a header declares: the names of its std::function members (a
// function inside another template, or a parameter, is not one).
std::vector<std::string> Declared(const std::string& text) {
  std::vector<std::string> names;
  // Matches what follows the type in a member declaration: one name, or several with commas
  // between, then a semicolon. After "std::function<void()>" the text " a, b;" matches with "a, b"
  // as the group. " f);" from a parameter, " Get();" from a function's return type and "> list;"
  // from a std::vector of functions do not match. Neither does a name followed by "=", so a hook
  // has to be declared without an initialiser to be counted.
  static const std::regex declarators(R"(^\s*([A-Za-z_]\w*(?:\s*,\s*[A-Za-z_]\w*)*)\s*;)");
  static const std::regex name(R"([A-Za-z_]\w*)");
  const std::string open = "std::function<";
  for (size_t at = text.find(open); at != std::string::npos; at = text.find(open, at)) {
    // On the first line of the text rfind gives npos, and adding 1 wraps it to 0, which is the
    // start of that line.
    const size_t lineStart = text.rfind('\n', at) + 1;
    // Looks just at the part of the line before the type, so a declaration that is commented out
    // is skipped, while one with a remark behind it still counts.
    const bool commented = text.substr(lineStart, at - lineStart).find("//") != std::string::npos;
    size_t end = at + open.size();
    // Finds the bracket that closes the type by counting depth, since the signature may hold
    // templates of its own. In "std::function<bool(std::vector<int>)>" the count starts at 1
    // behind the first bracket, goes to 2 at "vector<", back to 1 and then to 0 at the last ">".
    // The loop steps once more before it stops, so end is just past that bracket. If the bracket
    // is never closed, end stops at the text's size.
    for (int depth = 1; depth > 0 && end < text.size(); ++end)
      depth += text[end] == '<' ? 1 : text[end] == '>' ? -1 : 0;
    // Set before the continue below, so a skipped declaration moves the search on too; otherwise
    // the loop would find the same one forever. Going on behind the closing bracket also passes
    // over a function type inside the signature: "std::function<void(std::function<void()>)>
    // done;" gives just "done".
    at = end;
    std::smatch m;
    // The names and their semicolon have to lie within 200 characters of the type, which also
    // keeps each regex search short. It is a named string because the match holds iterators into
    // it, and a temporary would be gone before m is read.
    const std::string rest = text.substr(end, 200);
    if (commented || !std::regex_search(rest, m, declarators)) continue;
    // A copy of the matched names, which has to outlive the loop below: the regex iterators point
    // into it. For "a, b" the loop adds "a" and then "b", so hooks that share one declaration are
    // counted one by one.
    const std::string list = m[1].str();
    for (auto it = std::sregex_iterator(list.begin(), list.end(), name);
         it != std::sregex_iterator(); ++it)
      names.push_back(it->str());
  }
  return names;
}

// Reads the headers as text from the source folder, so that folder must be there when the test
// runs. C++ offers no list of a struct's members to compare the table with, so the declarations
// are searched for instead. This test needs no engine and no registration.
TEST(HookTable, ListsEveryHookTheHeadersDeclare) {
  // Sets, so neither the order of the rows nor the unspecified order of a directory walk matters
  // to the comparison.
  std::set<std::string> listed, files;
  for (const Hook& h : Table()) listed.insert(h.file + ":" + h.name);
  // Every folder's hook tables, a new one too.
  for (const auto& folder : std::filesystem::directory_iterator(PELORIN_SOURCE_DIR)) {
    // The walk goes one level deep: a header counts when it lies directly in a folder of the
    // source directory. Files beside the folders, and headers in folders further down, are not
    // read.
    if (!folder.is_directory()) continue;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
      const std::string name = entry.path().filename().string();
      // The ending alone picks a header, so a new table joins the check by its file name. A header
      // that matches but declares no std::function member adds nothing to the set.
      if (name.ends_with("_links.h") || name.ends_with("_hooks.h"))
        files.insert(folder.path().filename().string() + "/" + name);
    }
  }
  std::set<std::string> declared;
  for (const std::string& file : files) {
    std::ifstream in(std::string(PELORIN_SOURCE_DIR) + "/" + file);
    // Stops the test at a header that cannot be opened; going on would read it as empty and report
    // its hooks as undeclared.
    ASSERT_TRUE(in) << file;
    // The extra parentheses round the first iterator are needed: without them the line would
    // declare a function named text instead of a string. The second, default-made iterator marks
    // the end of the stream.
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    for (const std::string& n : Declared(text)) declared.insert(file + ":" + n);
  }
  // Equality checks both directions. A hook declared in a header but absent from the table fails
  // here, and so does a row whose hook has been renamed or removed. As the comparison is by
  // "file:name", moving a hook to another header means changing its row as well.
  EXPECT_EQ(declared, listed);
}

// The house as the game starts it: the whole start-up, then "Cage".
class HooksAtStartTest : public HouseTest {
 protected:
  // The full start-up is used because it runs the play lock's and the pet and town registrations
  // as well; with RegisterGameScenes alone, hooks set by those would be found empty.
  void Register() override { RegisterGameStart(); }
};

// Asks the rows after the fixture's set-up, so a hook counts as set whether the registration or
// the building of the house filled it. The test shows that a function is there, but does not call
// it.
TEST_F(HooksAtStartTest, EveryHookIsSetOrAllowedEmpty) {
  std::vector<std::string> empty;
  // Empty hooks are gathered rather than failed one at a time, so a single run names them all. An
  // entry in kAllowedEmpty permits emptiness but does not demand it: once such a hook is set, the
  // test still passes and the entry can be removed.
  for (const Hook& h : Table())
    if (!h.set() && !IsAllowed(h)) empty.push_back(h.file + ":" + h.name);
  // The lambda is called on the spot to give the message, one "file:name" to a line. GoogleTest
  // evaluates what is streamed into an expectation just when it fails, so a passing run does not
  // build the text.
  EXPECT_TRUE(empty.empty()) << [&] {
    std::ostringstream out;
    for (const auto& e : empty) out << e << "\n";
    return out.str();
  }();
}

}  // namespace
