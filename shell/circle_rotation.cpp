/*
 * Turns a ring of items by one shared angle and draws it as a carousel. Presses and drags on an
 * item are passed to the ring, where they change the angle; Update then places the visible items
 * evenly around the circle, sizes and shades them by nearness, and orders their panels back to
 * front. Once the finger is up, Glide moves the angle to a stop where an item faces front. With a
 * single visible item the ring locks onto it and ignores drags.
 */
#include "shell/circle_rotation.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/ui_camera.h"
#include "framework/debug.h"

namespace {

float Dx() {
  const engine::ui::UiCamera::TouchInfo* t = engine::ui::UiCamera::currentTouch();
  return t ? t->delta.x : 0;
}

// Back to front by the panels' z, compared as whole units.
bool DeeperFirst(const CircleRotationItem* a, const CircleRotationItem* b) {
  // The panels are read unchecked, so only items that passed Visible may be sorted.
  const int za = static_cast<int>(a->panel->transform().localPosition().z);
  const int zb = static_cast<int>(b->panel->transform().localPosition().z);
  return za > zb;
}

}  // namespace

// A press stops a glide under way and clears its target, so the release picks a new one. movePower
// restarts at 0 to measure this drag alone.
void CircleRotation::OnPress(bool pressed) {
  drag = pressed;
  if (!pressed) return;
  autoComplete = false;
  targetCheck = false;
  movePower = 0;
}

void CircleRotation::OnDrag() {
  Drag(Dx());
}

void CircleRotation::Drag(float dx) {
  if (onlyMode) return;
  angle += dx * speed;
  movePower += dx * speed;
  AngleCheck();
}

// The minus sign cancels the item's own place on the ring: with 4 items, index 1 sits at a quarter
// turn and the angle becomes minus a quarter turn. The request stays set, so Update works it out
// again for the visible items.
void CircleRotation::SetAngleFromIndex(int itemCount) {
  if (setAngleFromIndex >= 0 && setAngleFromIndex < itemCount)
    angle = -(TwoPI / itemCount) * setAngleFromIndex;
}

// Takes off one turn at most, so the angle stays within a turn of 0 only while each step is
// shorter than a turn.
void CircleRotation::AngleCheck() {
  if (angle >= TwoPI)
    angle -= TwoPI;
  else if (angle <= -TwoPI)
    angle += TwoPI;
}

// The sprite's object decides and not the panel's, which Update itself switches on and off.
bool CircleRotation::Visible(const CircleRotationItem* item) const {
  return item && item->sprite && item->panel && item->sprite->gameObject()->activeSelf();
}

void CircleRotation::Calc(int i, float sinValue, float cosValue) {
  CircleRotationItem* item = itemList[i].get();
  sin = sinValue;
  cos = cosValue;
  // Maps cos from -1..1 to nearness: 1 at the front, 0.5 at the sides, 0 at the back.
  value = (cos + 1) * 0.5f;
  pos = {width * sin, -height * cos, -width * cos};
  item->panel->transform().set_localPosition(pos);
  if (scale && item->scaleObject) {
    const float s = std::clamp(value * scaleScale, scaleMin, 1.0f);
    item->scaleObject->transform().set_localScale({s, s, s});
  }
  if (gray && item->sprite) {
    const float g = std::max(value * grayScale, grayMin);
    item->sprite->color = {g, g, g, 1};
  }
  // Has to follow the gray step, which writes the whole color with alpha 1.
  if (alpha && item->sprite) item->sprite->set_alpha(std::max(value * alphaScale, alphaMin));
  if (frontDisp && item->frontDisp)
    item->frontDisp->set_alpha(std::max(value * frontAlphaScale - frontAlphaMinus, frontAlphaMin));
}

