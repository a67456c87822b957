#pragma once
// Puts the town camera over a building: the camera takes the building's
// place in the plane and keeps its own distance.
//
//   MoveFieldCamera(fieldCamera.get(), planter->transform());

#include "engine/core/game_object.h"
#include "engine/render/camera.h"

void MoveFieldCamera(engine::Camera* camera, const engine::Transform& target);
