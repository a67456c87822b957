#pragma once
// Writes a whole file through a temporary file renamed into place, so the
// old file stays whole when the write fails.

#include <string>

// False, with the reason in `error`, when the file could not be written.
bool WriteFileReplacing(const std::string& path, const std::string& bytes, std::string& error);
