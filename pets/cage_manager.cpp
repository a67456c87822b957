// The house: its start, its pets from the house rows or a visited town, the
// moves into and out of the house, the visiting pet, the double tap and the
// questions the touch rules ask.

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite_widget.h"
#include "framework/analytics_manager.h"
#include "framework/reset_static.h"
#include "pets/bed_manager.h"
#include "pets/cat_select_window.h"
#include "pets/cat_status_window.h"
#include "pets/empty_collision.h"
#include "shell/localization_custom.h"
#include "shell/main_manager.h"
#include "shell/message_window.h"
#include "social/visit_flags.h"
#include "state/cage_cats.h"
#include "state/save_data.h"
#include "town/city_tutorial.h"
#include "town/create_furniture.h"
#include "town/extension_manager.h"
#include "town/furniture_manager.h"

namespace {
using M = CatManager::MotionType;
using Slot = LocalizationCustom::LocalizeType;

// State shared by all houses, reached through the static accessors below. catNum counts the pets
// switched on in the house and tiredFirst is spent by the first OpenUserTiredMaxWindow that gets
// past its checks.
struct HouseState {
  int catNum = 0;
  bool tiredFirst = true;
  engine::Ref<CageManager> instance;
};
HouseState& H() {
  return ResetStatic<HouseState>();
}

std::string Text(const char* key) {
  return LocalizationCustom::Get(key, Slot::Normal);
}

// The older visit's pets, when that visit has a house with pets.
const VisitManager::OuchiInfo* OlderVisitHouse() {
  if (!VisitManager::VisitMode()) return nullptr;
  const auto& info = VisitManager::userOuchiInfo();
  return info && !info->cats.empty() ? &*info : nullptr;
}

// Tells whether a motion keeps a pet from answering a double tap or a picked-up toy. A motion not
// listed here falls to the default and counts as free, so a new one that must not be interrupted
// has to be added.
bool Busy(M m) {
  switch (m) {
    case M::Stroke:
    case M::Eat:
    case M::WakeUp:
    case M::StrokeStomach:
    case M::DrinkWater:
    case M::Angry:
    case M::Hurdle:
    case M::FatAngry:
    case M::FatNone:
    case M::FatWalk:
    case M::Wheel:
    case M::GiveUp:
    case M::House:
    case M::Slide:
    case M::Swing:
    case M::Sleep:
      return true;
    default:
      return false;
  }
}
}  // namespace

bool CatManager::CheckDoubleTouchCome() const {
  return !Busy(motionType) && !careFlag;
}

// Draws the house's rows without replacement: each round moves one random row from rest to out, so
// no row is lost or doubled. The count is taken before the loop because rest shrinks. The upper
// bound given to Range has to be exclusive, since the result is used as an index.
std::vector<Tbl_User_Item> CageManager::GetCageCatsShuffle(int cageNo) {
  std::vector<Tbl_User_Item> rest = GetCageCats(cageNo), out;
  const size_t n = rest.size();
  for (size_t i = 0; i < n; ++i) {
    const size_t at = size_t(engine::Random::Range(0, int(rest.size())));
    out.push_back(rest[at]);
    rest.erase(rest.begin() + long(at));
  }
  return out;
}

// Hands out a reference, so callers change the shared count itself. CreateCat restarts it,
// ChangeCatAtlas moves it by one, and it must stay in step with the pets switched on, because the
// capacity test there relies on it. The visiting pet is not counted.
int& CageManager::catNum() {
  return H().catNum;
}

bool& CageManager::TiredFirst() {
  return H().tiredFirst;
}

CageManager* CageManager::Instance() {
  return H().instance.get();
}

void CageManager::OnDestroy() {
  // Clears the pointer only when it still names this house, so a house that registered itself in
  // the meantime stays reachable.
  if (Instance() == this) H().instance = nullptr;
}

// ---- start

