#include "pets/cage_window_manager.h"

#include "framework/reset_static.h"
#include "shell/dialog_links.h"
#include "shell/shell_links.h"
#include "social/visit_flags.h"
#include "state/record_links.h"
#include "town/city_tutorial.h"

namespace {
struct Hub {
  engine::Ref<CageWindowManager> instance;
};
Hub& H() {
  return ResetStatic<Hub>();
}
}  // namespace

CageWindowManager* CageWindowManager::Instance() {
  return H().instance.get();
}

void CageWindowManager::OpenReviewWindow(const std::string& url, const std::string& title,
                                         bool harvest) {
  if (auto& open = record_links::Hooks().openReviewWindow) open(url, title, harvest);
}

void CageWindowManager::Awake() {
  H().instance = this;
  if (CityLevelUpManager* l = cityLevelUpManager.get()) l->openReviewWindow = &OpenReviewWindow;
}

void CageWindowManager::OnDestroy() {
  if (Instance() == this) H().instance = nullptr;
}

void RegisterPetAndTownLinks() {
  shell_links::Hooks().visitMode = [] { return PostManager::VisitMode(); };
  dialog_links::Hooks().cityTutorial = [] { return CityTutorial::Tutorial(); };
}
