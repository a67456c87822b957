#pragma once
// The photo album in the house scene: its button, the choice, page, result
// and after-share windows, the photo frame, the photo stage with its camera,
// and the floor arrows that take the photo.
//
//   AddAlbum(city, floors, {townCamera, uiCamera}, houseUi);   // in "Cage"

#include <vector>

#include "engine/core/game_object.h"
#include "engine/render/camera.h"

class ExtensionManager;

// The house cameras go off and `houseUi` hides while a photo is taken.
void AddAlbum(engine::GameObject* city, ExtensionManager* floors,
              const std::vector<engine::Camera*>& houseCameras, engine::GameObject* houseUi);
