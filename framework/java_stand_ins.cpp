#include "framework/java_stand_ins.h"

#include <functional>

#include "framework/reset_static.h"
#include "platform/data_dir.h"
#include "platform/java_bridge.h"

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

std::string TextArg(const Args& a) {
  auto* s = a.empty() ? nullptr : std::get_if<std::string>(&a[0]);
  return s ? *s : std::string();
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
  Registry::Register(JavaStandIns::kAttribution)
      .Returns("start", JavaValue(JavaStandIns::kAttributionId));
  Registry::Register(JavaStandIns::kOfferWall).Static("requestBalance", [](const Args&) {
    return Ok();
  });
}

}  // namespace

JavaStandIns::DeviceData& JavaStandIns::Device() {
  return ResetStatic<DeviceData>();
}

StandIn* JavaStandIns::Find(const std::string& className) {
  return Registry::Find(className);
}

void JavaStandIns::Install() {
  InstallUserData();
  const Recorded recorded[] = {
      {kDialog, {}, {"show"}},
      {kProgressDialog, {}, {"show", "close"}},
      {kMenuActivity, {"Show"}, {}},
      {kDialogManager, {"openDialog", "closeDialog", "closeAllDialog"}, {}},
      {kAppExitDialog, {"Create", "Open"}, {}},
      {kAndroidCommandManager, {"OnDestroy", "Exit", "KillProcess", "OnPause"}, {}},
      {kReferrerReceiver, {"resetType"}, {}},
      {kUrlScheme, {"open"}, {}},
      {kLocalNotification, {"setNotification", "cancelNotification"}, {}},
      {kAnalyticsManager, {}, {}},
  };
  for (const auto& r : recorded) InstallRecorded(r);
  // No referrer has arrived on a desktop.
  Registry::Find(kReferrerReceiver)->Static("loadType", [](const Args&) {
    return Ok(JavaValue(int32_t(-1)));
  });
  Registry::Register(kBuildVersion).StaticInt("SDK_INT", Device().sdkLevel);
  InstallServiceStandIns();
}
