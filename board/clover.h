#pragma once
// A clover laid over one cell: up to four leaves, each of a colour or
// broken. The cell under it is never released while it lies there; when
// every leaf is broken the clover is complete, the goal counts it and the
// cell empties.
//
//   if (clover->ColorCheck(color, false, false)) clover->ColorBreak();

#include <vector>

#include "engine/core/component.h"
#include "engine/core/due.h"
#include "engine/render/particles.h"
#include "engine/ui/sprite_widget.h"

class Block;
class BlockManager;

class Clover : public engine::Behaviour, public engine::DueSource {
 public:
  enum class LeafPosition { Top = 0, Right = 1, Under = 2, Left = 3, Max = 4 };

  struct Leaf {
    engine::ui::SpriteWidget* sprite = nullptr;
    int color = 0;  // 1 to the stage's colour count
    bool breakFlag = false;
    bool broken = false;
  };

  static constexpr const char* kBrokenLeaf = "block_42_6";
  static constexpr const char* kWholeClover = "block_42_7";

  std::vector<Leaf> leafList;  // in LeafPosition order; the first four count
  engine::ParticleSystem* parfectParticle = nullptr;
  Block* blockRef = nullptr;
  engine::ui::SpriteWidget* spriteRef = nullptr;
  BlockManager* blockManager = nullptr;
  bool broken = false;

  Clover() = default;
  Clover(const Clover&) = default;

  void InitClover(int cloverNum, int blockColorNum, engine::ui::SpriteWidget* sprite,
                  BlockManager* manager, Block* block);
  // Marks the live leaves of colour index `color` (any colour with
  // allColor), only the first one without allBreak; whether any was marked.
  // False once complete.
  bool ColorCheck(int color, bool allBreak, bool allColor);
  // Breaks the marked leaves.
  void ColorBreak();

  void Awake() override;
  void Update() override;
  // Fast-forward: due once every leaf is broken and the whole clover shows.
  int FramesUntilDue() const override;
  void OnCloned(const engine::CloneMap& map) override;

 private:
  static size_t Count(const std::vector<Leaf>& list) {
    return std::min<size_t>(list.size(), size_t(LeafPosition::Max));
  }
};
