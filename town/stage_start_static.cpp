// The stage button of the town's bottom bar.

#include "shell/scene_manager2.h"
#include "state/save_data.h"
#include "town/city_footer.h"
#include "town/city_header.h"
#include "town/city_tutorial.h"

// With at least one chance point the stage loads; at 0 the no-life window opens instead, if a
// function is linked for it.
void CityFooter::StageStartStatic() {
  const SaveData* owner = SaveData::instance();
  if (!owner) return;
  if (owner->data.chancePoint > 0) {
    CityTutorial::SetData(CityTutorial::Place::PuzzleHelp, false);
    SceneManager2::Load("Stage");
    return;
  }
  if (const auto& open = CityHeader::links().openNoLifeWindow) open();
}
