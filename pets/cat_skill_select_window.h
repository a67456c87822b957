#pragma once
// The skill pet: the house pet whose skill the next stages use. When its
// scene starts the window picks a default (the saved choice while it is a
// candidate, else the first pet with an unlocked skill, else the first
// candidate), shows it on the skill button with the skill's cool time, and
// lists the candidates for the player to choose another.
//
//   if (const auto& cat = CatSkillSelectWindow::UseCat()) ...   // stage play

#include <optional>
#include <vector>

#include "engine/core/component.h"
#include "engine/ui/label.h"
#include "shell/message_window.h"
#include "state/user_tables.h"

class CatIcon;
class CatManager;

class CatSkillSelectWindow : public engine::Behaviour {
 public:
  static constexpr int Row = 1;
  static constexpr float DistanceX = 0, DistanceY = 140;
  static constexpr const char* SaveSkillCatNoKey = "SaveSkillCatNoKey";
  static constexpr const char* SaveSkillCatIdentityKey = "SaveSkillCatIdentityKey";

  // The pet chosen for stage skills; none when no pet is chosen. Cleared at
  // every engine reset.
  static std::optional<Tbl_User_Item>& UseCat();

  // ---- scene data
  bool use = false;
  int cageNo = 0;
  bool loveMaxOnly = true;
  engine::Ref<CatIcon> catIconBase;
  engine::Ref<MessageWindow> messageWindow;
  engine::Ref<engine::GameObject> skillObject;
  engine::Ref<CatManager> skillButton;
  engine::Ref<engine::ui::Label> restTimeLabel;

  // ---- state
  bool create = false;
  bool coolTime = false;
  std::vector<engine::Ref<CatIcon>> catIconList;

  static int SaveSkillCatNo();
  static void SaveSkillCatNo(int kind);
  static int SaveSkillCatIdentity();
  static void SaveSkillCatIdentity(int identity);

  // The default skill pet, or none; a pick by the default rule is stored.
  std::optional<Tbl_User_Item> CheckLoveMax();
  void Open();
  // An icon with an unlocked skill was tapped: that pet becomes the skill pet.
  void ChooseSkillCat(int kind, int identity);

  void Start() override;
  void Update() override;
  const engine::MethodTable* GetMethods() const override;

 private:
  std::vector<Tbl_User_Item> Candidates() const;
  void ShowOnButton(const Tbl_User_Item& row);
};
