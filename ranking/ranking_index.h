#pragma once
// One row of the leaderboard: the player's rank, name, date, points, stages
// cleared, country and pet, and a button that visits the player's town.
//
//   row->Visit();   // bound to the row's visit button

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
