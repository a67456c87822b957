#pragma once
// The scenes of the road from start-up to the house: "Start" (the loader,
// the record owner, the app-wide manager, the request client), the bundle
// loading scene "AssetBundleLoad" and "Title"; the house's "Cage" comes from
// pets/ (RegisterCageScene), registered after these.
//
//   RegisterShellScenes();
//   engine::Scenes::LoadScene("Start");

// Registers the scene builders (replacing earlier ones).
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

// The house's music: set when the house starts.
class CageMusic : public engine::Behaviour {
 public:
  void Start() override;
};
