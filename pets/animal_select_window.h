#pragma once
// The animals list: every pet kind in a grid of three columns. From it the
// player moves pets into and out of the house, releases locked kinds for
// stars, chooses the favourite pet and buys more house places.
//
//   CageWindowManager::OpenAnimalSelectWindow();      // through the hub
//   AnimalSelectWindow::LoveMaxAnimalNo() = kind;     // shown at the next Open

#include <vector>

#include "engine/core/component.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/sprite_widget.h"
#include "engine/ui/tweener.h"
#include "shell/message_window.h"
#include "state/user_tables.h"

class AnimalSelectButton;
class AnimalSpriteAnime;
class BuyDiamondButton;

class AnimalSelectWindow : public engine::Behaviour {
 public:
  static constexpr int Row = 3;
  static constexpr float DistanceX = 133.5f, DistanceY = 155.0f, DistanceDiffY = 50.0f;

  // A pet that reached full love (0 none); the next Open shows it once.
  static int& LoveMaxAnimalNo();
  // Open the list when the window starts, scrolled to this kind.
  static bool& AutoOpen();
  static int& TargetAnimalId();

  // ---- scene data
  engine::Ref<engine::GameObject> activeFalseObject;
  engine::Ref<MessageWindow> animalSelectWindow, confirmationWindow, animalReleaseWindow,
      upAnimalNumWindow, confirmationAnimalNumWindow, notEnougStarWindow, animalsOverWindow,
      animalsCareWindow, loveMaxWindow;
  engine::Ref<engine::ui::SpriteWidget> animalReleaseSprite;
  engine::Ref<engine::ui::Label> animalReleaseName, plusValue, starNum;
  engine::Ref<AnimalSpriteAnime> animalSpriteAnime;
  engine::Ref<AnimalSelectButton> animalSelectButtonBase;
  std::vector<engine::Ref<engine::ui::Label>> capacityNumList;
  engine::Ref<engine::GameObject> plusButton, diamondObject, noticeObject;
  engine::Ref<BuyDiamondButton> buyDiamondButton;
  engine::Ref<engine::ui::SpriteWidget> favoriteAnimalIcon, favoriteIcon;
  engine::Ref<engine::ui::ScaleTweener> tweenScale;
  engine::Ref<engine::ui::Panel> scrollPanel;

  // ---- state
  std::vector<engine::Ref<AnimalSelectButton>> animalSelectButtonList;
  engine::Ref<AnimalSelectButton> currentAnimalSelectButton;
  float targetPosY = 0;
  bool create = false;
  int animalPlusPrice = 0;
  std::vector<int> buyValueList = {30, 60, 120};
  bool selectFavorite = false;
  bool autoClose = false;

  void Open();
  void Create();
  void CheckAddButtonList(const Tbl_User_Item* row, int kind, bool owned, float startX,
                          float startY);
  void ChangeSelectFavoriteMode();
  void ChangeSelectFavoriteMode(bool on);
  void SetFavoriteIconAll();
  void SetNameAll();
  void AutoClose();
  void SetRelease(AnimalSelectButton* cell);
  void ReleaseAnimal();
  void OpenUpAnimalNumWindow();
  void OpenConfirmationAnimalNumWindow();
  void BuySuccess();
  void GoStage();
  void CloseFinish();

  void Start() override;
  void Update() override;
  const engine::MethodTable* GetMethods() const override;

 private:
  // The count text, built again every frame in one kept buffer.
  std::string capacityText_;
};
