// Pictures and atlas listings that come from outside (bundles, assets):
// damaged or hostile ones are refused, good ones still read.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include <cstdlib>

#include "engine/core/log.h"
#include "engine/render/image.h"
#include "engine/render/sprite.h"
#include "testing/engine_fixture.h"
#include "testing/test_data.h"

// stb_image_write's deflate, built in the engine's stb unit and declared in
// its implementation part only.
extern "C" unsigned char* stbi_zlib_compress(unsigned char* data, int length, int* outLength,
                                             int quality);

namespace {

using PictureInputTest = testkit::EngineTest;

// Encodes through a temporary file, since WritePng takes a path. The process id in the name keeps
// test processes running side by side from overwriting each other's file.
std::string PngBytes(const engine::Image& image) {
  const std::string path = (std::filesystem::temp_directory_path() /
                            ("pelorin_picture_" + std::to_string(::getpid()) + ".png"))
                               .string();
  EXPECT_TRUE(engine::WritePng(image, path));
  std::string bytes = testkit::ReadFileBytes(path);
  std::remove(path.c_str());
  return bytes;
}

// A PNG signature and a header chunk claiming the size; no pixel data.
std::string PngHeaderOnly(uint32_t width, uint32_t height) {
  // PNG stores its integers with the highest byte first: 13 becomes 00 00 00 0d.
  auto be32 = [](uint32_t v) {
    return std::string{char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
  };
  // The explicit lengths matter where a literal holds zero bytes, which would otherwise end the
  // string early. 13 is the size of the header data: two 4-byte sides and five single bytes.
  return std::string("\x89PNG\r\n\x1a\n", 8) + be32(13) + "IHDR" + be32(width) + be32(height) +
         std::string("\x08\x06\x00\x00\x00", 5) + be32(0);
}

// A PNG built by hand: 8-bit RGB (`channels` 3) or RGBA (4), row y filtered
// with filters[y % size], the data split over `pieces` chunks, `extra`
// chunks before the data. Chunk checksums are left 0: no reader here checks
// them.
std::string HandPng(const engine::Image& picture, int channels, const std::vector<int>& filters,
                    int pieces = 1, const std::string& extra = {}) {
  auto be32 = [](uint32_t v) {
    return std::string{char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
  };
  // The length field counts the data alone, without the type or the checksum.
  auto chunk = [&](const char* type, const std::string& data) {
    return be32(uint32_t(data.size())) + type + data + be32(0);
  };
  const int w = picture.width(), n = w * channels;
  std::vector<uint8_t> rows;
  // Rows hold unfiltered values as int, so the predictions below can't wrap. Above the first row
  // all neighbours count as 0.
  std::vector<int> above(size_t(n), 0);
  for (int y = 0; y < picture.height(); ++y) {
    std::vector<int> row;
    for (int x = 0; x < w; ++x) {
      const engine::Pixel& p = picture.at(x, y);
      for (int v : {p.r, p.g, p.b, p.a}) row.push_back(v);
      if (channels == 3) row.pop_back();
    }
    const int filter = filters[size_t(y) % filters.size()];
    rows.push_back(uint8_t(filter));
    for (int i = 0; i < n; ++i) {
      // The neighbours to the left (a), above (b) and above left (c) lie a whole pixel apart, so
      // each byte is predicted from the same channel. Left of the first pixel they are 0.
      const int a = i >= channels ? row[size_t(i - channels)] : 0, b = above[size_t(i)];
      const int c = i >= channels ? above[size_t(i - channels)] : 0;
      // Paeth picks the neighbour closest to a + b - c, ties going to a, then b. With a 10, b 20,
      // c 12 the estimate is 18 and the distances are 8, 2 and 6, so b is taken.
      const int pa = std::abs(b - c), pb = std::abs(a - c), pc = std::abs(a + b - 2 * c);
      const int paeth = pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
      // The last entry serves filter numbers above 4: the row keeps its invalid number but is
      // stored unpredicted, which lets a test build a file with a filter that doesn't exist.
      const int predicted[] = {0, a, b, (a + b) / 2, paeth, 0};
      // The difference is kept modulo 256, and a reader adds it back the same way: 5 predicted as
      // 10 is stored as 251.
      rows.push_back(uint8_t(row[size_t(i)] - predicted[std::min(filter, 5)]));
    }
    above = row;
  }
  int size = 0;
  unsigned char* z = stbi_zlib_compress(rows.data(), int(rows.size()), &size, 8);
  // Copied out first, because the compressor's buffer is ours to free.
  const std::string packed(reinterpret_cast<char*>(z), size_t(size));
  std::free(z);
  std::string png = std::string("\x89PNG\r\n\x1a\n", 8) +
                    chunk("IHDR", be32(uint32_t(w)) + be32(uint32_t(picture.height())) +
                                      std::string{8, char(channels == 4 ? 6 : 2), 0, 0, 0}) +
                    extra;
  // Rounding up keeps the count at or below `pieces`: 100 bytes over 3 give chunks of 34, 34 and
  // 32. The cuts may fall anywhere, as the data chunks together form one compressed stream.
  const size_t step = packed.size() / size_t(pieces) + 1;
  for (size_t at = 0; at < packed.size(); at += step) png += chunk("IDAT", packed.substr(at, step));
  return png + chunk("IEND", "");
}

// Channels that vary from pixel to pixel and row to row, so each filter
// sees every kind of neighbour.
engine::Image Varied(int w, int h, bool opaque) {
  engine::Image picture(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // k shifts each channel by 101, so channels differ within a pixel as well. For x 2, y 1, k 1
      // the sum is 28 + 13 + 101 + 58 = 200.
      auto v = [&](int k) { return uint8_t((x * x * 7 + y * 13 + k * 101 + x * y * 29) & 255); };
      picture.at(x, y) = {v(0), v(1), v(2), opaque ? uint8_t(255) : v(3)};
    }
  return picture;
}

TEST_F(PictureInputTest, EveryFilterDecodesToThePicturesPixels) {
  // The RGB picture must be opaque: its file carries no alpha, and the decoded pixels are compared
  // with alpha 255.
  const engine::Image rgba = Varied(9, 6, false), rgb = Varied(7, 5, true);
  struct Case {
    const char* what;
    // A reference, so the pictures above have to outlive the table.
    const engine::Image& picture;
    int channels;
    std::vector<int> filters;
    int pieces;
  } cases[] = {
      {"RGBA, filters none to Paeth", rgba, 4, {0, 1, 2, 3, 4}, 1},
      {"RGBA, Paeth to none from the first row", rgba, 4, {4, 3, 2, 1, 0}, 1},
      {"RGBA, Up and Average first", rgba, 4, {2, 3}, 1},
      {"RGBA over three data chunks", rgba, 4, {1, 4}, 3},
      {"RGB, filters none to Paeth", rgb, 3, {0, 1, 2, 3, 4}, 1},
      {"RGB, Paeth to none from the first row", rgb, 3, {4, 3, 2, 1, 0}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::optional<engine::Image> image =
        engine::DecodePng(HandPng(c.picture, c.channels, c.filters, c.pieces));
    ASSERT_TRUE(image);
    ASSERT_EQ(image->width(), c.picture.width());
    ASSERT_EQ(image->height(), c.picture.height());
    EXPECT_EQ(image->pixels(), c.picture.pixels());
  }
}

TEST_F(PictureInputTest, ARareFormStillDecodesAndAnUnknownFilterIsRefused) {
  // A transparent colour: the pixels of that colour read with alpha 0.
  engine::Image keyed = Varied(4, 3, true);
  keyed.at(1, 1) = {10, 20, 30, 255};
  // The key holds two bytes per channel, high byte first, even for 8-bit pictures: 10, 20, 30.
  const std::string key("\0\x0a\0\x14\0\x1e", 6);
  const std::string trns = std::string("\0\0\0\x06tRNS", 8) + key + std::string(4, '\0');
  const std::optional<engine::Image> image = engine::DecodePng(HandPng(keyed, 3, {1}, 1, trns));
  ASSERT_TRUE(image);
  EXPECT_EQ(image->at(1, 1), (engine::Pixel{10, 20, 30, 0}));
  // Pixel (0, 0) is 0, 101, 202, which is not the key, so it has to stay opaque.
  EXPECT_EQ(image->at(0, 0), keyed.at(0, 0));
  // Filter 5 is not a PNG filter.
  engine::log::ClearCaptured();
  // Row 0 is valid and row 1 has the bad filter, so the refusal has to come from a later row, not
  // the first.
  EXPECT_FALSE(engine::DecodePng(HandPng(Varied(3, 3, false), 4, {0, 5})));
  EXPECT_TRUE(Logged("cannot read PNG"));
}

// The accepted cases guard against a check that is too strict, the others against one that is too
// loose. The pictures at the limit are one pixel high, which tests the side length without a large
// pixel buffer.
TEST_F(PictureInputTest, DecodeAcceptsOnlyPngWithinTheSizeLimit) {
  const std::string good = PngBytes(engine::Image(3, 2, {1, 2, 3, 255}));
  struct Case {
    const char* what;
    std::string bytes;
    bool decodes;
  } cases[] = {
      {"a small PNG", good, true},
      {"the largest side allowed", PngBytes(engine::Image(engine::kMaxPictureSide, 1)), true},
      {"one pixel over the limit", PngBytes(engine::Image(engine::kMaxPictureSide + 1, 1)), false},
      {"a header claiming 8448x35106", PngHeaderOnly(8448, 35106), false},
      {"a TGA named .png", testkit::ReadTestData("tga_bomb_as_png"), false},
      {"a truncated PNG (the first failure of the process)",
       testkit::ReadTestData("png_nullreason"), false},
      {"a data chunk claiming 2 GB", testkit::ReadTestData("png_idat_length_2gb"), false},
      {"an empty data chunk",
       good.substr(0, 33) + std::string("\0\0\0\0IDAT\0\0\0\0", 12) + good.substr(33), false},
      {"cut after the header", good.substr(0, 40), false},
      {"the signature alone", good.substr(0, 8), false},
      {"empty", "", false},
  };
  for (const Case& c : cases) {
    const std::optional<engine::Image> image = engine::DecodePng(c.bytes);
    EXPECT_EQ(image.has_value(), c.decodes) << c.what;
  }
  // Refused from the chunk list, before the decoder takes memory for it.
  engine::log::ClearCaptured();
  EXPECT_FALSE(engine::DecodePng(testkit::ReadTestData("png_idat_length_2gb")));
  EXPECT_TRUE(Logged("a chunk runs past the end of the file"));
  // A good file must still decode after the refusals before it.
  ASSERT_TRUE(engine::DecodePng(good));
  EXPECT_EQ(engine::DecodePng(good)->at(2, 1), (engine::Pixel{1, 2, 3, 255}));
  EXPECT_TRUE(Logged("cannot read PNG"));
}

TEST_F(PictureInputTest, AtlasLeavesOutRectanglesOutsideItsPicture) {
  auto picture = std::make_shared<const engine::Image>(4, 2);
  // The picture is 4 by 2. "whole" and "corner" end exactly on its edges and stay; "right" reaches
  // 1 + 4 = 5 across and "below" 1 + 2 = 3 down, so both go. The values of 5e29 are far beyond the
  // range of an int, and "flat" lies inside but has a negative height.
  auto atlas = engine::SpriteAtlas::Parse("cut", picture,
                                          "whole 0 0 4 2\n"
                                          "corner 3 1 1 1 0 1\n"
                                          "right 1 0 4 2\n"
                                          "below 0 1 1 2\n"
                                          "left -1 0 1 1\n"
                                          "huge 0 0 5e29 1\n"
                                          "far 5e29 0 1 1\n"
                                          "flat 0 0 1 -1\n");
  // Bad rectangles cost only their own entries; the atlas itself still has to be made.
  ASSERT_NE(atlas, nullptr);
  std::vector<std::string> names;
  for (const auto& [name, sprite] : atlas->sprites()) names.push_back(name);
  // The order is that of sprites(), not of the listing, where "whole" comes first.
  EXPECT_EQ(names, (std::vector<std::string>{"corner", "whole"}));
  EXPECT_TRUE(Logged("\"huge\" lies outside its picture"));
}

}  // namespace
