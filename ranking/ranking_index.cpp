/*
 * Starts the visit from a leaderboard row, and lets a small fixed set of rows stand for a longer
 * list by moving rows that scrolled out to the other end and refilling them.
 */
#include "ranking/ranking_index.h"

#include <algorithm>

#include "social/visit_flags.h"

void RankingIndex::Visit() {
  if (userId <= 0) return;
  PostManager::SetAutoOpen(PostManager::WindowType::Ranking);
  PostManager::VisitFromUserId(userId);
}

const engine::MethodTable* RankingIndex::GetMethods() const {
  static const engine::MethodTable table(Behaviour::GetMethods(),
                                         {engine::Method("Visit", &RankingIndex::Visit)});
  return &table;
}

void ScrollRankingRows(const engine::Transform& panel, engine::Vector3& oldPnaelPosition,
                       const std::vector<engine::Ref<RankingIndex>>& indexList, int count,
                       int& topIndex, const engine::GameObject& limitTop,
                       const engine::GameObject& limitBottom, const engine::Vector3& offset,
                       const std::function<void(RankingIndex& row, int j)>& fill) {
  const float movement = panel.localPosition().y - oldPnaelPosition.y;
  oldPnaelPosition = panel.localPosition();
  if (movement == 0) return;
  std::vector<RankingIndex*> rows;
  for (const auto& row : indexList) {
    if (row && !row->gameObject()->activeSelf()) return;
    rows.push_back(row.get());
  }
  auto y = [](RankingIndex* row) { return row->transform().localPosition().y; };
  // At most one row moves per pass, and the ends are looked up again after each move, so a fast
  // scroll over several rows catches up within one call.
  for (size_t pass = 0; pass < rows.size(); ++pass) {
    RankingIndex *high = nullptr, *low = nullptr;
    for (RankingIndex* row : rows) {
      if (!row) continue;
      if (!high || y(row) > y(high)) high = row;
      if (!low || y(row) < y(low)) low = row;
    }
    if (!high) return;
    // The sum is the entry that would come after the lowest row. With 10 rows, topIndex 5 and
    // count 15 it equals count: the last entry is already on show and no row moves.
    if (movement > 0 && int(rows.size()) + topIndex < count &&
        high->transform().position().y > limitTop.transform().position().y) {
      high->transform().set_localPosition(low->transform().localPosition() + offset);
      ++topIndex;
    } else if (movement < 0 && topIndex > 0 &&
               low->transform().position().y < limitBottom.transform().position().y) {
      low->transform().set_localPosition(high->transform().localPosition() - offset);
      --topIndex;
    }
  }
  // The moves left the pointers out of screen order; sorted by height, the row at place k takes
  // entry topIndex + k. A missing row sorts as height 0.
  std::stable_sort(rows.begin(), rows.end(), [&](RankingIndex* a, RankingIndex* b) {
    return (a ? y(a) : 0) > (b ? y(b) : 0);
  });
  int j = topIndex;
  for (RankingIndex* row : rows) {
    if (j >= count) break;
    if (row && row->gameObject()->activeSelf()) fill(*row, j);
    ++j;
  }
}
