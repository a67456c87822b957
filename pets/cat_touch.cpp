// The pet's side of the finger: strokes on a touch or a rub, the half-second
// pick-up and the carrying over the released floors, the stroke's counts and
// rewards, the heart, and the pet's side of the house toys.

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/scenes.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/animator.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_renderer.h"
#include "framework/resources.h"
#include "pets/babyroom_manager.h"
#include "pets/cage_window_manager.h"
#include "pets/pet_window_links.h"
#include "shell/main_manager.h"
#include "shell/touch_move.h"
#include "shop/achieve_manager.h"
#include "social/visit_flags.h"
#include "social/visit_manager.h"
#include "state/cage_cats.h"
#include "state/save_data.h"
#include "town/album_floor_choice.h"
#include "town/city_tutorial.h"
#include "town/extension_manager.h"
#include "town/furniture_manager.h"
#include "town/stationary_move.h"

namespace {
using M = CatManager::MotionType;

// Turns a finger on a pet into a stroke, a pick-up or the status window, and books what a stroke
// earns. A touch or rub goes through CancelStationary to SetStroke; a finger held still adds to
// count until SetStationary sets catchFlag, after which UpdateCatch carries the pet until
// InitStationary lets it go. The motion type doubles as the busy state that CheckStroke reads, so
// changing a motion also changes which touches are accepted. The heart, the experience star, the
// toy and the hurdle are per-frame helpers beside this path.
void Play(MainManager::SoundType type) {
  if (MainManager* m = MainManager::instance()) m->PlaySound(type);
}

// True while the player is picking a floor or interior; UpdateCityStroke then takes the pet's
// colliders away so that taps reach the floor.
bool FloorEditing() {
  return ExtensionManager::SelectInterior() || ExtensionManager::IsRemoveFloorInterior() ||
         AlbumFloorChoice::IsSelectingFloor();
}

// Back-out easing of the heart's rise.
float BackOut(float t) {
  constexpr float s = 1.70158f;
  t -= 1;
  // Runs from 0 at t = 0 to 1 at t = 1 but overshoots on the way: t = 0.5 already gives about
  // 1.09, so the heart rises too far and settles back.
  return t * t * ((s + 1) * t + s) + 1;
}
}  // namespace

// Null when there is no manager or it is of another type, so every caller here has to test the
// result.
CageManager* CatManager::House() const {
  return dynamic_cast<CageManager*>(cageManager.get());
}

// ---- questions

bool CatManager::CheckStroke() const {
  // True means busy, not just being stroked: none of these motions may be cut off by a new touch.
  // A pet in care is busy too, except on a PostManager visit, where it can still be stroked.
  switch (motionType) {
    case M::Stroke:
    case M::WakeUp:
    case M::StrokeStomach:
    case M::Angry:
    case M::Hurdle:
    case M::FatAngry:
    case M::Wheel:
    case M::Slide:
    case M::Swing:
      return true;
    default:
      return careFlag && !PostManager::VisitMode();
  }
}

bool CatManager::CheckCatSelectWindowOpen() const {
  // Icon pets live inside the windows, so an open window blocks the pets on the floor but not
  // them.
  const CageManager* h = House();
  return h && h->CheckWindowOpen() && !iconFlag;
}

bool CatManager::CheckCatchAll() const {
  // With a house, any pet being carried counts, so two cannot be picked up at once; without one,
  // the pet knows just its own flag.
  if (const CageManager* h = House()) return h->CheckCatsCatch();
  return catchFlag;
}

// ---- touch events

void CatManager::TouchEventDown() {
  const CageManager* h = House();
  if (CheckStroke() || (h && h->CheckEmptyCollisionCatch()) || CheckCatSelectWindowOpen()) return;
  CancelStationary();
  // Arms the hold: TouchEventStationary does not count until a touch has gone down on the pet.
  if (!StationaryMove::TouchMessage()) touchDownFlag = true;
}

void CatManager::TouchEventStationary() {
  const CageManager* h = House();
  // The hold needs a house, and nothing else may be in the hand: no other pet, no item and no
  // empty-floor drag.
  if (!catchFlag && !CheckCatchAll() && h && !h->CheckEmptyCollisionCatch() &&
      !h->CheckItemCatch() && !CheckCatSelectWindowOpen() && !hurdleFlag && touchDownFlag &&
      !careFlag) {
    count += engine::Time::deltaTime;
    if (count >= CatchLimit) SetStationary();
    return;
  }
  // Any failed condition starts the hold again from zero, so the time must be unbroken.
  count = 0;
}

