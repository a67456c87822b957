/*
 * Checks the settings window on a shell from the fixture, by calling its operations and looking at
 * marks, row positions and stored values. Make builds the shell first, then the window with its
 * rows and marks, and creation is complete once it returns, so a test calls it before using the
 * helpers that read the window. Changes written straight into the record are looked at after a
 * Step, while changes made through an operation are checked without one.
 */
#include "shell/setting.h"

#include <gtest/gtest.h>

#include "engine/audio/audio.h"
#include "engine/ui/ui_root.h"
#include "platform/link_opener.h"
#include "platform/prefs.h"
#include "shell/dialog_widgets.h"
#include "shell/localization_custom.h"
#include "shell/shell_fixture.h"

namespace {

using engine::GameObject;
using platform::PlayerPrefs;
using Slot = LocalizationCustom::LocalizeType;
using Notice = SaveData::HarvestNotificationType;

// A row's flags in the scene, top to bottom at y = 0, -60, -130, -210, -300.
struct RowSpec {
  // A spec of {true} sets just the first-clear flag, {false, true} just the pet flag, and {}
  // neither.
  bool stageOneClear = false;
  bool catOnly = false;
};
// The gaps are 60, 70, 80 and 90, all different, so a row placed with the wrong gap lands at a
// wrong y. With five entries, Make takes at most five rows.
constexpr float kRowY[] = {0, -60, -130, -210, -300};

class SettingTest : public ShellTest {
 protected:
  // The window over a shell whose pet switch is `pets`, with rows as given.
  Setting* Make(bool pets, std::vector<RowSpec> rows = {}, bool cleared = false) {
    MakeShell([&](MainManager& m) {
      m.catFlag_ = pets;
      AddSounds(m);
    });
    // Has to come before the window is made, because the layout looks at the stage stars once, at
    // creation.
    if (cleared) owner->data.stageStars = {3};
    // The batch lasts to the end of Make: rows and marks are attached after AddComponent, yet
    // creation has to find them there when it lays out the rows and sets the marks.
    engine::CreationBatch batch;
    GameObject* ui = engine::ui::UiRoot::Create()->gameObject();
    GameObject* go = engine::ui::CreateChild(ui, "Setting");
    setting = go->AddComponent<Setting>();
    GameObject* body = engine::ui::CreateChild(go, "Body");
    for (size_t i = 0; i < rows.size(); ++i) {
      GameObject* col = engine::ui::CreateChild(body, "Row" + std::to_string(i));
      col->transform().set_localPosition({10, kRowY[i], 0});
      Setting::Contents row;
      row.col = col;
      row.stageOneClear = rows[i].stageOneClear;
      row.catOnly = rows[i].catOnly;
      setting->contentsList.push_back(row);
    }
    auto mark = [&](const std::string& name) {
      return dialog_widgets::Sprite(body, name, "setting_check", 30, 30, 5);
    };
    setting->SoundCheckSprite = mark("Sound");
    setting->SECheckSprite = mark("SE");
    setting->lifeNotificationCheckSprite = mark("Life");
    setting->babyNotificationCheckSprite = mark("Baby");
    setting->pushNotificationCheckSprite = mark("Push");
    setting->TrainingNotificationCheckSprite = mark("Training");
    setting->nameDispCheckSprite = mark("NameDisp");
    // The English and Chinese marks stay empty, so the language updates here also run with missing
    // references.
    setting->LanguageJpCheckSprite = mark("Jp");
    setting->LanguageTwCheckSprite = mark("Tw");
    setting->ButtonLanguageJpCheckSprite = mark("ButtonJp");
    setting->ButtonLanguageTwCheckSprite = mark("ButtonTw");
    setting->cageStartCheckSprite = mark("Cage");
    setting->stageSelectStartCheckSprite = mark("StageSelect");
    for (int i = 0; i < 4; ++i)
      setting->harvestNotificationCheckSpriteList.push_back(mark("Harvest" + std::to_string(i)));
    setting->pushNotificationLabel = mark("PushCaption");
    setting->contactIDLabel = dialog_widgets::Text(body, "ContactID", "", 20, 5);
    setting->contactButtonLabel = dialog_widgets::Text(body, "ContactCaption", "", 20, 5);
    setting->deviceChangeCodeTitleLabel = dialog_widgets::Text(body, "ChangeTitle", "", 20, 5);
    return setting;
  }
  float Y(size_t row) const {
    return setting->contentsList[row].col->transform().localPosition().y;
  }
  bool Shown(size_t row) const { return setting->contentsList[row].col->activeSelf(); }
  static bool On(const engine::Ref<engine::ui::SpriteWidget>& mark) {
    return mark->gameObject()->activeSelf();
  }
  // Follows each entry without a test, so it must not be called once an entry has been set to
  // null.
  std::vector<bool> HarvestMarks() const {
    std::vector<bool> out;
    for (const auto& m : setting->harvestNotificationCheckSpriteList) out.push_back(On(m));
    return out;
  }

