#pragma once
// The game's log switch: every log line of the game goes through here and is
// written only in development builds (the engine's development log,
// engine/core/log.h, which tests turn on).

#include <string_view>

#include "engine/core/math.h"
#include "engine/core/object.h"

class Debug {
 public:
  static bool isDebugBuild();
  static void set_isDebugBuild(bool on);  // tests only; the game never sets it

  static void Log(std::string_view message);
  static void Log(std::string_view message, const engine::Object* context);
  static void LogError(std::string_view message);
  static void LogError(std::string_view message, const engine::Object* context);
  static void LogWarning(std::string_view message);
  static void LogWarning(std::string_view message, const engine::Object* context);

  static void DrawLine(engine::Vector3 start, engine::Vector3 end,
                       engine::Color color = engine::Color::white(), float duration = 0,
                       bool depthTest = true);
  static void DrawRay(engine::Vector3 start, engine::Vector3 dir,
                      engine::Color color = engine::Color::white(), float duration = 0,
                      bool depthTest = true);
  static void Break();

  // Do nothing in any build.
  static void LogException(const std::exception&) {}
  static void Assert(bool) {}
};
