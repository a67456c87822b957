#pragma once
// The nursery's list of pets: every owned pet with the baby being raised, or
// the kinds the next baby may be (kinds already raised here are locked).
//
//   list->OpenNewBaby();                 // choose the next baby
//   list->OpenList();                    // only look

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/sprite_widget.h"
#include "shell/message_window.h"
#include "state/user_tables.h"

class BabyroomManager;
class BabyroomListWindow;

// One row of the list.
class BabyroomListItem : public engine::Behaviour {
 public:
  engine::Ref<BabyroomListWindow> babyroomListWindow;
  engine::Ref<engine::ui::SpriteWidget> animalIcon, babySprite;
  engine::Ref<engine::GameObject> fosteringObject, growthObject, lockObject;
  engine::Ref<engine::Behaviour> buttonCollider;
  int animalId = 0, identityNo = 0, babyFlag = 0;
  bool possesionFlag = false;

  void CreateBabyroomList(const Tbl_User_Item& row);
  void CreateNextBaby(const Tbl_User_Item& row, bool possesionFlag);
  void SetIcon(int animalId, int identityNo, int babyFlag, bool possesionFlag);
  void SelectAnimal();

  void OnCloned(const engine::CloneMap& map) override;
  const engine::MethodTable* GetMethods() const override;
};

class BabyroomListWindow : public engine::Behaviour {
 public:
  engine::Ref<MessageWindow> listWindow, confirmWindow;
  engine::Ref<BabyroomListItem> itemBase;
  engine::Ref<engine::ui::Grid> grid;
  std::vector<engine::Ref<BabyroomListItem>> babyroomListItemList;
  engine::Ref<engine::GameObject> newBabyHeader;
  engine::Ref<engine::ui::SpriteWidget> selectSprite;
  engine::Ref<engine::ui::Label> selectNameLabel;
  engine::Ref<BabyroomManager> babyroomManager;
  bool isNextBaby = false;
  int selectNextBaby = 0;

  void OpenList();
  void OpenNewBaby();
  void SelectNextbaby(int kind);
  void DecideNextBaby();
  void ClickClose();

  // The rows shown, in order (tests and the scene read them).
  std::vector<BabyroomListItem*> ShownItems() const;
  const engine::MethodTable* GetMethods() const override;

 private:
  // The row for the index-th entry, made from the template when missing.
  BabyroomListItem* ItemAt(size_t index);
  // Hides the rows from `used` on, lays the grid out and opens the list.
  void Finish(size_t used, bool header);
};
