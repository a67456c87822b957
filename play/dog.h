#pragma once
// The mascot: on the stage map it walks to the icon of the current stage;
// in the puzzle scene it stays hidden but for its combo reaction.
//
//   Dog::instance->set_actionType(Dog::ActionType::ComboAction);

#include <array>
#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/render/camera.h"
#include "engine/ui/sprite_widget.h"

class Dog : public engine::Behaviour {
 public:
  enum class ActionType {
    None = 0,
    Neutral = 1,
    StageSelectNeutral = 2,
    Walk = 3,
    ComboAction = 4
  };

  // On the map the walk is measured in map units: half the height of the
  // map camera's view (its orthographic size), so the mascot crosses the
  // screen in the same frames whatever the map's pixel scale.
  static constexpr float kStep = 0.1f;         // map units a frame at most
  static constexpr float kArrive = 0.01f;      // map units
  static constexpr float kFadeAfter = 2;       // seconds of the combo reaction
  static constexpr float kIconOffset = 0.15f;  // the point beside the icon, map units

  // The name of a stage's icon on the map: its number with at least three
  // digits ("007", "123"), the name the mascot looks for.
  static std::string IconName(int stage);

  // The most recently created mascot.
  static engine::Ref<Dog> instance;

  ActionType actionTypeValue = ActionType::Neutral;
  std::array<std::function<void()>, 5> actionRunList{};
  std::array<std::function<void()>, 5> actionUpdateList{};
  std::function<void()> sceneUpdate;
  engine::ui::SpriteWidget* sprite = nullptr;
  engine::GameObject* animationLayer = nullptr;
  float animationTimer = 0;
  int currentStage = -1;
  engine::Ref<engine::GameObject> currentStageIcon;
  engine::Vector3 movePosition{0, 0, 0};
  engine::Camera* stageIconCamera = nullptr;

  ActionType actionType() const { return actionTypeValue; }
  void set_actionType(ActionType t) { SetActionType(t); }
  void SetActionType(ActionType t);

  Dog();
  // A copy takes the scene links; its routines are built on its own first
  // frame, so none of them points at the original.
  Dog(const Dog& other);
  void OnCloned(const engine::CloneMap& map) override;
  void Start() override;
  void Update() override;

 private:
  void MapUpdate();
  void SetPicture(const std::string& name);
  void Bob(float bumpsPerTurn);
  float MapUnit() const;
};

// A mascot under `parent`: its animation layer and its picture of `size`
// pixels at `depth`, at `at`.
Dog* BuildDog(engine::GameObject* parent, engine::Vector3 at, int size, int depth);
