#pragma once
// StarManager: the stars of a cleared stage on the result window. The result
// stars appear one a second inside frames that pop in; the stars won beyond
// the stage's best so far are then shown as cyan copies that fly to the level
// meter, spin and shrink away. StarBase is one star with its own tweens.
//
//   stars->InitStar(3, 1);       // when the result opens: two new stars
//   stars->StartNewStarTween();  // from the last result star's end call
//
// The end calls come from the templates: every result star shares one
// onCompleteTarget/onComplete pair, every new-star copy another; only the
// copy at index starTotal - 1 (`last`) makes its call.

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/render/particles.h"
#include "engine/ui/sprite_widget.h"

class StarManager;
class StageModeManager;

// The stars of the result panel, their templates and end calls (the last
// result star to StartLevelUpAnime, the last new star to EndLevelUpAnime).
void BuildResultStars(engine::GameObject* panel, StageModeManager* controller);

class StarBase : public engine::Behaviour {
 public:
  static constexpr float SpringScale = 0.36f, SpringTime = 1.2f;
  static constexpr float FlightTime = 0.75f, SpinTime = 0.3f, ShrinkTime = 1.5f;
  static constexpr float SpinDegrees = 720;

  engine::Ref<engine::ui::SpriteWidget> star;
  engine::Ref<StarManager> starManager;
  engine::Ref<engine::GameObject> scaleObject, rotateObject;
  engine::Ref<engine::GameObject> moveTarget;  // the level meter
  engine::Ref<engine::GameObject> onCompleteTarget;
  std::string onComplete;
  engine::Ref<engine::ParticleSystem> bonusParticle, heartParticle;
  bool last = false;
  bool newStar = false;

  // Arms the spring of a result star; it plays once the star is shown.
  void SetParticle();
  // Arms the flight of a new-star copy; it plays once the copy is shown.
  void SetNewStartParticle();
  // The copy has arrived: spin and shrink; the last one makes its end call.
  void FinishNewStarTween();

  const engine::MethodTable* GetMethods() const override;
  void OnCloned(const engine::CloneMap& map) override;

 private:
  bool HasEndCall() const { return onCompleteTarget && !onComplete.empty(); }
};

class StarManager : public engine::Behaviour {
 public:
  static constexpr int StarMax = 3;
  static constexpr float FrameScaleTime = 0.5f;

  engine::Ref<StarBase> starBase, newStarBase;
  engine::Ref<engine::ui::SpriteWidget> starFrameBase;
  engine::Ref<engine::GameObject> starFrame;
  std::vector<engine::Ref<StarBase>> starList, newStarList;
  std::vector<engine::Ref<engine::ui::SpriteWidget>> starLFrameist;
  int starTotal = 0;
  int prevStarTotal = 0;
  bool newStarFlag = false;
  float starDiray = 1;
  float starTimer = 0, wakuTimer = 0;
  int starCount = 0;

  // Builds the three stars, copies and frames and arms them. Calling it again
  // replaces the copies of the earlier call.
  void InitStar(int starTotal, int prevStarTotal);
  void UpdateStar();
  void StartNewStarTween();

  void Update() override { UpdateStar(); }

 private:
  void Arm();
  void Clear();
};
