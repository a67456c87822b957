/*
 * Lays out the result's stars and runs their animation. InitStar drops the old copies, makes
 * StarMax copies each of a star, a new star and a frame, and has Arm set up the tweens while the
 * stars are hidden. UpdateStar must then be called every frame to reveal the earned stars one at a
 * time, and StartNewStarTween shows the newly won ones, which fly to their target, spin and
 * shrink. The star marked last carries the end call that lets the caller go on.
 */
#include "play/star_manager.h"

#include "engine/core/time.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui_root.h"
#include "shell/main_manager.h"

namespace {

void PlaySe(MainManager::SoundType type) {
  if (MainManager* m = MainManager::instance()) m->PlaySound(type);
}

const engine::Color kNewStarTint{0, 1, 1, 1};  // cyan

// A copy of `base` under its parent with the given place and turn.
template <class T>
T* CopyAt(T* base, const std::string& name, engine::Vector3 position, engine::Vector3 rotation) {
  engine::GameObject* source = base->gameObject();
  engine::GameObject* copy = engine::Instantiate(source, source->transform().parent());
  copy->set_name(name);
  copy->transform().set_localScale(source->transform().localScale());
  copy->transform().set_localPosition(position);
  copy->transform().set_localEulerAngles(rotation);
  return copy->GetComponent<T>();
}

}  // namespace

// ---- one star

void StarBase::SetParticle() {
  if (!star) return;
  engine::tween::TweenArgs args;
  args.x = args.y = SpringScale;
  args.time = SpringTime;
  args.easeType = engine::tween::EaseType::EaseOutBounce;
  // Only the star marked last reports its end, so the call is set up once however many stars are
  // shown.
  if (last && HasEndCall()) {
    args.onComplete = onComplete;
    args.onCompleteTarget = onCompleteTarget;
  }
  engine::tween::ScaleTo(star->gameObject(), args);
}

void StarBase::SetNewStartParticle() {
  if (!moveTarget || !starManager) return;
  // The flight is local to the manager: with the target at (300, 400) and the manager at (0, 100)
  // the star goes to (300, 300). This holds while target and manager share a parent and the star
  // hangs directly under the manager.
  const engine::Vector3 to = moveTarget->transform().localPosition();
  const engine::Vector3 from = starManager->transform().localPosition();
  engine::tween::TweenArgs args;
  args.x = to.x - from.x;
  args.y = to.y - from.y;
  args.time = FlightTime;
  args.isLocal = true;
  args.easeType = engine::tween::EaseType::EaseInOutCubic;
  args.onComplete = "FinishNewStarTween";
  args.onCompleteTarget = gameObject();
  engine::tween::MoveTo(gameObject(), args);
}

// Called by name when the flight ends. Spin and shrink start together; the end call and the heart
// belong to the last star's spin, so that star needs a rotateObject for either.
void StarBase::FinishNewStarTween() {
  if (bonusParticle) bonusParticle->gameObject()->SetActive(false);
  if (rotateObject) {
    engine::tween::TweenArgs spin;
    spin.z = SpinDegrees;
    spin.time = SpinTime;
    spin.isLocal = true;
    if (last && HasEndCall()) {
      spin.onComplete = onComplete;
      spin.onCompleteTarget = onCompleteTarget;
      if (heartParticle) {
        heartParticle->gameObject()->SetActive(true);
        heartParticle->Play();
      }
    }
    engine::tween::RotateTo(rotateObject.get(), spin);
  }
  if (scaleObject) {
    engine::tween::TweenArgs shrink;
    shrink.Set({0, 0, 0});
    shrink.time = ShrinkTime;
    engine::tween::ScaleTo(scaleObject.get(), shrink);
  }
}

// Points a clone's references at its own parts; otherwise a copy would tint and animate the base
// star's widgets. moveTarget is not remapped, and starManager is set in Arm.
void StarBase::OnCloned(const engine::CloneMap& map) {
  star = map.Map(star);
  scaleObject = map.Map(scaleObject);
  rotateObject = map.Map(rotateObject);
  bonusParticle = map.Map(bonusParticle);
  heartParticle = map.Map(heartParticle);
}

const engine::MethodTable* StarBase::GetMethods() const {
  static const engine::MethodTable table(
      Behaviour::GetMethods(),
      {engine::Method("FinishNewStarTween", &StarBase::FinishNewStarTween)});
  return &table;
}