void CageManager::OnEnable() {
  // Enabling can happen more than once in an object's life; without this guard a second time would
  // clone the whole set of pets again.
  if (_initialize) return;
  _initialize = true;
  // The instance is set first so that the steps below can already find the house. The floors come
  // before the pets, because CreateCat places each pet through GetRandomPosition, which asks the
  // floors.
  H().instance = this;
  AnalyticsManager::SendScreenView("Cage");
  if (cityTutorial) cityTutorial->CreateInstance();
  if (extensionManager) extensionManager->CreateInstance();
  CreateCat();
  if (createFurniture) createFurniture->Init();
  CollectWindows();
  if (MainManager* m = MainManager::instance()) m->OpenInformationDialog(5);
}

void CageManager::CollectWindows() {
  // CheckWindowOpen sees only the windows gathered here, so a window made later needs another call
  // before it can block touches.
  MessageWindow::CollectAll(messageWindowList);
}

// Clones the template once per slot and fills the clones from one of three sources: the friend's
// rows, the older visit's pets or the house's own rows. Filled slots come first, without gaps,
// because the row index r and the slot index s advance together while rows last.
void CageManager::CreateCat() {
  catNum() = 0;
  catList.clear();
  if (!catBase) return;
  const bool friendMode = PostManager::VisitMode() && PostManager::FriendCityData();
  const std::vector<Tbl_User_Item> rows =
      friendMode ? PostManager::FriendCityData()->GetUserItemList(int(ORMAccess::CategoryType::Cat))
                 : GetCageCats(cageNo);
  const int catMax = CatManager::CatMax();
  // A friend's town gets exactly one slot per row. Otherwise there are always CatMax slots, and
  // the empty ones are the spares that ChangeCatAtlas fills later.
  const int slots = friendMode ? int(rows.size()) : catMax;
  const VisitManager::OuchiInfo* older =
      VisitManager::VisitMode()
          ? (VisitManager::userOuchiInfo() ? &*VisitManager::userOuchiInfo() : nullptr)
          : nullptr;
  // The template must not show up as a pet itself. Spare slots are never switched off below, so
  // the loop also relies on clones taking over this inactive state.
  catBase->gameObject()->SetActive(false);
  engine::Transform& base = catBase->transform();
  size_t r = 0;
  for (int s = 0; s < slots; ++s) {
    CatManager* pet = engine::Instantiate(catBase.get(), base.parent());
    bool filled = false;
    pet->visitorFlag = false;
    if (VisitManager::VisitMode()) {
      // The kind must lie in 1 to catMax. These pets carry no save identity, hence the -1, and no
      // love.
      if (older && r < older->cats.size() && older->cats[r].id >= 1 &&
          older->cats[r].id <= catMax) {
        pet->catNo = older->cats[r].id;
        pet->identityNo = -1;
        pet->cityLove = 0;
        pet->loveMax = false;
        pet->Scale(1);
        filled = true;
        ++r;
      }
    } else if (r < rows.size() && rows[r].item_id >= 1 && rows[r].item_id <= catMax) {
      const Tbl_User_Item& row = rows[r];
      pet->catNo = row.item_id;
      // The row keeps the identity in state03, the baby mark in state05 (2 means baby scale) and
      // the love in state06, which loveMax is derived from.
      pet->identityNo = row.state03;
      pet->cityLove = row.state06;
      pet->loveMax = row.state06 >= CatManager::CityLoveMax;
      pet->Scale(row.state05 == 2 ? CatManager::BabyScale : 1);
      // Only the first StrokeMax pets of the friend's list are marked for a visit stroke.
      if (friendMode && int(r) < PostManager::StrokeMax()) pet->SetVisitStroke();
      filled = true;
      ++r;
    }
    if (!filled) {
      // Kind 0 marks an empty slot, as real kinds start at 1.
      pet->catNo = 0;
      pet->identityNo = 0;
      pet->Scale(1);
    }
    pet->gameObject()->set_name("Cat" + std::to_string(pet->catNo));
    pet->transform().set_localScale(base.localScale());
    pet->transform().set_localEulerAngles(base.localEulerAngles());
    pet->transform().set_localPosition(GetRandomPosition());
    // The player's own capacity does not limit a friend's town. At home, with a capacity of 3 and
    // 5 rows, slots 0 to 2 are shown and catNum ends at 3, while slots 3 and 4 hold their pets'
    // data but stay inactive.
    const bool shown = friendMode || (filled && CheckCatCapacity(s));
    if (shown) {
      pet->gameObject()->SetActive(true);
      ++catNum();
    }
    catList.emplace_back(pet);
  }
}

