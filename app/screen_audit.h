#pragma once
// The screen audit of headless runs: what a player would see wrong on the
// screen as it is now.
//   covered      a button a player can see (drawn, not behind a window's
//                full-screen filter) whose visible centre, tapped, reaches
//                another object or none
//   dead         a button a player can see with no handler that does anything
//   off-screen   a button or text outside the frame
//   text         a text that leaves its box or its clipping panel, or
//                overlaps another text; an open window whose title bar has
//                no text
//   language     a caption not in the chosen language
//   placeholder  a sprite drawn without a picture
//
//   for (const AuditFinding& f : AuditScreen()) std::puts(FormatFinding(f).c_str());

#include <string>
#include <vector>

struct AuditFinding {
  std::string kind;    // "covered", "dead", ...
  std::string detail;  // the object's path and what is wrong
  bool operator==(const AuditFinding&) const = default;
};

// The findings of the screen in its present state, each once; draws the
// frame when it has not been drawn since the last step.
std::vector<AuditFinding> AuditScreen();

// "audit: KIND: DETAIL", or "audit: frame N: KIND: DETAIL" for a finding of
// frame `frame` (from 0) of several audited.
std::string FormatFinding(const AuditFinding& f, int frame = -1);
