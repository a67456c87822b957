/*
 * Replaces a file in three steps: write and sync a temporary file, rename it over the target, sync
 * the directory. Each step starts only when the one before it worked, since a rename ahead of the
 * data could leave a broken file after a power loss. The temporary name is fixed, so two writers
 * must not replace the same path at once.
 */
#include "platform/file_replace.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace {

// Reads errno, so it must run before any other call, such as close, can change it.
std::string Reason(const std::string& what, const std::string& path) {
  return what + " " + path + ": " + std::strerror(errno);
}

// Writes every byte and flushes it to the disk before the file is closed.
bool WriteAndSync(const std::string& path, const std::string& bytes, std::string& error) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    error = Reason("cannot create", path);
    return false;
  }
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    // A signal came before any byte was written, so the same range is tried again. A short write
    // moves `done` on, and the loop sends the rest.
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      error = Reason("cannot write", path);
      ::close(fd);
      return false;
    }
    done += static_cast<size_t>(n);
  }
  if (::fsync(fd) != 0) {
    error = Reason("cannot sync", path);
    ::close(fd);
    return false;
  }
  if (::close(fd) != 0) {
    error = Reason("cannot close", path);
    return false;
  }
  return true;
}

// The rename itself is durable only once the directory entry is on disk.
bool SyncDirectory(const std::filesystem::path& dir, std::string& error) {
  const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) {
    error = Reason("cannot open directory", dir.string());
    return false;
  }
  const bool ok = ::fsync(fd) == 0;
  if (!ok) error = Reason("cannot sync directory", dir.string());
  ::close(fd);
  return ok;
}

}  // namespace

bool WriteFileReplacing(const std::string& path, const std::string& bytes, std::string& error) {
  const std::string tmp = path + ".tmp";
  std::error_code ec;
  if (!WriteAndSync(tmp, bytes, error)) {
    std::filesystem::remove(tmp, ec);
    return false;
  }
  std::filesystem::rename(tmp, path, ec);
  if (ec) {
    // The message is built before remove reuses `ec`.
    error = "cannot replace " + path + ": " + ec.message();
    std::filesystem::remove(tmp, ec);
    return false;
  }
  const std::filesystem::path dir = std::filesystem::path(path).parent_path();
  // A bare name such as "database.bytes" has no parent, so the current directory is synced.
  return SyncDirectory(dir.empty() ? std::filesystem::path(".") : dir, error);
}
