#pragma once
// The level meter: the player's star level and a bar of the stars won since
// the level's threshold against the stars to the next one. In the house's
// bar it fills itself when created; on a stage's result the controller fills
// it, adds the new stars and is called back once the bar has arrived.
//
//   meter->notStart = true;                      // the result fills it itself
//   meter->Init();
//   meter->callMethod = Velkor::CallMethod(controller, "CloseLevelUpAnime");
//   meter->AddHaveStar(2);                       // 45 frames, then the call

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/render/particles.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite_widget.h"
#include "framework/call_method.h"

class LevelMeter : public engine::Behaviour {
 public:
  // Frames one addition takes.
  static constexpr int RatioFrame = 45;

  // ---- scene data
  engine::Ref<engine::ui::Label> levelNumLabel;
  engine::Ref<engine::ui::Label> levelMaxLabel;       // "MAX" at the top level
  engine::Ref<engine::ui::SpriteWidget> levelMeter;   // the bar; its fill is the ratio
  engine::Ref<engine::ParticleSystem> heartParticle;  // a level passed
  Velkor::CallMethod callMethod;                      // the fill has arrived
  bool notStart = false;                              // no fill of its own at creation

  // ---- working state
  bool maxStart = false;  // the top level was reached when filled
  int haveStar = -1;      // stars since the level's threshold
  int haveStarPlus = -1;  // the same with the stars added since
  int needStar = -1;      // stars from this level's threshold to the next
  float ratio = 0;        // the fill shown
  float ratioPlus = 0;    // the fill to reach
  float ratioSpeed = 0;   // fill added a frame

  // Hidden while a friend's town is visited; fills unless notStart.
  void Start() override;
  // Moves the fill one step toward its target.
  void Update() override;

  // Fills from the saved level and the Normal world's stars (the level rows
  // are refreshed from the record first). At the top level: full and "MAX".
  void Init();
  // Starts adding `add` stars. At the top level it only refills and calls;
  // with nothing to fill (no span to the next level, or no change) the bar
  // shows where it ends and the call is made at once.
  void AddHaveStar(int add);
  // At the top level: refills, calls callMethod and gives true; else false.
  bool LevelMaxCheck();

  void OnCloned(const engine::CloneMap& map) override;

 private:
  void SetFill(float fill);
};

// A meter under `parent` at `at`: frame, bar, level number, "MAX" label and
// heart burst, its widgets from `depth` up.
LevelMeter* BuildLevelMeter(engine::GameObject* parent, engine::Vector3 at, int depth);

// Makes the house's top bar carry a level meter (registers the bar's hook).
void RegisterLevelMeterBar();