// Finds a place by trial: random points in a fixed rectangle are drawn until one lies on a floor,
// at most RandomPositionDraws times. After that come the first released floor's centre and, with
// no such floor, the template's place, so a caller always gets a position. The result is also
// stored in pos, and z stays the template's.
engine::Vector3 CageManager::GetRandomPosition() {
  const float z = catBase ? catBase->transform().localPosition().z : 0;
  ExtensionManager* floors =
      extensionManager ? extensionManager.get() : ExtensionManager::Instance();
  if (floors) {
    for (int i = 0; i < RandomPositionDraws; ++i) {
      const engine::Vector3 p{engine::Random::Range(-1400.0f, 1400.0f),
                              engine::Random::Range(-800.0f, 800.0f), z};
      if (floors->IsCheckInsideFloor(p)) return pos = p;
    }
    for (const auto& f : floors->floorManagers)
      if (f && f->isRelease()) {
        const engine::Vector3 c = f->transform().localPosition();
        engine::log::Warning("CageManager: no released floor was hit; floor " +
                             std::to_string(f->floorId) + "'s centre is used");
        return pos = {c.x, c.y, z};
      }
  }
  engine::log::Warning("CageManager: no released floor; the pet template's place is used");
  return pos = catBase ? catBase->transform().localPosition() : engine::Vector3{};
}

// Slots count from zero, so a capacity of 3 admits 0, 1 and 2. During an older visit with pets,
// the number of those pets takes the place of the saved capacity.
bool CageManager::CheckCatCapacity(int slot) const {
  if (const VisitManager::OuchiInfo* older = OlderVisitHouse())
    return slot < int(older->cats.size());
  return slot < SaveData::GetCatCapacity();
}

// Lists the house's pets in slot order with the visitor last. Inactive slots are included, so
// callers have to test activeInHierarchy themselves before they act on a pet.
std::vector<CatManager*> CageManager::GetCatManagerList() const {
  std::vector<CatManager*> out;
  for (const auto& c : catList)
    if (c) out.push_back(c.get());
  if (visitorCat) out.push_back(visitorCat.get());
  return out;
}

// Searches the house's slots only, so the visitor is not found. An inactive slot matches too if it
// still carries this kind and identity; the result may therefore be a pet that is not on screen.
CatManager* CageManager::GetCatManager(int kind, int identity) const {
  for (const auto& c : catList)
    if (c && c->catNo == kind && c->identityNo == identity) return c.get();
  return nullptr;
}

