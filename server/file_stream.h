#pragma once
// A file sent as an HTTP reply in bounded chunks read as the socket takes
// them, so a reply of any size holds one chunk in memory, never the file.
//
//   if (!StreamFile(path, "application/zip", res)) Answer(res, Refuse(404, "no such bundle"));

#include <cstddef>
#include <string>

namespace httplib {
struct Response;
}

namespace server {

// The most of a file held in memory at once, per reply.
inline constexpr size_t kStreamChunkBytes = 64 * 1024;

// Sets `res` to send the file at `path` with its length and `contentType`;
// false (res untouched) when the file cannot be opened. A read that fails
// on the way ends the reply early, and the client sees a short body.
bool StreamFile(const std::string& path, const char* contentType, httplib::Response& res);

}  // namespace server
