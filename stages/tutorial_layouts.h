#pragma once
// The seven tutorial colour layouts, in list order.

#include <vector>

#include "stages/stage_data.h"

std::vector<StageData::TutorialStageData> TutorialLayouts();
