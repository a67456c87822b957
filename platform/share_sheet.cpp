/*
 * Records shares in a list in memory and appends each to a text file as a line of JSON. An engine
 * reset empties the list but leaves the file, which SavedShares reads back afresh on each call.
 */
#include "platform/share_sheet.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/engine.h"
#include "platform/data_dir.h"

namespace platform {
namespace {

std::vector<ShareSheet::Share>& Shares() {
  static std::vector<ShareSheet::Share> shares;
  // A static local, so the hook is registered once, on first use.
  static const bool kReset = (engine::Engine::OnReset([] { Shares().clear(); }), true);
  (void)kReset;
  return shares;
}

const char* const kFile = "shares.txt";

}  // namespace

ShareSheet::Outcome ShareSheet::Open(const std::string& text, const std::string& imagePath) {
  if (text.empty() && imagePath.empty()) return {};
  // Recorded before the append, so a failed write still leaves the share in memory.
  Shares().push_back({text, imagePath});
  // Invalid UTF-8 is written replaced rather than failing the share.
  const std::string line = nlohmann::json{{"text", text}, {"image", imagePath}}.dump(
      -1, ' ', false, nlohmann::json::error_handler_t::replace);
  if (auto error = AppendDataLine(kFile, line)) return {false, *error};
  return {};
}

const std::vector<ShareSheet::Share>& ShareSheet::Shared() {
  return Shares();
}

std::vector<ShareSheet::Share> ShareSheet::SavedShares() {
  std::vector<Share> shares;
  std::ifstream in(DataPath(kFile), std::ios::binary);
  for (std::string line; std::getline(in, line);) {
    // Parses without exceptions; a broken line gives a discarded value, which is no object and is
    // skipped below.
    const nlohmann::json row = nlohmann::json::parse(line, nullptr, false);
    if (!row.is_object() || !row.contains("text") || !row["text"].is_string()) continue;
    Share share{row["text"].get<std::string>(), {}};
    if (row.contains("image") && row["image"].is_string())
      share.imagePath = row["image"].get<std::string>();
    shares.push_back(std::move(share));
  }
  return shares;
}

}  // namespace platform