// Works as a toggle: a pet that is in the house leaves it, any other pet enters. It returns true
// only when the house changed, and the callback is told false on leaving and true on entering.
bool CageManager::ChangeCatAtlas(int kind, int identity, float scale,
                                 const std::function<void(bool)>& setFrameSprite) {
  SaveData* owner = SaveData::instance();
  for (const auto& ref : catList) {
    CatManager* c = ref.get();
    // A slot keeps its kind and identity after its pet has left, so matching these alone is not
    // enough; the pet must also be active or cooking. A cooking pet counts as present even when
    // inactive, and cannot be moved out.
    if (!c || !(c->gameObject()->activeSelf() || c->cookingFlag)) continue;
    if (c->catNo != kind || c->identityNo != identity) continue;
    if (c->cookingFlag) return false;
    c->gameObject()->SetActive(false);
    c->transform().set_localEulerAngles({0, 0, 0});
    if (setFrameSprite) setFrameSprite(false);
    --catNum();
    if (owner) {
      owner->UpdateItemUseFlag(ORMAccess::CategoryType::Cat, kind, identity,
                               ORMAccess::UseFlagType::Get);
      owner->CageOutFeelingTimeCat(kind, identity);
    }
    return true;
  }
  // Tested only after the search above, so a full house still lets pets leave. With catNum 3 and a
  // capacity of 3, a fourth pet is refused here.
  if (catNum() >= SaveData::GetCatCapacity()) return false;
  CatManager* slot = nullptr;
  for (const auto& ref : catList)
    if (ref && !ref->gameObject()->activeSelf() && !ref->cookingFlag) {
      slot = ref.get();
      break;
    }
  // No free slot: the house did not change (the caller tells the player).
  if (!slot) return false;
  // A pet that returns to the slot it last used reappears where it was; a different pet gets a
  // fresh place. This has to be checked before the slot's kind and identity are overwritten.
  if (slot->catNo != kind || slot->identityNo != identity)
    slot->transform().set_localPosition(GetRandomPosition());
  slot->catNo = kind;
  slot->identityNo = identity;
  slot->Scale(scale);
  slot->gameObject()->set_name("Cat" + std::to_string(kind));
  slot->ChangeSprite();
  slot->ChangeMotion(M::None);
  if (owner && owner->oRMAccess) {
    if (auto row = owner->oRMAccess->GetDataItemOne(ORMAccess::CategoryType::Cat, kind, identity)) {
      slot->cityLove = row->state06;
      slot->loveMax = row->state06 >= CatManager::CityLoveMax;
    }
  }
  if (setFrameSprite) setFrameSprite(true);
  ++catNum();
  if (owner) {
    // The house number itself is stored as the use flag, where a pet taken out gets Get instead.
    owner->UpdateItemUseFlag(ORMAccess::CategoryType::Cat, kind, identity,
                             ORMAccess::UseFlagType(cageNo));
    owner->CageInFeelingTimeCat(kind, identity);
    owner->CheckAndAddStrokeCoolTimeCat(kind, identity);
  }
  // Switched on last, when the slot's data and the save are already up to date.
  slot->gameObject()->SetActive(true);
  return true;
}

// Reuses one visitor object, kept apart from catList, so a visitor takes no slot and does not
// count against the capacity. Every field is set again because the object may still hold the
// previous visitor's state. No visitor comes while a friend's town is shown.
void CageManager::CreateVisitorCat(int kind, const std::string& ownerName) {
  if (PostManager::VisitMode() || !catBase) return;
  engine::Transform& base = catBase->transform();
  if (!visitorCat) visitorCat = engine::Instantiate(catBase.get(), base.parent());
  CatManager* v = visitorCat.get();
  v->catNo = kind;
  v->identityNo = -1;
  v->cityLove = 0;
  v->loveMax = false;
  v->careFlag = false;
  v->visitorFlag = true;
  v->gameObject()->set_name("VisitorCat" + std::to_string(kind));
  v->transform().set_localScale(base.localScale());
  v->transform().set_localEulerAngles(base.localEulerAngles());
  v->transform().set_localPosition(GetRandomPosition());
  v->SetVisitorInfo(ownerName);
  v->gameObject()->SetActive(true);
}

void CageManager::DeleteVisitorCat() {
  if (!visitorCat) return;
  visitorCat->DeleteVisitor();
  // The object is kept for the next CreateVisitorCat. It stays in GetCatManagerList too, where the
  // active test of the callers passes over it.
  visitorCat->gameObject()->SetActive(false);
}

// Sends one random pet, the visitor included, to the tapped point. Only active pets that are
// neither busy nor being cared for are candidates; with none the tap does nothing, and Range is
// never asked for an empty span.
void CageManager::DoubleTouch(float x, float y, float z) {
  std::vector<CatManager*> free;
  for (CatManager* c : GetCatManagerList())
    if (c->gameObject()->activeInHierarchy() && c->CheckDoubleTouchCome()) free.push_back(c);
  if (free.empty()) return;
  free[size_t(engine::Random::Range(0, int(free.size())))]->SetTouchVelocity(x, y, z, false);
}

// ---- questions of the touch rules

bool CageManager::CheckWindowOpen() const {
  // A window counts as open only when its window object is visible and its component is enabled;
  // either one alone does not block touches.
  for (const auto& w : messageWindowList)
    if (w && w->GetWindowActiveInHierarchy() && w->enabled()) return true;
  return false;
}

