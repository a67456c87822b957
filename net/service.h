#pragma once
// The account requests of the game server: the status upload, the
// delete-flag reset, the status download and the two steps of a device
// change. Each builds its pairs, starts the request on the main request
// client with the caller's callbacks and returns it.
//
//   Service::UserStatusArgs args = ...;   // the shell fills them from the record
//   Service::UpdateUserStatus(onFinish, onFailure, nullptr, args);

#include <memory>
#include <string>

#include "net/json_manager.h"

class Service {
 public:
  using Action = JsonManager::Action;

  // The values of a status upload; optional pairs are left out as noted.
  struct UserStatusArgs {
    std::string appVer;
    std::string deviceId;  // empty for a new player
    std::string country;
    std::string userName;  // left out when empty
    int stage = 0;
    double playTime = 0;  // sent truncated toward zero
    int eventStars = 0;
    int star = 0;
    int level = 0;
    int tapPoints = 0;
    int eventId = 0;  // left out unless above 0
    int diamondNum = 0;
    int coinNum = 0;
    std::string userAchieve, userEvent, userDifficult, userItems;
    bool notificationFlag = false;
    std::string comment;
    int catId = 0;
    int bedId = -1;  // left out unless above 0
    int appUpdate = 2;
    int trainingLevel = 0;
    int strokeNum = 0;  // left out unless above 0
    int eatNum = 0;     // left out unless above 0
    std::string extensionFloor;
  };

  // The pairs of a status upload, in the server's order.
  static JsonManager::Pairs UserStatusPairs(const UserStatusArgs& args);

  static std::shared_ptr<JsonOperation> UpdateUserStatus(Action success, Action failure,
                                                         Action finally,
                                                         const UserStatusArgs& args);
  static std::shared_ptr<JsonOperation> UpdateUserStatusDeleteFlg(Action success, Action failure,
                                                                  Action finally,
                                                                  const std::string& deviceId);
  static std::shared_ptr<JsonOperation> LoadUserStatusZephyl12(Action success, Action failure,
                                                               Action finally,
                                                               const std::string& deviceId);
  static std::shared_ptr<JsonOperation> DeviceLoadChangeCode(Action success, Action failure,
                                                             Action finally,
                                                             const std::string& deviceId);
  static std::shared_ptr<JsonOperation> DeviceExecuteDeviceChange(Action success, Action failure,
                                                                  Action finally,
                                                                  const std::string& deviceId,
                                                                  const std::string& invitationCode,
                                                                  const std::string& changeCode);
};