void CatManager::TouchEventMove() {
  // In the nursery a rub feeds instead of stroking: it places bait if bait mode is on, at most 2
  // seeds are left in babySeedNum and the baby is neither asleep nor waking.
  if (engine::Scenes::GetActiveSceneName() == "BabyRoom") {
    const SaveData* owner = SaveData::instance();
    BabyroomManager* nursery = BabyroomManager::Instance();
    if (BabyroomManager::BaitMode() && owner && owner->data.babySeedNum <= 2 &&
        motionType != M::WakeUp && motionType != M::Sleep && nursery)
      nursery->SetBait();
    return;
  }
  // A rub strokes again only once CheckStroke is false, so one long rub counts one stroke per
  // played motion, not one per frame.
  const CageManager* h = House();
  if (!CheckCatchAll() && !CheckStroke() &&
      (!h || (!h->CheckEmptyCollisionCatch() && !h->CheckItemCatch())) &&
      !CheckCatSelectWindowOpen())
    CancelStationary();
}

void CatManager::TouchEventUp() {
  const CageManager* h = House();
  // A stroke's motion must play out after the finger lifts; InitStationary would put the pet back
  // to idle at once.
  if (CheckStroke() || (h && (h->CheckEmptyCollisionCatch() || h->CheckWindowOpen()))) return;
  InitStationary();
  touchDownFlag = false;
}

// ---- hold

void CatManager::SetStationary() {
  count = 0;
  // Held in a window, the icon opens its status window and is never picked up.
  if (iconFlag) {
    if (CageManager* h = House()) h->OpenCatStatusWindow(catNo, identityNo, Scale());
    return;
  }
  // A flag shared outside this pet; InitStationary clears it again, as long as catchFlag is still
  // set at that moment.
  TouchMove::OtherCatch() = true;
  catchFlag = true;
  if (catSprite) catSprite->color = alphaHalf;
  ChangeMotion(M::Catch);
  Play(MainManager::Sound("AnimalCatch"));
}

void CatManager::CancelStationary() {
  count = 0;
  // More than a cancel: besides clearing the hold time it strokes the pet. Icons and touches taken
  // by a message just lose the hold time.
  if (!iconFlag && !StationaryMove::TouchMessage()) SetStroke();
}

void CatManager::InitStationary() {
  count = 0;
  if (iconFlag) return;
  // Tested before catchFlag is cleared, so a pet that was not carried neither plays the release
  // sound nor drops the shared flag for another one.
  if (catchFlag) {
    Play(MainManager::Sound("AnimalRelease"));
    TouchMove::OtherCatch() = false;
  }
  catchFlag = false;
  if (catSprite) catSprite->color = engine::Color::white();
  if (!careFlag) ChangeMotion(fatFlag ? M::FatNone : M::None);
}

void CatManager::UpdateCatch() {
  // Release is read from the input itself, so the pet is let go even if the finger lifts where no
  // touch event reaches it.
  if (engine::Input::touchCount() == 0) {
    InitStationary();
    return;
  }
  const engine::Touch t = engine::Input::GetTouch(0);
  if (camera) {
    engine::Vector3 world = camera->ScreenToWorldPoint({t.position.x, t.position.y, 10});
    // The floor test and the pet's position are both in the parent's space, so the finger's world
    // point is converted first.
    const engine::Transform* parent = transform().parent();
    engine::Vector3 local = parent ? parent->InverseTransformPoint(world) : world;
    local.z = catPosZ * 2;
    ExtensionManager* floors =
        extensionManager ? extensionManager.get() : ExtensionManager::Instance();
    // Outside the released floors the pet stays at its last allowed place instead of following the
    // finger.
    if (floors && floors->IsCheckInsideFloor(local)) transform().set_localPosition(local);
  }
  CheckCollisionWall();
  transform().set_localEulerAngles({0, 0, 0});
  CatTileCheck();
}

// ---- stroke

