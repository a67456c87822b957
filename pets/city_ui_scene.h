#pragma once
// The scene data of the town's own interface in "Cage": the header and
// footer bars, the starter missions' windows, the first-pet choice, the
// need hint and the tutorial's layer (message box, finger, marker, world
// image, paper), each by its own builder, and the links the bars and the
// tutorial ask of the house.
//
//   AddCityUi({ui, cage, house, move, camera, uiCamera});

#include <string_view>

#include "engine/core/game_object.h"
#include "engine/render/camera.h"

class CageManager;
class TouchMove;

struct CityUiParts {
  engine::GameObject* ui = nullptr;    // the UI root
  engine::GameObject* cage = nullptr;  // the scene root holding CityTutorial
  CageManager* house = nullptr;
  TouchMove* touchMove = nullptr;
  engine::Camera* camera = nullptr;  // the town camera
  engine::Camera* uiCamera = nullptr;
};

void AddCityUi(const CityUiParts& parts);

// The first active object named `name` at or under `root`; none when there
// is none (the touch masks find their controls by name).
engine::GameObject* ActiveNamed(engine::GameObject* root, std::string_view name);
