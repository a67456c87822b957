#pragma once
// MainManager: the app-wide manager. One live instance, reached through
// MainManager::instance(), kept through scene loads by its scene: start-up
// once per process, the lives timer and the record's countdowns, their
// catch-up after time away, the crash report and login record, pause, resume
// and quit, the display filter, sound, and the local notification schedule.
//
//   MainManager::instance()->PlaySound(MainManager::Sound("TouchSound"));
//   MainManager::instance()->DisplayFillter(true);
//
// The record owner reaches it as its RecordShell. The status backup, the
// server notices and the ad glue are declared here and filled by their own
// screens later (main_manager_later.cpp). Sound: main_manager_sound.cpp;
// notifications: main_manager_notification.cpp.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/core/game_object.h"
#include "shell/localization_custom.h"
#include "shell/sound_names.h"
#include "state/record_links.h"

class SaveData;

class MainManager : public engine::Behaviour, public RecordShell {
 public:
  // ---- fixed values
  static constexpr int crashTime = 600;
  static constexpr float challengeStageSpan = 1800.0f;
  static constexpr int needStage = 10;
  static constexpr float DisplayFillterTime = 3.0f;
  static constexpr const char* settingLanguageKey = "Setting_Language_Key";
  static constexpr const char* settingButtonLanguageKey = "Setting_Language_Button_Key";
  static constexpr const char* settingInitLanguageFlagKey = "Setting_Language_Init_Flag_Key";
  static constexpr const char* DefaultLanguage = "English";
  static constexpr const char* NewsLaterDayKey = "NewsLaterDayKey";
  static constexpr const char* PotDeviceId = "deviceId";
  static constexpr const char* PotSpan = "span";
  static constexpr const char* PotModel = "model";
  static constexpr const char* PotOS = "os";
  static constexpr const char* AllBGMVolumeSaveKey = "AllBGMVolumeSaveKey";
  static constexpr const char* AllSEVolumeSaveKey = "AllSEVolumeSaveKey";
  static constexpr const char* NoLifeFlagKey = "NoLifeFlagKey";
  static constexpr const char* LoadUserStatusZephyl12Key = "LoadUserStatusZephyl12Key";
  static constexpr int PlayNowTime = 259200;
  static constexpr int MorePlayNowTime = 604800;
  static constexpr int RestTimeMin = 300;

  // ---- sound types, numbered by the names table
  enum class BgmType : int { BgmCage = 0, BgmGame = 1 };
  static_assert(SoundNames::BgmTypeNames[0] == "BgmCage" &&
                SoundNames::BgmTypeNames[1] == "BgmGame");
  // 0 to 104 in the order of SoundNames::SoundTypeNames, then Max.
  enum class SoundType : int { Max = int(SoundNames::SoundTypeNames.size()) };
  // The type of an effect's name; an unknown name does not compile.
  static consteval SoundType Sound(std::string_view name) {
    auto index = SoundNames::SoundIndex(name);
    if (!index) UnknownSoundName();
    return SoundType(*index);
  }

  // ---- the live instance and the switches of the process
  static MainManager* instance();
  static bool& IsDebug();
  static bool& FirstUserFlag();
  static bool& FirstHamsterGetFlag();

  // ---- scene data
  bool isDebug = false;
  bool catFlag_ = true;  // the pet and town half is on
  engine::Ref<engine::GameObject> displayFillter;
  std::vector<engine::Ref<engine::AudioSource>> bgmList;
  std::vector<engine::Ref<engine::AudioSource>> soundList;

  // ---- kept by the code
  bool appEnd = false;
  bool initChancePoint = false;
  double playTimeTotal = 0;
  int startTime = 0;
  float displayFillterTimer = 0;
  engine::Ref<engine::AudioSource> bgm;
  bool _initBGM = false;
  // The title's ad flags (filled by the ad glue).
  bool adReferrerFlag = false;
  bool backbuttonAdFlag = false;

  // ---- engine steps
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;
  void OnDestroy() override;

  // ---- start-up and the clocks
  void Init();
  void CheckCrash();
  void InitChancePoint();
  void UpdateChancePoint();
  void InitPlayTime();
  void UpdatePlayTime();
  void InitUserStatus();
  void InitUserLogin();
  void SaveUserLogin();
  // What the engine's pause notification does; also callable by name.
  void ApplicationPause(bool pause);
  void ApplicationQuit();
  void Finish() { ApplicationQuit(); }
  void SetChallengeStage();
  void DisplayFillter(bool show);
  void UpdateDisplayFillter();
  void InitLanguage();
  void SetLanguage(LocalizationCustom::LocalizeType type, const std::string& key);
  static bool SettingInitLanguageFlag();
  static void set_SettingInitLanguageFlag(bool on);
  void UpdateFirstUser();
  static int NewsLaterDay();
  static void set_NewsLaterDay(int days);
  void InitFirstLogin();
  void InitNotification();
  // The dust and collection-wheel timers: same pattern, called by nobody here.
  void InitDustTimer();
  void UpdateDustTimer();
  void InitCollectionGachaTimer();
  void UpdateCollectionGachaTimer();
  void InitStagePlayLockTimer() {}
  void UpdateStagePlayLockTimer() {}

  // ---- sound
  bool CheckSoundExist(int index) const;
  void PlaySound(SoundType type);
  void PlaySound(SoundType type, bool checkIsPlay);
  void PlayDelaydSound(SoundType type, float pitch, float delay);
  void StopSound(SoundType type);
  void StopSoundAll();
  void SetBGM(BgmType type);
  void PauseBGM(bool pause);
  void SetHalfVolumeBGM();
  void SetNormalVolumeBGM();
  static float BGMVolume();
  static void set_BGMVolume(float volume);
  static float SEVolume();
  static void set_SEVolume(float volume);
  void SetBGMVolume(float volume);
  void SetSEVolume(float volume);
  void InitBGM();

  // ---- local notifications
  void SetNotification();
  void SetHarvestNotification(int index, const std::string& key, int harvestNotificationType,
                              float restTime);

  // ---- status backup, notices and ad glue: filled by their own screens
  static bool LoadUserStatusFirst();
  static void set_LoadUserStatusFirst(bool on);
  void LoadUserStatus() {}
  void SaveUserStatus() {}
  void SaveUserStatusFinish() {}
  void SaveUserStatusFailure() {}
  void LoadDataForcing() {}
  void InitAdvertisement() {}
  void InitInformationDailog() {}
  void OpenInformationDialog(int /*dispType*/) {}
  void UpdateInformationDialog() {}
  void InitReferrerAd() {}
  void UpdateSpecialAd() {}
  void UpdateUnityAdsManager() {}
  void PlaySpecialAd(int /*adSetting*/) {}
  void ReferrerInterstitialResult(bool /*result*/) {}
  // Plays the referrer interstitial; `done` gets the ad's result.
  void PlayReferrerInterstitial(std::function<void(bool)> /*done*/) {}

  // ---- the record owner's view
  bool catFlag() const override { return catFlag_; }
  void PlaySound(int soundType) override;
  std::string LocalizationGet(const std::string& key, TextSlot slot) override;
  bool Japanese(TextSlot slot) override;

  const engine::MethodTable* GetMethods() const override;

 private:
  static void UnknownSoundName() {}  // not constexpr: reaching it stops the compile
  // The live record, or nullptr.
  static SaveData* Owner();
  engine::AudioSource* SoundSource(SoundType type) const;
  bool MuteSE() const;
  bool MuteBGM() const;
  bool isInstance_ = false;
};
