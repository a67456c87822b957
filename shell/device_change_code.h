#pragma once
// The device change by change code: the replies of its two requests.

#include <string>

#include "platform/members.h"

class DeviceChangeCode {
 public:
  // Reply of "/device/loadChangeCode".
  struct ChangeCode {
    std::string newDeviceChangeCode;
    std::string expirationDatetime;
    bool eof = false;
    static constexpr auto Members() {
      using T = ChangeCode;
      return platform::MemberList(platform::Member("newDeviceChangeCode", &T::newDeviceChangeCode),
                                  platform::Member("expirationDatetime", &T::expirationDatetime),
                                  platform::Member("eof", &T::eof));
    }
  };
  // Reply of "/device/executeDeviceChange": errorCode 1 wrong code, 2 expired.
  struct IsComplete {
    bool isComplete = false;
    int errorCode = 0;
    bool eof = false;
    static constexpr auto Members() {
      using T = IsComplete;
      return platform::MemberList(platform::Member("isComplete", &T::isComplete),
                                  platform::Member("errorCode", &T::errorCode),
                                  platform::Member("eof", &T::eof));
    }
  };
};
