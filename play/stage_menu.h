#pragma once
// StageMenu: the music and sound switches of the pause menu. The flags are
// saved with the record at its next save.

#include "engine/core/component.h"
#include "engine/ui/sprite_widget.h"

class StageMenu : public engine::Behaviour {
 public:
  engine::Ref<engine::ui::SpriteWidget> bgmSprite;
  engine::Ref<engine::ui::SpriteWidget> seSprite;

  void ToggleMute();
  void ToggleMuteSE();
  void Update() override;
  const engine::MethodTable* GetMethods() const override;
};
