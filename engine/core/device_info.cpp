#include "engine/core/device_info.h"

#include <sys/utsname.h>

#include <optional>

#include "engine/core/engine.h"

namespace engine {
namespace {

struct Overrides {
  std::optional<std::string> model, os;
};

Overrides& State() {
  static Overrides state;
  static const bool registered = [] {
    Engine::OnReset([] { state = Overrides{}; });
    return true;
  }();
  (void)registered;
  return state;
}

std::optional<utsname> Uname() {
  utsname u{};
  if (uname(&u) != 0) return std::nullopt;
  return u;
}

}  // namespace

std::string DeviceInfo::deviceModel() {
  if (State().model) return *State().model;
  auto u = Uname();
  return u && *u->machine ? std::string(u->machine) + " PC" : "PC";
}

std::string DeviceInfo::operatingSystem() {
  if (State().os) return *State().os;
  auto u = Uname();
  return u && *u->sysname ? std::string(u->sysname) + " " + u->release : "Unknown OS";
}

void DeviceInfo::set_deviceModel(std::string model) {
  State().model = std::move(model);
}

void DeviceInfo::set_operatingSystem(std::string os) {
  State().os = std::move(os);
}

}  // namespace engine