  // Null until Make has run.
  Setting* setting = nullptr;
};

TEST_F(SettingTest, ANewPlayerLosesTheFirstClearRowsAndTheRestCloseUp) {
  // No stars are given, so the two flagged rows, 1 and 3, are deleted.
  Make(true, {{}, {true}, {}, {true}, {}});
  EXPECT_TRUE(setting->create);
  EXPECT_EQ((std::vector<bool>{Shown(0), Shown(1), Shown(2), Shown(3), Shown(4)}),
            (std::vector<bool>{true, false, true, false, true}));
  EXPECT_EQ(Y(0), 0);
  EXPECT_EQ(Y(2), -70) << "row 2 keeps its 70 gap to the row above, now row 0";
  EXPECT_EQ(Y(4), -160) << "-70 plus its own 90 gap";
  // The gap is a full vector. Its x part is 0 between these rows, so the column stays at 10.
  EXPECT_EQ(setting->contentsList[4].col->transform().localPosition().x, 10);
}

TEST_F(SettingTest, TheFirstRowGoneTheNextTakesItsPlace) {
  // Row 1 takes the first row's y of 0 instead of its own -60; row 2 then follows at its measured
  // gap of 130 - 60 = 70.
  Make(true, {{true}, {}, {}});
  EXPECT_FALSE(Shown(0));
  EXPECT_EQ(Y(1), 0);
  EXPECT_EQ(Y(2), -70);
}

TEST_F(SettingTest, PetRowsHideWithThePetHalfOffEvenWithNothingDeleted) {
  // No row carries the first-clear flag, so nothing is deleted; the layout runs just because pets
  // are off.
  Make(false, {{}, {false, true}, {}});
  EXPECT_FALSE(Shown(1));
  EXPECT_EQ(Y(2), -70);
}

TEST_F(SettingTest, WithThePetHalfOnAndNothingDeletedTheSceneLayoutStands) {
  // Row 1 carries both flags but stays, since there is a star and pets are on.
  Make(true, {{}, {true, true}, {}}, /*cleared=*/true);
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_TRUE(Shown(i));
    EXPECT_EQ(Y(i), kRowY[i]);
  }
  // A measured gap would be -70, so 0 shows that the layout returned early.
  EXPECT_EQ(setting->contentsList[2].distance.y, 0) << "no gaps measured";
}

TEST_F(SettingTest, MusicAndEffectSwitchesStopAndStartTheSound) {
  Make(true);
  // Without music there would be no source to stop, and ToggleMute would return after storing the
  // flag.
  manager->SetBGM(MainManager::BgmType::BgmCage);
  ASSERT_TRUE(manager->bgm);
  ASSERT_TRUE(manager->bgm->isPlaying());
  setting->ToggleMute();
  EXPECT_TRUE(owner->data.muteFlag);
  EXPECT_FALSE(manager->bgm->isPlaying());
  EXPECT_FALSE(On(setting->SoundCheckSprite));
  setting->ToggleMute();
  EXPECT_TRUE(manager->bgm->isPlaying());
  EXPECT_TRUE(On(setting->SoundCheckSprite));

  manager->PlaySound(MainManager::Sound("Gong"));
  setting->ToggleMuteSE();
  EXPECT_TRUE(owner->data.muteSEFlag);
  EXPECT_FALSE(manager->soundList[int(MainManager::Sound("Gong"))]->isPlaying());
  // Clears what the gong left behind, so that an entry found below could come only from switching
  // effects back on.
  engine::Audio::ClearPlayed();
  setting->ToggleMuteSE();
  EXPECT_FALSE(owner->data.muteSEFlag);
  EXPECT_TRUE(engine::Audio::Played().empty()) << "switching effects on plays nothing";
}

