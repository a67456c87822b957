// Bundles from outside: archives that declare too much, and entries that
// are damaged, are refused through the loader's failure path.

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <filesystem>

#include "net/asset_bundle_archive.h"
#include "net/bundle_fixture.h"
#include "testing/test_data.h"

namespace {

using net::testing::ZipBytes;

// Gives each test a data directory of its own, so an archive can be opened from a real file.
class BundleInputTest : public testkit::DataDirTest {
 protected:
  // Every call writes to the same case.zip. A refusal comes back as a null pointer with its reason
  // in error.
  std::shared_ptr<net::Bundle> OpenBytes(const std::string& zip, std::string& error) {
    const std::string path = dataDir().Path("case.zip");
    testkit::WriteFileBytes(path, zip);
    return net::Bundle::Open(path, &error);
  }
};

// The zip's records of every entry, local and central, claim `size`
// uncompressed bytes.
std::string DeclaringSize(std::string zip, uint32_t size) {
  auto patch = [&](const std::string& signature, size_t offset) {
    // The size goes in lowest byte first, so 10 becomes 0a 00 00 00. Bytes are overwritten in
    // place and the length stays the same, so the search can go on just past the signature it
    // found.
    for (size_t at = zip.find(signature); at != std::string::npos; at = zip.find(signature, at + 4))
      for (int b = 0; b < 4; ++b) zip[at + offset + b] = char(size >> (8 * b));
  };
  // A central record has a two-byte field near its start that the local header lacks, so the same
  // size field sits at 24 there and at 22 here.
  patch(std::string("PK\x03\x04", 4), 22);
  patch(std::string("PK\x01\x02", 4), 24);
  return zip;
}

// A high-water mark for the whole process: it doesn't fall when memory is freed, so even a
// short-lived buffer shows in the difference of two calls.
long PeakKilobytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

TEST_F(BundleInputTest, DeclaredSizesOverTheLimitsAreRefusedBeforeReading) {
  std::map<std::string, std::string> five;
  for (char c = 'a'; c < 'f'; ++c) five[std::string(1, c) + ".wav"] = std::string(100, c);
  struct Case {
    const char* what;
    std::string zip;
    const char* error;  // nullptr: opens
  } cases[] = {
      {"a plain bundle", ZipBytes(five), nullptr},
      {"an entry claiming 4 GB", testkit::ReadTestData("zip_bigsize.zip"), "over the size limit"},
      {"entries each under the entry limit, together over the bundle limit",
       DeclaringSize(ZipBytes(five), uint32_t(net::Bundle::kMaxEntryBytes)),
       "bundle is over the size limit"},
      {"entries claiming fewer bytes than they hold", DeclaringSize(ZipBytes(five), 10),
       "broken bundle archive"},
      {"not a zip", "PK\x03\x04 nothing more", "not a bundle archive"},
  };
  // Taken after the cases are built, so that their archives don't count as growth.
  const long before = PeakKilobytes();
  for (const Case& c : cases) {
    std::string error;
    auto bundle = OpenBytes(c.zip, error);
    if (!c.error) {
      // Must stop the test on null, since the next line dereferences the bundle.
      ASSERT_NE(bundle, nullptr) << c.what << ": " << error;
      EXPECT_EQ(bundle->GetAllAssetNames().size(), 5u);
    } else {
      EXPECT_EQ(bundle, nullptr) << c.what;
      EXPECT_NE(error.find(c.error), std::string::npos) << c.what << ": " << error;
    }
  }
  EXPECT_LT(PeakKilobytes() - before, 64 * 1024) << "kB of peak memory taken by refused bundles";
}

TEST_F(BundleInputTest, DamagedPicturesAndSoundsAreAbsent) {
  // Built straight from entries, so no archive check stands between the damaged bytes and the
  // loaders.
  auto bundle = net::Bundle::FromEntries(
      "hostile", {{"bomb.png", testkit::ReadTestData("tga_bomb_as_png")},
                  {"cut.png", testkit::ReadTestData("png_nullreason")},
                  {"crash.ogg", testkit::ReadTestData("ogg_crash.ogg")},
                  {"tone.ogg", testkit::ReadTestData("tone.ogg")},
                  {"sheet.png", net::testing::PngBytes(4, 4, {1, 2, 3, 255})},
                  {"sheet.atlas", "in 0 0 2 2\nout 3 3 2 2\nvast 0 0 5e29 5e29\n"}});
  EXPECT_EQ(bundle->LoadSprite("bomb"), nullptr);
  EXPECT_EQ(bundle->LoadSprite("cut"), nullptr);
  EXPECT_EQ(bundle->LoadClip("crash"), nullptr);
  auto tone = bundle->LoadClip("tone");
  ASSERT_NE(tone, nullptr);
  EXPECT_NEAR(tone->length, 0.25f, 1e-3);
  // The sheet is 4 x 4. "in" ends at 0 + 2 = 2 and fits, "out" would end at 3 + 2 = 5, and the
  // 5e29 of "vast" is beyond any integer type. One bad row leaves the others usable.
  EXPECT_NE(bundle->LoadSprite("in"), nullptr);
  EXPECT_EQ(bundle->LoadSprite("out"), nullptr);
  EXPECT_EQ(bundle->LoadSprite("vast"), nullptr);
}

}  // namespace
