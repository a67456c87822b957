#pragma once
// The board's templates for effects, boss gauges, line marks and their
// pulse, and the effect pre-maker; the board builder calls this once.

class BlockManager;

void BuildGimmickTemplates(BlockManager* board);