TEST_F(SettingTest, TheMarksFollowTheStoredValuesEveryFrame) {
  Make(true);
  Step();
  struct Mark {
    const engine::Ref<engine::ui::SpriteWidget>& sprite;
    bool shownByDefault;
  } marks[] = {
      {setting->SoundCheckSprite, true},
      {setting->SECheckSprite, true},
      {setting->lifeNotificationCheckSprite, true},
      {setting->babyNotificationCheckSprite, true},
      {setting->pushNotificationCheckSprite, true},
      {setting->TrainingNotificationCheckSprite, true},
      {setting->nameDispCheckSprite, true},
  };
  for (const Mark& m : marks) EXPECT_EQ(On(m.sprite), m.shownByDefault);
  // This flag and the training one put their marks out when true; the baby flag does so when
  // false.
  owner->data.notificationFlag = true;  // changed elsewhere
  owner->data.babyNotificationFlag = false;
  owner->data.trainingNotificationFlag = true;
  Step();
  EXPECT_FALSE(On(setting->lifeNotificationCheckSprite));
  EXPECT_FALSE(On(setting->babyNotificationCheckSprite));
  EXPECT_FALSE(On(setting->TrainingNotificationCheckSprite));
  // No Step comes between this call and the checks: the operation redraws its mark itself.
  setting->TogglePushNotification();
  EXPECT_FALSE(owner->data.pushNotificationFlag);
  EXPECT_FALSE(On(setting->pushNotificationCheckSprite));

  owner->data.resisteredId = "R77";
  setting->settingLogoFade = true;
  // The flag now asks for a lit mark, so a mark that is still out shows that the fade held it
  // back.
  owner->data.notificationFlag = false;
  Step();
  EXPECT_FALSE(On(setting->lifeNotificationCheckSprite)) << "marks rest while the logo fades";
  EXPECT_EQ(setting->contactIDLabel->text(), "R77") << "the contact id still updates";
  EXPECT_EQ(setting->contactButtonLabel->text(), LocalizationCustom::Get("81", Slot::Button));
}

TEST_F(SettingTest, NameDisplayAndItsOddStoredValues) {
  Make(true);
  EXPECT_TRUE(Setting::SettingNameDispFlag()) << "default 1";
  // A value that is neither 0 nor 1 reads as off, so the first toggle below writes 1 and the
  // second 0.
  PlayerPrefs::SetInt("SettingNameDispKey", 7);
  EXPECT_FALSE(Setting::SettingNameDispFlag());
  setting->ToggleNameDisp();
  EXPECT_EQ(PlayerPrefs::GetInt("SettingNameDispKey"), 1);
  setting->ToggleNameDisp();
  EXPECT_EQ(PlayerPrefs::GetInt("SettingNameDispKey"), 0);
  EXPECT_FALSE(On(setting->nameDispCheckSprite));
}

TEST_F(SettingTest, HarvestSwitchesAndTheAfterClearChoiceSaveAtOnce) {
  Make(true);
  EXPECT_EQ(HarvestMarks(), (std::vector<bool>{true, true, true, true}));
  EXPECT_FALSE(On(setting->cageStartCheckSprite)) << "a new record leads on to the stages";
  EXPECT_TRUE(On(setting->stageSelectStartCheckSprite));

  setting->SetHarvestNotification("4");
  // A fresh record holds 256, the after-clear cage choice switched off. Switching type 4 off adds
  // its bit: 256 + 4 = 260.
  EXPECT_EQ(owner->data.harvestNotification, 256 | 4);
  EXPECT_EQ(IntRow(int(SaveData::tbl_data_int_index::harvestNotification)), 260) << "saved";
  // In the order 1, 2, 4, 8 type 4 is the third mark.
  EXPECT_EQ(HarvestMarks(), (std::vector<bool>{true, true, false, true}));
  setting->SetHarvestNotification("4");
  EXPECT_EQ(owner->data.harvestNotification, 256);
  setting->SetHarvestNotification("x");
  EXPECT_EQ(owner->data.harvestNotification, 256);

  // Turning the cage choice on clears bit 256, the last one still set, which leaves 0.
  setting->CageStart();
  EXPECT_EQ(owner->data.harvestNotification, 0);
  EXPECT_TRUE(On(setting->cageStartCheckSprite));
  setting->StageSelectStart();
  EXPECT_EQ(IntRow(int(SaveData::tbl_data_int_index::harvestNotification)), 256);
  EXPECT_FALSE(On(setting->cageStartCheckSprite));

  // With the first entry absent, the second mark stands for the first type.
  setting->harvestNotificationCheckSpriteList[0] = nullptr;
  // The empty entry is passed over, so the mark at index 1 goes out with type 1, while the one at
  // index 2 stands for type 2 and stays lit.
  setting->SetHarvestNotification("1");
  EXPECT_FALSE(On(setting->harvestNotificationCheckSpriteList[1]));
  EXPECT_TRUE(On(setting->harvestNotificationCheckSpriteList[2]));
}

