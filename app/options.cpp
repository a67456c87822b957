/*
 * Turns the command line into an AppOptions, driven by one table that pairs an option's name and
 * help with the function that stores its value. ParseOptions looks an argument up in the table and
 * calls that function, which fills the options or sets an error text; HelpText prints from the
 * same table, so a new row is parsed and documented at once. Parsing stops at the first mistake
 * and hands back no options. Limits that depend on the game's data are left to StagesOutOfRange,
 * which the caller runs afterwards.
 */
#include "app/options.h"

#include <algorithm>
#include <charconv>

namespace {

// Succeeds only when the whole text is one number: "12" passes, while "", "12x", " 12" and "+12"
// fail, and so does a value too large for T. A failed parse can still have changed `out`, since
// "12x" stores 12 before the end is compared.
template <class T>
bool ParseNumber(std::string_view s, T& out) {
  auto r = std::from_chars(s.data(), s.data() + s.size(), out);
  return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

// Numbers from lo to hi separated by commas; `out` is set only when all are.
bool ParseNumberList(std::string_view v, int lo, int hi, std::vector<int>& out) {
  // Collected aside so that a bad item late in the text leaves `out` untouched.
  std::vector<int> list;
  while (true) {
    // With "1,3,2" the rounds read 1, 3 and 2, and the last finds no comma and stops. Without a
    // comma, substr(0, npos) takes all that is left. An empty piece is no number, so "", "1,,2"
    // and "1,2," are refused.
    const size_t comma = v.find(',');
    int n = 0;
    if (!ParseNumber(v.substr(0, comma), n) || n < lo || n > hi) return false;
    list.push_back(n);
    if (comma == std::string_view::npos) break;
    v = v.substr(comma + 1);
  }
  out = std::move(list);
  return true;
}

// An empty second field marks an option that takes no value. The function returns true to go on,
// or sets `error` and returns false; the plain switches return the value of their own assignment,
// which is true.
const AppOption kOptions[] = {
    {"--help", "", "print these options and exit",
     [](AppOptions& o, const std::string&, std::string&) { return o.help = true; }},
    {"--list-scenes", "", "print the name of every scene, one a line, and exit",
     [](AppOptions& o, const std::string&, std::string&) { return o.listScenes = true; }},
    {"--headless", "", "run fixed steps of 1/60 s without a window",
     [](AppOptions& o, const std::string&, std::string&) { return o.headless = true; }},
    {"--frames", "N", "stop after N frames (headless: 60 when not given)",
     [](AppOptions& o, const std::string& v, std::string& error) {
       // The number is parsed straight into the options, so a negative one is stored before it is
       // refused. That does no harm because ParseOptions then drops the whole object.
       if (ParseNumber(v, o.frames) && o.frames >= 0) return true;
       error = "--frames needs a whole number of frames, not \"" + v + "\"";
       return false;
     }},
    {"--data-dir", "DIR", "keep the player's data in DIR",
     [](AppOptions& o, const std::string& v, std::string&) {
       o.dataDir = v;
       return true;
     }},
    {"--seed", "S", "start the random source from S (the window seeds it from the clock otherwise)",
     [](AppOptions& o, const std::string& v, std::string& error) {
       // Unsigned, so the full 64-bit range is accepted and a minus sign is refused.
       uint64_t s = 0;
       if (!ParseNumber(v, s)) {
         error = "--seed needs a whole number, not \"" + v + "\"";
         return false;
       }
       o.seed = s;
       return true;
     }},
    {"--scene", "NAME", "start from the scene NAME",
     [](AppOptions& o, const std::string& v, std::string&) {
       o.scene = v;
       return true;
     }},
    {"--screenshot", "FILE", "write the last frame to FILE as PNG",
     [](AppOptions& o, const std::string& v, std::string&) {
       o.screenshot = v;
       return true;
     }},
    {"--swap", "R,C:R,C@FRAME",
     "drag from cell R,C to cell R,C (from 0, top-left) at frame FRAME; hint@FRAME drags the "
     "board's hint move; repeatable",
     [](AppOptions& o, const std::string& v, std::string& error) {
       if (auto swap = ParseSwap(v)) {
         o.swaps.push_back(*swap);
         return true;
       }
       error = "--swap needs R,C:R,C@FRAME or hint@FRAME, not \"" + v + "\"";
       return false;
     }},
    {"--stage", "N", "play stage N of the Normal world (from 1); the scene Stage starts it at once",
     [](AppOptions& o, const std::string& v, std::string& error) {
       int n = 0;
       // Only the lower bound is known here; StagesOutOfRange compares with the number of stages
       // later.
       if (ParseNumber(v, n) && n >= 1) {
         o.stage = n;
         return true;
       }
       error = "--stage needs a stage number from 1, not \"" + v + "\"";
       return false;
     }},
    {"--stars", "S,S,...",
     "record stars (1 to 3) for the Normal world's first stages before the first scene",
     [](AppOptions& o, const std::string& v, std::string& error) {
       // A second --stars replaces the first list instead of adding to it, and --pets does the
       // same.
       if (ParseNumberList(v, 1, 3, o.stars)) return true;
       error = "--stars needs stars from 1 to 3 separated by commas, not \"" + v + "\"";
       return false;
     }},
    {"--pets", "K,K,...",
     "put a pet of each kind K (from 1) in the player's house before the first scene, with room "
     "for them all",
     [](AppOptions& o, const std::string& v, std::string& error) {
       if (ParseNumberList(v, 1, 9999, o.pets)) return true;
       error = "--pets needs pet kinds from 1 separated by commas, not \"" + v + "\"";
       return false;
     }},
    {"--record", "NAME=VALUE",
     "write the record's integer field NAME (as its table names it) before the first scene "
     "(repeatable)",
     [](AppOptions& o, const std::string& v, std::string& error) {
       // "tutorial=21" looks up the row of "tutorial" and parses 21. Without an equals sign `row`
       // stays empty, and the test below stops there before it uses `eq` as a position.
       const size_t eq = v.find('=');
       RecordValue r;
       const auto row = eq == std::string::npos ? std::nullopt : RecordIntRow(v.substr(0, eq));
       if (!row || !ParseNumber(std::string_view(v).substr(eq + 1), r.value)) {
         error =
             "--record needs NAME=VALUE with an integer field of the record and a whole "
             "number, not \"" +
             v + "\"";
         return false;
       }
       r.row = *row;
       o.record.push_back(r);
       return true;
     }},
    {"--tap", "NAME@FRAME", "tap the centre of the object NAME before frame FRAME (repeatable)",
     [](AppOptions& o, const std::string& v, std::string& error) {
       // The last @ splits the text, so an object's name may contain one itself: "Door@2@60" taps
       // "Door@2" at frame 60. An empty name is refused.
       const size_t at = v.rfind('@');
       TapAt tap;
       if (at != std::string::npos && at > 0 && ParseNumber(v.substr(at + 1), tap.frame) &&
           tap.frame >= 0) {
         tap.name = v.substr(0, at);
         o.taps.push_back(tap);
         return true;
       }
       error = "--tap needs NAME@FRAME with a frame number from 0, not \"" + v + "\"";
       return false;
     }},
    {"--drag", "NAME:DX,DY@FRAME",
     "headless: drag from the centre of the object NAME by DX,DY screen pixels (y up) from frame "
     "FRAME (repeatable)",
     [](AppOptions& o, const std::string& v, std::string& error) {
       if (auto drag = ParseDrag(v)) {
         o.drags.push_back(*drag);
         return true;
       }
       error = "--drag needs NAME:DX,DY@FRAME with a frame number from 0, not \"" + v + "\"";
       return false;
     }},
    {"--type", "NAME=TEXT@FRAME",
     "tap the text input NAME before frame FRAME and, once it is selected, type TEXT and press "
     "Return (repeatable)",
     [](AppOptions& o, const std::string& v, std::string& error) {
       // Splitting at the first equals sign and the last @ lets TEXT contain both characters:
       // "Mail=a@b=c@90" types "a@b=c" into "Mail" at frame 90. NAME can't contain an equals sign,
       // but TEXT may be empty.
       const size_t eq = v.find('=');
       const size_t at = v.rfind('@');
       TapAt tap;
       if (eq != std::string::npos && eq > 0 && at != std::string::npos && at > eq &&
           ParseNumber(v.substr(at + 1), tap.frame) && tap.frame >= 0) {
         tap.name = v.substr(0, eq);
         tap.text = v.substr(eq + 1, at - eq - 1);
         // Shares the list with --tap, so taps and typed texts keep the order of the command line.
         o.taps.push_back(tap);
         return true;
       }
       error = "--type needs NAME=TEXT@FRAME with a frame number from 0, not \"" + v + "\"";
       return false;
     }},
    {"--audit", "",
     "headless: audit the last frame (covered, dead, off-screen, text, language, placeholder)",
     [](AppOptions& o, const std::string&, std::string&) { return o.audit = true; }},
    {"--audit-each", "", "headless: --audit, and audit the screen before each scripted tap",
     [](AppOptions& o, const std::string&, std::string&) {
       // Sets both flags, so --audit need not be given as well.
       o.audit = true;
       return o.auditEach = true;
     }},
    {"--draw-every-frame", "", "headless: draw each frame as the window does (for measuring)",
     [](AppOptions& o, const std::string&, std::string&) { return o.drawEveryFrame = true; }},
    {"--fast-forward", "",
     "headless: frames in which nothing is due run quiet (a swap settles in a few steps)",
     [](AppOptions& o, const std::string&, std::string&) { return o.fastForward = true; }},
    {"--scale", "S",
     "headless: draw the frame S times larger (1 to 4; 2 gives 900 x 1600 screenshots)",
     [](AppOptions& o, const std::string& v, std::string& error) {
       float s = 0;
       // The comparisons also refuse "nan", which from_chars accepts as a float but which is
       // neither at least 1 nor at most 4.
       if (ParseNumber(v, s) && s >= 1 && s <= 4) {
         o.scale = s;
         return true;
       }
       error = "--scale needs a number from 1 to 4, not \"" + v + "\"";
       return false;
     }},
    {"--art-names", "FILE",
     "headless: write the names of the pictures the last scene can ask for to FILE",
     [](AppOptions& o, const std::string& v, std::string&) {
       o.artNames = v;
       return true;
     }},
    {"--replies", "DIR", "answer each server request from DIR + its path + \".json\"",
     [](AppOptions& o, const std::string& v, std::string&) {
       o.replies = v;
       return true;
     }},
    {"--installed", "APP",
     "the desktop answers that the phone app APP (twitter, line) is installed, so a share to it "
     "goes out (repeatable)",
     [](AppOptions& o, const std::string& v, std::string&) {
       o.installed.push_back(v);
       return true;
     }},
    {"--bundles", "DIR",
     "answer asset-bundle downloads from DIR (build/assets/AssetBundles) on a loopback file host",
     [](AppOptions& o, const std::string& v, std::string&) {
       o.bundles = v;
       return true;
     }},
};

// Cuts `text` at the first `sep`; false without one.
bool Cut(std::string_view text, char sep, std::string_view& head, std::string_view& tail) {
  // The separator goes to neither half, and either half may be empty. Both are views into `text`,
  // so they last no longer than its characters do.
  const size_t at = text.find(sep);
  if (at == std::string_view::npos) return false;
  head = text.substr(0, at);
  tail = text.substr(at + 1);
  return true;
}

// "2,3" gives row 2, column 3. A third number fails because the column's text would be "3,4". The
// board's size is not checked here.
bool ParseCell(std::string_view text, int& row, int& column) {
  std::string_view r, c;
  return Cut(text, ',', r, c) && ParseNumber(r, row) && ParseNumber(c, column) && row >= 0 &&
         column >= 0;
}

std::string Usage(const AppOption& option) {
  std::string out(option.name);
  if (!option.value.empty()) out.append(" ").append(option.value);
  return out;
}

}  // namespace

// "2,3:2,4@30" is cut at the @ into cells and frame 30, then at the colon into from (2,3) and to
// (2,4). Frames start at 1 here, while taps and drags accept 0. Whether the two cells are
// neighbours is not tested.
std::optional<SwapStep> ParseSwap(std::string_view text) {
  std::string_view cells, frame, from, to;
  SwapStep s;
  if (!Cut(text, '@', cells, frame) || !ParseNumber(frame, s.frame) || s.frame < 1)
    return std::nullopt;
  // A hint step skips the cell parsing, so its row and column fields keep their defaults.
  s.hint = cells == "hint";
  if (!s.hint && !(Cut(cells, ':', from, to) && ParseCell(from, s.fromRow, s.fromColumn) &&
                   ParseCell(to, s.toRow, s.toColumn)))
    return std::nullopt;
  return s;
}

// The colon is searched backwards from the @, so NAME may contain colons: "Map:Node:10,-40@30"
// drags "Map:Node" by 10,-40 from frame 30. With no @ the search covers the whole text, and the
// next test refuses the result.
std::optional<DragAt> ParseDrag(std::string_view text) {
  const size_t at = text.rfind('@'), colon = text.rfind(':', at);
  if (at == std::string_view::npos || colon == std::string_view::npos || colon == 0) return {};
  DragAt d;
  d.name = std::string(text.substr(0, colon));
  std::string_view dx, dy;
  // Whole pixels only: the offsets are parsed as int, so "1.5" is refused, and become floats once
  // everything has passed.
  int x = 0, y = 0;
  if (!Cut(text.substr(colon + 1, at - colon - 1), ',', dx, dy) || !ParseNumber(dx, x) ||
      !ParseNumber(dy, y) || !ParseNumber(text.substr(at + 1), d.frame) || d.frame < 0)
    return std::nullopt;
  d.dx = float(x);
  d.dy = float(y);
  return d;
}

// Returns the message to print, or nothing when both options fit. The stars count one stage per
// entry, so with 3 stages "1,2,3" passes and a fourth entry fails. When both are wrong, --stage is
// reported.
std::optional<std::string> StagesOutOfRange(const AppOptions& o, int stageTotal) {
  const std::string total = std::to_string(stageTotal);
  if (o.stage && *o.stage > stageTotal)
    return "--stage needs a stage number from 1 to " + total + ", not \"" +
           std::to_string(*o.stage) + "\"";
  if (int(o.stars.size()) > stageTotal)
    return "--stars gives " + std::to_string(o.stars.size()) + " stages stars; the world has " +
           total;
  return std::nullopt;
}

std::span<const AppOption> AppOptionTable() {
  return kOptions;
}

std::string HelpText() {
  std::string out = "usage: pelorin";
  // The first pass writes the usage line and finds the widest entry, which the second pass needs
  // to align the help. The widest is 23 characters, so "--help" with 6 is followed by 23 - 6 + 2 =
  // 19 spaces.
  size_t width = 0;
  for (const AppOption& option : kOptions) {
    std::string usage = Usage(option);
    out.append(" [").append(usage).append("]");
    width = std::max(width, usage.size());
  }
  out.append("\n");
  for (const AppOption& option : kOptions) {
    std::string usage = Usage(option);
    out.append("  ").append(usage).append(width - usage.size() + 2, ' ');
    out.append(option.help).append("\n");
  }
  return out;
}

// Reads from left to right, starting at 1 to skip the program's name. --help does not end the
// parsing, so a mistake after it is still reported as an error.
std::optional<AppOptions> ParseOptions(int argc, char** argv, std::string& error) {
  AppOptions o;
  for (int i = 1; i < argc; ++i) {
    std::string_view a = argv[i];
    const AppOption* option = nullptr;
    // Names must match exactly, so neither shortened names nor the form "--frames=5" are
    // recognised.
    for (const AppOption& candidate : kOptions)
      if (candidate.name == a) option = &candidate;
    if (!option) {
      error = "unknown argument \"" + std::string(a) + "\"";
      return std::nullopt;
    }
    std::string value;
    if (!option->value.empty()) {
      if (i + 1 >= argc) {
        error = std::string(a) + " needs a value";
        return std::nullopt;
      }
      // Takes the next argument whatever it looks like, which lets values start with a minus sign.
      // It also means "--scene --headless" asks for a scene called "--headless". The increment
      // keeps the loop from reading the value as an option.
      value = argv[++i];
    }
    if (!option->apply(o, value, error)) return std::nullopt;
  }
  return o;
}
