#pragma once
// One background page of the stage map: the picture "<bgName><bgNo>" from
// the first atlas below SpriteChangeNum and the second from it on, and the
// decoration of a loop's first page.
//
//   bg->bgNo = 3; bg->bgName = "map_";
//   bg->SetSprite();   // "map_3" from the first atlas

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/ui/sprite_widget.h"

class StageSelectMapBg : public engine::Behaviour {
 public:
  static constexpr int SpriteChangeNum = 9;

  int bgNo = 1;
  int stageNo = 0;
  std::string bgName;
  engine::Ref<engine::ui::SpriteWidget> sprite;
  std::vector<std::string> mapAtlasList;
  engine::Ref<engine::ui::SpriteWidget> stageOneSprite;

  // Nothing while mapAtlasList is empty.
  void SetSprite();
  void Update() override;

  void OnCloned(const engine::CloneMap& map) override {
    sprite = map.Map(sprite);
    stageOneSprite = map.Map(stageOneSprite);
  }
};
