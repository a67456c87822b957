// Whole frames of the shipped screens compared with pictures drawn before
// the painter's fast paths, so a faster drawing never changes what is seen;
// and a board of every cell kind and the map, at one and two times, so a
// change of the pictures or of their scale shows (redraw the references
// when the art is meant to change).
//
// The pictures live in engine/render/testdata/. To draw them afresh (only
// when a change of the picture is meant), run the test with
// PELORIN_UPDATE_PICTURES=1; it writes the files instead of comparing.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "app/demo_scene.h"
#include "app/scene_walk.h"
#include "board/block_manager.h"
#include "board/board_scene.h"
#include "board/cell_codes.h"
#include "engine/core/scenes.h"
#include "engine/physics/layers.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/sample_scene.h"
#include "stages/stage_data.h"
#include "testing/engine_fixture.h"

namespace {

// The largest difference of one channel of one pixel that still counts as
// the same picture: integer premultiplied blending rounds differently from
// the float blend the pictures were drawn with, by a step or two.
constexpr int kTolerance = 2;

// A picture of coloured texels with see-through parts, so that sampling,
// scaling, flips and alpha show in the frame (the shipped screens draw
// solid colours only).
std::shared_ptr<engine::Image> Pattern() {
  auto img = std::make_shared<engine::Image>(16, 12);
  for (int y = 0; y < img->height(); ++y)
    for (int x = 0; x < img->width(); ++x) {
      auto r = uint8_t(x * 16), g = uint8_t(y * 20), b = uint8_t((x ^ y) & 1 ? 220 : 40);
      auto a = uint8_t(x < 3 ? 0 : x < 6 ? 128 : 255);
      img->at(x, y) = {r, g, b, a};
    }
  return img;
}

engine::SpriteRenderer* PatternSprite(engine::Vector3 pos, engine::Vector3 scale, float degrees,
                                      engine::Color tint, bool flipX, int order) {
  auto* go = engine::GameObject::Create("pattern");
  go->transform().set_position(pos);
  go->transform().set_localScale(scale);
  go->transform().set_localEulerAngles({0, 0, degrees});
  auto* r = go->AddComponent<engine::SpriteRenderer>();
  r->sprite = engine::Sprite::Create("pattern", Pattern(), {0, 0, 16, 12}, {0.5f, 0.5f}, 10);
  r->color = tint;
  r->flipX = flipX;
  r->sortingOrder = order;
  return r;
}

// A pattern sprite drawn only in part.
class FilledPattern : public engine::Renderer {
 public:
  void Draw(engine::Canvas& painter) const override {
    painter.DrawSprite(*sprite, painter.ScreenMatrix(transform()), sprite->localBounds(),
                       engine::Color::white(), false, false, fill);
  }
  std::shared_ptr<engine::Sprite> sprite =
      engine::Sprite::Create("pattern", Pattern(), {0, 0, 16, 12}, {0.5f, 0.5f}, 10);
  engine::SpriteFill fill;
};

// Textured sprites unscaled, scaled, flipped, rotated and see-through, and
// filled widgets, over a world camera.
void BuildSamplingScene() {
  auto* camGo = engine::GameObject::Create("Main Camera");
  camGo->transform().set_position({0, 0, -10});
  auto* cam = camGo->AddComponent<engine::Camera>();
  cam->orthographicSize = 8;
  cam->backgroundColor = {0.2f, 0.25f, 0.3f, 1};
  cam->cullingMask = ~engine::LayerMask::Bit(engine::LayerMask::kUI);
  PatternSprite({-2.3f, 5, 0}, {1, 1, 1}, 0, engine::Color::white(), false, 0);
  PatternSprite({2.1f, 5.13f, 0}, {2.37f, 1.61f, 1}, 0, engine::Color::white(), true, 0);
  PatternSprite({-1.7f, 0.4f, 0}, {3, 3, 1}, 30, {1, 0.8f, 0.6f, 1}, false, 1);
  PatternSprite({1.2f, 0.9f, 0}, {4.1f, 4.1f, 1}, 0, {0.5f, 1, 1, 0.6f}, false, 2);

  const engine::SpriteFill fills[] = {{engine::FillMethod::Horizontal, 0.4f, 0},
                                      {engine::FillMethod::Vertical, 0.7f, 1},
                                      {engine::FillMethod::Radial360, 0.62f, 0},
                                      {engine::FillMethod::Horizontal, 0.55f, 1}};
  for (int i = 0; i < 4; ++i) {
    auto* go = engine::GameObject::Create("filled");
    go->transform().set_position({-5.4f + 3.6f * float(i), -5, 0});
    go->transform().set_localScale({1.7f, 2.3f, 1});
    auto* r = go->AddComponent<FilledPattern>();
    r->fill = fills[i];
  }
}

// A board holding every cell code once, the rest plain cells, on the
// record of the first stage.
std::string EveryCellBoard() {
  std::string board;
  int cells = 0;
  for (const CellCode* c = CellCodesBegin(); c != CellCodesEnd(); ++c, ++cells) {
    const char32_t u = c->code;
    if (u < 0x80) {
      board += char(u);
    } else if (u < 0x800) {
      board += char(0xC0 | (u >> 6));
      board += char(0x80 | (u & 0x3F));
    } else {
      board += char(0xE0 | (u >> 12));
      board += char(0x80 | ((u >> 6) & 0x3F));
      board += char(0x80 | (u & 0x3F));
    }
  }
  board.append(size_t(99 - cells), '0');
  return "4,15,900,5700,10000,0,0,0,0,0,0,0,0,0,0,0," + board;
}

SaveData::Data& BoardPlayer() {
  static SaveData::Data record;
  return record;
}

void PrepareEveryCellBoard() {
  StageData::SetTryStageData(EveryCellBoard());
  StageData::tryFlag = [] { return true; };
  BlockManager::playerDataOverride = &BoardPlayer();
}

struct Shot {
  const char* file;
  const char* scene;  // a registered scene, or nullptr for the sampling scene
  int frames;
  void (*prepare)() = nullptr;  // before the scene loads
};

// The scene's frame after the given number of fixed steps.
const engine::Image& Draw(const Shot& shot) {
  if (shot.prepare) shot.prepare();
  if (shot.scene)
    engine::Scenes::LoadScene(shot.scene);
  else
    BuildSamplingScene();
  engine::Engine::StepFrames(shot.frames, engine::Engine::kFixedStep);
  return engine::Graphics::frame();
}

// The largest channel difference between two pictures of the same size.
int MaxDifference(const engine::Image& a, const engine::Image& b) {
  int worst = 0;
  const auto& pa = a.pixels();
  const auto& pb = b.pixels();
  for (size_t i = 0; i < pa.size(); ++i) {
    worst = std::max({worst, std::abs(pa[i].r - pb[i].r), std::abs(pa[i].g - pb[i].g),
                      std::abs(pa[i].b - pb[i].b), std::abs(pa[i].a - pb[i].a)});
  }
  return worst;
}

// Compares a frame with its reference picture, or writes the reference
// when PELORIN_UPDATE_PICTURES is set.
void Compare(const engine::Image& frame, const char* file) {
  const std::string path = (std::filesystem::path(PELORIN_RENDER_TESTDATA) / file).string();
  const char* update = std::getenv("PELORIN_UPDATE_PICTURES");
  if (update && *update) {
    ASSERT_TRUE(engine::WritePng(frame, path));
    return;
  }
  auto want = engine::LoadPng(path);
  ASSERT_TRUE(want.has_value()) << "no reference picture " << path;
  ASSERT_EQ(want->width(), frame.width());
  ASSERT_EQ(want->height(), frame.height());
  int diff = MaxDifference(*want, frame);
  std::printf("%s: largest channel difference %d\n", file, diff);
  if (diff > kTolerance) {
    std::string got = (std::filesystem::temp_directory_path() / file).string();
    engine::WritePng(frame, got);
    ADD_FAILURE() << "differs by up to " << diff << " (tolerance " << kTolerance
                  << "); this frame is at " << got;
  }
}

class FramePicturesTest : public testkit::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::ui::RegisterSampleScenes();
    RegisterEngineDemoScene();
  }
  void TearDown() override {
    StageData::tryFlag = nullptr;
    BlockManager::playerDataOverride = nullptr;
    EngineTest::TearDown();
  }
};

