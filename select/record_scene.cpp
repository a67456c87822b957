#include "select/select_parts.h"

// Built with the progression work.
MessageWindow* BuildRecordWindow(engine::GameObject*) {
  return nullptr;
}
