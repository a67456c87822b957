/*
 * Checks the clock by hand-made frames, without an engine or real time. A table gives, for each
 * loop type and direction, a run of frame times with the tick, factor and direction expected after
 * each one, and a single test plays every row on a new clock. Two further tests cover what the
 * table does not: turning round and rewinding in the middle of a play, and whether many rounded
 * frame times still end a play on the right frame.
 */
#include "engine/tween/progress_clock.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace engine::tween {
namespace {

using Tick = ProgressClock::Tick;

// One Advance and where the clock stands after it.
struct Frame {
  double dt;
  Tick tick;
  double factor;
  bool forward;
};

// The frames of a case share one clock, so each expected factor builds on the frame before. With a
// duration of 0.5, a first frame of 1.125 s is 2.25 passes and leaves a loop at 0.25; 2.375 s more
// adds 4.75 and lands on 0.
struct Case {
  std::string name;
  LoopType loop;
  bool forward;  // the direction it is rewound to before the first frame
  double delay;
  double duration;
  std::vector<Frame> frames;
};

// Times are sums of powers of two, so every factor is exact.
const std::vector<Case> kCases = {
    {"delay holds the start and the rest of its frame plays",
     LoopType::None,
     true,
     0.5,
     1,
     {{0.25, Tick::Waiting, 0, true},
      {0.5, Tick::Playing, 0.25, true},
      {0.5, Tick::Playing, 0.75, true},
      {0.5, Tick::Ended, 1, true}}},
    {"a frame ending the delay exactly plays nothing yet",
     LoopType::None,
     true,
     0.5,
     1,
     {{0.5, Tick::Playing, 0, true}, {0.25, Tick::Playing, 0.25, true}}},
    {"a single play ends on the frame that reaches its end",
     LoopType::None,
     true,
     0,
     0.5,
     {{0.25, Tick::Playing, 0.5, true}, {0.375, Tick::Ended, 1, true}}},
    {"a frame of no time at the start is not the end",
     LoopType::None,
     true,
     0,
     1,
     {{0, Tick::Playing, 0, true}, {0.5, Tick::Playing, 0.5, true}}},
    {"reverse runs from the end to the start and ends there",
     LoopType::None,
     false,
     0,
     1,
     {{0, Tick::Playing, 1, false},
      {0.25, Tick::Playing, 0.75, false},
      {2, Tick::Ended, 0, false}}},
    {"no duration makes a whole pass each frame",
     LoopType::None,
     true,
     0,
     0,
     {{0.25, Tick::Ended, 1, true}}},
    {"a loop wraps to its start",
     LoopType::Loop,
     true,
     0,
     1,
     {{0.75, Tick::Playing, 0.75, true},
      {0.5, Tick::Playing, 0.25, true},
      {0.75, Tick::Playing, 0, true}}},
    {"a loop takes its delay once, not every pass",
     LoopType::Loop,
     true,
     0.25,
     1,
     {{0.5, Tick::Playing, 0.25, true}, {1, Tick::Playing, 0.25, true}}},
    {"a large step crosses several loops",
     LoopType::Loop,
     true,
     0,
     0.5,
     {{1.125, Tick::Playing, 0.25, true},
      {2.375, Tick::Playing, 0, true},
      {100.0625, Tick::Playing, 0.125, true}}},
    {"a reverse loop wraps to the end",
     LoopType::Loop,
     false,
     0,
     1,
     {{0.5, Tick::Playing, 0.5, false}, {0.75, Tick::Playing, 0.75, false}}},
    {"ping-pong turns back at either end",
     LoopType::PingPong,
     true,
     0,
     1,
     {{0.75, Tick::Playing, 0.75, true},
      {0.5, Tick::Playing, 0.75, false},
      {1, Tick::Playing, 0.25, true},
      {0.75, Tick::Playing, 1, true},
      {0.25, Tick::Playing, 0.75, false}}},
    {"a large ping-pong step turns back once per pass it crosses",
     LoopType::PingPong,
     true,
     0,
     1,
     {{2.5, Tick::Playing, 0.5, true},
      {3.25, Tick::Playing, 0.25, false},
      {4.5, Tick::Playing, 0.25, true}}},
    {"ping-pong from the end in reverse",
     LoopType::PingPong,
     false,
     0.25,
     1,
     {{0.25, Tick::Playing, 1, false}, {1.5, Tick::Playing, 0.5, true}}},
};

TEST(ProgressClockTest, FramesOfEachLoopType) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    ProgressClock clock;
    // The direction has to come before the rewind, which picks the factor from it. The other way
    // round a reverse play would stand at 0, its own end, and finish on its first frame.
    clock.SetDirection(c.forward);
    clock.Rewind();
    for (size_t i = 0; i < c.frames.size(); ++i) {
      SCOPED_TRACE("frame " + std::to_string(i + 1));
      const Frame& f = c.frames[i];
      EXPECT_EQ(clock.Advance(f.dt, c.delay, c.duration, c.loop), f.tick);
      EXPECT_DOUBLE_EQ(clock.factor(), f.factor);
      EXPECT_EQ(clock.forward(), f.forward);
    }
  }
}

