/*
 * Moves the menu between its folded and open ends. InitSetting has to come first, as it records
 * the gear's turn and each entry's open position before SetInitSprite zeroes them. Open and Close
 * flip openFlag, and Open also switches the filter and wakes the targets. Update then steps alpha
 * toward the flagged end and lets SetAlphaAndPos place what is seen.
 */
#include "shell/gear_setting.h"

#include <algorithm>

#include "engine/core/time.h"

namespace {

void SetEntryAlpha(GearSetting::GearComponent& entry, float a) {
  if (auto* s = entry.sprite.get()) s->set_alpha(a);
  if (auto* s = entry.spriteSub.get()) s->set_alpha(a);
  if (auto* l = entry.label.get()) l->set_alpha(a);
}

}  // namespace

bool GearSetting::Open() {
  if (openFlag) {
    openFlag = false;
    if (auto* f = fillter.get()) f->SetActive(false);
  } else {
    openFlag = true;
    for (GearComponent& entry : gearComponentList)
      if (entry.activeChange && entry.target) entry.target->SetActive(true);
    if (auto* f = fillter.get()) f->SetActive(true);
  }
  return openFlag;
}

void GearSetting::InitSetting() {
  openFlag = false;
  // Positions are read before SetInitSprite moves the targets to zero; a second call on a folded
  // menu would record zeros as the open places.
  for (GearComponent& entry : gearComponentList)
    if (auto* t = entry.target.get()) entry.pos = t->transform().localPosition();
  if (auto* g = gearSprite.get()) {
    gearSpriteRot = g->transform().localEulerAngles();
    g->transform().set_localEulerAngles({0, 0, 0});
  }
  SetInitSprite();
}

void GearSetting::SetInitSprite() {
  alpha = 0;
  for (GearComponent& entry : gearComponentList) {
    if (auto* t = entry.target.get()) {
      t->transform().set_localPosition({0, 0, 0});
      if (entry.activeChange) t->SetActive(false);
    }
    SetEntryAlpha(entry, 0);
  }
}

void GearSetting::Update() {
  // A time of 0 or less reaches the end in one frame rather than dividing by it.
  const float step = gearTime > 0 ? engine::Time::deltaTime / gearTime : 1.0f;
  bool changed = false;
  if (openFlag && alpha < 1) {
    alpha = std::min(1.0f, alpha + step);
    changed = true;
  } else if (!openFlag && alpha > 0) {
    alpha -= step;
    changed = true;
    // Resets alpha to exactly 0, so the pass below never evaluates the curves at a negative
    // progress.
    if (alpha <= 0) SetInitSprite();
  }
  if (!changed) return;
  if (auto* g = gearSprite.get()) g->transform().set_localEulerAngles(gearSpriteRot * alpha);
  SetAlphaAndPos();
}

void GearSetting::SetAlphaAndPos() {
  std::size_t slot = 0;
  for (GearComponent& entry : gearComponentList) {
    const float v = entry.posCurve.Evaluate(alpha);
    SetEntryAlpha(entry, v);
    engine::GameObject* t = entry.target.get();
    if (!t) continue;
    // Only live entries advance `slot`, so it never passes the entry's own index. With open
    // heights 100, 200, 300 and the first target gone, the other two open at 100 and 200.
    if (entry.nonPreviousPosChange) {
      t->transform().set_localPosition(gearComponentList[slot].pos * v);
      ++slot;
    } else {
      t->transform().set_localPosition(entry.pos * v);
    }
    t->transform().set_localScale(
        {1 + entry.sclXCurve.Evaluate(alpha), 1 + entry.sclYCurve.Evaluate(alpha), 1});
  }
}

const engine::MethodTable* GearSetting::GetMethods() const {
  static const engine::MethodTable table(Behaviour::GetMethods(),
                                         {
                                             engine::Method("Open", &GearSetting::OpenButton),
                                             engine::Method("Close", &GearSetting::Close),
                                         });
  return &table;
}
