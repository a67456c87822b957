#pragma once
// Lower-layer services run by the frame loop: each installs its frame hook
// and its reset once, the first time it is used.

#include <functional>
#include <string>

#include "engine/core/engine.h"

namespace engine {

// Installs `frame` under `name` in `phase` and `reset` with Engine::OnReset,
// unless a service of that name is installed already.
void InstallService(HookPhase phase, const std::string& name, std::function<void()> frame,
                    std::function<void()> reset);

}  // namespace engine
