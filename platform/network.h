#pragma once
// Whether the network can be reached. The desktop always can; a test may say
// otherwise, and the engine reset makes it reachable again.
//
//   if (!platform::Network::Reachable()) return;   // keep the TV off

namespace platform {

class Network {
 public:
  static bool Reachable();
  static void SetReachable(bool reachable);
};

}  // namespace platform
