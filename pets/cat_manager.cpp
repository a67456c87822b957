// The pet's motion machine: the per-frame order, the motion timer and the
// choice of the next motion, walking and running, facing, the walls and the
// depth rule.

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/scenes.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/render/animator.h"
#include "engine/render/camera.h"
#include "engine/render/particles.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_renderer.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite_widget.h"
#include "engine/ui/tweener.h"
#include "net/url.h"
#include "pets/cat_sprite_loader.h"
#include "shell/cat_atlas_list.h"
#include "shell/main_manager.h"
#include "shop/buy_diamond_button.h"
#include "social/visit_flags.h"
#include "state/cage_cats.h"
#include "town/extension_manager.h"
#include "town/furniture_manager.h"
#include "town/tile_depth.h"

namespace {
using M = CatManager::MotionType;
using A = CatManager::MoveAction;

// Bounds of the idle motions drawn at random, None through Scratch. The end is one past Scratch
// because Range leaves out its upper bound for integers.
constexpr int kFirstIdle = int(M::None), kIdleEnd = int(M::Scratch) + 1;
const engine::Vector3 kVisitorWait{15, 210, 100};

void PlaySound(MainManager::SoundType type) {
  if (MainManager* m = MainManager::instance()) m->PlaySound(type);
}
}  // namespace

CatManager::CatManager() : catMotion(MotionTable()) {}
CatManager::~CatManager() = default;
CatManager::LoaderSlot::LoaderSlot() = default;
// A copied pet gets an empty slot, and assignment keeps the target's own loader. A loader is tied
// to the catSprite it was made with, so sharing one would draw into the other pet's sprite.
CatManager::LoaderSlot::LoaderSlot(const LoaderSlot&) {}
CatManager::LoaderSlot& CatManager::LoaderSlot::operator=(const LoaderSlot&) {
  return *this;
}
CatManager::LoaderSlot::~LoaderSlot() = default;

void CatManager::OnCloned(const engine::CloneMap& map) {
  // Makes the clone run Initialize on its next OnEnable, which builds a loader for its own mapped
  // sprite.
  _initialize = false;
  for (auto* r : {&catSprite, &heartSprite, &fukidasiSprite, &feelingSprite, &cityStrokeOkSprite,
                  &exclamationSprite})
    *r = map.Map(*r);
  for (auto& r : expStarSpriteList) r = map.Map(r);
  for (auto* r : {&catScale, &animationScaleObject, &animationNormalObject, &careFurniture,
                  &visitorNameObject, &sendExpStarObject, &expStarObject, &bedObject})
    *r = map.Map(*r);
  catSpriteUI = map.Map(catSpriteUI);
  boxCollider = map.Map(boxCollider);
  expBoxCollider = map.Map(expBoxCollider);
  camera = map.Map(camera);
  extensionManager = map.Map(extensionManager);
  visitorNameLabel = map.Map(visitorNameLabel);
  expStarNum = map.Map(expStarNum);
  hurdleAnimator = map.Map(hurdleAnimator);
  medicineButton = map.Map(medicineButton);
  medicineSprite = map.Map(medicineSprite);
  medicineTween = map.Map(medicineTween);
  medicineParticle = map.Map(medicineParticle);
  targetCamera = map.Map(targetCamera);
  cityFoodList.clear();
}

// ---- motions

void CatManager::ChangeMotion(MotionType type) {
  if (type == M::WakeUp) PlaySound(MainManager::Sound("WakeUp"));
  const MotionType old = motionType;
  // Must be set before Init, because ChangeSprite and SetMoveAction read motionType. Restarting
  // the same motion keeps the frame index and frame timer, so the animation does not jump back to
  // its first frame.
  motionType = type;
  Init(old != type);
  ChangeAnimator();
  if (type == M::Stroke || type == M::StrokeStomach) HeartTweenStart();
}

// Restarts the current motion's clock and draws a new random length, without touching the frame
// position.
void CatManager::ChangeMotion() {
  Init(false);
}

void CatManager::ChangeMotionRandom() {
  ChangeMotion(MotionType(engine::MotionRandom::Range(kFirstIdle, kIdleEnd)));
}

