// The painter's row paths against its general path, and the glyph atlas.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/painter.h"
#include "engine/render/screen.h"
#include "engine/render/span.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "testing/engine_fixture.h"

namespace {

using engine::Color;
using engine::Image;
using engine::Pixel;
using engine::TexelTint;

// Opaque and see-through texels of many colours, with clear texels at the
// rows' ends (more of them down the picture) and a clear row.
std::shared_ptr<Image> Pattern() {
  auto img = std::make_shared<Image>(16, 12);
  for (int y = 0; y < 12; ++y)
    for (int x = 0; x < 16; ++x)
      img->at(x, y) = {uint8_t(x * 16), uint8_t(255 - y * 20), uint8_t((x ^ y) & 1 ? 230 : 30),
                       uint8_t(x < 2 || x >= 16 - y / 3 || y == 7 ? 0
                               : x < 5                            ? 100
                                                                  : 255)};
  return img;
}

// A busy opaque background, so that a pixel lit wrongly or missed shows.
Image Background(int w, int h) {
  Image img(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      img.at(x, y) = {uint8_t(x * 7 + y), uint8_t(y * 5), uint8_t((x * y) % 251), 255};
  return img;
}

int MaxDifference(const Image& a, const Image& b) {
  int worst = 0;
  for (size_t i = 0; i < a.pixels().size(); ++i) {
    const Pixel &p = a.pixels()[i], &q = b.pixels()[i];
    worst = std::max({worst, std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b),
                      std::abs(p.a - q.a)});
  }
  return worst;
}

// The frame drawn with and without leaving out what is hidden must be the
// same; the renderers left out.
int LeftOutDrawingTheSameFrame() {
  engine::Graphics::SetLeaveOutHidden(false);
  engine::Graphics::Render();
  const Image all = engine::Graphics::frame();
  engine::Graphics::SetLeaveOutHidden(true);
  engine::Graphics::Render();
  EXPECT_EQ(MaxDifference(all, engine::Graphics::frame()), 0);
  return engine::Graphics::hiddenLeftOut();
}

class PainterTest : public testkit::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::Screen::SetResolution(120, 100);
    auto* go = engine::GameObject::Create("Main Camera");
    go->transform().set_position({0, 0, -10});
    camera = go->AddComponent<engine::Camera>();
  }
  engine::Camera* camera = nullptr;
};

// A flat picture with soft edges, as a window's or a button's: a clear
// corner, a half-clear border and one colour inside.
std::shared_ptr<Image> Panel() {
  auto img = std::make_shared<Image>(6, 5, Pixel{250, 230, 160, 255});
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 6; ++x)
      if (x == 0 || y == 0 || x == 5 || y == 4) img->at(x, y) = {90, 60, 20, 140};
  img->at(0, 0) = {0, 0, 0, 0};
  return img;
}

// The pictures the painter's paths are drawn with: the pattern, a flat
// panel and a one-texel solid box.
enum class Picture { Pattern, Solid, Panel };
struct Pictures {
  std::shared_ptr<engine::Sprite> pattern =
      engine::Sprite::Create("pattern", Pattern(), {0, 0, 16, 12}, {0, 0}, 1);
  std::shared_ptr<engine::Sprite> panel =
      engine::Sprite::Create("panel", Panel(), {0, 0, 6, 5}, {0, 0}, 1);
  std::shared_ptr<engine::Sprite> solid = engine::Sprite::Create(
      "solid", std::make_shared<Image>(1, 1, Pixel{200, 255, 120, 255}), {0, 0, 1, 1}, {0, 0}, 1);
  const engine::Sprite& Of(Picture p) const {
    return p == Picture::Solid ? *solid : p == Picture::Panel ? *panel : *pattern;
  }
};

