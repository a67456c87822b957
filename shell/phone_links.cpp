#include "shell/phone_links.h"

#include <algorithm>
#include <optional>

#include "framework/debug.h"
#include "framework/java_stand_ins.h"
#include "framework/reset_static.h"
#include "platform/java_bridge.h"

namespace phone_links {
namespace {

struct Dialog {
  engine::Ref<engine::GameObject> target;
  std::string method;
};

struct State {
  std::vector<int> ids;
  std::optional<Dialog> dialog;
  std::function<void()> quit;
};
State& S() {
  return ResetStatic<State>();
}

bool CallNotification(const char* method, const platform::java::Args& args) {
  auto cls = platform::java::JavaClass::Bind(JavaStandIns::kLocalNotification);
  if (!cls) return false;
  if (auto r = cls->CallStatic(method, args); !r) {
    Debug::LogError(std::string("LocalNotification ") + method + ": " + r.error);
    return false;
  }
  return true;
}

}  // namespace

void SetNotification(int id, const std::string& title, const std::string& text,
                     const std::string& subText, const std::string& info, int delayTime,
                     bool timestamp) {
  if (!CallNotification("setNotification",
                        {int32_t(id), title, text, subText, info, int32_t(delayTime), timestamp}))
    return;
  auto& ids = S().ids;
  if (std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
}

void CancelAllNotifications() {
  std::vector<int32_t> ids(S().ids.begin(), S().ids.end());
  if (CallNotification("cancelNotification", {ids})) S().ids.clear();
}

std::vector<int> ScheduledIds() {
  return S().ids;
}

void SendEvent(const std::string& category, const std::string& action, const std::string&) {
  Debug::Log("analytics event " + category + " " + action);
}

bool StartAttribution(const std::string& developerKey) {
  auto cls = platform::java::JavaClass::Bind(JavaStandIns::kAttribution);
  if (!cls) return false;
  auto r = cls->CallStatic("start", {developerKey});
  return r && !r.value.AsString().empty();
}

void RequestOfferWallBalance() {
  if (auto cls = platform::java::JavaClass::Bind(JavaStandIns::kOfferWall))
    cls->CallStatic("requestBalance");
}

void ShowQuitDialog(const std::string& title, const std::string& message, const std::string&,
                    const std::string&, engine::GameObject* target, const std::string& method) {
  Debug::Log("dialog " + title + ": " + message);
  S().dialog = Dialog{target, method};
}

bool AnswerQuitDialog(bool positive) {
  if (!S().dialog) return false;
  Dialog d = std::move(*S().dialog);
  S().dialog.reset();
  if (positive)
    if (engine::GameObject* target = d.target.get()) target->SendMessage(d.method);
  return true;
}

void SetQuitHook(std::function<void()> hook) {
  S().quit = std::move(hook);
}

}  // namespace phone_links