// Steps through the motions in enum order; after Scratch it wraps to the standing motion, FatNone
// for a fat pet.
void CatManager::ChangeMotionNext() {
  if (motionType == M::Scratch)
    ChangeMotion(fatFlag ? M::FatNone : M::None);
  else
    ChangeMotion(MotionType(int(motionType) + 1));
}

void CatManager::Init(bool differentMotion) {
  motionTimer = 0;
  animeFlag = true;
  if (differentMotion) {
    spriteIndex = 0;
    changeTimer = 0;
  }
  ChangeSprite();
  SetMoveAction();
}

void CatManager::SetMoveAction() {
  heartStarted_ = false;
  if (int(motionType) >= int(M::Max)) return;
  const Motion& row = motion(motionType);
  motionTime = row.motionTime;
  // The extra lies between 0 and motionTime times RandomMotionTimeRatio, so a row's length is the
  // shortest the motion lasts.
  if (row.motionTimeRandom)
    motionTime += engine::MotionRandom::Range(0.0f, motionTime * RandomMotionTimeRatio);
  toySeeFlag = motionType == M::SeeToy || motionType == M::ChaseToy;
  toyFlag = motionType == M::Stroll;
  drinkWaterFlag = motionType == M::DrinkWater;
  // WakeUp and Sleep are the motions that keep a pet in its bed; the others take it out first.
  // That happens before the random velocity is set, so a walk or run decides the final facing.
  if (bedSleepFlag) {
    if (motionType == M::WakeUp || motionType == M::Sleep) {
      hurdleFlag = false;
      swingFlag = false;
      return;
    }
    LeaveBed(true);
  }
  hurdleFlag = motionType == M::Hurdle;
  swingFlag = motionType == M::Swing;
  if (row.moveAction == A::RandomWalk) SetRandomVelocity(1);
  // Running is the random walk with four times the speed.
  if (row.moveAction == A::RandomRun) SetRandomVelocity(4);
}

void CatManager::LeaveBed(bool move) {
  bedSleepFlag = false;
  // With move false the pet stays where it is, as when BedWatch finds the bed switched off. The
  // collider and the sprite come back in both cases.
  if (move && bedObject) {
    engine::Vector3 p = bedObject->transform().localPosition();
    transform().set_localPosition({p.x + bedOutDisplacePosX, p.y + bedOutDisplacePosY, p.z});
    SetDirection(1);
  }
  if (boxCollider) boxCollider->set_enabled(true);
  if (catSprite) catSprite->set_enabled(true);
}

void CatManager::CheckMotionEnd() {
  // The motion ends once motionTimer has reached motionTime, so equal values count as the end.
  if (motionTime > motionTimer) return;
  const MotionType next = motion(motionType).nextMotionType;
  if (next != M::RandomType) {
    ChangeMotion(next);
    return;
  }
  // Reached by motions whose next is RandomType. Eating comes before the random choice, but a pet
  // held in place by posStopFlag does not look for food.
  if (!posStopFlag && CheckEat()) return;
  ChangeMotionRandom();
}

void CatManager::UpdateMoveAction(float dt) {
  switch (motion(motionType).moveAction) {
    // These motions have no end of their own here; they last until something else calls
    // ChangeMotion.
    case A::None:
    case A::Nothing:
      return;
    case A::TowerCycle:
    case A::BathCycle:
      UpdateCareCycle(dt);
      return;
    case A::Timer:
      CheckMotionEnd();
      return;
    case A::HeartTimer:
      heartStarted_ = true;
      CheckMotionEnd();
      return;
    case A::EatBeat:
    case A::DrinkBeat: {
      const bool drink = motion(motionType).moveAction == A::DrinkBeat;
      // A bowl that is carried away breaks off the drinking at once: the pet turns angry, and the
      // return skips the beat sound and the end check.
      if (drink && waterBowlCarried && waterBowlCarried()) {
        ChangeMotion(fatFlag ? M::FatAngry : M::Angry);
        PlaySound(MainManager::Sound("Cry"));
        return;
      }
      motionDeltaTimer += dt;
      if (motionDeltaTimer >= BeatTime) {
        PlaySound(drink ? MainManager::Sound("DrinkWater") : MainManager::Sound("EatFood"));
        motionDeltaTimer = 0;
      }
      CheckMotionEnd();
      return;
    }
    case A::Walk:
    case A::RandomWalk:
    case A::RandomRun:
      UpdateWalkRun(dt);
      return;
    case A::Glances:
      motionDeltaTimer += dt;
      // The interval is a share of the actual length, so a longer random length spaces the turns
      // wider instead of adding more.
      if (motionDeltaTimer >= motionTime / float(LookNum)) {
        SetReverce();
        motionDeltaTimer = 0;
      }
      CheckMotionEnd();
      return;
    case A::BedWatch:
      motionDeltaTimer += dt;
      if (bedObject && !bedObject->activeSelf()) {
        LeaveBed(false);
        ChangeMotion(M::None);
        return;
      }
      CheckMotionEnd();
      return;
  }
}

