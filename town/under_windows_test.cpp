// The tutorial's marker draws under the windows: hidden while one shows,
// back when it closes.

#include "town/under_windows.h"

#include <gtest/gtest.h>

#include "engine/ui/ui_root.h"
#include "shell/dialog_widgets.h"
#include "shell/message_window.h"
#include "testing/engine_fixture.h"

namespace {

class UnderWindowsTest : public testkit::EngineTest {};

TEST_F(UnderWindowsTest, TheMarkerIsNotDrawnWhileAWindowShows) {
  engine::GameObject* root = engine::ui::UiRoot::Create()->gameObject();
  engine::GameObject* marker = engine::ui::CreateChild(root, "Marker");
  engine::ui::SpriteWidget* arrow =
      dialog_widgets::Sprite(marker, "Arrow", "direction_1", 40, 40, 404);
  marker->AddComponent<UnderWindows>();
  MessageWindow* result = dialog_widgets::Window(root, "RestaurantResultWindow", 460, 480, 120);
  // The window exists but has not been opened, so its mere presence must not hide the arrow.
  Step();
  EXPECT_TRUE(arrow->enabled());

  result->openFlag(true);
  // Checked after sixty steps rather than one, so the result does not hang on the exact frame in
  // which the body appears.
  Step(60);
  EXPECT_FALSE(arrow->enabled());
  EXPECT_TRUE(marker->activeSelf()) << "the marker stays where the tutorial put it";

  // Nothing touches the marker here; its own LateUpdate must bring the arrow back.
  result->openFlag(false);
  Step(60);
  EXPECT_TRUE(arrow->enabled());
}

}  // namespace
