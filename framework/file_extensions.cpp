/*
 * Writes and reads whole text files under the app's data folder, with both directions building the
 * path through FullPath so that the same short path reaches the same file. Writing first lets
 * CreateFile make the folders and replace the old file, then fills it through a second stream.
 */
#include "framework/file_extensions.h"

#include <filesystem>
#include <sstream>

#include "framework/debug.h"
#include "framework/file_custom.h"
#include "platform/data_dir.h"

namespace QV {

namespace {
std::string FullPath(const std::string& path) {
  std::string full = platform::DataDir() + "/" + path;
  // "notes" becomes "notes.txt", while "notes.txt" is left as it is.
  if (full.find(".txt") == std::string::npos) full += ".txt";
  return full;
}
}  // namespace

std::unique_ptr<std::fstream> FileExtensions::CreateFile(const std::string& path, bool force) {
  return framework_detail::CreateFile(
      path, force,
      [](const std::string& title, const std::string& where, const std::string& error) {
        Debug::Log(title + "\nPath : " + where + "\nException : " + error +
                   "\nパーミッションを許可していない可能性があります\nOtherSettingsのWriteAccessが"
                   "External(SDCard)になっていない可能性があります");
      });
}

void FileExtensions::WriteTextFile(const std::string& path, const std::string& text) {
  std::string full = FullPath(path);
  Debug::Log("FileExtensions.WriteTextFile(string path, string text) Path : " + full);
  auto created = CreateFile(full, true);
  if (!created) return;
  // The first stream only served to create the file; it is closed before the path is opened again.
  created->close();
  std::ofstream out(full, std::ios::binary | std::ios::trunc);
  out << text;
}

std::string FileExtensions::ReadTextFile(const std::string& path) {
  std::string full = FullPath(path);
  Debug::Log("FileExtensions.ReadTextFile(string path) Path : " + full);
  // A missing file reads as "", the same result as an empty one.
  if (!std::filesystem::is_regular_file(full)) return "";
  std::ifstream in(full, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  std::string text = s.str();
  // Drops a leading UTF-8 byte order mark, which takes three bytes, so that callers get only the
  // text.
  if (text.rfind("\xEF\xBB\xBF", 0) == 0) text.erase(0, 3);
  Debug::Log(text);
  return text;
}

}  // namespace QV
