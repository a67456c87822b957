#pragma once
// A save of the player's record that fails is told once: one log line in
// every build, naming the file and SQLite's message, and a notice on the
// player's screen that the progress could not be saved. The record stays in
// memory and the next save point writes it again; once a save goes through,
// a later failure is told again.
//
//   if (ok) save_failure_report::Saved(); else save_failure_report::Failed(path, why, shell);

#include <string>

class RecordShell;

namespace save_failure_report {

// A save went through: the next failure is told again.
void Saved();
// A save failed; told only when it is the first since the last good save.
// The notice's texts come from the shell's localisation table; without a
// shell only the log line is written.
void Failed(const std::string& file, const std::string& why, RecordShell* shell);

}  // namespace save_failure_report
