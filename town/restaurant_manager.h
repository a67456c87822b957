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

class FurnitureManager;
class JsonOperation;
class RestaurantItem;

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
  // Pays out a finished order; the result's screens come with the result.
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

  // Recorded result taps, until the result screens are built.
  std::vector<engine::Ref<FurnitureManager>> resultAsked;

  void Start() override;
  void OnDestroy() override;
  const engine::MethodTable* GetMethods() const override;

 private:
  // The first live table waiting, dropping the destroyed ones before it.
  FurnitureManager* FirstWaitingTable();
  // Menu recipes in slot order (entries above 0).
  static std::vector<int> MenuRecipes(SaveData& owner);
  void ShowReward(int slot, bool shown, const std::string& text);
};