bool CageManager::CheckEmptyCollisionCatch() const {
  return emptyCollision && emptyCollision->catchFlag;
}

bool CageManager::CheckCatsCatch() const {
  for (CatManager* c : GetCatManagerList())
    if (c->gameObject()->activeInHierarchy() && c->catchFlag) return true;
  return false;
}

bool CageManager::CheckItemCatch() const {
  for (const auto& m : moveItemList)
    if (m && m->gameObject()->activeInHierarchy() && m->catchFlag) return true;
  return false;
}

void CageManager::InitStationaryNotCat() {
  if (emptyCollision) emptyCollision->InitStationary();
}

namespace {
// The shared walk behind the three questions below. Inactive pets are skipped because their flags
// may be left over from before they were switched off, and the visitor is asked as well.
template <class F>
bool AnyActive(const CageManager& h, F flag) {
  for (CatManager* c : h.GetCatManagerList())
    if (c->gameObject()->activeInHierarchy() && flag(*c)) return true;
  return false;
}
}  // namespace

bool CageManager::CheckBedSleepCat() const {
  return AnyActive(*this, [](const CatManager& c) { return c.bedSleepFlag; });
}
bool CageManager::CheckHurdleCat() const {
  return AnyActive(*this, [](const CatManager& c) { return c.hurdleFlag; });
}
bool CageManager::CheckSwingCat() const {
  return AnyActive(*this, [](const CatManager& c) { return c.swingFlag; });
}

// ---- windows

void CageManager::OpenCatStatusWindow(int kind, int identity, float scale) {
  if (!catSelectWindow) return;
  CatIcon* icon = catSelectWindow->GetCatIcon(kind, identity);
  // A missing icon or a visible lock on it ends the call before the select window's label is
  // touched.
  if (!icon || (icon->lockSprite && icon->lockSprite->gameObject()->activeSelf())) return;
  catSelectWindow->SetDesLabel();
  if (catStatusWindow) catStatusWindow->Open(kind, identity, scale, icon);
}

void CageManager::OpenCatOverWindow(const std::string& text) {
  // The layout is reset before each opening, so a button left from an earlier message cannot
  // appear under this one. Callers that want a button must therefore switch it on after this call.
  SetCatOverWindow(false);
  if (!catOverWindow) return;
  catOverWindow->text(text);
  catOverWindow->Open();
}

// With true it only lifts the text to y 30 to make room, and the caller switches on the button it
// wants. With false it puts the text back to 0 and hides both buttons.
void CageManager::SetCatOverWindow(bool buttonShown) {
  if (catOverWindow && catOverWindow->textMesh) {
    engine::Transform& t = catOverWindow->textMesh->transform();
    engine::Vector3 p = t.localPosition();
    p.y = buttonShown ? 30.0f : 0.0f;
    t.set_localPosition(p);
  }
  if (buttonShown) return;
  if (catBuyButton) catBuyButton->SetActive(false);
  if (catSelectButton) catSelectButton->SetActive(false);
}

void CageManager::DispCatOpenDescription(const std::string& text, bool buyButton) {
  OpenCatOverWindow(text);
  if (!buyButton) return;
  SetCatOverWindow(true);
  if (catBuyButton) catBuyButton->SetActive(true);
}

void CageManager::BabyCatMaxOpenDescription(const std::string& text) {
  OpenCatOverWindow(text);
  // When the select window is already on screen the message stays without the button.
  if (catSelectWindow && catSelectWindow->catSelectWindow &&
      catSelectWindow->catSelectWindow->gameObject()->activeInHierarchy())
    return;
  SetCatOverWindow(true);
  if (catSelectButton) catSelectButton->SetActive(true);
  if (catSelectButtonLabel) catSelectButtonLabel->set_text(Text("306"));
}

void CageManager::OpenCatMaxUp() {
  OpenCatOverWindow(Text("303"));
}

void CageManager::OpenCatSelectWindow() {
  if (catSelectWindow) catSelectWindow->Open();
}

