#pragma once
// The board's templates for effects, boss gauges, line marks and their
// pulse, and the effect pre-maker; the board builder calls this once.

class BlockManager;

void BuildGimmickTemplates(BlockManager* board);

// Without a stage controller: sums each release cycle's score and opens the
// score doors it reaches, as the controller's release bonus does.
void OpenScoreDoorsBySampleScore(BlockManager* board);
