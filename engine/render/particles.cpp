/*
 * Moves, emits and draws the particles of one system. Advance first ages and moves the live
 * particles, then turns the elapsed emission time into a whole number of new ones through Emit, so
 * a stopped system still plays its last particles out. Play, Stop and Clear go through ForTree,
 * which makes the same change to this system alone or to its whole child tree. Draw only reads the
 * state.
 */
#include "engine/render/particles.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/render/animation.h"
#include "engine/render/camera.h"

namespace engine {

constexpr float kGravity = 9.81f;

ParticleSystem::ParticleSystem() = default;

void ParticleSystem::OnEnable() {
  if (playOnAwake && !started_) Play(false);
}

template <class Fn>
void ParticleSystem::ForTree(bool withChildren, Fn fn) {
  if (!withChildren || !gameObject()) {
    fn(*this);
    return;
  }
  for (ParticleSystem* p : gameObject()->GetComponentsInChildren<ParticleSystem>(true)) fn(*p);
}

void ParticleSystem::Play(bool withChildren) {
  ForTree(withChildren, [](ParticleSystem& p) {
    // Set even when already playing, so OnEnable won't start again a system that was played once
    // and then stopped.
    p.started_ = true;
    if (p.playing_) return;
    p.playing_ = true;
    p.time_ = 0;
    p.emitDebt_ = 0;
  });
}

void ParticleSystem::Stop(bool withChildren) {
  ForTree(withChildren, [](ParticleSystem& p) { p.playing_ = false; });
}

void ParticleSystem::Clear(bool withChildren) {
  ForTree(withChildren, [](ParticleSystem& p) { p.particles_.clear(); });
}

void ParticleSystem::Emit(int count) {
  Vector3 origin = gameObject() ? transform().position() : Vector3{};
  Vector3 up = gameObject() ? transform().TransformDirection({0, 1, 0}) : Vector3{0, 1, 0};
  float base = std::atan2(up.y, up.x);
  for (int i = 0; i < count && int(particles_.size()) < maxParticles; ++i) {
    Particle p;
    p.position = origin;
    // Particles only show: the cosmetic stream.
    float a = base + CosmeticRandom::Range(-coneAngle, coneAngle) * kDeg2Rad;
    p.velocity = Vector3{std::cos(a), std::sin(a), 0} * startSpeed;
    // Keeps the lifetime above zero, because Draw divides age by it.
    p.lifetime = std::max(startLifetime, 1e-4f);
    p.size = startSize;
    p.color = startColor;
    particles_.push_back(p);
  }
}

void ParticleSystem::Advance(float dt) {
  for (auto& p : particles_) {
    p.age += dt;
    p.velocity.y -= gravityModifier * kGravity * dt;
    p.position += p.velocity * dt;
  }
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
  if (!playing_) return;
  float before = time_;
  time_ += dt;
  float from = std::max(before, startDelay), to = time_;
  if (!loop) to = std::min(to, startDelay + duration);
  if (to > from) {
    // The fraction of a particle carries over between steps: at rate 10 and dt 0.25 the debt is
    // 2.5, so 2 are emitted and 0.5 stays, and the next step emits 3.
    emitDebt_ += (to - from) * emissionRate;
    int n = int(std::floor(emitDebt_));
    emitDebt_ -= float(n);
    Emit(n);
  }
  // Only the time after startDelay wraps, so the delay is waited out once: with delay 1 and
  // duration 5, time 6.25 becomes 1.25.
  if (loop && duration > 0 && time_ >= startDelay + duration)
    time_ = startDelay + std::fmod(time_ - startDelay, duration);
  if (!loop && time_ >= startDelay + duration) playing_ = false;
}

void ParticleSystem::Draw(Canvas& painter) const {
  // A material without a sprite gives plain squares; it does not fall back to the system's own
  // sprite.
  const Sprite* look = particleMaterial ? particleMaterial->sprite.get() : sprite.get();
  for (const auto& p : particles_) {
    Color c = p.color;
    if (particleMaterial) c = c * particleMaterial->tint;
    if (fadeOut) c.a *= 1 - std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
    Vector2 s = painter.ToScreen(p.position);
    float k = painter.camera().pixelsPerUnit();
    Affine2 m{k, 0, 0, k, s.x, s.y};
    Rect local{-p.size / 2, -p.size / 2, p.size, p.size};
    if (look)
      painter.DrawSprite(*look, m, local, c);
    else
      painter.FillRect(m, local, c);
  }
}

}  // namespace engine
