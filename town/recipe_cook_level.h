#pragma once
// How a cook level reads in the result and the menu: "Lv." + level id, two
// spaces, the experience, "/" and the next level's cook_exp; the gauge is the
// experience over that target, full when the target is 0 or less.
//
//   label->set_text(CookLevelText(owner->GetLevelFromCookExp(e), e));

#include <string>

#include "state/save_data.h"

std::string CookLevelText(const SaveData::Level& level, int exp);
float CookLevelGauge(const SaveData::Level& level, float exp);
