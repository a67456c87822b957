// Stand-in pet motions: a motion plays for its time and hands over to its
// next one; a touch sends the pet walking or running to a point.

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "state/cage_cats.h"

void CatManager::ChangeCatCage() {
  auto cats = CageManager::GetCageCats(0);
  if (cats.empty()) {
    catNo = 1;
    identityNo = 0;
  } else {
    const Tbl_User_Item& row = cats[size_t(engine::Random::Range(0, int(cats.size())))];
    catNo = row.item_id;
    identityNo = row.state03;
  }
  transform().set_localScale({1, 1, 1});
}

bool CatManager::ChangeCatCage(const std::optional<Tbl_User_Item>& row) {
  if (!row) return false;
  catNo = row->item_id;
  identityNo = row->state03;
  transform().set_localScale({1, 1, 1});
  return true;
}

void CatManager::SetDefaultScale() {
  transform().set_localScale({1, 1, 1});
  catScaleHalf = 0.5f;
}

void CatManager::ChangeAtlas(int kind, int identity) {
  catNo = kind;
  identityNo = identity;
}

void CatManager::SetCat(const Tbl_User_Item& row, bool /*reload*/) {
  ChangeAtlas(row.item_id, row.state03);
  transform().set_localScale({1, 1, 1});
}

void CatManager::InitWall(float x, float y, float topGap, float underGap) {
  wallX = x;
  wallY = y;
  wallYTopGap = topGap;
  wallYUnderGap = underGap;
  wallSet_ = true;
}

void CatManager::CheckCollisionWall() {
  if (!wallSet_ || nonWall) return;
  engine::Vector3 p = transform().localPosition();
  const float half = catScaleHalf;
  p.x = std::clamp(p.x, -wallX + half, wallX - half);
  p.y = std::clamp(p.y, wallYUnderGap - wallY, wallY - wallYTopGap);
  transform().set_localPosition(p);
}

void CatManager::ChangeMotion(MotionType type) {
  motionType = type;
  motionTimer_ = 0;
}

void CatManager::SetDirection(float velocity) {
  engine::Vector3 s = transform().localScale();
  s.x = velocity > 0 ? -std::fabs(s.x) : std::fabs(s.x);
  transform().set_localScale(s);
}

void CatManager::SetTouchVelocity(float x, float y, float z, bool /*checkLoveMax*/) {
  const engine::Vector3 from = transform().position();
  const float dx = x - from.x, dy = y - from.y;
  const float distance = std::sqrt(dx * dx + dy * dy);
  const MotionType m = distance > TouchRunDistance ? MotionType::TouchRun : MotionType::TouchWalk;
  const float time = motion(m).motionTime > 0 ? motion(m).motionTime : 1;
  walking_ = true;
  walkTo_ = {x, y, z};
  walkSpeed_ = std::fmin(distance / time, TouchSpeedMax);
  ChangeMotion(m);
  SetDirection(dx);
}

void CatManager::Update() {
  const float dt = engine::Time::deltaTime;
  if (walking_) {
    engine::Vector3 p = transform().position();
    const float dx = walkTo_.x - p.x, dy = walkTo_.y - p.y;
    const float left = std::sqrt(dx * dx + dy * dy);
    const float step = walkSpeed_ * dt;
    if (left <= step || walkSpeed_ <= 0) {
      transform().set_position({walkTo_.x, walkTo_.y, p.z});
      walking_ = false;
      ChangeMotion(motion(motionType).nextMotionType);
    } else {
      transform().set_position({p.x + dx / left * step, p.y + dy / left * step, p.z});
    }
    return;
  }
  if (motionType == MotionType::None) return;
  motionTimer_ += dt;
  if (motionTimer_ >= motion(motionType).motionTime)
    ChangeMotion(motion(motionType).nextMotionType);
}
