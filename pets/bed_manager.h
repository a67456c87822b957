#pragma once
// The house's bed: a placed building whose frame step plays the sleeping
// sound about once a second while a pet lies in it.
//
//   bed->stationaryMove = move;  bed->cageManager = house;

#include "engine/core/component.h"
#include "town/furniture_manager.h"

class CageManager;

class BedManager : public FurnitureManager {
 public:
  static constexpr float SoundInterval = 1.0f;
  engine::Ref<CageManager> cageManager;
  engine::Ref<engine::GameObject> tweenScale;  // the squash tween's object
  float sePlayTime = 0;

  // The last pet left the bed: back to full size, the squash stopped.
  void End();
  // The squash starts and the sound plays once (no caller).
  void Reset();

  void Start() override { Init(); }
  void Update() override;
};
