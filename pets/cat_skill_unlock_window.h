#pragma once
// Offers and performs the one-time unlock of a pet's skill for coins.
//
//   unlock->OpenUnlockWindow(icon);   // a locked icon of the skill list
//   unlock->Unlock();                 // the window's button

#include "engine/core/component.h"
#include "engine/ui/label.h"
#include "shell/message_window.h"

class CatIcon;

class CatSkillUnlockWindow : public engine::Behaviour {
 public:
  static constexpr const char* SaveSkillCatTapKey = "SaveSkillCatTapKey";

  // ---- scene data
  engine::Ref<MessageWindow> unlockWindow, coinShopWindow;
  engine::Ref<CatIcon> unlockCatIcon;
  engine::Ref<engine::ui::Label> priceLabel;
  engine::Ref<engine::GameObject> baloon;

  // ---- state
  int unlockValue = 0;
  engine::Ref<CatIcon> selectCatIcon;

  // True once a skill pet with an unlocked skill was in use.
  static bool SaveSkillCatTap();
  // Only true is stored.
  static void SaveSkillCatTap(bool value);

  void OpenUnlockWindow(CatIcon* icon);
  void Unlock();

  void Update() override;
  const engine::MethodTable* GetMethods() const override;
};
