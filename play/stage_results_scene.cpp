#include "play/stage_scene.h"

void WireStageResults(StageScene&) {}
