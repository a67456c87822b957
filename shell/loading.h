#pragma once
// Loading: an indicator that can be shown above everything and hidden again.
// One live instance (a later copy disables and removes itself).
//
//   Loading::On(true, true, "");   // above every panel, with its background
//   Loading::Off();

#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/panel.h"
#include "engine/ui/sprite_widget.h"
#include "engine/ui/tweener.h"
#include "framework/singleton.h"

class Loading : public Velkor::Singleton<Loading> {
 public:
  static constexpr int ForceDepth = 99999;

  engine::Ref<engine::GameObject> root;
  engine::Ref<engine::ui::Panel> panel;
  engine::Ref<engine::ui::Tweener> tweener;
  engine::Ref<engine::ui::SpriteWidget> loadingSprite;
  engine::Ref<engine::ui::SpriteWidget> backgroundSprite;
  int depth = 0;
  std::string loadingSpriteName;

  // Nothing without an instance or a root. A second On before Off
  // remembers what the first one set, so Off restores those.
  static void On(bool force, bool background, const std::string& spriteName);
  static void Off();

 private:
  static Loading* Live();
};
