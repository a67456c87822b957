/*
 * Checks the letterbox rule against known screen sizes, and the two components against changing
 * screens and markers. The rule is called directly through both libraries' classes, which share
 * one implementation. The components run through the fixture's Step, so a change made by a test is
 * checked after the next step.
 */
#include "framework/camera_aspect.h"

#include <gtest/gtest.h>

#include "engine/render/screen.h"
#include "testing/engine_fixture.h"

namespace {

using engine::Rect;

class CameraAspectTest : public testkit::EngineTest {};

void ExpectRect(const Rect& got, const Rect& want, const std::string& what) {
  EXPECT_NEAR(got.x, want.x, 1e-6) << what;
  EXPECT_NEAR(got.y, want.y, 1e-6) << what;
  EXPECT_NEAR(got.width, want.width, 1e-6) << what;
  EXPECT_NEAR(got.height, want.height, 1e-6) << what;
}

TEST_F(CameraAspectTest, LetterboxViewports) {
  struct Case {
    int W, H;
    float w, h;
    Rect expected;
  };
  // 1536x2048 is wider than 9:16, so the width shrinks: 2048 / 16 * 9 / 1536 = 0.75, leaving 0.125
  // on each side.
  const Case cases[] = {
      {1080, 2400, 9, 16, {0, 0.1f, 1, 0.8f}},
      {1536, 2048, 9, 16, {0.125f, 0, 0.75f, 1}},
      {1080, 1920, 9, 16, {0, 0, 1, 1}},
      {1920, 1080, 9, 16, {0.341796875f, 0, 0.31640625f, 1}},
      {2048, 1536, 16, 9, {0, 0.125f, 1, 0.75f}},
      {1000, 1000, 5, 5, {0, 0, 1, 1}},
      {2400, 1080, 16, 9, {0.1f, 0, 0.8f, 1}},  // wider landscape screen
  };
  auto* cam = engine::GameObject::Create("Cam")->AddComponent<engine::Camera>();
  for (const auto& c : cases) {
    engine::Screen::SetResolution(c.W, c.H);
    // Cleared before the call so that a rect left by the previous one cannot satisfy the check.
    cam->rect = {};
    Velkor::CameraCustom::Aspect::AdjustAspect(cam, c.w, c.h);
    std::string what = std::to_string(c.W) + "x" + std::to_string(c.H);
    ExpectRect(cam->rect, c.expected, "Velkor " + what);
    cam->rect = {};
    Tarnwick::Basic::Camera::Aspect::AdjustAspect(cam->gameObject(), c.w, c.h);
    ExpectRect(cam->rect, c.expected, "Tarnwick " + what);
  }
  engine::Screen::SetResolution(1080, 2400);
  Velkor::CameraCustom::Aspect::AdjustAspect(cam->gameObject());  // 9:16 by default
  ExpectRect(cam->rect, {0, 0.1f, 1, 0.8f}, "default design");
  EXPECT_EQ(Velkor::CameraCustom::Aspect::LoacalHeight(), 800);
}

TEST_F(CameraAspectTest, MissingCameraOnlyLogs) {
  // The cast picks the Camera overload; a bare nullptr would fit the GameObject one equally well.
  Tarnwick::Basic::Camera::Aspect::AdjustAspect(static_cast<engine::Camera*>(nullptr));
  EXPECT_TRUE(Logged("cameraが設定されていません。"));
  engine::log::ClearCaptured();
  auto* plain = engine::GameObject::Create("Plain");
  Velkor::CameraCustom::Aspect::AdjustAspect(plain);
  // The object exists, so only the message about the missing component may appear.
  EXPECT_FALSE(Logged("cameraが設定されていません。"));
  EXPECT_TRUE(Logged("Cameraコンポーネントがアタッチされていません。"));
}

TEST_F(CameraAspectTest, ComponentFollowsTheScreen) {
  engine::Screen::SetResolution(1080, 2400);
  auto* cam = engine::GameObject::Create("Cam")->AddComponent<engine::Camera>();
  auto* g = engine::GameObject::Create("Aspect");
  Aspect* a = nullptr;
  {
    // Awake has to find target already set; the inner scope ends the batch before the rect is
    // checked.
    engine::CreationBatch batch;  // fields are set before creation, as scene data would
    a = g->AddComponent<Aspect>();
    a->target = cam;
  }
  ExpectRect(cam->rect, {0, 0.1f, 1, 0.8f}, "at creation");
  engine::Screen::SetResolution(1536, 2048);
  Step();
  ExpectRect(cam->rect, {0.125f, 0, 0.75f, 1}, "next frame");
}

TEST_F(CameraAspectTest, RegionViewportSizeFollowsMarkers) {
  engine::Screen::SetResolution(1080, 1920);
  auto* main = engine::GameObject::Create("Main");
  // With sourceCamera left unset, Start takes the main camera, which this tag marks.
  main->set_tag("MainCamera");
  auto* source = main->AddComponent<engine::Camera>();
  // An orthographic size is half the visible height, so 1920 px cover 10 units.
  source->orthographicSize = 5;  // 192 px per unit
  main->transform().set_position({0, 0, -10});
  auto* topLeft = engine::GameObject::Create("TL");
  auto* bottomRight = engine::GameObject::Create("BR");
  // 300 px apart vertically, 540 px wide, centred.
  topLeft->transform().set_position({-540.0f / 192 / 2, 150.0f / 192, 0});
  bottomRight->transform().set_position({540.0f / 192 / 2, -150.0f / 192, 0});
  auto* g = engine::GameObject::Create("Sub");
  auto* sub = g->AddComponent<engine::Camera>();
  auto* v = g->AddComponent<UIViewportCustom>();
  v->topLeft = topLeft;
  v->bottomRight = bottomRight;
  Step();
  EXPECT_EQ(v->sourceCamera.get(), source);
  // The fullSize of 1 times 300 / 1920 px.
  EXPECT_NEAR(sub->orthographicSize, 0.15625f, 1e-5);
  ExpectRect(sub->rect, {0.25f, (960 - 150) / 1920.0f, 0.5f, 300 / 1920.0f}, "region");
  // A source viewport taller than wide measures against the whole height.
  source->rect = {0, 0, 0.5f, 0.8f};
  v->fullSize = 2;
  Step();
  // Measured again because the new source rect moves the markers' screen points.
  float tlY = source->WorldToScreenPoint(topLeft->transform().position()).y;
  float brY = source->WorldToScreenPoint(bottomRight->transform().position()).y;
  // 0.8 is greater than 0.5, so the divisor is the whole 1920 px and not 0.8 of them.
  EXPECT_NEAR(sub->orthographicSize, 2 * (tlY - brY) / 1920, 1e-5);
}

TEST_F(CameraAspectTest, RegionWaitsForBothMarkers) {
  auto* g = engine::GameObject::Create("Sub");
  auto* sub = g->AddComponent<engine::Camera>();
  auto* v = g->AddComponent<UIViewportCustom>();
  v->topLeft = engine::GameObject::Create("TL");
  Step(2);
  // LateUpdate returns before writing while bottomRight is unset, so the camera keeps its default
  // rect and size.
  EXPECT_EQ(sub->rect, Rect(0, 0, 1, 1));
  EXPECT_EQ(sub->orthographicSize, 5);
}

}  // namespace
