#pragma once
// Local notifications through the Java class
// "com.tarnwick.notification.local.LocalNotification". The ids of everything
// scheduled are kept under IdsKey in the preferences store ("1,2,3"), so that
// cancel-all reaches them after a restart too. A failed Java call leaves the
// list as it was and gives false.

#include <string>
#include <vector>

#include "engine/core/game_object.h"

class LocalNotification {
 public:
  static constexpr const char* NotificationName = "NotificationName";
  static constexpr const char* IdsKey = "QV.LocalNotification.IdsKey";
  static constexpr const char* ClassName = "com.tarnwick.notification.local.LocalNotification";

  // The stored ids in order; a part that is not a decimal int is skipped
  // (logged), so the others can still be cancelled.
  static std::vector<int> Ids();
  // An empty list deletes the key; either way the store is saved.
  static void SetIds(const std::vector<int>& ids);
  static void AddIds(int id);
  // Removes the first equal id; writes nothing when there is none.
  static void RemoveIds(int id);

  static bool SetNotificationAndroid(int id, const std::string& title, const std::string& text,
                                     const std::string& subText, const std::string& info,
                                     int delayTime, bool timestamp);
  static bool CancelLocalNotification(int id);
  // One int array of every stored id (maybe empty); then deletes the key.
  static bool CancelAllLocalNotifications();

  // Nothing on this platform.
  static void RegisterForNotifications() {}
  static void SetNotificationIOS(int, const std::string&, int, int) {}
  static void ClearBadge() {}
};

// The buttons of a sample scene.
class LocalNotificationSample : public engine::Behaviour {
 public:
  int index = 0;  // the last id scheduled
  void Set();
  void RemoveLast();
  void RemoveAll();
  const engine::MethodTable* GetMethods() const override;
};
