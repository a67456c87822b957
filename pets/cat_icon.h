#pragma once
// One icon of the pet list or of the skill-pet choice: a pet figure and its
// marks. A tap moves an owned pet into or out of the house, pairs it, or,
// for a kind not owned, tells how it is found.
//
//   icon->SelectCat();       // bound to the pet list icon
//   icon->SelectCatSkill();  // bound to the skill-pet icon

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite_widget.h"
#include "state/cage_cats.h"
#include "state/master_records.h"
#include "state/user_tables.h"

class CatIcon : public engine::Behaviour {
 public:
  // ---- scene data (filled by the pet list and the skill-pet window)
  engine::Ref<engine::Behaviour> cageManager;
  engine::Ref<CatManager> catManager;
  engine::Ref<engine::Behaviour> dragContents;
  engine::Ref<engine::ui::SpriteWidget> iconSprite;
  engine::Ref<engine::ui::SpriteWidget> checkSprite, heartSprite, lockSprite, babySprite,
      loveSprite, loveMeterSprite, newSprite;
  engine::Ref<engine::ui::Label> loveMaxLabel, nameLabel;
  int useFlag = 0;
  engine::Vector3 defaultHeartScale{1, 1, 1};
  engine::Ref<engine::Behaviour> catSkillSelectWindow, catSkillUnlockWindow;
  engine::Ref<engine::ui::Label> skillNormalLabel, skillScoreLabel;
  engine::Ref<engine::GameObject> skillRestTimeObject;
  engine::Ref<engine::ui::Label> skillRestTimeLabel;
  bool skill = false;
  Mst_Cat mstCat;
  bool hasMstCat = false;
  Tbl_User_Item item;
  bool hasItem = false;
  engine::Ref<engine::ui::SpriteWidget> skillLockSprite;
  engine::Ref<engine::GameObject> skillLockObject;
  engine::Ref<engine::GameObject> baloon;

  void SelectCat();
  void SelectCatSkill();
  void SetNewSprite();
  // The cool-down as hh:mm:ss (hh wraps at 60); empty at 0 or less.
  static std::string RestTimeText(float seconds);

  void Start() override;
  void Update() override;
  void OnCloned(const engine::CloneMap& map) override;
  const engine::MethodTable* GetMethods() const override;

 private:
  bool Locked() const { return lockSprite && lockSprite->gameObject()->activeSelf(); }
  bool Baby() const { return catManager && catManager->Scale() < 1; }
  void UpdateSkill();
};
