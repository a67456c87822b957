#include "framework/java_stand_ins.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>

#include "framework/install_referrer.h"
#include "framework/java_stand_in_dialogs.h"
#include "framework/reset_static.h"
#include "framework/text_split.h"
#include "platform/data_dir.h"
#include "platform/java_bridge.h"
#include "platform/prefs.h"

namespace {

using platform::java::Args;
using platform::java::CallResult;
using platform::java::Registry;
using platform::java::StandIn;
using JavaValue = platform::java::Value;

CallResult Ok(JavaValue v = {}) {
  return {true, std::move(v), {}};
}

// A static method answering from the device data.
StandIn::Handler Answer(std::function<JavaValue(const JavaStandIns::DeviceData&, const Args&)> fn) {
  return [fn](const Args& a) { return Ok(fn(JavaStandIns::Device(), a)); };
}

std::string TextArg(const Args& a, size_t i = 0) {
  auto* s = i < a.size() ? std::get_if<std::string>(&a[i]) : nullptr;
  return s ? *s : std::string();
}
int32_t IntArg(const Args& a, size_t i) {
  auto* v = i < a.size() ? std::get_if<int32_t>(&a[i]) : nullptr;
  return v ? *v : 0;
}
bool BoolArg(const Args& a, size_t i) {
  auto* v = i < a.size() ? std::get_if<bool>(&a[i]) : nullptr;
  return v && *v;
}

// A choice from (text, object name, method) at `first`, with a value.
StandInChoice ChoiceAt(const Args& a, size_t first, std::string value) {
  return {TextArg(a, first), TextArg(a, first + 1), TextArg(a, first + 2), std::move(value), {}};
}

// Choices without a text are not drawn, as a native dialog leaves out a
// button without a caption.
void AddIfTitled(std::vector<StandInChoice>& to, StandInChoice c) {
  if (!c.text.empty()) to.push_back(std::move(c));
}

std::vector<std::string> SplitAt(const std::string& text, const std::string& sep) {
  std::vector<std::string> parts;
  for (std::string_view piece : SplitPieces(text, sep)) parts.emplace_back(piece);
  return parts;
}

struct StandInStatics {
  int referrerType = -1;  // -1: no referrer has arrived
  JavaStandIns::AdScript ads;
  JavaStandIns::VideoScript video;
  // The object name and native id of each ad object's last load.
  std::map<std::pair<std::string, int>, std::pair<std::string, std::string>> loaded;
  // The scheduled notifications, opened at first use and kept open.
  std::unique_ptr<platform::PrefsStore> notifications;
};
StandInStatics& Statics() {
  return ResetStatic<StandInStatics>();
}

const char* kSharedFolder = "shared";

// Saves an opened address as a new numbered file; false when it cannot.
bool SaveUrl(const std::string& url) {
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::path dir = platform::DataPath(kSharedFolder);
  fs::create_directories(dir, ec);
  size_t n = 0;
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) ++n;
  std::ofstream out(dir / ("url-" + std::to_string(n + 1) + ".txt"), std::ios::binary);
  out << url;
  return bool(out);
}

