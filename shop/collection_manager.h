#pragma once
// The 44 collectibles: the grid window with its NEW marks, the pets given
// at 5, 10, 20, 30 and 40 kinds, and the hint of a missing kind.
//
//   window->OpenCollectionWindow();     // the collection button
//   manager->OpenHamsterGetWindow();    // the pet button, while a gift is due

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite_widget.h"
#include "shell/message_window.h"

class CollectionManager : public engine::Behaviour {
 public:
  enum class Condition { None = -1, Strok = 0, Eat = 1, Gacha = 2, Max = 3 };
  enum class GiveItemType { None = -1, Cheese = 0, Coint = 1, Hamster = 2, Max = 3 };
  struct ItemGetInfo {
    GiveItemType getItem = GiveItemType::None;
    int id = 0;             // the gift's item id
    int collectionNum = 0;  // kinds needed
    std::string spriteName;
  };
  static constexpr int Collection_Type_Num = 44;
  static constexpr const char* OldCollectionListKey = "OldCollectionListKey";

  // ---- scene data (each may be missing)
  engine::Ref<MessageWindow> messageWindow, itemGetWindow;
  engine::Ref<engine::ui::SpriteWidget> messageSprite, itemGetSprite;
  engine::Ref<engine::GameObject> hamsterButton, helpButton;
  int giveItemId = -1;
  std::vector<ItemGetInfo> itemGetInfoList{{GiveItemType::Hamster, 25, 5, "hamster_25_1"},
                                           {GiveItemType::Hamster, 26, 10, "hamster_26_1"},
                                           {GiveItemType::Hamster, 27, 20, "hamster_27_1"},
                                           {GiveItemType::Hamster, 51, 30, "hamster_51_1"},
                                           {GiveItemType::Hamster, 52, 40, "hamster_52_1"}};

  // The counts at the last opening; the record's text until then.
  static std::string oldCollectionListString();
  // Kinds owned (count above 0).
  static int HaveCollectionNum();
  // 1 when kind `type` is owned; 0 without a record.
  static int GetCollectionNum(int type, int condition);
  bool GetItemCheck(int id);
  void GetItemCheckAll();
  void OpenHamsterGetWindow();
  void SetItemGetWindow(int id);
  void SetMessageWindow(int type);
  // Reloads the scene the gift window was closed in.
  void GetHamsterCloseButton();

  void Start() override;
  const engine::MethodTable* GetMethods() const override;
};

// One cell of the grid.
class CollectionItem : public engine::Behaviour {
 public:
  static constexpr const char* ImageName = "c_";
  engine::Ref<MessageWindow> itemMessageWindow;
  engine::Ref<engine::ui::SpriteWidget> sprite;
  engine::Ref<engine::ui::Label> numLabel;
  engine::Ref<engine::GameObject> newSprite;
  int type = 0;
  int getNum = 0;

  // "c_" + row + "_" + column of the cell, counting from 1.
  static std::string SpriteName(int type);
  void SetType(int type);
  void Init(int getNum, bool newFlag);
  // A missing kind explains how to get it; an owned one does nothing.
  void OpenItemMessageWindow();
  void OnCloned(const engine::CloneMap& map) override {
    sprite = map.Map(sprite);
    numLabel = map.Map(numLabel);
    newSprite = map.Map(newSprite);
  }
  const engine::MethodTable* GetMethods() const override;
};

class CollectionWindow : public engine::Behaviour {
 public:
  static constexpr int NumType = 11;
  static constexpr int Num = 4;
  static constexpr int FrameWidth = 400;
  engine::Ref<MessageWindow> collectionWindow;
  engine::Ref<engine::GameObject> scrollBgBase, collectionItemBase;
  engine::Ref<CollectionManager> collectionManager;
  std::vector<engine::Ref<CollectionItem>> saveCollectionList;

  void OpenCollectionWindow();
  void Start() override;
  const engine::MethodTable* GetMethods() const override;
};
