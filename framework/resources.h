#pragma once
// The game's loading of shipped resources by path, through a cache that
// keeps every result (misses included) for the life of the process, and that
// refuses new loads while a scene change is under way.

#include <map>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "framework/builtin_resources.h"

class Resources {
 public:
  // Cached loads. With `check` set, a path not yet cached gives nothing
  // while LoadStop is true. The key is the path alone, whatever the type.
  static engine::Object* Load(const std::string& path, bool check);
  static engine::Object* Load(const std::string& path, ResourceType type, bool check);
  // Straight to the plain loader: no cache, no check.
  template <class T>
  static T* Load(const std::string& path) {
    return BuiltinResources::Load<T>(path);
  }

  static void CleanCache();
  static void UnloadUnusedAssets() { BuiltinResources::UnloadUnused(); }
  static void UnloadAsset(engine::Object* asset) { BuiltinResources::Unload(asset); }
  // Every loaded object of the type, inactive ones included: components on
  // scene objects and templates, or loaded assets.
  template <class T>
  static std::vector<T*> FindObjectsOfTypeAll();

  static std::map<std::string, engine::Ref<engine::Object>> Cache;
  static bool LoadStop;
};

// Lifts Resources::LoadStop once the new scene has been created.
class ResourcesManager : public engine::Behaviour {
 protected:
  void Awake() override { Resources::LoadStop = false; }
};

template <class T>
std::vector<T*> Resources::FindObjectsOfTypeAll() {
  std::vector<T*> out;
  if constexpr (std::is_base_of_v<engine::Component, T>) {
    out = engine::FindObjectsOfType<T>(true);
  } else if constexpr (std::is_same_v<engine::GameObject, T>) {
    for (const auto& g : engine::AllGameObjects())
      if (g->alive()) out.push_back(g.get());
  } else {
    for (engine::Object* o : BuiltinResources::Loaded(ResourceTypeOf<T>()))
      out.push_back(static_cast<T*>(o));
  }
  return out;
}
