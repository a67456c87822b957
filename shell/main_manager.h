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
// The record owner reaches it as its RecordShell, the device change window
// as the StatusBackup. The status backup: main_manager_backup.cpp; the
// server notices: main_manager_notices.cpp; the ad glue:
// main_manager_ads.cpp. Sound: main_manager_sound.cpp; notifications:
// main_manager_notification.cpp.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/core/game_object.h"
#include "engine/ui/label.h"
#include "net/json_manager.h"
#include "shell/ad_placement.h"
#include "shell/cat_atlas_list.h"
#include "shell/localization_custom.h"
#include "shell/message_window.h"
#include "shell/server_replies.h"
#include "shell/sound_names.h"
#include "shell/status_upload.h"
#include "shell/touch_message.h"
#include "state/orm_access.h"
#include "state/record_links.h"

class SaveData;

class MainManager : public engine::Behaviour, public RecordShell, public StatusBackup {
 public:
  // ---- the account replies of the game server
  using UserStatus = MainManagerUserStatus;
  using UserStatusItems = MainManagerUserStatusItems;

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
  bool catFlag_ = true;                    // the pet and town half is on
  engine::Ref<CatAtlasList> catAtlasList;  // the pet, shop and item atlases
  engine::Ref<engine::GameObject> displayFillter;
  std::vector<engine::Ref<engine::AudioSource>> bgmList;
  std::vector<engine::Ref<engine::AudioSource>> soundList;

  // ---- kept by the code
  bool appEnd = false;
  bool registrationFailed = false;  // a request without a device id failed
  bool registering = false;         // an upload without a device id is out
  bool initChancePoint = false;
  double playTimeTotal = 0;
  int startTime = 0;
  float displayFillterTimer = 0;
  engine::Ref<engine::AudioSource> bgm;
  bool _initBGM = false;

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
  // The play-lock wait: the whole seconds away, then each frame's time.
  void InitStagePlayLockTimer();
  void UpdateStagePlayLockTimer();

  // ---- sound
  bool CheckSoundExist(int index) const;
  void PlaySound(SoundType type);
  void PlaySound(SoundType type, bool checkIsPlay);
  void PlayDelaydSound(SoundType type, float pitch, float delay);
  void StopSound(SoundType type);
  void StopSoundAll() override;
  void StopBgm() override;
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

  // ---- status backup (main_manager_backup.cpp)
  using Action = JsonManager::Action;
  using Pairs = std::vector<std::string>;  // key, value, key, value, ...
  using CategoryType = ORMAccess::CategoryType;
  bool save = false;       // the merge wrote something
  bool overwrite = false;  // the next merge replaces the local save
  bool updateUserOuchiInfo = false;
  static bool LoadUserStatusFirst();
  static void set_LoadUserStatusFirst(bool on);
  void LoadUserStatus();
  void LoadUserStatusSuccess(JsonOperation& op);
  void LoadUserStatusFailure(JsonOperation& op);
  void LoadCatAsServer(const std::string& name, int strokeNum, int eatNum, int identityNo,
                       int scale, int coupleTime, int skillTime, int skillUnlock, int feelingTime,
                       int catNo, int useFlag, bool oldHamster);
  void SplitItemAsServer(CategoryType categoryType, const std::string& status);
  void LoadItemAsServer(CategoryType categoryType, int itemNo, int identityNo, int useFlagType,
                        int x, int y, int r, int maxTime, int restTime, int state09, int state10);
  void SplitItemAsServerRestaurant(CategoryType categoryType, const std::string& status);
  void LoadRestaurantItemAsServer(CategoryType categoryType, int itemNo, int useFlagType,
                                  int state01, int state02, int state03, int state04, int state05,
                                  int state06, int state07, int state08, int state09, int state10,
                                  const std::string& name);
  // Nothing is sent while the first download is due; `failure` then runs on
  // the next frame.
  void SaveUserStatus(Action success, Action failure) override;
  void SaveUserStatus();
  void UpdateCatStatus();
  void UpdateFurnitureStatus(bool pack, bool allPack, Pairs& pairs);
  void UpdateItemStatus(CategoryType categoryType, Pairs& pairs, const std::string& postName);
  void UpdateObstacleStatus(Pairs& pairs, const std::string& postName);
  void UpdateRestaurantItemStatus(CategoryType categoryType, Pairs& pairs,
                                  const std::string& postName);
  void SaveUserStatusFinish(JsonOperation& op) override;
  void SaveUserStatusFailure(JsonOperation&) override;
  // A start whose first download or upload failed before the server gave a
  // device id tries again; the title calls it.
  void RetryRegistration();
  void SaveCatStatusFinish(JsonOperation&) {}
  void SaveCatStatusFailure(JsonOperation&) {}
  void SaveUserData(const UserStatus& userStatus);
  void LoadDataForcing() override;
  void InitDeleteFlg();
  void InitData();
  int GetIdentityNo(CategoryType categoryType, int itemNo);
  void GetCatGift(CategoryType categoryType, int itemNo, int scale);
  int GetIdentityNoWithUseFlagSell(CategoryType categoryType, int itemNo);
  int GetBuildingTypeIdentityCount(CategoryType categoryType, int type);
  // Appends to `pairs` when given, else posts to `url`.
  void UpdateItemStatusJoin(CategoryType categoryType, const std::string& url, bool posUpdate,
                            Pairs* pairs);
  std::string SetUseFurnitureData(CategoryType categoryType, bool posSave, int itemNum);
  void UpdateUserOuchiInfo() {}

