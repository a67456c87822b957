// The town's entrances in the house: each is a picture with its caption,
// lies on the screen apart from the bars and the other entrances, and a tap
// on it reaches the window or request it opens.

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "app/house_test_fixture.h"
#include "app/tap_script.h"
#include "engine/core/scenes.h"
#include "engine/render/sprite.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite_widget.h"
#include "engine/ui/texture_widget.h"
#include "net/url.h"
#include "shell/gear_setting.h"
#include "shell/message_window.h"
#include "shell/town_entrances.h"
#include "town/select_building.h"

namespace {

using engine::GameObject;
using engine::Rect;

// The object `name`, shown or not.
GameObject* Named(const std::string& name) {
  for (const auto& g : engine::AllGameObjects())
    if (g->name() == name) return g.get();
  return nullptr;
}

bool Overlap(const Rect& a, const Rect& b) {
  return a.xMin() < b.xMax() && b.xMin() < a.xMax() && a.yMin() < b.yMax() && b.yMin() < a.yMax();
}

std::string Text(const Rect& r) {
  return "[" + std::to_string(int(r.xMin())) + "," + std::to_string(int(r.yMin())) + " to " +
         std::to_string(int(r.xMax())) + "," + std::to_string(int(r.yMax())) + "]";
}

// What a widget's object and its shown children cover.
Rect Covered(GameObject* go) {
  Rect r = go->GetComponent<engine::ui::Widget>()->worldBounds();
  for (auto* w : go->GetComponentsInChildren<engine::ui::Widget>(false)) {
    const Rect b = w->worldBounds();
    if (b.width <= 0 || b.height <= 0) continue;
    const float x0 = std::min(r.xMin(), b.xMin()), y0 = std::min(r.yMin(), b.yMin());
    r = {x0, y0, std::max(r.xMax(), b.xMax()) - x0, std::max(r.yMax(), b.yMax()) - y0};
  }
  return r;
}

class CageEntrancesTest : public HouseTest {
 protected:
  void OpenGearMenu() {
    std::string error;
    ASSERT_TRUE(TapObject("GearButton", error)) << error;
    Step(30);  // the menu opens in 0.3 s
  }
};

// Every entrance, with its caption in Japanese (the first button language).
const struct Caption {
  const char* button;
  const char* caption;
} kCaptions[] = {
    {"CatSelectButton", "ペット一覧"},  {"BuildingShopButton", "ショップ"},
    {"ItemBoxButton", "ボックス"},      {"OrderBoardButton", "おねがいボード"},
    {"AnimalListButton", "どうぶつ"},   {"AlbumButton", "アルバム"},
    {"ShowroomButton", "ショールーム"}, {"MenuButton", "メニュー"},
    {"PostButton", "郵便局"},           {"PresentButton", "プレゼント"},
    {"GuildButton", "ギルド"},          {"FriendButton", "友達"},
    {"RouletteButton", "ルーレット"},   {"VideoButton", "動画"},
};

TEST_F(CageEntrancesTest, EachEntranceIsAPictureWithItsCaptionNotABox) {
  for (const Caption& c : kCaptions) {
    SCOPED_TRACE(c.button);
    GameObject* go = Named(c.button);
    ASSERT_NE(go, nullptr);
    auto* picture = go->GetComponent<engine::ui::SpriteWidget>();
    ASSERT_NE(picture, nullptr) << "drawn as a plain box";
    EXPECT_EQ(go->GetComponent<engine::ui::TextureWidget>(), nullptr);
    EXPECT_TRUE(engine::Sprites::Exists(picture->spriteName())) << picture->spriteName();
    EXPECT_FALSE(picture->sprite()->placeholder()) << picture->spriteName();
    engine::Transform* caption = go->transform().Find("Caption");
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->gameObject()->GetComponent<engine::ui::Label>()->text(), c.caption);
  }
  EXPECT_EQ(std::size(kCaptions), town_entrances::Table().size()) << "an entrance left out here";
}