TEST_F(FramePicturesTest, FramesMatchTheReferencePictures) {
  const Shot shots[] = {
      {"ui_sample_opening.png", engine::ui::kSampleSceneName, 3},  // window scaled mid-tween
      {"ui_sample.png", engine::ui::kSampleSceneName, 60},
      {"engine_demo.png", "EngineDemo", 2},
      {"sampling.png", nullptr, 1},
      {"board_every_cell.png", kBoardSampleSceneName, 30, PrepareEveryCellBoard},
  };
  for (const Shot& shot : shots) {
    SCOPED_TRACE(shot.file);
    engine::Engine::Reset();
    engine::ui::RegisterSampleScenes();
    RegisterEngineDemoScene();
    RegisterBoardScenes();
    const engine::Image& frame = Draw(shot);
    ASSERT_EQ(frame.width(), engine::Screen::kDefaultWidth);
    Compare(frame, shot.file);
  }
}

// The map as the game draws it, at the screen's size and at twice it.
TEST(FramePicturesMap, TheMapMatchesItsPicturesAtOneAndTwoTimes) {
  for (const char* scale : {"1", "2"}) {
    SCOPED_TRACE(scale);
    const std::string dir = (std::filesystem::temp_directory_path() /
                             ("pelorin_map_" + std::to_string(getpid()) + "_" + scale))
                                .string();
    std::filesystem::remove_all(dir);
    const scene_walk::SceneRun run{
        "map", {"--scene", "StageSelect000", "--stars", "3,2,1,3,3,2,1,1,2,3", "--frames", "120"}};
    const scene_walk::Outcome o =
        scene_walk::RunGame(run, dir, {"--scale", scale, "--screenshot", dir + "/map.png"});
    ASSERT_TRUE(o.ok()) << o.out;
    auto frame = engine::LoadPng(dir + "/map.png");
    std::filesystem::remove_all(dir);
    ASSERT_TRUE(frame.has_value());
    EXPECT_EQ(frame->width(), engine::Screen::kDefaultWidth * std::stoi(scale));
    EXPECT_EQ(frame->height(), engine::Screen::kDefaultHeight * std::stoi(scale));
    Compare(*frame, std::string(scale) == "1" ? "map_1x.png" : "map_2x.png");
  }
}

}  // namespace