// An axis-aligned sprite takes the row path (a magnified one by runs of
// pixels that show one texel, a one-texel one as a fill), a turned one on the
// opaque frame the texels picked a row at a time; a whole radial fill takes
// the general path, pixel by pixel through the inverse matrix,
// with float blending on a see-through target and fixed point on an opaque
// one. Both must light the same pixels with the same texels: exactly so with
// straight alpha, within the rounding of fixed point on an opaque target,
// and with the same fixed point exactly where no tint table is involved.
TEST_F(PainterTest, RowPathsDrawWhatTheGeneralPathDraws) {
  struct Case {
    const char* what;
    engine::Affine2 m;
    Color tint;
    bool flipX, flipY;
    Picture picture = Picture::Pattern;
  };
  const Color white = Color::white();
  const Color seeThrough{0.5f, 1, 1, 0.6f};
  const Case cases[] = {
      {"unscaled on whole pixels", {1, 0, 0, 1, 40, 30}, white, false, false},
      {"unscaled between pixels", {1, 0, 0, 1, 40.37f, 30.71f}, white, false, false},
      {"unscaled, see-through", {1, 0, 0, 1, 40.37f, 30.71f}, seeThrough, false, false},
      {"scaled up", {2.37f, 0, 0, 1.61f, 31.2f, 22.9f}, white, false, false},
      {"scaled down", {0.43f, 0, 0, 0.57f, 60.5f, 50.5f}, white, false, false},
      {"scaled down, see-through", {0.43f, 0, 0, 0.57f, 60.5f, 50.5f}, seeThrough, false, false},
      {"scaled down, tinted and mirrored",
       {-0.61f, 0, 0, 0.8f, 70.2f, 40.7f},
       {0.6f, 0.9f, 0.4f, 1},
       true,
       false},
      {"scaled a little, see-through and clipped",
       {1.21f, 0, 0, 1.13f, -3.6f, 80.4f},
       {1, 1, 1, 0.7f},
       false,
       false},
      {"mirrored", {-2.1f, 0, 0, 1.7f, 90.3f, 20.2f}, white, false, false},
      {"upside down", {1.9f, 0, 0, -2.2f, 30.6f, 80.1f}, white, false, false},
      {"flipped", {2.5f, 0, 0, 2.5f, 50.2f, 40.4f}, white, true, true},
      {"tinted", {2.5f, 0, 0, 2.5f, 50.2f, 40.4f}, {1, 0.8f, 0.6f, 1}, false, false},
      {"see-through tint", {3, 0, 0, 3, 45.5f, 35}, seeThrough, true, false},
      {"tint above one", {3, 0, 0, 3, 45.5f, 35}, {1.5f, 1, 0.3f, 1}, false, false},
      {"off the edge", {4, 0, 0, 4, -20.3f, -10.8f}, white, false, false},
      {"twice the size on whole pixels", {2, 0, 0, 2, 30, 20}, white, false, false},
      {"twice the size, see-through", {2, 0, 0, 2, 30, 20}, {1, 1, 1, 0.5f}, false, false},
      {"three times on whole pixels", {3, 0, 0, 3, 20, 10}, white, false, false},
      {"six times between pixels, flipped", {6.3f, 0, 0, 5.7f, 10.4f, 6.6f}, white, true, true},
      {"six times, tinted", {6, 0, 0, 6, 12.5f, 8.5f}, {0.9f, 0.6f, 0.3f, 1}, false, false},
      {"six times, see-through and clipped",
       {6.5f, 0, 0, 6.5f, -4.2f, -3.7f},
       seeThrough,
       false,
       true},
      {"rotated", {2.1f, 1.2f, -1.2f, 2.1f, 60.3f, 30.6f}, white, false, false},
      {"rotated, flipped and see-through",
       {1.7f, -0.9f, 0.9f, 1.7f, 40.2f, 50.7f},
       {0.9f, 0.7f, 1, 0.55f},
       true,
       true},
      {"turned a quarter", {0, 2.5f, -1.3f, 0, 70.2f, 20.6f}, white, false, false},
      {"turned a quarter, see-through", {0, -2.5f, 1.3f, 0, 40.2f, 60.6f}, seeThrough, true, false},
      {"sheared", {2, 0, 0.8f, 1.5f, 30.3f, 20.1f}, white, false, false},
      {"rotated and tinted",
       {2.1f, 1.2f, -1.2f, 2.1f, 60.3f, 30.6f},
       {1, 0.8f, 0.6f, 1},
       false,
       false},
      {"rotated, mirrored and clipped",
       {-2.3f, 1.1f, 1.1f, 2.3f, 20.4f, 70.7f},
       white,
       true,
       false},
      {"rotated smaller, between pixels",
       {0.43f, 0.2f, -0.2f, 0.43f, 50.7f, 40.2f},
       white,
       false,
       true},
      {"flat picture rotated",
       {5.1f, 2.9f, -2.9f, 5.1f, 60.5f, 20.5f},
       white,
       false,
       false,
       Picture::Panel},
      {"flat picture stretched",
       {6.2f, 0, 0, 5.9f, 8.6f, 9.2f},
       white,
       false,
       false,
       Picture::Panel},
      {"flat picture stretched, see-through and mirrored",
       {-6.2f, 0, 0, 5.9f, 100.6f, 9.2f},
       {0.2f, 0.3f, 0.4f, 0.5f},
       false,
       false,
       Picture::Panel},
      {"flat picture stretched, tinted",
       {6.2f, 0, 0, 5.9f, 8.6f, 9.2f},
       {0.8f, 1, 0.7f, 1},
       false,
       false,
       Picture::Panel},
      {"solid box",
       {3.3f, 0, 0, 2.1f, 20.5f, 30.5f},
       {0.3f, 0.6f, 0.9f, 1},
       false,
       false,
       Picture::Solid},
      {"see-through box",
       {3.3f, 0, 0, 2.1f, 20.5f, 30.5f},
       {0.3f, 0.6f, 0.9f, 0.45f},
       false,
       false,
       Picture::Solid},
      {"see-through box over the whole view",
       {20, 0, 0, 20, -40.5f, -30.5f},
       {0.1f, 0.1f, 0.2f, 0.5f},
       false,
       false,
       Picture::Solid},
  };
  const Pictures pictures;
  const engine::SpriteFill whole{engine::FillMethod::Radial360, 1, 0};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const engine::Sprite& s = pictures.Of(c.picture);
    const engine::Rect local{0, 0, 16, 12};
    auto draw = [&](bool opaque, const engine::SpriteFill& fill) {
      Image img = Background(120, 100);
      engine::Painter p(img, *camera, nullptr, opaque);
      p.PushClip({5, 5, 105, 88});
      p.DrawSprite(s, c.m, local, c.tint, c.flipX, c.flipY, fill);
      return img;
    };
    const Image general = draw(false, whole);
    EXPECT_EQ(MaxDifference(general, draw(false, {})), 0) << "see-through target";
    const Image rows = draw(true, {});
    EXPECT_LE(MaxDifference(general, rows), 2) << "opaque target";
    // The same fixed point as the general path's on the opaque frame: a
    // solid box is a fill of its colour and an opaque tint goes through a
    // table, both rounded from the float colour.
    const bool sameMix =
        c.picture != Picture::Solid && (c.tint == white || c.tint.a < 1) && TexelTint::Fits(c.tint);
    // A turned sprite mixes every texel by the tint in fixed point, as the
    // general path does, under any tint that fits.
    const bool turned = (c.m.b != 0 || c.m.c != 0) && TexelTint::Fits(c.tint);
    if (sameMix || turned) {
      EXPECT_EQ(MaxDifference(draw(true, whole), rows), 0) << "opaque target";
    }
    EXPECT_GT(MaxDifference(general, Background(120, 100)), 0) << "nothing drawn";
  }
}

