#pragma once
// Builds the order board of the house scene under the UI root: the board
// with its cards, the pet's order window, the receipt, the go box and the
// two windows of the diamond completion.
//
//   OrderManager* board = order_board_scene::Build(ui, levelUp, makePet);

#include <functional>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/math.h"

class CatManager;
class CityLevelUpManager;
class OrderManager;

namespace order_board_scene {

// The number of cards on the board.
inline constexpr int kCards = 5;
// The task rows of the pet's order window.
inline constexpr int kTaskRows = 3;

// A captioned button (the caption from the localisation key) at `at` whose
// click calls `method` on `target`.
engine::GameObject* CaptionButton(engine::GameObject* parent, const std::string& name,
                                  const char* key, engine::Vector3 at, int depth,
                                  engine::GameObject* target, const char* method);

// `makePet` makes the sleeping pet of a card under the given object (the
// pet class lives with the house); none leaves the cards without pets.
OrderManager* Build(engine::GameObject* uiRoot, CityLevelUpManager* levelUp,
                    const std::function<CatManager*(engine::GameObject*)>& makePet);

}  // namespace order_board_scene