// What no entrance or other button may cover: the bars' level, coins and
// badges, the footer's lives and stage button, the gear, the daily buttons.
const char* const kKept[] = {"CityHeader/Bar",
                             "Header/Bar",
                             "Header/btn_help",
                             "CityFooter/Heart",
                             "CityFooter/LifeNum",
                             "CityFooter/LifeTime",
                             "CityFooter/StageButton",
                             "GearButton",
                             "DailyLoopButtons/MissionButton",
                             "DailyLoopButtons/CollectionBookButton"};

// Checks that `r` lies on the 9:16 screen (450 x 800 interface pixels about
// its centre), clear of what is kept and of what was placed before it.
void ExpectPlaced(const std::string& name, const Rect& r,
                  std::vector<std::pair<std::string, Rect>>& placed) {
  const Rect screen{-225, -400, 450, 800};
  EXPECT_TRUE(screen.xMin() <= r.xMin() && r.xMax() <= screen.xMax() && screen.yMin() <= r.yMin() &&
              r.yMax() <= screen.yMax())
      << name << " " << Text(r) << " off the screen";
  for (const auto& [other, o] : placed)
    EXPECT_FALSE(Overlap(r, o)) << name << " " << Text(r) << " on " << other << " " << Text(o);
  for (const char* path : kKept) {
    GameObject* k = GameObject::Find(path);
    ASSERT_NE(k, nullptr) << path;
    const Rect b = k->GetComponent<engine::ui::Widget>()->worldBounds();
    EXPECT_FALSE(Overlap(r, b)) << name << " " << Text(r) << " on " << path << " " << Text(b);
  }
  placed.emplace_back(name, r);
}

TEST_F(CageEntrancesTest, EntrancesLieOnTheScreenApartFromTheBarsAndEachOther) {
  std::vector<std::pair<std::string, Rect>> placed;
  for (const town_entrances::Entrance& e : town_entrances::Table()) {
    GameObject* go = Named(e.name);
    ASSERT_NE(go, nullptr) << e.name;
    ExpectPlaced(e.name, Covered(go), placed);
  }
}

// The buttons that come and go: the building move panel's, the album's
// photo mode's, the urgent order and the video offer's television. Each is
// a picture with its caption, placed like the entrances, apart from them and
// from each other (they can show together).
const struct Shown {
  const char* path;
  const char* caption;  // nullptr: a picture alone
} kShown[] = {
    {"SelectBuilding/Panel/FinishButton", "けってい"},
    {"SelectBuilding/Panel/CancelButton", "もどす"},
    {"SelectBuilding/Panel/BoxButton", "しまう"},
    {"SelectBuilding/Panel/ReverceButton", "はんてん"},
    {"AlbumCancelButton", "やめる"},
    {"EmergencyOrderButton", nullptr},  // its plate holds the time left
    {"TV/Screen", nullptr},
    // The top bar's house buttons, the daily buttons and the sale's badge.
    {"btn_visit", nullptr},
    {"btn_stroke_ranking", nullptr},
    {"btn_screenshot", nullptr},
    {"btn_interchange", nullptr},
    {"btn_collection", nullptr},
    {"btn_gacha", nullptr},
    {"btn_achieve", nullptr},
    {"SaleButton", nullptr},
    {"btn_scene_move", nullptr},  // the way to the map
};

// The object at `path`, shown with what holds it; the move panel at its
// place when slid in. nullptr when there is none.
GameObject* Show(const std::string& path) {
  // Inactive objects are not found by path: walk down from the first name.
  const std::string first = path.substr(0, path.find('/'));
  GameObject* go = Named(first);
  if (!go) return nullptr;
  if (first.size() < path.size()) {
    engine::Transform* t = go->transform().Find(path.substr(first.size() + 1));
    if (!t) return nullptr;
    go = t->gameObject();
  }
  for (engine::Transform* t = &go->transform(); t; t = t->parent())
    t->gameObject()->SetActive(true);
  if (auto* select = Named("SelectBuilding")->GetComponent<SelectBuilding>())
    select->panel->transform().set_localPosition(select->slide.defaultPos);
  return go;
}

