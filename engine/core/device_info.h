#pragma once
// What the engine tells of the device: its model and its operating system,
// as texts for reports. Tests may set them; the engine reset puts back the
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
  static void set_deviceModel(std::string model);
  static void set_operatingSystem(std::string os);
};

}  // namespace engine
