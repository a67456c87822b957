// The town's entrances in the house: each is a picture with its caption,
// lies on the screen apart from the bars and the other entrances, and a tap
// on it reaches the window or request it opens.

#include <gtest/gtest.h>

#include <algorithm>

#include "app/house_test_fixture.h"
#include "app/tap_script.h"
#include "engine/core/scenes.h"
#include "engine/render/sprite.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite_widget.h"
#include "engine/ui/texture_widget.h"
#include "net/url.h"
#include "shell/message_window.h"
#include "shell/town_entrances.h"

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

class CageEntrancesTest : public HouseTest {};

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

TEST_F(CageEntrancesTest, EntrancesLieOnTheScreenApartFromTheBarsAndEachOther) {
  // The 9:16 screen is 450 x 800 interface pixels about its centre.
  const Rect screen{-225, -400, 450, 800};
  // What no entrance may cover: the bars' level, coins and badges, the
  // footer's lives and stage button, the gear, the daily buttons.
  const char* kept[] = {"CityHeader/Bar",
                        "Header/Bar",
                        "Header/btn_help",
                        "CityFooter/Heart",
                        "CityFooter/LifeNum",
                        "CityFooter/LifeTime",
                        "CityFooter/StageButton",
                        "GearButton",
                        "DailyLoopButtons/MissionButton",
                        "DailyLoopButtons/CollectionBookButton"};
  std::vector<std::pair<std::string, Rect>> placed;
  for (const town_entrances::Entrance& e : town_entrances::Table()) {
    GameObject* go = Named(e.name);
    ASSERT_NE(go, nullptr) << e.name;
    const Rect r = Covered(go);
    EXPECT_TRUE(screen.xMin() <= r.xMin() && r.xMax() <= screen.xMax() &&
                screen.yMin() <= r.yMin() && r.yMax() <= screen.yMax())
        << e.name << " " << Text(r) << " off the screen";
    for (const auto& [other, o] : placed)
      EXPECT_FALSE(Overlap(r, o)) << e.name << " " << Text(r) << " on " << other << " " << Text(o);
    for (const char* path : kept) {
      GameObject* k = GameObject::Find(path);
      ASSERT_NE(k, nullptr) << path;
      const Rect b = k->GetComponent<engine::ui::Widget>()->worldBounds();
      EXPECT_FALSE(Overlap(r, b)) << e.name << " " << Text(r) << " on " << path << " " << Text(b);
    }
    placed.emplace_back(e.name, r);
  }
}

// A tap on a shown entrance opens its window or sends its request.
struct Target {
  const char* button;
  const char* window;        // the window it opens, or
  std::string (*request)();  // the request it sends
};
void PrintTo(const Target& t, std::ostream* os) {
  *os << t.button;
}

class CageEntranceTapTest : public CageEntrancesTest,
                            public ::testing::WithParamInterface<Target> {};

TEST_P(CageEntranceTapTest, ReachesItsTarget) {
  const Target& t = GetParam();
  std::string error;
  ASSERT_TRUE(TapObject(t.button, error)) << error;
  Step(20);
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
                      Target{"ShowroomButton", nullptr, &URL::GetShowroomData}),
    [](const auto& info) { return std::string(info.param.button); });

TEST_F(CageEntrancesTest, TheStageButtonWithALifeGoesToTheStage) {
  std::string error;
  ASSERT_TRUE(TapObject("StageButton", error)) << error;
  Step(90);
  EXPECT_EQ(engine::Scenes::GetActiveSceneName(), "Stage");
}

}  // namespace
