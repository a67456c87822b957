#pragma once
// The screen audit of headless runs: what a player would see wrong on the
// screen as it is now. What a window, a dim, a window's filter or the
// tutorial's masks hide is not looked at.
//   covered      a button a player can see whose visible centre, tapped,
//                reaches another object or none; a pet or building in the
//                world whose tap an undrawn widget takes; a text (not a
//                button's caption) with an opaque picture drawn over it
//   dead         a button a player can see with no handler that does anything
//   off-screen   a button or text outside the frame
//   text         a text that leaves its box or its clipping panel, or
//                overlaps another text; an open window whose title bar
//                shows with no text
//   language     a caption not in the language chosen for it (a button's
//                caption in the buttons' language, other texts in the body
//                texts')
//   close        an open window that shows more than one close button (named
//                "CloseButton", "btn_close" or "Close", or captioned とじる);
//                one that shows buttons of its own but none that ends it
//                (close, OK, yes, no, cancel, back, or one that sends it
//                Close) and does not close itself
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
