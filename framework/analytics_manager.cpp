/*
 * Passes analytics hits to the functions of one registered sender. Each send looks the sender up
 * again and tests the one function it needs, so a sender may leave some unset. The two components
 * feed the same static calls from clicks and page enables.
 */
#include "framework/analytics_manager.h"

#include "framework/reset_static.h"

namespace {
struct AnalyticsStatics {
  AnalyticsSender sender;
};
const AnalyticsSender& Sender() {
  return ResetStatic<AnalyticsStatics>().sender;
}
}  // namespace

void AnalyticsManager::SetSender(AnalyticsSender sender) {
  ResetStatic<AnalyticsStatics>().sender = std::move(sender);
}

// Falls back to an empty text when no instance is registered.
std::string AnalyticsManager::Id() {
  AnalyticsManager* m = Instance();
  return m ? m->id : std::string();
}

void AnalyticsManager::SendEvent(const std::string& category, const std::string& action,
                                 const std::string& /*label*/) {
  if (Sender().LogEvent) Sender().LogEvent(category, action);
}

void AnalyticsManager::SendScreenView(const std::string& page) {
  Debug::Log("P = " + page);
  if (Sender().LogScreen) Sender().LogScreen(page);
}

void AnalyticsManager::MeasureTransaction(const std::string& productId,
                                          const std::string& productName, double price,
                                          const std::string& /*transactionId*/) {
  // The product id goes in as the transaction id and the product name as the affiliation; tax and
  // shipping are 0 and the currency is fixed to yen.
  if (Sender().LogTransaction) Sender().LogTransaction(productId, productName, price, 0, 0, "JPY");
}

void AnalyticsButton::OnClick() {
  AnalyticsManager::SendEvent(category, action, label);
}

// Adds OnClick to the base class's methods so that it can be found by name; the table is built
// once and shared by all instances.
const engine::MethodTable* AnalyticsButton::GetMethods() const {
  static const engine::MethodTable table(Behaviour::GetMethods(),
                                         {engine::Method("OnClick", &AnalyticsButton::OnClick)});
  return &table;
}

void AnalyticsPageView::OnEnable() {
  AnalyticsManager::SendScreenView(page);
}
