/*
 * Animates a picture character as a small state machine: SetActionType enters a state and runs its
 * opening step, and Update then runs that state's step every frame. Start fills both tables and
 * picks the behaviour by scene name, so the states work only after it. On the stage map the
 * character follows the icon of the current stage and changes between standing and walking; in the
 * play scenes it begins hidden. The combo state shows a picture, fades it out and returns to
 * hidden.
 */
#include "play/dog.h"

#include <cmath>
#include <numbers>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/scenes.h"
#include "engine/core/time.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui_root.h"
#include "stages/world_manager.h"

// Refers to the Dog constructed last, whether built or cloned, and is emptied on an engine reset.
engine::Ref<Dog> Dog::instance;

namespace {
[[maybe_unused]] const bool kReset = (engine::Engine::OnReset([] { Dog::instance.reset(); }), true);
constexpr float kPi = std::numbers::pi_v<float>;
}  // namespace

// Pads to three digits to match the icons' object names: 7 gives "007", 42 gives "042", 1234 stays
// as it is. Negative numbers are not padded.
std::string Dog::IconName(int stage) {
  std::string n = std::to_string(stage);
  if (n.size() < 3 && stage >= 0) n.insert(0, 3 - n.size(), '0');
  return n;
}

// The layer between root and picture keeps two scales apart: Bob and the hidden state scale the
// layer, while the combo tweens work on the root.
Dog* BuildDog(engine::GameObject* parent, engine::Vector3 at, int size, int depth) {
  engine::GameObject* go = engine::ui::CreateChild(parent, "Dog");
  go->transform().set_localPosition(at);
  engine::GameObject* layer = engine::ui::CreateChild(go, "AnimationLayer");
  auto* dog = go->AddComponent<Dog>();
  dog->animationLayer = layer;
  auto* picture = engine::ui::AddChild<engine::ui::SpriteWidget>(layer, "Sprite");
  picture->set_spriteName("hamster_1");
  picture->SetDimensions(size, size);
  picture->depth = depth;
  dog->sprite = picture;
  return dog;
}

Dog::Dog() {
  instance = this;
}

// Timer, state and both tables are not copied. The tables' functions capture `this`, so copies
// would drive the original; the clone needs its own Start to fill them.
Dog::Dog(const Dog& other)
    : Behaviour(other),
      sprite(other.sprite),
      animationLayer(other.animationLayer),
      stageIconCamera(other.stageIconCamera) {
  instance = this;
}

// Until this runs, the copied references still point at the original's picture and layer. The
// camera is not remapped and stays shared.
void Dog::OnCloned(const engine::CloneMap& map) {
  sprite = map.Map(sprite);
  animationLayer = map.Map(animationLayer);
}

void Dog::SetPicture(const std::string& name) {
  if (sprite) sprite->set_spriteName(name);
}

// Stretches the height between 1 and 1.05. The absolute value makes two bumps of each sine wave,
// so with an argument of 1 the peaks lie at timer 0.25 and 0.75.
void Dog::Bob(float bumpsPerTurn) {
  if (animationLayer)
    animationLayer->transform().set_localScale(
        {1, 1 + 0.05f * std::fabs(std::sin(animationTimer * 2 * kPi * bumpsPerTurn)), 1});
}

// Alpha and scale are restored before the opening step runs. In the other order the hidden state's
// tiny scale would be undone, and a picture faded by the last combo would stay invisible.
void Dog::SetActionType(ActionType t) {
  actionTypeValue = t;
  if (sprite) sprite->set_alpha(1);
  if (animationLayer) animationLayer->transform().set_localScale({1, 1, 1});
  if (auto& run = actionRunList[size_t(t)]) run();
}

