#pragma once
// The desktop build's and the tests' stand-ins for the plug-in classes of the
// phone's Java side, put into the bridge registry by Install(). Each records
// its calls (platform::java::StandIn::calls). The registry is emptied by the
// engine reset, so the game installs them at start and every test that needs
// them installs them in its set-up.
//
// What they answer:
//   - Dialog.show, DialogManager.openDialog, AppExitDialog.Open and
//     MenuActivity.Show draw an in-game dialog or menu
//     (framework/java_stand_in_dialogs.h); a choice sends its method and
//     value (plug-in dialogs: their parameter; menu entries: "") to the named
//     object. closeDialog closes the newest plug-in dialog, closeAllDialog
//     all of them. AppExitDialog's neutral choice saves its address as
//     UrlScheme does.
//   - LocalNotification keeps what is scheduled in "notifications.db" in the
//     data directory (Notifications()); cancelling removes the ids.
//   - UrlScheme.open saves the address in a new file under "shared/" in the
//     data directory and answers "-1" to the named object.
//   - ReferrerReceiver.loadType answers -1 until DeliverReferrer; resetType
//     forgets the type.
//   - The four ad classes ("com.tarnwick.ad." + AdMobInterstitial,
//     AdMobDialog, MediationBunnerManager, MediationInterstitialManager)
//     keep the object name and id of each load and answer it by name a
//     frame later: OnLoadSuccess, OnShowSuccess, OnCloseSuccess (or as
//     scripted by Ads()); a shown interstitial is then closed by its viewer
//     (OnCloseSuccess). A dialog's show draws an in-game dialog whose
//     buttons send their methods and values.
//   - The rewarded video ("com.tarnwick.ad.RewardedVideo") answers load
//     and show to the named object as scripted by Video().
//   - Fail() makes any method raise.

#include <set>
#include <string>
#include <vector>

namespace platform::java {
class StandIn;
}

class JavaStandIns {
 public:
  // What the device getters answer; settable, back to these by the reset.
  struct DeviceData {
    std::string countryCode = "JP";
    std::string countryCodeSim = "JP";
    std::string deviceId;  // a desktop has neither id nor hardware address
    std::string macAddress;
    std::string advertisingId;
    std::string deviceModel = "Desktop";
    std::string packageName = "pelorin";
    int versionCode = 45;
    std::string versionName = "45";
    int sdkLevel = 26;  // hosts use https; read when Install runs
    std::set<std::string> installedPackages;
    std::set<std::string> installedApplications;
  };

  static constexpr const char* kUserData = "com.tarnwick.utility.UserData";
  static constexpr const char* kDialog = "com.tarnwick.utility.Dialog";
  static constexpr const char* kProgressDialog = "com.tarnwick.utility.ProgressDialog";
  static constexpr const char* kMenuActivity = "com.tarnwick.utility.MenuActivity";
  static constexpr const char* kDialogManager = "com.tarnwick.unityplugin.DialogManager";
  static constexpr const char* kAppExitDialog = "com.tarnwick.unityplugin.AppExitDialog";
  static constexpr const char* kAndroidCommandManager =
      "com.tarnwick.unityplugin.AndroidCommandManager";
  static constexpr const char* kReferrerReceiver = "com.tarnwk.referrer.ReferrerReceiver";
  static constexpr const char* kUrlScheme = "com.tarnwick.utility.UrlScheme";
  static constexpr const char* kLocalNotification =
      "com.tarnwick.notification.local.LocalNotification";
  static constexpr const char* kAnalyticsManager = "com.tarnwick.analytics.AnalyticsManager";
  static constexpr const char* kBuildVersion = "android.os.Build$VERSION";
  // The pictures folder's root (the same folder as UserData's external
  // storage) and the media scanner, whose scanFile is only recorded.
  static constexpr const char* kEnvironment = "android.os.Environment";
  static constexpr const char* kMediaScanner = "android.media.MediaScannerConnection";
  // The install-attribution and offer-wall services.
  static constexpr const char* kAttribution = "com.tarnwick.attribution.Attribution";
  static constexpr const char* kOfferWall = "com.tarnwick.offerwall.OfferWall";
  // What the attribution stand-in reports for the developer key it is given.
  static constexpr const char* kAttributionId = "desktop-attribution";
  // Android's media scanner as the screenshot reaches it: scanFile (path,
  // MIME type) is only recorded.
  static constexpr const char* kScreenshotMediaScanner = "android.media.MediaScannerConnection";

  // How the ad classes answer; back to success by the reset.
  enum class AdAnswer { Success, Failure, Silent };
  struct AdScript {
    AdAnswer load = AdAnswer::Success, show = AdAnswer::Success, close = AdAnswer::Success;
    // After a show's answer, one more of the opposite kind.
    bool secondShowAnswer = false;
  };
  // How the rewarded video answers.
  enum class VideoOutcome { PayOut, Skip, Failure };
  struct VideoScript {
    bool loads = true;
    VideoOutcome show = VideoOutcome::PayOut;
  };
  static constexpr const char* kAdPackage = "com.tarnwick.ad.";
  static constexpr const char* kRewardedVideo = "com.tarnwick.ad.RewardedVideo";
  static AdScript& Ads();
  static VideoScript& Video();

  // Registers every stand-in (replacing earlier ones).
  static void Install();
  static DeviceData& Device();
  // The stand-in of a class once installed, for scripting and call records.
  static platform::java::StandIn* Find(const std::string& className);

  // Makes a method of an installed class raise `error` from now on (its
  // calls are still recorded).
  static void Fail(const std::string& className, const std::string& method,
                   const std::string& error = "RuntimeException");

  // A referrer has arrived: loadType answers it from now on, and SaveType
  // with the type goes to the registered InstallReferrer's object.
  static void DeliverReferrer(int type);

  // One scheduled notification as the stand-in keeps it.
  struct Notification {
    int id = 0;
    std::string title, text, subText, info;
    int delaySeconds = 0;
    bool timestamp = false;
  };
  // What is scheduled now, by id.
  static std::vector<Notification> Notifications();
  // The addresses UrlScheme and the exit dialog have opened, oldest first.
  static std::vector<std::string> OpenedUrls();
};
