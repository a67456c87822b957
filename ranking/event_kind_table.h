#pragma once
// What sets the four event kinds apart, one row per kind: the endpoints,
// where the window works, the level lock, the event types taken, the
// balloon, the finger hint, the header's start-open flag and the play
// flags. Everything else works the same for every kind.
//
//   const EventKindRow& row = KindRow(EventKind::GuildEvent);
//   if (row.Accepts(type)) ...

#include <string>

#include "ranking/event_kind.h"
#include "shell/header_links.h"

struct EventKindRow {
  const char* className;
  std::string (*infoUrl)();
  std::string (*rankingUrl)();
  std::string (*rewardsUrl)();
  bool cageOnly;       // works in "Cage" only; the others everywhere but there
  int lockLevel;       // a new player below it sees the level lock
  int acceptedTypes;   // bit n: rankingType02 n is taken; -1 any (the rival's base)
  bool mapEvent;       // type 1 plays the Event1 maps
  bool accumulation;   // type 2 adds the scores up in the player record
  bool rival;          // the stage gets a rival
  bool balloonSunday;  // the balloon also needs isSunday 1
  int balloonTextKey;  // the balloon's text
  header_links::FingerType finger;
  const char* balloonKey;  // the preference of the last event started
  bool& (*startOpen)();    // the header's start-open flag
  bool Accepts(int type) const {
    return acceptedTypes == -1 || (type >= 0 && type < 31 && (acceptedTypes >> type & 1));
  }
};

const EventKindRow& KindRow(EventKind kind);