// Takes one step along velocity, then checks for the end of the motion. With motionTime 1.5,
// prevMotionTimer 1.49 and dt 0.02, the last step is 0.01.
void CatManager::UpdateWalkRun(float dt) {
  // The last step ends exactly at velocity x motionTime.
  const float step = motionTimer >= motionTime ? motionTime - prevMotionTimer : dt;
  engine::Vector3 p = transform().localPosition();
  p.x += velocity.x * step;
  p.y += velocity.y * step;
  // Pets walk on released floors only: at a floor's edge a pet turns back.
  ExtensionManager* floors = extensionManager.get();
  // The pet turns back just when it stands inside and the step would leave. One that is already
  // outside may keep walking, otherwise it would flip on each frame and never get back in.
  if (floors && !floors->IsCheckInsideFloor(p) &&
      floors->IsCheckInsideFloor(transform().localPosition())) {
    velocity = velocity * -1.0f;
    SetDirection(velocity.x);
  } else {
    transform().set_localPosition(p);
  }
  // Comes after the move because the next motion may set a new velocity, which must not be used
  // for this step.
  CheckMotionEnd();
}

void CatManager::SetRandomVelocity(float multiple) {
  // Pushes the drawn speed away from zero so the pet does not creep: with spread 30 and minimum
  // 10, a draw of 5 becomes 15 and -5 becomes -15. An exact 0 stays 0.
  auto axis = [](float spread, float minimum) {
    float v = engine::MotionRandom::Range(-spread, spread);
    if (v > 0) v += minimum;
    if (v < 0) v -= minimum;
    return v;
  };
  velocity.x = axis(MaxSpeedX, MinSpeedX) * scale_ * multiple;
  velocity.y = axis(MaxSpeedY, MinSpeedY) * scale_ * multiple;
  velocity.z = 0;
  SetDirection(velocity.x);
}

void CatManager::SetTouchVelocity(engine::Vector3 world, bool /*checkLoveMax*/) {
  if (visitorFlag && !EmergencyOrderManager::IsCheck()) return;
  const engine::Transform* parent = transform().parent();
  // Velocity is applied to localPosition, so the touched point is first brought into the parent's
  // space.
  engine::Vector3 target = parent ? parent->InverseTransformPoint(world) : world;
  const engine::Vector3 p = transform().localPosition();
  target.z = p.z;
  const float dx = target.x - p.x, dy = target.y - p.y;
  const float distance = std::sqrt(dx * dx + dy * dy);
  const MotionType m = distance > DistanceRun ? M::TouchRun : M::TouchWalk;
  const float time = motion(m).motionTime;
  // The speed is chosen so that the pet arrives as the motion ends: 300 units in 1.5 seconds gives
  // 200 per second.
  velocity = time > 0 ? engine::Vector3{dx / time, dy / time, 0} : engine::Vector3{};
  const float speed = std::sqrt(velocity.x * velocity.x + velocity.y * velocity.y);
  // Both axes shrink by the same factor, which keeps the direction; a target beyond this speed is
  // approached but not reached.
  if (speed > MaxRunVelocity) {
    velocity.x *= MaxRunVelocity / speed;
    velocity.y *= MaxRunVelocity / speed;
  }
  SetDirection(velocity.x);
  // Both touch motions use the Walk action, for which SetMoveAction sets no random velocity, so
  // the one computed above stays in force.
  ChangeMotion(m);
}

void CatManager::ApplyFacing(float sign) {
  engine::Transform* t = nullptr;
  if (animationFlag)
    t = animationScaleObject ? &animationScaleObject->transform() : nullptr;
  else if (catSprite)
    t = &catSprite->transform();
  else if (catSpriteUI)
    t = &catSpriteUI->transform();
  else
    t = &transform();
  if (!t) return;
  engine::Vector3 s = t->localScale();
  // Changes just the sign of the x scale and keeps its size, so a scaled pet can turn without
  // growing or shrinking.
  s.x = sign * std::fabs(s.x);
  t->set_localScale(s);
}