  // ---- server notices (main_manager_notices.cpp)
  enum class IncentiveParamsType : int {
    TitleRate = 0,
    StageStartRate = 1,
    StageResultRate = 2,
    TitleVerCheck = 3,
    TitleNews = 4,
    TrainingLevelUp = 5,
    Max = 6,
  };
  using IncentiveFlag = MainManagerIncentiveFlag;
  std::shared_ptr<IncentiveFlag> incentiveFlag;
  std::array<bool, 6> incentiveMessageEndFlags{};
  int incentiveDispType = 0;
  int attributeIndex = -1;
  float dialogOpenTimer = 0;
  bool newsLater = false;
  engine::Ref<MessageWindow> informationDialog;
  engine::Ref<engine::ui::Label> informationDialogTitle;
  engine::Ref<TouchMessage> positiveMessage, positiveMessageVerCheck;
  engine::Ref<engine::GameObject> informationDialogPositiveObject, informationDialogNegativeObject;
  engine::Ref<engine::ui::Label> informationDialogPositiveLabel, informationDialogNegativeLabel;
  engine::Ref<engine::GameObject> informationDialogCloseObject;
  engine::Vector3 positivePos{}, negativePos{};
  engine::Ref<engine::GameObject> informationCheckObject;
  engine::Ref<engine::ui::Widget> informationCheckSprite;
  engine::Ref<engine::ui::Label> informationCheckLabel;
  engine::Ref<engine::ui::Widget> informationBackground, informationFrame;
  int informationBackgroundHeight = 0, informationFrameHeight = 0;
  void InitInformationDailog();
  void OpenInformationDialog(int dispType);
  void LoadIncentiveFlagSuccess(JsonOperation& op);
  void LoadIncentiveFlagFailure(JsonOperation& op);
  bool CheckLatestVersion(bool verCheck, bool newsCheck);
  void UpdateInformationDialog();
  void InformationDialogPositive();
  void InformationDialogNegative();
  void InformationDialogNeutral() {}
  void CheckNewsLater();
  void SetNewsLater(int dispType);

  // ---- ad glue (main_manager_ads.cpp)
  using AdList = MainManagerAdList;
  using AdReferrerType = MainManagerAdReferrerType;
  static constexpr int ScreenSwitchingInterstitical = 15;
  static constexpr int RewardInterstitial = 20;
  static constexpr int PlaygroundSwitchingInterstitical = 26;
  std::shared_ptr<AdList> adList;
  Held<AdPlacement> referrerInterstitial;
  bool adReferrerFlag = false;
  bool backbuttonAdFlag = false;
  Held<AdPlacement> specialAd;
  bool specialAdPlay = false;
  engine::Ref<engine::GameObject> _video;
  bool videoActiveTrue = false;
  Held<VideoService> admobVideoMediationManager;
  std::function<void()> bannerAdCheck;  // the scene's banner switch
  std::function<void(bool)> admobIOS;   // the other platform's banner script
  engine::Ref<engine::GameObject> tapJoyMessageObject;
  engine::Ref<MessageWindow> tapJoyMessageWindow;
  engine::Ref<engine::ui::Label> tapJoyMessageWindowTitle;
  std::string backButtonNeutralUrl;
  std::function<void()> buySuccessAction;
  void InitAdvertisement();
  void LoadAdvertisementFlagSuccess(JsonOperation& op);
  void LoadAdvertisementFlagFailure(JsonOperation&) {}
  // The first row with that id; nullptr until the list has arrived.
  const AdList::Ad* GetAdFlag(int id) const;
  void InitReferrerAd();
  void LoadAdReffereType(int referrerType);
  void LoadAdReffereTypeSuccess(JsonOperation& op);
  void LoadAdReffereTypeFailure(JsonOperation&) {}
  void ReferrerInterstitialResult(bool result);
  // Plays the referrer interstitial; `done` gets the ad's result (false
  // without a placement).
  void PlayReferrerInterstitial(std::function<void(bool)> done);
  void InitSpecialAd();
  void PlaySpecialAd(int adSetting);
  void PlaySpecialAdIndex(int index) { PlaySpecialAd(index + 15); }
  void UpdateSpecialAd();
  void UpdateUnityAdsManager();
  void SetVideoRiward();
  void SetVideoRiwardEndAction(std::function<void()> action);
  void ShowVideoRiward();
  void SetBannerAdCheck();
  void SetIOSBanner(bool active);
  void OpenTapJoyMessage(int tapPoints);
  void FinishTapJoyMessage();
  std::string GetTweetButtonLabel();
  void OpenTwitter() {}
  void AndroidBackButtonNeutral();
  void BuySuccessDiamond(const std::string& productId);
  // The action BuySuccessDiamond runs once; none clears it.
  void SetBuySuccessAction(std::function<void()> action) { buySuccessAction = std::move(action); }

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
  // Shows row `index` of the last notice reply in the dialog.
  void ShowInformationRow(int index);
  // The row the dialog shows; nullptr when none is chosen.
  const IncentiveFlag::Attribute* ShownInformationRow() const;
  int referrerSubscription_ = 0;
};
