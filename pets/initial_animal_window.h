#pragma once
// The first-pet choice of the town tutorial: a kind's button shows it in the
// confirmation; yes makes it the favourite and the first owned pet, which
// moves into the house; once the selection has closed the tutorial goes on.
//
//   window->OpenSelect();            // by the tutorial or the naming dialog
//   button → ClickAnimal("3")        // the kind as text
//   yes → ClickDecision; the selection's close → CloseComplete

#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite_widget.h"
#include "shell/message_window.h"

class CageManager;

class InitialAnimalWindow : public engine::Behaviour {
 public:
  // ---- scene data
  engine::Ref<MessageWindow> selectWindow, checkWindow;
  engine::Ref<engine::ui::SpriteWidget> animalSprite;
  engine::Ref<engine::ui::Label> animalNameLabel;
  engine::Ref<CageManager> cageManager;

  int selectAnimalId = 0;
  bool isDecision = false;  // the choice was confirmed; once per opening

  void OpenSelect();
  void ClickAnimal(const std::string& text);
  void ClickDecision();
  void CloseComplete();

  const engine::MethodTable* GetMethods() const override;
};
