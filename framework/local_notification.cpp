/*
 * Schedules and cancels notifications through static Java calls and mirrors the scheduled ids in
 * the preferences as one comma-joined text. Java is called first and the list changes only after
 * success, so the two stay in step when a call fails. Edits of the list read it with Ids and write
 * it back whole through SetIds, which also saves. The sample at the end uses a running index as
 * its id.
 */
#include "framework/local_notification.h"

#include <charconv>

#include "framework/debug.h"
#include "platform/java_bridge.h"
#include "platform/prefs.h"

namespace {

// The static call on a class bound for this call only; false (logged) when
// the class is missing or the call raises.
bool CallJava(const char* method, const platform::java::Args& args) {
  auto cls = platform::java::JavaClass::Bind(LocalNotification::ClassName);
  // A class that cannot be bound is turned into a failed result, so both kinds of failure share
  // the log line below.
  platform::java::CallResult r =
      cls ? cls->CallStatic(method, args)
          : platform::java::CallResult::Fail(std::string("NoClassDefFoundError: ") +
                                             LocalNotification::ClassName);
  if (!r) Debug::LogError(std::string("LocalNotification.") + method + ": " + r.error);
  return bool(r);
}

}  // namespace

std::vector<int> LocalNotification::Ids() {
  std::vector<int> ids;
  const std::string text = platform::PlayerPrefs::GetString(IdsKey);
  if (text.empty()) return ids;
  size_t from = 0;
  // "1,x,,3" gives the parts "1", "x", "" and "3"; the middle two are logged and the result is {1,
  // 3}. The check for the end comes last so that the part after the final comma is read too.
  while (true) {
    const size_t at = text.find(',', from);
    const std::string_view part(text.data() + from,
                                (at == std::string::npos ? text.size() : at) - from);
    int id = 0;
    auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), id);
    // from_chars stops at the first character that does not fit, so "12a" would give 12 without an
    // error; comparing end with the end of the part rejects it.
    if (part.empty() || ec != std::errc() || end != part.data() + part.size())
      Debug::LogError("LocalNotification: skipped the stored id \"" + std::string(part) + "\"");
    else
      ids.push_back(id);
    if (at == std::string::npos) break;
    from = at + 1;
  }
  return ids;
}

void LocalNotification::SetIds(const std::vector<int>& ids) {
  if (ids.empty()) {
    platform::PlayerPrefs::DeleteKey(IdsKey);
  } else {
    std::string text;
    for (int id : ids) {
      if (!text.empty()) text += ',';
      text += std::to_string(id);
    }
    platform::PlayerPrefs::SetString(IdsKey, text);
  }
  platform::PlayerPrefs::Save();
}

// An id already listed keeps its place and nothing is written, so scheduling it again does not
// repeat it.
void LocalNotification::AddIds(int id) {
  std::vector<int> ids = Ids();
  for (int i : ids)
    if (i == id) return;
  ids.push_back(id);
  SetIds(ids);
}

void LocalNotification::RemoveIds(int id) {
  std::vector<int> ids = Ids();
  for (auto it = ids.begin(); it != ids.end(); ++it) {
    if (*it != id) continue;
    // erase invalidates the iterator, so the loop must be left here.
    ids.erase(it);
    SetIds(ids);
    return;
  }
}

bool LocalNotification::SetNotificationAndroid(int id, const std::string& title,
                                               const std::string& text, const std::string& subText,
                                               const std::string& info, int delayTime,
                                               bool timestamp) {
  if (!CallJava("setNotification", {id, title, text, subText, info, delayTime, timestamp}))
    return false;
  AddIds(id);
  return true;
}

bool LocalNotification::CancelLocalNotification(int id) {
  if (!CallJava("cancelNotification", {id})) return false;
  RemoveIds(id);
  return true;
}

bool LocalNotification::CancelAllLocalNotifications() {
  const std::vector<int> ids = Ids();
  // The same Java method as for a single id, but its one argument is an int array.
  if (!CallJava("cancelNotification", {std::vector<int32_t>(ids.begin(), ids.end())})) return false;
  SetIds({});
  return true;
}

void LocalNotificationSample::Set() {
  // Raised before use, so the first id is 1 and index 0 means nothing to remove.
  ++index;
  const std::string n = std::to_string(index);
  LocalNotification::SetNotificationAndroid(index, "title : " + n, "text : " + n, "sub Text : " + n,
                                            "info : " + n, 5, true);
}

void LocalNotificationSample::RemoveLast() {
  if (index <= 0) return;
  LocalNotification::CancelLocalNotification(index);
  --index;
}

void LocalNotificationSample::RemoveAll() {
  // The index is left as it is, so the next Set continues the numbering.
  LocalNotification::CancelAllLocalNotifications();
}

const engine::MethodTable* LocalNotificationSample::GetMethods() const {
  // Built once and chained to the base class's table. It lets SendMessage reach these methods by
  // name, so a new button method has to be listed here.
  static const engine::MethodTable table(
      Behaviour::GetMethods(), {engine::Method("Set", &LocalNotificationSample::Set),
                                engine::Method("RemoveLast", &LocalNotificationSample::RemoveLast),
                                engine::Method("RemoveAll", &LocalNotificationSample::RemoveAll)});
  return &table;
}
