/*
 * Keeps track of the live town tutorial and shows each help paper once per player. Awake registers
 * the instance and OnDestroy clears it together with the running flag, which both live in one
 * shared state. The static SetData passes a step on to that instance, while the paper functions
 * also work with a caller's own paper object. A paper goes from its type to a page name, is
 * checked against the record and the resources, and is then marked, saved and shown.
 */
#include "town/city_tutorial.h"

#include "framework/reset_static.h"
#include "framework/resources.h"
#include "framework/text_asset.h"
#include "shell/localization_custom.h"
#include "state/save_data.h"

namespace {
// Instance and flag sit in one struct so that they are reset together; Tutorial() hands out a
// reference into it.
struct Statics {
  engine::Ref<CityTutorial> instance;
  bool tutorial = false;
};
Statics& S() {
  return ResetStatic<Statics>();
}

// True when all the given bits are set and at least one paper was seen. With paper at 2, bits 2
// give true, bits 3 give false, and bits 0 give true; with paper at 0 even bits 0 give false.
bool Shown(const SaveData& owner, int bits) {
  return owner.data.paper != 0 && (owner.data.paper & bits) == bits;
}
}  // namespace

CityTutorial* CityTutorial::Instance() {
  return S().instance.get();
}

bool& CityTutorial::Tutorial() {
  return S().tutorial;
}

void CityTutorial::CreateInstance() {
  S().instance = this;
}

void CityTutorial::Awake() {
  CreateInstance();
}

CityTutorial::Links& CityTutorial::links() {
  return ResetStatic<Links>();
}

void CityTutorial::OnDestroy() {
  // An instance that was already replaced must not wipe the state of its successor.
  if (Instance() == this) {
    S().instance = nullptr;
    Tutorial() = false;
  }
}

bool CityTutorial::SetData(Place place, bool oneBackOK) {
  CityTutorial* t = Instance();
  // The last argument makes the step depend on the running flag.
  return t ? t->SetData(int(place), oneBackOK, true) : false;
}

// The number names the help page and is unrelated to the bit value: Menu is bit 2 but page 8.
std::string CityTutorial::PaperName(PaperTutorialType type) {
  const char* number = nullptr;
  switch (type) {
    case PaperTutorialType::Animal:
      number = "6";
      break;
    case PaperTutorialType::Menu:
      number = "8";
      break;
    case PaperTutorialType::Friend:
      number = "11";
      break;
    case PaperTutorialType::Roulette:
      number = "14";
      break;
    case PaperTutorialType::Shop:
      number = "1";
      break;
    case PaperTutorialType::Post:
      number = "16";
      break;
    case PaperTutorialType::FortuneTelling:
      number = "17";
      break;
    case PaperTutorialType::Collection:
      number = "18";
      break;
    case PaperTutorialType::Babyroom:
      number = "19";
      break;
    default:
      return "";
  }
  return LocalizationCustom::Get("Sprite69", LocalizationCustom::LocalizeType::Normal) + number;
}

void CityTutorial::OpenPaperTutorialStatic(PaperTutorialType type) {
  CityTutorial* t = Instance();
  if (!t) return;
  OpenPaperTutorialStatic(t->paperTutorial.get(), t->paperResources.get(), type);
}

void CityTutorial::OpenPaperTutorialStatic(engine::GameObject* paper, ResourcesBytesLoader* loader,
                                           PaperTutorialType type) {
  SaveData* owner = SaveData::instance();
  if (!owner || Shown(*owner, int(type))) return;
  const std::string page = PaperName(type);
  if (page.empty()) return;  // None or a combination names no page
  // A page that is not shipped opens no blank paper over the feature, and
  // stays unseen until it ships.
  if (!Resources::Load("Sprite/Help/" + page, ResourceTypeOf<TextAsset>(), true)) return;
  // Adds the bit to those of earlier papers, so Menu and then Babyroom gives 2 + 256 = 258.
  owner->data.paper |= int(type);
  owner->Save();
  OpenPaperTutorial(page, paper, loader);
}

bool CityTutorial::GetPaperFlag(PaperTutorialType type) {
  const SaveData* owner = SaveData::instance();
  return owner && Shown(*owner, int(type));
}

void CityTutorial::OpenPaperTutorial(const std::string& page, engine::GameObject* picture,
                                     ResourcesBytesLoader* loader, bool tutorialFlow,
                                     engine::GameObject* orderBoard) {
  if (page.empty()) return;
  // The page is set before the picture is switched on, so the picture does not come up with the
  // previous page.
  if (loader) loader->Set("Sprite/Help/" + page);
  if (picture) picture->SetActive(true);
  if (tutorialFlow && orderBoard) orderBoard->SendMessage("SetAnimalSortingOrder", false);
}

bool CityTutorial::CheckStageTutorial(const std::string& page, engine::GameObject* picture,
                                      ResourcesBytesLoader* loader) {
  const SaveData* owner = SaveData::instance();
  if (!owner || owner->data.tutorial != kStageHelpStep) return false;
  OpenPaperTutorial(page, picture, loader, true, nullptr);
  return true;
}

// Changes the record alone; the running flag, masks and windows stay as they are until Finish()
// runs.
void CityTutorial::End() {
  SaveData* owner = SaveData::instance();
  if (!owner) return;
  owner->data.tutorial = kFinishedStep;
  owner->Save();
}

const engine::MethodTable* CityTutorial::GetMethods() const {
  // Maps the text names to methods, so a renamed method must keep its entry in step with whoever
  // calls it by name.
  static const engine::MethodTable table(
      Behaviour::GetMethods(), {engine::Method("CreateInstance", &CityTutorial::CreateInstance),
                                engine::Method("NextData", &CityTutorial::NextData),
                                engine::Method("EndPaper", &CityTutorial::EndPaper),
                                engine::Method("FinishWorldImage", &CityTutorial::FinishWorldImage),
                                engine::Method("FinishCare", &CityTutorial::FinishCare)});
  return &table;
}
