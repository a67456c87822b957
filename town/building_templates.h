#pragma once
// The town's building templates as the scene "Cage" authors them: the four
// placed-building templates with their touch boxes, footprint, tiles, flag
// and meter, and the animation objects "Animation/Building_" + id (one per
// master building, its picture and the animator states its kind plays) and
// "Animation/Building_Seed".
//
//   building_templates::RegisterAnimations(owner->buildingList);
//   auto bases = building_templates::BuildBases(city, townCamera, uiCamera);

#include <vector>

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "state/master_records.h"

class FurnitureManager;

namespace building_templates {

// One town pixel per unit inside the town: pictures are scaled by this.
inline constexpr float kPicture = engine::Sprite::kPixelsPerUnit;

// Registers the animation objects of these master rows and of the seed.
void RegisterAnimations(const std::vector<Mst_Building>& rows);

struct Bases {
  FurnitureManager *kitchen = nullptr, *table = nullptr, *obstacle = nullptr, *decoration = nullptr;
  engine::GameObject* meters = nullptr;  // the meters' container
};
// The four templates, inactive, under a "Buildings" object of `town`.
Bases BuildBases(engine::GameObject* town, engine::Camera* townCamera, engine::Camera* uiCamera);

// The picture's size for a footprint, and how far above the footprint's
// centre the picture's centre stands.
engine::Vector2 PictureSize(int size1, int size2);
float PictureRise(int size1, int size2);

}  // namespace building_templates
