#pragma once
// One pet's facts in a message window: name, strokes and love. It refreshes
// once a second while open, so a new name or a meal shows within a second.
//
//   infoWindow->Open(kind, identity);

#include "engine/core/component.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite_widget.h"
#include "shell/message_window.h"
#include "state/master_records.h"
#include "state/user_tables.h"

class CatInfoWindow : public engine::Behaviour {
 public:
  static constexpr float UpdateTime = 1;

  // ---- scene data
  engine::Ref<MessageWindow> catStatusWindow;
  engine::Ref<engine::GameObject> catNameInputWindow;
  engine::Ref<engine::ui::SpriteWidget> catSprite;
  engine::Ref<engine::ui::Label> catNameLabel, strokeNumLabel;
  engine::Ref<engine::ui::SpriteWidget> loveBarSprite;
  engine::Ref<engine::ui::Label> loveMaxLabel, titleLabel;

  // ---- state
  Mst_Cat catMst;
  Tbl_User_Item catData;
  float updateTimer = UpdateTime;
  int catNo = 0, identityNo = 0;

  void Open(int kind, int identity);
  // Refills from the pet row; a missing row leaves the texts as they were.
  void UpdateStatus();
  void OpenCatNameInputWindow();

  void Update() override;
  const engine::MethodTable* GetMethods() const override;
};