// A span of one colour, short (pixel by pixel) or long (the packed loop),
// blends each pixel as BlendPixel does.
TEST(SpanTest, AColourSpanBlendsEachPixelAsOnePixelBlends) {
  const Color colours[] = {{0.2f, 0.9f, 0.4f, 0.5f},
                           {1, 1, 1, 0.01f},
                           {0.1f, 0.05f, 0.6f, 0.99f},
                           {0.7f, 0.1f, 0.3f, 1}};
  const Image background = Background(61, 1);
  for (const Color& colour : colours) {
    const engine::PremulColor s = engine::PremulColor::From(colour);
    for (int n : {1, 15, 16, 17, 33, 61}) {
      SCOPED_TRACE(testing::Message() << "alpha " << colour.a << ", " << n << " pixels");
      Image span = background, one = background;
      engine::BlendSpan(&span.at(0, 0), n, s);
      for (int i = 0; i < n; ++i) engine::BlendPixel(one.at(i, 0), s.r, s.g, s.b, s.keep);
      EXPECT_EQ(MaxDifference(span, one), 0);
      EXPECT_GT(MaxDifference(span, background), 0);
    }
  }
}

// Opaque texels of every channel value under an opaque tint come out as
// the float colour rounds, whether the row's texels lie side by side,
// mirrored or picked apart.
TEST_F(PainterTest, OpaqueTintedTexelsComeOutAsTheirColourRounds) {
  // Every value of each channel, a row of sixteen at a time.
  auto img = std::make_shared<Image>(16, 16);
  for (int v = 0; v < 256; ++v)
    img->at(v % 16, v / 16) = {uint8_t(v), uint8_t(255 - v), uint8_t((v * 7) % 256), 255};
  auto values = engine::Sprite::Create("values", img, {0, 0, 16, 16}, {0, 0}, 1);
  struct Mapping {
    const char* what;
    float width;  // pixels across
    bool flipX;
  };
  const Color white = Color::white();
  const Mapping mappings[] = {
      {"as it is", 16, false}, {"mirrored", 16, true}, {"picked apart", 9.3f, false}};
  for (int k = 0; k <= 40; ++k) {
    const Color tint{float(k) / 40, float((k * 17) % 41) / 40, 0.13f + float(k % 7) / 8, 1};
    for (const Mapping& m : mappings) {
      SCOPED_TRACE(testing::Message()
                   << m.what << ", tint " << tint.r << " " << tint.g << " " << tint.b);
      // Columns 10 to 26 and image rows 74 to 89.
      auto draw = [&](const Color& under) {
        Image frame = Background(120, 100);
        engine::Painter p(frame, *camera, nullptr, true);
        p.DrawSprite(*values, {m.width / 16, 0, 0, 1, 10, 10}, {0, 0, 16, 16}, under, m.flipX);
        return frame;
      };
      // Under white each pixel shows its texel as it is.
      const Image texels = draw(white), frame = draw(tint);
      int wrong = 0;
      for (int y = 74; y < 90; ++y)
        for (int x = 10; x < 10 + int(m.width); ++x) {
          const Pixel t = texels.at(x, y);
          const Pixel want =
              engine::ToPixel({float(t.r) / 255.0f * tint.r, float(t.g) / 255.0f * tint.g,
                               float(t.b) / 255.0f * tint.b, 1});
          wrong += !(frame.at(x, y) == want);
        }
      EXPECT_EQ(wrong, 0);
    }
  }
}

