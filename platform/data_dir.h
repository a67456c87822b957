#pragma once
// The one directory that holds the player's state: $PELORIN_DATA_DIR, else
// $XDG_DATA_HOME/pelorin, else ~/.local/share/pelorin. Made on first use.

#include <optional>
#include <string>

namespace platform {

// The directory, created when missing. Read from the environment on every
// call, so a test that points PELORIN_DATA_DIR elsewhere takes effect at once.
std::string DataDir();
// Why the data directory cannot hold the player's state: it cannot be made,
// is not a directory, or cannot be read or written (tried with a scratch
// file). One line with the path and the reason; nothing when it is usable.
std::optional<std::string> DataDirProblem();
// Why a file of the player's state in the data directory (`path`, called
// `what` in the line) cannot be used: it cannot be looked at (a symbolic
// link loop), it is a directory, or it is there but cannot be opened for
// reading and writing. One line with the path and the
// reason; nothing when it is usable or not made yet.
std::optional<std::string> StoredFileProblem(const std::string& path, const std::string& what);
// A path below the data directory ("prefs.db", "bundles/cat.zip"); the
// folders on the way are not created.
std::string DataPath(const std::string& relative);
// Appends `line` and a line break to a file directly in the data directory
// (made when missing). Why it could not, or nothing when it was written.
std::optional<std::string> AppendDataLine(const std::string& file, const std::string& line);

}  // namespace platform
