#pragma once
// Writes a whole file through a temporary file renamed into place, so the
// old file stays whole when the write fails. The temporary file is synced
// before the rename and the directory after it, so a power loss leaves
// either the old file or the new one.
//
//   std::string error;
//   if (!WriteFileReplacing(dir + "/database.bytes", bytes, error)) Log(error);

#include <string>

// False, with the reason in `error`, when the file could not be written; the
// old file is then left as it was. False too when the rename landed but the
// directory could not be synced (the new file is in place, maybe not durable).
bool WriteFileReplacing(const std::string& path, const std::string& bytes, std::string& error);