// The "Dialog" stand-in: show (icon, title, message, then text, object,
// method, value of the positive, neutral and negative button, params).
void InstallDialogs() {
  StandIn& dialog = Registry::Register(JavaStandIns::kDialog);
  dialog.Instance("show", [](int, const Args& a) {
    StandInDialog d{"Dialog", TextArg(a, 1), TextArg(a, 2), {}, 0};
    for (size_t first : {3u, 7u, 11u})
      AddIfTitled(d.choices, ChoiceAt(a, first, TextArg(a, first + 3)));
    JavaStandInDialogs::Open(std::move(d));
    return Ok();
  });
  // Show (texts, icons, targets, methods, separator): one entry per text.
  Registry::Register(JavaStandIns::kMenuActivity).Static("Show", [](const Args& a) {
    const std::string sep = TextArg(a, 4);
    auto texts = SplitAt(TextArg(a, 0), sep), targets = SplitAt(TextArg(a, 2), sep),
         methods = SplitAt(TextArg(a, 3), sep);
    StandInDialog d{"MenuActivity", "", "", {}, 0};
    for (size_t i = 0; i < texts.size(); ++i)
      d.choices.push_back({texts[i],
                           i < targets.size() ? targets[i] : "",
                           i < methods.size() ? methods[i] : "",
                           "",
                           {}});
    JavaStandInDialogs::Open(std::move(d));
    return Ok();
  });
  // openDialog (title, text, three buttons of text, object, method, icon,
  // parameter): every button hands back the parameter.
  Registry::Register(JavaStandIns::kDialogManager)
      .Static("openDialog",
              [](const Args& a) {
                StandInDialog d{"DialogManager", TextArg(a, 0), TextArg(a, 1), {}, 0};
                for (size_t first : {2u, 5u, 8u})
                  AddIfTitled(d.choices, ChoiceAt(a, first, TextArg(a, 12)));
                JavaStandInDialogs::Open(std::move(d));
                return Ok();
              })
      .Static("closeDialog",
              [](const Args&) {
                JavaStandInDialogs::CloseLast("DialogManager");
                return Ok();
              })
      .Static("closeAllDialog", [](const Args&) {
        JavaStandInDialogs::CloseAll("DialogManager");
        return Ok();
      });
  // Open (id, positiveText, positive object, positive method, parameter,
  // neutralText, negativeText, neutralURL).
  Registry::Register(JavaStandIns::kAppExitDialog)
      .Static("Create", [](const Args&) { return Ok(); })
      .Static("Open", [](const Args& a) {
        StandInDialog d{"AppExitDialog", TextArg(a, 0), "", {}, 0};
        AddIfTitled(d.choices, ChoiceAt(a, 1, TextArg(a, 4)));
        const std::string url = TextArg(a, 7);
        AddIfTitled(d.choices, {TextArg(a, 5), "", "", "", [url] { SaveUrl(url); }});
        AddIfTitled(d.choices, {TextArg(a, 6), "", "", "", [] {}});
        JavaStandInDialogs::Open(std::move(d));
        return Ok();
      });
}

platform::PrefsStore& NotificationStore() {
  std::unique_ptr<platform::PrefsStore>& store = Statics().notifications;
  const std::string path = platform::DataPath("notifications.db");
  if (!store || store->path() != path) store = std::make_unique<platform::PrefsStore>(path);
  return *store;
}

void InstallNotifications() {
  Registry::Register(JavaStandIns::kLocalNotification)
      .Static("setNotification",
              [](const Args& a) {
                nlohmann::json n = {{"title", TextArg(a, 1)},   {"text", TextArg(a, 2)},
                                    {"subText", TextArg(a, 3)}, {"info", TextArg(a, 4)},
                                    {"delay", IntArg(a, 5)},    {"timestamp", BoolArg(a, 6)}};
                platform::PrefsStore& store = NotificationStore();
                store.SetString(std::to_string(IntArg(a, 0)), n.dump());
                return store.Save() ? Ok() : CallResult::Fail("IOException");
              })
      // One int id, or one int array of ids.
      .Static("cancelNotification", [](const Args& a) {
        std::vector<int32_t> ids;
        if (auto* many = a.empty() ? nullptr : std::get_if<std::vector<int32_t>>(&a[0]))
          ids = *many;
        else
          ids.push_back(IntArg(a, 0));
        platform::PrefsStore& store = NotificationStore();
        for (int32_t id : ids) store.DeleteKey(std::to_string(id));
        return store.Save() ? Ok() : CallResult::Fail("IOException");
      });
}

void InstallShareAndReferrer() {
  // open (address, object name, method): "-1" once the address is saved.
  Registry::Register(JavaStandIns::kUrlScheme).Static("open", [](const Args& a) {
    const bool saved = SaveUrl(TextArg(a, 0));
    platform::java::SendToGame(TextArg(a, 1), TextArg(a, 2), saved ? "-1" : "0");
    return Ok();
  });
  Registry::Register(JavaStandIns::kReferrerReceiver)
      .Static("loadType",
              [](const Args&) { return Ok(JavaValue(int32_t(Statics().referrerType))); })
      .Static("resetType", [](const Args&) {
        Statics().referrerType = -1;
        return Ok();
      });
}

