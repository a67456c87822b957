#pragma once
// The obstacle removal window: an obstacle needs `money` pieces of the
// removal item its `money_type` names, or 20 (item 1) or 25 (item 2)
// diamonds a piece instead. One obstacle is offered at a time; removing it
// saves the record with the debit, the removal and the coin reward.
//
//   ObstacleRemovalWindow::OpenStatic(obstacle);   // the obstacle's tap
//   window->ClickItem();                           // pay with items

#include <array>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine::ui {
class Label;
class SpriteWidget;
class Widget;
}  // namespace engine::ui
class DiamondShop;
class FurnitureManager;
class MessageWindow;

class ObstacleRemovalWindow : public engine::Behaviour {
 public:
  // The removal item id for each money_type 0..3; 0: none.
  static constexpr std::array<int, 4> NeedExpandItem{0, 0, 1, 2};
  static constexpr int LogCategory = 98;
  // Diamonds per needed piece, by removal item id - 1.
  std::array<int, 2> expandCheese{20, 25};

  // ---- scene data
  engine::Ref<MessageWindow> messageWindow, checkWindow, diamondUseWindow, diamondNotEnoughWindow;
  engine::Ref<DiamondShop> diamondShopWindow;
  engine::Ref<engine::ui::SpriteWidget> needItemIcon, checkItemIcon;
  engine::Ref<engine::ui::Widget> expandButton;              // tinted grey while items are short
  engine::Color expandButtonColor = engine::Color::white();  // its untinted colour
  engine::Ref<engine::ui::Label> needNumLabel;
  std::vector<engine::Ref<engine::ui::Label>> needCheseLabels;

  // ---- state
  engine::Ref<FurnitureManager> furnitureManager;

  // The live window, or none.
  static ObstacleRemovalWindow* Instance();
  static void OpenStatic(FurnitureManager* obstacle);
  void Open(FurnitureManager* obstacle);
  void ClickItem();
  void ClickCheese();
  void OpenDiamondUse();
  void OpenDiamond();
  // The too-few-items notice with the missing item ("diamond" for <= 0).
  void OpenCheck(int itemId);
  void Close();

  // The window of "Cage" under the UI root with its three notices.
  static ObstacleRemovalWindow* Build(engine::GameObject* uiRoot);

  void Awake() override;
  void OnDestroy() override;
  void OnCloned(const engine::CloneMap& map) override;
  const engine::MethodTable* GetMethods() const override;

 private:
  // The held obstacle's removal item and pieces needed; false when it has
  // none (or no obstacle is held).
  bool Need(int& item, int& need) const;
  // Removes the held obstacle and saves the record.
  void Remove();
};
