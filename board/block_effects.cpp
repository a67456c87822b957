/*
 * Shows the board's short effects with copies that are used again and again. A Create call takes
 * an inactive copy, places it, fills in its picture and activates it; activation or an explicit
 * StartSpin then sets alpha and starts the tweens. Update lowers alpha until the free check
 * deactivates the copy, which makes it available again. Alpha is therefore the effect's remaining
 * lifetime, even where it is not drawn. Release, kind-change and enemy effects use static pools,
 * while the others keep the pool in the template they are called on. Fields that the enable step
 * reads must be set before activation.
 */
#include "board/block_effects.h"

#include <algorithm>

#include "board/block.h"
#include "board/block_manager.h"
#include "board/board_sound.h"
#include "engine/core/engine.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/tween/tween.h"

namespace {
using engine::Vector3;
using engine::tween::EaseType;

constexpr int kLineRelease = int(MainManager::Sound("LineRelease"));
constexpr int kBomb = int(MainManager::Sound("Bomb"));
constexpr int kRainbow = int(MainManager::Sound("Rainbow"));
constexpr int kDamage = int(MainManager::Sound("Damage"));
constexpr int kEnemyExplosion = int(MainManager::Sound("EnemyExplosion"));

// The initializer exists for its side effect: it registers the reset once at program start, and
// the comma expression only supplies a value for the constant. Without it the static pools and
// templates would survive an engine reset.
[[maybe_unused]] const bool kReset = (engine::Engine::OnReset([] {
                                        ReleaseEffect::ResetStatics();
                                        TypeChangeEffect::ResetStatics();
                                        EnemyExplosion::ResetStatics();
                                      }),
                                      true);

// The first inactive copy of the pool, else a new inactive copy appended;
// none without a template. With `destroyedCheck`, a destroyed entry (a pool
// left from an earlier scene) empties the whole pool and a new copy is made.
template <class T>
T* Take(EffectPool<T>& pool, const T* original, bool destroyedCheck) {
  if (!original) return nullptr;
  for (const engine::Ref<T>& entry : pool) {
    T* e = entry.get();
    if (!e) {
      // Without the check a destroyed entry is passed over and stays in the list.
      if (!destroyedCheck) continue;
      // Clearing invalidates the loop's iterators, so the loop must be left at once. Control then
      // falls through to making a new copy.
      pool.clear();
      break;
    }
    if (!e->gameObject()->activeSelf()) return e;
  }
  T* copy = engine::Instantiate(original, original->transform().parent());
  if (!copy) return nullptr;
  // The new copy is kept inactive so that the caller can place and fill it first; Activate then
  // starts the effect.
  copy->gameObject()->SetActive(false);
  pool.emplace_back(copy);
  return copy;
}

// The static-pool classes find a template among the loaded objects when
// none was given.
template <class T>
T* Original(engine::Ref<T>& original) {
  // What is found is stored in the static reference, so the search is repeated only while that
  // reference is empty.
  if (!original) {
    auto all = engine::FindObjectsOfType<T>(true);
    if (!all.empty()) original = all.front();
  }
  return original.get();
}

void Place(engine::Component* effect, engine::Transform* parent, Vector3 localScale,
           Vector3 worldPosition, float zOffset) {
  auto& t = effect->transform();
  // The parent is changed first because the local scale and the z shift below are relative to it.
  if (parent && t.parent() != parent) t.SetParent(parent, false);
  t.set_localScale(localScale);
  t.set_position(worldPosition);
  // The world position is set first and then read back in the parent's space, where the offset is
  // applied. A local z of 0 with an offset of 3 becomes -3.
  Vector3 p = t.localPosition();
  p.z -= zOffset;
  t.set_localPosition(p);
}

// Places a copy on the cell under the cell's parent (static pools).
void PlaceOnCell(engine::Component* effect, const engine::Component* original, const Block* block,
                 float zOffset) {
  Place(effect, block->transform().parent(), original->transform().localScale(),
        block->transform().position(), zOffset);
}

// Places a copy on the cell under the template's parent (instance pools).
void PlaceLikeTemplate(engine::Component* effect, const engine::Component* original,
                       Vector3 worldPosition) {
  Place(effect, original->transform().parent(), original->transform().localScale(), worldPosition,
        10);
}

void CopyPicture(engine::ui::SpriteWidget* to, const Block* from, bool scale) {
  if (!to || !from || !from->sprite) return;
  to->set_spriteName(from->sprite->spriteName());
  if (scale) to->transform().set_localScale(from->sprite->transform().localScale());
}

void CopyMaterial(engine::ParticleSystem* to, const Block* from) {
  if (to && from && from->particle) to->particleMaterial = from->particle->particleMaterial;
}

engine::tween::TweenArgs Args(Vector3 to, float time, EaseType ease) {
  engine::tween::TweenArgs a;
  a.Set(to);
  a.time = time;
  a.easeType = ease;
  a.isLocal = true;
  return a;
}

// The tween calls its end method by name on the target, so the string must match an entry in the
// GetMethods table of a component there.
engine::tween::TweenArgs Args(Vector3 to, float time, EaseType ease, engine::GameObject* target,
                              std::string method) {
  engine::tween::TweenArgs a = Args(to, time, ease);
  a.onComplete = std::move(method);
  a.onCompleteTarget = target;
  return a;
}

Vector3 Scaled(Vector3 s, engine::Vector2 f) {
  return {s.x * f.x, s.y * f.y, s.z};
}

void Activate(engine::Component* effect) {
  effect->gameObject()->SetActive(true);
}
}  // namespace

