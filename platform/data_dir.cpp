/*
 * Finds the player's data directory and checks that it and the files in it can be used. Resolve
 * picks the path from the environment without touching the disk; DataDir also creates it, and
 * DataPath and AppendDataLine build on that. The two Problem functions try the real operations and
 * return a line of text on failure, or nothing.
 */
#include "platform/data_dir.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace platform {
namespace {
// An unset variable and an empty one both give "", so Resolve passes over either.
std::string Env(const char* name) {
  const char* v = std::getenv(name);
  return v ? std::string(v) : std::string();
}

std::filesystem::path Resolve() {
  if (std::string dir = Env("PELORIN_DATA_DIR"); !dir.empty()) return dir;
  if (std::string xdg = Env("XDG_DATA_HOME"); !xdg.empty())
    return std::filesystem::path(xdg) / "pelorin";
  std::string home = Env("HOME");
  return std::filesystem::path(home.empty() ? "." : home) / ".local" / "share" / "pelorin";
}
}  // namespace

std::string DataDir() {
  std::filesystem::path dir = Resolve();
  std::error_code ec;
  // A failure is not reported here: the path is returned all the same, and DataDirProblem gives
  // the reason.
  std::filesystem::create_directories(dir, ec);
  return dir.string();
}

std::optional<std::string> DataDirProblem() {
  const std::filesystem::path dir = Resolve();
  auto problem = [&](const std::string& what, const std::string& reason) {
    return "data directory " + dir.string() + " " + what + ": " + reason;
  };
  std::error_code ec;
  const auto status = std::filesystem::status(dir, ec);
  if (std::filesystem::exists(status) && !std::filesystem::is_directory(status))
    return problem("cannot be used", "it is not a directory");
  // create_directories also returns false when the directory is already there, so only a set `ec`
  // means failure.
  if (!std::filesystem::create_directories(dir, ec) && ec)
    return problem("cannot be made", ec.message());
  // Opening a listing tests read access, which creating or finding the directory does not.
  std::filesystem::directory_iterator listing(dir, ec);
  if (ec) return problem("cannot be read", ec.message());
  const std::string probe = (dir / ".write-check").string();
  const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0 || ::write(fd, "ok", 2) != 2) {
    // The reason is taken first, because close and unlink may change errno.
    const std::string reason = std::strerror(errno);
    if (fd >= 0) ::close(fd);
    ::unlink(probe.c_str());
    return problem("cannot be written", reason);
  }
  ::close(fd);
  ::unlink(probe.c_str());
  return std::nullopt;
}

std::optional<std::string> StoredFileProblem(const std::string& path, const std::string& what) {
  auto problem = [&](const std::string& how, const std::string& reason) {
    return what + " " + path + " " + how + ": " + reason;
  };
  std::error_code ec;
  const auto status = std::filesystem::status(path, ec);
  // A missing file is made by the first open; one that cannot even be looked
  // at (a symbolic link loop, no access to the folder) is never opened.
  if (ec && ec != std::errc::no_such_file_or_directory)
    return problem("cannot be used", ec.message());
  if (!std::filesystem::exists(status)) return std::nullopt;
  if (std::filesystem::is_directory(status)) return problem("cannot be used", "it is a directory");
  // Without O_CREAT or O_TRUNC the test neither makes the file nor changes its contents.
  const int fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
  if (fd < 0) return problem("cannot be written", std::strerror(errno));
  ::close(fd);
  return std::nullopt;
}

std::string DataPath(const std::string& relative) {
  // With the / operator an absolute `relative` would replace the data directory, so callers pass
  // relative paths.
  return (std::filesystem::path(DataDir()) / relative).string();
}

std::optional<std::string> AppendDataLine(const std::string& file, const std::string& line) {
  DataDir();  // made when missing
  // Cleared so that an error left by an earlier call is not reported as this one's.
  errno = 0;
  std::ofstream out(DataPath(file), std::ios::app | std::ios::binary);
  // The flush pushes the line out of the stream's buffer, so a write error shows in the check
  // below.
  if (out) out << line << '\n' << std::flush;
  if (!out) return file + " not written: " + std::strerror(errno);
  return std::nullopt;
}

}  // namespace platform