void InstallUserData() {
  using D = JavaStandIns::DeviceData;
  StandIn& s = Registry::Register(JavaStandIns::kUserData);
  s.Static("getCountryCode", Answer([](const D& d, const Args&) { return d.countryCode; }))
      .Static("getCountryCodeSim", Answer([](const D& d, const Args&) { return d.countryCodeSim; }))
      .Static("getDeviceId", Answer([](const D& d, const Args&) { return d.deviceId; }))
      .Static("getMacAddress", Answer([](const D& d, const Args&) { return d.macAddress; }))
      .Static("getAdvertisingId", Answer([](const D& d, const Args&) { return d.advertisingId; }))
      .Static("getDeviceModel", Answer([](const D& d, const Args&) { return d.deviceModel; }))
      .Static("getPackageName", Answer([](const D& d, const Args&) { return d.packageName; }))
      .Static("getVersionName", Answer([](const D& d, const Args&) { return d.versionName; }))
      .Static("getVersionCode",
              Answer([](const D& d, const Args&) { return JavaValue(int32_t(d.versionCode)); }))
      // Folders inside the data directory, each ending with "/".
      .Static("getExternalStorageDirectory",
              Answer([](const D&, const Args&) { return platform::DataDir() + "/external/"; }))
      .Static("getSaveStorageDirectory",
              Answer([](const D&, const Args&) { return platform::DataDir() + "/"; }))
      .Static("getDatabasesDirectory",
              Answer([](const D&, const Args&) { return platform::DataDir() + "/databases/"; }))
      .Static("isExistApplicationFromPackageName", Answer([](const D& d, const Args& a) {
                return JavaValue(d.installedPackages.count(TextArg(a)) > 0);
              }))
      .Static("isExistApplicationFromApplicationName", Answer([](const D& d, const Args& a) {
                return JavaValue(d.installedApplications.count(TextArg(a)) > 0);
              }));
}

// Classes whose calls are only recorded; every listed method succeeds.
struct Recorded {
  const char* className;
  std::vector<const char*> statics;
  std::vector<const char*> instance;
};

void InstallRecorded(const Recorded& r) {
  StandIn& s = Registry::Register(r.className);
  for (const char* m : r.statics) s.Static(m, [](const Args&) { return Ok(); });
  for (const char* m : r.instance) s.Instance(m, [](int, const Args&) { return Ok(); });
}

// The attribution service answers every key with one id; the offer wall
// only records its balance requests.
void InstallServiceStandIns() {
  StandIn& attribution = Registry::Register(JavaStandIns::kAttribution);
  attribution.Returns("start", JavaValue(JavaStandIns::kAttributionId));
  for (const char* m :
       {"setAppsFlyerKey", "setCustomerUserId", "setAppId", "setCurrencyCode", "trackEvent"})
    attribution.Static(m, [](const Args&) { return Ok(); });
  Registry::Register(JavaStandIns::kOfferWall).Static("requestBalance", [](const Args&) {
    return Ok();
  });
}

// Answers `method` with the ad's id to the object named at its load.
void AnswerAd(const std::string& cls, int object, const char* method) {
  auto it = Statics().loaded.find({cls, object});
  if (it == Statics().loaded.end()) return;
  platform::java::SendToGame(it->second.first, method, it->second.second);
}

void InstallAd(const char* name, bool dialog) {
  const std::string cls = std::string(JavaStandIns::kAdPackage) + name;
  using A = JavaStandIns::AdAnswer;
  StandIn& s = Registry::Register(cls);
  s.Instance("load", [cls](int object, const Args& a) {
    Statics().loaded[{cls, object}] = {TextArg(a, 0), TextArg(a, 1)};
    const A answer = Statics().ads.load;
    if (answer != A::Silent)
      AnswerAd(cls, object, answer == A::Success ? "OnLoadSuccess" : "OnLoadFailure");
    return Ok();
  });
  s.Instance("show", [cls, dialog](int object, const Args& a) {
    if (dialog) {
      // icon, title, message, then text, object, method, value per button.
      StandInDialog d{"AdMobDialog", TextArg(a, 1), TextArg(a, 2), {}, 0};
      for (size_t first : {3u, 7u, 11u})
        AddIfTitled(d.choices, ChoiceAt(a, first, TextArg(a, first + 3)));
      JavaStandInDialogs::Open(std::move(d));
    }
    const JavaStandIns::AdScript& script = Statics().ads;
    if (script.show == A::Silent) return Ok();
    const bool ok = script.show == A::Success;
    AnswerAd(cls, object, ok ? "OnShowSuccess" : "OnShowFailure");
    if (script.secondShowAnswer) AnswerAd(cls, object, ok ? "OnShowFailure" : "OnShowSuccess");
    // A shown full-screen ad is closed by its viewer.
    if (ok && !dialog && cls.find("Bunner") == std::string::npos)
      AnswerAd(cls, object, "OnCloseSuccess");
    return Ok();
  });
  s.Instance("close", [cls](int object, const Args&) {
    const A answer = Statics().ads.close;
    if (answer != A::Silent)
      AnswerAd(cls, object, answer == A::Success ? "OnCloseSuccess" : "OnCloseFailure");
    return Ok();
  });
}

