// The manifest of pictures: the names the code asks for in every walked
// scene, stage and dialog (app/art_manifest.h) each have a picture, and
// every atlas holds only pictures something asks for.

#include "app/art_manifest.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <future>

#include "app/scene_walk.h"
#include "board/block_manager.h"
#include "engine/core/assets.h"
#include "engine/render/sprite.h"
#include "testing/engine_fixture.h"

namespace {

namespace fs = std::filesystem;

std::string Label(const ArtName& n) {
  return n.atlas.empty() ? n.sprite : n.atlas + ":" + n.sprite;
}

// The names with no picture, but those listed as remaining.
std::string MissingPictures(const ArtNames& names) {
  std::string missing;
  for (const ArtName& n : names) {
    const bool found = n.atlas.empty()
                           ? engine::Sprites::Exists(n.sprite)
                           : !engine::Sprites::FromAtlas(n.atlas, n.sprite)->placeholder();
    if (!found && !scene_walk::FindRemaining(n.sprite)) missing.append(" ").append(Label(n));
  }
  return missing;
}

// The atlas sprites under `sources` (one folder an atlas, as the build packs
// them) that no name asks for; the atlases only skipped runs reach are left out.
std::string UnusedAtlasSprites(const ArtNames& names, const fs::path& sources) {
  std::string unused;
  if (!fs::exists(sources)) return unused;
  std::set<std::string> unwalked, seen;
  for (const scene_walk::SceneRun& run : scene_walk::Runs())
    if (run.skip) unwalked.insert(run.unwalkedAtlases.begin(), run.unwalkedAtlases.end());
  for (const auto& entry : fs::recursive_directory_iterator(sources)) {
    if (!entry.is_regular_file() || entry.path().extension() != ".svg") continue;
    const ArtName n{fs::relative(entry.path().parent_path(), sources).generic_string(),
                    entry.path().stem().string()};
    if (!names.count(n) && !unwalked.count(n.atlas)) seen.insert(Label(n));
  }
  for (const std::string& s : seen) unused += " " + s;
  return unused;
}

// Every walked run's names, the runs side by side.
ArtNames WalkedNames(std::string& failures) {
  const std::string root =
      (fs::temp_directory_path() / ("pelorin_manifest_" + std::to_string(getpid()))).string();
  std::vector<std::future<std::pair<bool, std::string>>> runs;
  for (const scene_walk::SceneRun& run : scene_walk::Runs()) {
    if (run.skip) continue;
    runs.push_back(std::async(std::launch::async, [&run, root] {
      const std::string dir = root + "/" + scene_walk::RunName(run);
      const scene_walk::Outcome o = scene_walk::RunGame(run, dir, {"--art-names", dir + "/names"});
      std::ifstream in(dir + "/names");
      std::ostringstream s;
      s << in.rdbuf();
      return std::make_pair(o.ok(), o.ok() ? s.str() : scene_walk::RunName(run));
    }));
  }
  ArtNames names;
  for (auto& r : runs) {
    auto [ok, text] = r.get();
    if (!ok) failures += " " + text;
    for (const ArtName& n : ParseArtNames(text)) names.insert(n);
  }
  fs::remove_all(root);
  return names;
}

class ArtManifest : public testkit::EngineTest {};

TEST_F(ArtManifest, EveryNameTheCodeAsksForHasAPictureAndEveryAtlasSpriteIsAskedFor) {
  std::string failures;
  const ArtNames names = WalkedNames(failures);
  ASSERT_EQ(failures, "") << "runs that did not end well";
  // The walk reached the board's tables and the map's pages beyond the first screen.
  ASSERT_TRUE(names.count({"", "block_5_5"}) && names.count({"map_atlas_2", "map_16"}))
      << FormatArtNames(names);
  EXPECT_EQ(MissingPictures(names), "") << "names the code asks for without a picture";
  EXPECT_EQ(UnusedAtlasSprites(names, fs::path(engine::AssetsDir()) / "art" / "atlas"), "")
      << "atlas pictures nothing asks for";
}

TEST_F(ArtManifest, TheBoardTablesGiveEveryColourAndStateOfABlock) {
  BlockManager board;
  ArtNames names;
  CollectBoardArt(board, names);
  // Five colours, each plain, bomb, column, row and cross.
  for (int colour = 1; colour <= 5; ++colour)
    for (int state = 1; state <= 5; ++state)
      EXPECT_TRUE(
          names.count({"", "block_" + std::to_string(colour) + "_" + std::to_string(state)}))
          << colour << " " << state;
  EXPECT_TRUE(names.count({"", "block_41_2_3"})) << "a colour flower's sprout of the third colour";
  EXPECT_TRUE(names.count({"", "num_7"})) << "a time bomb's count";
}

TEST_F(ArtManifest, ANameWithoutAPictureIsNamedAndAnUnaskedAtlasSpriteToo) {
  const ArtNames asked{{"", "no_such_picture"}, {"test_atlas", "asked"}};
  EXPECT_NE(MissingPictures(asked).find("no_such_picture"), std::string::npos);
  EXPECT_NE(MissingPictures(asked).find("test_atlas:asked"), std::string::npos);

  const fs::path sources =
      fs::temp_directory_path() / ("pelorin_atlas_src_" + std::to_string(getpid()));
  fs::create_directories(sources / "test_atlas");
  for (const char* file : {"asked.svg", "forgotten.svg"})
    std::ofstream(sources / "test_atlas" / file);
  EXPECT_EQ(UnusedAtlasSprites(asked, sources), " test_atlas:forgotten");
  fs::remove_all(sources);
}

TEST(ArtNamesText, ReadsBackWhatItWrites) {
  const ArtNames names{{"", "block_1_1"}, {"map_atlas_1", "map_3"}, {"", "Sprite/Setting/gear"}};
  EXPECT_EQ(FormatArtNames(names), "- Sprite/Setting/gear\n- block_1_1\nmap_atlas_1 map_3\n");
  EXPECT_EQ(ParseArtNames(FormatArtNames(names)), names);
}

}  // namespace
