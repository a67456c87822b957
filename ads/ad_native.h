#pragma once
// One native ad on the phone's Java side: an id (a new GUID), its kind and
// the plug-in class that serves it ("com.tarnwick.ad." + the class name).
// A call that cannot be made (no class, no instance, or the call raises)
// logs in development builds and runs `Finally` with false.
//
//   auto ad = std::make_shared<AdNativeAdMob>(AdController::AdType::Interstitial, finally);
//   ad->LoadInterstitial("AdManager", true, true, 0.5f, 5, "unit-id");

#include <functional>
#include <optional>
#include <string>

#include "platform/java_bridge.h"

enum class AdType { Icon = 0, Banner = 1, Rectangle = 2, Interstitial = 3, Dialog = 4 };

class AdAndroidJavaObject {
 public:
  static constexpr const char* Package = "com.tarnwick.ad.";
  static constexpr const char* Separator = "_";

  AdAndroidJavaObject(AdType type, std::function<void(bool)> finally);
  virtual ~AdAndroidJavaObject() = default;

  const std::string& Id() const { return id_; }
  AdType adType() const { return type_; }

  virtual std::string Icon() const { return ""; }
  virtual std::string Banner() const { return ""; }
  virtual std::string Rectangle() const { return ""; }
  virtual std::string Interstitial() const { return ""; }
  virtual std::string Dialog() const { return ""; }
  // The class name of this ad's kind; "" for none.
  std::string ClassName() const;

  virtual void LoadInterstitial(const std::string&, bool, bool, float, float) {}
  virtual void LoadBanner(const std::string&, int, int, int, int) {}
  virtual void LoadIcon(const std::string&, int, int, int, int) {}
  virtual void LoadRectangle(const std::string&, int, int, int, int) {}
  virtual void LoadDialog(const std::string&) {}
  void ShowInterstitial() { Call("show", {}); }
  void ShowInterstitial(bool progress, float limit, float timeOut);
  void ShowBanner() { Call("show", {}); }
  void ShowIcon() { Call("show", {}); }
  void ShowRectangle() { Call("show", {}); }
  void ShowDialog(const platform::java::Args& values) { Call("show", values); }
  void Close() { Call("close", {}); }

  // Joins ids for the "extras" value: a present id is appended (after "_"
  // once the text is not empty), a missing one appends "_".
  static std::string Extras(std::initializer_list<std::optional<std::string>> ids);

 protected:
  // Makes the instance on first use; false (and Finally(false)) on failure.
  bool Call(const char* method, const platform::java::Args& values);

 private:
  std::string id_;
  AdType type_;
  std::function<void(bool)> finally_;
  std::optional<platform::java::JavaObject> object_;
};

// The interstitial network: interstitials and dialogs.
class AdNativeAdMob : public AdAndroidJavaObject {
 public:
  using AdAndroidJavaObject::AdAndroidJavaObject;
  std::string Interstitial() const override { return "AdMobInterstitial"; }
  std::string Dialog() const override { return "AdMobDialog"; }
  void LoadInterstitial(const std::string& manager, bool showAfterLoad, bool progress, float limit,
                        float timeOut) override;
  void LoadDialog(const std::string& manager) override;
};

// The mediation network: banners and interstitials.
class AdNativeMediation : public AdAndroidJavaObject {
 public:
  using AdAndroidJavaObject::AdAndroidJavaObject;
  std::string Banner() const override { return "MediationBunnerManager"; }
  std::string Interstitial() const override { return "MediationInterstitialManager"; }
  void LoadInterstitial(const std::string& manager, bool showAfterLoad, bool progress, float limit,
                        float timeOut) override;
  void LoadBanner(const std::string& manager, int left, int top, int right, int bottom) override;
};