void CatManager::SetDirection(float velX) {
  // Moving right mirrors the sprite; moving left or standing still leaves the x scale positive, so
  // the unmirrored frames face left.
  ApplyFacing(velX > 0 ? -1.0f : 1.0f);
}

void CatManager::SetReverce(bool reverse) {
  ApplyFacing(reverse ? -1.0f : 1.0f);
}

void CatManager::SetReverce() {
  SetReverce(!GetReverce());
}

bool CatManager::GetReverce() const {
  const engine::Transform& t = catSprite     ? catSprite->transform()
                               : catSpriteUI ? catSpriteUI->transform()
                                             : transform();
  return t.localScale().x < 0;
}

// ---- place and size

void CatManager::InitWall(float x, float y, float topGap, float underGap) {
  wallX = x;
  wallY = y;
  wallYTopGap = topGap;
  wallYUnderGap = underGap;
  // From here on CheckCollisionWall uses these walls in place of the class constants.
  wallSet_ = true;
  catScaleHalf = catDefaultScaleX * scale_ * 0.5f;
}

void CatManager::CheckCollisionWall() {
  if (nonWall) return;
  engine::Vector3 p = transform().localPosition();
  const float h = catScaleHalf;
  if (wallSet_) {
    // The inner max keeps the upper bound from falling below the lower one, which std::clamp does
    // not allow. With wallX 50 and a half width of 80 the bounds would be 30 and -30; both become
    // 30 and the pet is pinned there.
    p.x = std::clamp(p.x, -wallX + h, std::max(-wallX + h, wallX - h));
    p.y = std::clamp(p.y, wallYUnderGap - wallY,
                     std::max(wallYUnderGap - wallY, wallY - wallYTopGap));
  } else {
    p.x = std::clamp(p.x, -WallX + h, WallX - h);
    p.y = std::clamp(p.y, WallB + h, WallT - h);
  }
  transform().set_localPosition(p);
}

void CatManager::CatTileCheck() {
  if (isBabyroom) return;
  const engine::Vector3 p = transform().localPosition();
  const int order = TileDepth::SortingOrder(p.y);
  if (catSprite) catSprite->sortingOrder = order;
  // In the showroom, outside visit mode, the pet gets its sorting order but keeps its z.
  if (ShowroomManager::ShowroomMode() && !PostManager::VisitMode()) return;
  transform().set_localPosition({p.x, p.y, TileDepth::Depth(order, catchFlag)});
}

void CatManager::SetDefaultPosZ() {
  engine::Vector3 p = transform().localPosition();
  // catPosZ is the z that InitOnEnable stored when the pet was last enabled.
  p.z = catPosZ;
  transform().set_localPosition(p);
}

void CatManager::SetDefaultScale() {
  // The width is taken once, from the first sprite at hand, so later frames of another width do
  // not change the pet's size or its wall margin.
  if (catDefaultScaleX == 0 && catSprite && catSprite->sprite)
    catDefaultScaleX = catSprite->sprite->rect.width;
  catScaleX = catDefaultScaleX;
  CatScale()->transform().set_localScale({scale_, scale_, scale_});
  catScaleHalf = catDefaultScaleX * scale_ * 0.5f;
  // Dividing by the scale makes up for the shrinking of a small pet: width 100 at scale 0.5 gives
  // a collider of 200.
  if (iconFlag && boxCollider && scale_ > 0)
    boxCollider->size = {catDefaultScaleX / scale_, catDefaultScaleX / scale_, 0};
}

void CatManager::ShowUiPicture(int kind) {
  if (!catSpriteUI) return;
  catSpriteUI->atlas = CatAtlasList::Background();
  catSpriteUI->set_spriteName(GetImageNameNGUI(kind));
}

void CatManager::Scale(float s) {
  scale_ = s;
  SetDefaultScale();
}

engine::GameObject* CatManager::CatScale() {
  if (!catScale) catScale = gameObject();
  return catScale.get();
}

