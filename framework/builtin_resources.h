#pragma once
// The resources that ship with the game, loaded by path without extension:
// object templates registered in code, then files under the assets directory
// ("Stamp/Stamp_3" finds assets/Stamp/Stamp_3.txt or .bytes as a TextAsset,
// assets/Stamp/Stamp_3.png as a SpriteResource or a Texture2D). This is the plain
// loader; the game loads through the cache in resources.h.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"

// Which kind of object a load asks for.
struct ResourceType {
  bool (*accepts)(const engine::Object*) = nullptr;
  bool Accepts(const engine::Object* o) const { return !accepts || accepts(o); }
};

template <class T>
ResourceType ResourceTypeOf() {
  return {[](const engine::Object* o) { return dynamic_cast<const T*>(o) != nullptr; }};
}

class BuiltinResources {
 public:
  // A loader makes objects of one kind; `sample` is any object of that kind.
  struct Loader {
    std::string name;
    const engine::Object* sample;
    std::function<std::unique_ptr<engine::Object>(const std::string& path)> load;
  };

  // The first object a loader makes for the path that the type accepts;
  // nothing when no loader has one.
  static engine::Object* Load(const std::string& path, ResourceType type = {});
  template <class T>
  static T* Load(const std::string& path) {
    return static_cast<T*>(Load(path, ResourceTypeOf<T>()));
  }

  // A loader of the same name replaces the old one. Loaders survive resets.
  static void AddLoader(Loader loader);
  static void RemoveLoader(const std::string& name);
  // An object template: the builder fills the template's root object. The
  // template stays inactive, kept through scene loads; Instantiate copies it.
  static void RegisterTemplate(const std::string& path,
                               std::function<void(engine::GameObject&)> build);

  // Every object loaded so far that the type accepts.
  static std::vector<engine::Object*> Loaded(ResourceType type = {});
  static void Unload(engine::Object* asset);
  // Drops loaded objects that are not templates and that nothing holds: here
  // that is every plain asset, since loaded objects are only handed out.
  static void UnloadUnused();
  // How many loads reached a loader (tests see what the cache saves).
  static int loadCount();
};