// Drawing may leave alone the boxes that later drawing paints over: their
// pixels stay as they were and every other pixel is drawn as without them,
// on every path of the painter that draws by rows.
TEST_F(PainterTest, BoxesPaintedOverLaterStayAsTheyWere) {
  struct Case {
    const char* what;
    engine::Affine2 m;
    Color tint;
    bool flipX;
    Picture picture = Picture::Pattern;
  };
  const Color white = Color::white();
  const Case cases[] = {
      {"unscaled", {1, 0, 0, 1, 40.37f, 30.71f}, white, false},
      {"scaled up", {2.37f, 0, 0, 1.61f, 31.2f, 22.9f}, white, false},
      {"scaled down, see-through", {0.43f, 0, 0, 0.57f, 60.5f, 50.5f}, {1, 1, 1, 0.6f}, false},
      {"tinted", {4.5f, 0, 0, 6, 20.2f, 10.4f}, {1, 0.8f, 0.6f, 1}, false},
      {"tinted and mirrored", {-4.1f, 0, 0, 6, 90.2f, 10.7f}, {0.6f, 0.9f, 0.4f, 1}, true},
      {"six times, see-through", {6.5f, 0, 0, 6.5f, 4.2f, 3.7f}, {0.5f, 1, 1, 0.6f}, false},
      {"tint above one", {3, 0, 0, 3, 45.5f, 35}, {1.5f, 1, 0.3f, 1}, false},
      {"flat picture stretched", {14.2f, 0, 0, 13.9f, 8.6f, 9.2f}, white, false, Picture::Panel},
      {"see-through box",
       {6.3f, 0, 0, 7.1f, 2.5f, 3.5f},
       {0.3f, 0.6f, 0.9f, 0.45f},
       false,
       Picture::Solid},
      {"opaque box", {6.3f, 0, 0, 7.1f, 2.5f, 3.5f}, {0.3f, 0.6f, 0.9f, 1}, false, Picture::Solid},
  };
  // Frame pixels from the bottom left: two that overlap, one apart, one
  // outside the clip.
  const engine::PixelRect boxes[] = {
      {30, 20, 60, 50}, {50, 40, 80, 70}, {85, 10, 95, 90}, {0, 0, 4, 4}};
  auto inBox = [&](int x, int y) {
    return std::any_of(std::begin(boxes), std::end(boxes), [&](const engine::PixelRect& b) {
      return x >= b.x0 && x < b.x1 && y >= b.y0 && y < b.y1;
    });
  };
  const Pictures pictures;
  for (const Case& c : cases) {
    const engine::Sprite& s = pictures.Of(c.picture);
    for (bool opaque : {true, false}) {
      SCOPED_TRACE(testing::Message() << c.what << (opaque ? "" : ", see-through target"));
      auto draw = [&](bool leaveBoxes) {
        Image img = Background(120, 100);
        engine::Painter p(img, *camera, nullptr, opaque);
        p.PushClip({5, 5, 105, 88});
        if (leaveBoxes) p.SetPaintedOver(boxes, std::size(boxes));
        p.DrawSprite(s, c.m, {0, 0, 16, 12}, c.tint, c.flipX);
        return img;
      };
      const Image all = draw(false), some = draw(true), before = Background(120, 100);
      int wrong = 0, drawnInBoxes = 0;
      for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 120; ++x) {
          const bool hidden = inBox(x, 99 - y);
          wrong += !(some.at(x, y) == (hidden ? before : all).at(x, y));
          drawnInBoxes += hidden && !(all.at(x, y) == before.at(x, y));
        }
      EXPECT_EQ(wrong, 0);
      EXPECT_GT(drawnInBoxes, 0) << "the drawing reaches no box";
    }
  }
}

