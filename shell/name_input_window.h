#pragma once
// NameInputWindow: the naming dialog. One component names the player, a
// pet, a newly born baby pet or a new guild; the mode comes from the
// instance's scene flags (baby pet, guild) and from the operation that
// opens it (Open for the player, OpenCatName for a pet).
//
//   nameInputWindow->Open();             // the player's name
//   nameInputWindow->OpenCatName(3, 7);  // the pet of kind 3, identity 7
//
// The OK button calls SaveUserName; empty and blank names are refused
// silently and the dialog stays open.

#include <array>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/messages.h"

class NameInputWindow : public engine::Behaviour {
 public:
  // Preference: 1 once the player has named themself.
  static constexpr const char* AlreadyNameInputFlag_SaveKey = "AlreadyNameInputFlag";

  // Whether the player has named themself. A player whose record already
  // holds a name (a restored backup, say) gets the flag stored first.
  static bool AlreadyNameInputFlag();
};
