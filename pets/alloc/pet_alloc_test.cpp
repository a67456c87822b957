// A pet at rest takes nothing from the heap while its random motions show
// frames it has not shown before: every frame's picture is loaded with the
// first one. This program counts every operator new, so it is a program of
// its own.

#include <gtest/gtest.h>

#include "bench/counting_allocator.h"
#include "engine/render/screen.h"
#include "engine/render/sprite.h"
#include "pets/cat_sprite_loader.h"
#include "pets/pet_fixture.h"

namespace {

using M = CatManager::MotionType;

class PetAllocTest : public PetTest {
 protected:
  void SetUp() override {
    PetTest::SetUp();
    // Pictures only: a headless run records every sound it plays.
    owner->data.muteSEFlag = true;
  }
  // The allocations of `seconds` of frames.
  uint64_t AllocationsOver(float seconds) {
    const uint64_t before = bench::Allocations();
    StepSeconds(seconds);
    return bench::Allocations() - before;
  }
  // The pet shows the shipped picture of its current frame, as a lookup by
  // name gives it.
  static void ShowsItsFrame(const CatManager* pet) {
    const std::string name = CatManager::SpriteLoader::ResourceFolder + pet->SpriteName();
    EXPECT_EQ(pet->catSprite->sprite, engine::Sprites::Load(name)) << name;
  }
};

TEST_F(PetAllocTest, RandomMotionsAtRestAllocateNothingAndShowTheirFrames) {
  struct Case {
    const char* name;
    float scale;
  };
  for (const Case& c : {Case{"1x", 1}, Case{"2x", 2}}) {
    SCOPED_TRACE(c.name);
    engine::Screen::SetScale(c.scale);
    CatManager* pet = MakePet();
    Step(2);  // started: its first picture shown
    std::vector<M> seen;
    uint64_t made = 0;
    for (int second = 0; second < 60; ++second) {
      made += AllocationsOver(1);
      if (std::find(seen.begin(), seen.end(), pet->motionType) == seen.end())
        seen.push_back(pet->motionType);
      ShowsItsFrame(pet);
    }
    EXPECT_EQ(made, 0u);
    EXPECT_GT(seen.size(), 3u);  // the minute went through several motions
    engine::Destroy(pet->gameObject());
    Step();
  }
  engine::Screen::SetScale(1);
}

TEST_F(PetAllocTest, AScaleChangeLoadsTheLargerTwinsOnceAndNotAgain) {
  CatManager* pet = MakePet();
  Step(2);
  ASSERT_EQ(AllocationsOver(5), 0u);
  engine::Screen::SetScale(2);
  StepSeconds(5);  // the next frame change loads every twin
  ShowsItsFrame(pet);
  const auto shown = pet->catSprite->sprite;
  ASSERT_TRUE(shown && shown->texture);
  const engine::Sprite::Texels t = shown->TexelsFor(2);
  EXPECT_EQ(t.texture->width(), 2 * shown->texture->width());
  EXPECT_EQ(AllocationsOver(60), 0u);
  engine::Screen::SetScale(1);
}

}  // namespace
