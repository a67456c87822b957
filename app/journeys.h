#pragma once
// The journeys: the game as a player meets it. Each is a start state (a
// fresh record, or one given by --record, --stars and --pets) and the taps a
// player makes by object name, run headless from "Start" against the real
// server on loopback with the runner's --audit; it passes when it ends on
// its window or scene with no audit finding and no missed tap. CTest runs
// each as Journey.<name>, writing its last frame to build/journeys/NAME.png
// and the contact sheet of them all beside it. A journey whose road still
// shows a known fault names it in `waitsFor` and is skipped until it is
// mended.
//
//   {"HouseShop", {"--record", "tutorial=21"},
//    {"TouchArea@60", "LoginBonusWindow/Window/CloseButton@400", "BuildingShopButton@460"}, 580,
//    "BuildingShopWindow"},

#include <string>
#include <string_view>
#include <vector>

struct Journey {
  std::string name;                // Journey.<name>; build/journeys/<name>.png
  std::vector<std::string> start;  // runner options of the start state ("--record", "tutorial=21")
  std::vector<std::string> taps;   // "NAME@FRAME", each a --tap
  int frames = 0;                  // the run's length
  std::string ends;                // the window or scene it ends on
  std::vector<std::string> more = {};  // other runner options (swaps, the board's hint moves)
  // Why the journey cannot pass yet (a fault on its road being mended);
  // empty when it runs.
  std::string waitsFor = {};
  // The operator's commands run on the server's data directory before it
  // starts (each the server's options after --data-dir: "--set-event", ...).
  std::vector<std::vector<std::string>> operatorSteps = {};
  // Changes to the server's start-up settings rows (its --settings file: a
  // JSON array of rows); empty keeps the built-in rows.
  std::string serverSettings = {};
  // Journeys other players play first against the same server, each on a
  // device of its own: someone to find, befriend or visit.
  std::vector<std::string> othersFirst = {};
};

// Every journey, in the order the contact sheet shows them.
const std::vector<Journey>& Journeys();
const Journey* FindJourney(std::string_view name);

// The runner's arguments for a journey: headless from "Start" with the
// audit, its start state, taps and length, its last frame into `screenshot`.
std::vector<std::string> JourneyArguments(const Journey& j, const std::string& dataDir,
                                          const std::string& screenshot);
