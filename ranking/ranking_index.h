#pragma once
// One row of the leaderboard: the player's rank, name, date, points, stages
// cleared, country and pet, and a button that visits the player's town.
//
//   row->Visit();   // bound to the row's visit button

#include <functional>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite_widget.h"

class RankingIndex : public engine::Behaviour {
 public:
  engine::Ref<engine::ui::Label> playerName, rank, date, point, stage, country;
  engine::Ref<engine::ui::SpriteWidget> countrySprite, animalIcon;
  engine::Ref<engine::GameObject> visitButton;
  int userId = 0;

  // Reopens the leaderboard after the visit and visits the row's player;
  // ids of 0 or less do nothing.
  void Visit();

  void OnCloned(const engine::CloneMap& map) override {
    playerName = map.Map(playerName);
    rank = map.Map(rank);
    date = map.Map(date);
    point = map.Map(point);
    stage = map.Map(stage);
    country = map.Map(country);
    countrySprite = map.Map(countrySprite);
    animalIcon = map.Map(animalIcon);
    visitButton = map.Map(visitButton);
  }
  const engine::MethodTable* GetMethods() const override;
};

// The scroll step of a list of rows 90 apart showing `count` entries from
// `topIndex`, run each frame: nothing while the panel did not move. While
// the list moves up the top row that left above `limitTop` goes below the
// lowest, while it moves down the bottom row that left below `limitBottom`
// goes above the highest, one row per pass; then `fill` rewrites every
// present row, top first, from entry `topIndex` on. Nothing moves while a
// present row is inactive.
void ScrollRankingRows(const engine::Transform& panel, engine::Vector3& oldPnaelPosition,
                       const std::vector<engine::Ref<RankingIndex>>& indexList, int count,
                       int& topIndex, const engine::GameObject& limitTop,
                       const engine::GameObject& limitBottom, const engine::Vector3& offset,
                       const std::function<void(RankingIndex& row, int j)>& fill);
