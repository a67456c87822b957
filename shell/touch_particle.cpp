/*
 * Shows touch effects while SceneName is the active scene: a burst and a scaling sprite where a
 * finger lands, then a trail of particle systems while it stays down. Start builds the trail's
 * pool from particleBase. Update turns the first touch into touchPos, which TouchDown and Trail
 * both use, and Trail restarts the pooled systems in turn.
 */
#include "shell/touch_particle.h"

#include <string>

#include "engine/core/scenes.h"
#include "engine/core/time.h"
#include "engine/input/input.h"

void TouchParticle::Start() {
  particleList.clear();
  if (!particleBase) return;
  engine::GameObject* base = particleBase->gameObject();
  base->SetActive(true);
  base->set_name("Particle_0");
  // The base itself is entry 0, so the loop starts at 1 and the pool holds ParticleMax systems in
  // all.
  particleList.emplace_back(particleBase.get());
  const engine::Transform& t = base->transform();
  for (int i = 1; i < ParticleMax; ++i) {
    engine::ParticleSystem* copy = engine::Instantiate(particleBase.get(), t.parent());
    engine::Transform& ct = copy->gameObject()->transform();
    ct.set_localPosition(t.localPosition());
    ct.set_localScale(t.localScale());
    ct.set_localEulerAngles(t.localEulerAngles());
    copy->gameObject()->set_name("Particle_" + std::to_string(i));
    particleList.emplace_back(copy);
  }
  // One round of the pool takes at least one lifetime, so a system's particles can run out before
  // its turn comes again. A lifetime of 1 s and a pool of 10 would give 0.1 s.
  particleChangeTime = particleBase->startLifetime / float(ParticleMax);
}

bool TouchParticle::AnyPlaying() const {
  if (particle && particle->isPlaying()) return true;
  for (const auto& p : particleList)
    if (p && p->isPlaying()) return true;
  return false;
}

void TouchParticle::Update() {
  if (engine::Scenes::GetActiveSceneName() != SceneName) return;
  touchFlag = touchDownFlag = false;
  const int count = engine::Input::touchCount();
  if (count > 0) {
    const engine::Touch touch = engine::Input::GetTouch(0);
    touchFlag = true;
    touchPos = {touch.position.x, touch.position.y, 0};
    // Only a lone finger starts the burst; with more down, the first touch just feeds the trail.
    touchDownFlag = count == 1 && touch.phase == engine::TouchPhase::Began;
  }
  if (touchFlag) {
    if (touchCamera) touchPos = touchCamera->ScreenToWorldPoint(touchPos);
  } else if (activeFalse) {
    // After the lift the object stays active until the last effect ends, so the trail is not cut
    // short.
    activeFalse->SetActive(AnyPlaying());
  }
  if (touchDownFlag) TouchDown();
  if (touchFlag) Trail();
}

void TouchParticle::TouchDown() {
  if (move) move->transform().set_position(touchPos);
  if (activeFalse) activeFalse->SetActive(true);
  if (sprite) sprite->set_alpha(0.75f);
  if (tweenScale) {
    tweenScale->ResetToBeginning();
    tweenScale->PlayForward();
  }
  if (particle) {
    particle->Clear();
    particle->Play();
  }
}

void TouchParticle::Trail() {
  if (!particle || particleList.empty()) return;
  // The trail holds off until the burst has run for half its startLifetime.
  if (particle->time() < particle->startLifetime / 2) return;
  timer += engine::Time::deltaTime;
  if (timer < particleChangeTime) return;
  timer = 0;
  if (index < int(particleList.size()))
    if (engine::ParticleSystem* p = particleList[std::size_t(index)].get()) {
      p->gameObject()->transform().set_position(touchPos);
      p->Clear();
      p->Play();
    }
  // Moves on even when the entry's system is gone, so a missing one leaves a gap instead of
  // stopping the trail.
  index = (index + 1) % int(particleList.size());
}

void TouchParticle::EndTween() {
  // Hides the sprite through alpha alone; the next TouchDown sets it back to 0.75.
  if (sprite) sprite->set_alpha(0);
}

const engine::MethodTable* TouchParticle::GetMethods() const {
  static const engine::MethodTable table(Behaviour::GetMethods(),
                                         {engine::Method("EndTween", &TouchParticle::EndTween)});
  return &table;
}
