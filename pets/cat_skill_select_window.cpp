#include "pets/cat_skill_select_window.h"

#include "engine/core/engine.h"

namespace {
std::optional<Tbl_User_Item> useCat;
const bool kResetRegistered = (engine::Engine::OnReset([] { useCat.reset(); }), true);
}  // namespace

std::optional<Tbl_User_Item>& CatSkillSelectWindow::UseCat() {
  return useCat;
}
