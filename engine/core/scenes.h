#pragma once
// Scenes by name. A scene is a builder function registered under its exact
// name; it creates the objects and wires them as scene data would.

#include <functional>
#include <string>
#include <vector>

namespace engine {

enum class LoadSceneMode { Single, Additive };

using SceneBuilder = std::function<void()>;
using SceneLoadedCallback = std::function<void(const std::string& name, LoadSceneMode mode)>;

class Scenes {
 public:
  static void Register(const std::string& name, SceneBuilder builder);
  static bool IsRegistered(const std::string& name);
  // Every registered name, sorted.
  static std::vector<std::string> RegisteredNames();

  // Takes effect at the start of the next frame. Single replaces every loaded
  // scene (objects kept through loads stay); Additive adds one.
  static void LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
  static void UnloadScene(const std::string& name);  // also before the next frame
  static bool IsLoaded(const std::string& name);
  static std::string GetActiveSceneName();
  static std::vector<std::string> LoadedSceneNames();
  static bool HasPendingLoad();

  static int AddSceneLoaded(SceneLoadedCallback cb);  // returns an id for removal
  static void RemoveSceneLoaded(int id);

  // Engine use.
  static void ApplyPending();
  static void Reset();
};

}  // namespace engine