TEST(ProgressClockTest, RewindGoesBackToTheStartOfItsDirectionAndTakesTheDelayAgain) {
  ProgressClock clock;
  // Half of this frame goes to the delay, and the other 0.125 s is played.
  EXPECT_EQ(clock.Advance(0.25, 0.125, 1, LoopType::None), Tick::Playing);
  EXPECT_DOUBLE_EQ(clock.factor(), 0.125);

  // Turning round keeps the place; a rewind then goes to the end.
  clock.SetDirection(false);
  EXPECT_DOUBLE_EQ(clock.factor(), 0.125);
  clock.Rewind();
  EXPECT_DOUBLE_EQ(clock.factor(), 1);
  // The delay is read anew: it was changed since the last play.
  EXPECT_EQ(clock.Advance(0.25, 0.5, 1, LoopType::None), Tick::Waiting);
  // The 0.125 given here is not read, since the frame before already took the delay of 0.5. Of
  // that 0.25 is left, so this frame plays 0.25 s back from 1.
  EXPECT_EQ(clock.Advance(0.5, 0.125, 1, LoopType::None), Tick::Playing);
  EXPECT_DOUBLE_EQ(clock.factor(), 0.75);

  // Without a rewind no delay comes back, in any direction.
  clock.SetDirection(true);
  EXPECT_EQ(clock.Advance(0.125, 0.5, 1, LoopType::None), Tick::Playing);
  EXPECT_DOUBLE_EQ(clock.factor(), 0.875);
  // The factor reaches exactly 1 here, and reaching the end is enough to finish: nothing has to
  // pass it.
  EXPECT_EQ(clock.Advance(0.125, 0.5, 1, LoopType::None), Tick::Ended);
  EXPECT_DOUBLE_EQ(clock.factor(), 1);
}

TEST(ProgressClockTest, FramesOfASixtiethEndOnTheFrameThatCompletesTheTime) {
  // As a float, 1/60 rounds slightly up, so a whole number of frames covers its time with a little
  // to spare and no extra frame is needed.
  const float dt = 1.0f / 60;
  for (double duration : {0.5, 1.0}) {
    SCOPED_TRACE(duration);
    ProgressClock clock;
    int frames = 0;
    // The cap turns a play that never ends into a failed count instead of a hang.
    while (clock.Advance(dt, 0.25, duration, LoopType::None) != Tick::Ended && frames < 1000)
      ++frames;
    // The loop does not count the frame that ended the play, hence the 1: 45 frames for 0.75 s and
    // 75 for 1.25 s.
    EXPECT_EQ(frames + 1, int(std::lround((0.25 + duration) * 60)));
  }
}

}  // namespace
}  // namespace engine::tween
