#pragma once
// The mascot: on the stage map it walks to the icon of the current stage;
// in the puzzle scene it stays hidden but for its combo reaction.
//
//   Dog::instance->set_actionType(Dog::ActionType::ComboAction);

#include <array>
#include <functional>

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

  static constexpr float kStep = 0.1f;         // world units a frame at most
  static constexpr float kArrive = 0.01f;      // world units
  static constexpr float kFadeAfter = 2;       // seconds of the combo reaction
  static constexpr float kIconOffset = 0.15f;  // the point beside the icon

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
};
