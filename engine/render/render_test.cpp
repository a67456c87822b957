/*
 * Builds small scenes, draws them in software and compares chosen pixels of the finished frame
 * with colours worked out by hand. Scene tests create objects through MakeCamera and MakeSprite,
 * call Step() to run a frame and read the result with At(), so a change to the scene must be
 * followed by another Step() before it can be seen. Painter and font tests draw straight into an
 * Image of their own instead, whose row 0 is the top. AssetSpriteTest extends the fixture with a
 * temporary assets folder for the tests that read and write picture files.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/core/asset_name.h"
#include "engine/render/camera.h"
#include "engine/render/capture.h"
#include "engine/render/graphics.h"
#include "engine/render/particles.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_renderer.h"
#include "testing/engine_fixture.h"

namespace {

using engine::Color;
using engine::Pixel;
using engine::Vector3;

constexpr Pixel kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255}, kGreen{0, 255, 0, 255};

// At the default size and 10 pixels a unit the sprite is 2 x 2 units. Under the fixture's camera a
// texel then lands on one pixel, and a sprite at the origin covers pixels 40 to 59 both ways.
std::shared_ptr<engine::Sprite> Solid(Pixel p, int w = 20, int h = 20) {
  auto img = std::make_shared<engine::Image>(w, h, p);
  return engine::Sprite::Create("solid", img, {0, 0, float(w), float(h)}, {0.5f, 0.5f}, 10);
}

// A 100 x 100 screen; the camera shows 10 x 10 units, 10 pixels a unit, with
// world (0, 0) at the screen's centre.
class RenderTest : public testkit::EngineTest {
 protected:
  // The resolution is set before the camera is made, and tests that need another screen size or
  // zoom change it after this has run.
  void SetUp() override {
    EngineTest::SetUp();
    engine::Screen::SetResolution(100, 100);
    camera = MakeCamera("Main Camera", 0);
    camera->gameObject()->set_tag("MainCamera");
  }

  // The camera stands at z = -10 looking along +z, so sprites near z = 0 are in front of it. The
  // black background is what the tests expect wherever nothing was drawn.
  engine::Camera* MakeCamera(const char* name, float depth) {
    auto* go = engine::GameObject::Create(name);
    go->transform().set_position({0, 0, -10});
    auto* cam = go->AddComponent<engine::Camera>();
    cam->depth = depth;
    cam->backgroundColor = Color::black();
    return cam;
  }

  engine::SpriteRenderer* MakeSprite(const char* name, Pixel colour, Vector3 pos, int order = 0,
                                     const char* layer = "Default") {
    auto* go = engine::GameObject::Create(name);
    go->transform().set_position(pos);
    auto* r = go->AddComponent<engine::SpriteRenderer>();
    r->sprite = Solid(colour);
    r->sortingOrder = order;
    r->sortingLayerName = layer;
    return r;
  }

  // The frame pixel at screen point (x, y), bottom-left origin.
  Pixel At(int x, int y) const {
    // Image rows run from the top while screen points run from the bottom: on a 100-pixel frame y
    // = 5 reads row 94. The frame is fetched anew at each call, so the answer belongs to the last
    // Step().
    const auto& f = engine::Graphics::frame();
    return f.at(x, f.height() - 1 - y);
  }

  // Not owned here; SetUp makes a new one for each test. The draw order test resets the engine and
  // works with a camera of its own, leaving this pointer unused from then on.
  engine::Camera* camera = nullptr;
};

TEST_F(RenderTest, HigherSortingOrderDrawsOnTopWhateverTheCreationOrder) {
  // The top sprite is created first, so creation order alone would put blue over it. Red covers
  // columns 40 to 59 and blue, half a unit to the right, 45 to 64: column 50 has both and column
  // 62 just blue.
  MakeSprite("top", kRed, {0, 0, 0}, 5);
  MakeSprite("bottom", kBlue, {0.5f, 0, 0}, 1);
  Step();
  EXPECT_EQ(At(50, 50), kRed);   // overlap
  EXPECT_EQ(At(62, 50), kBlue);  // only the lower one reaches here
}

TEST_F(RenderTest, DrawOrderFollowsLayerThenOrderThenDistance) {
  engine::SortingLayers::Define({"Back", "Default", "Front"});
  struct Case {
    const char* what;
    const char* layerA;
    int orderA;
    float zA;
    const char* layerB;
    int orderB;
    float zB;
    Pixel expected;  // A is red, B is blue
  };
  // B is created after A, so a red result cannot come from creation order. In the third row the
  // camera at z = -10 is 11 units from A and 9 from B; the farther one is drawn first, which
  // leaves blue on top.
  const Case cases[] = {
      {"front layer beats a higher order", "Front", 0, 0, "Back", 100, 0, kRed},
      {"default sits between back and front", "Back", 9, 0, "Default", -9, 0, kBlue},
      {"same order: nearer the camera on top", "Default", 0, 1, "Default", 0, -1, kBlue},
      {"unknown layer reads as Default", "Nope", 2, 0, "Default", 1, 0, kRed},
  };
  for (const Case& c : cases) {
    // The reset keeps one case's sprites out of the next. Layers, resolution and camera are then
    // set up again, before the sprites that depend on them.
    engine::Engine::Reset();
    engine::SortingLayers::Define({"Back", "Default", "Front"});
    engine::Screen::SetResolution(100, 100);
    MakeCamera("cam", 0);
    MakeSprite("A", kRed, {0, 0, c.zA}, c.orderA, c.layerA);
    MakeSprite("B", kBlue, {0, 0, c.zB}, c.orderB, c.layerB);
    Step();
    EXPECT_EQ(At(50, 50), c.expected) << c.what;
  }
}

TEST_F(RenderTest, RenderQueueComesBeforeLayerAndOrderAndClonesShareTheMaterial) {
  engine::SortingLayers::Define({"Default", "Front"});
  auto* front = MakeSprite("front", kRed, {0, 0, 0}, 100, "Front");
  auto* late = MakeSprite("late", kBlue, {0, 0, 0}, -5);
  // Queue 10000 is above the default 3000, so blue is drawn last in spite of its lower layer and
  // its order of -5.
  late->sharedMaterial->renderQueue = 10000;
  Step();
  EXPECT_EQ(At(50, 50), kBlue);

  // A clone shares the material, so lowering the original's queue lowers both.
  auto* clone = engine::Instantiate(late->gameObject());
  clone->transform().set_position({0.5f, 0, 0});
  // One assignment must reach both the original and the clone. With both back at 3000 the Front
  // layer decides again and red covers column 50, while the clone, spanning columns 45 to 64,
  // still shows at 62.
  late->sharedMaterial->renderQueue = engine::Material::kDefaultRenderQueue;
  Step();
  EXPECT_EQ(At(50, 50), kRed);
  EXPECT_EQ(At(62, 50), kBlue);  // the clone, beside the front sprite
  EXPECT_EQ(clone->GetComponent<engine::SpriteRenderer>()->sharedMaterial, late->sharedMaterial);

  front->sharedMaterial.reset();  // no material: the default queue
  late->sharedMaterial->renderQueue = 10000;
  Step();
  EXPECT_EQ(At(50, 50), kBlue);
}

TEST_F(RenderTest, HigherDepthCameraDrawsOverLowerWhateverTheSortingOrder) {
  // Layer n is bit n of a culling mask, so layer 5 is 1 << 5. The two masks are complements, which
  // means an object is drawn by exactly one of the cameras, and the orders 1000 and -1000 never
  // compete.
  auto* ui = MakeCamera("UI Camera", 10);
  ui->clearFlags = engine::CameraClearFlags::Depth;
  ui->cullingMask = 1 << 5;
  camera->cullingMask = ~(1 << 5);
  MakeSprite("world", kRed, {0, 0, 0}, 1000);
  // The button spans columns 45 to 64 and the world sprite 40 to 59. Column 41 therefore shows
  // whether the second camera kept the first one's picture.
  auto* button = MakeSprite("button", kBlue, {0.5f, 0, 0}, -1000);
  button->gameObject()->set_layer(5);
  Step();
  EXPECT_EQ(At(50, 50), kBlue);
  EXPECT_EQ(At(41, 50), kRed);  // the UI camera did not clear the world below
  // With its camera inactive the button has no camera left that draws layer 5, so the red beneath
  // it comes back.
  ui->gameObject()->SetActive(false);
  Step();
  EXPECT_EQ(At(50, 50), kRed);  // the world camera does not draw the UI layer
}

TEST_F(RenderTest, CameraDrawsOnlyInsideItsViewport) {
  // On 100 rows the viewport takes screen rows 10 to 89. The checks at 10 and 89 hit its first and
  // last row.
  camera->rect = {0, 0.1f, 1, 0.8f};  // letterboxed: bars at the top and bottom
  // Green differs from the black of the bars, so a background clear that spilled out of the
  // viewport would show at rows 5 and 95 just as a spilled sprite would.
  camera->backgroundColor = Color{0, 1, 0, 1};
  auto* wide = MakeSprite("wide", kRed, {0, 0, 0});
  wide->sprite = Solid(kRed, 200, 200);
  Step();
  EXPECT_EQ(At(50, 5), (Pixel{0, 0, 0, 255}));  // bar
  EXPECT_EQ(At(50, 95), (Pixel{0, 0, 0, 255}));
  EXPECT_EQ(At(50, 10), kRed);
  EXPECT_EQ(At(50, 89), kRed);
}

TEST_F(RenderTest, ScreenWorldAndViewportConversionsWithALetterbox) {
  engine::Screen::SetResolution(1080, 2400);
  camera->rect = {0, 0.1f, 1, 0.8f};  // 9:16 inside 1080 x 2400
  camera->orthographicSize = 8;
  camera->transform().set_position({3, -2, -10});
  // 1920 pixels show 16 units: 120 pixels a unit, centred at (540, 1200).
  EXPECT_FLOAT_EQ(camera->pixelsPerUnit(), 120);
  EXPECT_NEAR(camera->aspect(), 9.0f / 16.0f, 1e-5);
  // Eight units above the camera's centre is 8 * 120 = 960 pixels above 1200, giving 2160, which
  // is also 0.9 * 2400. The z of a screen point is the distance in front of the camera: 0 - (-10)
  // = 10.
  Vector3 s = camera->WorldToScreenPoint({3, -2 + 8, 0});
  EXPECT_NEAR(s.x, 540, 1e-3);
  EXPECT_NEAR(s.y, 2160, 1e-3);  // the top of the view is the top of the viewport
  EXPECT_NEAR(s.z, 10, 1e-5);
  // Half the view is 8 units high and 8 * 9 / 16 = 4.5 wide, so this point is the view's
  // bottom-left corner, (0, 0) in viewport terms.
  Vector3 v = camera->WorldToViewportPoint({3 - 4.5f, -2 - 8, 0});
  EXPECT_NEAR(v.x, 0, 1e-5);
  EXPECT_NEAR(v.y, 0, 1e-5);
  // The points differ in depth as well as place, and some lie outside the view. The way back needs
  // the z that the first conversion stored, so dropping it would fail here.
  for (Vector3 p : {Vector3{0, 0, 0}, Vector3{-7.25f, 11.5f, 4}, Vector3{3, -2, 1}}) {
    Vector3 back = camera->ScreenToWorldPoint(camera->WorldToScreenPoint(p));
    EXPECT_TRUE(engine::Approximately(back, p, 1e-3f)) << p.x << "," << p.y;
    back = camera->ViewportToWorldPoint(camera->WorldToViewportPoint(p));
    EXPECT_TRUE(engine::Approximately(back, p, 1e-3f));
  }
  // A screen point in the bottom bar lies below the viewport.
  EXPECT_LT(camera->ScreenToViewportPoint({540, 100, 0}).y, 0);
  engine::Ray ray = camera->ScreenPointToRay({540, 1200, 0});
  EXPECT_TRUE(engine::Approximately(ray.origin, {3, -2, -10}));
  EXPECT_TRUE(engine::Approximately(ray.direction, {0, 0, 1}));
}

TEST_F(RenderTest, FlipMirrorsTheSprite) {
  auto img = std::make_shared<engine::Image>(20, 20, kRed);
  // Columns 10 to 19 of the picture land on screen columns 50 to 59. With the pivot in the middle,
  // flipping keeps the sprite's place and just swaps the halves seen at 45 and 55.
  for (int y = 0; y < 20; ++y)
    for (int x = 10; x < 20; ++x) img->at(x, y) = kBlue;  // right half blue
  auto* r = MakeSprite("s", kRed, {0, 0, 0});
  r->sprite = engine::Sprite::Create("halves", img, {0, 0, 20, 20}, {0.5f, 0.5f}, 10);
  Step();
  EXPECT_EQ(At(45, 50), kRed);
  EXPECT_EQ(At(55, 50), kBlue);
  r->flipX = true;
  Step();
  EXPECT_EQ(At(45, 50), kBlue);
  EXPECT_EQ(At(55, 50), kRed);
}

TEST_F(RenderTest, ColourTintsAndAlphaBlends) {
  MakeSprite("under", kBlue, {0, 0, 0}, 0);
  auto* over = MakeSprite("over", Pixel{255, 255, 255, 255}, {0, 0, 0}, 1);
  // White times this colour is pure red at half alpha. Half of 255 is 127.5 for both the red laid
  // on and the blue left under it, and the tolerance of 2 leaves room for rounding either way.
  over->color = Color{1, 0, 0, 0.5f};
  Step();
  Pixel p = At(50, 50);
  EXPECT_NEAR(p.r, 128, 2);
  EXPECT_EQ(p.g, 0);
  EXPECT_NEAR(p.b, 127, 2);
}

TEST_F(RenderTest, RotatedAndScaledObjectsDrawTransformed) {
  auto img = std::make_shared<engine::Image>(40, 10, kRed);  // 4 x 1 units
  auto* r = MakeSprite("bar", kRed, {0, 0, 0});
  r->sprite = engine::Sprite::Create("bar", img, {0, 0, 40, 10}, {0.5f, 0.5f}, 10);
  r->transform().set_localEulerAngles({0, 0, 90});
  Step();
  EXPECT_EQ(At(50, 68), kRed);  // now upright: reaches 20 pixels up
  EXPECT_EQ(At(62, 50), (Pixel{0, 0, 0, 255}));
  // Scale acts along the bar's own x axis, before the rotation, so it shortens the upright length:
  // 20 pixels above the centre become 10. Row 58 is still inside and row 62 is now outside.
  r->transform().set_localScale({0.5f, 1, 1});
  Step();
  EXPECT_EQ(At(50, 58), kRed);
  EXPECT_EQ(At(50, 62), (Pixel{0, 0, 0, 255}));
}

TEST_F(RenderTest, FillAmountShowsPartOfTheSprite) {
  struct Case {
    engine::FillMethod method;
    int origin;
    int shownX, shownY, hiddenX, hiddenY;
  };
  // The points are screen points with y upwards and the sprite spans 40 to 59. At a fill of 0.5,
  // horizontal origin 0 keeps the left half, so 42 is painted and 58 is not; vertical origin 0
  // keeps the lower half.
  const Case cases[] = {
      {engine::FillMethod::Horizontal, 0, 42, 50, 58, 50},
      {engine::FillMethod::Horizontal, 1, 58, 50, 42, 50},
      {engine::FillMethod::Vertical, 0, 50, 42, 50, 58},
      {engine::FillMethod::Vertical, 1, 50, 58, 50, 42},
      {engine::FillMethod::Radial360, 0, 55, 50, 45, 50},  // clockwise from the top: right half
      {engine::FillMethod::Radial360, 1, 45, 50, 55, 50},  // counter-clockwise: left half
  };
  auto sprite = Solid(kRed);
  for (const Case& c : cases) {
    engine::Image frame(100, 100, Pixel{0, 0, 0, 255});
    engine::Painter painter(frame, *camera);
    // Ten pixels a unit with the sprite's origin moved to (50, 50), the placement the fixture's
    // camera would give. Painter coordinates have y upwards, hence the 99 - y when the image is
    // read below.
    engine::Affine2 m{10, 0, 0, 10, 50, 50};
    painter.DrawSprite(*sprite, m, sprite->localBounds(), Color::white(), false, false,
                       {c.method, 0.5f, c.origin});
    EXPECT_EQ(frame.at(c.shownX, 99 - c.shownY), kRed) << int(c.method) << "/" << c.origin;
    EXPECT_EQ(frame.at(c.hiddenX, 99 - c.hiddenY), (Pixel{0, 0, 0, 255}))
        << int(c.method) << "/" << c.origin;
  }
}

TEST_F(RenderTest, ClipRectangleLimitsDrawing) {
  engine::Image frame(100, 100, Pixel{0, 0, 0, 255});
  engine::Painter painter(frame, *camera);
  // The rectangle is x, y, width, height, so drawing is limited to columns 50 to 99. The fill that
  // follows covers the whole image, and column 40 stays black through the clip alone.
  painter.PushClip({50, 0, 50, 100});
  painter.FillRect({1, 0, 0, 1, 0, 0}, {0, 0, 100, 100}, Color{0, 1, 0, 1});
  painter.PopClip();
  EXPECT_EQ(frame.at(40, 50), (Pixel{0, 0, 0, 255}));
  EXPECT_EQ(frame.at(60, 50), kGreen);
}

TEST_F(RenderTest, SpriteWithoutPictureDrawsLabelledPlaceholder) {
  engine::Screen::SetResolution(200, 200);
  camera->orthographicSize = 1;  // 100 pixels a unit: the 100-pixel placeholder is 100 wide
  auto* go = engine::GameObject::Create("pet");
  auto* r = go->AddComponent<engine::SpriteRenderer>();
  r->SetSprite("Sprite/NoSuchPicture");
  ASSERT_TRUE(r->sprite->placeholder());
  EXPECT_EQ(r->spriteName(), "Sprite/NoSuchPicture");
  EXPECT_TRUE(Logged("Sprite/NoSuchPicture"));
  Step();
  // The placeholder spans 50 to 149. The inside sample at row 140 keeps clear of the label, and
  // column 51 lies in the edge.
  Pixel inside = At(100, 140), border = At(51, 100), outside = At(30, 100);
  EXPECT_EQ(outside, (Pixel{0, 0, 0, 255}));
  EXPECT_GT(inside.r + inside.g + inside.b, 3 * 120);  // a light tint
  EXPECT_LT(border.r, inside.r);                       // a darker edge
  int dark = 0;                                        // the label's glyphs
  // The scan stays a few pixels within the left and right edges, so the darker border is not
  // counted as lettering.
  for (int x = 55; x < 145; ++x)
    for (int y = 90; y < 110; ++y)
      if (At(x, y).r < inside.r / 2) ++dark;
  EXPECT_GT(dark, 10);
}

TEST_F(RenderTest, TextRendererDrawsJapaneseInItsColour) {
  // An assertion, not an expectation, because the next line dereferences the font.
  ASSERT_NE(engine::Font::Default(), nullptr) << "no Japanese font installed";
  EXPECT_GT(engine::Font::Default()->Measure("ねこ", 20).x, 20);
  auto* go = engine::GameObject::Create("label");
  auto* t = go->AddComponent<engine::TextRenderer>();
  t->text = "ねこ";
  t->color = Color{0, 1, 0, 1};
  t->characterSize = 3;  // 30 pixels
  Step();
  int green = 0, elsewhere = 0;
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 100; ++x) {
      Pixel p = At(x, y);
      // Two glyphs of 30 pixels make a label about 60 wide and 30 high around the centre, and the
      // window allows a little more. The conditional picks the counter to raise; faint edge
      // pixels, with green at 200 or less, are left out.
      if (p.g > 200 && p.r == 0)
        (std::abs(x - 50) < 32 && std::abs(y - 50) < 17 ? green : elsewhere)++;
    }
  EXPECT_GT(green, 50);
  EXPECT_EQ(elsewhere, 0);
}

TEST_F(RenderTest, ColourRunsKeepTheirColours) {
  ASSERT_NE(engine::Font::Default(), nullptr);
  engine::Image frame(200, 40, Pixel{0, 0, 0, 255});
  engine::Font::Default()->Draw(frame, {{"WWW", {1, 0, 0, 1}}, {"WWW", {0, 0, 1, 1}}}, {0, 0}, 30,
                                {0, 0, 200, 40});
  // The second run starts where the first ends, so the measured width of the first is the border
  // between the colours.
  float split = engine::Font::Default()->Measure("WWW", 30).x;
  bool redLeft = false, blueRight = false, wrong = false;
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 200; ++x) {
      Pixel p = frame.at(x, y);
      // The conditional yields the flag itself, which is then set: strong red past the border
      // counts as wrong. Blue is allowed one pixel before it, since a border between two columns
      // can touch both.
      if (p.r > 200) (x < split ? redLeft : wrong) = true;
      if (p.b > 200) (x >= split - 1 ? blueRight : wrong) = true;
    }
  EXPECT_TRUE(redLeft);
  EXPECT_TRUE(blueRight);
  EXPECT_FALSE(wrong);
}

TEST_F(RenderTest, LinesLineUpByTheAnchorsSide) {
  ASSERT_NE(engine::Font::Default(), nullptr);
  engine::Font& font = *engine::Font::Default();
  float wide = font.Measure("WWWW", 20).x, narrow = font.Measure("W", 20).x;
  struct Case {
    float align;
    float expectedLeft;  // where the short second line starts
  };
  for (const Case& c : {Case{0, 0}, Case{0.5f, (wide - narrow) / 2}, Case{1, wide - narrow}}) {
    engine::Image img(200, 60, Pixel{0, 0, 0, 255});
    font.Draw(img, {{"WWWW\nW", Color::white()}}, {0, 0}, 20, {0, 0, 200, 60}, c.align);
    // Rows 22 to 39 hold the short second line, as the text is 20 pixels high. The middle of its
    // first and last lit columns is compared, not its left edge, so the blank margins beside the
    // glyph matter less. With widths of 80 and 20, for example, centring starts the line at 30 and
    // expects its middle at 40.
    int first = -1, last = -1;
    for (int x = 0; x < 200; ++x)
      for (int y = 22; y < 40; ++y)
        if (img.at(x, y).r > 128) {
          if (first < 0) first = x;
          last = x;
        }
    ASSERT_GE(first, 0);
    EXPECT_NEAR((first + last) / 2.0f, c.expectedLeft + narrow / 2, 3) << c.align;
  }
}

class AssetSpriteTest : public RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    // The process id keeps test processes running at the same time out of each other's folders.
    dir =
        std::filesystem::temp_directory_path() / ("pelorin_sprites_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "Sprite");
    // The old value is copied into a string because getenv's pointer may not survive the setenv
    // below, and a null pointer cannot be turned into a string.
    const char* old = std::getenv("PELORIN_ASSETS");
    oldAssets = old ? old : "";
    setenv("PELORIN_ASSETS", dir.c_str(), 1);
  }
  void TearDown() override {
    // The environment belongs to the whole process, so it is put back for the tests that run
    // afterwards.
    setenv("PELORIN_ASSETS", oldAssets.c_str(), 1);
    std::filesystem::remove_all(dir);
    RenderTest::TearDown();
  }
  std::filesystem::path dir;
  std::string oldAssets;
};

TEST_F(AssetSpriteTest, LoadsByNameFromPngAndAtlas) {
  engine::Image pic(4, 2, kRed);
  pic.at(3, 0) = kBlue;  // top-right texel
  ASSERT_TRUE(engine::WritePng(pic, (dir / "Sprite/cat.png").string()));
  auto s = engine::Sprites::Load("Sprite/cat");
  ASSERT_FALSE(s->placeholder());
  EXPECT_EQ(s->rect, (engine::Rect{0, 0, 4, 2}));
  // Sample takes fractions with v upwards while the image counts rows from the top: (0.9, 0.9)
  // falls on column 3 of row 0, the blue texel.
  EXPECT_EQ(s->Sample(0.9f, 0.9f), kBlue);
  EXPECT_EQ(s->Sample(0.1f, 0.1f), kRed);
  EXPECT_EQ(engine::Sprites::Load("Sprite/cat"), s);  // cached

  // The unnamed stream closes at the end of the statement, so the file is complete before it is
  // loaded. Atlas y counts from the top, as "corner" at 3 0 finds the blue texel. "left" has no
  // pivot and is still accepted, while "bad line" is logged and skipped, leaving two sprites.
  std::ofstream(dir / "Sprite/cat.atlas") << "# name x y w h pivot\n"
                                             "corner 3 0 1 1 0 1\n"
                                             "bad line\n"
                                             "left 0 0 2 2\n";
  auto atlas = engine::Sprites::LoadAtlas("Sprite/cat");
  ASSERT_NE(atlas, nullptr);
  EXPECT_EQ(atlas->sprites().size(), 2u);
  auto corner = atlas->GetSprite("corner");
  ASSERT_NE(corner, nullptr);
  EXPECT_EQ(corner->Sample(0.5f, 0.5f), kBlue);
  EXPECT_EQ(corner->pivot, (engine::Vector2{0, 1}));
  EXPECT_TRUE(Logged("bad line"));
  // A missing entry and a missing atlas both give a placeholder, not null, so callers of FromAtlas
  // have a sprite to draw.
  EXPECT_TRUE(engine::Sprites::FromAtlas("Sprite/cat", "missing")->placeholder());
  EXPECT_TRUE(engine::Sprites::FromAtlas("Sprite/none", "corner")->placeholder());
}

TEST_F(AssetSpriteTest, NamesLeavingTheAssetsFolderGivePlaceholders) {
  // A picture and an atlas beside the assets folder, and one inside it.
  std::string out = "pelorin_outside_" + std::to_string(::getpid());
  // The files outside really exist, so a placeholder shows that the name was refused, not that
  // nothing was found.
  engine::Image pic(2, 2, kRed);
  ASSERT_TRUE(engine::WritePng(pic, (dir.parent_path() / (out + ".png")).string()));
  std::ofstream(dir.parent_path() / (out + ".atlas")) << "a 0 0 1 1\n";
  ASSERT_TRUE(engine::WritePng(pic, (dir / "Sprite/in..side.png").string()));
  struct Case {
    std::string name;
    bool loads;
  };
  // Two dots count as leaving the folder when they are a whole path part, after either kind of
  // slash. Inside a name, as in "in..side", they are ordinary characters.
  const Case cases[] = {{"../" + out, false},
                        {"Sprite/../../" + out, false},
                        {(dir.parent_path() / out).string(), false},
                        {"Sprite\\..\\..\\" + out, false},
                        {"", false},
                        {"Sprite/in..side", true}};
  for (const Case& c : cases) {
    EXPECT_EQ(!engine::Sprites::Load(c.name)->placeholder(), c.loads) << c.name;
    EXPECT_EQ(engine::IsSafeAssetName(c.name), c.loads) << c.name;
  }
  EXPECT_EQ(engine::Sprites::LoadAtlas("../" + out), nullptr);
  // These two lie beside the temporary folder, so TearDown does not remove them.
  std::filesystem::remove(dir.parent_path() / (out + ".png"));
  std::filesystem::remove(dir.parent_path() / (out + ".atlas"));
}

TEST_F(AssetSpriteTest, CapturedPngReadsBackWithTheSamePixels) {
  MakeSprite("a", kRed, {-1, 0, 0}, 0);
  auto* half = MakeSprite("b", kBlue, {1, 1, 0}, 1);
  // Half alpha over black and over no other sprite gives in-between channel values, so the exact
  // comparisons below cover more than pure colours.
  half->color.a = 0.5f;
  std::string path = (dir / "shot.png").string();
  engine::ScreenCapture::CaptureScreenshot(path);
  engine::Image inMemory;
  // The callback is kept until the end of the frame and writes through a reference, so inMemory
  // has to outlive the Step() below.
  engine::ScreenCapture::CaptureToImage([&](const engine::Image& f) { inMemory = f; });
  EXPECT_FALSE(std::filesystem::exists(path));  // written at the end of the frame
  Step();
  auto back = engine::LoadPng(path);
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(back->width(), 100);
  EXPECT_EQ(back->height(), 100);
  EXPECT_EQ(back->pixels(), engine::Graphics::frame().pixels());
  EXPECT_EQ(inMemory.pixels(), engine::Graphics::frame().pixels());
  EXPECT_EQ(engine::ScreenCapture::CaptureScreenshotAsImage().pixels(), back->pixels());
  // A request is answered once.
  inMemory = engine::Image();
  Step();
  EXPECT_TRUE(inMemory.empty());
}

// Asks for a capture in its first Update and hides its sprite after the frame
// is drawn.
class CaptureThenHide : public engine::Behaviour {
 public:
  // A copy of the frame, so it keeps the picture while later frames are drawn.
  engine::Image captured;
  void Start() override {
    engine::ScreenCapture::CaptureToImage([this](const engine::Image& f) { captured = f; });
    StartCoroutine(Hide());
  }
  // The wait puts the hiding after the drawing. The capture must therefore hold the visible
  // sprite, and the screen loses it with the next frame.
  engine::Routine Hide() {
    co_await engine::EndOfFrame();
    GetComponent<engine::SpriteRenderer>()->set_enabled(false);
  }
};

TEST_F(RenderTest, CaptureShowsTheFrameAsDrawnBeforeEndOfFrameRoutines) {
  for (bool everyFrame : {false, true}) {
    engine::Graphics::SetRenderEveryFrame(everyFrame);
    auto* r = MakeSprite("shy", kRed, {0, 0, 0});
    auto* c = r->gameObject()->AddComponent<CaptureThenHide>();
    Step();
    ASSERT_FALSE(c->captured.empty()) << everyFrame;
    // The captured image is read directly, with rows from the top: row 49 is screen row 100 - 1 -
    // 50, the place At(50, 50) reads.
    EXPECT_EQ(c->captured.at(50, 49), kRed) << everyFrame;
    Step();
    EXPECT_EQ(At(50, 50), (Pixel{0, 0, 0, 255})) << everyFrame;  // hidden in the next frame
    // Removed at once so that the second pass starts without the first pass's sprite and
    // component.
    engine::DestroyImmediate(r->gameObject());
  }
  engine::Graphics::SetRenderEveryFrame(false);
}

TEST_F(AssetSpriteTest, FailedWritesLogAndLeaveTheOldFileWhole) {
  // Requesting the capture does not touch the disk. The write fails during the Step() below, where
  // it is reported in the log.
  engine::ScreenCapture::CaptureScreenshot((dir / "no/such/dir/shot.png").string());
  Step();
  EXPECT_TRUE(Logged("cannot write PNG"));
  std::string path = (dir / "photo.png").string();
  ASSERT_TRUE(engine::WritePng(engine::Image(2, 2, kRed), path));
  // An empty image is refused with false, and the red picture written just before must still be
  // readable afterwards with no temporary file beside it.
  EXPECT_FALSE(engine::WritePng(engine::Image(), path));  // nothing to write
  auto back = engine::LoadPng(path);
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(back->at(1, 1), kRed);
  EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
}

}  // namespace

namespace {

TEST_F(RenderTest, ParticleMaterialGivesPictureAndTintAndCanBeSwapped) {
  auto* go = engine::GameObject::Create("burst");
  auto* p = go->AddComponent<engine::ParticleSystem>();
  // These settings make the outcome predictable: nothing is emitted except by Emit(1), the
  // particle stays at the centre without speed, size 4 covers the sampled pixel, and no fading
  // changes its colour.
  p->playOnAwake = false;
  p->startSpeed = 0;
  p->startSize = 4;
  p->fadeOut = false;
  p->sprite = Solid(kBlue);  // the look without a material
  auto red = std::make_shared<engine::ParticleMaterial>();
  // A white picture times a red tint gives pure red, which shows that both come from the material
  // and not from the blue sprite.
  red->sprite = Solid({255, 255, 255, 255});
  red->tint = {1, 0, 0, 1};
  p->particleMaterial = red;
  p->Emit(1);
  Step();
  EXPECT_EQ(At(50, 50), kRed);
  // The particle already in flight changes its look, so the material is looked up when drawing and
  // not fixed at emission.
  p->particleMaterial = nullptr;
  Step();
  EXPECT_EQ(At(50, 50), kBlue);
}

}  // namespace
