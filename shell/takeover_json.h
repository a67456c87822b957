#pragma once
// The takeover replies: the linked account's device id, name and icon, and
// two record shapes of the same service that no request uses.

#include <string>

#include "net/json_controller.h"

struct TakeoverJson : JsonBase {
  std::string deviceId;
  std::string userName;
  int iconId = 0;
  TakeoverJson() = default;
  TakeoverJson(std::string deviceId, std::string userName, int iconId)
      : deviceId(std::move(deviceId)), userName(std::move(userName)), iconId(iconId) {}
  // The name, or "ななし" / "No Name" by the caption language when empty.
  std::string GetUserName(bool japanese) const {
    if (!userName.empty()) return userName;
    return japanese ? "ななし" : "No Name";
  }
  // The icon's pet, 1 below 2.
  int GetIconId() const { return iconId < 2 ? 1 : iconId; }
  static constexpr auto Members() {
    using T = TakeoverJson;
    return std::tuple_cat(JsonBase::Members(),
                          platform::MemberList(platform::Member("deviceId", &T::deviceId),
                                               platform::Member("userName", &T::userName),
                                               platform::Member("iconId", &T::iconId)));
  }
};

struct UserDeviceIdJson : JsonBase {
  std::string deviceId;
  static constexpr auto Members() {
    return std::tuple_cat(JsonBase::Members(), platform::MemberList(platform::Member(
                                                   "deviceId", &UserDeviceIdJson::deviceId)));
  }
};

struct UserDto {
  int id = 0;
  std::string name;
  int iconId = 0;
  static constexpr auto Members() {
    return platform::MemberList(platform::Member("id", &UserDto::id),
                                platform::Member("name", &UserDto::name),
                                platform::Member("iconId", &UserDto::iconId));
  }
};