void InstallAds() {
  InstallAd("AdMobInterstitial", false);
  InstallAd("AdMobDialog", true);
  InstallAd("MediationBunnerManager", false);
  InstallAd("MediationInterstitialManager", false);
  // load (object name, ad-unit id); show (object name).
  StandIn& video = Registry::Register(JavaStandIns::kRewardedVideo);
  video.Instance("load", [](int, const Args& a) {
    platform::java::SendToGame(
        TextArg(a, 0),
        Statics().video.loads ? "OnRewardedVideoLoaded" : "OnRewardedVideoFailedToLoad", "");
    return Ok();
  });
  video.Instance("show", [](int, const Args& a) {
    const std::string target = TextArg(a, 0);
    switch (Statics().video.show) {
      case JavaStandIns::VideoOutcome::PayOut:
        platform::java::SendToGame(target, "OnRewardedVideoRewarded", "");
        platform::java::SendToGame(target, "OnRewardedVideoClosed", "");
        break;
      case JavaStandIns::VideoOutcome::Skip:
        platform::java::SendToGame(target, "OnRewardedVideoClosed", "");
        break;
      case JavaStandIns::VideoOutcome::Failure:
        platform::java::SendToGame(target, "OnRewardedVideoFailedToLoad", "");
        break;
    }
    return Ok();
  });
}

}  // namespace

JavaStandIns::AdScript& JavaStandIns::Ads() {
  return Statics().ads;
}

JavaStandIns::VideoScript& JavaStandIns::Video() {
  return Statics().video;
}

JavaStandIns::DeviceData& JavaStandIns::Device() {
  return ResetStatic<DeviceData>();
}

StandIn* JavaStandIns::Find(const std::string& className) {
  return Registry::Find(className);
}

void JavaStandIns::Install() {
  InstallUserData();
  const Recorded recorded[] = {
      {kProgressDialog, {}, {"show", "close"}},
      {kAndroidCommandManager, {"OnDestroy", "Exit", "KillProcess", "OnPause"}, {}},
      {kAnalyticsManager, {}, {}},
      {kMediaScanner, {"scanFile"}, {}},
  };
  for (const auto& r : recorded) InstallRecorded(r);
  InstallDialogs();
  InstallNotifications();
  InstallShareAndReferrer();
  Registry::Register(kBuildVersion).StaticInt("SDK_INT", Device().sdkLevel);
  Registry::Register(kEnvironment).Static("getExternalStorageDirectory", [](const Args&) {
    return Ok(JavaValue(platform::DataDir() + "/external/"));
  });
  InstallServiceStandIns();
  InstallAds();
}

void JavaStandIns::Fail(const std::string& className, const std::string& method,
                        const std::string& error) {
  StandIn* s = Registry::Find(className);
  if (!s) return;
  s->Static(method, [error](const Args&) { return CallResult::Fail(error); });
  s->Instance(method, [error](int, const Args&) { return CallResult::Fail(error); });
}

void JavaStandIns::DeliverReferrer(int type) {
  Statics().referrerType = type;
  static const engine::MessageName kSaveType("SaveType");
  if (InstallReferrer* bridge = InstallReferrer::Instance())
    platform::java::SendToGame(bridge->gameObject()->name(), kSaveType, std::to_string(type));
}

std::vector<JavaStandIns::Notification> JavaStandIns::Notifications() {
  std::vector<Notification> out;
  platform::PrefsStore& store = NotificationStore();
  for (const std::string& key : store.Keys()) {
    auto j = nlohmann::json::parse(store.GetString(key), nullptr, false);
    int id = 0;
    auto [end, ec] = std::from_chars(key.data(), key.data() + key.size(), id);
    if (!j.is_object() || ec != std::errc() || end != key.data() + key.size()) continue;
    out.push_back({id, j.value("title", ""), j.value("text", ""), j.value("subText", ""),
                   j.value("info", ""), j.value("delay", 0), j.value("timestamp", false)});
  }
  std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.id < b.id; });
  return out;
}

std::vector<std::string> JavaStandIns::OpenedUrls() {
  std::vector<std::string> urls;
  for (size_t n = 1;; ++n) {
    std::ifstream in(
        platform::DataPath(std::string(kSharedFolder) + "/url-" + std::to_string(n) + ".txt"),
        std::ios::binary);
    if (!in) return urls;
    urls.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
}
