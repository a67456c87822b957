#pragma once
// The runner's --swap steps: a drag with finger 0 from one board cell's
// centre to another's, seen through the board's camera, pressed in the
// step's frame, moved in the next and lifted in the one after.

#include <vector>

#include "app/options.h"

// Queues the input of every step that acts in `frame` (the frame about to
// run, from 1). A step without a board, or with a cell off the board, does
// nothing.
void QueueSwapInput(const std::vector<SwapStep>& swaps, int frame);
