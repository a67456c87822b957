/*
 * Runs the heart row frame by frame against a test save and checks what is shown, where it stands
 * and when callbacks arrive. Each test sets lives or the free timer, builds a row with Make, and
 * steps once so that the row builds its copies before anything is inspected. Timing checks compare
 * engine time with the tween lengths used by the row, allowing a few frames. The bought-heart
 * count and request flag are static, so they outlive a single row, and several tests rely on that.
 */
#include "shell/heart.h"

#include <gtest/gtest.h>

#include "engine/audio/audio.h"
#include "engine/core/time.h"
#include "shell/header_links.h"
#include "shell/top_bar_fixture.h"

namespace {

using engine::GameObject;

// Notes when its method is called.
class Landing : public engine::Behaviour {
 public:
  // Negative until the method has run, so a missed callback cannot pass for a real time.
  double at = -1;
  void PlayStage() { at = engine::Time::TimeExact(); }
  // The spin tween is given only the text "PlayStage", so the method has to be listed here to be
  // found.
  const engine::MethodTable* GetMethods() const override {
    static const engine::MethodTable table(Behaviour::GetMethods(),
                                           {engine::Method("PlayStage", &Landing::PlayStage)});
    return &table;
  }
};

// Starts in "StageSelect000", one of the two scenes where a bought-hearts request is accepted.
class HeartTest : public TopBarTest {
 protected:
  void SetUp() override {
    TopBarTest::SetUp();
    Enter("StageSelect000");
  }
  // A row with its templates in one container and `bought` bought hearts.
  Heart* Make(int bought = 3) {
    engine::CreationBatch batch;
    auto* go = GameObject::Create("Heart");
    auto* row = go->AddComponent<Heart>();
    auto* box = GameObject::Create("Hearts", &go->transform());
    row->heartBase = Widget(box, "heart_base", "heart");
    // Height 40 and the y of 20 set below give the start positions that the bought-hearts test
    // expects.
    row->heartBase->SetDimensions(40, 40);
    row->heartBase->transform().set_localPosition({10, 20, 0});
    row->heartFrame = Widget(box, "heart_frame", "heart_frame");
    row->heartFree = Widget(go, "free", "free");
    row->animeFilter = GameObject::Create("Filter", &go->transform());
    // Off at first, so a test can see PlayAnimation switch it on.
    row->animeFilter->SetActive(false);
    row->heartParticle =
        GameObject::Create("Burst", &go->transform())->AddComponent<engine::ParticleSystem>();
    row->heartLoopParticle =
        GameObject::Create("Trail", &go->transform())->AddComponent<engine::ParticleSystem>();
    row->buyHeartParticle =
        GameObject::Create("BuyBurst", &go->transform())->AddComponent<engine::ParticleSystem>();
    auto* buyBox = GameObject::Create("Bought", &go->transform());
    // The size of this list caps how many hearts can fly, whatever the purchase says.
    for (int k = 0; k < bought; ++k)
      row->buyHeartList.emplace_back(Widget(buyBox, "buy_" + std::to_string(k), "heart"));
    return row;
  }
  engine::ui::SpriteWidget* Widget(GameObject* parent, const std::string& name,
                                   const std::string& sprite) {
    auto* w =
        GameObject::Create(name, &parent->transform())->AddComponent<engine::ui::SpriteWidget>();
    w->set_spriteName(sprite);
    return w;
  }
  // Shown hearts, as a string of 1 and 0 from heart 1.
  static std::string Filled(const Heart* row) {
    std::string s;
    for (const auto& h : row->heartList) s += h->gameObject()->activeSelf() ? '1' : '0';
    return s;
  }
};

TEST_F(HeartTest, RowShowsOneHeartPerLifeOverFiveFrames) {
  struct Case {
    int lives;
    float freeTimer;
    bool freeScene;
    const char* filled;
    bool marker;
  };
  const Case cases[] = {
      {3, 0, false, "11100", false},
      {7, 0, false, "11111", false},  // a raised maximum still has five hearts
      {0, 0, false, "00000", false},
      {0, 40, false, "10000", true},  // free play: heart 1 and the marker
      {2, 0, true, "11000", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.filled);
    // A leftover value that Start must bring back to 0.
    Heart::HeartAnimeNum() = 9;
    owner->data.chancePoint = c.lives;
    owner->data.stageFreeTimer = c.freeTimer;
    Heart* row = Make();
    // Free play has two sources, this call and the save's timer; the cases cover each one alone.
    if (c.freeScene) row->Free();
    Step();
    ASSERT_EQ(row->heartList.size(), 5u);
    EXPECT_EQ(Filled(row), c.filled);
    EXPECT_EQ(Heart::HeartAnimeNum(), 0);
    EXPECT_EQ(row->heartFree->gameObject()->activeSelf(), c.marker);
    EXPECT_FALSE(row->heartBase->gameObject()->activeSelf());
    EXPECT_FALSE(row->heartFrame->gameObject()->activeSelf());
    for (const auto& b : row->buyHeartList) EXPECT_FALSE(b->gameObject()->activeSelf());
    // The step after Destroy lets the old row go before the next case builds its own.
    engine::Destroy(row->gameObject());
    Step();
  }
}

TEST_F(HeartTest, CopiesAreNamedAndPlacedLikeTheTemplate) {
  Heart* row = Make();
  Step();
  auto* box = row->heartBase->transform().parent();
  for (int i = 1; i <= 5; ++i) {
    engine::Transform* heart = box->Find("heart_" + std::to_string(i));
    engine::Transform* frame = box->Find("heart_frame_" + std::to_string(i));
    ASSERT_TRUE(heart && frame);
    // All five copies share the template's spot, since Start does not space them.
    EXPECT_EQ(heart->localPosition(), (engine::Vector3{10, 20, 0}));
    EXPECT_EQ(frame->localPosition(), (engine::Vector3{10, 20, 0}));
    EXPECT_EQ(frame->gameObject()->GetComponent<engine::ui::SpriteWidget>()->spriteName(),
              "heart_frame");
  }
}

TEST_F(HeartTest, MarkerStandsOverTheLastFilledHeart) {
  owner->data.chancePoint = 2;
  Heart* row = Make();
  row->Free();
  Step();
  // Start leaves the hearts on one spot, so they are spread by hand to x 0, 50, 100, 150 and 200.
  // With 2 lives the last filled heart is index 1, at x 50.
  for (int i = 0; i < 5; ++i) row->heartList[i]->transform().set_localPosition({50.0f * i, 0, 0});
  Step();
  EXPECT_FLOAT_EQ(row->heartFree->transform().localPosition().x, 50);
  owner->data.chancePoint = 0;
  Step();  // no filled heart but heart 1: the marker keeps its place
  EXPECT_FLOAT_EQ(row->heartFree->transform().localPosition().x, 50);
}

TEST_F(HeartTest, SpentLifeFliesToTheButtonBurstsAndThenCallsTheCaller) {
  owner->data.chancePoint = 3;
  Heart* row = Make();
  auto* caller = GameObject::Create("StageSelect")->AddComponent<Landing>();
  auto* play = GameObject::Create("PlayButton");
  // Only x and y are checked later, as the flight sets no z target.
  play->transform().set_position({120, -300, 0});
  Step();
  engine::Audio::ClearPlayed();
  const double start = engine::Time::TimeExact();
  row->PlayAnimation(caller->gameObject(), "PlayStage", play, false);
  ASSERT_TRUE(row->moveHeart);
  // 3 lives pick index 2, which is named heart 3.
  EXPECT_EQ(row->moveHeart->gameObject()->name(), "heart_3_copy");
  EXPECT_FLOAT_EQ(row->heartList[2]->alpha(), 0);  // the life being spent
  EXPECT_EQ(row->moveHeart->depth, 30);
  EXPECT_TRUE(row->animeFilter->activeSelf());
  EXPECT_EQ(row->heartLoopParticle->transform().parent(), &row->moveHeart->transform());
  // Past the 1.25 s flight but before the callback at 1.55 s, so the landing is seen by itself.
  StepSeconds(1.3f);
  const engine::Vector3 at = row->moveHeart->transform().position();
  EXPECT_NEAR(at.x, 120, 1e-3);
  EXPECT_NEAR(at.y, -300, 1e-3);
  EXPECT_TRUE(engine::Audio::WasPlayed("Sound/SE/HeatSound"));
  EXPECT_TRUE(row->heartParticle->isPlaying());
  // 1.7 s in all, just after the callback is due.
  StepSeconds(0.4f);
  EXPECT_NEAR(caller->at - start, 1.25 + 0.3, 3.0 / 60);
  // 3.2 s in all; the shrink begins at 1.25 s and lasts 1.5 s, so it is over by 2.75 s.
  StepSeconds(1.5f);
  EXPECT_NEAR(row->moveHeart->transform().localScale().x, 0, 1e-5);
}

TEST_F(HeartTest, FlyingHeartIsTheLastOfTheRowOrALifeFreeCopy) {
  struct Case {
    int lives;
    float freeTimer;
    bool freeArg;
    const char* name;
    const char* sprite;
    float rowAlpha;
  };
  const Case cases[] = {
      {7, 0, false, "heart_5_copy", "heart", 0},
      {0, 30, false, "heart_1_copy", "life_0", 1},  // the free-play timer
      {2, 0, true, "heart_2_copy", "life_0", 1},    // free difficult play
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    owner->data.chancePoint = c.lives;
    owner->data.stageFreeTimer = c.freeTimer;
    Heart* row = Make();
    Step();
    // The row serves as its own target and destination, and the checks follow before another frame
    // runs, so the flight never has to land.
    row->PlayAnimation(row->gameObject(), "Nothing", row->gameObject(), c.freeArg);
    EXPECT_EQ(row->moveHeart->gameObject()->name(), c.name);
    EXPECT_EQ(row->moveHeart->spriteName(), c.sprite);
    // Mirrors the clamp in PlayAnimation: 7 lives give index 4 and 0 lives give index 0.
    const int n = std::max(0, std::min(c.lives, 5) - 1);
    EXPECT_FLOAT_EQ(row->heartList[n]->alpha(), c.rowAlpha);
    engine::Destroy(row->gameObject());
    Step();
  }
}

TEST_F(HeartTest, BoughtHeartsRiseOneAfterAnotherAndCountDownAsTheyLand) {
  header_links::Hooks().lifeUpAddNum = [] { return 3; };
  owner->data.chancePoint = 5;
  Heart* row = Make(3);
  Step();
  Heart::BuyHeartAnimeFlag(true);
  // Update consumes the request in this frame, and the hearts still stand at their start positions
  // -20, -60 and -100 afterwards.
  Step();
  const double start = engine::Time::TimeExact();
  EXPECT_FALSE(Heart::BuyHeartAnimeFlag());
  EXPECT_EQ(Heart::HeartAnimeNum(), 3);
  for (int k = 0; k < 3; ++k) {
    EXPECT_TRUE(row->buyHeartList[k]->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(row->buyHeartList[k]->transform().localPosition().y, 20 - 40.0f * (k + 1));
  }
  // A landing is noticed by the count dropping. Two landings in one frame would add a single
  // entry, so the size check also proves that they are staggered.
  std::vector<double> landed;
  int last = 3;
  for (int f = 0; f < 90; ++f) {
    Step();
    if (Heart::HeartAnimeNum() < last) {
      landed.push_back(engine::Time::TimeExact() - start);
      last = Heart::HeartAnimeNum();
    }
  }
  ASSERT_EQ(landed.size(), 3u);
  // Each heart rises for 0.5 s and starts 0.2 s after the one before it.
  const double expected[] = {0.5, 0.7, 0.9};
  for (int k = 0; k < 3; ++k) EXPECT_NEAR(landed[k], expected[k], 2.0 / 60) << k;
  // The rise ends at local y 0, not at the template's y of 20.
  EXPECT_FLOAT_EQ(row->buyHeartList[2]->transform().localPosition().y, 0);
}

TEST_F(HeartTest, FewerBoughtHeartsThanAPurchaseCountOnlyThoseThatFly) {
  header_links::Hooks().lifeUpAddNum = [] { return 5; };
  Heart* row = Make(2);
  Step();
  // Called directly, without the request flag. The purchase says 5 but only 2 sprites exist, so
  // the count must be 2 or it would never get back to 0.
  row->BuyHeartAnime();
  EXPECT_EQ(Heart::HeartAnimeNum(), 2);
  StepSeconds(1.5f);
  EXPECT_EQ(Heart::HeartAnimeNum(), 0);
}

TEST_F(HeartTest, RequestIsTakenOnlyInTheHouseAndTheMapAndWaitsForARow) {
  // Leaves the scene chosen in SetUp for one where a request is refused.
  Enter("Stage");
  Heart::BuyHeartAnimeFlag(true);
  EXPECT_FALSE(Heart::BuyHeartAnimeFlag());
  Enter("Cage");
  Heart::BuyHeartAnimeFlag(true);
  // Only a row's Update takes the request, so it survives these frames and the scene change that
  // follows.
  Step(3);
  EXPECT_TRUE(Heart::BuyHeartAnimeFlag());  // no row in this house
  Enter("StageSelect000");
  EXPECT_TRUE(Heart::BuyHeartAnimeFlag());
  header_links::Hooks().lifeUpAddNum = [] { return 1; };
  Make(1);
  // Start and Update both run in this step. Start zeroes the count first, so the 1 set by the
  // animation remains.
  Step();
  EXPECT_FALSE(Heart::BuyHeartAnimeFlag());
  EXPECT_EQ(Heart::HeartAnimeNum(), 1);
  Heart::BuyHeartAnimeFlag(false);
  EXPECT_FALSE(Heart::BuyHeartAnimeFlag());
}

}  // namespace
