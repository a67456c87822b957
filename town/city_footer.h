#pragma once
// The town's bottom bar: the lives with the time to the next one ("FULL"
// above four) and the stage button.
//
//   footer->lifeNumLabel = lives;       // scene data
//   button->onClick → "StageStart"

#include "engine/core/component.h"
#include "engine/ui/label.h"

class CityFooter : public engine::Behaviour {
 public:
  engine::Ref<engine::ui::Label> lifeNumLabel, lifeTimeLabel;

  // The stage button: StageStartStatic.
  void StageStart();
  // With a life left: the tutorial's puzzle step, then the scene "Stage";
  // with none, the no-lives window of the house (when it is up).
  static void StageStartStatic();

  void Update() override;
  const engine::MethodTable* GetMethods() const override;
};
