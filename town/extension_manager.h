#pragma once
// The town's floors: which are released, where pets and buildings may stand,
// and the purchase of the next floor for coins within the town level's limit.
//
//   if (ExtensionManager* e = ExtensionManager::Instance()) e->IsCheckInsideFloor(p);
//   ExtensionManager::HittestPointPolygon(a, b, c, d, p);  // strictly inside
//
// Every frame the floor text is compared with the one last applied; a
// purchase, a restore or a visit re-applies the floors on the next frame.

#include <array>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "shell/message_window.h"
#include "shop/buy_diamond_button.h"
#include "town/floor_manager.h"

class ExtensionManager : public engine::Behaviour {
 public:
  // Coins of the 1st to 11th purchase: at most 12 floors are ever released.
  static constexpr std::array<int, 11> extensionPrice{
      500, 1000, 2000, 5000, 10000, 30000, 100000, 300000, 500000, 1000000, 1500000};
  // The floors' centres (local), floor i + 1 at index i.
  static const std::vector<engine::Vector3>& FloorCentres();

  // The live controller (set by CreateInstance or at start), or none.
  static ExtensionManager* Instance();
  // A friend's town is shown: copied from the visit flag at wake and at Set.
  static bool& VisitMode();
  // The player is choosing a floor's interior / removing one / has chosen
  // one; false until floor interiors can be edited.
  static bool& SelectInterior();
  static bool& IsRemoveFloorInterior();
  static bool& IsInteriorSelected();

  // ---- scene data
  engine::Ref<BuyDiamondButton> buyDiamondButton;
  engine::Ref<MessageWindow> extensionWindow;
  std::vector<engine::Ref<FloorManager>> floorManagers;

  // ---- state
  int index = 0;
  std::string prevExtension;
  int releaseFloorId = 0;
  engine::Ref<FloorManager> currentFloorManager;
  bool isInit = false;

  void CreateInstance();
  // Strictly inside the quadrilateral ABCD (an edge or corner is outside).
  static bool HittestPointPolygon(engine::Vector3 a, engine::Vector3 b, engine::Vector3 c,
                                  engine::Vector3 d, engine::Vector3 p);
  // True when the local point lies inside a released floor; applies the
  // floors first when they never were.
  bool IsCheckInsideFloor(engine::Vector3 p);
  void SetFloorArrow(bool show);
  // Applies the floor text; nothing without a record or with an empty text.
  void Set();
  // Prepares the purchase of a floor, or shows why it cannot be bought.
  void OpenExtensionWindow(FloorManager* floor);
  // Bound to the purchase's success: the smoke shows, the window closes.
  void FinishExtension();

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  const engine::MethodTable* GetMethods() const override;

 private:
  std::string FloorText() const;
};

// The smoke of a newly bought floor; its animation calls both steps.
class ExtensionAnime : public engine::Behaviour {
 public:
  engine::Ref<ExtensionManager> extensionManager;
  // The floors are applied: the new floor shows as released.
  void SmokeEnd();
  // The effect object hides.
  void FinishAnime();
  const engine::MethodTable* GetMethods() const override;
};