// ---- shared

bool BlockEffectBase::FreeCheck() {
  // Deactivating is what returns a copy to its pool, since Take looks for inactive ones. A caller
  // that gets true must stop its update for this frame.
  if (alpha > kFreeAlpha) return false;
  gameObject()->SetActive(false);
  return true;
}

void BlockEffectBase::Fade(float speed, bool toPicture) {
  fadeSpeed_ = speed;
  ++fades_;
  alpha -= engine::Time::deltaTime * speed;
  // Alpha may start above 1, and the clamp keeps the picture solid until it falls below that. From
  // 2 at speed 2 it stays solid for half a second and then fades over the next half. With
  // toPicture false only the lifetime runs down.
  if (toPicture && sprite) sprite->set_alpha(std::clamp(alpha, 0.0f, 1.0f));
}

void BlockEffectBase::OnEnable() {
  engine::due::Add(this, life());
  // No real frame time is negative, so -1 can never match and the old forecast is not used for the
  // new run.
  forecastDt_ = -1;  // the copy starts a fade of its own
  OnEnableEffect();
}

void BlockEffectBase::OnDisable() {
  engine::due::Remove(this);
}

// Due in the frame whose free check finds the fade run out; before its first
// fade an effect's speed is not known yet.
int BlockEffectBase::FramesUntilDue() const {
  if (!isActiveAndEnabled()) return kNever;
  const float dt = engine::Time::deltaTime;
  // With no known speed or no running time nothing can be predicted, so the effect asks for the
  // very next frame.
  if (fadeSpeed_ <= 0 || dt <= 0) return 1;
  // At most one fade a frame: the fades left are never more than the frames.
  if (forecastDt_ == dt && forecastSpeed_ == fadeSpeed_) {
    // A stored forecast stays good while frame time and speed are unchanged; only the fades done
    // since are taken off. A forecast of 30 made at fade 5 leaves 23 at fade 12. Below 1 it is
    // worked out again.
    const int left = forecastFrames_ - (fades_ - forecastFades_);
    if (left >= 1) return left;
  }
  float a = alpha;
  // The loop repeats Update on a copy of alpha, with the check before the subtraction and the same
  // arithmetic. A closed formula could round differently and miss the real frame by one.
  forecastFrames_ = engine::FramesUntil(600, [&] {
    if (a <= kFreeAlpha) return true;
    a -= dt * fadeSpeed_;
    return false;
  });
  forecastDt_ = dt;
  forecastSpeed_ = fadeSpeed_;
  forecastFades_ = fades_;
  return forecastFrames_;
}

void BlockEffectBase::QuietFrame() {
  // Quiet frames run the normal update, so the fade keeps pace with the forecast.
  if (isActiveAndEnabled()) Update();
}

void BlockEffectBase::FadeStep(float speed) {
  if (!FreeCheck()) Fade(speed);
}

