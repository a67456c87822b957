/*
 * Drives the interior panel from two shared flags of ExtensionManager: one slides and fades the
 * panel, the other switches its finish button. Start must record the panel's resting place before
 * Update first moves it, since each later position is computed from that place.
 */
#include "town/select_building_interior.h"

#include "engine/core/time.h"
#include "social/visit_flags.h"
#include "town/extension_manager.h"

void SelectInterior::Start() {
  visitMode = PostManager::VisitMode();
  if (panel) slide.defaultPos = panel->transform().localPosition();
}

void SelectInterior::Update() {
  if (!panel) return;
  slide.Update(ExtensionManager::SelectInterior(), false, engine::Time::deltaTime);
  panel->transform().set_localPosition(slide.Position());
  panel->alpha = slide.T();
  const bool chosen = ExtensionManager::IsInteriorSelected();
  // The collider goes off along with the dimming, so a half-bright button takes no taps.
  if (finishSpriteCollider) finishSpriteCollider->set_enabled(chosen);
  if (finishSprite) finishSprite->set_alpha(chosen ? 1 : 0.5f);
}

const engine::MethodTable* SelectInterior::GetMethods() const {
  static const engine::MethodTable table(Behaviour::GetMethods(),
                                         {
                                             engine::Method("Finish", &SelectInterior::Finish),
                                             engine::Method("Cancel", &SelectInterior::Cancel),
                                         });
  return &table;
}
