#pragma once
// The house's pet list: one icon per owned pet and one locked figure per
// kind not owned yet, in a grid of three; sorts, NEW marks and the count of
// status-window openings that hides its description.
//
//   CatSelectWindow::CatSelectOpenFlag() = true;   // open it once in "Cage"
//   list->Open();

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/ui/panel.h"
#include "pets/cat_icon.h"
#include "shell/message_window.h"
#include "shop/buy_diamond_button.h"

class CouplingCheckWindow;

class CatSelectWindow : public engine::Behaviour {
 public:
  static constexpr int DesLimit = 3, Row = 3;
  static constexpr float ScaleX = 100, ScaleY = 100, DistanceX = 130, DistanceY = 130;
  static constexpr const char* CatSelectDesKey = "CatSelectDesKey";
  static constexpr const char* SortTypeKey = "SortTypeKey";
  static constexpr const char* SaveNewHamsterKey = "SaveNewHamsterKey_Fix1";

  // When set, the list opens once at its first frame and clears the flag.
  // False again at every engine reset.
  static bool& CatSelectOpenFlag();
  // One entry per kind (kind - 1): -1 not yet seen owned, 0 seen, 1 NEW shown.
  static std::vector<int>& newFlagList();
  static bool CheckNewHamster();
  static int SortType();
  static void SortType(int value);
  // The status window was opened fewer than three times.
  static bool CatSelectDesFlag();
  static void CatSelectDesFlag(bool value);
  static std::string SaveNewHamsterString();
  static void SaveNewHamsterString(const std::string& value);

  // ---- scene data
  engine::Ref<engine::Behaviour> cageManager;
  engine::Ref<CatIcon> catIconBase;
  engine::Ref<MessageWindow> catSelectWindow;
  engine::Ref<engine::ui::Label> titleLabel, desLabel, couplingLabel;
  engine::Ref<engine::GameObject> babyButton, babyBackButton, sortButton, couplingButton,
      couplingInfo;
  engine::Ref<HelpManager> catHelp;
  engine::Ref<engine::ui::Label> couplingButtonLabel;
  // The house's menu window and its labels, written while it is open.
  engine::Ref<MessageWindow> menuWindow;
  engine::Ref<engine::ui::Label> couplingTitle, couplingText, couplingLimit, achieveTitle,
      achieveText, listTitle, listText, capacityTitle, capacityText, helpTitle, helpText;
  // The pet-buy button and its price ("x" + the price).
  engine::Ref<engine::GameObject> catBuyButton;
  engine::Ref<engine::ui::Label> catBuyPriceLabel;
  engine::Ref<BuyDiamondButton> catBuyDiamondButton;
  // Pairing: the left and the right pet of the pair (empty slots none), one
  // of the found pets' time is over, and the layout is the pairing one.
  static constexpr int CouplingLevel = 3, BabyCatMax = 30;
  bool couplingFlag = false;
  engine::Ref<CatIcon> couplingCatList[2];
  bool couplingEnd = false;
  bool normalOpen = true;
  engine::Ref<CouplingCheckWindow> couplingCheckWindow;
  engine::Ref<engine::GameObject> couplingLeft, couplingRight;
  engine::Ref<CatManager> couplingLeftCat, couplingRightCat;
  engine::Ref<engine::ui::Label> couplingLeftName, couplingRightName;
  engine::Ref<engine::ui::Panel> scrollPanel;
  engine::Ref<engine::GameObject> dragFilter;

  // ---- state
  std::vector<engine::Ref<CatIcon>> catIconList;
  float y0 = 0;
  bool catselectOpenInit = true;
  float heartTimer = 0;
  static constexpr float heartTime = 4, sclAmplitude = 0.1f;
  engine::Vector3 heartScale{};

  void BuildIcons();
  void SortIcon(int order);
  void TouchSortButton();
  void CheckNewSprite();
  void SetNewFlag(int index);
  void Open();
  void SetCheckMark();
  CatIcon* GetCatIcon(int kind, int identity) const;
  void SetDesLabel();
  void ReloadScene();
  void SetUseFlag(int) {}
  // ---- pairing (cat_select_window_coupling.cpp)
  void OpenCoupling();
  bool CheckCoupling();
  bool CheckBabyCapacity();
  void SetCouplingFlag(bool on);
  void AddCouplingCatArray(CatIcon* icon);
  void RemoveCouplingCatArray(CatIcon* icon);
  void OpenCouplingDes();
  void CloseNormalAndOpenCoupling();
  void CloseCouplingAndOpenNormal();
  // A new pet's kind from a pairing, or -1.
  static int CheckNewCat();
  // The pet icons' pairing steps, answered by the live house's list.
  static void RegisterPairingHooks();
  // Moves the panel and the drag filter to the pairing layout or back.
  void SetPairingLayout(bool on);
  // Where the n-th icon of the grid sits.
  engine::Vector3 GridPosition(int n) const;

  void Start() override;
  void Update() override;
  const engine::MethodTable* GetMethods() const override;

 private:
  void UpdateLabels();
};
