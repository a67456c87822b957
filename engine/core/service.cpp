/*
 * Hooks a service's frame function and reset into Engine once per name; a repeated name is
 * ignored, whatever phase it passes.
 */
#include "engine/core/service.h"

#include <set>

namespace engine {

void InstallService(HookPhase phase, const std::string& name, std::function<void()> frame,
                    std::function<void()> reset) {
  static std::set<std::string> installed;
  if (!installed.insert(name).second) return;
  if (frame) Engine::AddHook(phase, name, std::move(frame));
  if (reset) Engine::OnReset(std::move(reset));
}

}  // namespace engine
