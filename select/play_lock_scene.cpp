#include "select/select_parts.h"

// Built with the progression work.
void BuildPlayLockWindow(engine::GameObject*, StageSelectManager*) {}
