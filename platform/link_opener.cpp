/*
 * Records each opened link in a process-wide list and appends it to a file; the list empties on
 * engine reset, while the file stays.
 */
#include "platform/link_opener.h"

#include <fstream>

#include "engine/core/engine.h"
#include "platform/data_dir.h"

namespace platform {
namespace {

std::vector<std::string>& Links() {
  static std::vector<std::string> links;
  // A function static, so the reset hook is registered once, on the first call.
  static const bool kReset = (engine::Engine::OnReset([] { Links().clear(); }), true);
  (void)kReset;
  return links;
}

const char* const kFile = "links.txt";

}  // namespace

LinkOpener::Outcome LinkOpener::Open(const std::string& url) {
  if (url.empty()) return {};
  // Recorded before the append, so that a failed write cannot lose it.
  Links().push_back(url);
  if (auto error = AppendDataLine(kFile, url)) return {false, *error};
  return {};
}

const std::vector<std::string>& LinkOpener::Opened() {
  return Links();
}

std::vector<std::string> LinkOpener::SavedLinks() {
  std::vector<std::string> lines;
  std::ifstream in(DataPath(kFile), std::ios::binary);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

}  // namespace platform
