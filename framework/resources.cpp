/*
 * Keeps one process-wide cache of loaded objects and a stop flag for new loads, both cleared on
 * engine reset.
 */
#include "framework/resources.h"

#include "engine/core/engine.h"

std::map<std::string, engine::Ref<engine::Object>> Resources::Cache;
bool Resources::LoadStop = false;

namespace {
// Initialising this constant registers the reset hook, so no setup call is needed.
const bool registered = [] {
  engine::Engine::OnReset([] {
    Resources::Cache.clear();
    Resources::LoadStop = false;
  });
  return true;
}();
}  // namespace

engine::Object* Resources::Load(const std::string& path, bool check) {
  return Load(path, ResourceType{}, check);
}

engine::Object* Resources::Load(const std::string& path, ResourceType type, bool check) {
  auto it = Cache.find(path);
  // Looked up before the stop check, so cached paths keep working during a stop. A stored miss
  // returns null here too.
  if (it != Cache.end()) return it->second.get();
  // Leaves without storing anything, so the path can still load once the stop is lifted.
  if (check && LoadStop) return nullptr;
  engine::Object* loaded = BuiltinResources::Load(path, type);
  Cache[path] = loaded;
  return loaded;
}

void Resources::CleanCache() {
  Cache.clear();
}
