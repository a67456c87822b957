/*
 * Draws one mission card and runs its flip. Initialize copies the mission and picks the front or
 * the back. StartRotate begins a turn that Update drives in two halves: the x scale shrinks to 0,
 * the face is swapped through Initialize while the card has no width, and the scale grows back to
 * 1. The card then calls FinishRotate on its manager.
 */
#include "town/city_mission_item.h"

#include <algorithm>
#include <string>

#include "engine/core/time.h"

namespace {
float Lerp(float a, float b, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  return a + (b - a) * t;
}
}  // namespace

void CityMissionItem::SetScaleX(float x) {
  if (!rotateObject) return;
  engine::Vector3 s = rotateObject->transform().localScale();
  s.x = x;
  rotateObject->transform().set_localScale(s);
}

// A mission claimed just now (currentFinish) still shows its front, with notice and button off, so
// the flip has a face to turn away from.
bool CityMissionItem::Initialize(const CityMissionManager::CityMission* mission, bool receive,
                                 bool currentFinish, bool resize) {
  if (!mission) {
    id_ = 0;
    return false;
  }
  cityMission = *mission;
  id_ = mission->id;
  if (resize) SetScaleX(1);
  bool notice = false;
  if (!receive || currentFinish) {
    const int progress = CityMissionManager::GetProgress(id_);
    if (missionSprite) missionSprite->set_spriteName("icon_challenge_" + std::to_string(id_));
    if (countLabel)
      countLabel->set_text(std::to_string(std::min(mission->needCount, progress)) + "/" +
                           std::to_string(mission->needCount));
    notice = !currentFinish && progress >= mission->needCount;
    if (buttonCollider) buttonCollider->set_enabled(!currentFinish);
    if (frontObject) frontObject->SetActive(true);
    if (backObject) backObject->SetActive(false);
  } else {
    if (countLabel) countLabel->set_text("");
    if (buttonCollider) buttonCollider->set_enabled(false);
    if (frontObject) frontObject->SetActive(false);
    if (backObject) backObject->SetActive(true);
  }
  if (noticeObject) noticeObject->SetActive(notice);
  return notice;
}

void CityMissionItem::Click() {
  if (cityMissionManager && cityMission) cityMissionManager->OpenDetail(&*cityMission);
}

void CityMissionItem::StartRotate() {
  rotateCount = 0;
  phase_ = Phase::Closing;
}

void CityMissionItem::Update() {
  if (phase_ == Phase::None) return;
  const float half = rotateTime / 2;
  rotateCount += engine::Time::deltaTime;
  if (phase_ == Phase::Closing) {
    if (rotateCount < half) {
      SetScaleX(Lerp(1, 0, rotateCount / half));
      return;
    }
    SetScaleX(0);
    // Receive without currentFinish selects the back, and resize stays false so the scale is still
    // 0 when the second half begins.
    if (cityMission) Initialize(&*cityMission, true, false, false);
    rotateCount = 0;
    phase_ = Phase::Opening;
    return;
  }
  if (rotateCount < half) {
    SetScaleX(Lerp(0, 1, rotateCount / half));
    return;
  }
  SetScaleX(1);
  // Cleared before the call below, so rotating() is already false while the manager handles the
  // end of the turn.
  phase_ = Phase::None;
  if (cityMissionManager) cityMissionManager->FinishRotate();
}

void CityMissionItem::OnCloned(const engine::CloneMap& map) {
  // cityMissionManager is not mapped here; Initialze sets it on each card it clones.
  missionSprite = map.Map(missionSprite);
  countLabel = map.Map(countLabel);
  for (auto* r : {&noticeObject, &frontObject, &backObject, &rotateObject}) *r = map.Map(*r);
  buttonCollider = map.Map(buttonCollider);
}

const engine::MethodTable* CityMissionItem::GetMethods() const {
  static const engine::MethodTable table(Behaviour::GetMethods(),
                                         {engine::Method("Click", &CityMissionItem::Click)});
  return &table;
}