float CatManager::GetScaleGap() {
  // Half the width lost to scaling, the gap on one side: width 100 at scale 0.6 gives 20.
  return (catDefaultScaleX - catDefaultScaleX * CatScale()->transform().localScale().x) * 0.5f;
}

// ---- binding

void CatManager::SetCat(const Tbl_User_Item& row, bool change) {
  catNo = row.item_id;
  identityNo = row.state03;
  // Binding resets the scale to full size, so a caller that wants a smaller pet has to call Scale
  // afterwards.
  scale_ = 1;
  SetDefaultScale();
  if (change) {
    ChangeSprite();
    // Repeated because the first call may have found no sprite to take the default width from.
    SetDefaultScale();
  }
}

// Unlike SetCat, this leaves the scale as it is.
void CatManager::ChangeAtlas(int kind, int identity) {
  catNo = kind;
  identityNo = identity;
  ChangeSprite();
}

bool CatManager::ChangeCatCage() {
  const auto cats = CageManager::GetCageCats(0);
  scale_ = 1;
  // An empty cage still shows a pet, kind 1 with identity 0, but the method then returns false.
  if (cats.empty()) {
    catNo = 1;
    identityNo = 0;
  } else {
    const Tbl_User_Item& row = cats[size_t(engine::CosmeticRandom::Range(0, int(cats.size())))];
    catNo = row.item_id;
    identityNo = row.state03;
  }
  SetDefaultScale();
  ChangeSprite();
  return !cats.empty();
}

bool CatManager::ChangeCatCage(const std::optional<Tbl_User_Item>& row) {
  if (!row) return false;
  catNo = row->item_id;
  identityNo = row->state03;
  scale_ = 1;
  SetDefaultScale();
  ChangeSprite();
  return true;
}

void CatManager::SetVisitorInfo(const std::string& name) {
  // Reparents the name just when it is not yet under the star object, so repeated calls change
  // nothing.
  if (visitorNameObject && sendExpStarObject &&
      visitorNameObject->transform().parent() != &sendExpStarObject->transform())
    visitorNameObject->transform().SetParent(&sendExpStarObject->transform(), true);
  if (visitorNameLabel) {
    std::string shown = name;
    if (shown.empty()) {
      MainManager* m = MainManager::instance();
      shown = m && m->Japanese(RecordShell::TextSlot::Button) ? "ななし" : "No Name";
    }
    visitorNameLabel->set_text(shown);
  }
  if (visitorNameObject) visitorNameObject->SetActive(true);
  if (expStarObject) expStarObject->SetActive(false);
}

void CatManager::DeleteVisitor() {
  if (visitorNameObject) visitorNameObject->SetActive(false);
}

// ---- sprites

namespace {
// The frame's suffix of the pet's motion; none when it has no frames.
const std::string* FrameSuffix(const CatManager& pet) {
  if (int(pet.motionType) >= int(CatManager::MotionType::Max)) return nullptr;
  const auto& frames = pet.catMotion[size_t(pet.motionType)].spriteNameList;
  if (frames.empty()) return nullptr;
  // The clamp keeps an index past the end on the last frame: 2 on a two-frame row reads frame 1.
  return &frames[size_t(std::clamp(pet.spriteIndex, 0, int(frames.size()) - 1))];
}
}  // namespace

std::string CatManager::SpriteName() const {
  const std::string* frame = FrameSuffix(*this);
  return frame ? ImageName + std::to_string(catNo) + *frame : "";
}

void CatManager::ChangeSprite() {
  SpriteLoader* loader = _spriteLoader.p.get();
  // There is no loader before Initialize, so earlier calls do nothing; Initialize calls this again
  // once the loader exists.
  if (!loader) return;
  // The loader holds the frames of one kind at a time, so they are set again just when the kind
  // has changed.
  if (loader->FramesKind() != catNo) loader->SetFrames(catNo, catMotion);
  if (const std::string* frame = FrameSuffix(*this))
    loader->Load(catNo, *frame, "");
  else
    loader->Load("");
}

