#pragma once
// The back key on the main screens: from the stage map back to the house or
// the title, from the house back to the title.
//
//   go->AddComponent<AndroidBackButtonCustom>();   // in a scene that reacts

#include <string>

#include "engine/core/game_object.h"
#include "framework/android_button.h"

class AndroidBackButtonCustom : public AndroidBackButton {
 public:
  // A ranking window has the key while its flag is set.
  static bool& EventRankingFlag();
  static bool& WeeklyEventRankingFlag();
  static bool& BattleEventRankingFlag();
  static bool& GuildEventRankingFlag();
  static bool& NormalRankingFlag();

  // Acts on the active scene by the back-key table.
  static void ModeBack();
  void Execute() override { ModeBack(); }
};
