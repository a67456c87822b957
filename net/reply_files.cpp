/*
 * Turns a directory into a transport: the path of each url is cut out, checked, and looked up as a
 * .json file. The request it returns is already finished, with either the file's text or an error,
 * so nothing waits on a network.
 */
#include "net/reply_files.h"

#include <fstream>
#include <sstream>

#include "framework/text_split.h"

namespace net {

std::string EndpointPath(const std::string& url) {
  size_t start = 0;
  if (const size_t scheme = url.find("://"); scheme != std::string::npos) {
    start = url.find('/', scheme + 3);
    if (start == std::string::npos) return "";
  }
  const size_t end = url.find_first_of("?#", start);
  return url.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

namespace {

// Only plain names between the slashes: no "..", ".", empty or "\\" parts.
bool StaysInside(const std::string& path) {
  if (path.empty() || path.front() != '/') return false;
  for (std::string_view part : SplitPieces(std::string_view(path).substr(1), "/"))
    if (part.empty() || part == "." || part == ".." || part.find('\\') != std::string_view::npos)
      return false;
  return true;
}

}  // namespace

Transport ReplyFiles(std::string dir) {
  return [dir = std::move(dir)](const std::string& url, const platform::http::FormPairs&,
                                float timeout) {
    auto r = std::make_shared<ScriptedRequest>();
    r->url = url;
    r->timeout = timeout;
    const std::string path = EndpointPath(url);
    std::ifstream in;
    // A refused path leaves the stream closed, so it fails exactly like a missing file.
    if (StaysInside(path)) in.open(dir + path + ".json", std::ios::binary);
    if (!in.is_open()) {
      r->Fail("no reply file for " + path);
      return std::shared_ptr<WebRequest>(r);
    }
    std::ostringstream text;
    text << in.rdbuf();
    // Files end with a newline; replies do not.
    std::string body = text.str();
    while (!body.empty() && (body.back() == '\n' || body.back() == '\r')) body.pop_back();
    r->Reply(std::move(body));
    return std::shared_ptr<WebRequest>(r);
  };
}

}  // namespace net