const engine::MethodTable* BlockEffectBase::GetMethods() const {
  // The table is built once, on the first call, and is chained to the base table so that inherited
  // names are still found.
  static const engine::MethodTable table(
      Behaviour::GetMethods(),
      {engine::Method("ScaleTweenComplete", &BlockEffectBase::ScaleTweenComplete)});
  return &table;
}

void BlockEffectBase::ResetPicture() {
  // A used copy still has the position, turn and scale its last tweens left, so these are put back
  // before new ones start.
  if (!sprite) return;
  auto& t = sprite->transform();
  t.set_localPosition({0, 0, 0});
  t.set_localEulerAngles({0, 0, 0});
  t.set_localScale({1, 1, 1});
}

// ---- release

EffectPool<ReleaseEffect> ReleaseEffect::effectList;
engine::Ref<ReleaseEffect> ReleaseEffect::original;

void ReleaseEffect::ResetStatics() {
  effectList.clear();
  original.reset();
}

void ReleaseEffect::Create(Block* block) {
  if (!block) return;
  ReleaseEffect* tmpl = Original(original);
  ReleaseEffect* e = Take(effectList, tmpl, true);
  // Without a copy the end hook would never run: run neither.
  if (!e) return;
  const auto& a = block->attribute();
  if (a.releaseTweenStartMethodListBlock) a.releaseTweenStartMethodListBlock(block);
  e->target = block;
  using T = BlockManager::Type;
  // This is set before activation because OnEnableEffect chooses its tweens by it. For these kinds
  // the particles are held back until TweenEnd.
  e->flower = block->type == +T::Seed || block->type == +T::Sprout || block->type == +T::Flower;
  if (e->flower && e->particle) e->particle->gameObject()->SetActive(false);
  PlaceOnCell(e, tmpl, block, 3);
  CopyPicture(e->sprite, block, true);
  CopyMaterial(e->particle, block);
  Activate(e);
}

void ReleaseEffect::OnEnableEffect() {
  alpha = 2;
  ResetPicture();
  if (!sprite) return;
  engine::GameObject* pic = picture();
  if (flower) {
    // A plant shrinks away and its update never writes alpha to the picture. The colour is
    // therefore restored here, in case an earlier use of this copy faded it.
    sprite->color = engine::Color::white();
    engine::tween::ScaleTo(pic,
                           Args({0, 0, 0}, 0.3f, EaseType::EaseInBack, gameObject(), "TweenEnd"));
    engine::tween::RotateTo(pic, Args({0, 0, 360}, 0.3f, EaseType::EaseInCirc));
    return;
  }
  const Vector3 s = sprite->transform().localScale();
  engine::tween::ScaleTo(pic, Args(Scaled(s, goalScale), 0.3f, EaseType::EaseOutBounce));
  // The turn only shows: the cosmetic stream, so an effect shown sooner or
  // later leaves the game's draws as they are.
  const float z = float(engine::CosmeticRandom::Range(-90, 90));
  engine::tween::RotateTo(pic, Args({0, 0, z}, 0.3f, EaseType::EaseInCirc));
  // The move takes 0.7 s against 0.3 s for the other two tweens, so it alone carries the end call.
  // TweenEnd thus runs once, after all three.
  engine::tween::MoveTo(pic,
                        Args({0, 10, -1}, 0.7f, EaseType::EaseOutBack, gameObject(), "TweenEnd"));
}

void ReleaseEffect::Update() {
  if (FreeCheck()) return;
  Fade(alphaMoveSpeed, !flower);
}

void ReleaseEffect::TweenEnd() {
  // This pairs with the start hook run in Create and reports the end for the same cell. The
  // plant's particles appear only now, once its picture has shrunk.
  if (target) {
    const auto& a = target->attribute();
    if (a.releaseTweenFinishMethodListBlock) a.releaseTweenFinishMethodListBlock(target);
  }
  if (flower && particle) particle->gameObject()->SetActive(true);
}

void ReleaseEffect::OnCloned(const engine::CloneMap& map) {
  BlockEffectBase::OnCloned(map);
  // The reference is moved from the template's particle system to the copy's own. The target is
  // dropped so that a copy cannot report for a cell it was never given.
  particle = map.Map(particle);
  target = nullptr;
}

const engine::MethodTable* ReleaseEffect::GetMethods() const {
  static const engine::MethodTable table(BlockEffectBase::GetMethods(),
                                         {engine::Method("TweenEnd", &ReleaseEffect::TweenEnd)});
  return &table;
}