// ---- the result's stars

void StarManager::Clear() {
  for (auto* list : {&starList, &newStarList})
    for (auto& s : *list)
      if (s) engine::Destroy(s->gameObject());
  for (auto& f : starLFrameist)
    if (f) engine::Destroy(f->gameObject());
  // UpdateStar indexes starList from 0, so leftover entries would come before the new copies.
  starList.clear();
  newStarList.clear();
  starLFrameist.clear();
}

void StarManager::InitStar(int stars, int prevStars) {
  starTotal = stars;
  prevStarTotal = prevStars;
  newStarFlag = false;
  starCount = 0;
  starDiray = 1;
  starTimer = wakuTimer = 0;
  Clear();
  if (starBase) starBase->gameObject()->SetActive(false);
  if (starFrame) starFrame->SetActive(false);
  // Without all three templates the lists stay empty; UpdateStar then shows no star but still
  // brings up starFrame.
  if (!starBase || !newStarBase || !starFrameBase) return;
  const engine::Vector3 p = starBase->transform().localPosition();
  const engine::Vector3 r = starBase->transform().localEulerAngles();
  for (int i = 0; i < StarMax; ++i) {
    // The outer stars mirror each other; the middle one stands at height 0, unturned.
    const float side = float(1 - i);
    // With the template at (-100, -20) turned by 15, the copies stand at (-100, -20), (0, 0) and
    // (100, -20), turned by 15, 0 and -15.
    const engine::Vector3 at{p.x * side, i == 1 ? 0 : p.y, p.z};
    const engine::Vector3 turn{r.x, r.y, r.z * side};
    const std::string n = std::to_string(i + 1);
    starList.push_back(CopyAt(starBase.get(), "Star_" + n, at, turn));
    newStarList.push_back(CopyAt(newStarBase.get(), "NewStar_" + n, at, turn));
    starLFrameist.push_back(CopyAt(starFrameBase.get(), "StarFrame_" + n, at, turn));
  }
  starFrameBase->gameObject()->SetActive(false);
  newStarBase->gameObject()->SetActive(false);
  Arm();
}

void StarManager::Arm() {
  for (int k = 0; k < int(starList.size()); ++k) {
    StarBase* s = starList[size_t(k)].get();
    s->starManager = this;
    s->last = k == starTotal - 1;
    s->gameObject()->SetActive(false);
    s->SetParticle();
  }
  for (int k = 0; k < int(newStarList.size()); ++k) {
    StarBase* s = newStarList[size_t(k)].get();
    s->starManager = this;
    s->last = k == starTotal - 1;
    // With 1 star before and 3 now, k = 1 and 2 are new and k = 2 is last. If the total hasn't
    // risen, no star is new and newStarFlag stays false.
    s->newStar = prevStarTotal <= k && k < starTotal;
    s->gameObject()->SetActive(false);
    if (s->newStar) {
      if (s->star) s->star->color = kNewStarTint;
      newStarFlag = true;
    }
    s->SetNewStartParticle();
  }
  if (starFrame) {
    engine::tween::TweenArgs pop;
    pop.x = pop.y = 1;
    pop.time = FrameScaleTime;
    pop.easeType = engine::tween::EaseType::EaseOutBounce;
    engine::tween::ScaleTo(starFrame.get(), pop);
  }
}

void StarManager::UpdateStar() {
  const float dt = engine::Time::deltaTime;
  // The list size bounds the index when the total exceeds the copies. The timer restarts after
  // each star, so with starDiray 1 three stars appear after roughly 1, 2 and 3 s, at most one per
  // call.
  if (starCount < starTotal && starCount < int(starList.size())) {
    starTimer += dt;
    if (starTimer > starDiray) {
      starList[size_t(starCount)]->gameObject()->SetActive(true);
      PlaySe(MainManager::Sound("Star"));
      starTimer = 0;
      ++starCount;
    }
  }
  if (starFrame && !starFrame->activeSelf()) {
    wakuTimer += dt;
    if (wakuTimer > starDiray) starFrame->SetActive(true);
  }
}

void StarManager::StartNewStarTween() {
  for (auto& s : newStarList)
    if (s && s->newStar) s->gameObject()->SetActive(true);
  PlaySe(MainManager::Sound("GetExp"));
}
