#pragma once
// What the engine tells of the device: its model, its operating system and
// its system language, as texts for reports. Tests may set them; the engine reset puts back the
// machine's own.
//
//   std::string model = engine::DeviceInfo::deviceModel();

#include <string>

namespace engine {

class DeviceInfo {
 public:
  // The machine's kind ("x86_64 PC" on a desktop); never empty.
  static std::string deviceModel();
  // The system's name and release ("Linux 6.1.0"); never empty.
  static std::string operatingSystem();
  // The system language as an English word ("Japanese", "English"), from
  // the locale's language code; "Unknown" for a code not in the table.
  static std::string systemLanguage();
  static void set_deviceModel(std::string model);
  static void set_operatingSystem(std::string os);
  static void set_systemLanguage(std::string language);
  // The English word of a locale such as "ja_JP.UTF-8"; "Unknown" for none.
  static std::string LanguageOfLocale(const std::string& locale);
};

}  // namespace engine
