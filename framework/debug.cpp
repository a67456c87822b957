/*
 * Each logging call fixes a level and goes through one helper, Write, which tests the development
 * switch before it builds any text. The switch lives in the engine's log, so reading or setting it
 * here acts on the engine's own state, not on a copy. Break tests the same switch before it pauses
 * the application.
 */
#include "framework/debug.h"

#include <exception>
#include <string>

#include "engine/core/engine.h"

namespace {
void Write(engine::LogLevel level, std::string_view message, const engine::Object* context) {
  if (!Debug::isDebugBuild()) return;
  if (context) {
    // With an object named Pet as context, "touched" is written as "touched (Pet)".
    engine::log::Write(level, std::string(message) + " (" + context->name() + ")");
  } else {
    engine::log::Write(level, message);
  }
}
}  // namespace

bool Debug::isDebugBuild() {
  return engine::log::development();
}
void Debug::set_isDebugBuild(bool on) {
  engine::log::SetDevelopment(on);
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
