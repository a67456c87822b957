/*
 * Turns events, screen views and transactions into GET addresses and sends them without waiting
 * for a reply. A public Log call formats its own fields and hands them to Hit, which joins the
 * kind's cached prefix, the screen size and those fields, then starts a routine on a persistent
 * object. Settings, prefixes and that object live in one shared state block, and without settings
 * a hit is dropped before anything is built. The scene components at the end call the same Log
 * functions, while purchase attribution goes to a Java class instead.
 */
#include "ads/google_analytics_manager.h"

#include <charconv>
#include <optional>

#include "engine/core/device_info.h"
#include "engine/core/game_object.h"
#include "engine/core/guid.h"
#include "engine/core/routine.h"
#include "engine/render/screen.h"
#include "framework/analytics_manager.h"
#include "framework/android_api_level.h"
#include "framework/java_stand_ins.h"
#include "framework/reset_static.h"
#include "framework/uri_escape.h"
#include "framework/utility.h"
#include "platform/http.h"
#include "platform/java_bridge.h"
#include "platform/prefs.h"
#include "platform/settings.h"
#include "state/save_data.h"

namespace {

// The values index the prefix array and are the numbers the public Prefix accepts, so they must
// stay 0 to 2.
enum class Kind { Event = 0, Screen = 1, Transaction = 2 };

struct HitStatics {
  std::optional<std::string> prefix[3];
  std::string builder;
  int builds = 0;
  // A reference to an engine object that may be gone, so Hit checks it at each use.
  engine::Ref<GoogleAnalyticsThread> thread;
  std::optional<GoogleAnalyticsManager> settings;
};
HitStatics& S() {
  return ResetStatic<HitStatics>();
}

const platform::Setting& TrackingSetting() {
  static const platform::Setting s(GoogleAnalyticsManager::TrackingIdKey, "");
  return s;
}
const platform::Setting& HostSetting() {
  static const platform::Setting s(GoogleAnalyticsManager::HostKey, "collect.tarnwick.example");
  return s;
}

std::string Esc(const std::string& text) {
  return uri_escape::EscapeDataString(text);
}

// The shortest decimal form that reads back the same.
std::string Decimal(double value) {
  // The shortest form of a double takes at most 24 characters, so 64 is ample. 120 becomes "120"
  // and 0.5 becomes "0.5".
  char text[64];
  auto [end, ec] = std::to_chars(text, text + sizeof text, value);
  return ec == std::errc() ? std::string(text, end) : "0";
}

// Builds a kind's prefix on first use and returns the stored text from then on. Host, scheme,
// language and version are therefore fixed at the first hit of that kind; a later change to a
// setting does not reach it.
const std::string& Prefix(Kind kind, const GoogleAnalyticsManager& settings) {
  std::optional<std::string>& p = S().prefix[int(kind)];
  if (p) return *p;
  ++S().builds;
  std::string t = AndroidApiLevel::IsOlder() ? "http" : "https";
  t += "://" + HostSetting().Get() + "/collect?v=1&ul=" + Esc(engine::DeviceInfo::systemLanguage());
  // A transaction gets no type here, because its "&t=transaction" follows the version below.
  t += kind == Kind::Event ? "&t=event&an=" : kind == Kind::Screen ? "&t=appview&an=" : "&an=";
  t += Esc(GoogleAnalyticsManager::ProductName);
  t += "&a=152322980&tid=" + settings.trackingId.GetTrackingId();
  t += std::string("&aid=") + GoogleAnalyticsManager::ApplicationId;
  t += "&cid=" + Esc(GoogleAnalyticsManager::DeviceId());
  t += (kind == Kind::Transaction ? "&av=" : "&_u=.sB&av=") + Utility::VersionName();
  t += kind == Kind::Transaction ? "&t=transaction" : "&_v=ma1b3&qt=2500&z=185";
  // Stored only once complete, so a filled entry is always a whole prefix.
  p = std::move(t);
  return *p;
}

// The address is taken by value because the routine outlives the call that starts it; a reference
// would dangle once Hit returns.
engine::Routine Send(std::string url) {
  platform::http::Request r = platform::http::Get(url);
  // The answer and any error are ignored.
  co_await r;
}

void Hit(Kind kind, const std::string& part) {
  const GoogleAnalyticsManager* settings = GoogleAnalyticsManager::Instance();
  if (!settings) return;
  std::string& b = S().builder;
  b += Prefix(kind, *settings);
  // The screen size is added per hit and not cached in the prefix, so it follows a resize or
  // rotation.
  b +=
      "&sr=" + std::to_string(engine::Screen::width) + "x" + std::to_string(engine::Screen::height);
  b += part;
  std::string url = std::move(b);
  // A moved-from string has unspecified content, so it is cleared before the next hit appends to
  // it.
  b.clear();
  GoogleAnalyticsThread* host = S().thread.get();
  if (!host) {
    engine::GameObject* go = engine::GameObject::Create("GoogleAnalyticsManagerThread");
    // Keeps the host through scene changes; routines run on their object, and a hit sent just
    // before a load would otherwise be lost with it.
    engine::DontDestroyOnLoad(go);
    host = go->AddComponent<GoogleAnalyticsThread>();
    S().thread = host;
  }
  host->StartCoroutine(Send(std::move(url)));
}

}  // namespace

