// The tutorial's touch mask: everything blocked but the free control, whose
// hole follows it on the screen, a widget or an object of the town.

#include "town/tutorial_mask.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/physics/collider.h"
#include "engine/render/graphics.h"
#include "engine/render/image.h"
#include "engine/ui/button.h"
#include "engine/ui/texture_widget.h"
#include "engine/ui/ui_camera.h"
#include "engine/ui/ui_root.h"
#include "testing/engine_fixture.h"

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::ui::UiCamera;

class TutorialMaskTest : public testkit::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    root = engine::ui::UiRoot::Create();  // 450 x 800 screen, one unit a pixel
    // A button under the mask's depth, 100 x 60 at (-100, 200) of the root.
    auto* box = engine::ui::SolidBox(root->gameObject(), "Button", {1, 1, 1, 1}, 100, 60);
    box->depth = 50;
    engine::ui::FitCollider(box);
    button = box->gameObject();
    button->transform().set_localPosition({-100, 200, 0});
    // A building of the town seen by a world camera, 2 x 2 units at (3, -4).
    auto* cam = GameObject::Create("Town Camera")->AddComponent<engine::Camera>();
    cam->orthographicSize = 10;
    cam->transform().set_position({0, 0, -10});
    cam->cullingMask = engine::ui::kWorldCullingMask;
    town = cam;
    building = GameObject::Create("Building");
    building->transform().set_position({3, -4, 0});
    building->AddComponent<engine::BoxCollider>()->size = {2, 2, 1};
    mask = TutorialMask::Create(root->gameObject(), "Mask", root->camera(), town, 800);
  }
  // The widget a finger at the screen point would press.
  GameObject* Under(Vector2 screen) const { return UiCamera::Raycast(screen); }
  bool Blocked(Vector2 screen) const {
    GameObject* hit = Under(screen);
    return hit && hit->transform().parent() == &mask->transform();
  }
  Vector2 ScreenOf(GameObject* go, engine::Camera* cam) const {
    const engine::Vector3 p = cam->WorldToScreenPoint(go->transform().position());
    return {p.x, p.y};
  }
  void Show(GameObject* target) {
    mask->target = [target] { return target; };
    mask->gameObject()->SetActive(true);
    Step();
  }

  engine::ui::UiRoot* root = nullptr;
  engine::Camera* town = nullptr;
  GameObject* button = nullptr;
  GameObject* building = nullptr;
  TutorialMask* mask = nullptr;
};

TEST_F(TutorialMaskTest, OnlyTheFreeButtonTakesATouch) {
  const Vector2 at = ScreenOf(button, root->camera());
  ASSERT_EQ(Under(at), button) << "without the mask";
  Show(button);
  EXPECT_EQ(Under(at), button);
  // Just inside and just outside the button's edges (50 and 30 from its centre).
  EXPECT_EQ(Under({at.x + 48, at.y + 28}), button);
  for (Vector2 off : {Vector2{60, 0}, Vector2{-60, 0}, Vector2{0, 40}, Vector2{0, -40}})
    EXPECT_TRUE(Blocked({at.x + off.x, at.y + off.y})) << off.x << "," << off.y;
  for (Vector2 corner : {Vector2{1, 1}, Vector2{449, 799}, Vector2{225, 400}})
    EXPECT_TRUE(Blocked(corner)) << corner.x << "," << corner.y;
}

TEST_F(TutorialMaskTest, TheHoleFollowsTheButtonAndClosesWithoutIt) {
  Show(button);
  button->transform().set_localPosition({120, -250, 0});
  Step();
  const Vector2 moved = ScreenOf(button, root->camera());
  EXPECT_EQ(Under(moved), button);
  EXPECT_TRUE(Blocked({moved.x - 220, moved.y + 450})) << "its old place";
  button->SetActive(false);
  Step();
  EXPECT_FALSE(mask->hole().has_value());
  EXPECT_TRUE(Blocked(moved));
  mask->target = nullptr;  // a step that waits: nothing free
  Step();
  EXPECT_TRUE(Blocked(moved));
}

// A hole whose edges fall between pixels: the four boxes meet edge to edge,
// so the dim is even everywhere outside the hole, with no dark line where
// two overlap and no bright one where they part.
TEST_F(TutorialMaskTest, TheDimIsEvenAroundAHoleBetweenPixels) {
  auto* white = engine::ui::SolidBox(root->gameObject(), "Ground", {1, 1, 1, 1}, 450, 800);
  white->depth = 1;
  button->GetComponent<engine::ui::Widget>()->SetDimensions(101, 61);
  button->transform().set_localPosition({-100.4f, 200.3f, 0});
  Show(button);
  Step();  // drawn with the laid out boxes
  ASSERT_TRUE(mask->hole().has_value());
  const engine::Rect hole = *mask->hole();
  const engine::Image& frame = engine::Graphics::frame();
  int uneven = 0;
  for (int y = 0; y < frame.height(); ++y)
    for (int x = 0; x < frame.width(); ++x) {
      const float sx = float(x) + 0.5f, sy = float(frame.height() - y) - 0.5f;
      // Pixels on the hole's rounded edge may go either way.
      if (sx > hole.xMin() - 1 && sx < hole.xMax() + 1 && sy > hole.yMin() - 1 &&
          sy < hole.yMax() + 1)
        continue;
      if (std::abs(int(frame.at(x, y).r) - 179) > 2) ++uneven;
    }
  EXPECT_EQ(uneven, 0) << "pixels of the dim that are darker or brighter than 70 %";
}

TEST_F(TutorialMaskTest, ABuildingOfTheTownIsLeftFreeThroughItsCamera) {
  Show(building);
  const Vector2 at = ScreenOf(building, town);
  EXPECT_EQ(Under(at), nullptr) << "no widget over the building: the town takes the touch";
  EXPECT_TRUE(Blocked({at.x + 60, at.y})) << "a unit of the town is 40 px at this camera";
  EXPECT_FALSE(Blocked({at.x + 35, at.y + 35})) << "inside its 80 px";
  // The town camera moves: the hole goes along.
  town->transform().set_position({3, -4, -10});
  Step();
  EXPECT_EQ(Under({225, 400}), nullptr);
  EXPECT_TRUE(Blocked(at));
}

}  // namespace
