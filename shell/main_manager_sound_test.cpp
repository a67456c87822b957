/*
 * Exercises the manager's effects and music on a shell whose source lists are filled by AddSounds.
 * Tests read the result in two ways: from the sources' own state, and from the engine's log of
 * plays, which is cleared before a step whose plays matter. Mute switches are set directly on the
 * player's record, while volumes go through the preferences. The last test covers the component
 * that plays an effect by its name.
 */
#include <gtest/gtest.h>

#include "platform/prefs.h"
#include "shell/play_sound.h"
#include "shell/shell_fixture.h"

namespace {

using Bgm = MainManager::BgmType;

class SoundTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    MakeShell(AddSounds);
    owner->data.logoutTime = engine::Clock::NowTicks();
  }
  // Indexes the list directly, so the checks do not depend on the manager's own lookup.
  engine::AudioSource* Effect(MainManager::SoundType t) { return manager->soundList[int(t)].get(); }
  static constexpr MainManager::SoundType kTouch = MainManager::Sound("TouchSound");
  static constexpr MainManager::SoundType kGong = MainManager::Sound("Gong");
};

TEST_F(SoundTest, TypesFollowTheNamesTable) {
  EXPECT_EQ(int(MainManager::Sound("BlockClash")), 0);
  EXPECT_EQ(int(kTouch), 9);
  EXPECT_EQ(int(MainManager::Sound("JapaneseBell")), 104);
  // Max is one past the last effect, so it matches the length of the list and is not itself
  // playable.
  EXPECT_EQ(int(MainManager::SoundType::Max), 105);
  EXPECT_EQ(Effect(kTouch)->clip->name, "Sound/SE/TouchSound");
  EXPECT_TRUE(Effect(kTouch)->clip->loaded());
}

TEST_F(SoundTest, MutedEffectsBlockPlaysButNotStops) {
  // Started before muting, so that there is a playing effect for StopSoundAll to stop.
  manager->PlaySound(kGong);
  EXPECT_TRUE(Effect(kGong)->isPlaying());
  owner->data.muteSEFlag = true;
  engine::Audio::ClearPlayed();
  manager->PlaySound(kTouch);
  manager->PlaySound(kTouch, true);
  manager->PlayDelaydSound(kTouch, 1.5f, 0);
  EXPECT_TRUE(engine::Audio::Played().empty());
  EXPECT_FALSE(Effect(kTouch)->isPlaying());
  EXPECT_FLOAT_EQ(Effect(kTouch)->pitch, 1) << "a blocked play leaves the pitch";
  manager->StopSoundAll();
  EXPECT_FALSE(Effect(kGong)->isPlaying());
}

TEST_F(SoundTest, CheckIsPlayDoesNotRestartAndPitchStaysForLaterPlays) {
  manager->PlaySound(kGong);
  engine::Audio::ClearPlayed();
  manager->PlaySound(kGong, true);
  // The gong is still playing, so the checked play must leave no new entry in the log.
  EXPECT_TRUE(engine::Audio::Played().empty());
  manager->PlaySound(kGong);
  EXPECT_EQ(engine::Audio::Played().size(), 1u) << "without the check it restarts";

  manager->PlayDelaydSound(kTouch, 1.2f, 0.3f);
  ASSERT_FALSE(engine::Audio::Played().empty());
  EXPECT_FLOAT_EQ(engine::Audio::Played().back().delay, 0.3f);
  manager->PlaySound(kTouch);
  // The plain play passes no pitch, yet 1.2 is heard because the source kept it from the delayed
  // play.
  EXPECT_FLOAT_EQ(engine::Audio::Played().back().pitch, 1.2f);
  // 105 is the first index past the end and -1 the last one before the start.
  EXPECT_FALSE(manager->CheckSoundExist(105));
  EXPECT_FALSE(manager->CheckSoundExist(-1));
}

TEST_F(SoundTest, MusicStartsWithTheHouseMusicAndIgnoresTypesOutsideTheList) {
  // Stored before the first step, since that is where start-up hands the saved volume to the
  // sources.
  platform::PlayerPrefs::SetFloat(MainManager::AllBGMVolumeSaveKey, 0.8f);
  Step();
  ASSERT_EQ(manager->bgm.get(), manager->bgmList[0].get());
  EXPECT_TRUE(manager->bgm->isPlaying());
  EXPECT_TRUE(manager->_initBGM);
  EXPECT_FLOAT_EQ(manager->bgm->volume, 0.8f);

  // Neither value has an entry in the list, so the first music must stay current.
  manager->SetBGM(Bgm(2));
  manager->SetBGM(Bgm(-1));
  EXPECT_EQ(manager->bgm.get(), manager->bgmList[0].get());
  manager->SetBGM(Bgm::BgmGame);
  EXPECT_FALSE(manager->bgmList[0]->isPlaying());
  EXPECT_TRUE(manager->bgmList[1]->isPlaying());

  manager->SetHalfVolumeBGM();
  // 0.8 x 0.25 = 0.2.
  EXPECT_FLOAT_EQ(manager->bgm->volume, 0.2f);
  manager->SetNormalVolumeBGM();
  EXPECT_FLOAT_EQ(manager->bgm->volume, 0.8f);
  manager->bgm->Stop();
  manager->SetHalfVolumeBGM();
  EXPECT_FLOAT_EQ(manager->bgm->volume, 0.8f) << "not playing: unchanged";

  // The music was stopped above, so the mute switch is the only thing that can keep
  // PauseBGM(false) from starting it.
  owner->data.muteFlag = true;
  manager->PauseBGM(false);
  EXPECT_FALSE(manager->bgm->isPlaying()) << "muted music does not resume";
}

TEST_F(SoundTest, VolumesDefaultToOneAndAreStoredEvenWithoutSources) {
  EXPECT_FLOAT_EQ(MainManager::BGMVolume(), 1);
  EXPECT_FLOAT_EQ(MainManager::SEVolume(), 1);
  // With no music source left, the value must still reach the preferences.
  manager->bgmList.clear();
  manager->SetBGMVolume(0.3f);
  EXPECT_FLOAT_EQ(MainManager::BGMVolume(), 0.3f);
  manager->SetSEVolume(0.6f);
  EXPECT_FLOAT_EQ(Effect(kTouch)->volume, 0.6f);
}

TEST_F(SoundTest, PlaySoundComponentResolvesEveryMemberNameBlockClashIncluded) {
  struct Case {
    const char* name;
    bool resolves;
  };
  // BlockClash has the value 0, which must not be mistaken for "not found". "gong" shows that case
  // matters.
  for (const Case& c : {Case{"BlockClash", true}, Case{"Gong", true}, Case{"gong", false},
                        Case{"NoSuchSound", false}}) {
    SCOPED_TRACE(c.name);
    engine::Audio::ClearPlayed();
    PlaySound* p = nullptr;
    {
      engine::CreationBatch batch;
      // The name and the request are set inside the batch, so both are ready before the step that
      // handles them.
      p = engine::GameObject::Create("Player")->AddComponent<PlaySound>();
      p->soundName = c.name;
      p->play = true;
    }
    Step();
    EXPECT_EQ(p->exist, c.resolves);
    EXPECT_EQ(engine::Audio::WasPlayed(std::string("Sound/SE/") + c.name), c.resolves);
    // A resolved request is cleared once played.
    EXPECT_EQ(p->play, !c.resolves) << "an unresolved request stays";
  }
}

}  // namespace
