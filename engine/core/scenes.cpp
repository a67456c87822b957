/*
 * Keeps named scene builders and a queue of load and unload requests, and carries the requests out
 * at one point. LoadScene and UnloadScene only add to the queue; ApplyPending takes it whole and
 * works through it in order, and Build replaces or adds a scene, runs its builder and then calls
 * the loaded callbacks. All of them share one static SceneState without a lock, while World holds
 * the active scene and the one being built.
 */
#include "engine/core/scenes.h"

#include <map>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace engine {
namespace {
struct LoadedScene {
  int handle;
  std::string name;
};
struct Request {
  bool unload;
  std::string name;
  LoadSceneMode mode;
};
struct SceneState {
  std::map<std::string, SceneBuilder> builders;
  // Handle 1 is the unnamed scene that exists before any load, so new handles start at 2.
  std::vector<LoadedScene> loaded{{1, ""}};
  std::vector<Request> pending;
  std::vector<std::pair<int, SceneLoadedCallback>> callbacks;
  int nextHandle = 2;
  int nextCallbackId = 1;
};
SceneState& SceneRegistry() {
  static SceneState s;
  return s;
}

void Build(const std::string& name, LoadSceneMode mode) {
  auto& s = SceneRegistry();
  World& w = World::Get();
  // Looked up before anything is destroyed, so an unknown name leaves the loaded scenes as they
  // are.
  auto it = s.builders.find(name);
  if (it == s.builders.end()) {
    log::Error("Scene '" + name + "' is not registered");
    return;
  }
  if (mode == LoadSceneMode::Single) {
    for (auto& l : s.loaded) w.DestroyScene(l.handle);
    s.loaded.clear();
  }
  int handle = s.nextHandle++;
  s.loaded.push_back({handle, name});
  if (mode == LoadSceneMode::Single) w.set_activeScene(handle);
  {
    // Closes at the end of this block, after the building scene is put back and before the loaded
    // callbacks run.
    CreationBatch batch;
    int before = w.buildingScene();
    w.set_buildingScene(handle);
    SceneBuilder builder = it->second;  // the builder may register scenes
    builder();
    w.set_buildingScene(before);
  }
  // Copied because a callback may add or remove callbacks; one removed during the round is still
  // called in it.
  auto cbs = s.callbacks;
  for (auto& [id, cb] : cbs) cb(name, mode);
}
}  // namespace

void Scenes::Register(const std::string& name, SceneBuilder builder) {
  SceneRegistry().builders[name] = std::move(builder);
}
bool Scenes::IsRegistered(const std::string& name) {
  return SceneRegistry().builders.count(name) > 0;
}

std::vector<std::string> Scenes::RegisteredNames() {
  std::vector<std::string> names;
  for (const auto& [name, builder] : SceneRegistry().builders) names.push_back(name);  // sorted
  return names;
}

void Scenes::LoadScene(const std::string& name, LoadSceneMode mode) {
  if (!IsRegistered(name)) {
    log::Error("Scene '" + name + "' is not registered");
    return;
  }
  SceneRegistry().pending.push_back({false, name, mode});
}

void Scenes::UnloadScene(const std::string& name) {
  // The name is not checked here: ApplyPending passes over one that is not loaded.
  SceneRegistry().pending.push_back({true, name, LoadSceneMode::Additive});
}

bool Scenes::IsLoaded(const std::string& name) {
  for (auto& l : SceneRegistry().loaded)
    if (l.name == name) return true;
  return false;
}

std::string Scenes::GetActiveSceneName() {
  int active = World::Get().activeScene();
  for (auto& l : SceneRegistry().loaded)
    if (l.handle == active) return l.name;
  return "";
}

std::vector<std::string> Scenes::LoadedSceneNames() {
  std::vector<std::string> out;
  for (auto& l : SceneRegistry().loaded) out.push_back(l.name);
  return out;
}

bool Scenes::HasPendingLoad() {
  return !SceneRegistry().pending.empty();
}

int Scenes::AddSceneLoaded(SceneLoadedCallback cb) {
  int id = SceneRegistry().nextCallbackId++;
  SceneRegistry().callbacks.emplace_back(id, std::move(cb));
  return id;
}
void Scenes::RemoveSceneLoaded(int id) {
  std::erase_if(SceneRegistry().callbacks, [id](auto& p) { return p.first == id; });
}

void Scenes::ApplyPending() {
  auto& s = SceneRegistry();
  // The requests made before this frame; one made by a builder, a loaded
  // callback or an OnDestroy here waits for the next frame.
  std::vector<Request> now;
  now.swap(s.pending);
  for (const Request& r : now) {
    if (!r.unload) {
      Build(r.name, r.mode);
      continue;
    }
    // Finds the oldest scene of that name, so one loaded twice needs two requests.
    auto it = std::find_if(s.loaded.begin(), s.loaded.end(),
                           [&](const LoadedScene& l) { return l.name == r.name; });
    if (it == s.loaded.end()) continue;
    int handle = it->handle;
    s.loaded.erase(it);
    World::Get().DestroyScene(handle);
    // When no scene is left, the active handle stays on the unloaded one and GetActiveSceneName
    // returns an empty string.
    if (World::Get().activeScene() == handle && !s.loaded.empty())
      World::Get().set_activeScene(s.loaded.front().handle);
  }
}

// Builders and the handle counter are kept, and no scene's objects are destroyed here.
void Scenes::Reset() {
  auto& s = SceneRegistry();
  s.loaded = {{1, ""}};
  s.pending.clear();
  s.callbacks.clear();
  World::Get().set_activeScene(1);
}

}  // namespace engine
