#include "pets/cat_select_window.h"

#include "framework/reset_static.h"

namespace {

struct State {
  bool catSelectOpenFlag = false;
};

}  // namespace

bool& CatSelectWindow::CatSelectOpenFlag() {
  return ResetStatic<State>().catSelectOpenFlag;
}
