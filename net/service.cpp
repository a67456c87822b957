/*
 * Builds the key and value lists of the account requests and starts them through JsonManager. Each
 * request function takes an address from URL, adds its pairs and hands both with the caller's
 * three callbacks to Send, which creates the operation, starts it and gives it back. The status
 * upload is the one request whose set of keys varies with its values, so UserStatusPairs builds
 * that list apart, where it can be checked without sending anything. No state is kept here between
 * calls.
 */
#include "net/service.h"

#include <cmath>
#include <limits>

#include "net/url.h"

namespace {

// Takes the callbacks by value and moves them into the operation. The caller gets back a request
// that has already been started.
std::shared_ptr<JsonOperation> Send(const std::string& url, Service::Action success,
                                    Service::Action failure, Service::Action finally,
                                    const JsonManager::Pairs& pairs) {
  auto op =
      JsonManager::Create(url, std::move(success), std::move(failure), std::move(finally), pairs);
  // With a null operation nothing is started and the null goes back to the caller, so test the
  // result before using it.
  if (op) op->Start();
  return op;
}

// The fraction is dropped, not rounded: 12.9 gives "12" and -1.5 gives "-1".
std::string Seconds(double seconds) {
  // NaN and the infinities have no integer value, and casting them would be undefined behaviour.
  if (!std::isfinite(seconds)) return "0";
  constexpr double kMax = double(std::numeric_limits<int64_t>::max());
  return std::to_string(static_cast<int64_t>(std::clamp(std::trunc(seconds), -kMax, kMax)));
}

}  // namespace

JsonManager::Pairs Service::UserStatusPairs(const UserStatusArgs& a) {
  using std::to_string;
  // Keys and values alternate in one flat list, so each insert must add an even number of strings;
  // an odd one would turn every later key into a value.
  JsonManager::Pairs p{"app_ver", a.appVer, "device_id", a.deviceId, "country_code", a.country};
  if (!a.userName.empty()) p.insert(p.end(), {"user_name", a.userName});
  // The play time goes through Seconds because to_string on a double would write six decimals,
  // such as "12.900000".
  p.insert(p.end(), {"user_state01", to_string(a.stage), "user_state02", Seconds(a.playTime),
                     "user_state03", to_string(a.eventStars), "user_state04", to_string(a.star),
                     "user_state05", to_string(a.level), "user_state06", to_string(a.appUpdate),
                     "user_state07", to_string(a.tapPoints)});
  // With eventId 0 the list runs from user_state07 straight to user_state10; no branch writes a
  // user_state09.
  if (a.eventId > 0) p.insert(p.end(), {"user_state08", to_string(a.eventId)});
  p.insert(p.end(), {"user_state10", to_string(a.diamondNum), "user_state11", to_string(a.coinNum),
                     "user_state12", to_string(a.trainingLevel)});
  if (a.strokeNum > 0) p.insert(p.end(), {"user_state13", to_string(a.strokeNum)});
  if (a.eatNum > 0) p.insert(p.end(), {"user_state14", to_string(a.eatNum)});
  // Unlike user_name, these strings are sent even when empty.
  p.insert(p.end(), {"user_achieve", a.userAchieve, "user_event", a.userEvent, "user_difficult",
                     a.userDifficult, "user_items", a.userItems, "push_flag",
                     a.notificationFlag ? "1" : "0", "comment", a.comment, "extension_floor",
                     a.extensionFloor, "icon_id", to_string(a.catId)});
  // The key user_level carries bedId; the level field went out above as user_state05. The default
  // of -1 leaves the pair out.
  if (a.bedId > 0) p.insert(p.end(), {"user_level", to_string(a.bedId)});
  return p;
}

std::shared_ptr<JsonOperation> Service::UpdateUserStatus(Action success, Action failure,
                                                         Action finally,
                                                         const UserStatusArgs& args) {
  return Send(URL::UpdateUserStatus(), std::move(success), std::move(failure), std::move(finally),
              UserStatusPairs(args));
}

// Posts to the same address as the full upload, but with just these two pairs.
std::shared_ptr<JsonOperation> Service::UpdateUserStatusDeleteFlg(Action success, Action failure,
                                                                  Action finally,
                                                                  const std::string& deviceId) {
  return Send(URL::UpdateUserStatus(), std::move(success), std::move(failure), std::move(finally),
              {"device_id", deviceId, "delete_flg", "0"});
}

std::shared_ptr<JsonOperation> Service::LoadUserStatusZephyl12(Action success, Action failure,
                                                               Action finally,
                                                               const std::string& deviceId) {
  return Send(URL::LoadUserStatusJoin(), std::move(success), std::move(failure), std::move(finally),
              {"device_id", deviceId});
}

std::shared_ptr<JsonOperation> Service::DeviceLoadChangeCode(Action success, Action failure,
                                                             Action finally,
                                                             const std::string& deviceId) {
  return Send(URL::DeviceLoadChangeCode(), std::move(success), std::move(failure),
              std::move(finally), {"device_id", deviceId});
}

// The last three parameters share one type, so swapped arguments still compile; the order is
// device, invitation code, change code.
std::shared_ptr<JsonOperation> Service::DeviceExecuteDeviceChange(Action success, Action failure,
                                                                  Action finally,
                                                                  const std::string& deviceId,
                                                                  const std::string& invitationCode,
                                                                  const std::string& changeCode) {
  return Send(
      URL::DeviceExecuteDeviceChange(), std::move(success), std::move(failure), std::move(finally),
      {"device_id", deviceId, "invitation_code", invitationCode, "change_code", changeCode});
}
