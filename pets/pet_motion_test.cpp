// The pet's motion machine: frames, timers, the next motion, walking,
// running, the walls and the depth rule.

#include <cmath>
#include <set>

#include "engine/core/scenes.h"
#include "pets/pet_fixture.h"
#include "social/visit_flags.h"
#include "town/tile_depth.h"

namespace {

using M = CatManager::MotionType;
constexpr float kDt = 1.0f / 60;

class PetMotionTest : public PetTest {
 protected:
  // Starts `m` with its table length (no random extra) unless `length` is given.
  CatManager* PetIn(M m, float length = -2) {
    CatManager* pet = MakePet();
    pet->ChangeMotion(m);
    // Set after ChangeMotion, which may have added a random extra. A length of -1 occurs in the
    // table (Care1), so the default that means "not given" lies below it at -2.
    pet->motionTime = length > -2 ? length : pet->motion(m).motionTime;
    return pet;
  }
  // Relies on the idle motions being neighbours in the enum, with None first and Scratch last; a
  // motion added between them counts as idle here.
  static bool Idle(M m) { return int(m) >= int(M::None) && int(m) <= int(M::Scratch); }
};

// The size covers the whole table, while eleven rows are compared field by field. They include the
// unusual lengths: -1 for Care1 and OrderSleep, and 0 for Catch.
TEST_F(PetMotionTest, EveryPetBuildsTheFortyRowsOfTheTable) {
  CatManager* pet = MakePet();
  ASSERT_EQ(pet->catMotion.size(), 40u);
  struct Row {
    M type;
    float changeTime, motionTime;
    bool random, loop;
    M next;
    std::vector<std::string> frames;
  };
  const Row rows[] = {
      {M::Stroke, 0.25f, 1, false, true, M::None, {"_4", "_5"}},
      {M::WakeUp, 0.5f, 0.5f, true, false, M::None, {"_13"}},
      {M::TouchRun, 0.125f, 1.5f, false, true, M::Stroke, {"_6", "_7"}},
      {M::ChaseToy, 0.125f, 1.5f, false, true, M::Stroll, {"_6", "_7"}},
      {M::FatNone, 1, 2, true, false, M::FatWalk, {"_14"}},
      {M::Care1, 0.75f, -1, false, true, M::None, {"_10", "_11"}},
      {M::OrderSleep, 0.75f, -1, true, true, M::None, {"_10", "_11", "_12"}},
      {M::Catch, 1, 0, false, false, M::None, {"_21"}},
      {M::None, 1, 2, true, false, M::RandomType, {"_1"}},
      {M::Sleep, 0.5f, 9, true, true, M::WakeUp, {"_10", "_11", "_12"}},
      {M::Scratch, 0.2f, 2, true, true, M::None, {"_22", "_23"}},
  };
  for (const Row& r : rows) {
    const CatManager::Motion& m = pet->motion(r.type);
    SCOPED_TRACE(m.motionName);
    EXPECT_FLOAT_EQ(m.changeTime, r.changeTime);
    EXPECT_FLOAT_EQ(m.motionTime, r.motionTime);
    EXPECT_EQ(m.motionTimeRandom, r.random);
    EXPECT_EQ(m.loop, r.loop);
    EXPECT_EQ(m.nextMotionType, r.next);
    EXPECT_EQ(m.spriteNameList, r.frames);
  }
  EXPECT_EQ(pet->motion(M::Stroke).motionName, "なでなで");
  EXPECT_EQ(pet->motion(M::Scratch).motionName, "かきかき");
  // A row belongs to its pet alone.
  CatManager* other = MakePet();
  // The second pet exists before this change, so its unchanged 1.5 shows that the two pets share
  // no row.
  pet->motion(M::ChaseToy).motionTime = 5;
  EXPECT_FLOAT_EQ(other->motion(M::ChaseToy).motionTime, 1.5f);
}

// Choosing the same motion again restarts only the length timer. The frame index and the frame
// clock run on, so repeated calls do not freeze the picture on its first frame. Another motion
// resets both.
TEST_F(PetMotionTest, ChoosingTheRunningMotionAgainKeepsItsFrame) {
  CatManager* pet = PetIn(M::Eat, 10);
  Step(18);  // 0.3 s: the second frame
  ASSERT_EQ(pet->spriteIndex, 1);
  const float frameClock = pet->changeTimer;
  pet->ChangeMotion(M::Eat);
  EXPECT_EQ(pet->spriteIndex, 1);
  EXPECT_FLOAT_EQ(pet->changeTimer, frameClock);
  EXPECT_FLOAT_EQ(pet->motionTimer, 0);
  EXPECT_EQ(pet->SpriteName(), "chara_1_9");
  pet->ChangeMotion(M::Stroke);
  EXPECT_EQ(pet->spriteIndex, 0);
  EXPECT_FLOAT_EQ(pet->changeTimer, 0);
  EXPECT_EQ(pet->SpriteName(), "chara_1_4");
}

TEST_F(PetMotionTest, ANonLoopingRowStopsOnItsLastFrame) {
  CatManager* pet = MakePet();
  // The row is given two frames on this pet alone, so that stopping on the last frame differs from
  // staying on the first.
  pet->motion(M::GiveUp).spriteNameList = {"_18", "_17"};
  pet->ChangeMotion(M::GiveUp);
  pet->motionTime = 100;
  StepSeconds(3.5f);  // frame time 1 s: the second frame at 1 s, then no more
  EXPECT_EQ(pet->spriteIndex, 1);
  // The frame clock stays at the frame time of 1 s and no longer grows during the remaining 2.5 s.
  EXPECT_FLOAT_EQ(pet->changeTimer, 1);
  EXPECT_EQ(pet->SpriteName(), "chara_1_17");
  // A looping row starts again.
  CatManager* loop = PetIn(M::Stroke, 100);
  // Two frames of 0.25 s end at 0.5 s, so just after that the index is back at 0.
  StepSeconds(0.51f);
  EXPECT_EQ(loop->spriteIndex, 0);
}

TEST_F(PetMotionTest, LookGlancesFourTimesOverItsLength) {
  CatManager* pet = PetIn(M::Look, 2.6f);
  const bool start = pet->GetReverce();
  std::vector<int> flips;
  bool facing = start;
  // The motion ends near frame 156, so the limit of 170 leaves room for the end to stop the loop.
  for (int frame = 1; frame <= 170 && pet->motionType == M::Look; ++frame) {
    Step();
    if (pet->GetReverce() != facing) {
      facing = pet->GetReverce();
      flips.push_back(frame);
    }
  }
  // 0.65 s is frame 39: every 39 frames until the motion ends at 2.6 s.
  ASSERT_GE(flips.size(), 3u);
  // A fourth turn would fall on frame 156 (4 × 39), together with the end of the motion, so only
  // three are required. One frame of tolerance allows for rounding in the summed steps.
  for (size_t i = 0; i < 3; ++i) EXPECT_NEAR(flips[i], 39 * int(i + 1), 1) << i;
  EXPECT_NE(pet->motionType, M::Look);
}

// A length of 0.1 s is six frames, so eight steps go past the end. Forty pets are tried each way
// because the next motion is drawn at random, and at least four different ones must turn up.
TEST_F(PetMotionTest, AnEndedStandChoosesAnIdleMotionPinnedOrNot) {
  for (bool pinned : {false, true}) {
    SCOPED_TRACE(pinned);
    std::set<M> chosen;
    for (int i = 0; i < 40; ++i) {
      CatManager* pet = PetIn(M::None, 0.1f);
      pet->posStopFlag = pinned;
      const engine::Vector3 at = pet->transform().localPosition();
      Step(8);
      EXPECT_TRUE(Idle(pet->motionType)) << int(pet->motionType);
      chosen.insert(pet->motionType);
      if (pinned) {
        Step(30);  // whatever it does, it plays in place
        // Only x and y are compared, since the depth rule may set z on a pet that stands still.
        EXPECT_FLOAT_EQ(pet->transform().localPosition().x, at.x);
        EXPECT_FLOAT_EQ(pet->transform().localPosition().y, at.y);
      }
      // Switched off so that pets from earlier rounds do not go on running during the steps of
      // later ones.
      pet->gameObject()->SetActive(false);
    }
    EXPECT_GE(chosen.size(), 4u);  // drawn, not fixed
  }
}

// The two checks, at 0.9 s and 1.1 s, enclose the length of 1 s. WakeUp lasts at least 0.5 s, so
// it is still the current motion at the second check.
TEST_F(PetMotionTest, SleepWakesUpWithItsSound) {
  CatManager* pet = PetIn(M::Sleep, 1);
  engine::Audio::ClearPlayed();
  StepSeconds(0.9f);
  EXPECT_EQ(pet->motionType, M::Sleep);
  EXPECT_FALSE(engine::Audio::WasPlayed("Sound/SE/WakeUp"));
  StepSeconds(0.2f);
  EXPECT_EQ(pet->motionType, M::WakeUp);
  EXPECT_TRUE(engine::Audio::WasPlayed("Sound/SE/WakeUp"));
}

TEST_F(PetMotionTest, EatingSoundsEverySixTenthsOfASecond) {
  CatManager* pet = PetIn(M::Eat, 10);
  // Counting starts from zero here, so the checks at 0.55 s and 0.65 s enclose the first sound at
  // 0.6 s.
  pet->motionDeltaTimer = 0;
  engine::Audio::ClearPlayed();
  StepSeconds(0.55f);
  EXPECT_FALSE(engine::Audio::WasPlayed("Sound/SE/EatFood"));
  StepSeconds(0.1f);
  EXPECT_TRUE(engine::Audio::WasPlayed("Sound/SE/EatFood"));
}

// Care1 has a length of -1 and Catch one of 0, and neither counts as already over: after 5 s both
// motions are still running. They differ in whether the timer moves.
TEST_F(PetMotionTest, CareMotionsNeverEndAndTheHeldMotionsTimerStands) {
  CatManager* care = PetIn(M::Care1);
  CatManager* held = PetIn(M::Catch);
  StepSeconds(5);
  EXPECT_EQ(care->motionType, M::Care1);
  EXPECT_NEAR(care->motionTimer, 5, 0.05f);  // "nothing": the timer runs
  EXPECT_EQ(held->motionType, M::Catch);
  EXPECT_FLOAT_EQ(held->motionTimer, 0);  // "none": no update at all
}

// ---- movement

TEST_F(PetMotionTest, ATouchedPointIsWalkedToUpTo300AndRunToBeyond) {
  struct Case {
    float distance;
    M motion;
    float reached;
  };
  for (Case c :
       {Case{300, M::TouchWalk, 300}, Case{301, M::TouchRun, 301}, Case{900, M::TouchRun, 675}}) {
    SCOPED_TRACE(c.distance);
    CatManager* pet = MakePet();
    pet->SetTouchVelocity({c.distance, 0, 0}, false);
    EXPECT_EQ(pet->motionType, c.motion);
    EXPECT_LE(pet->velocity.x, CatManager::MaxRunVelocity + 1e-3f);
    StepSeconds(1.45f);
    EXPECT_EQ(pet->motionType, c.motion);
    StepSeconds(0.1f);
    EXPECT_EQ(pet->motionType, M::Stroke);
    EXPECT_NEAR(pet->transform().localPosition().x, c.reached, 1e-2f);
    EXPECT_TRUE(pet->GetReverce());  // moving right mirrors the left-facing sprites
    pet->gameObject()->SetActive(false);
  }
}

// The band is 25 to 50, times the multiple and the pet's scale: 0.7 gives 17.5 to 35, and 4 gives
// 100 to 200. The sign is free, so sizes are compared. A velocity with x of 0 leaves the pet
// unmirrored.
TEST_F(PetMotionTest, RandomWalksKeepEachAxisInItsBand) {
  struct Case {
    float multiple, scale, low, high;
  };
  for (Case c : {Case{1, 1, 25, 50}, Case{1, 0.7f, 17.5f, 35}, Case{4, 1, 100, 200}}) {
    SCOPED_TRACE(c.multiple * c.scale);
    CatManager* pet = MakePet();
    pet->Scale(c.scale);
    for (int i = 0; i < 200; ++i) {
      pet->SetRandomVelocity(c.multiple);
      for (float v : {pet->velocity.x, pet->velocity.y}) {
        if (v == 0) continue;  // an exact 0 stays 0
        EXPECT_GE(std::fabs(v), c.low - 1e-3f);
        EXPECT_LE(std::fabs(v), c.high + 1e-3f);
      }
      EXPECT_EQ(pet->GetReverce(), pet->velocity.x > 0);
    }
  }
}

// At 60 steps a second, 1.01 s is 60.6 steps. The last step may therefore move the pet only for
// the time that is left; a full 61 steps would carry it about 0.7 percent too far.
TEST_F(PetMotionTest, AWalkCoversExactlyVelocityTimesItsLength) {
  CatManager* pet = PetIn(M::Walk, 1.01f);
  const engine::Vector3 v = pet->velocity;
  StepSeconds(1.2f);
  EXPECT_NE(pet->motionType, M::Walk);
  EXPECT_NEAR(pet->transform().localPosition().x, v.x * 1.01f, 1e-3f);
  EXPECT_NEAR(pet->transform().localPosition().y, v.y * 1.01f, 1e-3f);
}

// With h = 50 the limits of 1370 and 670 put the walls at 1420 and 720 from the centre. Half the
// width is taken off vertically too, although the body is only 10 high. A pet with nonWall set
// keeps its place.
TEST_F(PetMotionTest, TheWallsHoldThePetLessHalfItsWidth) {
  struct Case {
    engine::Vector3 at, end;
  };
  // Width 100 at scale 1: h = 50.
  for (Case c : {Case{{2000, 0, 0}, {1370, 0, 0}}, Case{{-2000, 0, 0}, {-1370, 0, 0}},
                 Case{{0, 800, 0}, {0, 670, 0}}, Case{{0, -800, 0}, {0, -670, 0}}}) {
    CatManager* pet = MakePet(100);
    pet->SetDefaultScale();
    pet->transform().set_localPosition(c.at);
    pet->CheckCollisionWall();
    EXPECT_FLOAT_EQ(pet->transform().localPosition().x, c.end.x) << c.at.x;
    EXPECT_FLOAT_EQ(pet->transform().localPosition().y, c.end.y) << c.at.y;
  }
  CatManager* free = MakePet(100);
  free->nonWall = true;
  free->transform().set_localPosition({2000, 0, 0});
  free->CheckCollisionWall();
  EXPECT_FLOAT_EQ(free->transform().localPosition().x, 2000);
}

// A higher y gives a lower sorting order, and z is -600 minus that order: y = 20 gives -2 and
// -598, y = -25 gives 2 and -602. A held pet keeps the order of its y but goes to z = -999. The
// starting z of 5 must be overwritten.
TEST_F(PetMotionTest, DepthFollowsTheLattice) {
  struct Case {
    float y;
    bool held;
    int order;
    float z;
  };
  for (Case c :
       {Case{0, false, 0, -600}, Case{20, false, -2, -598}, Case{-25, false, 2, -602},
        Case{15, false, -1, -599}, Case{9.6f, false, -1, -599}, Case{-25, true, 2, -999}}) {
    SCOPED_TRACE(c.y);
    EXPECT_EQ(TileDepth::SortingOrder(c.y), c.order);
    CatManager* pet = MakePet();
    pet->catchFlag = c.held;
    pet->transform().set_localPosition({0, c.y, 5});
    pet->CatTileCheck();
    EXPECT_EQ(pet->catSprite->sortingOrder, c.order);
    EXPECT_FLOAT_EQ(pet->transform().localPosition().z, c.z);
  }
}

// Until IsCheck is set, the visitor stands at its own spot and the touch has no effect. The second
// target shares the spot's y of 210, so the distance is 500 - 15 = 485, which is beyond 300 and
// calls for a run.
TEST_F(PetMotionTest, AVisitingPetWaitsForItsOrderToBeLookedAt) {
  CatManager* visitor = MakePet();
  visitor->visitorFlag = true;
  visitor->SetTouchVelocity({500, 0, 0}, false);
  Step(5);
  EXPECT_EQ(visitor->transform().localPosition(), (engine::Vector3{15, 210, 100}));
  EmergencyOrderManager::IsCheck() = true;
  visitor->SetTouchVelocity({500, 210, 0}, false);
  EXPECT_EQ(visitor->motionType, M::TouchRun);
}

// With a length of 0.1 s an ordinary pet would have ended None and drawn another motion long
// before 3 s. An icon stays in the motion it was given, at the place it was given.
TEST_F(PetMotionTest, AnIconOnlyAdvancesItsFrames) {
  CatManager* icon = MakePet();
  icon->iconFlag = true;
  icon->ChangeMotion(M::None);
  icon->motionTime = 0.1f;
  const engine::Vector3 at = icon->transform().localPosition();
  StepSeconds(3);
  EXPECT_EQ(icon->motionType, M::None);
  EXPECT_EQ(icon->transform().localPosition(), at);
}

}  // namespace
