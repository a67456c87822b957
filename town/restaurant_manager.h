#pragma once
// RestaurantManager: the town's restaurant. An idle table asks the server
// for a visitor (a friend, or a made-up guest when there is none), the
// visitor orders distinct dishes of the menu, the ready window serves them
// once all are in stock, and the result pays the finished order out.
//
//   RestaurantManager::Instance()->CreateOrder(table);  // the table cooled down
//   RestaurantManager::Instance()->OpenReady(table);    // the table was touched

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/sprite_widget.h"
#include "shell/message_window.h"
#include "state/save_data.h"

class CityLevelUpManager;
class FurnitureManager;
class JsonOperation;
class NewRecipeItem;
class RestaurantItem;
namespace engine::ui {
class Tweener;
}

class RestaurantManager : public engine::Behaviour {
 public:
  static constexpr int CheeseRate = 5;  // percent
  static constexpr const char* ExpandRate = "1_75,2_25";
  static constexpr const char* PostDeviceId = "deviceId";
  static constexpr const char* PostVisitorId = "visitorId";
  // The crop chance per mille by released house floors less 1.
  static constexpr std::array<int, 12> expandDropRate{300, 275, 250, 225, 200, 175,
                                                      150, 125, 100, 100, 80,  80};
  // A made-up visitor's name: one part of each pool, joined without a space.
  struct NamePools {
    std::vector<std::string_view> first, second;
  };
  static const NamePools& VisitorNames(bool japanese);

  // ---- scene data: the ready window
  engine::Ref<MessageWindow> readyWindow;
  engine::Ref<engine::ui::Label> readyNameLabel;
  std::vector<engine::Ref<RestaurantItem>> restaurantItems;
  engine::Ref<engine::ui::Grid> itemGrid;
  engine::Ref<engine::GameObject> feedButton;
  engine::Ref<engine::ui::SpriteWidget> readyAnimalSprite;
  engine::Ref<engine::GameObject> readyVisitButton;
  // 0 coins, 1 town experience, 2 cheese, 3 planter crop.
  std::array<engine::Ref<engine::GameObject>, 4> readyRewardObjects;
  std::array<engine::Ref<engine::ui::Label>, 4> readyRewardLabels;
  engine::Ref<engine::ui::SpriteWidget> readyExpandSprite;
  engine::Ref<engine::ui::Grid> readyRewardGrid;

  // ---- scene data: the result and the new recipes
  static constexpr int CookCategories = 6;
  static constexpr float updateAddExpTime = 0.3f;
  static constexpr float updateExpGaugeTime = 0.5f;
  engine::Ref<MessageWindow> resultWindow;
  engine::Ref<engine::ui::Label> resultNameLabel;
  std::array<engine::Ref<engine::ui::SpriteWidget>, CookCategories> cookExpGauges;
  std::array<engine::Ref<engine::ui::Label>, CookCategories> cookExpLabels, addExpLabels;
  std::array<engine::Ref<engine::GameObject>, CookCategories> levelUpObjects;
  engine::Ref<engine::ui::Tweener> buttonObject;
  engine::Ref<engine::ui::SpriteWidget> resultAnimalSprite;
  engine::Ref<engine::GameObject> resultVisitButton;
  std::array<engine::Ref<engine::GameObject>, 4> resultRewardObjects;
  std::array<engine::Ref<engine::ui::Label>, 4> resultRewardLabels;
  engine::Ref<engine::ui::SpriteWidget> resultExpandSprite;
  engine::Ref<engine::ui::Grid> resultRewardGrid;
  // One badge per fortune type 1 .. 4.
  std::vector<engine::Ref<engine::GameObject>> _fortuneTellingObjects;
  engine::Color _normalBaseColor = engine::Color::white(),
                _normalEffectColor = engine::Color::white(),
                _fortuneBaseColor = engine::Color::white(),
                _fortuneEffectColor = engine::Color::white();
  engine::Ref<MessageWindow> recipeWindow;
  engine::Ref<NewRecipeItem> newRecipeItemBase;
  engine::Ref<engine::ui::Grid> recipeGrid;
  // Pays the town experience and opens its level-up window.
  engine::Ref<CityLevelUpManager> cityLevelUpManager;

  // ---- the result's working state
  std::vector<int> startExpList, finishExpList;
  std::vector<SaveData::Level> lvList;
  std::vector<Mst_Recipe> newRecipeList;
  std::vector<engine::Ref<NewRecipeItem>> newRecipeItemList;
  float updateAddExpCount = 0, updateExpGaugeCount = 0;

  // ---- working state
  bool visitMode = false;
  // Tables waiting for a visitor, in request order; a destroyed one is skipped.
  std::vector<engine::Ref<FurnitureManager>> tableList;
  engine::Ref<FurnitureManager> currentFurnitureManager;
  int visitorId = 0;

  // The component of the town scene, or none.
  static RestaurantManager* Instance();

  // ---- called by the tables
  // Asks for a visitor for an idle table; nothing in a visited town, for a
  // table already waiting, or while the menu holds no dish.
  void CreateOrder(FurnitureManager* table);
  void OpenReady(FurnitureManager* table);
  // Pays out a finished order in one transaction and opens the result.
  void OpenResult(FurnitureManager* table);

  // ---- buttons
  void ClickFeed();
  void CloseReady();
  void Visit();
  void ClickGoButton(int foodId);

  // ---- replies and the order
  void SuccessGetVisitorInfo(JsonOperation& op);
  void FailedGetVisitorInfo();
  void CreateNewOrder(const std::string& visitorName, int hamsterId, int userId);

  // ---- the result window
  void OpenResultComplete();
  void CloseResult();
  void OpenRecipeWindow();
  // The new recipes' window has closed: a level-up held for it opens.
  void RecipeWindowClosed();

  void Update() override;

  void Start() override;
  void OnDestroy() override;
  const engine::MethodTable* GetMethods() const override;

 private:
  // The first live table waiting, dropping the destroyed ones before it.
  FurnitureManager* FirstWaitingTable();
  // Menu recipes in slot order (entries above 0).
  static std::vector<int> MenuRecipes(SaveData& owner);
  static void ShowReward(std::array<engine::Ref<engine::GameObject>, 4>& objects,
                         std::array<engine::Ref<engine::ui::Label>, 4>& labels, int slot,
                         bool shown, const std::string& text);
  // The writes of a result; false when they were rolled back.
  bool PayResult(FurnitureManager* table, int coins, int cool, const std::array<int, 6>& gains);
  void ShowNewRecipes();
  void ShowCookRow(size_t i, const SaveData::Level& level, int exp);
  enum class Animation { None, AddExp, ExpGauge };
  Animation animation_ = Animation::None;
};
