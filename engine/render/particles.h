#pragma once
// A simple particle system: particles start at the object's position, fly
// out within a cone around its up direction, fall with gravity, fade over
// their lifetime and are drawn as tinted sprites (a plain square without
// one). Emission runs for `duration` seconds, again and again with `loop`.

#include <memory>
#include <string>
#include <vector>

#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace engine {

struct Particle {
  Vector3 position;
  Vector3 velocity;
  float age = 0;
  float lifetime = 1;
  float size = 1;
  Color color;
};

// A particle look that systems share and swap as a whole: a picture (none: a
// plain square) and a tint laid over each particle's colour.
struct ParticleMaterial {
  std::string name;
  std::shared_ptr<Sprite> sprite;
  Color tint = Color::white();
};

class ParticleSystem : public Renderer, public Tracked<ParticleSystem> {
 public:
  ParticleSystem();

  float duration = 5;
  bool loop = true;
  bool playOnAwake = true;
  bool useUnscaledTime = false;
  float startDelay = 0;
  float startLifetime = 5;
  float startSpeed = 5;
  float startSize = 1;
  Color startColor = Color::white();
  float gravityModifier = 0;  // times 9.81 units/s^2 downwards
  float emissionRate = 10;    // particles a second while emitting
  float coneAngle = 25;       // degrees either side of the object's up
  bool fadeOut = true;        // alpha falls to 0 at the end of a lifetime
  int maxParticles = 1000;
  std::shared_ptr<Sprite> sprite;  // the picture when no particle material is set
  // When set, its picture and tint replace `sprite` for every particle drawn.
  std::shared_ptr<ParticleMaterial> particleMaterial;

  // Play, stop and clear reach the systems of child objects too unless told.
  void Play(bool withChildren = true);
  // Stops emitting; live particles finish their lifetime.
  void Stop(bool withChildren = true);
  void Clear(bool withChildren = true);
  void Emit(int count);
  bool isPlaying() const { return playing_; }
  bool isStopped() const { return !playing_ && particles_.empty(); }
  // Playing or still showing particles.
  bool IsAlive() const { return playing_ || !particles_.empty(); }
  int particleCount() const { return int(particles_.size()); }
  const std::vector<Particle>& particles() const { return particles_; }
  float time() const { return time_; }

  void OnEnable() override;
  void Advance(float dt);
  void Draw(Canvas& painter) const override;

 private:
  template <class Fn>
  void ForTree(bool withChildren, Fn fn);

  std::vector<Particle> particles_;
  bool playing_ = false;
  bool started_ = false;
  float time_ = 0;
  float emitDebt_ = 0;
};

}  // namespace engine
