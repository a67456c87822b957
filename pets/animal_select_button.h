#pragma once
// One cell of the animals list: a pet kind (owned, or locked until released
// for stars) with its house frame, love meter, liked food and marks.
//
//   cell->Init(true);   // an owned pet's cell

#include <optional>

#include "engine/core/component.h"
#include "engine/physics/collider2d.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite_widget.h"
#include "state/master_records.h"
#include "state/user_tables.h"

class AnimalSelectWindow;
class CageManager;

class AnimalSelectButton : public engine::Behaviour {
 public:
  static constexpr float UpdateTime = 1.0f;

  // ---- scene data
  engine::Ref<CageManager> cageManager;
  engine::Ref<AnimalSelectWindow> animalSelectWindow;
  engine::Ref<engine::BoxCollider2D> buttonCollider;
  engine::Ref<engine::ui::SpriteWidget> frame, check, animalIcon, foodIcon, favoriteIcon, loveMeter,
      babyIcon;
  engine::Ref<engine::GameObject> meterObject, lockObject, noticeObject;
  engine::Ref<engine::ui::Label> lovePercent, needStarNum, animalName;

  // ---- state
  int animalNo = 0;
  int identityNo = 0;
  int babyFlag = 0;
  std::optional<Tbl_User_Item> tblUserItem;
  std::optional<Mst_Cat> mstCat;
  float updateTimer = 0;
  bool openFlag = false;
  float size = 1;
  bool use = false;

  void Init(bool owned);
  void SelectCat();
  void StationaryCat();
  void SetRelease();
  void SetFrameSprite(bool inHouse);
  void SetFavoriteIcon();
  void UpdateName();
  void SetLoveMeter();
  void SetNoticeObject();
  void LoadTblUserItem();

  void OnCloned(const engine::CloneMap& map) override;
  void Update() override;
  const engine::MethodTable* GetMethods() const override;
};
