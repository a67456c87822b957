#pragma once
// The stage map screen's decoration layer: two clouds whose pictures follow
// the world, and birds that are only scene decoration.
//
//   objects->cloud1 = leftCloud;   // "object_1" in the Normal world

#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/ui/sprite_widget.h"

class StageSelectObjects : public engine::Behaviour {
 public:
  engine::Ref<engine::ui::SpriteWidget> cloud1, cloud2;
  std::vector<engine::Ref<engine::ui::SpriteWidget>> birds;
  std::vector<engine::Vector3> birdMoves;
  bool lateInitFinish = false;

  // The clouds' pictures of the current world.
  void Start() override;
  void Update() override;
  void InitFriendIcons() {}
};
