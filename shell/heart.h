#pragma once
// Heart: the row of five hearts over five empty frames under the top bar's
// lives count, one filled heart per life, with a marker while play is free.
// Pressing play flies the life being spent to the play button, where it
// bursts and spins and the caller's method runs; bought lives rise into the
// row one after another.
//
//   heart->PlayAnimation(selectObject, "PlayStage", playButton, false);
//   Heart::BuyHeartAnimeFlag(true);   // after lives were granted (house or map)
//
// Heart::HeartAnimeNum() counts the bought hearts still on their way; the
// top bar leaves them out of the lives it shows.

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/render/particles.h"
#include "engine/ui/sprite_widget.h"

class Heart : public engine::Behaviour {
 public:
  static constexpr int kHearts = 5;

  // ---- process-wide, kept through loads; back to 0 / false at the engine reset
  static int& HeartAnimeNum();
  static bool BuyHeartAnimeFlag();
  // True is taken only in "Cage" and "StageSelect000"; false always clears.
  static void BuyHeartAnimeFlag(bool request);

  // ---- scene data
  engine::Ref<engine::GameObject> animeFilter;
  engine::Ref<engine::ui::SpriteWidget> heartBase;
  engine::Ref<engine::ui::SpriteWidget> heartFrame;
  engine::Ref<engine::ui::SpriteWidget> heartFree;
  std::vector<engine::Ref<engine::ui::SpriteWidget>> heartList;
  engine::Ref<engine::GameObject> fallTarget;
  engine::Ref<engine::ParticleSystem> heartParticle;
  engine::Ref<engine::ParticleSystem> heartLoopParticle;
  engine::Vector3 pos{};
  engine::Ref<engine::ui::SpriteWidget> heartFrameTemp;
  engine::Ref<engine::ui::SpriteWidget> moveHeart;
  bool free = false;
  bool stageFree = false;
  engine::Ref<engine::GameObject> targetObject;
  std::string targetFunc;
  std::vector<engine::Ref<engine::ui::SpriteWidget>> buyHeartList;
  engine::Ref<engine::ParticleSystem> buyHeartParticle;

  // Builds the five hearts and frames from the templates.
  void Start() override;
  // Refreshes the row, then plays a requested bought-lives animation.
  void Update() override;

  void Free() { free = true; }
  // Flies the life being spent to `destination`; `method` runs on `target`
  // 0.3 s after it arrives. A free play flies a "life_0" copy and keeps the row.
  void PlayAnimation(engine::GameObject* target, const std::string& method,
                     engine::GameObject* destination, bool isFree);
  void PlayParticle();
  void StartParticle(engine::GameObject* at);
  // Raises the bought hearts of one purchase into the row.
  void BuyHeartAnime();
  // One bought heart has landed.
  void PlaySound();

  const engine::MethodTable* GetMethods() const override;
};
