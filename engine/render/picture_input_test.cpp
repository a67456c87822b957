// Pictures and atlas listings that come from outside (bundles, assets):
// damaged or hostile ones are refused, good ones still read.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "engine/core/log.h"
#include "engine/render/image.h"
#include "engine/render/sprite.h"
#include "testing/engine_fixture.h"
#include "testing/test_data.h"

namespace {

using PictureInputTest = testkit::EngineTest;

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
  auto be32 = [](uint32_t v) {
    return std::string{char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
  };
  return std::string("\x89PNG\r\n\x1a\n", 8) + be32(13) + "IHDR" + be32(width) + be32(height) +
         std::string("\x08\x06\x00\x00\x00", 5) + be32(0);
}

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
  ASSERT_TRUE(engine::DecodePng(good));
  EXPECT_EQ(engine::DecodePng(good)->at(2, 1), (engine::Pixel{1, 2, 3, 255}));
  EXPECT_TRUE(Logged("cannot read PNG"));
}

TEST_F(PictureInputTest, AtlasLeavesOutRectanglesOutsideItsPicture) {
  auto picture = std::make_shared<const engine::Image>(4, 2);
  auto atlas = engine::SpriteAtlas::Parse("cut", picture,
                                          "whole 0 0 4 2\n"
                                          "corner 3 1 1 1 0 1\n"
                                          "right 1 0 4 2\n"
                                          "below 0 1 1 2\n"
                                          "left -1 0 1 1\n"
                                          "huge 0 0 5e29 1\n"
                                          "far 5e29 0 1 1\n"
                                          "flat 0 0 1 -1\n");
  ASSERT_NE(atlas, nullptr);
  std::vector<std::string> names;
  for (const auto& [name, sprite] : atlas->sprites()) names.push_back(name);
  EXPECT_EQ(names, (std::vector<std::string>{"corner", "whole"}));
  EXPECT_TRUE(Logged("\"huge\" lies outside its picture"));
}

}  // namespace
