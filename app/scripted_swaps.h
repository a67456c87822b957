#pragma once
// The runner's --swap steps: a drag with finger 0 from one board cell's
// centre to another's, seen through the board's camera, pressed in the
// step's frame, moved in the next and lifted in the one after. A hint step
// presses on the first cell of the move the board shows as its hint then,
// and drags to the second.
//
//   SwapScript swaps(o.swaps);
//   for (const std::string& miss : swaps.Queue(engine::Time::frameCount + 1)) ...

#include <string>
#include <vector>

#include "app/options.h"

class SwapScript {
 public:
  explicit SwapScript(std::vector<SwapStep> steps);

  // Queues the input of every step that acts in `frame` (the frame about to
  // run, from 1). A step that cannot press queues nothing, then or later,
  // and answers one line saying why: no board, a cell off the board, or for
  // a hint step no hint move on a board that takes a swap.
  std::vector<std::string> Queue(int frame);

 private:
  struct Running {
    SwapStep step;
    bool pressed = false;  // its finger went down; a hint step's cells are the hint's
  };
  std::vector<Running> steps_;
};
