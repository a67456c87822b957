/*
 * Cross-fades a decoration seed from one look to the next. ChangePhase picks the outgoing and
 * incoming sprites and hides the other two; Update then advances the blend until `time` is
 * reached.
 */
#include "town/decoration_seed_animation.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"

namespace {
void Show(engine::SpriteRenderer* s, bool on) {
  if (s) s->gameObject()->SetActive(on);
}
}  // namespace

void DecorationSeedAnimation::OnCloned(const engine::CloneMap& map) {
  // Without the mapping, a clone would go on fading the sprites of the object it was copied from.
  for (auto* r : {&seed, &phase1, &phase2, &phase3, &before, &after}) *r = map.Map(*r);
}

void DecorationSeedAnimation::ChangePhase(int phase) {
  engine::SpriteRenderer *hideA = nullptr, *hideB = nullptr;
  switch (phase) {
    case 1:
      hideA = phase2.get(), hideB = phase3.get(), before = seed, after = phase1;
      break;
    case 2:
      hideA = seed.get(), hideB = phase3.get(), before = phase1, after = phase2;
      break;
    case 3:
      hideA = seed.get(), hideB = phase1.get(), before = phase2, after = phase3;
      break;
    default:
      return;
  }
  Show(hideA, false);
  Show(hideB, false);
  Show(before.get(), true);
  Show(after.get(), true);
  count = 0;
  blending_ = true;
  // Applied at once, so the incoming look starts at alpha 0 instead of flashing with its old
  // colour.
  UpdateChangePhase();
}

void DecorationSeedAnimation::UpdateChangePhase() {
  // At count 0.35 of 0.7, both looks have alpha 0.5.
  const float t = count / time;
  if (count < time) {
    if (before) before->color = {1, 1, 1, 1 - t};
    if (after) after->color = {1, 1, 1, t};
    return;
  }
  if (before) {
    before->color = {1, 1, 1, 0};
    Show(before.get(), false);
  }
  if (after) after->color = engine::Color::white();
  blending_ = false;
}

void DecorationSeedAnimation::Update() {
  if (!blending_) return;
  count += engine::Time::deltaTime;
  UpdateChangePhase();
}
