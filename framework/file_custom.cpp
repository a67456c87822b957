/*
 * Opens a file in steps: make the parent folders, remove an existing file when forced, then open a
 * binary stream for reading and writing. A step that fails hands its title, path and error text to
 * the caller's report function, and the result is null. An empty path gives null without a report.
 */
#include "framework/file_custom.h"

#include <filesystem>
#include <system_error>

#include "framework/debug.h"

namespace fs = std::filesystem;

namespace framework_detail {

std::unique_ptr<std::fstream> CreateFile(const std::string& path, bool force,
                                         const FileFailure& report) {
  if (path.empty()) return nullptr;
  std::error_code ec;
  if (!fs::is_directory(path, ec)) {
    fs::path folder = fs::path(path).parent_path();
    if (!folder.empty()) fs::create_directories(folder, ec);
    if (ec) {
      report("フォルダ作成失敗", folder.string(), ec.message());
      return nullptr;
    }
  }
  auto open = [&](std::ios::openmode mode) -> std::unique_ptr<std::fstream> {
    auto f = std::make_unique<std::fstream>(path,
                                            mode | std::ios::in | std::ios::out | std::ios::binary);
    return f->is_open() ? std::move(f) : nullptr;
  };
  bool exists = fs::exists(path, ec);
  if (exists && !force) {
    // No extra mode is passed, so the existing content is kept.
    auto f = open({});
    if (!f) report("ファイルオープン", path, "cannot open");
    return f;
  }
  if (exists) {
    fs::remove(path, ec);
    if (ec) {
      report("ファイル削除失敗", path, ec.message());
      return nullptr;
    }
  }
  // Truncation is needed to create the file: opening for both reading and writing without it fails
  // when the file does not exist.
  auto f = open(std::ios::trunc);
  if (!f) report("ファイル作成失敗", path, "cannot create");
  return f;
}

}  // namespace framework_detail

namespace Velkor {

std::unique_ptr<std::fstream> FileCustom::Create(const std::string& path, bool force) {
  return framework_detail::CreateFile(
      path, force,
      [](const std::string& title, const std::string&, const std::string&) { Debug::Log(title); });
}

}  // namespace Velkor