// Sprites under different opaque tints drawn one after another through one
// painter come out as each drawn alone: the kept tint table follows the tint.
TEST_F(PainterTest, EachTintDrawsWithItsOwnTable) {
  auto pattern = engine::Sprite::Create("pattern", Pattern(), {0, 0, 16, 12}, {0, 0}, 1);
  const Color tints[] = {{1, 0.5f, 0.2f, 1}, {0.2f, 0.9f, 0.6f, 1}, {1, 0.5f, 0.2f, 1}};
  const engine::Affine2 at[] = {{2, 0, 0, 2, 10, 10}, {2, 0, 0, 2, 50, 10}, {2, 0, 0, 2, 10, 50}};
  const engine::Rect local{0, 0, 16, 12};
  engine::PainterScratch scratch;
  Image together = Background(120, 100), alone = Background(120, 100);
  for (int i = 0; i < 3; ++i) {
    engine::Painter(together, *camera, &scratch, true).DrawSprite(*pattern, at[i], local, tints[i]);
    engine::Painter(alone, *camera, nullptr, true).DrawSprite(*pattern, at[i], local, tints[i]);
  }
  EXPECT_EQ(MaxDifference(together, alone), 0);
}

// A fill from a side shows the columns (or rows) whose centres lie within
// the amount from its origin, drawn as the whole sprite draws them.
TEST_F(PainterTest, SideFillsShowTheirPartAsTheWholeSpriteDrawsIt) {
  struct Case {
    const char* what;
    engine::SpriteFill fill;
    engine::Rect shown;  // frame pixels, top-left origin: x, y, width, height
  };
  // The pattern is 16 x 12 pixels at (40, 30) from the bottom left: image
  // rows 58 to 69 from the top.
  const Case cases[] = {
      {"left half", {engine::FillMethod::Horizontal, 0.5f, 0}, {40, 58, 8, 12}},
      {"right quarter", {engine::FillMethod::Horizontal, 0.25f, 1}, {52, 58, 4, 12}},
      {"bottom third", {engine::FillMethod::Vertical, 1.0f / 3, 0}, {40, 66, 16, 4}},
      {"top half", {engine::FillMethod::Vertical, 0.5f, 1}, {40, 58, 16, 6}},
  };
  auto pattern = engine::Sprite::Create("pattern", Pattern(), {0, 0, 16, 12}, {0, 0}, 1);
  const engine::Affine2 m{1, 0, 0, 1, 40, 30};
  const engine::Rect local{0, 0, 16, 12};
  for (bool opaque : {false, true}) {
    Image whole = Background(120, 100);
    {
      engine::Painter p(whole, *camera, nullptr, opaque);
      p.DrawSprite(*pattern, m, local, Color::white());
    }
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.what) + (opaque ? ", opaque target" : ""));
      Image part = Background(120, 100);
      engine::Painter p(part, *camera, nullptr, opaque);
      p.DrawSprite(*pattern, m, local, Color::white(), false, false, c.fill);
      const Image background = Background(120, 100);
      int wrong = 0;
      for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 120; ++x) {
          const bool in =
              x >= c.shown.x && x < c.shown.xMax() && y >= c.shown.y && y < c.shown.yMax();
          wrong += !(part.at(x, y) == (in ? whole : background).at(x, y));
        }
      EXPECT_EQ(wrong, 0);
    }
  }
}

