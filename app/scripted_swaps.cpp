/*
 * Plays swap steps as touch input, working out from the frame number whether press, move or lift
 * is due. The pressed flag carries a step from one frame to the next, so Queue needs a call for
 * each frame in turn: a skipped one loses that part of the drag. Cell positions are looked up
 * afresh for the move, which therefore follows the board as it then stands.
 */
#include "app/scripted_swaps.h"

#include <optional>

#include "board/block_manager.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"

namespace {

std::optional<engine::Vector2> CellOnScreen(const BlockManager& board, int row, int column) {
  // The row is checked before it indexes blocks, and the column against that row's own length.
  if (row < 0 || column < 0 || row >= int(board.blocks.size()) ||
      column >= int(board.blocks[size_t(row)].size()) || !board.eyeCamera)
    return std::nullopt;
  const Block* cell = board.blocks[size_t(row)][size_t(column)];
  if (!cell) return std::nullopt;
  const engine::Vector3 p = board.eyeCamera->WorldToScreenPoint(cell->transform().position());
  return engine::Vector2{p.x, p.y};
}

std::string Cell(int row, int column) {
  return std::to_string(row) + "," + std::to_string(column);
}

// Fills the step's cells with the board's hint move; false when the board
// shows none or takes no swap now (a window over it, its moves spent).
bool TakeHint(const BlockManager& board, SwapStep& s) {
  const Block* a = board.hintBlockA;
  const Block* b = board.hintBlockB;
  if (!a || !b || board.stopFlag || board.swapEndFlag || board.stalemateFlag) return false;
  s.fromRow = a->indexY;
  s.fromColumn = a->indexX;
  s.toRow = b->indexY;
  s.toColumn = b->indexX;
  return true;
}

}  // namespace

SwapScript::SwapScript(std::vector<SwapStep> steps) {
  for (SwapStep& s : steps) steps_.push_back({s});
}

std::vector<std::string> SwapScript::Queue(int frame) {
  std::vector<std::string> misses;
  for (Running& r : steps_) {
    SwapStep& s = r.step;
    const int step = frame - s.frame;
    // A step for frame 10 presses at 10, moves at 11 and lifts at 12; without a press the later
    // two are passed over.
    if (step < 0 || step > 2 || (step > 0 && !r.pressed)) continue;
    if (step == 2) {  // lifted whatever became of the board
      engine::InputDevice::TouchUp(0);
      continue;
    }
    const BlockManager* board = engine::FindObjectOfType<BlockManager>();
    if (step == 0 && !board) {
      misses.push_back("no board to swap on");
      continue;
    }
    // The hint's cells are written into the stored step, so the next frame drags to the same cell
    // even if the hint has changed.
    if (step == 0 && s.hint && !TakeHint(*board, s)) {
      misses.push_back("no hint move on the board to swap");
      continue;
    }
    const auto from = board ? CellOnScreen(*board, s.fromRow, s.fromColumn) : std::nullopt;
    const auto to = board ? CellOnScreen(*board, s.toRow, s.toColumn) : std::nullopt;
    if (step == 0 && (!from || !to)) {
      misses.push_back("no cells " + Cell(s.fromRow, s.fromColumn) + " and " +
                       Cell(s.toRow, s.toColumn) + " on the board to swap");
      continue;
    }
    if (step == 0) {
      engine::InputDevice::TouchDown(0, *from);
      r.pressed = true;
    } else if (to) {
      // A target gone by now queues no move and reports no miss; the lift still follows.
      engine::InputDevice::TouchMove(0, *to);
    }
  }
  return misses;
}
