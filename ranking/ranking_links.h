#pragma once
// Puts the rankings' answers into the hooks of the screens below them: the
// top bar's finger hints, where the leaderboard's back leads, and its reopen
// after a visit, and the event ids the stage numbers read. Call it with the scenes, after every
// engine reset.

void RegisterRankingLinks();