// A frame cleared to a see-through colour is blended with straight alpha, so
// premultiplied spans must not be used on it.
TEST_F(PainterTest, SeeThroughBackgroundBlendsWithStraightAlpha) {
  camera->backgroundColor = {0, 0, 1, 0.5f};
  camera->orthographicSize = 5;  // 10 pixels a unit
  auto* go = engine::GameObject::Create("box");
  auto* r = go->AddComponent<engine::SpriteRenderer>();
  r->sprite = engine::Sprite::Create("box", std::make_shared<Image>(1, 1, Pixel{255, 0, 0, 255}),
                                     {0, 0, 1, 1}, {0.5f, 0.5f}, 0.1f);
  r->color = {1, 1, 1, 0.5f};
  Step();
  // Half red over half blue: three quarters opaque, two thirds of it red.
  Pixel p = engine::Graphics::frame().at(60, 50);
  EXPECT_NEAR(p.r, 170, 1);
  EXPECT_NEAR(p.b, 85, 1);
  EXPECT_NEAR(p.a, 191, 1);
}

// A renderer wholly under the opaque texels of a later sprite is left out,
// whichever way that sprite is flipped; one under its clear texels, or under
// a sprite drawn before it, is drawn. The frame is the same either way.
TEST_F(PainterTest, WhatALaterOpaqueSpriteHidesIsLeftOut) {
  camera->orthographicSize = 50;  // a unit a pixel; (0, 0) at (60, 50)
  // Ten texels square, its three left columns and two top rows clear: drawn
  // 60 pixels square at the middle, its opaque part is x 48 to 90 and y 20
  // to 68, flipped x 30 to 72 or y 32 to 80.
  auto picture = std::make_shared<Image>(10, 10, Pixel{40, 200, 90, 255});
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 10; ++x)
      if (x < 3 || y < 2) picture->at(x, y) = {255, 255, 255, 0};
  auto* over = engine::GameObject::Create("over")->AddComponent<engine::SpriteRenderer>();
  over->sprite = engine::Sprite::Create("over", picture, {0, 0, 10, 10}, {0.5f, 0.5f}, 1);
  over->transform().set_localScale({6, 6, 1});
  auto* under = engine::GameObject::Create("under")->AddComponent<engine::SpriteRenderer>();
  under->sprite = engine::Sprite::Create(
      "red", std::make_shared<Image>(1, 1, Pixel{230, 20, 20, 255}), {0, 0, 1, 1}, {0.5f, 0.5f}, 1);
  under->transform().set_localScale({6, 6, 1});
  struct Case {
    bool flipX, flipY;
    engine::Vector2 at;  // screen pixels
    int underOrder;      // the covering sprite's order is 0
    bool hidden;
  };
  const Case cases[] = {
      {false, false, {80, 30}, -1, true}, {false, false, {40, 30}, -1, false},
      {true, false, {40, 30}, -1, true},  {true, false, {80, 30}, -1, false},
      {false, true, {80, 75}, -1, true},  {false, false, {80, 75}, -1, false},
      {false, false, {80, 30}, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "flip " << c.flipX << c.flipY << " at " << c.at.x << ", "
                                    << c.at.y << " order " << c.underOrder);
    over->flipX = c.flipX;
    over->flipY = c.flipY;
    under->sortingOrder = c.underOrder;
    under->transform().set_position({c.at.x - 60, c.at.y - 50, 0});
    EXPECT_EQ(LeftOutDrawingTheSameFrame(), c.hidden ? 1 : 0);
  }
}