void CatManager::UpdateMotion(float dt) {
  if (!animeFlag || int(motionType) >= int(M::Max)) return;
  const Motion& row = motion(motionType);
  // A motion that does not loop parks changeTimer at changeTime after its last frame, and this
  // test then holds that frame until Init clears the timer for a different motion.
  if (changeTimer >= row.changeTime) return;
  changeTimer += dt;
  if (changeTimer < row.changeTime) return;
  changeTimer = 0;
  if (++spriteIndex >= int(row.spriteNameList.size())) {
    if (row.loop) {
      spriteIndex = 0;
    } else {
      spriteIndex = int(row.spriteNameList.size()) - 1;
      changeTimer = row.changeTime;  // the frames stop here
    }
  }
  ChangeSprite();
}

// ---- life

void CatManager::Initialize() {
  _initialize = true;
  if (catSprite)
    _spriteLoader.p =
        std::make_unique<SpriteLoader>(URL::AssetBundle(), AssetBundleVersion, catSprite.get());
  ChangeSprite();
  isBabyroom = engine::Scenes::GetActiveSceneName() == "BabyRoom";
  InitCityStroke();
  InitFeeling();
  visitMode = PostManager::VisitMode();
  if (!visitorFlag) DeleteVisitor();
  // Icons stop here: they get no wall check and no scale from this method, and InitOnEnable picks
  // their motion.
  if (iconFlag) return;
  ChangeSprite();
  if (!moveIconFlag && !careFlag) {
    SetDefaultScale();
    // A motion other than None that was set before the first enable is kept.
    if (motionType == M::None) ChangeMotionRandom();
  }
  CheckCollisionWall();
}

void CatManager::InitOnEnable() {
  if (iconFlag) {
    ChangeSprite();
    if (!moveIconFlag) {
      SetDefaultScale();
      if (animationFlag)
        ChangeMotion(M::None);
      else
        ChangeMotionRandom();
    }
  } else if (!moveIconFlag) {
    // A hold cut off by disabling ends here.
    catchFlag = false;
    touchDownFlag = false;
    if (!careFlag) ChangeMotion(fatFlag ? M::FatNone : M::None);
  }
  catPosZ = transform().localPosition().z;
}

void CatManager::OnEnable() {
  // Runs on the first enable, and again for a clone, whose flag OnCloned has cleared.
  if (!_initialize) Initialize();
  InitOnEnable();
}

void CatManager::OnDisable() {
  InitHurdle();
  hurdleFlag = false;
  catchFlag = false;
  touchDownFlag = false;
}

void CatManager::Update() {
  const float dt = engine::Time::deltaTime;
  // While EmergencyOrderManager::IsCheck() is false, a visitor is put back at the waiting place on
  // each frame and nothing else in Update runs.
  if (visitorFlag && !EmergencyOrderManager::IsCheck()) {
    transform().set_localPosition(kVisitorWait);
    SetReverce(false);
    return;
  }
  if (animationFlag && animationNormalObject && animationScaleObject) {
    const float sign = animationScaleObject->transform().localScale().x < 0 ? -1.0f : 1.0f;
    animationNormalObject->transform().set_localScale({sign, 1, 1});
  }
  // Taken before anything moves the pet, because posStopFlag puts it back here further down.
  beforePos = transform().localPosition();
  if (iconFlag) {
    UpdateMotion(dt);
    return;
  }
  UpdateHeart();
  UpdateCityStroke();
  // A held pet's motion clock and frames stand still, and the wall check below is skipped too.
  if (catchFlag) {
    UpdateCatch();
    return;
  }
  UpdateFeeling();
  if (int(motionType) < int(M::Max) && motion(motionType).moveAction != A::None) {
    // Must be saved before dt is added; UpdateWalkRun derives the length of its last step from it.
    prevMotionTimer = motionTimer;
    motionTimer += dt;
    UpdateMoveAction(dt);
  }
  UpdateHurdle();
  if (!animationFlag) UpdateMotion(dt);
  // Undoes this frame's movement while the motion clock and the frames run on. It comes before the
  // depth check, so the depth fits the restored place.
  if (posStopFlag) transform().set_localPosition(beforePos);
  if (tileCheckFlag) CatTileCheck();
  // In care the building's order, not the pet's own depth.
  if (careFlag && careFurniture && catSprite)
    if (auto* b = careFurniture->GetComponent<FurnitureManager>(); b && b->spriteRenderer)
      catSprite->sortingOrder = b->spriteRenderer->sortingOrder;
  // Comes after the steps above that move the pet, so their result is what gets clamped.
  CheckCollisionWall();
  std::erase_if(cityFoodList, [](const auto& f) { return !f; });
}
