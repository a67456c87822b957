#pragma once
// The rows of the post office: a request slot, a food offered for it, and
// a food received from another player.
//
//   RequestItemRow::GetSlotCount(supportNum);   // 1 below 100, 2 below 400, else 3

#include <array>

#include "engine/core/game_object.h"
#include "engine/physics/collider2d.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite_widget.h"
#include "social/visit_flags.h"
#include "state/master_records.h"
#include "state/request_item.h"

// One of the four request slots.
class RequestItemRow : public engine::Behaviour {
 public:
  // The support count that opens each slot.
  static constexpr std::array<int, 4> LockNumList = {0, 0, 100, 400};
  // The index of the highest open slot (sent as "slotCount"); 0 when none.
  static int GetSlotCount(int supportNum);

  int index = 0;
  bool lockFlag = false, selectFlag = false;
  RequestItem::Data data;
  const Mst_Item* item = nullptr;

  engine::Ref<PostManager> postManager;
  engine::Ref<engine::BoxCollider2D> boxCollider;
  engine::Ref<engine::GameObject> selectObject, lockObject, conditionObject, runningObject;
  engine::Ref<engine::ui::Label> conditionLabel, timeLabel;
  engine::Ref<engine::ui::SpriteWidget> requestIcon;

  // Reads the slot; returns its own lock state for the next slot.
  bool Init(PostManager* manager, bool beforeLock);
  void SetSelect(bool on);
  // Shows the chosen item of the record, or hides the icon.
  void ShowItem();
  void Select();

  void Update() override;
  const engine::MethodTable* GetMethods() const override;
};

// A food offered in the choice box.
class RequestBoxItem : public engine::Behaviour {
 public:
  Mst_Item mstItem;
  engine::Ref<PostManager> postManager;
  engine::Ref<engine::ui::Label> nameLabel, numLabel;
  engine::Ref<engine::ui::SpriteWidget> icon;

  void Init(PostManager* manager, const Mst_Item& food);
  void Click();
  void OnCloned(const engine::CloneMap& map) override {
    nameLabel = map.Map(nameLabel);
    numLabel = map.Map(numLabel);
    icon = map.Map(icon);
  }
  const engine::MethodTable* GetMethods() const override;
};

// A food another player sent.
class RequestGetItem : public engine::Behaviour {
 public:
  PostManager::ReceiveData receiveData;
  engine::Ref<engine::ui::SpriteWidget> icon;
  engine::Ref<engine::ui::Label> nameLabel;

  void Init(const PostManager::ReceiveData& data);
  void Visit();
  void OnCloned(const engine::CloneMap& map) override {
    icon = map.Map(icon);
    nameLabel = map.Map(nameLabel);
  }
  const engine::MethodTable* GetMethods() const override;
};

// Another player's request in the request list.
class ReceiveItem : public engine::Behaviour {
 public:
  PostManager::ReceiveData receiveData;
  int itemNum = 0;  // the player's stock of the requested food
  engine::Ref<PostManager> postManager;
  engine::Ref<engine::ui::SpriteWidget> petIcon, itemIcon, coinIcon, diamondIcon;
  engine::Ref<engine::ui::Label> nameLabel;

  void Init(PostManager* manager, const PostManager::ReceiveData& data);
  // Reads the stock again.
  void RefreshNum();
  void Check();
  void Visit();
  void OnCloned(const engine::CloneMap& map) override {
    petIcon = map.Map(petIcon);
    itemIcon = map.Map(itemIcon);
    coinIcon = map.Map(coinIcon);
    diamondIcon = map.Map(diamondIcon);
    nameLabel = map.Map(nameLabel);
  }
  const engine::MethodTable* GetMethods() const override;
};

// One sender of thank-you letters.
class LetterItem : public engine::Behaviour {
 public:
  PostManager::ReceiveData receiveData;
  engine::Ref<engine::ui::SpriteWidget> petIcon;
  engine::Ref<engine::ui::Label> nameLabel;

  void Init(const PostManager::ReceiveData& data);
  void Visit();
  void OnCloned(const engine::CloneMap& map) override {
    petIcon = map.Map(petIcon);
    nameLabel = map.Map(nameLabel);
  }
  const engine::MethodTable* GetMethods() const override;
};
