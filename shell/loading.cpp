/*
 * Shows and hides one shared indicator. On saves the sprite name and panel depth before changing
 * them, and Off writes the saved values back.
 */
#include "shell/loading.h"

Loading* Loading::Live() {
  Loading* l = instance().get();
  return l && l->root ? l : nullptr;
}

void Loading::On(bool force, bool background, const std::string& spriteName) {
  Loading* l = Live();
  if (!l) return;
  if (!l->root->activeSelf()) l->root->SetActive(true);
  if (engine::ui::Tweener* t = l->tweener.get()) t->PlayForward();
  if (engine::ui::SpriteWidget* s = l->loadingSprite.get()) {
    // Saved even when no new name is given, because Off writes this field back in either case.
    l->loadingSpriteName = s->spriteName();
    if (!spriteName.empty()) s->set_spriteName(spriteName);
  }
  // The depth is read before ForceDepth overwrites it; otherwise Off would leave the panel on top.
  if (engine::ui::Panel* p = l->panel.get()) {
    l->depth = p->depth;
    if (force) p->depth = ForceDepth;
  }
  if (engine::ui::SpriteWidget* b = l->backgroundSprite.get())
    if (b->gameObject()->activeSelf() != background) b->gameObject()->SetActive(background);
}

void Loading::Off() {
  Loading* l = Live();
  if (!l) return;
  if (l->root->activeSelf()) l->root->SetActive(false);
  if (engine::ui::SpriteWidget* s = l->loadingSprite.get()) s->set_spriteName(l->loadingSpriteName);
  if (engine::ui::Panel* p = l->panel.get()) p->depth = l->depth;
  if (engine::ui::SpriteWidget* b = l->backgroundSprite.get())
    if (b->gameObject()->activeSelf()) b->gameObject()->SetActive(false);
}
