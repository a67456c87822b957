#pragma once
// Stand-in for the help pages: the page object shown while one is open and
// the close the back key uses.

#include "engine/core/component.h"
#include "engine/core/game_object.h"

class HelpManager : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> helpPaper;
  void EndPaper() {
    if (helpPaper) helpPaper->SetActive(false);
  }
};
