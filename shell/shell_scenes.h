#pragma once
// The scenes of the road from start-up to the house: "Start" (the loader,
// the record owner, the app-wide manager, the request client), the bundle
// loading scene "AssetBundleLoad", "Title", and a placeholder "Cage" until
// the house and town screens bring the real one.
//
//   RegisterShellScenes();
//   engine::Scenes::LoadScene("Start");

// Registers the four scene builders (replacing earlier ones).
void RegisterShellScenes();

class SaveData;
// The player record's owner over the game's databases (GameDatabases::Create
// first), kept through scene loads.
SaveData* CreateRecordOwner();

class MainManager;
// The app-wide manager with its display filter and both sound lists, kept
// through scene loads.
MainManager* CreateMainManager();

// Seconds of one fade of the scene loader.
inline constexpr float kShellFadeTime = 0.5f;

#include "engine/core/game_object.h"

// The placeholder house's music: the house's own music when it starts.
class CageMusic : public engine::Behaviour {
 public:
  void Start() override;
};