// Checks that `go` is drawn as a picture, not a box, with `caption` (when
// given) on its plate.
void ExpectPicture(GameObject* go, const char* caption) {
  auto* picture = go->GetComponent<engine::ui::SpriteWidget>();
  ASSERT_NE(picture, nullptr) << "drawn as a plain box";
  EXPECT_EQ(go->GetComponent<engine::ui::TextureWidget>(), nullptr);
  EXPECT_TRUE(engine::Sprites::Exists(picture->spriteName())) << picture->spriteName();
  EXPECT_FALSE(picture->sprite()->placeholder()) << picture->spriteName();
  if (caption) {
    engine::Transform* label = go->transform().Find("Caption");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->gameObject()->GetComponent<engine::ui::Label>()->text(), caption);
  }
}

TEST_F(CageEntrancesTest, ButtonsThatComeAndGoArePicturesOnTheScreenApartFromTheRest) {
  std::vector<std::pair<std::string, Rect>> placed;
  for (const town_entrances::Entrance& e : town_entrances::Table())
    placed.emplace_back(e.name, Covered(Named(e.name)));
  for (const Shown& b : kShown) {
    SCOPED_TRACE(b.path);
    GameObject* go = Show(b.path);
    ASSERT_NE(go, nullptr);
    ExpectPicture(go, b.caption);
    ExpectPlaced(b.path, Covered(go), placed);
  }
}

// The gear's menu entries, bottom up, with their captions in Japanese.
const struct GearEntry {
  const char* button;
  const char* caption;
} kGearEntries[] = {
    {"SettingButton", "設定"},
    {"NewsButton", "お知らせ"},
    {"ContactButton", "お問い合わせ"},
};

// Open, the menu's entries are pictures with their captions, on the screen
// clear of the entrances, the bars, the urgent order, the TV and each other.
TEST_F(CageEntrancesTest, TheOpenGearMenusEntriesArePicturesApartFromTheRest) {
  std::vector<std::pair<std::string, Rect>> placed;
  for (const town_entrances::Entrance& e : town_entrances::Table())
    placed.emplace_back(e.name, Covered(Named(e.name)));
  // The buttons that come and go in the town's own view; the move panel's
  // and the photo mode's belong to modes that the menu's filter covers.
  for (const char* path : {"EmergencyOrderButton", "TV/Screen"}) {
    GameObject* go = Show(path);
    ASSERT_NE(go, nullptr) << path;
    placed.emplace_back(path, Covered(go));
  }
  OpenGearMenu();
  for (const GearEntry& e : kGearEntries) {
    SCOPED_TRACE(e.button);
    GameObject* go = GameObject::Find(e.button);
    ASSERT_NE(go, nullptr) << "not shown";
    ExpectPicture(go, e.caption);
    EXPECT_FLOAT_EQ(go->GetComponent<engine::ui::Widget>()->finalAlpha(), 1);
    ExpectPlaced(e.button, Covered(go), placed);
  }
}

// A tap on a shown entrance opens its window or sends its request.
struct Target {
  const char* button;
  const char* window;        // the window it opens, or
  std::string (*request)();  // the request it sends
  bool inGearMenu = false;   // shown once the gear's menu is open
};
void PrintTo(const Target& t, std::ostream* os) {
  *os << t.button;
}

class CageEntranceTapTest : public CageEntrancesTest,
                            public ::testing::WithParamInterface<Target> {};

