// The puzzle as a player reaches it: "Stage" loaded from the house after the
// title (the shell's kept roots alive beside it), and "Stage" started at once
// for a player past the tutorial, draw the same header, board and boosters
// as "Stage" started at once on a fresh record, and a drag between two
// cells where they are drawn swaps them.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/first_scene.h"
#include "app/game_scenes.h"
#include "app/start_record.h"
#include "app/tap_script.h"
#include "board/block_manager.h"
#include "engine/core/scenes.h"
#include "engine/input/input.h"
#include "engine/physics/layers.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/image.h"
#include "engine/render/own_tree.h"
#include "framework/java_stand_ins.h"
#include "net/web_request.h"
#include "play/stage_mode_manager.h"
#include "select/ready_window.h"
#include "stages/world_manager.h"
#include "testing/temp_data_dir.h"

namespace {

// Rows of the 450 x 800 frame above the stage tutorial's message box.
constexpr int kRowsAboveMessage = 630;

class StageOnTheRoadTest : public testkit::DataDirTest {
 protected:
  // A new start: a fresh data directory and engine, the game's scenes,
  // every request failing at once (the puzzle asks nothing of the server),
  // and stage 1 set to start without its window.
  void Restart(bool pastTutorial) {
    TearDown();
    SetUp();
    JavaStandIns::Install();
    net::SetTransport([](const std::string&, const platform::http::FormPairs&, float) {
      auto r = std::make_shared<net::ScriptedRequest>();
      r->Fail("offline");
      return r;
    });
    RegisterGameScenes();
    if (pastTutorial) {
      const auto row = RecordIntRow("tutorial");
      ASSERT_TRUE(row);
      ASSERT_TRUE(WriteStartRecord({{*row, 21}}));
    }
    WorldManager::worldMode = WorldManager::Mode::Normal;
    WorldManager::SetStageNumber(1);
    ReadyWindow::SameStage() = 1;
    ReadyWindow::PlayOnFirstFrame() = true;
  }
  bool StepUntilScene(const std::string& scene, int frames = 600) {
    for (int n = 0; n < frames && engine::Scenes::GetActiveSceneName() != scene; ++n) Step();
    return engine::Scenes::GetActiveSceneName() == scene;
  }
  void Tap(const std::string& name) {
    std::string error;
    ASSERT_TRUE(TapObject(name, error)) << error;
    Step();
  }
  // The stage's frame once its opening has settled.
  engine::Image StageFrame() {
    EXPECT_EQ(engine::Scenes::GetActiveSceneName(), "Stage");
    Step(240);
    return engine::Graphics::frame();
  }
  engine::Image DirectStage(bool pastTutorial) {
    Restart(pastTutorial);
    LoadFirstScene("Stage");
    EXPECT_TRUE(StepUntilScene("Stage"));
    return StageFrame();
  }
  // From "Start" through the title and the house's stage button.
  engine::Image StageFromTheHouse() {
    Restart(true);
    LoadFirstScene("Start");
    EXPECT_TRUE(StepUntilScene("Title"));
    Step(90);  // the title takes touches once its fade-in is over
    Tap("TouchArea");
    EXPECT_TRUE(StepUntilScene("Cage"));
    Step(120);
    Tap("StageButton");
    EXPECT_TRUE(StepUntilScene("Stage"));
    return StageFrame();
  }

  // The share of pixels above the message that differ by more than a little.
  static double Differing(const engine::Image& a, const engine::Image& b) {
    if (a.width() != b.width() || a.height() != b.height()) return 1;
    int differ = 0, all = 0;
    for (int y = 0; y < kRowsAboveMessage && y < a.height(); ++y)
      for (int x = 0; x < a.width(); ++x, ++all) {
        const engine::Pixel p = a.at(x, y), q = b.at(x, y);
        const int d = std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b);
        if (d > 24) ++differ;
      }
    return all ? double(differ) / all : 1;
  }

  // Drags between two cells where they are drawn: every camera that draws a
  // cell must see it where the board's camera does.
  void Swap(int fromRow, int fromColumn, int toRow, int toColumn) {
    auto* board = engine::FindObjectOfType<BlockManager>();
    ASSERT_TRUE(board && board->eyeCamera);
    auto at = [&](int row, int column) {
      const Block* cell = board->blocks[size_t(row)][size_t(column)];
      const engine::Vector3 world = cell->transform().position();
      const engine::Vector3 p = board->eyeCamera->WorldToScreenPoint(world);
      const int layer = engine::LayerMask::Bit(cell->gameObject()->layer());
      for (const engine::Camera* c : engine::Camera::allCameras())
        if ((c->cullingMask & layer) && engine::own_tree::Shows(*c, cell->transform())) {
          const engine::Vector3 q = c->WorldToScreenPoint(world);
          EXPECT_NEAR(q.x, p.x, 1) << c->gameObject()->name() << " draws the cell elsewhere";
          EXPECT_NEAR(q.y, p.y, 1) << c->gameObject()->name() << " draws the cell elsewhere";
        }
      return engine::Vector2{p.x, p.y};
    };
    engine::InputDevice::TouchDown(0, at(fromRow, fromColumn));
    Step();
    engine::InputDevice::TouchMove(0, at(toRow, toColumn));
    Step();
    engine::InputDevice::TouchUp(0);
    Step(120);
  }
  static int MovesLeft() {
    auto* stage = engine::FindObjectOfType<StageModeManager>();
    return stage ? stage->restTouch() : -1;
  }
};

TEST_F(StageOnTheRoadTest, TheStageOnTheRoadIsDrawnAsTheStageOfAFreshStart) {
  const engine::Image fresh = DirectStage(false);
  const engine::Image pastTutorial = DirectStage(true);
  EXPECT_LT(Differing(fresh, pastTutorial), 0.02) << "started at once past the tutorial";
  const engine::Image road = StageFromTheHouse();
  EXPECT_LT(Differing(fresh, road), 0.02) << "reached from the house";
}

TEST_F(StageOnTheRoadTest, ADragBetweenTheDrawnCellsOfTheStageOnTheRoadSwapsThem) {
  StageFromTheHouse();
  // Stage 1 opens with 15 moves; its lesson points at the star above the
  // heart in the third row, which completes a row of three stars.
  ASSERT_EQ(MovesLeft(), 15);
  Swap(4, 5, 5, 5);
  EXPECT_EQ(MovesLeft(), 14);
}

}  // namespace
