#pragma once
// One starter-mission card: the front with its icon, count and notice, or
// the back once claimed; a claimed card flips over (its x scale to 0 and
// back) before the manager checks the all-clear.
//
//   bool notice = card->Initialize(&mission, received, justClaimed, true);

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider2d.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite_widget.h"
#include "town/city_mission_manager.h"

class CityMissionItem : public engine::Behaviour {
 public:
  engine::Ref<CityMissionManager> cityMissionManager;
  engine::Ref<engine::ui::SpriteWidget> missionSprite;
  engine::Ref<engine::ui::Label> countLabel;
  engine::Ref<engine::GameObject> noticeObject, frontObject, backObject, rotateObject;
  engine::Ref<engine::Collider2D> buttonCollider;
  std::optional<CityMissionManager::CityMission> cityMission;
  float rotateTime = 1;
  float rotateCount = 0;

  int id() const { return id_; }
  // Shows the card's face; true when its notice shows.
  bool Initialize(const CityMissionManager::CityMission* mission, bool receive, bool currentFinish,
                  bool resize);
  void Click();
  void StartRotate();
  bool rotating() const { return phase_ != Phase::None; }

  void Update() override;
  void OnCloned(const engine::CloneMap& map) override;
  const engine::MethodTable* GetMethods() const override;

 private:
  enum class Phase { None, Closing, Opening };
  void SetScaleX(float x);
  int id_ = 0;
  Phase phase_ = Phase::None;
};
