/*
 * Steps a sprite through timed pictures and colours a filled sprite by its fill amount. Both work
 * from Update and do nothing without a target sprite or any entries.
 */
#include "shell/sprite_animations.h"

#include "engine/core/time.h"

void SpriteChangeAnimation::Update() {
  if (changeList.empty()) return;
  timer += engine::Time::deltaTime;
  // The list may have shrunk since the last frame.
  if (num >= changeList.size()) num = 0;
  // The current entry's time runs out before the next entry's picture is set, so the first picture
  // appears only after a wrap.
  if (timer < changeList[num].changeTime) return;
  timer = 0;
  num = (num + 1) % changeList.size();
  if (changeSprite) changeSprite->set_spriteName(changeList[num].changeSpriteName);
}

engine::Color SpriteCollorChangeFill::ColorAt(const std::vector<ChangeColorList>& stops, float f,
                                              engine::Color current) {
  engine::Color c = current;
  for (std::size_t i = 0; i < stops.size(); ++i) {
    const ChangeColorList& stop = stops[i];
    if (stop.changenum >= f) {
      c = stop.color;
      if (i == 0) return c;
      continue;
    }
    if (i + 1 == stops.size()) return stop.color;
    const ChangeColorList& next = stops[i + 1];
    if (next.changenum == f) return next.color;
    if (next.changenum > f) {
      // Measured back from the upper stop: stops 0 and 1 with f = 0.25 give t = 0.75, a quarter of
      // the upper colour. Alpha is not blended.
      const float t = (next.changenum - f) / (next.changenum - stop.changenum);
      return {next.color.r - (next.color.r - stop.color.r) * t,
              next.color.g - (next.color.g - stop.color.g) * t,
              next.color.b - (next.color.b - stop.color.b) * t, next.color.a};
    }
  }
  return c;
}

void SpriteCollorChangeFill::Update() {
  if (changeSprite)
    changeSprite->color = ColorAt(changeColorList, changeSprite->fillAmount, changeSprite->color);
}