void CircleRotation::Update() {
  const int n = static_cast<int>(itemList.size());
  int b = 0, last = -1;
  for (int i = 0; i < n; ++i)
    if (Visible(itemList[i].get())) ++b, last = i;
  // Also keeps the spacing below from dividing by zero.
  if (b == 0) return;
  if (b == 1) {  // once on, only mode stays
    onlyMode = true;
    onlyIndex = last;
  }
  const float c = TwoPI / b;

  if (setAngleFromIndex != -1) {
    int request = setAngleFromIndex;
    if (request >= 0 && request < n) {
      if (!Visible(itemList[request].get())) {
        request = -1;
      } else {
        // Turns a list index into a place among the visible items: with item 1 of 5 hidden,
        // request 3 becomes 2, and the angle is minus 2 of 4 spacings. A hidden item's request is
        // dropped and the angle kept.
        for (int i = 0; i < setAngleFromIndex; ++i)
          if (!Visible(itemList[i].get())) --request;
      }
    }
    if (request >= 0 && request < b) angle = -c * request;
    setAngleFromIndex = -1;
  }

  if (onlyMode && onlyIndex >= 0 && onlyIndex < n) {
    for (int i = 0; i < n; ++i) {
      CircleRotationItem* item = itemList[i].get();
      if (!item || !item->sprite || !item->panel || !item->scaleObject) continue;
      if (i == onlyIndex) {
        item->panel->gameObject()->SetActive(true);
        // Sine 0 and cosine 1 are the front position, whatever the angle.
        Calc(i, 0, 1);
      } else {
        item->panel->gameObject()->SetActive(false);
      }
      item->index = i;
    }
    return;
  }

  itemSotrList.clear();
  int k = 0;
  for (int i = 0; i < n; ++i) {
    CircleRotationItem* item = itemList[i].get();
    if (!Visible(item)) continue;
    item->panel->gameObject()->SetActive(true);
    const float theta = (static_cast<float>(k) / b) * TwoPI + angle;
    Calc(i, std::sin(theta), std::cos(theta));
    item->index = i;
    itemSotrList.push_back(item);
    ++k;
  }
  std::sort(itemSotrList.begin(), itemSotrList.end(), DeeperFirst);
  const int sorted = static_cast<int>(itemSotrList.size());
  // Depths run from -sorted at the back to -1 at the front.
  for (int p = 0; p < sorted; ++p) itemSotrList[p]->panel->depth = p - sorted;

  if (!drag && autoMove && !autoComplete) Glide(b, c);
}

void CircleRotation::Glide(int b, float spacing) {
  if (!targetCheck) {
    targetCheck = true;
    targetList.clear();
    // Stops cover a full turn both ways, since the angle may have either sign.
    for (int k = -b; k <= b; ++k) targetList.push_back(k * spacing);
    int best = 0;
    float bestDistance = 99999;
    for (int i = 0; i < static_cast<int>(targetList.size()); ++i) {
      const float d = std::fabs(targetList[i] - angle);
      if (d < bestDistance) bestDistance = d, best = i;
    }
    const int count = static_cast<int>(targetList.size());
    // Past this share of a spacing the drag's direction wins over the nearest stop: with 4 items
    // and forgiveAngle 0.2, an angle of 0.5 dragged upward goes on to 1.57, not back to 0.
    if (bestDistance > spacing * forgiveAngle) {
      if (angle > targetList[best] && movePower > 0)
        best = (best + 1) % count;
      else if (angle < targetList[best] && movePower < 0)
        best = (best - 1 + count) % count;
    }
    targetAngle = targetList[best];
  }
  if (angle > targetAngle) {
    angle -= autoSpeed;
    // Landing exactly on the target keeps a step from overshooting and swinging back.
    if (angle <= targetAngle) angle = targetAngle, autoComplete = true;
  } else if (angle < targetAngle) {
    angle += autoSpeed;
    if (angle >= targetAngle) angle = targetAngle, autoComplete = true;
  }
  AngleCheck();
}

const engine::MethodTable* CircleRotation::GetMethods() const {
  static const engine::MethodTable table(
      Behaviour::GetMethods(),
      {
          engine::Method("OnPress", &CircleRotation::OnPress),
          engine::Method("OnDrag", &CircleRotation::OnDrag),
          engine::Method("ChangeAutoMove", &CircleRotation::ChangeAutoMove),
      });
  return &table;
}

void CircleRotationItem::OnPress(bool pressed) {
  if (circleRotation) circleRotation->OnPress(pressed);
}

void CircleRotationItem::OnDrag() {
  if (circleRotation) circleRotation->OnDrag();
}

void CircleRotationItem::OnClick() {
  Debug::Log("押されましたー" + gameObject()->name());
  if (touchMessage) touchMessage->OnClickExecute();
}

const engine::MethodTable* CircleRotationItem::GetMethods() const {
  static const engine::MethodTable table(
      Behaviour::GetMethods(), {
                                   engine::Method("OnPress", &CircleRotationItem::OnPress),
                                   engine::Method("OnDrag", &CircleRotationItem::OnDrag),
                                   engine::Method("OnClick", &CircleRotationItem::OnClick),
                               });
  return &table;
}
