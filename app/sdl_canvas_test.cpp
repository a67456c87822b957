// The window's drawing with SDL_Renderer against the software painter: the
// same frame drawn both ways must look the same. SDL's software renderer
// over a surface in memory runs the same SDL_Renderer calls as a graphics
// card's, without a display.

#include "app/sdl_canvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include "app/game_scenes.h"
#include "app/start_stars.h"
#include "engine/core/scenes.h"
#include "engine/physics/layers.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_renderer.h"
#include "framework/java_stand_ins.h"
#include "net/scripted_server.h"
#include "select/ready_window.h"
#include "stages/world_manager.h"
#include "testing/temp_data_dir.h"

namespace {

using engine::Color;
using engine::Image;

// A pixel differs when one of its channels is off by more than this: the
// card rounds a blend a step or two apart from the painter.
constexpr int kTolerance = 24;
// Near the edges of shapes and where a picture is drawn smaller or larger
// the two may pick the texel beside, which moves an edge by a pixel or
// blends it by another share. A pixel counts as wrong only when one of its
// channels lies outside what the other frame's pixels within one step of it
// span, by more than the tolerance, either way round; a missing sprite, a
// wrong tint or a wrong clip makes whole areas wrong.
constexpr double kMostWrong = 0.0005;

struct Difference {
  int worst = 0;         // the largest channel difference of any pixel
  double differing = 0;  // the share of pixels above the tolerance
  double wrong = 0;      // the share with nothing near enough in the other
};

int Distance(engine::Pixel p, engine::Pixel q) {
  return std::max({std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)});
}

// Whether a pixel of `a` lies within what the pixels near it in `b` span.
bool Near(const Image& a, const Image& b, int x, int y) {
  int lo[3] = {255, 255, 255}, hi[3] = {0, 0, 0};
  for (int j = std::max(0, y - 1); j <= std::min(b.height() - 1, y + 1); ++j)
    for (int i = std::max(0, x - 1); i <= std::min(b.width() - 1, x + 1); ++i) {
      const engine::Pixel q = b.at(i, j);
      const int c[3] = {q.r, q.g, q.b};
      for (int k = 0; k < 3; ++k) lo[k] = std::min(lo[k], c[k]), hi[k] = std::max(hi[k], c[k]);
    }
  const engine::Pixel p = a.at(x, y);
  const int c[3] = {p.r, p.g, p.b};
  for (int k = 0; k < 3; ++k)
    if (c[k] < lo[k] - kTolerance || c[k] > hi[k] + kTolerance) return false;
  return true;
}

Difference Compare(const Image& a, const Image& b) {
  Difference d;
  size_t above = 0, wrong = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) {
      const int most = Distance(a.at(x, y), b.at(x, y));
      d.worst = std::max(d.worst, most);
      if (most <= kTolerance) continue;
      ++above;
      if (!Near(a, b, x, y) || !Near(b, a, x, y)) ++wrong;
    }
  const double all = double(std::max<size_t>(1, a.pixels().size()));
  d.differing = double(above) / all;
  d.wrong = double(wrong) / all;
  return d;
}

// A renderer over a surface of the frame's size.
class Card {
 public:
  Card() {
    surface_ = SDL_CreateRGBSurfaceWithFormat(
        0, engine::Screen::frameWidth(), engine::Screen::frameHeight(), 32, SDL_PIXELFORMAT_RGBA32);
    if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (renderer_) frame_ = std::make_unique<SdlFrame>(renderer_);
  }
  ~Card() {
    frame_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
  }
  bool ok() const { return frame_ != nullptr; }
  std::string error() const { return SDL_GetError(); }
  SdlFrame& frame() { return *frame_; }

  // The frame's cameras drawn through the card, as it shows them.
  Image Draw() {
    engine::Graphics::RenderThrough(*frame_);
    Image out(surface_->w, surface_->h);
    SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, out.data(), out.width() * 4);
    return out;
  }

 private:
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<SdlFrame> frame_;
};

// Writes both frames where a failing comparison can be looked at.
std::string KeepPictures(const std::string& name, const Image& cpu, const Image& card) {
  const std::string stem = ::testing::TempDir() + "sdl_canvas_" + name;
  engine::WritePng(cpu, stem + "_cpu.png");
  engine::WritePng(card, stem + "_card.png");
  return stem + "_{cpu,card}.png";
}

