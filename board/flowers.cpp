// Seeds that grow into flowers, eat blocks that swallow a neighbour after a
// player move, the end-of-stage freeze and the slow kind's inert gauge.

#include <array>

#include "board/block_manager.h"
#include "board/board_sound.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/tween/tween.h"

namespace {
constexpr int kMouseCrush = int(MainManager::Sound("MouseCrush"));
constexpr int kEatTries = 10;
}  // namespace

void BlockManager::FlowerReleaseStart(Block* block) {
  if (block && block->sprite) block->sprite->set_enabled(false);
}

void BlockManager::FlowerReleaseFinish(Block* block) {
  if (!block || !block->sprite) return;
  block->sprite->set_enabled(true);
  engine::GameObject* pic = block->sprite->gameObject();
  // Starts from nothing so that the tween has something to grow; EaseOutBack overshoots full size
  // a little before settling at 1.
  pic->transform().set_localScale({0, 0, 0});
  engine::tween::TweenArgs a;
  a.Set({1, 1, 1});
  a.time = 0.3f;
  a.easeType = engine::tween::EaseType::EaseOutBack;
  a.isLocal = true;
  engine::tween::ScaleTo(pic, a);
}

std::vector<Block*> BlockManager::GetFlowerBlock() const {
  return Cells([](const Block* b) { return b->type == +Type::Flower; });
}

// True freezes flowers and plates for the result, false frees them again. It edits the shared
// attribute entry of the kind, so it holds for every flower at once.
void BlockManager::ResultAction(bool resultFlag) {
  if (int(blockAttributeList.size()) > +Type::Flower) {
    auto& flower = blockAttributeList[size_t(+Type::Flower)];
    flower.releasePossible = !resultFlag;
    flower.sideReleaseFlag = !resultFlag;
  }
  plateChangeFlag = !resultFlag;
}

// At most one neighbour is eaten per call. True means the check was carried out, not that
// something was eaten: it is also returned without eaters or when all of them fail.
bool BlockManager::EatBlockCheck(const std::vector<Block*>& eaters, bool eatCreateFrag) {
  if (eatBlockBreakFlag || eatCreateFrag || !userSwapFlag) return false;
  if (eaters.empty()) return true;
  std::vector<Block*> eatBlockList = eaters;  // entries leave as they fail
  static constexpr std::array<std::array<int, 2>, 4> kSides{{{0, -1}, {0, 1}, {-1, 0}, {1, 0}}};
  const size_t rounds = eatBlockList.size();
  for (size_t round = 0; round < rounds && !eatBlockList.empty(); ++round) {
    const size_t pick = size_t(engine::Random::Range(0, int(eatBlockList.size())));
    Block* eater = eatBlockList[pick];
    if (eater && !eater->releasePossibleStop) {
      // Sides are drawn with repetition, so a lone edible neighbour can be missed: the chance is
      // 0.75^10, about 6%.
      for (int t = 0; t < kEatTries; ++t) {
        const auto& d = kSides[size_t(engine::Random::Range(0, 4))];
        Block* n = eater->GetBlock(eater->indexX + d[0], eater->indexY + d[1]);
        if (!n || n->status() != Block::Status::Wait || !n->swapPossibleCustom) continue;
        const auto& a = n->attribute();
        if (!a.swapPossible || a.enemyFlag || a.clearBlockFlag || a.inedibleFlag) continue;
        n->SetType(+Type::EatBlock, true, true);
        ReleaseEffect(n);
        BoardSound::PlaySound(kMouseCrush, true);
        return true;
      }
    }
    // A failed eater leaves the list, so each is tried once at most and the rounds come to an end.
    eatBlockList.erase(eatBlockList.begin() + std::ptrdiff_t(pick));
  }
  return true;
}

void BlockManager::InitSlow() {
  if (slowUI && slowUI->activeSelf()) slowUI->SetActive(false);
  // Remembers the gauge's scale at full size.
  if (slowGauge) defSlowGaugeScale = slowGauge->transform().localScale();
}
