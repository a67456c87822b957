#pragma once
// The engine's log receiver. Everything the game logs ends here; tests can
// capture the lines instead of printing them.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
  LogLevel level;
  std::string text;
};

namespace log {

void Write(LogLevel level, std::string_view text);
inline void Info(std::string_view text) {
  Write(LogLevel::Info, text);
}
inline void Warning(std::string_view text) {
  Write(LogLevel::Warning, text);
}
inline void Error(std::string_view text) {
  Write(LogLevel::Error, text);
}

// Lines written since the last ClearCaptured(); kept while capture is on.
void SetCapture(bool on);
const std::vector<LogLine>& Captured();
void ClearCaptured();
bool CapturedContains(std::string_view fragment);

// Whether lines are also printed to stderr (on by default, off in tests).
void SetEcho(bool on);

// Receivers of every line written: the message, its stack trace (empty on
// this build) and its type. A line written by a receiver reaches no receiver.
// The engine reset removes them all.
enum class LogType { Error, Assert, Warning, Log, Exception };
using Receiver =
    std::function<void(const std::string& message, const std::string& stackTrace, LogType type)>;
// An id for RemoveReceiver.
int AddReceiver(Receiver receiver);
void RemoveReceiver(int id);

// The development log: the game's own log lines (framework/debug.h) are
// written only while it is on. It starts on in development builds
// (PELORIN_DEV_BUILD) and off in release builds; the test fixture turns it
// on for every test, so tests that read log lines pass in both.
void SetDevelopment(bool on);
bool development();

}  // namespace log
}  // namespace engine