// ---- row and column sweep

void LineReleaseEffect::Create(Block* block) {
  if (!block) return;
  LineReleaseEffect* e = Take(effectList, this, true);
  if (!e) return;
  PlaceLikeTemplate(e, this, block->transform().position());
  BoardSound::PlaySound(kLineRelease, true);
  Activate(e);
}

void LineReleaseEffect::OnEnableEffect() {
  alpha = 2;
  ResetPicture();
  // The sweep starts almost flat and at rest; both values must be reset, or a reused copy would go
  // on from its last width and speed.
  scaleX = 0.0001f;
  scaleMoveX = 0;
  transform().set_localScale({scaleX, 1, 1});
}

void LineReleaseEffect::Update() {
  if (FreeCheck()) return;
  // The step itself grows each frame, so the bar speeds up. With steps rising by 0.1 the width
  // goes from 0.0001 to 0.1001, 0.3001 and 0.6001.
  scaleMoveX += engine::Time::deltaTime * scaleMoveSpeed;
  scaleX += scaleMoveX;
  transform().set_localScale({scaleX, 1, 1});
  Fade(alphaMoveSpeed);
}

void LineReleaseEffect::OnCloned(const engine::CloneMap& map) {
  BlockEffectBase::OnCloned(map);
  // The pool belongs to the template alone; a copy must not carry references to the other copies.
  effectList.clear();
}

// ---- 3 x 3 flash

void NineReleaseEffect::Create(Block* block) {
  if (!block) return;
  NineReleaseEffect* e = Take(effectList, this, true);
  if (!e) return;
  PlaceLikeTemplate(e, this, block->transform().position());
  CopyPicture(e->sprite, block, false);
  BoardSound::PlaySound(kBomb, false);
  Activate(e);
}

void NineReleaseEffect::OnEnableEffect() {
  alpha = 5;
  ResetPicture();
  // The picture has just been reset to scale 1, so the bounce runs from there to the goal.
  engine::tween::ScaleTo(picture(), Args(goalScale, 0.3f, EaseType::EaseOutBounce, gameObject(),
                                         "ScaleTweenComplete"));
}

void NineReleaseEffect::Update() {
  FadeStep(alphaMoveSpeed);
}

void NineReleaseEffect::OnCloned(const engine::CloneMap& map) {
  BlockEffectBase::OnCloned(map);
  effectList.clear();
}

// ---- colour-release spin and its two cousins

void SpinBlockEffect::StartSpin() {
  alpha = 3;
  ResetPicture();
  engine::GameObject* pic = picture();
  engine::tween::ScaleTo(
      pic, Args(goalScale, 1.5f, EaseType::EaseInCirc, gameObject(), "ScaleTweenComplete"));
  // The goal is taken from the current position, which the reset above has set to zero, so the
  // picture drops 500 units and comes 1 unit forward. Without a picture the start counts as zero.
  const Vector3 p = pic ? pic->transform().localPosition() : Vector3{0, 0, 0};
  engine::tween::MoveTo(pic, Args(p + Vector3{0, -500, -1}, 1, EaseType::EaseInBack));
}

void SpinBlockEffect::Update() {
  if (FreeCheck()) return;
  if (sprite) {
    Vector3 r = sprite->transform().localEulerAngles();
    // The turn is added by hand each frame and goes on for as long as the copy is shown, with no
    // end angle as a tween would need.
    r.z += kTurnSpeed * engine::Time::deltaTime;
    sprite->transform().set_localEulerAngles(r);
  }
  Fade(alphaMoveSpeed);
}

void RainbowBlockEffect::Create(Block* block) {
  if (!block) return;
  RainbowBlockEffect* e = Take(effectList, this, false);
  if (!e) return;
  PlaceLikeTemplate(e, this, block->transform().position());
  CopyPicture(e->sprite, block, false);
  BoardSound::PlaySound(kRainbow, true);
  Activate(e);
}

void RainbowBlockEffect::OnCloned(const engine::CloneMap& map) {
  BlockEffectBase::OnCloned(map);
  effectList.clear();
}

void TimeBombBlockEffect::Start() {
  // A copy that has already been played keeps its picture even if Start comes after Play; only an
  // unused one is hidden.
  if (!used && picture()) picture()->SetActive(false);
}