TEST_P(CageEntranceTapTest, ReachesItsTarget) {
  const Target& t = GetParam();
  if (t.inGearMenu) OpenGearMenu();
  std::string error;
  ASSERT_TRUE(TapObject(t.button, error)) << error;
  Step(20);
  if (t.inGearMenu) {
    EXPECT_FALSE(Named("GearFillter")->activeSelf()) << "the menu folds";
    EXPECT_FALSE(engine::FindObjectOfType<GearSetting>()->openFlag);
  }
  if (t.window) {
    GameObject* w = Named(t.window);
    ASSERT_NE(w, nullptr);
    auto* window = w->GetComponentInChildren<MessageWindow>(true);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->openFlag());
  } else {
    EXPECT_TRUE(Sent(t.request())) << t.request();
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cage, CageEntranceTapTest,
    ::testing::Values(Target{"CatSelectButton", "CatSelectWindow", nullptr},
                      Target{"AnimalListButton", "AnimalSelectWindow", nullptr},
                      Target{"AlbumButton", "AlbumSelectWindow", nullptr},
                      Target{"OrderBoardButton", "OrderWindow", nullptr},
                      Target{"MenuButton", "RecipeMenuWindow", nullptr},
                      Target{"ItemBoxButton", "ItemBoxWindow", nullptr},
                      Target{"BuildingShopButton", "BuildingShopWindow", nullptr},
                      // Below level 3 the post office says it opens later.
                      Target{"PostButton", "PostLevelWindow", nullptr},
                      Target{"PresentButton", "GiftWindow", nullptr},
                      Target{"GuildButton", nullptr, &URL::GuildMy},
                      Target{"ShowroomButton", nullptr, &URL::GetShowroomData},
                      // The gear's menu: its entries reach their windows
                      // over the filter.
                      Target{"SettingButton", "Setting", nullptr, true},
                      Target{"NewsButton", nullptr, &URL::GetNews, true},
                      Target{"ContactButton", "ContactWindow", nullptr, true}),
    [](const auto& info) { return std::string(info.param.button); });

TEST_F(CageEntrancesTest, TheStageButtonWithALifeGoesToTheStage) {
  std::string error;
  ASSERT_TRUE(TapObject("StageButton", error)) << error;
  Step(90);
  EXPECT_EQ(engine::Scenes::GetActiveSceneName(), "Stage");
}

namespace layers {

// The lowest and highest draw order of the widgets under `go`, shown or not.
std::pair<int, int> Orders(GameObject* go) {
  int low = std::numeric_limits<int>::max(), high = std::numeric_limits<int>::min();
  for (auto* w : go->GetComponentsInChildren<engine::ui::Widget>(true)) {
    low = std::min(low, w->drawOrder());
    high = std::max(high, w->drawOrder());
  }
  return {low, high};
}

// The windows the town opens, from the house, its bars and its entrances.
const char* const kWindows[] = {
    "CatSelectWindow",
    "CatStatusWindow",
    "AnimalSelectWindow",
    "AlbumSelectWindow",
    "OrderWindow",
    "RecipeMenuWindow",
    "RecipeWindow",
    "ItemBoxWindow",
    "BuildingShopWindow",
    "NewItemWindow",
    "PostManager",
    "GiftWinodw",
    "GuildManager",
    "FriendManager",
    "Setting",
    "NewsListWindow",
    "ContactWindow",
    "ShopWindow",
    "CoinShopWindow",
    "DailyMissionManager",
    "CityMissionListWindow",
    "CityLevelUpWindow",
    "NameInputWindow",
    "InitialAnimalWindow",
    "EmergencyOrderManager",
    "RoulettePanel",
    "CollectionRoulettePanel",
    "HeaderHelp",
    "GearMenu",
};
// What a window must cover: the bars, their badges, the entrances.
const char* const kBars[] = {"CityHeader",          "CityFooter",       "Header",
                             "GearButton",          "DailyLoopButtons", "TV",
                             "EmergencyOrderButton"};
// The tutorial's box, finger, marker, paper and touch masks.
const char* const kTutorial[] = {"CityTutorialRoot/Window", "CityTutorialRoot/Fingers",
                                 "CityTutorialRoot/Marker", "PaperTutorial", "CityTutorialMasks"};

}  // namespace layers

