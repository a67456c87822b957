/*
 * Handles touches on the floor in two independent modes that meet in Update. A down arms
 * touchFlag, Update disarms it once the wait runs out, and a second down before that hands the
 * world point to cageManager. SetStationary raises catchFlag, after which UpdateTouch shifts the
 * panels on each Update until TouchEventUp ends the mode through InitStationary.
 */
#include "pets/empty_collision.h"

#include <algorithm>
#include <string>

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/panel.h"
#include "engine/ui/sprite_widget.h"
#include "framework/debug.h"
#include "state/cage_cats.h"
#include "town/city_tutorial.h"
#include "town/furniture_manager.h"

namespace {
// The first touch's screen point; the zero point without a touch.
engine::Vector3 FirstTouch() {
  if (engine::Input::touchCount() == 0) return {};
  const engine::Vector2 p = engine::Input::GetTouch(0).position;
  return {p.x, p.y, 0};
}
}  // namespace

void EmptyCollision::Start() {
  touchFlag = false;
  noneTouchTime = 0;
}

void EmptyCollision::Init(bool flag) {
  touchFlag = flag;
  noneTouchTime = 0;
}

void EmptyCollision::Update() {
  if (touchFlag) {
    noneTouchTime += engine::Time::deltaTime;
    // The limit is inclusive: a wait that reaches 0.5 s has already expired.
    if (noneTouchTime >= DoubleTouchForgiveTime) {
      touchFlag = false;
      noneTouchTime = 0;
    }
  }
  UpdateTouch();
}

void EmptyCollision::UpdateTouch() {
  if (!catchFlag) return;
  touchPos = FirstTouch();
  const float dx = (touchPos.x - catchPos.x) * Speed;
  for (const auto& panel : panelList) {
    if (!panel) continue;
    engine::Vector3 p = panel->transform().localPosition();
    // A finger move of 25 gives dx = 100, so a panel at 2000 would reach 2100 and stops at 2048.
    p.x = std::clamp(p.x + dx, -PanelLimitX, PanelLimitX);
    panel->transform().set_localPosition(p);
  }
  Debug::Log("違い = " + std::to_string(dx));
  // The next frame measures from here, so dx covers one frame's movement and not the whole drag.
  catchPos = touchPos;
}

void EmptyCollision::TouchEventDown() {
  // Returning before any state changes leaves a wait already running untouched.
  if (cageManager && cageManager->CheckWindowOpen()) return;
  isTouch = true;
  if (touchFlag) {
    engine::Vector3 screen = FirstTouch();
    screen.z = 10;
    const engine::Vector3 world = camera ? camera->ScreenToWorldPoint(screen) : screen;
    if (cageManager) cageManager->DoubleTouch(world.x, world.y, 0);
    // Disarming here makes a third tap the first of a new pair.
    touchFlag = false;
  } else {
    touchFlag = true;
  }
  noneTouchTime = 0;
}

void EmptyCollision::TouchEventStationary() {
  if (!catchFlag && cageManager && !cageManager->CheckWindowOpen())
    (void)cageManager->CheckCatsCatch();
  count = 0;
}

void EmptyCollision::TouchEventUp() {
  // isTouch limits this to a touch whose down was accepted, not one blocked by a window.
  if (isTouch && !CityTutorial::Tutorial()) FurnitureManager::touchEventDownFurniture() = nullptr;
  isTouch = false;
  InitStationary();
}

void EmptyCollision::InitStationary() {
  count = 0;
  catchFlag = false;
  for (const auto& s : stationarySpriteList)
    if (s) s->set_alpha(1);
}

void EmptyCollision::SetStationary() {
  count = 0;
  catchFlag = true;
  for (const auto& s : stationarySpriteList)
    if (s) s->set_alpha(0.5f);
  catchPos = {};
  // Starting from the current touch keeps the panels from jumping on the first frame.
  if (engine::Input::touchCount() > 0) catchPos = touchPos = FirstTouch();
}

const engine::MethodTable* EmptyCollision::GetMethods() const {
  static const engine::MethodTable table(
      Behaviour::GetMethods(),
      {engine::Method("TouchEventDown", &EmptyCollision::TouchEventDown),
       engine::Method("TouchEventStationary", &EmptyCollision::TouchEventStationary),
       engine::Method("TouchEventMove", &EmptyCollision::TouchEventMove),
       engine::Method("TouchEventUp", &EmptyCollision::TouchEventUp)});
  return &table;
}
