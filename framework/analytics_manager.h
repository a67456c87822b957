#pragma once
// The game's analytics facade. It forwards to the hit sender of the
// advertising and analytics subsystem, which lives above the framework and
// registers itself here at start; without a sender the hits go nowhere.
//
//   AnalyticsManager::SetSender(sender);
//   AnalyticsManager::SendEvent("Title", "Click", "Title_Play");

#include <functional>
#include <string>

#include "framework/android_base.h"

// What the hit sender offers.
struct AnalyticsSender {
  std::function<void(const std::string& eventName, const std::string& description)> LogEvent;
  std::function<void(const std::string& title)> LogScreen;
  std::function<void(const std::string& transactionId, const std::string& affiliation,
                     double revenue, double tax, double shipping, const std::string& currency)>
      LogTransaction;
};

class AnalyticsManager : public AndroidBase<AnalyticsManager> {
 public:
  std::string id;

  // The Java class is named but never called.
  std::string ClassName() const override { return "com.tarnwick.analytics.AnalyticsManager"; }

  // Replaces the sender; the engine reset removes it.
  static void SetSender(AnalyticsSender sender);

  // The registered instance's id; "" without one.
  static std::string Id();
  // The label is not sent.
  static void SendEvent(const std::string& category, const std::string& action,
                        const std::string& label);
  static void SendScreenView(const std::string& page);
  // transactionId is not sent; the product id stands in its place.
  static void MeasureTransaction(const std::string& productId, const std::string& productName,
                                 double price, const std::string& transactionId);
};

// Reports a click of the widget toolkit.
class AnalyticsButton : public engine::Behaviour {
 public:
  std::string category = "Title";
  std::string action = "Click";
  std::string label = "Title_Play";
  void OnClick();
  const engine::MethodTable* GetMethods() const override;
};

// Reports a page whenever it is enabled.
class AnalyticsPageView : public engine::Behaviour {
 public:
  std::string page = "Title";
  void OnEnable() override;
};
