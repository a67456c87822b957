#pragma once
// The title scene: TitleManager (start-up calls, the quit dialog's ad parts,
// the touch that starts the game) and TitleAdOpner (the title's ad, played
// at most once).

#include "engine/core/game_object.h"

class TitleManager : public engine::Behaviour {
 public:
  // Set once the title started its change to "Cage"; never cleared.
  static bool& SceneChangeFlag();

  engine::Ref<engine::GameObject> dewbugObject;
  engine::Ref<engine::GameObject> adExitDialog;
  engine::Ref<engine::GameObject> adExitDialogReferrer;
  engine::Ref<engine::GameObject> androidMoreButton;
  engine::Ref<engine::GameObject> iOSMoreButton;
  bool exitInterstitialStartFlag = false;
  bool exitInterstitialEndFlag = false;

  void Start() override;
  void Update() override;
  // The touch area's action.
  void TouchToStart();
  // The quit dialog's positive answer.
  void Positive();
  void InitAdExitDialog() {}

  const engine::MethodTable* GetMethods() const override;
};

class TitleAdOpner : public engine::Behaviour {
 public:
  bool adController = false;  // the scene has an ad placement
  bool play = false;
  void Update() override;
};