void CatManager::SetStroke() {
  CageManager* h = House();
  if (h) h->InitStationaryNotCat();
  catchFlag = false;
  if (catSprite) catSprite->color = engine::Color::white();
  // A visitor is not stroked: the touch opens the emergency orders and nothing is counted.
  if (visitorFlag) {
    Play(MainManager::Sound("TouchSound"));
    if (CageWindowManager* hub = CageWindowManager::Instance()) hub->OpenEmergencyOrderManager();
    return;
  }
  // A feeding baby, an illness or the water hint uses up the touch, so no stroke is counted.
  if (motionType == M::BabyEat || CheckDisease() || (h && CheckWaterHint())) return;
  switch (motionType) {
    case M::Stroke:
      return;
    // Disturbed while eating or drinking, or fat and idle or walking, the pet gets angry; asleep,
    // it wakes. These cases return, so none adds to the counts below.
    case M::Eat:
    case M::DrinkWater:
      ChangeMotion(fatFlag ? M::FatAngry : M::Angry);
      Play(MainManager::Sound("Cry"));
      return;
    case M::FatNone:
    case M::FatWalk:
      ChangeMotion(M::FatAngry);
      Play(MainManager::Sound("Cry"));
      return;
    case M::Sleep:
      ChangeMotion(M::WakeUp);
      return;
    default:
      break;
  }
  if (!careFlag) ChangeMotion(M::Stroke);
  Play(MainManager::Sound("Stroke"));
  // On either kind of visit the stroke belongs to the other player, so both branches return before
  // the player's own counts, achievements and experience.
  if (VisitManager::VisitMode()) {
    VisitManager::AddFriendStrokeValue(VisitManager::StrokeType::Stroke);
    return;
  }
  if (PostManager::VisitMode()) {
    CheckVisitStroke();
    return;
  }
  // Raised before the lookup, so the achievement is matched against the total including this
  // stroke.
  const int total = ++StrokeNum();
  const AchieveManager::Achieve* row =
      AchieveManager::CheckAchieve(AchieveManager::AchieveType::Stroke, total);
  if (SaveData* owner = SaveData::instance()) {
    for (Tbl_User_Item& r : owner->tbl_user_catList)
      if (r.item_id == catNo && r.state03 == identityNo) {
        ++r.state01;
        if (owner->oRMAccess)
          owner->oRMAccess->UpdateDataState(ORMAccess::CategoryType::Cat, catNo, identityNo, 1,
                                            r.state01);
        break;
      }
    ++owner->loginStrokeNum;
  }
  if (row) CheckAchieve(row->itemCategory, row->itemId, row->itemNum);
  CheckCityStroke();
}

void CatManager::CheckAchieve(int itemCategory, int itemId, int itemNum) {
  CageManager* h = House();
  // A row without an item count has nothing to hand out.
  if (itemNum > 0 && h && h->unlockAchieve) h->unlockAchieve(itemCategory, itemId, itemNum);
}

void CatManager::CheckCityStroke() {
  // The visible mark is the permission: UpdateCityStroke shows it when the pet's cool time is
  // over, so a stroke without it pays no experience.
  if (!cityStrokeOkSprite || !cityStrokeOkSprite->gameObject()->activeInHierarchy()) return;
  SaveData* owner = SaveData::instance();
  if (!owner) return;
  const int exp = owner->GetStrokeExp(catNo, identityNo);
  CageWindowManager* hub = CageWindowManager::Instance();
  if (exp <= 0 || !hub || !hub->cityLevelUpManager || CityTutorial::Tutorial()) return;
  hub->cityLevelUpManager->AddExp(exp, 0.6f);
  Play(MainManager::Sound("StrokeExp"));
  // Starts the next wait, so that further strokes earn nothing until it ends.
  owner->SetNextStrokeCoolTime(catNo, identityNo);
  // For 0.8 s UpdateCityStroke shows the star, with a text such as "+5" for 5 experience, and
  // hides the heart.
  expTweenTimer = 0.8f;
  if (expStarNum) expStarNum->text = std::string("+").append(std::to_string(exp));
  if (expStarObject) expStarObject->SetActive(true);
}

void CatManager::CheckVisitStroke() {
  if (!cityStrokeOkSprite || !cityStrokeOkSprite->gameObject()->activeInHierarchy() ||
      !visitStrokeFlag)
    return;
  Play(MainManager::Sound("StrokeExp"));
  expTweenTimer = 0.8f;
  if (expStarNum) expStarNum->text = "";
  if (expStarObject) expStarObject->SetActive(true);
  ++FriendManager::StrokeCount();
  // One reward per visit mark: further strokes do nothing here until SetVisitStroke arms it again.
  visitStrokeFlag = false;
}

