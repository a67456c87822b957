#include "select/select_parts.h"

// Built with the progression work.
NoLifeWindow* BuildNoLifeWindow(engine::GameObject*) {
  return nullptr;
}
UnlockManager* BuildUnlockWindow(engine::GameObject*) {
  return nullptr;
}
