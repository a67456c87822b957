#pragma once
// Hands a text and a picture to the system's share sheet. This build has
// none, so the sheet is a stand-in: it keeps every share it is given and
// appends it to "shares.txt" in the data directory, one JSON object per line
// ({"text": ..., "image": ...}). Shared texts may carry the player's
// registered id, so they never go to the log.
//
//   platform::ShareSheet::Open(message, "");     // a text without a picture
//   platform::ShareSheet::Shared().back().text;  // what a test saw

#include <string>
#include <vector>

namespace platform {

class ShareSheet {
 public:
  struct Share {
    std::string text;
    std::string imagePath;  // empty: no picture
    bool operator==(const Share&) const = default;
  };
  struct Outcome {
    bool ok = true;
    std::string error;  // why the share could not be handed on
    explicit operator bool() const { return ok; }
  };

  // A share with neither text nor picture is ignored (ok, nothing recorded).
  // Otherwise the share is recorded; a failure to append it to "shares.txt"
  // is the outcome's error, with the share still recorded in memory.
  static Outcome Open(const std::string& text, const std::string& imagePath);
  // Shares opened since the engine reset, oldest first.
  static const std::vector<Share>& Shared();
  // The shares in "shares.txt" of the current data directory, oldest first;
  // a line that is not a share is skipped.
  static std::vector<Share> SavedShares();
};

}  // namespace platform
