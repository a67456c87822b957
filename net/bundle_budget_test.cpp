// The picture budget of bundles: what their pictures take once decoded is
// read from the PNG headers when a bundle opens, and a bundle past the
// budget of one bundle or of all open bundles is refused before anything is
// decoded.

#include "net/bundle_budget.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <filesystem>
#include <fstream>

#include "net/asset_bundle_archive.h"
#include "net/bundle_fixture.h"

namespace {

using net::testing::PngBytes;
using net::testing::ZipBytes;

// Appends one PNG chunk: the length of the data alone, the type, the data, then a CRC.
void PutChunk(std::string& png, const char* type, const std::string& data) {
  auto put32 = [&](uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) png += char((v >> shift) & 0xff);
  };
  put32(uint32_t(data.size()));
  // The CRC covers type and data but not the length, hence the joined string.
  const std::string typed = std::string(type, 4) + data;
  png += typed;
  put32(uint32_t(crc32(0, reinterpret_cast<const Bytef*>(typed.data()), uInt(typed.size()))));
}

// A real side × side RGBA PNG of transparent pixels, compressed row by row
// so that making it takes little memory (a picture that large compresses
// to about 65 KB).
std::string TransparentPng(uint32_t side) {
  std::string png("\x89PNG\r\n\x1a\n", 8);
  std::string ihdr;
  for (uint32_t v : {side, side})
    for (int shift = 24; shift >= 0; shift -= 8) ihdr += char((v >> shift) & 0xff);
  // The explicit length is needed because the literal contains zero bytes, where a plain C string
  // would end.
  ihdr += std::string("\x08\x06\x00\x00\x00", 5);  // 8 bits, RGBA, deflate, no filter, no interlace
  PutChunk(png, "IHDR", ihdr);
  z_stream z{};
  EXPECT_EQ(deflateInit(&z, Z_BEST_COMPRESSION), Z_OK);
  // A row is one filter byte and four bytes per pixel, 16385 bytes for a side of 4096. All zeros
  // mean no filter and transparent pixels, so the same row serves for the whole picture.
  std::string row(size_t(side) * 4 + 1, '\0'), idat, out(64 * 1024, '\0');
  // Runs side + 1 times: one pass for each row, then one without input that makes deflate finish
  // the stream.
  for (uint32_t y = 0; y <= side; ++y) {
    const bool last = y == side;
    z.next_in = reinterpret_cast<Bytef*>(row.data());
    z.avail_in = last ? 0 : uInt(row.size());
    // A completely filled buffer may mean that more output is waiting, so deflate is called again
    // until it leaves room.
    do {
      z.next_out = reinterpret_cast<Bytef*>(out.data());
      z.avail_out = uInt(out.size());
      deflate(&z, last ? Z_FINISH : Z_NO_FLUSH);
      idat.append(out.data(), out.size() - z.avail_out);
    } while (z.avail_out == 0);
  }
  deflateEnd(&z);
  PutChunk(png, "IDAT", idat);
  PutChunk(png, "IEND", "");
  return png;
}

const std::string& Png4096() {
  // Built once and shared, since the tests use it many times. Decoded it takes 64 MiB, exactly the
  // budget of one bundle.
  static const std::string png = TransparentPng(4096);
  return png;
}

class BundleBudgetTest : public testkit::DataDirTest {
 protected:
  std::string WriteZip(const std::string& bundle, const std::map<std::string, std::string>& e) {
    // Open is given only this path, and its message names chara_9, so the folder has to carry the
    // bundle's name.
    const std::string path = dataDir().Path("AssetBundles/" + bundle + "/2.zip");
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    // The temporary stream closes at the end of this statement, so the file is complete when the
    // path is returned.
    std::ofstream(path, std::ios::binary) << ZipBytes(e);
    return path;
  }
};

TEST_F(BundleBudgetTest, HeadersGiveTheDecodedSize) {
  EXPECT_EQ(net::PictureBytes({{"a.png", Png4096()}}), 64ull << 20);
  EXPECT_EQ(net::PictureBytes({{"a.png", PngBytes(3, 5, {})}, {"b.png", PngBytes(2, 2, {})}}),
            (3 * 5 + 2 * 2) * 4u);
  // Never decoded, so nothing counted: not a PNG, too large, a PNG by another name.
  EXPECT_EQ(net::PictureBytes(
                {{"a.png", "GIF89a..."}, {"b.png", TransparentPng(4097)}, {"c.bin", Png4096()}}),
            0u);
}

