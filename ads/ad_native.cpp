/*
 * Carries load and show calls to the Java object of one native ad. The id made in the constructor
 * goes out with the load, and the phone's answers are matched by it. The network classes differ in
 * the ad unit ids they take from AdManager, and their calls run through Call, which creates the
 * Java object on first use and reports failure to finally_.
 */
#include "ads/ad_native.h"

#include "ads/ad_manager.h"
#include "engine/core/guid.h"
#include "framework/debug.h"

AdAndroidJavaObject::AdAndroidJavaObject(AdType type, std::function<void(bool)> finally)
    : id_(engine::Guid::NewGuid().ToString()), type_(type), finally_(std::move(finally)) {}

std::string AdAndroidJavaObject::ClassName() const {
  switch (type_) {
    case AdType::Icon:
      return Icon();
    case AdType::Banner:
      return Banner();
    case AdType::Rectangle:
      return Rectangle();
    case AdType::Interstitial:
      return Interstitial();
    case AdType::Dialog:
      return Dialog();
  }
  return "";
}

// An empty class name or a failed bind leaves object_ empty; that counts as a failed call, and the
// next call tries again.
bool AdAndroidJavaObject::Call(const char* method, const platform::java::Args& values) {
  if (!object_) {
    const std::string name = ClassName();
    if (auto cls = name.empty() ? std::nullopt : platform::java::JavaClass::Bind(Package + name))
      object_ = cls->New();
  }
  platform::java::CallResult r =
      object_ ? object_->Call(method, values) : platform::java::CallResult::Fail("no instance");
  if (r) return true;
  Debug::Log("AdAndroidJavaObject " + std::string(method) + ": " + r.error);
  // The callback may make the controller drop this object, so the caller has to hold a shared_ptr
  // during the call.
  if (finally_) finally_(false);
  return false;
}

void AdAndroidJavaObject::ShowInterstitial(bool progress, float limit, float timeOut) {
  Call("show", {progress, limit, timeOut});
}

// With S for Separator, "a" and "b" give aSb, and a missing id between them leaves an empty place:
// aSSb.
std::string AdAndroidJavaObject::Extras(std::initializer_list<std::optional<std::string>> ids) {
  std::string text;
  for (const auto& id : ids) {
    if (!id) {
      text += Separator;
      continue;
    }
    if (!text.empty()) text += Separator;
    text += *id;
  }
  return text;
}

void AdNativeAdMob::LoadInterstitial(const std::string& manager, bool showAfterLoad, bool progress,
                                     float limit, float timeOut) {
  const AdManager::AdInfomation* info = AdManager::AdInfomationData();
  if (!info) return;
  Call("load", {manager, Id(), showAfterLoad, progress, limit, timeOut,
                Extras({info->adMob.interstitialAdUnitId})});
}

// The size travels as a number in the second extra, 1 for the default MediumRectangle. Without a
// manager instance there are no ids and no call is made.
void AdNativeAdMob::LoadDialog(const std::string& manager) {
  const AdManager::AdInfomation* info = AdManager::AdInfomationData();
  if (!info) return;
  Call("load", {manager, Id(),
                Extras({info->adMob.dialogAdUnitId, std::to_string(int(info->adMob.size))})});
}

void AdNativeMediation::LoadInterstitial(const std::string& manager, bool showAfterLoad,
                                         bool progress, float limit, float timeOut) {
  const AdManager::AdInfomation* info = AdManager::AdInfomationData();
  if (!info) return;
  Call("load", {manager, Id(), showAfterLoad, progress, limit, timeOut,
                Extras({info->mediation.interstitialAdUnitId})});
}

void AdNativeMediation::LoadBanner(const std::string& manager, int left, int top, int right,
                                   int bottom) {
  const AdManager::AdInfomation* info = AdManager::AdInfomationData();
  if (!info) return;
  Call("load", {manager, Id(), left, top, right, bottom, Extras({info->mediation.bannerAdUnitId})});
}