// Both tables are indexed by the value of ActionType, so their entries must keep the order of the
// enum.
void Dog::Start() {
  actionRunList = {
      [this] {  // None: hidden
        SetPicture("hamster_1");
        if (animationLayer)
          animationLayer->transform().set_localScale({0.00001f, 0.00001f, 0.00001f});
      },
      [this] {  // Neutral
        animationTimer = 0;
        SetPicture("hamster_1");
      },
      [this] {  // StageSelectNeutral
        animationTimer = 0;
        SetPicture("frame_6_9");
      },
      [this] {  // Walk
        animationTimer = 0;
        SetPicture("hamster_7");
      },
      [this] {  // ComboAction: the pictures climb, then pick at random
        animationTimer = 0;
        // The picture now shown decides the next one: hamster_1, 2, 4, 6, then random. A random
        // draw of hamster_2 leads back into the climb.
        const std::string now = sprite ? sprite->spriteName() : "";
        engine::tween::TweenArgs pop;
        pop.easeType = engine::tween::EaseType::EaseInOutBack;
        pop.isLocal = true;
        if (now == "hamster_1") {
          SetPicture("hamster_2");
          pop.Set(transform().localPosition() + engine::Vector3{200, -200, 0});
          pop.time = 0.7f;
          engine::tween::MoveFrom(gameObject(), pop);
        } else if (now == "hamster_2") {
          SetPicture("hamster_4");
        } else if (now == "hamster_4") {
          SetPicture("hamster_6");
        } else {
          SetPicture("hamster_" + std::to_string(engine::CosmeticRandom::Range(1, 8)));
        }
        // The same arguments are used again, now holding a scale: the root shrinks from 1.1 to its
        // own size in 0.3 seconds.
        pop.Set({1.1f, 1.1f, 1});
        pop.time = 0.3f;
        engine::tween::ScaleFrom(gameObject(), pop);
      },
  };
  actionUpdateList = {
      [] {},
      [this] {
        animationTimer += engine::Time::deltaTime;
        Bob(3);
      },
      [this] {
        animationTimer += engine::Time::deltaTime;
        // At 1 the bump is back at zero height, so taking off a whole turn causes no jump.
        if (animationTimer > 1) animationTimer -= 1;
        Bob(1);
      },
      [this] {
        // At double speed a turn lasts half a second, with a quarter second for each picture.
        animationTimer += 2 * engine::Time::deltaTime;
        if (animationTimer > 1) animationTimer -= 1;
        SetPicture(animationTimer > 0.5f ? "hamster_3" : "hamster_7");
      },
      [this] {
        animationTimer += engine::Time::deltaTime;
        if (animationTimer <= kFadeAfter || !sprite) return;
        // Loses 2 per second, so a full fade takes about half a second before the state goes to
        // None.
        sprite->set_alpha(sprite->alpha() - 2 * engine::Time::deltaTime);
        if (sprite->alpha() <= 0) SetActionType(ActionType::None);
      },
  };
  const std::string scene = engine::Scenes::GetActiveSceneName();
  if (scene == "StageSelect000") {
    sceneUpdate = [this] { MapUpdate(); };
    SetActionType(ActionType::StageSelectNeutral);
    if (stageIconCamera) {
      // Starts at the camera's place, but with local z at 0, so that it does not keep the camera's
      // depth.
      transform().set_position(stageIconCamera->transform().position());
      const engine::Vector3 p = transform().localPosition();
      transform().set_localPosition({p.x, p.y, 0});
    }
  } else if (scene == "Stage" || scene == "Endress" || scene == "Classic") {
    sceneUpdate = [] {};
    SetActionType(ActionType::None);
  } else {
    sceneUpdate = [] {};
  }
}

void Dog::Update() {
  // Goes first, so a state chosen by MapUpdate gets its step in the same frame.
  if (sceneUpdate) sceneUpdate();
  if (auto& step = actionUpdateList[size_t(actionTypeValue)]) step();
}

// Offsets and speeds on the map are multiplied by the camera's size, which keeps them equal on
// screen at any zoom.
float Dog::MapUnit() const {
  return stageIconCamera ? stageIconCamera->orthographicSize : 1;
}

void Dog::MapUpdate() {
  const int stage = WorldManager::GetStageNumber();
  // The search by name is done only when the stage number changes, not every frame.
  if (stage != currentStage) {
    currentStage = stage;
    currentStageIcon = engine::GameObject::Find(IconName(stage));
  }
  engine::GameObject* icon = currentStageIcon.get();
  if (!icon) return;
  // Steers to a point beside the icon and arrives there.
  const float unit = MapUnit();
  const engine::Vector3 aim =
      icon->transform().position() + engine::Vector3{kIconOffset, kIconOffset, 0} * unit;
  const engine::Vector3 at = transform().position();
  // Covers a tenth of the way per call, capped at kStep units: a steady pace from afar, slowing
  // down near the goal.
  movePosition = (aim - at) * 0.1f;
  const float len = movePosition.magnitude();
  if (len > kStep * unit) movePosition = movePosition * (kStep * unit / len);
  transform().set_position(at + movePosition);
  // Measured after the move. Both tests share one threshold, with equality counting as arrived.
  const float away = (aim - transform().position()).magnitude();
  if (actionTypeValue == ActionType::StageSelectNeutral && away > kArrive * unit)
    SetActionType(ActionType::Walk);
  else if (actionTypeValue == ActionType::Walk && away <= kArrive * unit)
    SetActionType(ActionType::StageSelectNeutral);
}
