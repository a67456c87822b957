#pragma once
// Command line of the pelorin binary: one table of options, which both the
// parser and --help read.
//
//   auto o = ParseOptions(argc, argv, error);
//   if (o && o->help) std::fputs(HelpText().c_str(), stdout);

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/start_record.h"

// A drag from one board cell's centre to another's (row and column from
// the top-left, from 0), made at a frame of the run; a hint step drags the
// board's hint move of that frame, whatever the cells.
struct SwapStep {
  int fromRow = 0, fromColumn = 0, toRow = 0, toColumn = 0;
  int frame = 0;
  bool hint = false;
  bool operator==(const SwapStep&) const = default;
};

// A tap at the centre of the named object, before frame `frame` runs; with
// `text`, the object is a text input, and once the tap has selected it the
// text is typed into it and Return pressed, as a keyboard does.
struct TapAt {
  std::string name;
  int frame = 0;
  std::optional<std::string> text = {};
  bool operator==(const TapAt&) const = default;
};

// A drag with finger 0 from the centre of the named object by (dx, dy)
// screen pixels, pressed before frame `frame` runs and lifted
// kDragMoveFrames frames later.
struct DragAt {
  static constexpr int kDragMoveFrames = 10;
  std::string name;
  float dx = 0, dy = 0;
  int frame = 0;
  bool operator==(const DragAt&) const = default;
};

struct AppOptions {
  bool help = false;
  bool listScenes = false;
  bool headless = false;
  int frames = -1;  // -1: until quit
  std::string dataDir;
  std::optional<uint64_t> seed;
  std::string scene = "Start";
  std::string screenshot;
  std::optional<int> stage;         // the Normal world's stage before the first scene
  std::vector<int> stars;           // the Normal world's first stars (1 to 3 each)
  std::vector<int> pets;            // pet kinds put in the house
  std::vector<RecordValue> record;  // integer fields of the record, in the order given
  std::vector<SwapStep> swaps;
  std::vector<TapAt> taps;             // headless: in frame order as given (--tap and --type)
  std::vector<DragAt> drags;           // headless
  std::string replies;                 // answer requests from the files of this folder
  std::string bundles;                 // answer bundle downloads from the files of this folder
  std::vector<std::string> installed;  // phone apps the desktop reports installed
  bool audit = false;                  // headless: audit the last frame
  bool auditEach = false;              // headless: and the screen each scripted tap lands on
  bool drawEveryFrame = false;         // headless: draw every frame, not only the one read
  bool fastForward = false;            // headless: frames with nothing due run quiet
  float scale = 1;                     // headless: frame pixels per screen pixel
  std::string artNames;                // headless: write the picture names the scene asks for here
};

struct AppOption {
  std::string_view name;   // "--frames"
  std::string_view value;  // what follows it ("N"); empty for a switch
  std::string_view help;
  // Applies the option with its value ("" for a switch); false with `error`
  // filled when the value is not one it takes.
  bool (*apply)(AppOptions& o, const std::string& value, std::string& error);
};

std::span<const AppOption> AppOptionTable();
// "usage: ..." and one line for each option of the table.
std::string HelpText();

// "R,C:R,C@FRAME" or "hint@FRAME"; nothing when the text is of neither form.
std::optional<SwapStep> ParseSwap(std::string_view text);

// "NAME:DX,DY@FRAME"; nothing when the text is not of that form.
std::optional<DragAt> ParseDrag(std::string_view text);

// The options that name stages against the Normal world's stage count: what
// is wrong with the first that names a stage the world does not have, or
// nothing when all are within it.
std::optional<std::string> StagesOutOfRange(const AppOptions& o, int stageTotal);

// Parses argv; on a bad argument returns nothing and fills `error`.
std::optional<AppOptions> ParseOptions(int argc, char** argv, std::string& error);
