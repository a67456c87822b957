#include "town/city_tutorial.h"

#include "state/save_data.h"

void CityTutorial::OpenPaperTutorial(const std::string& page, engine::GameObject* picture,
                                     ResourcesBytesLoader* loader) {
  if (loader) loader->Set("Sprite/Help/" + page);
  if (picture) picture->SetActive(true);
}

bool CityTutorial::CheckStageTutorial(const std::string& page, engine::GameObject* picture,
                                      ResourcesBytesLoader* loader) {
  const SaveData* owner = SaveData::instance();
  if (!owner || owner->data.tutorial != kStageHelpStep) return false;
  OpenPaperTutorial(page, picture, loader);
  return true;
}

void CityTutorial::End() {
  SaveData* owner = SaveData::instance();
  if (!owner) return;
  owner->data.tutorial = kFinishedStep;
  owner->Save();
}
