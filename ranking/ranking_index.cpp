#include "ranking/ranking_index.h"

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