// The highest draw order of the bars and the entrances, and whose it is.
std::pair<int, std::string> BarsTop() {
  std::pair<int, std::string> top{std::numeric_limits<int>::min(), ""};
  auto bar = [&](const std::string& name) {
    GameObject* go = Named(name);
    EXPECT_NE(go, nullptr) << name;
    if (!go) return;
    if (const int high = layers::Orders(go).second; high > top.first) top = {high, name};
  };
  for (const char* name : layers::kBars) bar(name);
  for (const town_entrances::Entrance& e : town_entrances::Table()) bar(e.name);
  return top;
}

TEST_F(CageEntrancesTest, WindowsDrawOverTheBarsAndEntrancesAndUnderTheTutorial) {
  const auto [barsTop, topBar] = BarsTop();

  int tutorialBottom = std::numeric_limits<int>::max();
  for (const char* path : layers::kTutorial) {
    const std::string p = path;
    GameObject* go = Named(p.substr(0, p.find('/')));
    ASSERT_NE(go, nullptr) << path;
    if (p.find('/') != std::string::npos)
      go = go->transform().Find(p.substr(p.find('/') + 1))->gameObject();
    tutorialBottom = std::min(tutorialBottom, layers::Orders(go).first);
  }

  for (const char* name : layers::kWindows) {
    SCOPED_TRACE(name);
    GameObject* go = Named(name);
    ASSERT_NE(go, nullptr);
    const auto [low, high] = layers::Orders(go);
    EXPECT_GT(low, barsTop) << "under " << topBar;
    EXPECT_LT(high, tutorialBottom);
  }
}

// The open gear menu's filter dims the town, its bars and entrances, and
// draws under the menu's entries, which show over it.
TEST_F(CageEntrancesTest, TheGearFilterDrawsOverTheTownAndUnderTheMenu) {
  OpenGearMenu();
  const auto [barsTop, topBar] = BarsTop();
  GameObject* filter = Named("GearFillter");
  ASSERT_NE(filter, nullptr);
  ASSERT_TRUE(filter->activeInHierarchy());
  const int dim = filter->GetComponent<engine::ui::Widget>()->drawOrder();
  EXPECT_GT(dim, barsTop) << "under " << topBar;
  // It covers the whole screen.
  const Rect r = filter->GetComponent<engine::ui::Widget>()->worldBounds();
  EXPECT_TRUE(r.xMin() <= -225 && r.xMax() >= 225 && r.yMin() <= -400 && r.yMax() >= 400)
      << Text(r);
  for (const GearEntry& e : kGearEntries)
    EXPECT_GT(layers::Orders(Named(e.button)).first, dim) << e.button;
}

// A window opened from the footer draws over the header's level and badges
// where they lie under it: the screen shows the window there.
TEST_F(CageEntrancesTest, TheBuildingShopHidesTheHeaderUnderIt) {
  std::string error;
  ASSERT_TRUE(TapObject("BuildingShopButton", error)) << error;
  Step(40);
  GameObject* shop = Named("BuildingShopWindow");
  ASSERT_NE(shop, nullptr);
  ASSERT_TRUE(shop->GetComponentInChildren<MessageWindow>(true)->openFlag());
  const int bodyLow = layers::Orders(shop).first;
  // Every widget of the header, its level, coins and badges, shown or not.
  for (const char* bar : {"CityHeader", "Header"})
    EXPECT_LT(layers::Orders(Named(bar)).second, bodyLow) << bar;
  // Its body is a picture as large as the window, so no town shows through.
  engine::Transform* body = shop->transform().Find("Window/Body");
  ASSERT_NE(body, nullptr);
  auto* picture = body->gameObject()->GetComponent<engine::ui::SpriteWidget>();
  ASSERT_NE(picture, nullptr);
  EXPECT_FALSE(picture->sprite()->placeholder());
  const Rect r = picture->worldBounds();
  EXPECT_GE(r.width, 440 - 1);
  EXPECT_GE(r.height, 700 - 1);
}

}  // namespace
