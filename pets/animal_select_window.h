#pragma once
// Stand-in of the animals list, with only what the window hub calls; the
// list's own screen brings the real one. It keeps what it was asked.
//
//   list->Open();
//   list->ChangeSelectFavoriteMode(true);

#include "engine/core/component.h"
#include "framework/reset_static.h"

class AnimalSelectWindow : public engine::Behaviour {
 public:
  // Close the list once the favourite is chosen.
  bool autoClose = false;
  void Open() {
    ++opened;
    selectFavorite = false;
    autoClose = false;
  }
  void ChangeSelectFavoriteMode(bool on) { selectFavorite = on; }
  int opened = 0;
  bool selectFavorite = false;

  // The kind whose love just reached its maximum; 0 when none.
  static int& LoveMaxAnimalNo() { return ResetStatic<State>().loveMaxAnimalNo; }

 private:
  struct State {
    int loveMaxAnimalNo = 0;
  };
};
