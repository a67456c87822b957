#pragma once
// One button of the stage editor's palette: a tap selects its mode for the
// cells tapped next; its check mark shows while its mode is the selected one.
// Every button selects mode 1 (a plain cell on a plate) when it starts.

#include "engine/core/component.h"
#include "engine/ui/sprite_widget.h"

class Palette : public engine::Behaviour {
 public:
  int mode = 0;
  engine::Ref<engine::ui::SpriteWidget> check;

  // The mode the next tapped cell takes.
  static int& SelectMode();

  void Start() override;
  void Update() override;
  void OnClick();

  void OnCloned(const engine::CloneMap& map) override;
  const engine::MethodTable* GetMethods() const override;
};
