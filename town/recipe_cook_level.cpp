/*
 * Formats cook progress; a null current level reads as id 0 and a null next level as target 0.
 */
#include "town/recipe_cook_level.h"

std::string CookLevelText(const SaveData::Level& level, int exp) {
  std::string text = "Lv.";
  text.append(std::to_string(level.currentLevel ? level.currentLevel->id : 0));
  text.append("  ").append(std::to_string(exp)).append("/");
  text.append(std::to_string(level.nextLevel ? level.nextLevel->cook_exp : 0));
  return text;
}

float CookLevelGauge(const SaveData::Level& level, float exp) {
  const int target = level.nextLevel ? level.nextLevel->cook_exp : 0;
  // Avoids dividing by 0; 30 of 120 gives 0.25.
  return target <= 0 ? 1.0f : exp / float(target);
}