// A later camera paints over what earlier ones drew where its clear or its
// opaque sprites reach: what lies wholly there is left out.
TEST_F(PainterTest, ALaterCamerasClearHidesWhatEarlierOnesDrawUnderIt) {
  camera->orthographicSize = 50;  // a unit a pixel; (0, 0) at (60, 50)
  auto* go = engine::GameObject::Create("Left Camera");
  go->transform().set_position({0, 0, -10});
  auto* left = go->AddComponent<engine::Camera>();
  left->depth = 1;
  left->rect = {0, 0, 0.5f, 1};  // screen x 0 to 60
  left->cullingMask = 0;         // draws nothing but its clear
  left->backgroundColor = {0.1f, 0.2f, 0.3f, 1};
  auto* under = engine::GameObject::Create("under")->AddComponent<engine::SpriteRenderer>();
  under->sprite = engine::Sprite::Create(
      "red", std::make_shared<Image>(1, 1, Pixel{230, 20, 20, 255}), {0, 0, 1, 1}, {0.5f, 0.5f}, 1);
  under->transform().set_localScale({10, 10, 1});
  struct Case {
    float x;  // screen pixels
    bool hidden;
  };
  for (const Case& c : {Case{30, true}, Case{56, false}, Case{90, false}}) {
    SCOPED_TRACE(c.x);
    under->transform().set_position({c.x - 60, 0, 0});
    EXPECT_EQ(LeftOutDrawingTheSameFrame(), c.hidden ? 1 : 0);
  }
}

// A camera's clear is left out only where later opaque drawing paints:
// around and between the opaque boxes it still replaces the last frame.
TEST_F(PainterTest, AClearLeavesOutOnlyThePixelsPaintedOverLater) {
  camera->orthographicSize = 50;  // a unit a pixel; (0, 0) at (60, 50)
  struct Box {
    float x, y, w, h;  // screen pixels from the lower left
  };
  struct Case {
    const char* name;
    std::vector<Box> opaque;
  };
  const Case cases[] = {
      {"a hole in the middle", {{30, 30, 60, 40}}},
      {"two halves and a gap", {{0, 0, 58, 100}, {62, 0, 58, 100}}},
      {"overlapping, all covered", {{0, 0, 70, 100}, {50, 0, 70, 100}}},
      {"past the edges", {{-20, -20, 80, 60}, {70, 50, 80, 80}}},
      {"rows and a step", {{0, 0, 120, 40}, {10, 45, 100, 55}, {0, 40, 50, 5}}},
  };
  auto square = [](const char* name, Pixel colour, const Box& b, int order) {
    auto* go = engine::GameObject::Create(name);
    auto* r = go->AddComponent<engine::SpriteRenderer>();
    r->sprite = engine::Sprite::Create(name, std::make_shared<Image>(1, 1, colour), {0, 0, 1, 1},
                                       {0.5f, 0.5f}, 1);
    r->sortingOrder = order;
    go->transform().set_localScale({b.w, b.h, 1});
    go->transform().set_position({b.x + b.w / 2 - 60, b.y + b.h / 2 - 50, 0});
    return go;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<engine::GameObject*> made;
    // Half-clear over the middle, drawn before the opaque boxes.
    made.push_back(square("glass", {250, 250, 250, 120}, {20, 20, 80, 60}, -1));
    for (const Box& b : c.opaque) made.push_back(square("wall", {200, 40, 40, 255}, b, 0));
    camera->backgroundColor = {0, 1, 0, 1};
    engine::Graphics::Render();  // the last frame, another colour where cleared
    camera->backgroundColor = {0, 0, 1, 1};
    engine::Graphics::Render();
    const Image kept = engine::Graphics::frame();
    engine::Graphics::SetLeaveOutHidden(false);
    engine::Graphics::Render();  // cleared all over
    engine::Graphics::SetLeaveOutHidden(true);
    EXPECT_EQ(MaxDifference(kept, engine::Graphics::frame()), 0);
    for (engine::GameObject* go : made) go->SetActive(false);
  }
}