void TimeBombBlockEffect::Play(Vector3 at, Block* pictureOf, bool show) {
  TimeBombBlockEffect* e = Take(effectList, this, false);
  if (!e) return;
  PlaceLikeTemplate(e, this, at);
  CopyPicture(e->sprite, pictureOf, false);
  // Marked before activation so that Start cannot hide the picture that the next line sets.
  e->used = true;
  if (e->picture()) e->picture()->SetActive(show);
  Activate(e);
  e->StartSpin();
  BoardSound::PlaySound(kDamage, true);
}

void TimeBombBlockEffect::Create(Block* block1, Block* block2) {
  if (!block1 || !block2) return;
  // The effect appears at the first block but wears the second block's picture.
  Play(block1->transform().position(), block2, true);
}

void TimeBombBlockEffect::CreateRestTouch(Block* block1) {
  if (!block1) return;
  const engine::GameObject* counter = blockManager ? blockManager->restTouch : nullptr;
  // The effect plays at the board's counter object if there is one, otherwise on the cell itself.
  // The picture stays hidden in both cases.
  const Vector3 at = counter ? counter->transform().position() : block1->transform().position();
  Play(at, block1, false);
}

void TimeBombBlockEffect::OnCloned(const engine::CloneMap& map) {
  BlockEffectBase::OnCloned(map);
  effectList.clear();
  // A copy made from a played object must count as unused, or its Start would leave the picture
  // showing.
  used = false;
}

void FlowerEffect::Start() {
  if (!used && picture()) picture()->SetActive(false);
}

void FlowerEffect::Create(Block* block1, Block* block2) {
  if (!block1 || !block2) return;
  FlowerEffect* e = Take(effectList, this, false);
  if (!e) return;
  PlaceLikeTemplate(e, this, block1->transform().position());
  CopyPicture(e->sprite, block2, false);
  // As with the time bomb effect, the mark comes before activation so that a later Start leaves
  // the picture visible.
  e->used = true;
  if (e->picture()) e->picture()->SetActive(true);
  Activate(e);
  e->StartSpin();
  BoardSound::PlaySound(kDamage, true);
}

void FlowerEffect::OnCloned(const engine::CloneMap& map) {
  BlockEffectBase::OnCloned(map);
  effectList.clear();
  used = false;
}

// ---- kind change

EffectPool<TypeChangeEffect> TypeChangeEffect::effectList;
engine::Ref<TypeChangeEffect> TypeChangeEffect::original;

void TypeChangeEffect::ResetStatics() {
  effectList.clear();
  original.reset();
}

void TypeChangeEffect::Create(Block* block) {
  if (!block || !block->blockManager) return;
  // The names come from the kind the block changes into, not from the one it has now. A kind
  // without pictures shows no effect.
  const auto& names = block->blockManager->attribute(block->changeType).spriteNames;
  if (names.empty()) return;
  TypeChangeEffect* tmpl = Original(original);
  TypeChangeEffect* e = Take(effectList, tmpl, true);
  if (!e) return;
  PlaceOnCell(e, tmpl, block, 10);
  const int c = block->blockColor;
  // Four or more names are taken as one per colour, and fewer as a single shared picture. With
  // four names, colour 2 uses names[2], while colour -1 or 5 falls back to names[0].
  const bool own = names.size() >= 4 && c >= 0 && c < int(names.size());
  if (e->sprite) {
    e->sprite->set_spriteName(names[own ? size_t(c) : 0]);
    if (block->sprite)
      e->sprite->transform().set_localScale(block->sprite->transform().localScale());
  }
  CopyMaterial(e->particle, block);
  Activate(e);
}

bool TypeChangeEffect::CheckActive() {
  for (const auto& entry : effectList)
    if (entry && entry->gameObject()->activeSelf()) return true;
  return false;
}

void TypeChangeEffect::OnEnableEffect() {
  alpha = 5;
  ResetPicture();
  engine::GameObject* pic = picture();
  if (!pic) return;
  const Vector3 s = sprite->transform().localScale();
  // ScaleFrom and RotateFrom start at the given values and end at the present ones, so the picture
  // comes to rest in its normal pose.
  engine::tween::ScaleFrom(pic, Args(Scaled(s, goalScale), 0.3f, EaseType::EaseInCirc));
  const float z = float(engine::CosmeticRandom::Range(-180, 180));
  engine::tween::RotateFrom(pic, Args({0, 0, z}, 0.3f, EaseType::EaseOutCirc));
}

