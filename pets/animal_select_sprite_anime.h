#pragma once
// A small frame animator that shows a pet through the pet sprite loader,
// hidden while the town's level-up window shows.
//
//   anime->SetAnimalNo(12);   // cycles animeNoList of kind 12

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/render/sprite_renderer.h"
#include "state/cage_cats.h"

class AnimalSpriteAnime : public engine::Behaviour {
 public:
  // ---- scene data
  engine::Ref<engine::SpriteRenderer> spriteRenderer;
  std::vector<int> animeNoList;
  float changeTime = 0.25f;
  bool levelUpCheck = true;

  // ---- state
  int index = 0;
  float changeTimer = 0;
  int animalNo = 1;

  AnimalSpriteAnime();
  ~AnimalSpriteAnime() override;

  void SetAnimalNo(int kind);
  void SetSprite();
  void Update() override;

 private:
  std::unique_ptr<CatManager::SpriteLoader> _spriteLoader;
};