void CatManager::SetVisitStroke() {
  visitStrokeFlag = true;
  if (cityStrokeOkSprite) cityStrokeOkSprite->SetSprite("Sprite/Feeling/coin_omedeto");
  for (const auto& s : expStarSpriteList)
    if (s) s->SetSprite("Sprite/Feeling/coin_omedeto");
}

void CatManager::InitCityStroke() {
  if (!expStarObject || !sendExpStarObject) return;
  // A zero vector stands for not yet stored. The place must be taken before the move to the new
  // parent below, because it adds the old parent's offset, and a later call must not replace it.
  if (defaultExpStarPos == engine::Vector3{}) {
    defaultExpStarPos = expStarObject->transform().localPosition();
    if (const engine::Transform* p = expStarObject->transform().parent())
      defaultExpStarPos = defaultExpStarPos + p->localPosition();
  }
  if (expStarObject->transform().parent() != &sendExpStarObject->transform())
    expStarObject->transform().SetParent(&sendExpStarObject->transform(), false);
}

void CatManager::UpdateCityStroke() {
  const float dt = engine::Time::deltaTime;
  if (expTweenTimer > 0) expTweenTimer -= dt;
  const bool visit = PostManager::VisitMode();
  if (cityStrokeOkSprite) {
    bool show = false;
    if (visit) {
      show = visitStrokeFlag;
    } else if (const SaveData* owner = SaveData::instance()) {
      show =
          !careFlag && owner->GetStrokeCoolTimeEnd(catNo, identityNo) && !CityTutorial::Tutorial();
    }
    cityStrokeOkSprite->gameObject()->SetActive(show);
    if (heartSprite) heartSprite->gameObject()->SetActive(expTweenTimer <= 0);
    // The star's touch area follows its mark, except on a visit, where it stays on even with the
    // mark hidden.
    if (expBoxCollider)
      expBoxCollider->set_enabled((show && !FloorEditing() && !careFlag) || visit);
  }
  if (boxCollider) {
    const bool off = FloorEditing() || careFlag || CityTutorial::Tutorial();
    // A visit overrules editing, care and the tutorial: a pet in care can still be touched there,
    // unless voting is on.
    boxCollider->set_enabled(!off || (visit && !PostManager::VoteMode()));
  }
  if (expStarObject && sendExpStarObject) {
    // The star no longer hangs under the pet, so its place is rebuilt each frame from the stored
    // offset plus the pet's position, and the furniture's while in care.
    engine::Vector3 at = defaultExpStarPos + transform().localPosition();
    if (careFlag && careFurniture) at = at + careFurniture->transform().localPosition();
    expStarObject->transform().set_localPosition(at);
    expStarObject->SetActive(expTweenTimer > 0);
  }
}

void CatManager::CityStrokeOkActiveFalse() {
  // Holds just until the next UpdateCityStroke, which decides both again.
  if (expStarObject) expStarObject->SetActive(false);
  if (cityStrokeOkSprite) cityStrokeOkSprite->gameObject()->SetActive(false);
}

// ---- heart

void CatManager::HeartTweenStart() {
  // A heart already rising is left to finish, so quick repeats do not restart it.
  if (heartFlag || !heartSprite) return;
  heartFlag = true;
  heartTimer = 0;
  heartSprite->color = engine::Color::white();
  const float z = heartSprite->transform().localPosition().z;
  heartStartY = catScaleX * 0.5f + CatOffset;
  heartSprite->transform().set_localPosition({0, heartStartY, z});
}

void CatManager::HeartTweenEnd() {
  if (heartSprite) heartSprite->color = {1, 1, 1, 0};
  heartFlag = false;
}

void CatManager::UpdateHeart() {
  if (!heartFlag || !heartSprite) return;
  heartTimer += engine::Time::deltaTime;
  const float t = std::min(1.0f, heartTimer / HeartTime);
  engine::Vector3 p = heartSprite->transform().localPosition();
  p.y = heartStartY + HeartMoveY * BackOut(t);
  heartSprite->transform().set_localPosition(p);
  // Fades evenly by HeartAlphaMinus over HeartTime; whatever alpha is left at the end is cut to 0
  // by HeartTweenEnd.
  heartSprite->color = {1, 1, 1, HeartAlphaInit - heartTimer / HeartTime * HeartAlphaMinus};
  if (t >= 1) HeartTweenEnd();
}

// ---- toys

CatManager* CatManager::CheckSeeToyCat() const {
  if (const CageManager* h = House())
    for (CatManager* c : h->GetCatManagerList())
      if (c->gameObject()->activeInHierarchy() && c->toySeeFlag) return c;
  return nullptr;
}

