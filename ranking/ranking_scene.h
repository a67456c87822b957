#pragma once
// The scene data of the leaderboard: the window with its tabs, clipped list,
// template row, own-rank line and status message, and the "RankingButton"
// that opens it, built under a UI root.
//
//   RankingManager* ranking = BuildRankingWindow(uiRoot);   // on the stage map

#include "engine/core/game_object.h"
#include "ranking/ranking_index.h"
#include "ranking/ranking_manager.h"

// `mapButton`: also the map's "RankingButton" that opens the world's list.
RankingManager* BuildRankingWindow(engine::GameObject* uiRoot, bool mapButton = true);
// The house's copy of the window, opened on the stroke list by the top
// bar's stroke-ranking button.
void BuildCageStrokeRanking(engine::GameObject* uiRoot);
// One list row (rank, pet, name, date, country, points, stages, visit) with
// its widgets drawn from `depth` up.
RankingIndex* BuildRankingRow(engine::GameObject* parent, int depth);
