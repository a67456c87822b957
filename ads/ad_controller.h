#pragma once
// One ad placement of a scene: asks the ad table which network column
// serves its placement, makes the native ad of that network on the phone's
// Java side, loads and shows it, and reports load, show, close and one
// final outcome. The phone answers through AdManager by the native ad's id.
//
//   ad->adSetting = AdSetting::RewardInterstitial;
//   ad->Play(true, true, nullptr, nullptr, nullptr, nullptr, [](bool ok) { ... });  // once
//
// A show reports once: success, failure or its deadline, whichever comes
// first.

#include <ctime>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ads/ad_native.h"
#include "ads/ad_setting.h"
#include "ads/ad_table.h"
#include "engine/render/camera.h"
#include "framework/android_button.h"
#include "shell/ad_placement.h"

class AdController : public AndroidButton, public AdPlacement {
 public:
  using AdType = ::AdType;
  using Callback = std::function<void(bool)>;
  enum class Company {
    None = 0,
    Mediation = 1,
    AdMob = 2,
    Nend = 3,
    Aster = 4,
    GameFeat = 5,
    DirectTap = 6,
    Tarnwick = 7,
    AppliPromotion = 8,
    InMobi = 9,
    iMobile = 10,
    Zucks = 11,
    AdGeneration = 12,
  };
  struct AlertDialog {
    struct Button {
      std::string text, method, value;
      engine::Ref<engine::GameObject> gameObject;
    };
    int icon = 17301543;
    std::string title, message;
    Button positiveButton, neutralButton, negativeButton;
  };
  struct Square {
    int left = 0, top = 0, right = 0, bottom = 0;
    bool operator==(const Square&) const = default;
  };

  // ---- scene data
  ::AdSetting adSetting = ::AdSetting::None;
  AdType adType = AdType::Icon;
  int adCompany = 0;
  engine::Ref<engine::GameObject> target;
  engine::Ref<engine::Camera> camera;
  bool onEnable = true, onDisable = true, onClick = true;
  bool loadProgress = true;
  float loadLimit = 0.5f, loadTimeOut = 5;
  bool showProgress = true;
  float showLimit = 0.5f, showTimeOut = 5;
  bool load = false, show = false, showLaterLoad = false;
  bool applicationQuit = false, openUrl = false;
  AlertDialog alertDialogJapanese, alertDialogEnglish;

  // The four result lists (callbacks taking a bool).
  std::vector<Callback> JudgeEvent, LoadEvent, ShowEvent, CloseEvent;

  // ---- AdPlacement
  void SetAdSetting(int placement) override { adSetting = ::AdSetting(placement); }
  int GetAdSetting() const override { return int(adSetting); }
  void Play(Result finally) override;
  void Show(Result result) override;
  void Load() override;

  // ---- playing
  void Play();
  void Play(Callback judge, Callback loaded, Callback shown, Callback closed);
  void Play(bool loadFlag, bool showFlag, Callback judge, Callback loaded, Callback shown,
            Callback closed);
  void Play(bool loadFlag, bool showFlag, Callback judge, Callback loaded, Callback shown,
            Callback closed, Callback finally);
  void Load(Callback loaded);
  void Load(Callback loaded, bool progress, float timeOut);
  void Load(Callback loaded, bool progress, float timeOut, const AlertDialog& dialog);
  void Show();
  void Show(Callback result, bool progress, float limit, float timeOut);
  void Show(Callback result, bool progress, float limit, float timeOut, const AlertDialog& dialog);
  void Close();
  void Close(Callback closed);
  void LastShowEvent(bool result);
  void Finally(bool result);
  void ForceBannerClose();

  void Execute() override;
  void Positive(const std::string& value);
  void Neutral(const std::string& value);

  const AdTable::Status* Status() const;
  std::string Id() const { return native_ ? native_->Id() : ""; }
  bool IsLoaded() const { return isLoaded_; }
  Company SelectedCompany() const;
  bool Skip() const { return false; }
  Square AdSquare() const;

  // The answers AdManager hands over.
  void OnLoadStart() { LogEvent("OnLoadStart"); }
  void OnLoadSuccess();
  void OnLoadFailure();
  void OnShowStart() { LogEvent("OnShowStart"); }
  void OnShowSuccess() { LastShowEvent(true); }
  void OnShowFailure() { LastShowEvent(false); }
  void OnCloseStart() { LogEvent("OnCloseStart"); }
  void OnCloseSuccess() { Closed(true); }
  void OnCloseFailure() { Closed(false); }
  void OnClickAd() { LogEvent("OnClickAd"); }
  void OnLeaveApplication() { LogEvent("OnLeaveApplication"); }
  void OnReturnFromAd() { LogEvent("OnReturnFromAd"); }

  // A second list of controllers that the game never fills.
  static std::vector<engine::Ref<AdController>>& AdControllerList();
  static void AddAdControllerList(AdController* controller);
  static void CloseAd(::AdSetting placement);
  static void RemoveAd(::AdSetting placement);

  void LateUpdate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnClick();
  const engine::MethodTable* GetMethods() const override;

 private:
  void LoadWaiting();
  void LoadJudged(int column);
  void ShowKeepingList(bool progress, float limit, float timeOut, const AlertDialog& dialog);
  void Closed(bool result);
  void ForgetNative() {
    native_.reset();
    isLoaded_ = false;
  }
  void CloseNative();
  void LogEvent(const char* event) const;
  const AlertDialog& DialogOfLanguage() const;
  static void Run(std::vector<Callback>& list, bool value);

  std::shared_ptr<AdAndroidJavaObject> native_, lastBanner_;
  std::function<void()> deferred_;
  Callback finally_;
  bool isLoaded_ = false;
  int64_t showDeadline_ = 0;
  bool showWaiting_ = false;
  AlertDialog dialogJapanese_, dialogEnglish_;
  bool haveDialog_ = false;
};
