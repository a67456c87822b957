/*
 * Clones falling drops from a template, moves each down at its own speed and destroys it below the
 * bottom line, while a timer adds new ones. The list of drops is the shared state: Create appends
 * to it, Update moves and removes, and OnDisable empties it. A separate key-driven helper switches
 * two animator objects in builds without NDEBUG.
 */
#include "pets/rain.h"

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/render/animator.h"
#include "engine/ui/sprite_widget.h"

void RainDrop::OnCloned(const engine::CloneMap& map) {
  sprite = map.Map(sprite);
}

void Rain::Start() {
  createTime = CreateTime;
  timer = 0;
  if (dropBase) dropBase->gameObject()->SetActive(false);
  for (int i = 0; i < DefaultCreateNum; ++i) Create();
}

void Rain::Create() {
  if (!dropBase) return;
  engine::Transform& base = dropBase->transform();
  RainDrop* drop = engine::Instantiate(dropBase.get(), base.parent());
  drop->transform().set_localEulerAngles(base.localEulerAngles());
  // x falls between -350 and 350, y between the template's height and 100 above it; two rolls of
  // 0.5 give x = 0 and y = base + 50.
  const float x = engine::Random::Range(0.0f, 1.0f) * RangeX - RangeX / 2;
  const float y = base.localPosition().y + engine::Random::Range(0.0f, 1.0f) * RangeY;
  drop->transform().set_localPosition({x, y, base.localPosition().z});
  drop->transform().set_localScale(base.localScale() * engine::Random::Range(0.5f, 1.0f));
  drop->speed = DropSpeed + engine::Random::Range(0.0f, 1.0f) * DropSpeedRange;
  drop->gameObject()->SetActive(true);
  rainDropList.emplace_back(drop);
}

void Rain::Update() {
  const float dt = engine::Time::deltaTime;
  // From the last drop to the first, so a removal keeps the walk's place.
  for (size_t i = rainDropList.size(); i-- > 0;) {
    RainDrop* drop = rainDropList[i].get();
    // An entry whose drop is already gone is removed before its transform would be read.
    if (!drop) {
      rainDropList.erase(rainDropList.begin() + long(i));
      continue;
    }
    engine::Vector3 p = drop->transform().localPosition();
    p.y -= drop->speed * dt;
    drop->transform().set_localPosition(p);
    if (p.y < BottomY) {
      engine::Destroy(drop->gameObject());
      rainDropList.erase(rainDropList.begin() + long(i));
    }
  }
  timer += dt;
  // At most one drop is made a frame and the surplus time is discarded: at 60 frames a second,
  // 0.02 s is reached every second frame, about 30 drops a second.
  if (timer >= createTime) {
    Create();
    timer = 0;
  }
}

void Rain::OnDisable() {
  for (const auto& d : rainDropList)
    if (d) engine::Destroy(d->gameObject());
  rainDropList.clear();
}

void AnimationTest::Update() {
#ifndef NDEBUG
  using engine::Input;
  using engine::KeyCode;
  auto show = [&](bool stand) {
    if (standAnimator) standAnimator->SetActive(stand);
    if (diagonalAnimator) diagonalAnimator->SetActive(!stand);
  };
  auto* diagonal = diagonalAnimator ? diagonalAnimator->GetComponent<engine::Animator>() : nullptr;
  if (Input::GetKeyDown(KeyCode::I)) show(true);
  if (Input::GetKeyDown(KeyCode::W)) show(false);
  if (Input::GetKeyDown(KeyCode::S)) {
    show(false);
    if (diagonal) diagonal->Play("Sleep");
  }
  if (Input::GetKeyDown(KeyCode::E)) {
    show(false);
    if (diagonal) diagonal->Play("Eat");
  }
#endif
}
