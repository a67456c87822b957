// The result stars on the scene's result panel: one a second, the new stars
// (those beyond the best so far) as cyan copies that fly and spin, and the
// end calls of the last result star and the last new star.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "play/stage_fixture.h"
#include "play/star_manager.h"
#include "shell/shell_fixture.h"

namespace {

// Receives the two end calls that the stars send to their onCompleteTarget and counts them, so a
// test can tell "not yet" (0) from "once" (1) and from a repeated call (2).
class EndWatch : public engine::Behaviour {
 public:
  int started = 0, ended = 0;
  void StartLevelUpAnime() { ++started; }
  void EndLevelUpAnime() { ++ended; }
  // The calls are looked up by these strings, so a rename must be made here as well as in the
  // method.
  const engine::MethodTable* GetMethods() const override {
    static const engine::MethodTable table(
        Behaviour::GetMethods(), {engine::Method("StartLevelUpAnime", &EndWatch::StartLevelUpAnime),
                                  engine::Method("EndLevelUpAnime", &EndWatch::EndLevelUpAnime)});
    return &table;
  }
};

// Builds the stage through the shell and reaches the stars through the scene's controller, so the
// tests run on the star templates of the scene itself.
class ResultStarsTest : public StageTestOn<ShellTest> {
 protected:
  // Each call builds a new shell and scene, which lets a loop of cases start afresh. The watch is
  // set on both templates before InitStar runs. The walk up the parents is needed because one
  // inactive ancestor is enough to keep the stars inactive in the hierarchy.
  StarManager* Stars() {
    MakeShell();
    scene = BuildNormal(1);
    Step();
    StarManager* stars = scene.controller->starManager.get();
    watch = engine::GameObject::Create("Watch")->AddComponent<EndWatch>();
    stars->starBase->onCompleteTarget = watch->gameObject();
    stars->newStarBase->onCompleteTarget = watch->gameObject();
    // The result panel is open.
    for (engine::Transform* t = &stars->transform(); t; t = t->parent())
      t->gameObject()->SetActive(true);
    return stars;
  }
  // Reads each star's own active flag, not its state in the hierarchy.
  static std::vector<bool> Shown(const std::vector<engine::Ref<StarBase>>& list) {
    std::vector<bool> out;
    for (auto& s : list) out.push_back(s->gameObject()->activeSelf());
    return out;
  }
  EndWatch* watch = nullptr;
};

// One row of the table: stars won now, best so far, which places count as new, and the 0-based
// place of the top star won (stars - 1).
struct StarCase {
  int stars, best;
  std::vector<bool> isNew;
  int last;
};

// Place i is new when best <= i < stars. For 3 after 1 that gives places 1 and 2; for 2 after 2 it
// gives none, yet place 1 is still marked last.
TEST_F(ResultStarsTest, NewStarsAreThoseBeyondTheBestAndTheLastIsTheTopStarWon) {
  const StarCase cases[] = {
      {3, 0, {true, true, true}, 2},
      {2, 2, {false, false, false}, 1},
      {3, 1, {false, true, true}, 2},
      {1, 0, {true, false, false}, 0},
  };
  for (const StarCase& k : cases) {
    SCOPED_TRACE(std::to_string(k.stars) + " after " + std::to_string(k.best));
    StarManager* stars = Stars();
    stars->InitStar(k.stars, k.best);
    // Three copies exist however few stars were won; the assertion also guards the indexing below.
    ASSERT_EQ(stars->newStarList.size(), 3u);
    bool anyNew = false;
    for (int i = 0; i < 3; ++i) {
      StarBase* copy = stars->newStarList[size_t(i)].get();
      EXPECT_EQ(copy->newStar, k.isNew[size_t(i)]) << i;
      EXPECT_EQ(copy->last, i == k.last);
      EXPECT_EQ(stars->starList[size_t(i)]->last, i == k.last);
      const engine::Color tint = copy->star->color;
      // Compared in both directions: a new copy that is not cyan fails, and so does a cyan copy
      // that is not new.
      EXPECT_EQ(tint.r == 0 && tint.g == 1 && tint.b == 1, k.isNew[size_t(i)]);
      anyNew |= k.isNew[size_t(i)];
    }
    EXPECT_EQ(stars->newStarFlag, anyNew);
  }
}

TEST_F(ResultStarsTest, StarsAppearOneASecondAndTheLastSpringHandsOver) {
  StarManager* stars = Stars();
  stars->InitStar(3, 0);
  const std::vector<std::vector<bool>> expected = {
      {false, false, false}, {true, false, false}, {true, true, false}, {true, true, true}};
  // The checks fall after 0, 61, 122 and 183 steps, one step past each full second at 60 steps a
  // second.
  for (int second = 0; second < 4; ++second) {
    EXPECT_EQ(Shown(stars->starList), expected[size_t(second)]) << second << " s";
    EXPECT_EQ(stars->starFrame->activeSelf(), second >= 1);
    Step(61);  // a star shows once its second is passed
  }
  // 244 steps have run by now, and the third star was already visible at step 183. By step 319 its
  // spring must be over.
  EXPECT_EQ(watch->started, 0);  // the third star is still springing
  Step(75);
  EXPECT_EQ(watch->started, 1);
  EXPECT_NEAR(stars->starList[2]->star->transform().localScale().x, StarBase::SpringScale, 1e-4);
  // InitStar does not launch the copies. The watch merely counts the start call, so they stay
  // hidden and no end call comes.
  EXPECT_EQ(Shown(stars->newStarList), (std::vector<bool>{false, false, false}));
  EXPECT_EQ(watch->ended, 0);
}

// With a single star the first place is also the last, so it is the one that makes the start call.
TEST_F(ResultStarsTest, OneStarShowsOnlyTheFirst) {
  StarManager* stars = Stars();
  stars->InitStar(1, 0);
  Step(60 * 4);
  EXPECT_EQ(Shown(stars->starList), (std::vector<bool>{true, false, false}));
  EXPECT_EQ(watch->started, 1);
}

TEST_F(ResultStarsTest, NewCopiesFlyToTheMeterSpinAndTheLastEndsTheSequence) {
  StarManager* stars = Stars();
  // A best of 1 leaves the first copy out: it is not new and stays hidden when the tween starts.
  stars->InitStar(3, 1);
  stars->StartNewStarTween();
  EXPECT_EQ(Shown(stars->newStarList), (std::vector<bool>{false, true, true}));
  // Half a second is still inside the flight; with the next 60 steps 1.5 s have passed, more than
  // the 1.05 s of flight and spin.
  Step(30);
  EXPECT_EQ(watch->ended, 0);
  Step(60);  // 0.75 s flight, 0.3 s spin
  EXPECT_EQ(watch->ended, 1);
  const engine::Vector3 at = stars->newStarList[2]->transform().localPosition();
  // The copies are placed relative to the star manager, so its own position is taken off the
  // target's before comparing.
  const engine::Vector3 meter = stars->newStarBase->moveTarget->transform().localPosition() -
                                stars->transform().localPosition();
  EXPECT_NEAR(at.x, meter.x, 1e-3);
  EXPECT_NEAR(at.y, meter.y, 1e-3);
}

TEST_F(ResultStarsTest, PlacesMirrorTheTemplateAndCopiesAreNamedByPlace) {
  StarManager* stars = Stars();
  stars->InitStar(3, 0);
  const engine::Vector3 p = stars->starBase->transform().localPosition();
  const float turn = stars->starBase->transform().localEulerAngles().z;
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    const std::string n = std::to_string(i + 1);
    EXPECT_EQ(stars->starList[size_t(i)]->gameObject()->name(), "Star_" + n);
    EXPECT_EQ(stars->newStarList[size_t(i)]->gameObject()->name(), "NewStar_" + n);
    EXPECT_EQ(stars->starLFrameist[size_t(i)]->gameObject()->name(), "StarFrame_" + n);
    const engine::Vector3 at = stars->starList[size_t(i)]->transform().localPosition();
    // The factor 1 - i runs 1, 0, -1: the first star sits at the template's x, the second at 0,
    // the third at the mirrored x. The turn follows the same factor, while y is the template's
    // except in the middle.
    EXPECT_FLOAT_EQ(at.x, p.x * float(1 - i));
    EXPECT_FLOAT_EQ(at.y, i == 1 ? 0 : p.y);
    EXPECT_NEAR(stars->starList[size_t(i)]->transform().localEulerAngles().z, turn * float(1 - i),
                1e-3);
  }
}

}  // namespace
