#pragma once
// The visiting pet's urgent order in the home scene: another player's pet
// comes now and then and asks for one or two of the player's foods; giving
// them pays coins and a life. The order lives in the player record.
//
//   EmergencyOrderManager::OpenCurrent();   // the visiting pet was touched

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/sprite_widget.h"
#include "shell/message_window.h"

class JsonOperation;

class EmergencyOrderManager : public engine::Behaviour {
 public:
  static constexpr int StartLevel = 3;
  static constexpr int NumMin = 1;
  static constexpr float InTime = 1080;
  static constexpr float OutTime = 3600;
  static constexpr const char* DeviceIdKey = "deviceId";
  static constexpr const char* VisitorIdKey = "visitorId";
  static constexpr const char* VisitorCheckKey = "EmergencyOrderManager.VisitorCheckKey";

  // The player has opened the current order's window; while false the
  // visiting pet stays on its arrival spot.
  static bool& IsCheck();
  // Opens the order of the live component, when there is one.
  static void OpenCurrent();

  // The amount wanted of a food with that stock, r in [0, 1]: single precision.
  static int NeedNum(int stock, float r);
  // The coins one unit of that food pays: id / 6 in single precision, halves to even.
  static int CoinPerUnit(int mstItemId);
  // The running order's reward; a slot without food or master item pays 0.
  static int RewardCoin();

  // ---- scene data
  engine::Ref<MessageWindow> orderWindow, successWindow, failureWindow;
  engine::Ref<engine::GameObject> button;
  engine::Ref<engine::ui::SpriteWidget> buttonPetSprite, petSprite;
  engine::Ref<engine::ui::Label> buttonTimeLabel, userNameLabel, timeLabel;
  engine::Ref<engine::ui::Grid> foodGrid;
  engine::Ref<engine::ui::SpriteWidget> foodIcon1, foodIcon2;
  engine::Ref<engine::ui::Label> needLabel1, needLabel2, stockLabel1, stockLabel2;
  std::vector<engine::Ref<engine::ui::Label>> coinLabelList;

  // ---- working state: the next visitor
  int emergencyUserId = 0, emergencyAnimalId = 0;
  std::string emergencyUserName;
  bool isConnect = false;
  bool autoClose = true;

  void OpenEmergencyOrder();
  void Check();
  void CloseEmergencyOrder();
  void Visit();
  // Shows the visiting pet of a running order, or asks for a candidate.
  void GetVisitor();
  // Every frame's step; true when the order is shown.
  bool UpdateOrder();

  void Start() override;
  void Update() override { UpdateOrder(); }
  void OnDestroy() override;
  const engine::MethodTable* GetMethods() const override;

 private:
  // Makes an order from the candidate and the foods in stock; false when none can be made.
  bool CreateOrder();
  void UpdateTime();
  void FinishVisitor();
  void OnGetVisitor(JsonOperation& op);
};

// Its scene data in the house (emergency_order_scene.cpp).
void BuildEmergencyOrder(engine::GameObject* uiRoot);
