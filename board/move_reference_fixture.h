#pragma once
// The move search of board tests: each exchange made on the cells' data,
// the run test, the exchange made back, for every pair in the search order.
// Slow, and independent of the board's compact copy.

#include <optional>
#include <utility>
#include <vector>

#include "board/block_manager.h"

namespace reference {

using Pair = std::pair<const Block*, const Block*>;

// Past what the kinds decide, the exchange made and undone on the cells.
inline bool SwapSuccess(BlockManager& m, Block* blockA, Block* blockB) {
  if (std::optional<bool> byKinds = BlockManager::SwapRule(blockA, blockB)) return *byKinds;
  m.BlockSwap(blockA, blockB, false);
  const bool run = m.SameCheck(blockA) || m.SameCheck(blockB);
  m.BlockSwap(blockA, blockB, false);
  return run;
}

// Every adjacent pair in the search's order: lower cell first, then right.
template <class Fn>
void EachPair(BlockManager& m, Fn fn) {
  for (int y = 1; y < m.blockTotalY; ++y)
    for (int x = 0; x < m.blockTotalX; ++x)
      fn(m.blocks[size_t(y)][size_t(x)], m.blocks[size_t(y - 1)][size_t(x)]);
  for (int y = 0; y < m.blockTotalY; ++y)
    for (int x = 1; x < m.blockTotalX; ++x)
      fn(m.blocks[size_t(y)][size_t(x)], m.blocks[size_t(y)][size_t(x - 1)]);
}

// The legal pairs (the reference touches the cells: it stops their tweens).
inline std::vector<Pair> Moves(BlockManager& m) {
  std::vector<Pair> moves;
  EachPair(m, [&](Block* a, Block* b) {
    if (a && b && SwapSuccess(m, a, b)) moves.push_back({a, b});
  });
  return moves;
}

}  // namespace reference
