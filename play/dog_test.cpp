// The mascot's poses and its walk on the stage map, and the combo banner.

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scenes.h"
#include "engine/ui/ui_root.h"
#include "play/dog.h"
#include "play/effect.h"
#include "stages/world_manager.h"
#include "testing/engine_fixture.h"

namespace {

// Shared ground for the mascot tests: Scene builds a small map scene and hands back its mascot,
// and the tests differ in the scene name and stage number they give it.
class DogTest : public testkit::EngineTest {
 protected:
  // The stage number is held statically by WorldManager and outlives a test, so it returns to 1
  // before the base fixture takes the engine down.
  void TearDown() override {
    WorldManager::SetStageNumber(1);
    EngineTest::TearDown();
  }
  // A scene of the name with the mascot, a camera and stage icons.
  Dog* Scene(const std::string& name) {
    // The builder leaves the new mascot in the dog member, so the pointer is good once the scene
    // has loaded. The Step after loading gives the mascot its first frame, in which its routines
    // are built; SetActionType in the tests relies on them.
    engine::Scenes::Register(name, [this] {
      auto* cam = engine::GameObject::Create("MapCamera")->AddComponent<engine::Camera>();
      cam->transform().set_position({0, 0, -10});
      // With a half height of 1, map units equal world units, so kStep and kArrive can be compared
      // directly with world distances.
      cam->orthographicSize = 1;  // one map unit
      // This is the one icon in the scene: stage 7 finds it, while stage 8 looks for "008" and
      // finds nothing.
      engine::GameObject::Create("007")->transform().set_position({1, 1, 0});
      engine::GameObject* go = engine::GameObject::Create("Dog");
      dog = go->AddComponent<Dog>();
      dog->animationLayer = engine::GameObject::Create("Layer", &go->transform());
      dog->sprite = engine::ui::AddChild<engine::ui::SpriteWidget>(dog->animationLayer, "Sprite");
      dog->stageIconCamera = cam;
    });
    engine::Scenes::LoadScene(name);
    Step();
    return dog;
  }
  Dog* dog = nullptr;
};

TEST_F(DogTest, OnTheMapItWalksAtMostATenthAFrameAndStopsOnArrival) {
  WorldManager::SetStageNumber(7);
  Dog* d = Scene("StageSelect000");
  EXPECT_EQ(Dog::instance.get(), d);
  EXPECT_EQ(d->actionType(), Dog::ActionType::Walk);
  EXPECT_EQ(d->transform().localPosition().z, 0);
  // The icon stands at 1, 1 and kIconOffset adds 0.15 on both axes, which gives 1.15.
  const engine::Vector3 aim{1.15f, 1.15f, 0};
  engine::Vector3 last = d->transform().position();
  int frames = 0;
  // The limit of 600 frames ends the loop if the mascot does not arrive; the check for
  // StageSelectNeutral then fails instead of the test hanging.
  while (d->actionType() == Dog::ActionType::Walk && frames < 600) {
    Step();
    ++frames;
    const engine::Vector3 now = d->transform().position();
    EXPECT_LE((now - last).magnitude(), Dog::kStep + 1e-5f);
    last = now;
  }
  EXPECT_EQ(d->actionType(), Dog::ActionType::StageSelectNeutral);
  EXPECT_LE((d->transform().position() - aim).magnitude(), Dog::kArrive);
  EXPECT_EQ(d->sprite->spriteName(), "frame_6_9");
}

TEST_F(DogTest, AStageWithoutAnIconLeavesItWhereItIs) {
  WorldManager::SetStageNumber(8);
  Dog* d = Scene("StageSelect000");
  const engine::Vector3 at = d->transform().position();
  Step(10);
  EXPECT_EQ(d->transform().position(), at);
}

TEST_F(DogTest, InThePuzzleItHidesAndItsComboReactionClimbsThenFades) {
  Dog* d = Scene("Stage");
  EXPECT_EQ(d->actionType(), Dog::ActionType::None);
  // Hidden means that the animation layer is scaled to almost nothing, so the reaction has to
  // bring the scale back to 1.
  EXPECT_LT(d->animationLayer->transform().localScale().x, 0.001f);
  std::vector<std::string> pictures;
  // Asking again while a reaction is running moves on to the next picture, so three calls in one
  // frame give three different names.
  for (int i = 0; i < 3; ++i) {
    d->SetActionType(Dog::ActionType::ComboAction);
    pictures.push_back(d->sprite->spriteName());
  }
  EXPECT_EQ(pictures, (std::vector<std::string>{"hamster_2", "hamster_4", "hamster_6"}));
  EXPECT_EQ(d->animationLayer->transform().localScale(), (engine::Vector3{1, 1, 1}));
  // The fade begins after kFadeAfter, 2 seconds: at 2.2 the picture is partly transparent and the
  // reaction still runs, and at 2.7 it is over.
  StepSeconds(2.2f);
  EXPECT_EQ(d->actionType(), Dog::ActionType::ComboAction);
  EXPECT_LT(d->sprite->alpha(), 1);
  StepSeconds(0.5f);
  EXPECT_EQ(d->actionType(), Dog::ActionType::None);
}

TEST_F(DogTest, WalkAlternatesItsTwoPicturesEveryQuarterSecond) {
  // A scene that is neither the map nor the puzzle starts the mascot in Neutral, so Walk has to be
  // set by hand.
  Dog* d = Scene("Town");
  EXPECT_EQ(d->actionType(), Dog::ActionType::Neutral);
  d->SetActionType(Dog::ActionType::Walk);
  // 0.2 seconds lies inside the first quarter second, and 0.3 in all lies inside the second, where
  // the other picture shows.
  StepSeconds(0.2f);
  EXPECT_EQ(d->sprite->spriteName(), "hamster_7");
  StepSeconds(0.1f);
  EXPECT_EQ(d->sprite->spriteName(), "hamster_3");
}

TEST_F(DogTest, ACopyIsTheNewestMascotAndDrivesItsOwnPicture) {
  Dog* d = Scene("Stage");
  Dog* copy = engine::Instantiate(d);
  EXPECT_EQ(Dog::instance.get(), copy);
  EXPECT_NE(copy->sprite, d->sprite);
  Step();  // the copy's first frame builds its routines
  copy->SetActionType(Dog::ActionType::ComboAction);
  EXPECT_EQ(copy->sprite->spriteName(), "hamster_2");
  // The original still has its own picture, which shows that the copy's routines do not reach back
  // to it.
  EXPECT_EQ(d->sprite->spriteName(), "hamster_1");
}

// ---- combo banner

class EffectTest : public testkit::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    auto* root = engine::ui::UiRoot::Create("UI Root", 1280);
    effect = engine::ui::AddChild<Effect>(root->gameObject(), "Effect");
    effect->sprite = engine::ui::AddChild<engine::ui::SpriteWidget>(effect->gameObject(), "Banner");
    effect->color = effect->sprite->gameObject()->AddComponent<engine::ui::ColorTweener>();
    // The tweener starts disabled, so finding it enabled later can only come from FinishScale.
    effect->color->set_enabled(false);
    effect->effectLevel = {{2, "combo_a"}, {4, "combo_b"}, {7, "combo_c"}};
  }
  Effect* effect = nullptr;
};

