/*
 * Cycles one pet kind through the motions in animeNoList on a sprite renderer, stepping to the
 * next every changeTime seconds; SetAnimalNo restarts the cycle.
 */
#include "pets/animal_select_sprite_anime.h"

#include "engine/core/time.h"
#include "net/url.h"
#include "pets/cage_window_manager.h"
#include "pets/cat_sprite_loader.h"
#include "town/city_level_up_manager.h"

namespace {
constexpr int kBundleVersion = 2;
}

AnimalSpriteAnime::AnimalSpriteAnime() = default;
AnimalSpriteAnime::~AnimalSpriteAnime() = default;

void AnimalSpriteAnime::SetAnimalNo(int kind) {
  index = 0;
  animalNo = kind;
  SetSprite();
}

void AnimalSpriteAnime::SetSprite() {
  if (index < 0 || size_t(index) >= animeNoList.size()) return;
  // Built on first use, since spriteRenderer is filled in after construction; a renderer assigned
  // later is not passed on.
  if (!_spriteLoader)
    _spriteLoader = std::make_unique<CatManager::SpriteLoader>(URL::AssetBundle(), kBundleVersion,
                                                               spriteRenderer.get());
  _spriteLoader->Load(animalNo, animeNoList[size_t(index)]);
}

void AnimalSpriteAnime::Update() {
  changeTimer += engine::Time::deltaTime;
  if (changeTimer >= changeTime) {
    changeTimer = 0;
    // An empty list also lands on 0, which SetSprite's range check turns away.
    if (++index >= int(animeNoList.size())) index = 0;
    SetSprite();
  }
  if (!levelUpCheck || !spriteRenderer) return;
  CageWindowManager* hub = CageWindowManager::Instance();
  if (hub && hub->cityLevelUpManager)
    spriteRenderer->gameObject()->SetActive(!hub->cityLevelUpManager->GetWindowActive());
}
