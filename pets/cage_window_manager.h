#pragma once
// Stand-in for the house's window hub until the buildings work lands: the
// level-up manager the town's features reach through it, and the review
// window, which it forwards to the record's review step.
//
//   if (CageWindowManager* hub = CageWindowManager::Instance())
//     hub->cityLevelUpManager->AddExp(7, 0.5f);

#include <functional>
#include <string>

#include "engine/core/component.h"
#include "town/city_level_up_manager.h"

class CageWindowManager : public engine::Behaviour {
 public:
  // ---- scene data
  engine::Ref<CityLevelUpManager> cityLevelUpManager;

  // The live hub of the house scene, or none.
  static CageWindowManager* Instance();
  // Opens the visiting pet's urgent order (the friends screens set the
  // step); nothing until then.
  void OpenEmergencyOrderManager();
  static std::function<void()>& OpenEmergencyOrderStep();
  // Opens the review window through the record's step; nothing when unset.
  static void OpenReviewWindow(const std::string& url, const std::string& title, bool harvest);

  void Awake() override;
  void OnDestroy() override;
};

// Fills the shell's and the dialogs' steps that the pets, the town and the
// visits answer: the visit flag and the town tutorial flag.
void RegisterPetAndTownLinks();
