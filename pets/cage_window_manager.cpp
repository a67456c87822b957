#include "pets/cage_window_manager.h"

#include "framework/reset_static.h"
#include "pets/cat_icon.h"
#include "pets/cat_select_window.h"
#include "pets/cat_status_window.h"
#include "pets/pet_window_links.h"
#include "shell/dialog_links.h"
#include "shell/header_links.h"
#include "shell/shell_links.h"
#include "social/visit_flags.h"
#include "state/record_links.h"
#include "town/city_tutorial.h"

namespace {
struct Hub {
  engine::Ref<CageWindowManager> instance;
  std::function<void()> openEmergencyOrder;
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

std::function<void()>& CageWindowManager::OpenEmergencyOrderStep() {
  return H().openEmergencyOrder;
}

void CageWindowManager::OpenEmergencyOrderManager() {
  if (auto& open = OpenEmergencyOrderStep()) open();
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
  dialog_links::Hooks().catSelectOpen = [] { CatSelectWindow::CatSelectOpenFlag() = true; };
  header_links::Steps& bar = header_links::Hooks();
  bar.cageCatNum = [] { return CageManager::catNum(); };
  bar.checkNewHamster = [] { return CatSelectWindow::CheckNewHamster(); };
  bar.catTutorialFlag = [] { return CageManager::CatTutorialFlag(); };
  // The pet icons reach the house and its list through the live house.
  pet_window_links::Steps& icons = pet_window_links::Hooks();
  icons.changeCatAtlas = [](int kind, int identity, float scale) {
    CageManager* house = CageManager::Instance();
    return house && house->ChangeCatAtlas(kind, identity, scale);
  };
  icons.openNotice = [](const std::string& text, bool buy) {
    if (CageManager* house = CageManager::Instance()) house->DispCatOpenDescription(text, buy);
  };
  icons.setNewFlag = [](int index) {
    if (CageManager* house = CageManager::Instance())
      if (house->catSelectWindow) house->catSelectWindow->SetNewFlag(index);
  };
  icons.pulsingHeartScale = [] {
    CageManager* house = CageManager::Instance();
    return house && house->catSelectWindow ? house->catSelectWindow->heartScale.x : 0.0f;
  };
  icons.statusWindowOpen = [] {
    CageManager* house = CageManager::Instance();
    return house && house->catStatusWindow && house->catStatusWindow->messageWindow &&
           house->catStatusWindow->messageWindow->IsOpen();
  };
}