TEST_F(SettingTest, LanguagesVolumesCaptionsAndLinks) {
  // Both languages are set before Make, since creation reads them for its captions and marks.
  LocalizationCustom::SetLanguage("Japanese", Slot::Normal);
  LocalizationCustom::SetLanguage("Japanese", Slot::Button);
  MainManager::set_BGMVolume(0.25f);
  Make(true);
  EXPECT_EQ(setting->pushNotificationLabel->spriteName(), "Sprite/Setting/setting_push");
  EXPECT_EQ(setting->deviceChangeCodeTitleLabel->text(),
            LocalizationCustom::Get("243", Slot::Normal));
  EXPECT_TRUE(On(setting->LanguageJpCheckSprite));
  setting->SetNormalLanguage("Taiwan");
  EXPECT_EQ(LocalizationCustom::GetLanguage(Slot::Normal), "Taiwan");
  EXPECT_EQ(LocalizationCustom::GetLanguage(Slot::Button), "Japanese");
  EXPECT_TRUE(On(setting->LanguageTwCheckSprite));
  EXPECT_FALSE(On(setting->LanguageJpCheckSprite));
  EXPECT_TRUE(On(setting->ButtonLanguageJpCheckSprite));

  auto* slider = engine::GameObject::Create("Slider")->AddComponent<engine::ui::Slider>();
  // Binds by method name, so the window's method table is tested along the way.
  slider->onChange.push_back(engine::ui::Callback(setting->gameObject(), "SetSEVolume"));
  setting->seVolume = slider;
  // Setting the value runs the callback, during which this slider is the current one that
  // SetSEVolume reads.
  slider->set_value(0.5f);
  EXPECT_FLOAT_EQ(MainManager::SEVolume(), 0.5f);
  auto* music = engine::GameObject::Create("Music")->AddComponent<engine::ui::Slider>();
  music->onChange.push_back(engine::ui::Callback(setting->gameObject(), "SetBGMVolume"));
  setting->bgmVolume = music;
  // The music slider was attached after creation, so the stored 0.25 has to be pulled in by a
  // direct call.
  setting->InitVolume();
  EXPECT_FLOAT_EQ(music->value(), 0.25f);
  EXPECT_FLOAT_EQ(slider->value(), 0.5f);
  music->set_value(0.75f);
  EXPECT_FLOAT_EQ(MainManager::BGMVolume(), 0.75f);
  EXPECT_FLOAT_EQ(MainManager::SEVolume(), 0.5f);

  setting->OpenPlivacyPolicy();
  ASSERT_EQ(platform::LinkOpener::Opened().size(), 1u);
  EXPECT_EQ(platform::LinkOpener::Opened()[0], Setting::PrivacyPolicyURL());
}

// The lines the window fills itself follow a language change at once.
TEST_F(SettingTest, TheDataTransferLinesFollowALanguageChangeAtOnce) {
  LocalizationCustom::SetLanguage("Japanese", Slot::Normal);
  Make(true);
  // Make leaves this label empty. It is added after creation, so its first text needs the direct
  // call below.
  setting->deviceChangeCodeDesLabel = dialog_widgets::Text(setting->gameObject(), "Des", "", 20, 5);
  setting->InitChangeDeviceCodeText();
  EXPECT_EQ(setting->deviceChangeCodeTitleLabel->text(), "データ引き継ぎ");
  // The language change refills both lines itself, without a Step or another direct call.
  setting->SetNormalLanguage("English");
  EXPECT_EQ(setting->deviceChangeCodeTitleLabel->text(), "Device change code");
  EXPECT_EQ(setting->deviceChangeCodeDesLabel->text(),
            "Issue a change code before you move to a new device.");
  setting->SetNormalLanguage("Japanese");
  EXPECT_EQ(setting->deviceChangeCodeTitleLabel->text(), "データ引き継ぎ");
}

}  // namespace
