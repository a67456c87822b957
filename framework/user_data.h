#pragma once
// The device getters of the Java class "com.tarnwick.utility.UserData". Each
// read calls the Java side anew; any failure gives the getter's default.

#include <optional>
#include <string>

#include "platform/java_bridge.h"

class UserData {
 public:
  static constexpr const char* ClassName = "com.tarnwick.utility.UserData";
  static std::optional<platform::java::JavaClass> AJC;  // bound at the first call

  // Static calls; a failed call gives nothing, false, 0 or "". A failed
  // binding gives the same here (the getters treat both alike).
  static void CallStatic(const std::string& methodName, const platform::java::Args& args = {});
  template <class R>
  static R CallStatic(const std::string& methodName, const platform::java::Args& args = {});

  static std::string CountryCode();
  static std::string CountryCodeSim();
  static std::string CountryCodeSimOrLanguage();
  static bool IsJapanese();
  static std::string DeviceId();
  static std::string MacAddress();
  static std::string AdvertisingId();
  static std::string DeviceModel();
  static std::string PackageName();
  static int VersionCode();  // -1 on failure
  static std::string VersionName();
  static std::string ExternalStorageDirectory();
  static std::string SaveStorageDirectory();
  static std::string GetDatabasesDirectory(const std::string& dbName);
  static bool IsExistApplicationFromPackageName(const std::string& packageName);
  static bool IsExistApplicationFromApplicationName(const std::string& applicationName);
  static bool Skip() { return false; }

 private:
  // The call's value; nothing when binding or the call failed.
  static std::optional<platform::java::Value> Try(const std::string& methodName,
                                                  const platform::java::Args& args = {});
};
