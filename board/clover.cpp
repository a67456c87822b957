#include "board/clover.h"

#include <algorithm>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/random.h"

void Clover::InitClover(int cloverNum, int blockColorNum, engine::ui::SpriteWidget* sprite,
                        BlockManager* manager, Block* cell) {
  leafColors.clear();
  leafBroken.clear();
  for (size_t i = 0; i < leaves.size() && i < 4; ++i) {
    const int color = engine::Random::Range(0, std::max(blockColorNum, 1)) + 1;
    const bool broken = int(i) >= cloverNum;
    leafColors.push_back(color);
    leafBroken.push_back(broken);
    if (leaves[i])
      leaves[i]->set_spriteName(broken ? "block_42_6" : "block_42_" + std::to_string(color));
  }
  spriteRef = sprite;
  if (spriteRef) {
    spriteRef->gameObject()->SetActive(false);
    spriteRef->set_spriteName("block_42_7");
  }
  if (parfectParticle) parfectParticle->gameObject()->SetActive(false);
  blockManager = manager;
  block = cell;
}

void Clover::OnCloned(const engine::CloneMap& map) {
  for (auto*& leaf : leaves) leaf = map.Map(leaf);
  parfectParticle = map.Map(parfectParticle);
}
