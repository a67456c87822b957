/*
 * Checks the reading of clip lengths, the timing of sources and the calls that reach a backend.
 * The fixture writes two short WAV files into a temporary assets folder, points the assets
 * variable at it and makes one source. The tests move the clock with Step or StepSeconds, then
 * look at the source's state, the record kept by Audio and the calls list that FakeBackend fills.
 * Tests that do not install the fake run headless.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/audio.h"
#include "testing/engine_fixture.h"
#include "testing/test_data.h"

namespace {

// A mono 8-bit WAV of `seconds` at 1000 Hz, with an extra chunk before the data.
void WriteWav(const std::filesystem::path& path, float seconds) {
  auto u32 = [](uint32_t v) {
    return std::string{char(v), char(v >> 8), char(v >> 16), char(v >> 24)};
  };
  auto u16 = [](uint16_t v) { return std::string{char(v), char(v >> 8)}; };
  // One byte is one sample here, so 0.5 s gives 500 bytes, and the byte rate of 1000 turns that
  // back into 0.5.
  uint32_t n = uint32_t(seconds * 1000);
  std::string fmt = "fmt " + u32(16) + u16(1) + u16(1) + u32(1000) + u32(1000) + u16(1) + u16(8);
  std::string list = "LIST" + u32(3) + "abc" + std::string(1, '\0');  // odd size is padded
  // 128 is the middle of unsigned 8-bit samples, that is, silence.
  std::string data = "data" + u32(n) + std::string(n, char(128));
  std::string body = "WAVE" + fmt + list + data;
  // The RIFF size counts what follows the size field, "WAVE" included.
  std::ofstream(path, std::ios::binary) << "RIFF" << u32(uint32_t(body.size())) << body;
}

// Writes down what it is asked to sound.
class FakeBackend : public engine::AudioBackend {
 public:
  // The log is borrowed, not owned, and must outlive the backend.
  explicit FakeBackend(std::vector<std::string>* log) : log_(log) {}
  int Play(const engine::AudioClip& clip, float volume, float, bool loop) override {
    // Volumes are written as whole percents, cut off rather than rounded: 0.25 becomes 25.
    log_->push_back("play " + clip.name + " " + std::to_string(int(volume * 100)) +
                    (loop ? " loop" : ""));
    // Voices are numbered from 1 in the order they start, so a test can tell which one "stop 3"
    // means.
    return next_++;
  }
  void Stop(int v) override { log_->push_back("stop " + std::to_string(v)); }
  void Pause(int v, bool p) override {
    log_->push_back((p ? "pause " : "resume ") + std::to_string(v));
  }
  void SetVolume(int v, float vol) override {
    log_->push_back("volume " + std::to_string(v) + " " + std::to_string(int(vol * 100)));
  }

 private:
  std::vector<std::string>* log_;
  int next_ = 1;
};

class AudioTest : public testkit::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The process id keeps test processes running at the same time out of each other's folder.
    dir = std::filesystem::temp_directory_path() / ("pelorin_audio_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "Sound");
    WriteWav(dir / "Sound/tap.wav", 0.5f);
    WriteWav(dir / "Sound/bgm.wav", 1.0f);
    const char* old = std::getenv("PELORIN_ASSETS");
    // The value is copied at once, as the setenv below may invalidate the pointer from getenv.
    oldAssets = old ? old : "";
    setenv("PELORIN_ASSETS", dir.c_str(), 1);
    source = engine::GameObject::Create("speaker")->AddComponent<engine::AudioSource>();
  }
  void TearDown() override {
    // The backend is kept through an engine reset and points at calls, which dies with the
    // fixture, so it has to be removed here.
    engine::Audio::SetBackend(nullptr);
    setenv("PELORIN_ASSETS", oldAssets.c_str(), 1);
    std::filesystem::remove_all(dir);
    EngineTest::TearDown();
  }
  void UseFakeBackend() { engine::Audio::SetBackend(std::make_unique<FakeBackend>(&calls)); }

  std::filesystem::path dir;
  std::string oldAssets;
  engine::AudioSource* source = nullptr;
  std::vector<std::string> calls;
};

TEST_F(AudioTest, ClipLengthComesFromTheFile) {
  auto clip = engine::AudioClip::Load("Sound/tap");
  EXPECT_TRUE(clip->loaded());
  EXPECT_NEAR(clip->length, 0.5f, 1e-6);
  // Compares pointers: the second load must return the cached object, not an equal copy.
  EXPECT_EQ(engine::AudioClip::Load("Sound/tap"), clip);
  auto missing = engine::AudioClip::Load("Sound/none");
  EXPECT_FALSE(missing->loaded());
  EXPECT_TRUE(Logged("Sound/none"));
  // After the 12-byte header only 4 bytes remain, too few for a chunk header, so the reader finds
  // no data chunk.
  std::ofstream(dir / "Sound/bad.wav") << "RIFFxxxxWAVEjunk";
  EXPECT_FALSE(engine::AudioClip::ReadLength((dir / "Sound/bad.wav").string()).has_value());
}

// Ogg files: a real one, and damaged ones that must be refused without a
// crash or a leak (the sanitizer build sees both).
TEST_F(AudioTest, OggLengthOrRefusal) {
  const std::string tone = testkit::ReadTestData("tone.ogg");
  struct Case {
    const char* what;
    std::string bytes;
    std::optional<float> length;
  } cases[] = {
      {"a quarter second", tone, 0.25f},
      {"the decoder-crash input", testkit::ReadTestData("ogg_crash.ogg"), std::nullopt},
      {"cut inside the headers", tone.substr(0, 200), std::nullopt},
      {"empty", "", std::nullopt},
      {"not Ogg", "RIFF....WAVEfmt ", std::nullopt},
  };
  for (const Case& c : cases) {
    const auto path = dir / "Sound/case.ogg";
    // One path serves all the cases, since ReadLength opens the file on each call and does not use
    // the clip cache.
    testkit::WriteFileBytes(path.string(), c.bytes);
    const std::optional<float> length = engine::AudioClip::ReadLength(path.string());
    // An ASSERT, because the length is dereferenced below when one is expected.
    ASSERT_EQ(length.has_value(), c.length.has_value()) << c.what;
    if (c.length) {
      EXPECT_NEAR(*length, *c.length, 1e-3) << c.what;
    }
  }
}

TEST_F(AudioTest, HeadlessPlayIsRecordedAndLastsTheClipStretchedByPitch) {
  source->SetClip("Sound/tap");
  source->volume = 0.5f;
  source->pitch = 2;
  Step();
  source->Play();
  ASSERT_EQ(engine::Audio::Played().size(), 1u);
  const auto& p = engine::Audio::Played()[0];
  EXPECT_EQ(p.clip, "Sound/tap");
  EXPECT_EQ(p.source, "speaker");
  EXPECT_FLOAT_EQ(p.volume, 0.5f);
  EXPECT_FLOAT_EQ(p.pitch, 2);
  EXPECT_EQ(p.frame, 1);
  EXPECT_TRUE(engine::Audio::WasPlayed("Sound/tap"));
  EXPECT_TRUE(source->isPlaying());
  // 0.2 s of real time at pitch 2 is 0.4 s into the clip.
  StepSeconds(0.2f);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_NEAR(source->time(), 0.4f, 0.02f);
  StepSeconds(0.1f);  // 0.5 s of clip at double speed is over
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioTest, DelayedPlayStartsTheBackendAfterTheDelay) {
  UseFakeBackend();
  source->SetClip("Sound/tap");
  source->PlayDelayed(0.5f);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_FLOAT_EQ(engine::Audio::Played()[0].delay, 0.5f);
  // At 0.45 s the delay still holds; at 0.55 s the voice has started. The 0.5 s clip then ends
  // near 1.0 s, well before the last check at 1.15 s.
  StepSeconds(0.45f);
  EXPECT_TRUE(calls.empty());
  StepSeconds(0.1f);
  EXPECT_EQ(calls, (std::vector<std::string>{"play Sound/tap 100"}));
  StepSeconds(0.6f);
  EXPECT_FALSE(source->isPlaying());
  EXPECT_EQ(calls.back(), "stop 1");
}

TEST_F(AudioTest, PauseHoldsThePlaceAndUnpauseGoesOn) {
  UseFakeBackend();
  source->SetClip("Sound/tap");
  source->Play();
  StepSeconds(0.25f);
  source->Pause();
  EXPECT_FALSE(source->isPlaying());
  float at = source->time();
  // The paused second must add nothing. The clip stands at 0.25 s, reaches 0.45 s after the next
  // 0.2 s and passes its 0.5 s end with the last 0.1 s.
  StepSeconds(1);
  EXPECT_FLOAT_EQ(source->time(), at);
  source->UnPause();
  EXPECT_TRUE(source->isPlaying());
  StepSeconds(0.2f);
  EXPECT_TRUE(source->isPlaying());
  StepSeconds(0.1f);
  EXPECT_FALSE(source->isPlaying());
  EXPECT_EQ(calls[1], "pause 1");
  EXPECT_EQ(calls[2], "resume 1");
}

TEST_F(AudioTest, LoopMuteAndVolumeReachTheBackend) {
  UseFakeBackend();
  source->SetClip("Sound/bgm");
  source->loop = true;
  source->Play();
  // A 1 s clip wraps twice in 2.5 s and stands at 0.5 s. The backend loops by itself, so there is
  // still just one play call.
  StepSeconds(2.5f);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_NEAR(source->time(), 0.5f, 0.02f);
  source->mute = true;
  Step();
  // Both changes fall before the same step, so the backend hears only the final 25 and never a
  // return to 100.
  source->mute = false;
  source->volume = 0.25f;
  Step();
  EXPECT_EQ(calls,
            (std::vector<std::string>{"play Sound/bgm 100 loop", "volume 1 0", "volume 1 25"}));
  EXPECT_TRUE(engine::Audio::Played()[0].loop);
}

TEST_F(AudioTest, StopEndsOneShotsAndDestroyingSilencesTheSource) {
  UseFakeBackend();
  source->SetClip("Sound/bgm");
  source->Play();
  source->PlayOneShot(engine::AudioClip::Load("Sound/tap"), 0.5f);
  EXPECT_TRUE(engine::Audio::Played()[1].oneShot);
  EXPECT_EQ(calls, (std::vector<std::string>{"play Sound/bgm 100", "play Sound/tap 50"}));
  source->Stop();
  EXPECT_FALSE(source->isPlaying());
  // Two plays and two stops. The next Play therefore gets voice 3, which the destroyed source has
  // to stop.
  EXPECT_EQ(calls.size(), 4u);  // both voices stopped
  source->Play();
  engine::Destroy(source->gameObject());
  Step();
  EXPECT_EQ(calls.back(), "stop 3");
}

TEST_F(AudioTest, MissingClipIsRecordedButDoesNotPlayOn) {
  UseFakeBackend();
  source->SetClip("Sound/none");
  source->Play();
  EXPECT_TRUE(engine::Audio::WasPlayed("Sound/none"));
  // A missing clip has length 0, so the first step with time in it ends the play. It never got a
  // voice, so no stop is sent either.
  Step();
  EXPECT_FALSE(source->isPlaying());
  EXPECT_TRUE(calls.empty());  // nothing to sound
  source->clip = nullptr;
  // With no clip at all, Play warns and returns before recording anything.
  source->Play();
  EXPECT_TRUE(Logged("without a clip"));
}

TEST_F(AudioTest, AGameThatPlaysForHoursKeepsABoundedRecordOfItsNewestPlays) {
  source->SetClip("Sound/tap");
  for (int i = 0; i < 5000; ++i) {
    // A different volume for each play lets the last entry be recognised as the newest.
    source->volume = float(i) / 5000;
    source->Play();
  }
  const auto& played = engine::Audio::Played();
  // The record swings between 513 and 1024 entries once it has filled up; after 5000 plays it
  // holds 904.
  EXPECT_LE(played.size(), engine::Audio::kPlaysKept);
  EXPECT_GE(played.size(), engine::Audio::kPlaysKept / 2);
  EXPECT_FLOAT_EQ(played.back().volume, 4999.0f / 5000);
  EXPECT_TRUE(engine::Audio::WasPlayed("Sound/tap"));
}

TEST_F(AudioTest, PlayOnAwakeAndResetClearsTheRecord) {
  auto* go = engine::GameObject::Create("bgm");
  // The source plays from OnEnable, so the clip and the flag must be set before the object becomes
  // active.
  go->SetActive(false);
  auto* s = go->AddComponent<engine::AudioSource>();
  s->SetClip("Sound/bgm");
  s->playOnAwake = true;
  go->SetActive(true);
  EXPECT_TRUE(s->isPlaying());
  go->SetActive(false);
  EXPECT_FALSE(s->isPlaying());
  engine::Engine::Reset();
  EXPECT_TRUE(engine::Audio::Played().empty());
}

}  // namespace
