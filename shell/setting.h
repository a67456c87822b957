#pragma once
// Setting: the settings window. Its switches write straight into the player
// record or the preferences; its marks are refreshed every frame from the
// stored values, so a change made elsewhere shows at once. The rows are laid
// out once at creation: rows that do not apply (before the first clear, or
// pet rows where the pet half is off) are hidden and the rows below close up.
//
//   setting->Open();
//   button->onClick.push_back(engine::ui::Callback(settingObject, "ToggleMute"));

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "engine/ui/sprite_widget.h"
#include "shell/message_window.h"
#include "shell/name_input_window.h"

class Setting : public engine::Behaviour {
 public:
  static constexpr const char* SettingNameDispKey = "SettingNameDispKey";
  static constexpr int NotificationMax = 4;

  // One row of the window.
  class Contents {
   public:
    engine::Ref<engine::GameObject> col;
    bool catOnly = false;
    bool androidOnly = false;
    bool delete_ = false;  // removed from the layout ("delete" is a keyword here)
    bool stageOneClear = false;
    engine::Vector3 distance{};  // offset from the row above, filled by the layout
  };

  // ---- scene data
  std::vector<Contents> contentsList;
  engine::Ref<engine::ui::SpriteWidget> settingLogo;
  bool settingLogoFade = false;
  engine::Ref<MessageWindow> window;
  engine::Ref<engine::GameObject> Filter;
  engine::Ref<engine::ui::SpriteWidget> lifeNotificationLabel, babyNotificationLabel,
      pushNotificationLabel, languageLabel, buttonLanguageLabel, nameInputLabel, helpLabel,
      catNameLabel, privacyPolicyLabel, desLabel, seLabel, trainingNotificationLabel;
  engine::Ref<NameInputWindow> nameInputWindow;
  engine::Ref<engine::ui::Label> deviceChangeCodeTitleLabel, deviceChangeCodeDesLabel;
  engine::Ref<engine::ui::SpriteWidget> SoundCheckSprite, SECheckSprite,
      lifeNotificationCheckSprite, babyNotificationCheckSprite, pushNotificationCheckSprite,
      TrainingNotificationCheckSprite, nameDispCheckSprite;
  engine::Ref<engine::ui::SpriteWidget> LanguageJpCheckSprite, LanguageEnCheckSprite,
      LanguageCnCheckSprite, LanguageTwCheckSprite;
  engine::Ref<engine::ui::SpriteWidget> ButtonLanguageJpCheckSprite, ButtonLanguageEnCheckSprite,
      ButtonLanguageCnCheckSprite, ButtonLanguageTwCheckSprite;
  engine::Ref<engine::ui::Label> contactIDLabel, contactButtonLabel, inputButtonLabel;
  engine::Ref<engine::ui::Slider> bgmVolume, seVolume;
  engine::Ref<engine::ui::SpriteWidget> cageStartCheckSprite, stageSelectStartCheckSprite;
  std::vector<engine::Ref<engine::ui::SpriteWidget>> harvestNotificationCheckSpriteList;
  engine::Ref<engine::ui::SpriteWidget> favoriteIcon;
  engine::Ref<engine::GameObject> commnetInputWindow;  // receives "Open"

  bool create = false;

  // Names are displayed: the preference is 1 (default 1).
  static bool SettingNameDispFlag();
  static void set_SettingNameDispFlag(bool on);
  // The privacy-policy page (a setting).
  static std::string PrivacyPolicyURL();

  void Open();
  void Close();
  void ToggleMute();
  void ToggleMuteSE();
  void ToggleNotification();
  void ToggleBabyNotification();
  void TogglePushNotification();
  void ToggleTrainingNotification();
  void ToggleNameDisp();
  void SetNormalLanguage(const std::string& language);
  void SetButtonLanguage(const std::string& language);
  void InitLanguage() { LanguageSpriteUpdate(); }
  void InitButtonLanguage() { ButtonLanguageSpriteUpdate(); }
  void SetBGMVolume();
  void SetSEVolume();
  void CageStart();
  void StageSelectStart();
  // `type` is the decimal text of one harvest notice type ("1", "2", "4", "8").
  void SetHarvestNotification(const std::string& type);
  void OpenNameInputWindow();
  void OpenCommentInputWindow();
  void OpenPlivacyPolicy();

  // Creation steps.
  void InitSetting();
  void InitVolume();
  void InitChangeDeviceCodeText();
  void FillLanguageTexts();
  // Refresh steps.
  void MuteButtonSpriteUpdate();
  void MuteSEButtonSpriteUpdate();
  void LifeNotificationSpriteUpdate();
  void BabyNotificationSpriteUpdate();
  void PushNotificationSpriteUpdate();
  void TrainingNotificationSpriteUpdate();
  void NameDispSpriteUpdate();
  void LanguageSpriteUpdate();
  void ButtonLanguageSpriteUpdate();
  void CageStartSpriteUpdate();
  void HarvestNotificationSpriteUpdate();
  void UpdateContactID();
  void UpdateFavoriteAnimal();

  void Awake() override;
  void Update() override;
  const engine::MethodTable* GetMethods() const override;

 private:
  void LayoutRows();
};
