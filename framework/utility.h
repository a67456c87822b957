#pragma once
// The device facade that the game's screens and the ad manager use, over
// the Java-side getters of UserData.

#include <string>

#include "framework/text_units.h"

class Utility {
 public:
  static constexpr const char* DeviceIdKey = "Utility.DeviceIdKey";
  static constexpr const char* GenerateIdFile = "GenerateId.txt";
  static std::string generateId;  // the id last read from the file

  // True when the device country code, lower-cased, is "jp".
  static bool Japanese();
  static std::string CountryCode();
  static std::string CountryCodeSim();
  static std::string CountryCodeSimOrLanguage();
  static std::string DeviceModel();
  static int VersionCode();
  static std::string VersionName();
  static std::string SaveStorageDirectory();
  static std::string GetDatabasesDirectory(const std::string& dbName);
  // The device model text, as the game has always given it.
  static std::string AdvertisingId();

  // The Java side's device id, else its hardware address, else the id kept
  // under DeviceIdKey in the preferences ("" when never written).
  static std::string DeviceId();
  // Keeps the id under DeviceIdKey and saves the preferences.
  static void SetDeviceId(const std::string& id);

  // The id kept in "GenerateId.txt" of the save folder (the data directory
  // without the Java side); null without the file.
  static NullableText GenerateId();
  // Replaces the file, readable and writable by its owner only: the id is
  // the player's credential.
  static void SetGenerateId(const std::string& id);
};