bool CatManager::CheckToyCat() const {
  if (const CageManager* h = House())
    for (CatManager* c : h->GetCatManagerList())
      if (c->gameObject()->activeInHierarchy() && c->motionType == M::Stroll) return true;
  return false;
}

void CatManager::SetToy(engine::Vector3 toy) {
  SetDirection(toy.x - transform().localPosition().x);
  // A pet already watching just keeps turning after the toy; the motion and the exclamation mark
  // are not started again.
  if (toySeeFlag) return;
  ChangeMotion(M::SeeToy);
  SetExclamationLabel(true);
}

void CatManager::SetTouchVelocityToy(engine::Vector3 toy) {
  const engine::Vector3 p = transform().localPosition();
  const float dir = toy.x > p.x ? 1.0f : -1.0f;
  const engine::Vector3 s = CatScale()->transform().localScale();
  // Softens the pet's scale by half: a pet at 0.5 stands at 0.75 of the full distance, one at 1 at
  // all of it.
  auto g = [](float v) { return v + (1 - v) * 0.5f; };
  const engine::Vector3 target{toy.x - dir * g(s.x) * ToyDisplacePosX,
                               toy.y + g(s.y) * ToyDisplacePosY, p.z};
  Motion& chase = motion(M::ChaseToy);
  chase.nextMotionType = M::Stroll;
  chase.motionTime = 0.3f;
  // Covers the whole way in exactly the motion's 0.3 s, so 60 units give a speed of 200 per
  // second. Change both values together, or the pet stops short of the toy or runs past it.
  velocity = (target - p) * (1 / 0.3f);
  SetDirection(dir);
  ChangeMotion(M::ChaseToy);
  SetExclamationLabel(false);
}

bool CatManager::CheckCollisionRect(engine::Vector3 p1, engine::Vector3 s1, engine::Vector3 p2,
                                    engine::Vector3 s2) {
  // Positions are centres and depth is ignored. Boxes 40 and 60 wide meet up to 50 apart, and
  // edges that just touch count.
  return std::fabs(p1.x - p2.x) <= (s1.x + s2.x) / 2 && std::fabs(p1.y - p2.y) <= (s1.y + s2.y) / 2;
}

void CatManager::SetItemPos(engine::Vector3 offset) {
  // Adds to the present position, so calling it twice moves the pet twice.
  transform().set_localPosition(transform().localPosition() + offset);
}

void CatManager::SetExclamationLabel(bool show) {
  if (exclamationSprite) exclamationSprite->color = {1, 1, 1, show ? 1.0f : 0.0f};
}

bool CatManager::CheckDangleToy() {
  CageManager* h = House();
  // One pet at a time: no one else may be playing with the toy or watching it.
  if (!h || !CheckDoubleTouchCome() || CheckStroke() || CheckToyCat() || CheckSeeToyCat())
    return false;
  FurnitureManager* toy = h->toy.get();
  if (!toy || !toy->gameObject()->activeInHierarchy() ||
      (toy->stationaryMove && toy->stationaryMove->catchFlag))
    return false;
  const auto* toyBox = toy->GetComponent<engine::BoxCollider>();
  if (!toyBox || !boxCollider) return false;
  const engine::Vector3 p = transform().localPosition(), t = toy->transform().localPosition();
  if (!CheckCollisionRect(p, boxCollider->size, t, toyBox->size)) return false;
  // The chance is rolled last, when the pet really overlaps a toy that is out and not being
  // dragged; a ToyPercentage of 0 never passes.
  if (engine::Random::Range(0, 100) >= ToyPercentage) return false;
  const float dir = t.x > p.x ? 1.0f : -1.0f;
  const engine::Vector3 s = CatScale()->transform().localScale();
  auto g = [](float v) { return v + (1 - v) * 0.5f; };
  // Same place as the chase aims for in SetTouchVelocityToy, but reached at once.
  transform().set_localPosition(
      {t.x - dir * g(s.x) * ToyDisplacePosX, t.y + g(s.y) * ToyDisplacePosY, p.z});
  ChangeMotion(M::Stroll);
  SetDirection(dir);
  return true;
}

namespace {
// The hurdle must not be dragged away under a jumping pet: PlayHurdleAnimation locks it and
// InitHurdle unlocks it.
void HurdleDrag(CageManager* h, bool on) {
  if (h && h->hurdle && h->hurdle->stationaryMove) h->hurdle->stationaryMove->set_enabled(on);
}
}  // namespace

