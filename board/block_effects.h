#pragma once
// Short-lived pictures over the board's cells: a released block flying off,
// line and 3 x 3 sweeps, the colour-release spin, the time-bomb burst, the
// kind-change pop, the squash of a hit and the fall of a beaten enemy.
//
//   ReleaseEffect::Create(cell);               // static pool
//   board->damageEffect->Create(cell);         // the template's own pool
//
// An effect is a copy of a template kept in a pool and reused: Create takes
// the first inactive copy (or makes one), places it on the cell and
// activates it; the copy fades and deactivates itself when its alpha reaches
// -10. Only the release effect touches the board: it runs the released
// kind's release callbacks at its start and at its end.

#include <functional>
#include <vector>

#include "engine/core/due.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/render/particles.h"
#include "engine/ui/sprite_widget.h"

class Block;
class BlockManager;

// What every effect shares: the picture, the fade and the free check.
class BlockEffectBase : public engine::Behaviour, public engine::DueSource {
 public:
  static constexpr float kFreeAlpha = -10;

  engine::ui::SpriteWidget* sprite = nullptr;
  float alpha = 0;

  // Fast-forward asks an effect only while it shows.
  void OnEnable() final;
  void OnDisable() final;
  void OnCloned(const engine::CloneMap& map) override { sprite = map.Map(sprite); }
  // Fast-forward: due when the free check will find the fade run out.
  int FramesUntilDue() const override;
  void QuietFrame() override;
  // The completion target of the scale tweens; it does nothing.
  void ScaleTweenComplete() {}
  const engine::MethodTable* GetMethods() const override;

 protected:
  virtual void OnEnableEffect() {}
  // The free check, then the fade: every frame's step of most kinds.
  void FadeStep(float speed);
  // Deactivates the object once the fade has run out; true when it did.
  bool FreeCheck();
  // Fades by speed x frame time; the picture shows at most fully opaque.
  void Fade(float speed, bool toPicture = true);
  void ResetPicture();
  engine::GameObject* picture() const { return sprite ? sprite->gameObject() : nullptr; }

 private:
  float fadeSpeed_ = 0;  // of the last fade, 0 before the first
  int fades_ = 0;        // fades so far
  // Fast-forward's count of the frames to the end of the fade, made
  // `forecastFades_` fades ago; it holds while the frame time and the speed
  // do, and is made again when the copy shows again.
  mutable float forecastDt_ = -1, forecastSpeed_ = 0;
  mutable int forecastFades_ = 0, forecastFrames_ = 0;
};

// Pools hold weak handles, so a pool left over from an earlier scene shows
// its destroyed entries as empty.
template <class T>
using EffectPool = std::vector<engine::Ref<T>>;

class ReleaseEffect : public BlockEffectBase {
 public:
  static constexpr float alphaMoveSpeed = 6;
  static EffectPool<ReleaseEffect> effectList;
  static engine::Ref<ReleaseEffect> original;

  engine::ParticleSystem* particle = nullptr;
  engine::Vector2 goalScale{1.5f, 1.5f};
  bool flower = false;
  Block* target = nullptr;

  static void Create(Block* block);
  static void ResetStatics();

  void OnEnableEffect() override;
  void Update() override;
  void TweenEnd();
  void OnCloned(const engine::CloneMap& map) override;
  const engine::MethodTable* GetMethods() const override;
};

class LineReleaseEffect : public BlockEffectBase {
 public:
  static constexpr float alphaMoveSpeed = 3;
  static constexpr float scaleMoveSpeed = 10;
  EffectPool<LineReleaseEffect> effectList;
  engine::Vector3 goalScale{1, 1, 1};
  float scaleX = 0.01f;
  float scaleMoveX = 0;

  void Create(Block* block);
  void OnEnableEffect() override;
  void Update() override;
  void OnCloned(const engine::CloneMap& map) override;
};

class NineReleaseEffect : public BlockEffectBase {
 public:
  static constexpr float alphaMoveSpeed = 10;
  EffectPool<NineReleaseEffect> effectList;
  engine::Vector3 goalScale{3, 3, 3};

  void Create(Block* block);
  void OnEnableEffect() override;
  void Update() override;
  void OnCloned(const engine::CloneMap& map) override;
};

// The colour-release spin: grows, drops and turns while it fades. The
// time-bomb and flower effects play the same motion with their own picture.
class SpinBlockEffect : public BlockEffectBase {
 public:
  static constexpr float alphaMoveSpeed = 3;
  static constexpr float kTurnSpeed = 720;  // degrees a second
  engine::Vector3 goalScale{2.6f, 2.6f, 2.6f};

  void Update() override;
  // A copy that a Create has used; a copy that starts on its own (made
  // active) hides its picture.
  bool used = false;

 protected:
  void StartSpin();
};

class RainbowBlockEffect : public SpinBlockEffect {
 public:
  EffectPool<RainbowBlockEffect> effectList;

  void Create(Block* block);
  void OnEnableEffect() override { StartSpin(); }
  void OnCloned(const engine::CloneMap& map) override;
};

// Started by Create itself; the picture hides when the copy first starts
// and Create shows it again for each use.
class TimeBombBlockEffect : public SpinBlockEffect {
 public:
  EffectPool<TimeBombBlockEffect> effectList;
  BlockManager* blockManager = nullptr;  // for the moves counter

  void Create(Block* block1, Block* block2);
  // At the moves counter, with the picture hidden: only the sound shows.
  void CreateRestTouch(Block* block1);
  void Start() override;
  void OnCloned(const engine::CloneMap& map) override;

 private:
  void Play(engine::Vector3 at, Block* picture, bool show);
};

class FlowerEffect : public SpinBlockEffect {
 public:
  EffectPool<FlowerEffect> effectList;

  void Create(Block* block1, Block* block2);
  void Start() override;
  void OnCloned(const engine::CloneMap& map) override;
};

class TypeChangeEffect : public BlockEffectBase {
 public:
  static constexpr float alphaMoveSpeed = 15;
  static EffectPool<TypeChangeEffect> effectList;
  static engine::Ref<TypeChangeEffect> original;

  engine::ParticleSystem* particle = nullptr;
  engine::Vector2 goalScale{2, 2};

  static void Create(Block* block);
  // True while any pooled copy plays.
  static bool CheckActive();
  static void ResetStatics();

  void OnEnableEffect() override;
  void Update() override;
  void OnDestroy() override;
  void OnCloned(const engine::CloneMap& map) override;
};

class DamageEffect : public BlockEffectBase {
 public:
  static constexpr float alphaMoveSpeed = 6;
  EffectPool<DamageEffect> effectList;
  engine::Vector2 goalScale{1.4f, 0.6f};

  void Create(Block* block);
  void OnEnableEffect() override;
  void Update() override;
  void OnCloned(const engine::CloneMap& map) override;
};

class EnemyExplosion : public BlockEffectBase {
 public:
  static constexpr float alphaMoveSpeed = 1;
  static constexpr float kFallHeight = 800;
  static EffectPool<EnemyExplosion> effectList;
  static engine::Ref<EnemyExplosion> original;

  engine::ParticleSystem* particle = nullptr;
  engine::Vector2 goalScale{2, 2};
  // Height over time, set by the scene; none holds the picture at 0.
  std::function<float(float)> positionYCurve;
  float timer = 0;

  static void Create(Block* block);
  static void ResetStatics();

  void OnEnableEffect() override;
  void Update() override;
  void OnDestroy() override;
  void OnCloned(const engine::CloneMap& map) override;
};
