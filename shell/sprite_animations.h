#pragma once
// SpriteChangeAnimation: a UI sprite stepping through a timed list of
// pictures. SpriteCollorChangeFill: a filled UI sprite coloured by its fill
// amount between colour stops.

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/ui/sprite_widget.h"

class SpriteChangeAnimation : public engine::Behaviour {
 public:
  struct ChangeSprite {
    float changeTime = 0;  // how long the picture before this one stays
    std::string changeSpriteName;
  };
  std::vector<ChangeSprite> changeList;
  engine::Ref<engine::ui::SpriteWidget> changeSprite;

  void Update() override;

 private:
  float timer = 0;
  std::size_t num = 0;
};

class SpriteCollorChangeFill : public engine::Behaviour {
 public:
  struct ChangeColorList {
    engine::Color color;
    float changenum = 0;  // the fill amount where the colour applies
  };
  engine::Ref<engine::ui::SpriteWidget> changeSprite;
  std::vector<ChangeColorList> changeColorList;  // ascending changenum

  // The colour for fill amount `f`; `current` when there are no stops.
  static engine::Color ColorAt(const std::vector<ChangeColorList>& stops, float f,
                               engine::Color current);
  void Update() override;
};
