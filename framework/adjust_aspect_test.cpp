/*
 * Checks that enabling the component finds its own camera and writes the expected viewport
 * rectangle, and that an object without a camera only produces a log entry.
 */
#include "framework/adjust_aspect.h"

#include <gtest/gtest.h>

#include "engine/render/screen.h"
#include "testing/engine_fixture.h"

namespace {

class AdjustAspectTest : public testkit::EngineTest {};

TEST_F(AdjustAspectTest, OnEnableTakesItsOwnCameraAndLetterboxesIt) {
  struct Case {
    int W, H;
    float w, h;
    engine::Rect expected;
  };
  // The rectangles are fractions of the screen. For 1080x2340 at 9:16 the picture is 1080 * 16 / 9
  // = 1920 high, so its height is 1920 / 2340 = 0.8205128 and the rest is halved into y =
  // 0.0897436.
  const Case cases[] = {
      {1080, 2340, 9, 16, {0, 0.0897436f, 1, 0.8205128f}},
      {1080, 1920, 16, 9, {0, 0.341796875f, 1, 0.31640625f}},
      {1000, 1000, 1, 1, {0, 0, 1, 1}},
  };
  auto* go = engine::GameObject::Create("Camera");
  auto* cam = go->AddComponent<engine::Camera>();
  auto* adjust = go->AddComponent<Velkor::AdjustAspect>();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.W << "x" << c.H);
    engine::Screen::SetResolution(c.W, c.H);
    adjust->width = c.w;
    adjust->height = c.h;
    // The fit runs only in OnEnable, so the component is switched off and on to apply the new
    // screen and aspect.
    adjust->set_enabled(false);
    adjust->set_enabled(true);
    EXPECT_EQ(adjust->target.get(), cam);
    EXPECT_NEAR(cam->rect.x, c.expected.x, 1e-5);
    EXPECT_NEAR(cam->rect.y, c.expected.y, 1e-5);
    EXPECT_NEAR(cam->rect.width, c.expected.width, 1e-5);
    EXPECT_NEAR(cam->rect.height, c.expected.height, 1e-5);
  }
  engine::Screen::SetResolution(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight);
}

TEST_F(AdjustAspectTest, WithoutACameraItLogsAndChangesNothing) {
  engine::GameObject::Create("Empty")->AddComponent<Velkor::AdjustAspect>();
  EXPECT_TRUE(Logged("cameraが設定されていません。"));
}

}  // namespace