class FontAtlasTest : public testkit::EngineTest {
 protected:
  static std::unique_ptr<engine::Font> LoadFont() {
    const char* env = std::getenv("PELORIN_FONT");
    for (const char* path : {env, "/usr/share/fonts/opentype/ipafont-gothic/ipagp.ttf",
                             "/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf"})
      if (path && *path)
        if (auto f = engine::Font::Load(path)) return f;
    return nullptr;
  }
  static Image Draw(const engine::Font& font, const std::string& text, float size,
                    bool opaque = true) {
    Image img = Background(200, 60);
    font.Draw(img, {{text, {1, 0.9f, 0.2f, 0.8f}}}, {4, 4}, size, {0, 0, 200, 60}, 0, opaque);
    return img;
  }
};

// Many sizes of many glyphs fill the atlas; it starts afresh and the glyphs
// drawn after that are the same as before.
TEST_F(FontAtlasTest, AFullAtlasStartsAfreshAndDrawsTheSameGlyphs) {
  auto font = LoadFont();
  if (!font) GTEST_SKIP() << "no font file";
  const std::string text = "Wあ猫g";
  Image before = Draw(*font, text, 30);
  std::string many;
  for (char32_t c = U'ア'; c < U'ア' + 40; ++c) {
    char buf[4] = {char(0xE0 | (c >> 12)), char(0x80 | ((c >> 6) & 0x3F)), char(0x80 | (c & 0x3F)),
                   0};
    many += buf;
  }
  for (int size = 20; size < 140; size += 3) Draw(*font, many, float(size));
  EXPECT_TRUE(Logged("glyph atlas full"));
  EXPECT_EQ(MaxDifference(before, Draw(*font, text, 30)), 0);
  // A glyph larger than the whole atlas is not drawn, but still advances.
  EXPECT_GT(font->Measure("W", 3000).x, 0);
  Image huge = Draw(*font, "W", 3000);
  EXPECT_EQ(MaxDifference(huge, Background(200, 60)), 0);
}

// Text measured first, at many sizes, draws exactly as text only drawn, and
// both fonts measure it alike.
TEST_F(FontAtlasTest, MeasuringBeforeDrawingChangesNoPixel) {
  auto measured = LoadFont(), drawn = LoadFont();
  if (!measured || !drawn) GTEST_SKIP() << "no font file";
  const std::string text = "Wa,g あ猫 ~";
  for (int size = 6; size < 90; ++size) measured->Measure(text + "\n" + text, float(size));
  for (float size : {11.0f, 24.0f, 37.5f}) {
    EXPECT_EQ(MaxDifference(Draw(*measured, text, size), Draw(*drawn, text, size)), 0) << size;
    EXPECT_EQ(measured->Measure(text, size).x, drawn->Measure(text, size).x) << size;
  }
}

TEST_F(FontAtlasTest, CoverageSpansMatchStraightAlphaBlending) {
  auto font = LoadFont();
  if (!font) GTEST_SKIP() << "no font file";
  for (float size : {11.0f, 24.0f, 37.0f}) {
    Image straight = Draw(*font, "Aあ\ng猫", size, false);
    Image spans = Draw(*font, "Aあ\ng猫", size, true);
    EXPECT_LE(MaxDifference(straight, spans), 2) << size;
    EXPECT_GT(MaxDifference(straight, Background(200, 60)), 0) << size;
  }
}

}  // namespace
