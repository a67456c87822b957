#include "server/file_stream.h"

#include <fcntl.h>
#include <httplib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <memory>
#include <vector>

namespace server {
namespace {
// The open file of one reply and the one chunk it is read through; closed
// when httplib lets go of the provider.
struct OpenFile {
  int fd = -1;
  std::vector<char> chunk = std::vector<char>(kStreamChunkBytes);
  ~OpenFile() {
    if (fd >= 0) ::close(fd);
  }
};
}  // namespace

bool StreamFile(const std::string& path, const char* contentType, httplib::Response& res) {
  auto file = std::make_shared<OpenFile>();
  file->fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  struct stat st {};
  if (file->fd < 0 || ::fstat(file->fd, &st) != 0 || !S_ISREG(st.st_mode)) return false;
  res.set_content_provider(size_t(st.st_size), contentType,
                           [file](size_t offset, size_t length, httplib::DataSink& sink) {
                             const size_t want = std::min(length, file->chunk.size());
                             const ssize_t n =
                                 ::pread(file->fd, file->chunk.data(), want, off_t(offset));
                             if (n <= 0) return false;  // gone short or unreadable: the reply ends
                             return sink.write(file->chunk.data(), size_t(n));
                           });
  return true;
}

}  // namespace server