void CageManager::OpenMenuWindow() {
  if (menuWindow) menuWindow->Open();
}

// Chooses between two windows: the one-time max window when the chance points are used up and
// TiredFirst still holds, otherwise the plain one. The plain window does not open over an open max
// window, and OpenUserTiredMaxWindow keeps the same rule the other way round.
void CageManager::OpenUserTiredWindow() {
  const SaveData* owner = SaveData::instance();
  if (owner && owner->data.chancePoint <= 0 && TiredFirst()) {
    OpenUserTiredMaxWindow();
    return;
  }
  if (userTiredMaxWindow && userTiredMaxWindow->IsOpen()) return;
  if (!userTiredWindow) return;
  userTiredWindow->text(Text("307"));
  userTiredWindow->Open();
}

void CageManager::OpenUserTiredMaxWindow() {
  if (!TiredFirst() || (userTiredWindow && userTiredWindow->IsOpen())) return;
  // The flag is spent before the window is looked for, so it is used up even in a house without
  // that window. A call turned away by the open plain window does not spend it.
  TiredFirst() = false;
  if (!userTiredMaxWindow) return;
  userTiredMaxWindow->text(Text("308"));
  if (buyLifeLabel) buyLifeLabel->set_text(Text("309"));
  userTiredMaxWindow->Open();
}

std::vector<std::string> CageManager::tutorialMessageList() const {
  std::vector<std::string> out;
  // Empty entries bypass the text lookup but keep their place in the list.
  for (const char* key : {"611", "612", "", "613", "614", "615", "616", "", "617", "618", "619"})
    out.push_back(*key ? Text(key) : std::string());
  return out;
}

// Release builds leave the body empty, but the method itself must remain because GetMethods lists
// it.
void CageManager::DebugAchieveButton() {
#ifndef NDEBUG
  if (unlockAchieve) unlockAchieve(21, 1, 1);
#endif
}

// ---- play equipment

void CageManager::InitItem() {
  auto hook = [](FurnitureManager* f) -> StationaryMove* {
    return f && f->stationaryMove ? f->stationaryMove.get() : nullptr;
  };
  if (StationaryMove* m = hook(bed.get()))
    m->catchAction = [this](engine::Vector3 d) { CatchBed(d); };
  if (StationaryMove* m = hook(toy.get())) {
    m->catchAction = [this](engine::Vector3 p) { CatchToy(p); };
    m->throwAction = [this](engine::Vector3 p) { ThrowToy(p); };
    m->stopAction = [this](engine::Vector3 p) { StopToy(p); };
  }
}

namespace {
// Hands the same offset to each active pet whose flag says it is using the dragged item, so the
// pet moves along with it. The flag is all that ties a pet to the item here.
template <class F>
void RideAlong(const CageManager& h, engine::Vector3 offset, F flag) {
  for (CatManager* c : h.GetCatManagerList())
    if (c->gameObject()->activeInHierarchy() && flag(*c)) c->SetItemPos(offset);
}
}  // namespace

void CageManager::CatchBed(engine::Vector3 offset) {
  RideAlong(*this, offset, [](const CatManager& c) { return c.bedSleepFlag; });
}
void CageManager::CatchWheel(engine::Vector3 offset) {
  RideAlong(*this, offset, [](const CatManager& c) { return c.wheelFlag; });
}
void CageManager::CatchSwing(engine::Vector3 offset) {
  RideAlong(*this, offset, [](const CatManager& c) { return c.swingFlag; });
}

// Picks a single pet to follow the toy: the one CheckSeeToyCat names, or else the nearest free
// one. The question goes through the first active pet only.
void CageManager::CatchToy(engine::Vector3 toyPoint) {
  CatManager* pet = nullptr;
  for (CatManager* c : GetCatManagerList())
    if (c->gameObject()->activeInHierarchy()) {
      pet = c->CheckSeeToyCat();
      break;
    }
  if (!pet) {
    float best = 99999;
    for (CatManager* c : GetCatManagerList()) {
      if (!c->gameObject()->activeInHierarchy() || !c->CheckDoubleTouchCome()) continue;
      const engine::Vector3 p = c->transform().localPosition();
      const float d = std::hypot(p.x - toyPoint.x, p.y - toyPoint.y);
      // Distance is measured in x and y alone. With the toy at (0, 0), a pet at (300, 400) is 500
      // away and wins over one at (600, 0). On a tie the earlier pet in the list stays, so the
      // visitor loses ties.
      if (d < best) {
        best = d;
        pet = c;
      }
    }
  }
  if (pet) pet->SetToy(toyPoint);
}

