/*
 * Tests the packer and the build step around it. The AtlasPack tests call Pack, FitToDouble and
 * TwinAssetName directly, using solid-coloured sprites so that a corner pixel shows which raster
 * landed where. The AtlasPackBuild tests write real PNG rasters to a scratch folder, run
 * BuildAtlases on them and compare the files it leaves, covering repeat builds, changed sources,
 * dropped sources and missing ones.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/asset_name.h"
#include "engine/render/sprite.h"
#include "tools/art_build.h"
#include "tools/atlas_pack.h"

namespace {

namespace fs = std::filesystem;

// A picture of one colour a sprite, so a misplaced copy shows.
engine::Image Solid(int w, int h, uint8_t shade) {
  // Green runs against red, so two shades differ in more than one channel, and alpha is full, so a
  // sprite's pixel cannot pass for clear padding.
  return engine::Image(w, h, {shade, uint8_t(255 - shade), uint8_t(shade / 2), 255});
}

// Returns equal sprites on every call, so a test can hand one set to Pack and compare the result
// with another.
std::vector<art::SpriteRaster> Sprites() {
  // Sizes a real atlas mixes: tiles, a long bar, a tall one, a dot, a large page.
  const struct {
    const char* name;
    int w, h;
  } table[] = {{"block_1_1", 50, 50}, {"block_2_1", 50, 50}, {"gauge", 300, 12},
               {"pole", 9, 140},      {"dot", 1, 1},         {"page", 200, 180},
               {"frame_6_1", 64, 72}, {"frame_6_2", 64, 72}, {"odd", 33, 17}};
  std::vector<art::SpriteRaster> sprites;
  // Shades run from 20 to 204 in steps of 23, and the 2× raster takes the next shade up. No two of
  // the eighteen pictures share a colour, so a 2× picture drawn from a 1× raster would show.
  uint8_t shade = 20;
  for (auto s : table) {
    sprites.push_back(
        {s.name, Solid(s.w, s.h, shade), Solid(s.w * 2, s.h * 2, uint8_t(shade + 1))});
    shade = uint8_t(shade + 23);
  }
  return sprites;
}

// A missing file reads as an empty string, so comparing two files needs a separate check that
// there was something to read.
std::string Read(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Checks the placement twice: by arithmetic on the listed rectangles, then by looking at the
// pixels of both pictures.
TEST(AtlasPack, NoTwoSpritesOverlapAndThePaddingAroundEachStaysClear) {
  const int padding = 2;
  art::PackOutcome out = art::Pack(Sprites(), padding);
  ASSERT_TRUE(out.packed) << out.error;
  const art::Packed& p = *out.packed;
  ASSERT_EQ(p.places.size(), Sprites().size());
  for (size_t i = 0; i < p.places.size(); ++i) {
    const art::Placed& a = p.places[i];
    EXPECT_GE(a.x, padding) << a.name;
    EXPECT_GE(a.y, padding) << a.name;
    // The padding is owed at the far edges too, not just before the first sprite.
    EXPECT_LE(a.x + a.width + padding, p.one.width()) << a.name;
    EXPECT_LE(a.y + a.height + padding, p.one.height()) << a.name;
    // Starting after i takes each pair once. For a sprite at x 2 and 50 wide, a neighbour on its
    // right must start at 54 or later.
    for (size_t j = i + 1; j < p.places.size(); ++j) {
      const art::Placed& b = p.places[j];
      // Grown by the padding, neither reaches the other.
      const bool apart = a.x + a.width + padding <= b.x || b.x + b.width + padding <= a.x ||
                         a.y + a.height + padding <= b.y || b.y + b.height + padding <= a.y;
      EXPECT_TRUE(apart) << a.name << " and " << b.name;
    }
  }
  // Every pixel outside the sprites is clear, at both sizes.
  for (int scale : {1, 2}) {
    const engine::Image& picture = scale == 1 ? p.one : p.two;
    ASSERT_EQ(picture.width(), p.one.width() * scale);
    ASSERT_EQ(picture.height(), p.one.height() * scale);
    for (int y = 0; y < picture.height(); ++y)
      for (int x = 0; x < picture.width(); ++x) {
        // The right and bottom bounds are exclusive: a sprite at x 2 and 50 wide covers columns 4
        // to 103 at scale 2, and column 104 must already be clear.
        const bool inside =
            std::any_of(p.places.begin(), p.places.end(), [&](const art::Placed& s) {
              return x >= s.x * scale && x < (s.x + s.width) * scale && y >= s.y * scale &&
                     y < (s.y + s.height) * scale;
            });
        if (!inside) {
          // ASSERT stops at the first bad pixel, where EXPECT would report a failure for every one
          // of them.
          ASSERT_EQ(picture.at(x, y).a, 0) << "scale " << scale << " at " << x << "," << y;
        }
      }
  }
}

// Passes the listing through the game's own parser, so the packer's text format and the reader are
// tested against each other.
TEST(AtlasPack, EveryListedNameReadsBackAtItsSizeWithItsPixels) {
  art::PackOutcome out = art::Pack(Sprites(), 2);
  ASSERT_TRUE(out.packed) << out.error;
  auto one = std::make_shared<const engine::Image>(out.packed->one);
  auto atlas = engine::SpriteAtlas::Parse("test", one, out.packed->Listing());
  for (const art::SpriteRaster& s : Sprites()) {
    auto sprite = atlas->GetSprite(s.name);
    ASSERT_TRUE(sprite) << s.name;
    EXPECT_EQ(sprite->rect.width, float(s.one.width())) << s.name;
    EXPECT_EQ(sprite->rect.height, float(s.one.height())) << s.name;
    EXPECT_EQ(sprite->pivot.x, 0.5f);
    // The sprite's rectangle is used directly as picture coordinates, which also checks that both
    // sides count y from the top.
    const int x = int(sprite->rect.x), y = int(sprite->rect.y);
    // Each raster is one colour, so its pixel at 0,0 stands for all of it. Looking at the first
    // and last corners catches a sprite shifted either way or cut short.
    EXPECT_EQ(one->at(x, y), s.one.at(0, 0)) << s.name;
    EXPECT_EQ(one->at(x + s.one.width() - 1, y + s.one.height() - 1), s.one.at(0, 0)) << s.name;
    // The 2× picture holds the 2× raster at the doubled rectangle.
    EXPECT_EQ(out.packed->two.at(x * 2, y * 2), s.two.at(0, 0)) << s.name;
    // The last pixel of the doubled rectangle: for a 50-wide sprite at x 2, column 4 + 100 - 1 =
    // 103.
    EXPECT_EQ(out.packed->two.at(x * 2 + s.two.width() - 1, y * 2 + s.two.height() - 1),
              s.two.at(0, 0))
        << s.name;
  }
  // The loop finds every sprite that went in; the count shows that nothing else was listed.
  EXPECT_EQ(atlas->sprites().size(), Sprites().size());
}

// The listing compares the places and the encoded PNG compares the pixels, so a swap of two
// sprites of equal size, such as the two blocks, would show as well.
TEST(AtlasPack, TheOrderGivenChangesNothing) {
  std::vector<art::SpriteRaster> reversed = Sprites();
  std::reverse(reversed.begin(), reversed.end());
  art::PackOutcome a = art::Pack(Sprites(), 2), b = art::Pack(reversed, 2);
  ASSERT_TRUE(a.packed && b.packed);
  EXPECT_EQ(a.packed->Listing(), b.packed->Listing());
  EXPECT_EQ(engine::EncodePng(a.packed->one), engine::EncodePng(b.packed->one));
}

TEST(AtlasPack, RefusesWhatCannotBePacked) {
  std::vector<art::SpriteRaster> twice = Sprites();
  twice.push_back(twice.front());
  // The message must name the sprite at fault, so whoever runs the build can find the source.
  EXPECT_NE(art::Pack(twice, 2).error.find("block_1_1"), std::string::npos);
  // Default images have no pixels, which Pack refuses before it tries a size.
  std::vector<art::SpriteRaster> empty{{"nothing", {}, {}}};
  EXPECT_NE(art::Pack(empty, 2).error.find("nothing"), std::string::npos);
  // Eight pixels high, so it is the width that cannot fit: with padding it needs kMaxAtlasSide + 2
  // columns where the largest picture offers kMaxAtlasSide - 2.
  std::vector<art::SpriteRaster> huge{{"huge", Solid(art::kMaxAtlasSide, 8, 1), {}}};
  EXPECT_FALSE(art::Pack(huge, 2).packed);  // no room left for the padding
}

TEST(AtlasPack, ATwoTimesPictureOfTheWrongSizeIsFittedToTheListing) {
  // The target is 22 x 10, one pixel more each way. The source's last pixel at 20,8 must keep its
  // place, and the new corner at 21,9 must be clear.
  engine::Image off = Solid(21, 9, 7);  // a 10.5 x 4.5 source rounds badly
  engine::Image fitted = art::FitToDouble(off, 11, 5);
  EXPECT_EQ(fitted.width(), 22);
  EXPECT_EQ(fitted.height(), 10);
  EXPECT_EQ(fitted.at(20, 8), off.at(20, 8));
  EXPECT_EQ(fitted.at(21, 9).a, 0);
}

TEST(AtlasPack, TwinNamesKeepTheSuffix) {
  EXPECT_EQ(engine::TwinAssetName("Sprite/Setting/setting_life.png"),
            "Sprite/Setting/setting_life@2x.png");
  EXPECT_EQ(engine::TwinAssetName("Sprite/Help/help_cat_jp_1.bytes"),
            "Sprite/Help/help_cat_jp_1@2x.bytes");
  // The dot belongs to a folder, not to an extension, so the suffix goes at the very end.
  EXPECT_EQ(engine::TwinAssetName("a.b/c"), "a.b/c@2x");
}

// Rasters of two atlases in a scratch folder, built as the build does.
class AtlasPackBuild : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and test name keep tests that run at the same time out of each other's
    // folders.
    root_ = fs::temp_directory_path() /
            ("pelorin_atlas_" + std::to_string(::getpid()) + "_" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears what an earlier run under the same name may have left, since an old listing there
    // could make a build skip an atlas.
    fs::remove_all(root_);
    // One atlas name has a folder in it, so the build must create that folder, and the last line
    // is of neither form, so the reader must skip it.
    list_ = art::ReadArtList(
        "atlas map/one a\natlas map/one b\natlas two c\npicture Sprite/x.png\n# other\n");
    Raster("map/one", "a", 40, 30, 10);
    Raster("map/one", "b", 12, 60, 90);
    Raster("two", "c", 25, 25, 160);
  }
  void TearDown() override { fs::remove_all(root_); }

  // Writes both sizes of a raster where BuildAtlases looks for them; calling it again for the same
  // name stands for an edited source.
  void Raster(const std::string& atlas, const std::string& name, int w, int h, uint8_t shade) {
    fs::create_directories(rasters() / atlas);
    ASSERT_TRUE(
        engine::WritePng(Solid(w, h, shade), (rasters() / atlas / (name + ".png")).string()));
    ASSERT_TRUE(engine::WritePng(Solid(w * 2, h * 2, shade),
                                 (rasters() / atlas / (name + "@2x.png")).string()));
  }
  fs::path rasters() const { return root_ / "raster"; }
  // The output folder is the caller's choice: a fresh one forces a full build, while a used one
  // lets the stamps decide.
  art::BuildOutcome Build(const fs::path& out) {
    return art::BuildAtlases(list_, rasters().string(), out.string(), 2);
  }

  fs::path root_;
  art::ArtList list_;
};

TEST_F(AtlasPackBuild, TheListNamesAtlasesWithFoldersAndPictures) {
  ASSERT_EQ(list_.atlases.size(), 2u);
  EXPECT_EQ(list_.atlases["map/one"], (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(list_.pictures, std::vector<std::string>{"Sprite/x.png"});
}

TEST_F(AtlasPackBuild, TheSameSourcesBuiltTwiceGiveTheSameBytes) {
  ASSERT_EQ(Build(root_ / "out1").error, "");
  // A second, empty folder makes this build pack again; in the first one the matching stamps would
  // skip the work and prove nothing.
  ASSERT_EQ(Build(root_ / "out2").error, "");
  for (const char* file :
       {"map/one.png", "map/one@2x.png", "map/one.atlas", "two.png", "two@2x.png", "two.atlas"}) {
    const std::string a = Read(root_ / "out1" / file);
    // Two missing files would also compare equal, so the bytes must be there first.
    EXPECT_FALSE(a.empty()) << file;
    EXPECT_EQ(a, Read(root_ / "out2" / file)) << file;
  }
}

TEST_F(AtlasPackBuild, AChangedSourceMakesOnlyItsAtlasAgain) {
  const fs::path out = root_ / "out";
  // Both are packed in name order, as the list keeps its atlases in a sorted map.
  EXPECT_EQ(Build(out).redone, (std::vector<std::string>{"map/one", "two"}));
  EXPECT_TRUE(Build(out).redone.empty());
  const std::string twoBefore = Read(out / "two.png");
  // A rewrite with the same pixels would give equal bytes, so the time is what shows that the file
  // was left alone.
  const auto twoTime = fs::last_write_time(out / "two.png");
  const std::string oneBefore = Read(out / "map/one.png");

  // One pixel taller and one shade on, so both the listing and the picture have to change.
  Raster("map/one", "b", 12, 61, 91);
  EXPECT_EQ(Build(out).redone, std::vector<std::string>{"map/one"});
  EXPECT_NE(Read(out / "map/one.png"), oneBefore);
  EXPECT_EQ(Read(out / "two.png"), twoBefore);
  EXPECT_EQ(fs::last_write_time(out / "two.png"), twoTime);
  // The new listing reads back the changed size.
  EXPECT_NE(Read(out / "map/one.atlas").find(" 12 61\n"), std::string::npos)
      << Read(out / "map/one.atlas");
}

TEST_F(AtlasPackBuild, ASourceNoLongerListedLeavesNoPictureBehind) {
  const fs::path out = root_ / "out";
  ASSERT_EQ(Build(out).error, "");
  const std::vector<std::string> before = art::OutputFiles(list_);
  // The picture and its twin come first, then three files for each atlas in name order.
  // Sprite/x.png is listed although this test never writes it, as the names come from the list and
  // not from the disk.
  EXPECT_EQ(before, (std::vector<std::string>{"Sprite/x.png", "Sprite/x@2x.png", "map/one.png",
                                              "map/one@2x.png", "map/one.atlas", "two.png",
                                              "two@2x.png", "two.atlas"}));
  list_.atlases.erase("two");
  // Only files that were really deleted are returned, so this also shows that the build had
  // written all three.
  EXPECT_EQ(art::RemoveStale(before, art::OutputFiles(list_), out.string()),
            (std::vector<std::string>{"two.png", "two@2x.png", "two.atlas"}));
  EXPECT_FALSE(fs::exists(out / "two.png"));
  EXPECT_TRUE(fs::exists(out / "map/one.png"));
}

TEST_F(AtlasPackBuild, AMissingRasterNamesItsAtlasAndSprite) {
  // The 1× raster stays, so this shows that the 2× one alone being missing is enough to stop the
  // build.
  fs::remove(rasters() / "two" / "c@2x.png");
  const art::BuildOutcome built = Build(root_ / "out");
  EXPECT_NE(built.error.find("two"), std::string::npos) << built.error;
  // The quotes tie the match to the sprite's name rather than to a letter elsewhere in the
  // message.
  EXPECT_NE(built.error.find("\"c\""), std::string::npos) << built.error;
}

}  // namespace
