#pragma once
// The shortening window: ends a building's running timer (a dish cooking, a
// seed growing, a table's cool-down, a guest eating) at once for diamonds.
// The price follows the time left every frame; the window closes by itself
// when the time has run out.
//
//   hub->shorterWorkingWindow->OpenWindow(building);  // the building's tap
//   window->ClickOk();                                // the pay button

#include <vector>

#include "engine/core/component.h"

namespace engine::ui {
class Label;
}  // namespace engine::ui
class BuyDiamondWindow;
class FurnitureManager;
class MessageWindow;

class ShorterWorkingWindow : public engine::Behaviour {
 public:
  // The kind of timer, as logged.
  enum class Place : int { RestTime = 0, CoolTime = 1, Eat = 2 };
  static constexpr int LogCategory = 88;

  // ---- scene data
  engine::Ref<MessageWindow> messageWindow, confirmsionWindow;
  engine::Ref<BuyDiamondWindow> buyDiamondWindow;
  engine::Ref<engine::ui::Label> payNum;
  std::vector<engine::Ref<engine::GameObject>> tutorialObjects;

  // ---- state
  engine::Ref<FurnitureManager> furnitureManager;
  int payValue = 0;

  void OpenWindow(FurnitureManager* building);
  // Pays payValue diamonds and ends the timer; nothing in a visited town.
  void ClickOk();
  // Closes both dialogs and lets the building go.
  void AllClose();
  // Hides the window; the building stays held until its time is up.
  void CloseWindow();
  bool CheckOpen() const;
  static void SendHistory(int place, int buildingCategory, int itemNo, int diamondNum, int maxTime,
                          int restTime, int itemIdBuy);
  // The window of "Cage" under the UI root: the price with its diamond, pay
  // and close buttons.
  static ShorterWorkingWindow* Build(engine::GameObject* uiRoot);

  void Update() override;
  void OnCloned(const engine::CloneMap& map) override;
  const engine::MethodTable* GetMethods() const override;
};
