#pragma once
// Opens a link (a web page, a store page, a mail link) with the system's link
// handler. This build has none, so the opener is a stand-in: it keeps every
// link it is given and appends it as one line to "links.txt" in the data
// directory. Links may carry the player's registered id, so they never go
// to the log.
//
//   platform::LinkOpener::Open(row.url);          // empty text: nothing
//   platform::LinkOpener::Opened().back();        // what a test saw

#include <string>
#include <vector>

namespace platform {

class LinkOpener {
 public:
  struct Outcome {
    bool ok = true;
    std::string error;  // why the link could not be handed on
    explicit operator bool() const { return ok; }
  };

  // Empty text is ignored (ok, nothing recorded). Otherwise the link is
  // recorded; a failure to append it to "links.txt" is the outcome's error,
  // with the link still recorded in memory.
  static Outcome Open(const std::string& url);
  // Links opened since the engine reset, oldest first.
  static const std::vector<std::string>& Opened();
  // The lines of "links.txt" in the current data directory, oldest first.
  static std::vector<std::string> SavedLinks();
};

}  // namespace platform
