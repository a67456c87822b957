/*
 * Checks the sound name tables against their type numbers and against the clip files on disk. The
 * name tests need no engine; the clip test loads every entry through the engine and then reads the
 * WAV header itself for the sample format. The last test goes the other way, from the folders to
 * the tables, so that stray or duplicate files show up too.
 */
#include "shell/sound_names.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/core/assets.h"
#include "testing/engine_fixture.h"

namespace {

namespace fs = std::filesystem;

struct WavFormat {
  int channels = 0;
  int rate = 0;
  int bits = 0;
};

// The format chunk of a WAV file; zeros when there is none.
WavFormat ReadFormat(const std::string& bytes) {
  // WAV numbers are little-endian. The cast to uint8_t keeps bytes of 0x80 and above from being
  // sign-extended where char is signed.
  auto u16 = [&](size_t at) { return int(uint8_t(bytes[at]) | uint8_t(bytes[at + 1]) << 8); };
  auto u32 = [&](size_t at) { return uint32_t(u16(at)) | uint32_t(u16(at + 2)) << 16; };
  WavFormat f;
  // compare gives non-zero on a mismatch, so anything without the 12-byte RIFF/WAVE header leaves
  // with zeros.
  if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") || bytes.compare(8, 4, "WAVE")) return f;
  // Each chunk starts with a four-byte id and a four-byte size, and "fmt " need not be the first
  // one.
  for (size_t at = 12; at + 8 <= bytes.size();) {
    const uint32_t size = u32(at + 4);
    // The 24 bytes are the chunk's 8-byte header and the 16 bytes of basic format fields, so the
    // reads below stay inside the text.
    if (!bytes.compare(at, 4, "fmt ") && size >= 16 && at + 24 <= bytes.size()) {
      f.channels = u16(at + 10);
      f.rate = int(u32(at + 12));
      f.bits = u16(at + 22);
      return f;
    }
    // Chunks are padded to an even length: a size of 5 moves on by 8 + 5 + 1 = 14.
    at += 8 + size + (size & 1);
  }
  return f;
}

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

class SoundClipsTest : public testkit::EngineTest {};

TEST(SoundNamesTest, TypesSitAtTheirNumbers) {
  const std::map<std::string_view, int> anchors = {
      {"BlockClash", 0},    {"TouchSound", 9}, {"StageClear", 22},   {"TouchToStart", 30},
      {"Cry", 38},          {"Gacha", 60},     {"OrderRecieve", 70}, {"Do", 84},
      {"Do_High", 91},      {"Piano", 92},     {"LuckyCat", 99},     {"Gong", 101},
      {"JapaneseBell", 104}};
  for (const auto& [name, index] : anchors) {
    EXPECT_EQ(SoundNames::SoundIndex(name), index) << name;
  }
  EXPECT_EQ(SoundNames::BgmTypeNames[0], "BgmCage");
  EXPECT_EQ(SoundNames::BgmTypeNames[1], "BgmGame");

  // SoundIndex returns the first match, so a repeated name would leave the later type unreachable
  // by name.
  std::set<std::string_view> unique(SoundNames::SoundTypeNames.begin(),
                                    SoundNames::SoundTypeNames.end());
  EXPECT_EQ(unique.size(), SoundNames::SoundTypeNames.size());
  for (size_t i = 0; i < SoundNames::SoundTypeNames.size(); ++i) {
    EXPECT_EQ(SoundNames::SoundIndex(SoundNames::SoundTypeNames[i]), int(i));
  }
  // Only exact member names parse.
  for (std::string_view text : {"", "Max", "blockclash", "BlockClash ", "OrderReceive"}) {
    // The table spells it "OrderRecieve", so "OrderReceive" must find nothing.
    EXPECT_FALSE(SoundNames::SoundIndex(text).has_value()) << "'" << text << "'";
  }
  EXPECT_EQ(SoundNames::SoundClip(9), "Sound/SE/TouchSound");
  EXPECT_EQ(SoundNames::BgmClip(1), "Sound/BGM/BgmGame");
  // 105 and 2 are the first indices past the two tables.
  EXPECT_EQ(SoundNames::SoundClip(105), "");
  EXPECT_EQ(SoundNames::BgmClip(2), "");
}

TEST_F(SoundClipsTest, EveryTypeHasItsShortMonoClip) {
  // Function pointers let both tables share one loop, with their own bounds on clip length.
  const struct {
    std::string (*clip)(size_t);
    size_t count;
    float minSeconds, maxSeconds;
  } lists[] = {
      {SoundNames::SoundClip, SoundNames::SoundTypeNames.size(), 0.02f, 2.0f},
      {SoundNames::BgmClip, SoundNames::BgmTypeNames.size(), 2.0f, 10.0f},
  };
  for (const auto& list : lists) {
    for (size_t i = 0; i < list.count; ++i) {
      const std::string name = list.clip(i);
      auto clip = engine::AudioClip::Load(name);
      ASSERT_TRUE(clip->loaded()) << name;
      EXPECT_GE(clip->length, list.minSeconds) << name;
      EXPECT_LE(clip->length, list.maxSeconds) << name;
      const WavFormat f = ReadFormat(ReadFile(clip->path));
      EXPECT_EQ(f.channels, 1) << name;
      EXPECT_EQ(f.rate, 22050) << name;
      EXPECT_EQ(f.bits, 16) << name;
    }
  }
  EXPECT_FALSE(Logged("has no readable file"));
}

TEST(SoundFilesTest, FoldersHoldExactlyTheNamedClipsAndNoTwoAreAlike) {
  const struct {
    std::string_view folder;
    std::set<std::string> names;
  } folders[] = {
      {SoundNames::SoundFolder,
       {SoundNames::SoundTypeNames.begin(), SoundNames::SoundTypeNames.end()}},
      {SoundNames::BgmFolder, {SoundNames::BgmTypeNames.begin(), SoundNames::BgmTypeNames.end()}},
  };
  // Lives outside the folder loop, so an effect is also compared with the music.
  std::map<std::string, std::string> seen;  // bytes to the clip that has them
  for (const auto& f : folders) {
    const fs::path dir = engine::AssetPath(std::string(f.folder));
    std::set<std::string> found;
    for (const auto& entry : fs::directory_iterator(dir)) {
      const fs::path& p = entry.path();
      // Other files keep their extension: a stray Gong.mp3 enters as "Gong.mp3" and breaks the
      // comparison of the sets.
      found.insert(p.extension() == ".wav" ? p.stem().string() : p.filename().string());
      auto [it, fresh] = seen.emplace(ReadFile(p), p.filename().string());
      EXPECT_TRUE(fresh) << p.filename() << " sounds the same as " << it->second;
    }
    // Equal sets mean no clip is missing and none is left over.
    EXPECT_EQ(found, f.names) << dir;
  }
}

}  // namespace
