#pragma once
// A clover laid over one cell: up to four leaves, each of a colour or
// broken. The cell under it is never released while it lies there.

#include <vector>

#include "engine/core/component.h"
#include "engine/render/particles.h"
#include "engine/ui/sprite_widget.h"

class Block;
class BlockManager;

class Clover : public engine::Behaviour {
 public:
  std::vector<engine::ui::SpriteWidget*> leaves;  // the leaf pictures, children of the clover
  std::vector<int> leafColors;                    // colour + 1 per leaf
  std::vector<bool> leafBroken;
  engine::ui::SpriteWidget* spriteRef = nullptr;
  engine::ParticleSystem* parfectParticle = nullptr;
  BlockManager* blockManager = nullptr;
  Block* block = nullptr;

  Clover() = default;
  Clover(const Clover&) = default;

  void InitClover(int cloverNum, int blockColorNum, engine::ui::SpriteWidget* sprite,
                  BlockManager* manager, Block* cell);
  void OnCloned(const engine::CloneMap& map) override;
};
