#pragma once
// Scripted taps of the headless runner: a tap lands at the centre of a named
// object, through the camera that draws it.
//
//   std::string error;
//   if (!TapObject("GearButton", error)) std::fprintf(stderr, "%s\n", error.c_str());

#include <optional>
#include <string>

#include "app/options.h"
#include "engine/core/math.h"

namespace engine {
class GameObject;
}

// The screen point at the centre of the active object `name` (its widget's
// rectangle, else its position), through the top-most camera that draws its
// layer; none without such an object or camera.
std::optional<engine::Vector2> TapPoint(const std::string& name);
// The same for an object in hand (one of several of the same name).
std::optional<engine::Vector2> TapPoint(const engine::GameObject* go);

// Queues a finger down and up there, seen by the next frame; false with
// `error` filled when there is nothing to tap.
bool TapObject(const std::string& name, std::string& error);

// Plays frame `n` of `drag`: the finger goes down at the object's centre in
// its first frame (kept in `from`), moves a tenth of the way in each of the
// next kDragMoveFrames and lifts in the one after. False with `error`
// filled when the object is missing in the first frame.
bool DragStep(const DragAt& drag, int n, std::optional<engine::Vector2>& from, std::string& error);