void TypeChangeEffect::Update() {
  FadeStep(alphaMoveSpeed);
}

void TypeChangeEffect::OnDestroy() {
  // The static list outlives the object, so a destroyed copy takes itself out, together with
  // entries that are already dead.
  std::erase_if(effectList, [this](const auto& r) { return !r || r.get() == this; });
}

void TypeChangeEffect::OnCloned(const engine::CloneMap& map) {
  BlockEffectBase::OnCloned(map);
  particle = map.Map(particle);
}

// ---- hit

void DamageEffect::Create(Block* block) {
  if (!block) return;
  DamageEffect* e = Take(effectList, this, true);
  if (!e) return;
  PlaceLikeTemplate(e, this, block->transform().position());
  CopyPicture(e->sprite, block, true);
  BoardSound::PlaySound(kDamage, true);
  Activate(e);
}

void DamageEffect::OnEnableEffect() {
  alpha = 2;
  if (!sprite) return;
  // Only position and turn are reset. The scale is left alone because Create has just copied it
  // from the cell, and the tween below starts from a multiple of it.
  sprite->transform().set_localPosition({0, 0, 0});
  sprite->transform().set_localEulerAngles({0, 0, 0});
  const Vector3 s = sprite->transform().localScale();
  engine::tween::ScaleFrom(picture(), Args(Scaled(s, goalScale), 0.3f, EaseType::EaseOutBounce,
                                           gameObject(), "ScaleTweenComplete"));
}

void DamageEffect::Update() {
  FadeStep(alphaMoveSpeed);
}

void DamageEffect::OnCloned(const engine::CloneMap& map) {
  BlockEffectBase::OnCloned(map);
  effectList.clear();
}

// ---- beaten enemy

EffectPool<EnemyExplosion> EnemyExplosion::effectList;
engine::Ref<EnemyExplosion> EnemyExplosion::original;

void EnemyExplosion::ResetStatics() {
  effectList.clear();
  original.reset();
}

void EnemyExplosion::Create(Block* block) {
  if (!block) return;
  EnemyExplosion* tmpl = Original(original);
  EnemyExplosion* e = Take(effectList, tmpl, true);
  if (!e) return;
  PlaceOnCell(e, tmpl, block, 10);
  CopyPicture(e->sprite, block, true);
  CopyMaterial(e->particle, block);
  BoardSound::PlaySound(kEnemyExplosion, true);
  Activate(e);
}

void EnemyExplosion::OnEnableEffect() {
  alpha = 5;
  // The height curve is read by time since activation, so a reused copy must start again at zero.
  timer = 0;
  if (!sprite) return;
  sprite->transform().set_localPosition({0, 0, 0});
  sprite->transform().set_localEulerAngles({0, 0, 0});
  // The scale copied from the cell is the base here too, so the goal fits the size of the beaten
  // block.
  const Vector3 s = sprite->transform().localScale();
  engine::tween::ScaleTo(picture(), Args(Scaled(s, goalScale), 0.3f, EaseType::EaseOutBounce));
  const float z = float(engine::CosmeticRandom::Range(-180, 180));
  engine::tween::RotateTo(picture(), Args({0, 0, z}, 0.3f, EaseType::EaseOutBack));
}

void EnemyExplosion::Update() {
  if (FreeCheck()) return;
  timer += engine::Time::deltaTime;
  const float h = positionYCurve ? positionYCurve(timer) : 0;
  // The height is written directly each frame, while the tweens handle only scale and turn, so
  // they do not overwrite each other. Without a curve the picture stays at height 0.
  if (sprite) sprite->transform().set_localPosition({0, h * kFallHeight, 0});
  Fade(alphaMoveSpeed);
}

void EnemyExplosion::OnDestroy() {
  std::erase_if(effectList, [this](const auto& r) { return !r || r.get() == this; });
}

void EnemyExplosion::OnCloned(const engine::CloneMap& map) {
  BlockEffectBase::OnCloned(map);
  // The copy must drive its own particles; with the template's reference, CopyMaterial would
  // change the template instead.
  particle = map.Map(particle);
}
