/*
 * Drives the audio and sprite controllers against a loopback file server that serves small
 * generated bundles. The fixture builds controllers on inactive objects, so each test finishes the
 * setup and then triggers the fetch by activating the object. Tests that expect sound at once call
 * Warm first, which makes the bundle answer inside the controller's own request; the others step
 * frames until an answer arrives.
 */
#include "net/asset_bundle_controller.h"

#include <gtest/gtest.h>

#include "net/bundle_fixture.h"
#include "platform/prefs.h"

namespace {

using namespace QV::AssetBundle;

// A mono 16-bit PCM WAV of `samples` silent samples at 8 kHz.
std::string WavBytes(int samples) {
  // Copies the value's bytes as they lie in memory, which gives the little-endian order WAV needs
  // on a little-endian host.
  auto u32 = [](uint32_t v) { return std::string(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [](uint16_t v) { return std::string(reinterpret_cast<const char*>(&v), 2); };
  const uint32_t data = uint32_t(samples) * 2;
  // The RIFF size leaves out its own first 8 bytes: 4 for WAVE, 24 for the format chunk and 8 for
  // the data header make 36, plus the samples. For 800 samples the data is 1600 bytes and the
  // field holds 1636.
  return "RIFF" + u32(36 + data) + "WAVE" + "fmt " + u32(16) + u16(1) + u16(1) + u32(8000) +
         u32(16000) + u16(2) + u16(16) + "data" + u32(data) + std::string(data, '\0');
}

// Controllers on the loopback file server's folder.
class TestAudioController : public AssetBundleAudioControllerBase {
 public:
  std::string folder;
  std::string Url() const override { return folder; }
};
class TestSpriteController : public AssetBundleSpriteControllerBase {
 public:
  std::string folder;
  std::string Url() const override { return folder; }
};

class AssetBundleControllerTest : public net::testing::BundleTest {
 protected:
  void SetUp() override {
    BundleTest::SetUp();
    // 80000 samples at 8 kHz last ten seconds, long enough for the music to be still playing when
    // a test checks it; the tap sound lasts a tenth of a second.
    Serve("sound", {{"bgm_town.wav", WavBytes(80000)},
                    {"bgm_shop.wav", WavBytes(80000)},
                    {"se_tap.wav", WavBytes(800)}});
    Serve("icons", {{"Wall.png", net::testing::PngBytes(3, 3, {1, 1, 1, 255})}});
  }

  // A controller on its own object, inactive until the test enables it.
  template <class C>
  C* Make(const std::string& name, const std::string& bundle, const std::string& file) {
    auto* go = engine::GameObject::Create(name);
    // Deactivated before the component is added, so enabling cannot run with the folder and names
    // still empty.
    go->SetActive(false);
    C* c = go->AddComponent<C>();
    c->folder = server_.Url(kFolder);
    c->_assetBundleName = bundle;
    c->_fileName = file;
    return c;
  }
  TestAudioController* Audio(const std::string& name, const std::string& file, bool bgm) {
    auto* c = Make<TestAudioController>(name, "Sound", file);
    c->_bgm = bgm;
    // LoadAsset gives up when _target is empty and does not look for a source itself, so the
    // target is assigned here.
    c->_target = c->gameObject()->AddComponent<engine::AudioSource>();
    return c;
  }
  // Loads the bundle once, so controllers are answered inside their request.
  void Warm(const std::string& bundle) {
    net::testing::RecordingListener l;
    // Asks for version 1, the controllers' default, so their later requests accept this cached
    // loader instead of replacing it.
    AssetBundleLoaderManager::LoadAssetBundleFromCacheOrDownload(&l, BundleUrl(bundle), 1, {});
    ASSERT_TRUE(StepUntil([&] { return l.answered(); }));
  }
};

TEST_F(AssetBundleControllerTest, SecondBackgroundMusicStopsTheFirst) {
  Warm("sound");
  auto* town = Audio("Town", "bgm_town", true);
  auto* shop = Audio("Shop", "bgm_shop", true);
  town->gameObject()->SetActive(true);
  ASSERT_NE(town->AudioSource()->clip, nullptr);
  EXPECT_TRUE(town->AudioSource()->isPlaying());
  EXPECT_TRUE(town->AudioSource()->loop);
  EXPECT_EQ(AssetBundleAudioControllerBase::Bgm(), town);

  // Taking over happens inside activation: shop's Play finds town current, stops it and then
  // becomes current.
  shop->gameObject()->SetActive(true);
  EXPECT_EQ(AssetBundleAudioControllerBase::Bgm(), shop);
  EXPECT_FALSE(town->AudioSource()->isPlaying());
  EXPECT_TRUE(shop->AudioSource()->isPlaying());
}

TEST_F(AssetBundleControllerTest, ButtonClickPlaysAndIsRegisteredOnce) {
  Warm("sound");
  auto* tap = Audio("Tap", "se_tap", false);
  tap->_onEnable = true;
  tap->_button = tap->gameObject()->AddComponent<engine::ui::Button>();
  tap->gameObject()->SetActive(true);
  // The second activation runs EnableStep again, which would leave two click entries if the first
  // were not removed.
  tap->gameObject()->SetActive(false);
  tap->gameObject()->SetActive(true);
  EXPECT_EQ(tap->_button->onClick.size(), 1u);
  tap->AudioSource()->Stop();
  // The source was stopped directly, so _mode is brought into line by hand; the click then takes
  // the Play branch rather than resuming.
  tap->_mode = AssetBundleAudioControllerBase::Mode::Stop;
  engine::ui::Execute(tap->_button->onClick);
  EXPECT_TRUE(tap->AudioSource()->isPlaying());
}

TEST_F(AssetBundleControllerTest, PlayBeforeTheClipArrivesIsIgnored) {
  // The gate holds the reply back, so the object is enabled and Play is tried while there is no
  // clip.
  server_.Gate(std::string(kFolder) + "late",
               {200, net::testing::ZipBytes({{"se.wav", WavBytes(8)}}), "application/zip"});
  auto* c = Audio("Late", "se", false);
  c->_assetBundleName = "Late";  // requested in lower case
  c->gameObject()->SetActive(true);
  EXPECT_FALSE(c->AudioSource()->isPlaying());
  EXPECT_EQ(c->_mode, AssetBundleAudioControllerBase::Mode::None);
  server_.OpenGate();
  ASSERT_TRUE(StepUntil([&] { return c->IsComplete(); }));
  EXPECT_NE(c->AudioSource()->clip, nullptr);
}

TEST_F(AssetBundleControllerTest, SoundPreferencesPersistAndApply) {
  // No controller is registered yet, so this call only stores the value.
  AssetBundleAudioControllerBase::SetMuteSe(true);
  EXPECT_EQ(platform::PlayerPrefs::GetInt(AssetBundleAudioControllerBase::MuteSeKey), 1);
  engine::Engine::Reset();  // a new process reads what was written to disk
  EXPECT_TRUE(AssetBundleAudioControllerBase::MuteSe());
  EXPECT_FALSE(AssetBundleAudioControllerBase::MuteBgm());
  EXPECT_FLOAT_EQ(AssetBundleAudioControllerBase::VolumeBgm(), 1);

  Warm("sound");
  auto* se = Audio("Tap", "se_tap", false);
  se->_volume = 0.5f;
  AssetBundleAudioControllerBase::AddAssetBundleAudioControllerBaseList(se);
  AssetBundleAudioControllerBase::AddAssetBundleAudioControllerBaseList(se);
  // Playing on activation applies the stored mute, which was set before this controller existed.
  se->gameObject()->SetActive(true);
  EXPECT_TRUE(se->AudioSource()->mute);
  AssetBundleAudioControllerBase::SetVolumeSe(0.8f);
  EXPECT_FLOAT_EQ(se->AudioSource()->volume, 0.4f) << "the controller's own factor applies";
  AssetBundleAudioControllerBase::SetMuteSe(false);
  EXPECT_FALSE(se->AudioSource()->mute);
}

TEST_F(AssetBundleControllerTest, SpriteControllerFetchesOrKeepsItsSprite) {
  auto* ok = Make<TestSpriteController>("Icon", "Icons", "Wall");
  ok->_target = ok->Target();
  int successes = 0;
  ok->SetOnSuccess({"count", [&] { ++successes; }});
  // Uses the same key as the line before, so it replaces that action and the counter reaches 1,
  // not 2.
  ok->SetOnSuccess({"count", [&] { ++successes; }});
  ok->gameObject()->SetActive(true);
  ASSERT_TRUE(StepUntil([&] { return ok->IsComplete(); }));
  ASSERT_NE(ok->Target()->sprite, nullptr);
  EXPECT_EQ(ok->Target()->sprite->name, "Wall");
  EXPECT_EQ(successes, 1) << "one registration per key";

  server_.ReplyStatus(std::string(kFolder) + "gone", 404);
  auto* bad = Make<TestSpriteController>("Gone", "gone", "Wall");
  bad->_target = bad->Target();
  auto old = engine::Sprite::Placeholder("old");
  // The failure path never calls SetAsset, so a sprite set beforehand must survive the 404.
  bad->Target()->sprite = old;
  bool failed = false;
  bad->SetOnFailure({"f", [&] { failed = true; }});
  bad->gameObject()->SetActive(true);
  ASSERT_TRUE(StepUntil([&] { return failed; }));
  EXPECT_EQ(bad->Target()->sprite, old);
  EXPECT_FALSE(bad->IsComplete());
}

}  // namespace
