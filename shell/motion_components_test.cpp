/*
 * Checks small visual components by building a few objects, stepping simulated time and reading
 * the resulting order, colour, picture or position. Components whose links must be set before they
 * wake are built inside a creation batch. Tweener and particle walks are called directly and need
 * no time to pass.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/particles.h"
#include "engine/ui/tweener.h"
#include "shell/breath_move.h"
#include "shell/sorting_order.h"
#include "shell/sprite_animations.h"
#include "shell/tween_manager.h"
#include "shell/world_to_screen.h"
#include "testing/engine_fixture.h"

namespace {

class MotionComponentsTest : public testkit::EngineTest {};

TEST_F(MotionComponentsTest, SortingOrdersFollowTheHeightInTheReferenceInBandsOfTen) {
  struct Case {
    float below;  // units below the reference's origin
    int order;
  };
  // The bands are not plain rounding: 8.5 gives 0 and 25 gives 2, yet 9.5 already gives 1. Heights
  // above the reference mirror this, so -9.5 gives -1 and -155 gives -15.
  const Case cases[] = {{25, 2},   {9.5f, 1},   {8.5f, 0}, {-9.5f, -1}, {19.5f, 2},
                        {155, 15}, {-155, -15}, {4, 0},    {-4, 0}};
  auto* reference = engine::GameObject::Create("Reference");
  reference->transform().set_localPosition({0, 100, 0});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.below);
    engine::SpriteRenderer* r = nullptr;
    {
      // Outside a batch the setter would wake as soon as it is added, before `parent` is assigned.
      engine::CreationBatch batch;
      auto* go = engine::GameObject::Create("Item");
      go->transform().set_position({0, 100 - c.below, 0});
      auto* hidden = engine::GameObject::Create("Shadow", &go->transform());
      hidden->SetActive(false);
      r = hidden->AddComponent<engine::SpriteRenderer>();
      go->AddComponent<SortingOrderSetter>()->parent = reference;
    }
    EXPECT_EQ(r->sortingOrder, c.order) << "inactive renderers are collected too";
  }
}

TEST_F(MotionComponentsTest, ColourStopsBlendBetweenNeighboursByTheFillAmount) {
  const engine::Color red{1, 0, 0, 1}, green{0, 1, 0, 0.5f}, other{0.3f, 0.3f, 0.3f, 1};
  const std::vector<SpriteCollorChangeFill::ChangeColorList> stops = {{red, 0.3f}, {green, 0.7f}};
  struct Case {
    float fill;
    engine::Color expected;
  };
  // Fills outside the stops clamp to the nearest one. At 0.5 the fill lies half way from 0.3 to
  // 0.7, so red and green both come to 0.5; the expected alpha of 0.5 equals the second stop's and
  // is not the 0.75 midpoint.
  const Case cases[] = {
      {0.2f, red}, {0.3f, red}, {0.5f, {0.5f, 0.5f, 0, 0.5f}}, {0.7f, green}, {0.9f, green}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fill);
    engine::Color got = SpriteCollorChangeFill::ColorAt(stops, c.fill, other);
    EXPECT_NEAR(got.r, c.expected.r, 1e-5);
    EXPECT_NEAR(got.g, c.expected.g, 1e-5);
    EXPECT_NEAR(got.b, c.expected.b, 1e-5);
    EXPECT_NEAR(got.a, c.expected.a, 1e-5);
  }
  // With no stops there is nothing to blend, and the colour passed as the fallback comes back
  // exactly.
  EXPECT_EQ(SpriteCollorChangeFill::ColorAt({}, 0.5f, other), other);
}

TEST_F(MotionComponentsTest, PicturesChangeAfterTheTimeOfTheEntryBeforeThem) {
  auto* go = engine::GameObject::Create("Sprite");
  auto* sprite = go->AddComponent<engine::ui::SpriteWidget>();
  sprite->set_spriteName("scene");
  auto* anim = go->AddComponent<SpriteChangeAnimation>();
  anim->changeSprite = sprite;
  // The first entry's time passes before the second entry's picture appears. "scene" stays until
  // 0.5 s, B shows for 1.0 s until 1.5 s, A for 0.5 s until 2.0 s, then B again.
  anim->changeList = {{0.5f, "A"}, {1.0f, "B"}};
  // (seconds from the start, picture shown)
  const std::vector<std::pair<float, const char*>> timeline = {
      {0.4f, "scene"}, {0.7f, "B"}, {1.4f, "B"}, {1.7f, "A"}, {1.9f, "A"}, {2.3f, "B"}};
  float at = 0;
  for (const auto& [time, picture] : timeline) {
    // The timeline holds absolute times while StepSeconds advances by a span, hence the
    // difference.
    StepSeconds(time - at);
    at = time;
    EXPECT_EQ(sprite->spriteName(), picture) << "at " << time;
  }
}

TEST_F(MotionComponentsTest, AWobbleWaitsItsStartTimeAndHoldsAxesWithSpeedZero) {
  auto* go = engine::GameObject::Create("Icon");
  go->transform().set_localPosition({5, 7, 0});
  auto* wobble = go->AddComponent<BreathMove>();
  wobble->startTime = 2;
  wobble->posMoveRadius = {10, 10, 0};
  // Only x has a speed, so y keeps whatever others write to it despite its radius of 10.
  wobble->posMoveSpeed = {1, 0, 0};
  StepSeconds(2.0f);
  EXPECT_FLOAT_EQ(go->transform().localPosition().x, 5) << "still while waiting";
  go->transform().set_localPosition({5, 42, 0});  // others move the held axis freely
  StepSeconds(0.5f);
  EXPECT_GT(go->transform().localPosition().x, 5);
  EXPECT_FLOAT_EQ(go->transform().localPosition().y, 42);
  // A radius changed later takes effect; a speed changed later does not free an axis.
  wobble->posMoveSpeed.y = 3;
  StepSeconds(0.2f);
  EXPECT_FLOAT_EQ(go->transform().localPosition().y, 42);
}

// At speed 0.5 a full period takes 2 s: the aim colour is reached after 1 s and the default again
// after 2 s. The tolerance allows for frames that do not land exactly on those moments.
TEST_F(MotionComponentsTest, AColourPulseReturnsToItsDefaultEveryPeriod) {
  auto* go = engine::GameObject::Create("Line");
  auto* sprite = go->AddComponent<engine::ui::SpriteWidget>();
  sprite->color = {1, 1, 1, 1};
  auto* pulse = go->AddComponent<BreathMoveColor>();
  pulse->uiSpriteTarget = sprite;
  pulse->aimColor = {0, 0, 0, 1};
  pulse->speed = 0.5f;
  StepSeconds(1.0f);
  EXPECT_NEAR(sprite->color.r, 0, 0.02) << "the aim colour half way";
  StepSeconds(1.0f);
  EXPECT_NEAR(sprite->color.r, 1, 0.02);
  // Writing the phase directly replaces a long run; a single frame must bring it back below the
  // wrap limit.
  pulse->animationCurve = 320;
  Step();
  EXPECT_LT(pulse->animationCurve, BreathMoveColor::kWrap);
}

TEST_F(MotionComponentsTest, BranchWalksActOnAChildAfterItsDescendantsAndNeverOnTheStart) {
  auto* root = engine::GameObject::Create("Root");
  auto* a = engine::GameObject::Create("A", &root->transform());
  auto* a1 = engine::GameObject::Create("A1", &a->transform());
  auto* b = engine::GameObject::Create("B", &root->transform());
  for (auto* g : {root, a, a1, b}) {
    auto* tween = g->AddComponent<engine::ui::PositionTweener>();
    tween->duration = 1;
    // Disabled so that the tweeners do not run by themselves and OnActiveAll has something to
    // switch on.
    tween->set_enabled(false);
  }
  // A duration of 0 marks a tweener the walk has reached. Root keeps its 1, while A, the nested A1
  // and B all change.
  TweenManager::TweenSkipAll(root);
  EXPECT_EQ(root->GetComponent<engine::ui::PositionTweener>()->duration, 1);
  for (auto* g : {a, a1, b}) EXPECT_EQ(g->GetComponent<engine::ui::PositionTweener>()->duration, 0);

  for (auto* g : {root, a, a1, b}) {
    auto* p = g->AddComponent<engine::ParticleSystem>();
    p->Stop(false);  // woken at once, it played on awake
    p->Clear(false);
  }
  TweenManager::OnActiveParticleAllPlayRoop(root);
  EXPECT_FALSE(root->GetComponent<engine::ParticleSystem>()->isPlaying());
  for (auto* g : {a, a1, b}) EXPECT_TRUE(g->GetComponent<engine::ParticleSystem>()->isPlaying());

  auto* manager = a->AddComponent<TweenManager>();
  // Unlike the static walks from a given root, this call does act on the manager's own object. It
  // does not reach the sibling B.
  manager->OnActiveAll();
  EXPECT_TRUE(a->GetComponent<engine::ui::PositionTweener>()->enabled());
  EXPECT_FALSE(b->GetComponent<engine::ui::PositionTweener>()->enabled());
}

TEST_F(MotionComponentsTest, AScreenMarkerFollowsItsTargetAfterTheFramesUpdates) {
  auto* camObject = engine::GameObject::Create("Main Camera");
  camObject->set_tag("MainCamera");
  auto* cam = camObject->AddComponent<engine::Camera>();
  cam->orthographicSize = 400;
  camObject->transform().set_position({0, 0, -10});
  auto* target = engine::GameObject::Create("Kitchen");
  auto* marker = engine::GameObject::Create("Marker")->AddComponent<WorldToScreenObject>();
  marker->target = target;
  marker->offset = {1, 2, 0};
  // Moved in Update: the marker sees the new place in the same frame.
  struct Mover : engine::Behaviour {
    void Update() override { transform().set_position({100, 50, 0}); }
  };
  target->AddComponent<Mover>();
  Step();
  const engine::Vector3 screen = cam->WorldToScreenPoint({100, 50, 0});
  // The offset is added after projection, so it counts in screen units and does not vary with the
  // camera's size.
  EXPECT_FLOAT_EQ(marker->transform().position().x, screen.x + 1);
  EXPECT_FLOAT_EQ(marker->transform().position().y, screen.y + 2);
}

}  // namespace
