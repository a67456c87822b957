#pragma once
// File helpers of the QV library: files by full path, and text files in the
// app's persistent data folder.

#include <fstream>
#include <memory>
#include <string>

namespace QV {

class FileExtensions {
 public:
  static std::unique_ptr<std::fstream> CreateFile(const std::string& path, bool force = true);
  // "<data folder>/<path>", with ".txt" appended when the path has none.
  static void WriteTextFile(const std::string& path, const std::string& text);
  static std::string ReadTextFile(const std::string& path);
};

}  // namespace QV
