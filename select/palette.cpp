/*
 * Shares one selected mode among the buttons through a static: Start and OnClick write it, and
 * Update compares it each frame.
 */
#include "select/palette.h"

#include "engine/core/game_object.h"
#include "framework/reset_static.h"

namespace {
struct PaletteState {
  int selectMode = 0;
};
}  // namespace

int& Palette::SelectMode() {
  return ResetStatic<PaletteState>().selectMode;
}

void Palette::Start() {
  SelectMode() = 1;
}

void Palette::Update() {
  if (check) check->gameObject()->SetActive(mode == SelectMode());
}

void Palette::OnClick() {
  SelectMode() = mode;
}

// Without the remap a cloned button would switch the check mark of its source.
void Palette::OnCloned(const engine::CloneMap& map) {
  check = map.Map(check);
}

const engine::MethodTable* Palette::GetMethods() const {
  static const engine::MethodTable table(Behaviour::GetMethods(),
                                         {engine::Method("OnClick", &Palette::OnClick)});
  return &table;
}
