#include "framework/debug.h"

#include <exception>
#include <optional>
#include <string>

#include "engine/core/engine.h"

#ifndef PELORIN_DEV_BUILD
#define PELORIN_DEV_BUILD 0
#endif

namespace {
// Fixed from the build flag when first used.
std::optional<bool>& Flag() {
  static std::optional<bool> flag;
  return flag;
}

void Write(engine::LogLevel level, std::string_view message, const engine::Object* context) {
  if (!Debug::isDebugBuild()) return;
  if (context) {
    engine::log::Write(level, std::string(message) + " (" + context->name() + ")");
  } else {
    engine::log::Write(level, message);
  }
}
}  // namespace

bool Debug::isDebugBuild() {
  if (!Flag()) Flag() = PELORIN_DEV_BUILD != 0;
  return *Flag();
}
void Debug::set_isDebugBuild(bool on) {
  Flag() = on;
}

void Debug::Log(std::string_view m) {
  Write(engine::LogLevel::Info, m, nullptr);
}
void Debug::Log(std::string_view m, const engine::Object* c) {
  Write(engine::LogLevel::Info, m, c);
}
void Debug::LogError(std::string_view m) {
  Write(engine::LogLevel::Error, m, nullptr);
}
void Debug::LogError(std::string_view m, const engine::Object* c) {
  Write(engine::LogLevel::Error, m, c);
}
void Debug::LogWarning(std::string_view m) {
  Write(engine::LogLevel::Warning, m, nullptr);
}
void Debug::LogWarning(std::string_view m, const engine::Object* c) {
  Write(engine::LogLevel::Warning, m, c);
}

// The engine draws no debug lines yet; the switch still gates them.
void Debug::DrawLine(engine::Vector3, engine::Vector3, engine::Color, float, bool) {}
void Debug::DrawRay(engine::Vector3, engine::Vector3, engine::Color, float, bool) {}
void Debug::Break() {
  if (isDebugBuild()) engine::Engine::SetApplicationPause(true);
}