void CatManager::PlayHurdleAnimation() {
  if (!hurdleAnimator) return;
  CageManager* h = House();
  if (h && h->hurdleAnimator)
    hurdleAnimator->runtimeAnimatorController = h->hurdleAnimator->runtimeAnimatorController;
  hurdleAnimator->set_enabled(true);
  HurdleDrag(h, false);
}

void CatManager::UpdateHurdle() {
  if (!hurdleFlag || !hurdleAnimator || !hurdleAnimator->runtimeAnimatorController) return;
  // The jump's progress from 0 to 1. The branches go from the latest phase down, so each needs
  // just its lower bound.
  const float t = hurdleAnimator->GetCurrentAnimatorStateInfo().normalizedTime;
  CageManager* h = House();
  const engine::Vector3 hurdle =
      h && h->hurdle ? h->hurdle->transform().localPosition() : engine::Vector3{};
  const float z = transform().localPosition().z;
  if (t >= 1) {
    // The landing place is read before InitHurdle sets the animator back to zero. An animator at
    // (30, 5) over a hurdle at (100, -20) lands the pet at (130, -16).
    const engine::Vector3 a = hurdleAnimator->transform().localPosition();
    transform().set_localPosition({a.x + hurdle.x, a.y + hurdle.y - 1, z});
    InitHurdle();
    ChangeMotion(M::Stroke);
  } else if (t >= 0.7f) {
    animeFlag = true;
  } else if (t >= 0.4f) {
    // The middle of the jump: the pet is held on the hurdle with its own frames stopped.
    transform().set_localPosition({hurdle.x, hurdle.y - 1, z});
    animeFlag = false;
  } else if (t >= 0.136f) {
    // Freezes the last picture of the motion: 4 sprites give index 3, and an empty list gives 0
    // instead of -1.
    spriteIndex = std::max(0, int(motion(motionType).spriteNameList.size()) - 1);
    ChangeSprite();
    animeFlag = false;
  } else {
    animeFlag = true;
  }
}

void CatManager::InitHurdle() {
  // Works while hurdleFlag is still set and does not clear it, so call this before the flag goes,
  // or the hurdle stays locked.
  if (!hurdleAnimator || !hurdleFlag) return;
  hurdleAnimator->set_enabled(false);
  engine::Transform& a = hurdleAnimator->transform();
  a.set_localPosition({0, 0, 0});
  a.set_localScale({1, 1, 1});
  a.set_localEulerAngles({0, 0, 0});
  animeFlag = true;
  HurdleDrag(House(), true);
}

// ---- love

bool CatManager::CheckLoveMax(const Tbl_User_Item& row) {
  // Each half is capped at 0.5, so 1 is reached only with both full; extra strokes never make up
  // for meals.
  return CheckLoveFillAmount(row) >= 1;
}

float CatManager::CheckLoveFillAmount(const Tbl_User_Item& row) {
  const SaveData* owner = SaveData::instance();
  const Mst_Cat* mst = owner ? owner->SearchCat(row.item_id) : nullptr;
  if (!mst) return 0;
  auto half = [](int have, int need) {
    // A need of 0 or less counts as met, which also avoids dividing by zero. With needs of 10
    // each, 5 strokes give 0.25 and 30 meals the capped 0.5, together 0.75.
    return need <= 0 ? 0.5f : std::min(1.0f, float(std::max(0, have)) / float(need)) * 0.5f;
  };
  return half(row.state01, mst->need_stroke) + half(row.state02, mst->need_eat);
}

const engine::MethodTable* CatManager::GetMethods() const {
  // Built once, on top of the base class's table. The strings are the names these methods are
  // called by, so renaming a method here means changing whoever sends that name.
  static const engine::MethodTable table(
      Behaviour::GetMethods(),
      {engine::Method("TouchEventDown", &CatManager::TouchEventDown),
       engine::Method("TouchEventStationary", &CatManager::TouchEventStationary),
       engine::Method("TouchEventMove", &CatManager::TouchEventMove),
       engine::Method("TouchEventUp", &CatManager::TouchEventUp),
       engine::Method("HeartTweenEnd", &CatManager::HeartTweenEnd),
       engine::Method("UseMedicine", &CatManager::UseMedicine),
       engine::Method("EndMedicineAnime", &CatManager::EndMedicineAnime)});
  return &table;
}