TEST_F(EffectTest, LevelsTwoFourSevenShowTwoSprites) {
  // Each level holds until the next one's count, and the last entry only closes the range before
  // it. So 7 and 30 still show combo_b, combo_c does not appear, and 1 lies below the first level.
  const std::pair<int, const char*> cases[] = {{1, ""},        {2, "combo_a"}, {3, "combo_a"},
                                               {4, "combo_b"}, {6, "combo_b"}, {7, "combo_b"},
                                               {30, "combo_b"}};
  for (const auto& [combo, sprite] : cases) {
    // Clearing the name first keeps a case that shows nothing from passing on the picture of the
    // case before.
    effect->sprite->set_spriteName("");
    effect->TweenEffect(combo);
    EXPECT_EQ(effect->sprite->spriteName(), sprite) << combo;
  }
  effect->effectLevel = {{2, "only"}};
  effect->TweenEffect(5);
  // The name is left from the last case above: with a single level there is no pair to compare and
  // TweenEffect returns before touching the sprite.
  EXPECT_EQ(effect->sprite->spriteName(), "combo_b");  // one level shows nothing
}

TEST_F(EffectTest, TheBannerGrowsInThenStartsItsColourTween) {
  effect->TweenEffect(2);
  EXPECT_NEAR(effect->sprite->transform().localScale().x, 0.0001f, 1e-6);
  EXPECT_FALSE(effect->color->enabled());
  EXPECT_EQ(effect->sprite->alpha(), 1);
  StepSeconds(0.35f);
  EXPECT_EQ(effect->sprite->transform().localScale(), (engine::Vector3{1, 1, 1}));
  EXPECT_TRUE(effect->color->enabled());
}

}  // namespace
