/*
 * Passes play flags and rivals to registered callbacks; a call whose callback is unset does
 * nothing.
 */
#include "ranking/event_play_links.h"

#include "framework/reset_static.h"

namespace event_play {

namespace {
struct State {
  Links links;
};
}  // namespace

Links& Hooks() {
  return ResetStatic<State>().links;
}

void SetFlag(Flag flag, bool on) {
  if (Hooks().setFlag) Hooks().setFlag(flag, on);
}

void SetRival(const event_records::Rival& rival) {
  if (Hooks().setRival) Hooks().setRival(rival);
}

}  // namespace event_play
