/*
 * Holds one process-wide flag, true at the start, which SetReachable() changes and an engine reset
 * sets back to true.
 */
#include "platform/network.h"

#include "engine/core/engine.h"

namespace platform {
namespace {

bool& Flag() {
  static bool reachable = true;
  static const bool kReset = (engine::Engine::OnReset([] { Flag() = true; }), true);
  (void)kReset;
  return reachable;
}

}  // namespace

bool Network::Reachable() {
  return Flag();
}

void Network::SetReachable(bool reachable) {
  Flag() = reachable;
}

}  // namespace platform