void CageManager::ThrowToy(engine::Vector3 toyPoint) {
  // Only pets already watching the toy run after it, so a throw has an effect only when toySeeFlag
  // was set beforehand.
  for (CatManager* c : GetCatManagerList())
    if (c->gameObject()->activeInHierarchy() && c->toySeeFlag) c->SetTouchVelocityToy(toyPoint);
}

// ---- stroke count, banner

void CageManager::UpdateStrokeNumLabel() {
  if (!strokeNumLabel || !strokeNumSprite) return;
  const bool roulette = rouletteButton && rouletteButton->activeInHierarchy();
  // While the roulette button is visible the count is hidden and its timer stands still, so the
  // remaining time is used once the button has gone.
  if (!roulette && strokeNumDispTimer > 0) {
    const float dt = engine::Time::deltaTime;
    strokeNumDispTimer = std::max(0.0f, strokeNumDispTimer - dt);
    float alpha = 0;
    if (strokeNumStartClearDsipTimer < StrokeNumStartClearlyDispTime &&
        strokeNumDispTimer >= StrokeNumClearlyDispTime) {
      strokeNumStartClearDsipTimer += dt;
      alpha = 2 * strokeNumStartClearDsipTimer;
    } else {
      alpha = 2 * strokeNumDispTimer;
      // Copying the remaining time lets a renewed display pick up at the present brightness. If
      // the timer is refilled with 0.2 seconds left, alpha was 0.4 and the fade-in goes on from
      // 0.2 instead of starting from dark.
      strokeNumStartClearDsipTimer = strokeNumDispTimer;
    }
    strokeNumSprite->set_alpha(alpha);
    strokeNumLabel->set_text(std::to_string(CatManager::StrokeNum()));
    return;
  }
  strokeNumSprite->set_alpha(0);
  // Starts the next display from zero with a full fade-in.
  strokeNumStartClearDsipTimer = 0;
}

void CageManager::InitBannerAdBalance() {
  // Until the success callback answers true nothing is changed and the flag stays unset, so the
  // call can be repeated. After one success it must not run again, because the gap below is added
  // to and would grow with each run.
  if (!bannerAdBalance || !bannerAdBalanceSuccess || !bannerAdBalanceSuccess() ||
      initBannerAdBalance)
    return;
  initBannerAdBalance = true;
  // The banner never shows in the house.
  std::vector<FurnitureManager*> items{bed.get(), pool.get(), hurdle.get(), toy.get(), slide.get()};
  if (decorationManager)
    for (const auto& d : decorationManager->decorationList) items.push_back(d.get());
  for (FurnitureManager* f : items)
    if (f && f->stationaryMove) {
      // The gap is raised before the wall reset, so the reset runs with the new value in place.
      f->stationaryMove->WallYUnderGap += WallYUnderCap;
      f->stationaryMove->InitWallReset();
    }
}

// The table is built once and shared by all houses, and it extends the base class's own. The
// entries are looked up by their text, so renaming a method here must leave its string as callers
// know it.
const engine::MethodTable* CageManager::GetMethods() const {
  static const engine::MethodTable table(
      Behaviour::GetMethods(),
      {engine::Method("OpenCatMaxUp", &CageManager::OpenCatMaxUp),
       engine::Method("OpenCatSelectWindow", &CageManager::OpenCatSelectWindow),
       engine::Method("OpenMenuWindow", &CageManager::OpenMenuWindow),
       engine::Method("OpenUserTiredWindow", &CageManager::OpenUserTiredWindow),
       engine::Method("DebugAchieveButton", &CageManager::DebugAchieveButton)});
  return &table;
}
