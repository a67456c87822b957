#pragma once
// Where an object shows on the screen: the camera that draws it (the
// top-most one whose culling mask holds its layer, the one a scripted tap
// goes through) and its widget's rectangle in screen pixels.
//
//   if (auto r = ScreenRectOf(button)) Tap(r->center());

#include <optional>

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/render/camera.h"

// The top-most enabled camera that draws the object's layer; nullptr when
// none does.
const engine::Camera* DrawingCamera(const engine::GameObject* go);

// A world rectangle through `camera` in screen pixels (bottom-left origin).
engine::Rect ScreenRect(const engine::Camera& camera, engine::Rect world);

// The object's widget rectangle in screen pixels, clipped by the panels
// above it; nothing without a widget or a camera that draws it.
std::optional<engine::Rect> ScreenRectOf(const engine::GameObject* go);

// The frame's rectangle, 0,0 to the screen's width and height.
engine::Rect ScreenFrame();