// A picture of coloured texels with see-through parts, so that sampling,
// flips and alpha show; neighbouring texels differ a little, as a drawn
// picture's do.
std::shared_ptr<Image> PatternPicture() {
  auto img = std::make_shared<Image>(16, 12);
  for (int y = 0; y < img->height(); ++y)
    for (int x = 0; x < img->width(); ++x) {
      auto r = uint8_t(x * 16), g = uint8_t(y * 20), b = uint8_t(200 - 8 * (x + y));
      auto a = uint8_t(x < 3 ? 0 : x < 6 ? 128 : 255);
      img->at(x, y) = {r, g, b, a};
    }
  return img;
}

// One sprite, box, placeholder or text drawn as a renderer asks for it.
class Probe : public engine::Renderer {
 public:
  std::function<void(engine::Canvas&, const engine::Affine2&)> draw;
  void Draw(engine::Canvas& c) const override { draw(c, c.ScreenMatrix(transform())); }
};

const std::shared_ptr<engine::Sprite>& PatternSprite() {
  static auto sprite = engine::Sprite::Create("pattern", PatternPicture(), {0, 0, 16, 12});
  return sprite;
}

using Draw = std::function<void(engine::Canvas&, const engine::Affine2&)>;

// The pattern sprite drawn with a tint, flips and a fill; with `clip`
// (screen pixels) pushed first when it has a size.
Draw Pattern(Color tint, bool flipX = false, bool flipY = false, engine::SpriteFill fill = {},
             engine::Rect clip = {}) {
  return [=](engine::Canvas& c, const engine::Affine2& m) {
    if (clip.width > 0) c.PushClip(clip);
    c.DrawSprite(*PatternSprite(), m, PatternSprite()->localBounds(), tint, flipX, flipY, fill);
    if (clip.width > 0) c.PopClip();
  };
}

struct Case {
  const char* name;
  engine::Vector3 scale;
  float degrees;
  Draw draw;
};

const std::vector<Case>& Cases() {
  using engine::FillMethod;
  const Color white = Color::white();
  static const std::vector<Case> cases = {
      {"plain", {4, 4, 1}, 0, Pattern(white)},
      {"tinted", {4, 4, 1}, 0, Pattern({1, 0.3f, 0.6f, 1})},
      {"half_seen", {4, 4, 1}, 0, Pattern({0.5f, 1, 1, 0.5f})},
      {"flipped", {4, 4, 1}, 0, Pattern(white, true, true)},
      {"scaled", {7.37f, 3.61f, 1}, 0, Pattern(white)},
      {"rotated", {5, 5, 1}, 30, Pattern(white)},
      {"filled_from_the_left",
       {4, 4, 1},
       0,
       Pattern(white, false, false, {FillMethod::Horizontal, 0.4f, 0})},
      {"filled_from_the_right",
       {4, 4, 1},
       0,
       Pattern(white, false, false, {FillMethod::Horizontal, 0.4f, 1})},
      {"filled_from_the_top",
       {4, 4, 1},
       0,
       Pattern(white, false, false, {FillMethod::Vertical, 0.7f, 1})},
      {"filled_round_clockwise",
       {5, 5, 1},
       0,
       Pattern(white, false, false, {FillMethod::Radial360, 0.62f, 0})},
      {"filled_round_back",
       {5, 5, 1},
       0,
       Pattern(white, false, false, {FillMethod::Radial360, 0.3f, 1})},
      {"clipped", {4, 4, 1}, 0, Pattern(white, false, false, {}, {190, 380, 45, 30})},
      {"clipped_to_nothing",
       {4, 4, 1},
       0,
       [](engine::Canvas& c, const engine::Affine2& m) {
         c.PushClip({0, 0, 10, 10});
         Pattern(Color::white(), false, false, {}, {300, 300, 10, 10})(c, m);
         c.PopClip();
       }},
      {"box",
       {1, 1, 1},
       20,
       [](engine::Canvas& c, const engine::Affine2& m) {
         c.FillRect(m, {-0.6f, -0.4f, 1.2f, 0.8f}, {0.9f, 0.8f, 0.1f, 0.7f});
       }},
      {"placeholder",
       {1, 1, 1},
       0,
       [](engine::Canvas& c, const engine::Affine2& m) {
         c.DrawPlaceholder(m, {-0.8f, -0.5f, 1.6f, 1}, "Sprite/none", {1, 1, 1, 1});
       }},
      {"text",
       {1, 1, 1},
       0,
       [](engine::Canvas& c, const engine::Affine2&) {
         c.DrawText({{"ステージ 12\n", {1, 1, 1, 1}}, {"Score", {1, 0.4f, 0.2f, 1}}}, {225, 400},
                    28, engine::TextAnchor::MiddleCenter);
       }},
      {"fading_text",
       {1, 1, 1},
       0,
       [](engine::Canvas& c, const engine::Affine2&) {
         c.DrawText({{"きらきら", {0.2f, 1, 0.4f, 0.45f}}}, {40, 420}, 40);
       }},
  };
  return cases;
}

