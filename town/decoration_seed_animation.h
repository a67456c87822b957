#pragma once
// The growth object of a decoration seed ("Animation/Building_Seed"): four
// looks, each phase blending the last look out and the next one in over
// 0.7 s.
//
//   seed->ChangePhase(2);   // phase1 fades out, phase2 fades in

#include "engine/core/component.h"
#include "engine/render/sprite_renderer.h"

class DecorationSeedAnimation : public engine::Behaviour {
 public:
  static constexpr float time = 0.7f;
  engine::Ref<engine::SpriteRenderer> seed, phase1, phase2, phase3;
  engine::Ref<engine::SpriteRenderer> before, after;
  float count = 0;

  // Phase 1, 2 or 3; anything else does nothing.
  void ChangePhase(int phase);
  // The blend, one frame.
  void UpdateChangePhase();

  void Update() override;
  void OnCloned(const engine::CloneMap& map) override;

 private:
  bool blending_ = false;
};
