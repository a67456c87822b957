#pragma once
// Analytics hits as measurement-protocol GET requests: events, screen views
// and transactions. Each kind's address prefix is built once; every hit is
// sent by its own routine on the persistent "GoogleAnalyticsManagerThread"
// and nothing waits for the answer. The tracking id and the collection host
// are settings; without a tracking id the settings count as missing and no
// hit is sent. A hit's address is never logged.
//
//   GoogleAnalyticsManager::LogEvent("Title", "Click");
//   GoogleAnalyticsManager::LogTransaction("diamond_1", "diamond_1", 120, 0, 0, "JPY");

#include <string>

#include "engine/core/component.h"

class GoogleAnalyticsManager {
 public:
  static constexpr const char* TrackingIdKey = "ads.analytics_tracking_id";
  static constexpr const char* HostKey = "ads.analytics_host";
  // The desktop's device id, made once and kept in the preferences.
  static constexpr const char* ClientIdKey = "GoogleAnalyticsManager.ClientId";
  static constexpr const char* ProductName = "Pelorin";
  static constexpr const char* ApplicationId = "com.tarnwick.pelorin";

  struct TrackingId {
    std::string android, iOS;
    const std::string& GetTrackingId() const { return android; }
  };
  TrackingId trackingId;

  // The settings; nullptr when there is no tracking id.
  static const GoogleAnalyticsManager* Instance();

  static void LogEvent(const std::string& eventName, const std::string& description);
  static void LogScreen(const std::string& title);
  static void LogTransaction(const std::string& transactionId, const std::string& affiliation,
                             double revenue, double tax, double shipping,
                             const std::string& currency);

  // The device's unique id.
  static std::string DeviceId();
  // A kind's address prefix (0 event, 1 screen view, 2 transaction), built
  // on first use; "" without settings.
  static std::string Prefix(int kind);
  // How many times a kind's prefix has been built (once each a process).
  static int PrefixBuilds();
  // Registers the sender with the framework's analytics facade.
  static void RegisterSender();
};

// The empty host of the sending routines.
class GoogleAnalyticsThread : public engine::Behaviour {};

// Scene components that send a hit.
class GoogleAnalyticsEvent : public engine::Behaviour {
 public:
  std::string eventName = "Click", description;
  bool onEnable = false;
  void OnEnable() override;
  void OnClick();
  const engine::MethodTable* GetMethods() const override;
};

class GoogleAnalyticsScreen : public engine::Behaviour {
 public:
  std::string title = "Title";
  bool onEnable = true;
  void OnEnable() override;
};

class GoogleAnalyticsTransaction : public engine::Behaviour {
 public:
  std::string transactionId, affiliation;
  double revenue = 0, tax = 0, shipping = 0;
  std::string currency = "JPY";
  bool onEnable = false;
  void OnEnable() override;
};

class GoogleAnalyticsUse : public engine::Behaviour {
 public:
  std::string screenName;
};

class GoogleAnalyticsPurchase : public engine::Behaviour {
 public:
  void MeasureTransaction(const std::string&, double, const std::string&) {}
};

// The install-attribution glue, on the phone's attribution service.
class AppsFlyerCustom : public engine::Behaviour {
 public:
  static constexpr const char* DeveloperKeySetting = "ads.attribution_key";
  static constexpr const char* AndroidAppId = "com.tarnwick.pelorin";
  static constexpr const char* IOSAppId = "";

  void Start() override;
  // A purchase of `revenue` whole yen.
  static void Purchase(int revenue);
};
