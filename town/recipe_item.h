#pragma once
// One recipe of a kitchen's recipe window: the dish, its name, cooking time
// (shortened by the Work fortune), price, stock and the food level that
// teaches it. A locked row cannot be pressed; a new one shows NEW once.
//
//   row->Init(recipe, entry == 0, entry < 0);

#include <array>
#include <optional>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider2d.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite_widget.h"
#include "state/master_records.h"
#include "state/user_tables.h"

class RecipeWindow;
class FurnitureManager;

class RecipeItem : public engine::Behaviour {
 public:
  // Seconds a cooking time loses per food level under the Work fortune.
  static constexpr int FortuneWorkSecondsPerLevel = 150;

  // ---- scene data
  engine::Ref<RecipeWindow> recipeWindow;
  engine::Ref<engine::GameObject> newLabel, lockObject, _fortuneTellingObject;
  engine::Ref<engine::ui::SpriteWidget> recipeItemSprite;
  engine::Ref<engine::ui::Label> recipeNameLabel, recipeHaveNumLabel, recipeTimeLabel,
      recipeMoneyLabel;
  engine::Ref<engine::Collider2D> boxCollider;
  std::array<engine::Ref<engine::ui::SpriteWidget>, 2> foodTypeIcons;
  std::array<engine::Ref<engine::ui::Label>, 2> foodLevelLabels;
  engine::Color _normalBaseColor = engine::Color::white(),
                _normalEffectColor = engine::Color::white(),
                _fortuneBaseColor = engine::Color::white(),
                _fortuneEffectColor = engine::Color::white();

  // ---- state
  int recipeNo = 0;
  std::optional<Mst_Recipe> recipe;
  int _createTime = 0;  // seconds
  bool isRelease() const { return isRelease_; }

  void Init(const Mst_Recipe& recipe, bool lockFlag, bool newFlag);
  // The row's button.
  void SetCreateFood();
  // 0 when the coins cover the price; else the coin prompt opens: -1.
  int CheckMaterial();
  // Pays and starts the kitchen's timer with this dish and cook. The
  // kitchen's record is found first: without one nothing is paid (false).
  bool StartCreateFood(FurnitureManager* kitchen, const Tbl_User_Item& pet);

  void OnCloned(const engine::CloneMap& map) override;
  const engine::MethodTable* GetMethods() const override;

 private:
  bool isRelease_ = false;
};
