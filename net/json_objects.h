#pragma once
// Common reply records of the second request client.

#include "platform/members.h"

class CommonJsonObject {
 public:
  bool status = false;
  bool eof = false;
  static constexpr auto Members() {
    return platform::MemberList(platform::Member("status", &CommonJsonObject::status),
                                platform::Member("eof", &CommonJsonObject::eof));
  }
};

// The reply of the share requests; the share buttons read `count`.
class UtilityJsonObject : public CommonJsonObject {
 public:
  int count = 0;
  bool result = false;
  static constexpr auto Members() {
    return std::tuple_cat(
        CommonJsonObject::Members(),
        platform::MemberList(platform::Member("count", &UtilityJsonObject::count),
                             platform::Member("result", &UtilityJsonObject::result)));
  }
};
