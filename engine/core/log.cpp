/*
 * Sends each written line to up to three places: the capture list, stderr and the registered
 * receivers. One process-wide state holds the switches, lines and receivers; the functions here
 * read or change it without locking.
 */
#include "engine/core/log.h"

#include <cstdio>
#include <utility>

#include "engine/core/engine.h"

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
  std::vector<std::pair<int, Receiver>> receivers;
  int nextReceiver = 0;
  bool delivering = false;
  bool resetRegistered = false;
};
// Built on first use, so logging also works from the constructors of other static objects.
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
  // The length is passed explicitly because a string_view need not end in a null character.
  if (s.echo) std::fprintf(stderr, "%s%.*s\n", Prefix(level), int(text.size()), text.data());
  // The delivering flag stops a receiver that logs from calling itself without end; such a line is
  // still captured and echoed.
  if (s.receivers.empty() || s.delivering) return;
  const LogType type = level == LogLevel::Error     ? LogType::Error
                       : level == LogLevel::Warning ? LogType::Warning
                                                    : LogType::Log;
  const std::string message(text);
  s.delivering = true;
  // A copy: a receiver may add or remove receivers; those take effect from
  // the next line.
  auto receivers = s.receivers;
  for (auto& [id, r] : receivers) r(message, std::string(), type);
  s.delivering = false;
}
int AddReceiver(Receiver receiver) {
  auto& s = State();
  if (!s.resetRegistered) {
    s.resetRegistered = true;
    Engine::OnReset([] { State().receivers.clear(); });
  }
  // Ids start at 1 and keep counting after a reset, so an old id does not match a newer receiver.
  s.receivers.emplace_back(++s.nextReceiver, std::move(receiver));
  return s.nextReceiver;
}
void RemoveReceiver(int id) {
  auto& r = State().receivers;
  std::erase_if(r, [id](const auto& e) { return e.first == id; });
}
void SetCapture(bool on) {
  State().capture = on;
}
// Refers to the live list: later captured lines show up in it and may move its elements.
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
// Write does not consult this flag; callers that depend on it must ask first.
bool development() {
  return State().development;
}

}  // namespace engine::log
