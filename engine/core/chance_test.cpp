/*
 * Tests the random streams, the tick arithmetic and the frame time through the engine's public
 * calls. The random tests seed first wherever they compare sequences, because Random::Seed
 * restarts the streams together. The clock test relies on the fixture holding the clock at
 * kStartDate.
 */
#include <set>
#include <utility>
#include <vector>

#include "engine/core/engine.h"
#include "testing/engine_fixture.h"

namespace {

using ChanceTest = testkit::EngineTest;

// With 2000 draws from four values, a missing value is practically impossible, so the set must
// equal the whole half-open range.
TEST_F(ChanceTest, IntRangeExcludesUpperBoundFloatRangeIncludesBoth) {
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) seen.insert(engine::Random::Range(0, 4));
  EXPECT_EQ(seen, (std::set<int>{0, 1, 2, 3}));
  EXPECT_EQ(engine::Random::Range(5, 5), 5);
  // An empty or reversed range gives the lower bound.
  EXPECT_EQ(engine::Random::Range(5, 2), 5);
  EXPECT_EQ(engine::Random::Range(-3, -2), -3);
  for (int i = 0; i < 2000; ++i) {
    float f = engine::Random::Range(1.0f, 2.0f);
    ASSERT_GE(f, 1.0f);
    ASSERT_LE(f, 2.0f);
  }
}

TEST_F(ChanceTest, SameSeedSameSequence) {
  engine::Random::Seed(99);
  int a = engine::Random::Range(0, 1000000);
  float b = engine::Random::value();
  engine::Random::Seed(99);
  EXPECT_EQ(engine::Random::Range(0, 1000000), a);
  EXPECT_EQ(engine::Random::value(), b);
}

// Draws the same twenty game numbers twice from one seed, the second time with cosmetic draws in
// between; one shared stream would shift the second list.
TEST_F(ChanceTest, CosmeticDrawsLeaveTheGamesStreamAsItIs) {
  engine::Random::Seed(7);
  std::vector<int> plain;
  for (int i = 0; i < 20; ++i) plain.push_back(engine::Random::Range(0, 1000));
  engine::Random::Seed(7);
  std::vector<int> mixed, cosmetic;
  for (int i = 0; i < 20; ++i) {
    // Makes 0, 1 or 2 cosmetic draws before each game draw, 19 in all, which is enough for the
    // five compared below.
    for (int k = 0; k < i % 3; ++k) cosmetic.push_back(engine::CosmeticRandom::Range(0, 1000));
    mixed.push_back(engine::Random::Range(0, 1000));
  }
  EXPECT_EQ(mixed, plain);
  EXPECT_NE(std::vector<int>(cosmetic.begin(), cosmetic.begin() + 5),
            std::vector<int>(plain.begin(), plain.begin() + 5));
  // The seed sets the cosmetic stream too.
  engine::Random::Seed(7);
  EXPECT_EQ(engine::CosmeticRandom::Range(0, 1000), cosmetic[0]);
  const float f = engine::CosmeticRandom::Range(1.0f, 2.0f);
  EXPECT_GE(f, 1.0f);
  EXPECT_LE(f, 2.0f);
}

// The game's stream is splitmix64; this seed sets its state to zero, whose
// published outputs start so.
TEST_F(ChanceTest, GameStreamIsSplitmixFromTheSeed) {
  engine::Random::Seed(0x9E3779B97F4A7C15ull);
  EXPECT_EQ(engine::Random::NextBits(), 0xE220A8397B1DCDAFull);
  EXPECT_EQ(engine::Random::NextBits(), 0x6E789E6AA1B965F4ull);
  EXPECT_EQ(engine::Random::NextBits(), 0x06C45D188009454Full);
}

// Each stream gives the same numbers whatever the others are asked for, and
// no two give the same.
TEST_F(ChanceTest, TheThreeStreamsAreIndependent) {
  struct Draws {
    std::vector<int> game, cosmetic, motion;
  };
  // Order 0 draws from all three streams in each round, twelve numbers apiece. Orders 1 and 2 draw
  // from one stream per round, going round as game, cosmetic, motion and as game, motion,
  // cosmetic, so each stream gives four numbers.
  auto draw = [](int order) {
    engine::Random::Seed(11);
    Draws d;
    for (int i = 0; i < 12; ++i) {
      const int pick = (i * order) % 3;
      if (pick == 0 || order == 0) d.game.push_back(engine::Random::Range(0, 1 << 30));
      if (pick == 1 || order == 0) d.cosmetic.push_back(engine::CosmeticRandom::Range(0, 1 << 30));
      if (pick == 2 || order == 0) d.motion.push_back(engine::MotionRandom::Range(0, 1 << 30));
    }
    return d;
  };
  const Draws all = draw(0);
  for (int order : {1, 2}) {
    const Draws some = draw(order);
    for (auto [part, whole] :
         {std::pair{&some.game, &all.game}, std::pair{&some.cosmetic, &all.cosmetic},
          std::pair{&some.motion, &all.motion}}) {
      ASSERT_FALSE(part->empty());
      // The four numbers drawn in another interleaving must be the first four of the full run.
      EXPECT_EQ(*part, std::vector<int>(whole->begin(), whole->begin() + part->size()));
    }
  }
  EXPECT_NE(all.game, all.cosmetic);
  EXPECT_NE(all.game, all.motion);
  EXPECT_NE(all.cosmetic, all.motion);
}

TEST_F(ChanceTest, TicksCountFromYearOne) {
  struct Case {
    engine::DateTime date;
    int64_t ticks;
  };
  // Each row is checked in both directions. 1970 lies 719162 days after the start, times
  // 864000000000 ticks a day; the last row covers a leap day with a time of day.
  const Case cases[] = {
      {{1, 1, 1, 0, 0, 0}, 0},
      {{1970, 1, 1, 0, 0, 0}, 621355968000000000LL},
      {{2000, 1, 1, 0, 0, 0}, 630822816000000000LL},
      {{2024, 2, 29, 12, 30, 15}, 638448066150000000LL},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(engine::Clock::TicksFromDate(c.date), c.ticks);
    EXPECT_EQ(engine::Clock::DateFromTicks(c.ticks), c.date);
  }
  EXPECT_EQ(engine::Clock::DayOfWeek(engine::Clock::TicksFromDate(kStartDate)), 1);  // Monday
}

TEST_F(ChanceTest, FixedClockAndTime) {
  int64_t start = engine::Clock::NowTicks();
  EXPECT_EQ(start, engine::Clock::TicksFromDate(kStartDate));
  // Moves the wall clock only: Time::time below still counts just the stepped frames.
  engine::Clock::Advance(engine::Clock::kTicksPerSecond);
  EXPECT_EQ(engine::Clock::NowTicks() - start, engine::Clock::kTicksPerSecond);
  Step(60);
  EXPECT_EQ(engine::Time::frameCount, 60);
  EXPECT_NEAR(engine::Time::time, 1.0f, 1e-4);
  // At half scale, 60 more frames add 0.5 s to the game time but a full second to the real time.
  engine::Time::timeScale = 0.5f;
  Step(60);
  EXPECT_NEAR(engine::Time::time, 1.5f, 1e-4);
  EXPECT_NEAR(engine::Time::realtimeSinceStartup, 2.0f, 1e-4);
  Step(1, 5.0f);  // a long frame is clamped
  // The 5 s frame is cut to a third of a second, then halved by the time scale still in force.
  EXPECT_NEAR(engine::Time::deltaTime, 0.5f / 3.0f, 1e-4);
}

}  // namespace
