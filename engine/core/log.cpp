#include "engine/core/log.h"

#include <cstdio>

#ifndef PELORIN_DEV_BUILD
#define PELORIN_DEV_BUILD 0
#endif

namespace engine::log {
namespace {
struct LogState {
  bool capture = false;
  bool echo = true;
  bool development = PELORIN_DEV_BUILD != 0;
  std::vector<LogLine> lines;
};
LogState& State() {
  static LogState s;
  return s;
}
const char* Prefix(LogLevel l) {
  switch (l) {
    case LogLevel::Warning:
      return "warning: ";
    case LogLevel::Error:
      return "error: ";
    default:
      return "";
  }
}
}  // namespace

void Write(LogLevel level, std::string_view text) {
  auto& s = State();
  if (s.capture) s.lines.push_back({level, std::string(text)});
  if (s.echo) std::fprintf(stderr, "%s%.*s\n", Prefix(level), int(text.size()), text.data());
}
void SetCapture(bool on) {
  State().capture = on;
}
const std::vector<LogLine>& Captured() {
  return State().lines;
}
void ClearCaptured() {
  State().lines.clear();
}
bool CapturedContains(std::string_view fragment) {
  for (const auto& l : State().lines)
    if (l.text.find(fragment) != std::string::npos) return true;
  return false;
}
void SetEcho(bool on) {
  State().echo = on;
}
void SetDevelopment(bool on) {
  State().development = on;
}
bool development() {
  return State().development;
}

}  // namespace engine::log
