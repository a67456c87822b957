#pragma once
// Test helper: one journey run as CTest runs it. The real pelorin-server on
// a free loopback port (its bundles the build's), the game headless from a
// fresh data directory pointed at it, and what the run printed.
//
//   journey_run::Outcome o = journey_run::Run(*FindJourney("Title"), dir, shot);
//   EXPECT_EQ(o.Line("ends on "), "Title");

#include <string>
#include <utility>
#include <vector>

#include "app/journeys.h"

namespace journey_run {

using Env = std::vector<std::pair<std::string, std::string>>;

struct Outcome {
  int exitCode = -1;
  std::string out;  // stdout and stderr
  // The rest of the first line that starts with `prefix`; "" without one.
  std::string Line(const std::string& prefix) const;
  // Every line that starts with `prefix`, whole.
  std::vector<std::string> Lines(const std::string& prefix) const;
};

// Runs the game on the journey with `env` (the server's settings), its data in
// `dir`/data, its output in `dir`/out.txt. With PELORIN_JOURNEY_AUDIT_EACH=1
// in the environment the screen is audited before each tap as well.
Outcome RunGame(const Journey& j, const std::string& dir, const std::string& screenshot,
                const Env& env);

// What is wrong with a finished run of `j`: exit code, end screen, audit
// findings, missed taps; "" when nothing is.
std::string Problems(const Journey& j, const Outcome& o);

// The player's record in `dataDir` as text, one line a row of each table,
// without what differs from run to run by nature: the device's id and the
// wall-clock times of the last login and logout. "" without a record.
std::string RecordText(const std::string& dataDir);

// Draws the contact sheet of every journey's last frame found in `folder`
// (NAME.png), in table order, into `folder`/contact_sheet.png (written whole:
// journeys running side by side may each redraw it).
bool WriteContactSheet(const std::string& folder);

}  // namespace journey_run
