#include "app/scripted_swaps.h"

#include <optional>

#include "board/block_manager.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"

namespace {

std::optional<engine::Vector2> CellOnScreen(const BlockManager& board, int row, int column) {
  if (row < 0 || column < 0 || row >= int(board.blocks.size()) ||
      column >= int(board.blocks[size_t(row)].size()) || !board.eyeCamera)
    return std::nullopt;
  const Block* cell = board.blocks[size_t(row)][size_t(column)];
  if (!cell) return std::nullopt;
  const engine::Vector3 p = board.eyeCamera->WorldToScreenPoint(cell->transform().position());
  return engine::Vector2{p.x, p.y};
}

}  // namespace

void QueueSwapInput(const std::vector<SwapStep>& swaps, int frame) {
  for (const SwapStep& s : swaps) {
    const int step = frame - s.frame;
    if (step < 0 || step > 2) continue;
    const BlockManager* board = engine::FindObjectOfType<BlockManager>();
    if (!board) continue;
    auto from = CellOnScreen(*board, s.fromRow, s.fromColumn);
    auto to = CellOnScreen(*board, s.toRow, s.toColumn);
    if (!from || !to) continue;
    if (step == 0) engine::InputDevice::TouchDown(0, *from);
    if (step == 1) engine::InputDevice::TouchMove(0, *to);
    if (step == 2) engine::InputDevice::TouchUp(0);
  }
}