const GoogleAnalyticsManager* GoogleAnalyticsManager::Instance() {
  HitStatics& s = S();
  // Only a found id is remembered. While there is none, each call reads the setting again, so an
  // id that appears later is still picked up.
  if (!s.settings) {
    const std::string id = TrackingSetting().Get();
    if (id.empty()) return nullptr;
    s.settings = GoogleAnalyticsManager{};
    s.settings->trackingId.android = id;
  }
  return &*s.settings;
}

std::string GoogleAnalyticsManager::DeviceId() {
  std::string id = platform::PlayerPrefs::GetString(ClientIdKey);
  if (id.empty()) {
    id = engine::Guid::NewGuid().ToString();
    platform::PlayerPrefs::SetString(ClientIdKey, id);
    // Saved at once, so that the same device id is used even if the process ends abruptly.
    platform::PlayerPrefs::Save();
  }
  return id;
}

std::string GoogleAnalyticsManager::Prefix(int kind) {
  const GoogleAnalyticsManager* settings = Instance();
  // The leading :: picks the file's own function, which this member's name hides. Kinds outside 0
  // to 2 give an empty text instead of indexing past the three prefixes.
  return settings && kind >= 0 && kind <= 2 ? ::Prefix(Kind(kind), *settings) : std::string();
}

int GoogleAnalyticsManager::PrefixBuilds() {
  return S().builds;
}

void GoogleAnalyticsManager::LogEvent(const std::string& eventName,
                                      const std::string& description) {
  // Both texts are escaped, so a space, an ampersand or Japanese text cannot break up the query:
  // "Stage Clear" is sent as "Stage%20Clear".
  Hit(Kind::Event, "&ec=" + Esc(eventName) + "&ea=" + Esc(description));
}

void GoogleAnalyticsManager::LogScreen(const std::string& title) {
  Hit(Kind::Screen, "&cd=" + Esc(title));
}

void GoogleAnalyticsManager::LogTransaction(const std::string& transactionId,
                                            const std::string& affiliation, double revenue,
                                            double tax, double shipping,
                                            const std::string& currency) {
  // The ids and the currency go in exactly as given, so callers pass text that can stand in a
  // query unchanged.
  Hit(Kind::Transaction, "&ti=" + transactionId + "&ta=" + affiliation + "&tr=" + Decimal(revenue) +
                             "&tt=" + Decimal(tax) + "&ts=" + Decimal(shipping) +
                             "&cu=" + currency);
}

void GoogleAnalyticsManager::RegisterSender() {
  AnalyticsManager::SetSender({&GoogleAnalyticsManager::LogEvent,
                               &GoogleAnalyticsManager::LogScreen,
                               &GoogleAnalyticsManager::LogTransaction});
}

// ---- scene components

void GoogleAnalyticsEvent::OnEnable() {
  if (onEnable) GoogleAnalyticsManager::LogEvent(eventName, description);
}
void GoogleAnalyticsEvent::OnClick() {
  GoogleAnalyticsManager::LogEvent(eventName, description);
}
const engine::MethodTable* GoogleAnalyticsEvent::GetMethods() const {
  // Extends the base class's table with OnClick, so that the method can be called by name, as a
  // button does. The table is built once and shared by all instances.
  static const engine::MethodTable table(
      Behaviour::GetMethods(), {engine::Method("OnClick", &GoogleAnalyticsEvent::OnClick)});
  return &table;
}

void GoogleAnalyticsScreen::OnEnable() {
  if (onEnable) GoogleAnalyticsManager::LogScreen(title);
}

void GoogleAnalyticsTransaction::OnEnable() {
  if (onEnable)
    GoogleAnalyticsManager::LogTransaction(transactionId, affiliation, revenue, tax, shipping,
                                           currency);
}

// ---- attribution

void AppsFlyerCustom::Start() {
  auto cls = platform::java::JavaClass::Bind(JavaStandIns::kAttribution);
  if (!cls) return;
  static const platform::Setting key(DeveloperKeySetting, "pelorinDesktopKey00000");
  cls->CallStatic("setAppsFlyerKey", {key.Get()});
  // The user id is set before "start", so the session begins with it; without a loaded record it
  // is left out.
  if (SaveData* owner = SaveData::instance())
    cls->CallStatic("setCustomerUserId", {std::to_string(owner->data.user_id)});
  cls->CallStatic("setAppId", {std::string(AndroidAppId)});
  cls->CallStatic("start", {key.Get(), gameObject()->name()});
}

void AppsFlyerCustom::Purchase(int revenue) {
  auto cls = platform::java::JavaClass::Bind(JavaStandIns::kAttribution);
  if (!cls) return;
  // The currency is set before the event is tracked, so that it already applies to the purchase.
  cls->CallStatic("setCurrencyCode", {std::string("JPY")});
  cls->CallStatic("trackEvent", {std::string("purchase"), std::string("JPY"),
                                 std::to_string(revenue), std::string("1")});
}