class SdlCanvasTest : public testkit::EngineTest {};

// Each kind of drawing over a grey background, at one and two times: the
// card's frame matches the painter's, and each draws something (so that a
// card drawing nothing cannot pass).
TEST_F(SdlCanvasTest, EachKindOfDrawingMatchesTheSoftwarePainter) {
  for (float scale : {1.0f, 2.0f}) {
    for (const Case& c : Cases()) {
      SCOPED_TRACE(std::string(c.name) + (scale == 1 ? " at 1x" : " at 2x"));
      TearDown();
      SetUp();
      engine::Screen::SetScale(scale);
      auto* eye = engine::GameObject::Create("Camera");
      eye->transform().set_position({0, 0, -10});
      auto* cam = eye->AddComponent<engine::Camera>();
      cam->backgroundColor = {0.4f, 0.4f, 0.4f, 1};
      auto* go = engine::GameObject::Create("probe");
      go->transform().set_localScale(c.scale);
      go->transform().set_localEulerAngles({0, 0, c.degrees});
      auto* probe = go->AddComponent<Probe>();
      probe->draw = [](engine::Canvas&, const engine::Affine2&) {};
      const Image empty = engine::Graphics::frame();
      probe->draw = c.draw;
      engine::Graphics::Render();
      const Image cpu = engine::Graphics::frame();
      Card card;
      if (!card.ok()) GTEST_SKIP() << "no SDL renderer over a surface: " << card.error();
      const Image drawn = card.Draw();
      const Difference d = Compare(cpu, drawn);
      const bool nothing = std::string(c.name) == "clipped_to_nothing";
      EXPECT_EQ(Compare(cpu, empty).differing > 0, !nothing) << "what the painter drew";
      EXPECT_LE(d.wrong, kMostWrong) << "worst " << d.worst << ", wrong " << d.wrong << "; "
                                     << KeepPictures(c.name, cpu, drawn);
      if (std::string(c.name) == "placeholder") {
        EXPECT_EQ(card.frame().placeholders().count, 1);
      }
    }
  }
}

// The game's screens, each drawn both ways after it has come to rest.
class SdlCanvasScreensTest : public testkit::DataDirTest {
 protected:
  void Bring(const char* scene, int stage) {
    JavaStandIns::Install();
    net::SetTransport([](const std::string&, const platform::http::FormPairs&, float) {
      auto r = std::make_shared<net::ScriptedRequest>();
      r->Fail("offline");
      return r;
    });
    ASSERT_TRUE(WriteStartStars({3}));
    RegisterGameScenes();
    if (stage > 0) {
      WorldManager::worldMode = WorldManager::Mode::Normal;
      WorldManager::SetStageNumber(stage);
      ReadyWindow::SameStage() = stage;
      ReadyWindow::PlayOnFirstFrame() = true;
    }
    engine::Scenes::LoadScene(scene);
    Step(180);
    ASSERT_EQ(engine::Scenes::GetActiveSceneName(), scene);
  }
};

TEST_F(SdlCanvasScreensTest, TheCardsDrawingOfTheStageTheMapAndTheHouseMatchesThePainter) {
  struct Screen {
    const char* scene;
    int stage;
  };
  for (const Screen s : {Screen{"Stage", 1}, Screen{"StageSelect000", 0}, Screen{"Cage", 0}}) {
    for (float scale : {1.0f, 2.0f}) {
      const std::string name = std::string(s.scene) + (scale == 1 ? "_1x" : "_2x");
      SCOPED_TRACE(name);
      TearDown();
      SetUp();
      Bring(s.scene, s.stage);
      engine::Screen::SetScale(scale);
      engine::Graphics::Render();
      const Image cpu = engine::Graphics::frame();
      Card card;
      if (!card.ok()) GTEST_SKIP() << "no SDL renderer over a surface: " << card.error();
      const Image drawn = card.Draw();
      const Difference d = Compare(cpu, drawn);
      std::printf(
          "%s: worst channel difference %d, %.3f %% of pixels above %d, %.4f %% with none "
          "near\n",
          name.c_str(), d.worst, d.differing * 100, kTolerance, d.wrong * 100);
      EXPECT_LE(d.wrong, kMostWrong) << KeepPictures(name, cpu, drawn);
      EXPECT_EQ(card.frame().placeholders().count, engine::Graphics::placeholders().count);
    }
  }
}

}  // namespace