TEST_F(BundleBudgetTest, EightLargePicturesAreRefusedFromTheirHeaders) {
  std::map<std::string, std::string> entries;
  // Eight pictures of 64 MiB each make the 512 MiB in the message.
  for (int i = 0; i < 8; ++i) entries["chara_9_" + std::to_string(i) + ".png"] = Png4096();
  const std::string path = WriteZip("chara_9", entries);
  EXPECT_LT(std::filesystem::file_size(path), 1u << 20) << "a small download";
  std::string error;
  EXPECT_EQ(net::Bundle::Open(path, &error), nullptr);
  EXPECT_EQ(error,
            "bundle chara_9 refused: its pictures take 512 MiB decoded, over the 64 MiB a bundle "
            "may hold");
  // A refused bundle must leave nothing in the total.
  EXPECT_EQ(net::BundleBudget::HeldBytes(), 0u);
}

TEST_F(BundleBudgetTest, OneBundleAtItsBudgetOpensAndDecodesOnUse) {
  // Exactly 64 MiB passes, because Refusal turns away only what is above the limit.
  auto bundle = net::Bundle::FromEntries("big", {{"sheet.png", Png4096()}});
  ASSERT_NE(bundle, nullptr);
  EXPECT_EQ(net::BundleBudget::HeldBytes(), 64ull << 20);
  auto sprite = bundle->LoadSprite("sheet");
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(sprite->rect.width, 4096);
  // The sprite is still referenced here, yet the total falls to 0: the budget follows the bundle
  // and not the sprites taken from it.
  bundle.reset();
  EXPECT_EQ(net::BundleBudget::HeldBytes(), 0u) << "given back when the bundle goes";
}

TEST_F(BundleBudgetTest, OpenBundlesTogetherStayWithinTheCacheBudget) {
  std::vector<std::shared_ptr<net::Bundle>> open;
  // The digit runs from '0' to '3', so b0 to b3 open and fill the 256 MiB exactly. The vector
  // keeps them alive, and with them their share.
  for (char name[] = "b0"; name[1] < '4'; ++name[1]) {
    open.push_back(net::Bundle::FromEntries(name, {{"p.png", Png4096()}}));
    ASSERT_NE(open.back(), nullptr) << name;
  }
  std::string error;
  EXPECT_EQ(net::Bundle::FromEntries("b4", {{"p.png", Png4096()}}, &error), nullptr);
  EXPECT_EQ(error,
            "bundle b4 refused: its pictures (64 MiB decoded) would take the open bundles over "
            "256 MiB (256 MiB held)");
  // The bundle object still exists in the vector, so it is Unload that returns the bytes. That
  // leaves 192 MiB held, and b4 fits again.
  open[0]->Unload(true);
  EXPECT_NE(net::Bundle::FromEntries("b4", {{"p.png", Png4096()}}), nullptr)
      << "an unloaded bundle gives its share back";
}

TEST_F(BundleBudgetTest, OrdinaryBundleLoadsAsBefore) {
  const std::string path =
      WriteZip("chara_2", {{"chara_2_idle.png", PngBytes(4, 4, {255, 0, 0, 255})},
                           {"sheet.png", PngBytes(4, 2, {0, 0, 255, 255})},
                           {"sheet.atlas", "left 0 0 2 2\nright 2 0 2 2\n"}});
  std::string error;
  auto bundle = net::Bundle::Open(path, &error);
  ASSERT_NE(bundle, nullptr) << error;
  // The two pictures have 16 and 8 pixels at four bytes each; the atlas is no PNG and adds
  // nothing.
  EXPECT_EQ(net::BundleBudget::HeldBytes(), (16 + 8) * 4u);
  EXPECT_TRUE(bundle->Contains("left"));
  // The atlas file is not listed under its own name; its regions left and right follow the
  // pictures.
  EXPECT_EQ(bundle->GetAllAssetNames(),
            (std::vector<std::string>{"chara_2_idle", "sheet", "left", "right"}));
  auto idle = bundle->LoadSprite("chara_2_idle");
  ASSERT_NE(idle, nullptr);
  EXPECT_EQ(idle->rect.width, 4);
  auto right = bundle->LoadSprite("right");
  ASSERT_NE(right, nullptr);
  // The atlas places right at x 2, next to left in the sheet that is 4 wide.
  EXPECT_EQ(right->rect.x, 2);
  // Two whole pictures and two atlas regions.
  EXPECT_EQ(bundle->LoadAllSprites().size(), 4u);
}

}  // namespace
