// A pet's wellbeing: the need bubble, sickness and the medicine, the shop
// hint for a missing water bowl, eating the town food it touches (town
// experience and love), love at its maximum.

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "engine/render/particles.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/label.h"
#include "engine/ui/tweener.h"
#include "framework/reset_static.h"
#include "pets/animal_select_window.h"
#include "pets/cage_window_manager.h"
#include "pets/cat_icon.h"
#include "pets/cat_select_window.h"
#include "pets/harvest_effect.h"
#include "shell/main_manager.h"
#include "shop/achieve_manager.h"
#include "shop/buy_diamond_button.h"
#include "social/visit_flags.h"
#include "social/visit_manager.h"
#include "state/cage_cats.h"
#include "state/diamond_shop_prefs.h"
#include "state/save_data.h"
#include "town/city_level_up_manager.h"
#include "town/furniture_manager.h"
#include "town/shop_window.h"
#include "town/stationary_move.h"

namespace {
using M = CatManager::MotionType;
using Need = SaveData::FeelingType;

// One budget of shop hints shared by all pets, not one per pet. It starts at 2, and CheckHaveItem
// takes one off for each hint it opens and refuses once it is at 0.
struct NeedsState {
  int checkHaveItemCount = 2;
};

void Play(MainManager::SoundType sound) {
  if (MainManager* m = MainManager::instance()) m->PlaySound(sound);
}

// The owned row of this pet, or none.
Tbl_User_Item* PetRow(SaveData* owner, int kind, int identity) {
  // A pet is known by its kind and identity together, since several owned rows can have the same
  // item_id. The result points into the owner's own list, so writing through it changes the live
  // row; don't keep it while the list changes.
  if (!owner) return nullptr;
  for (Tbl_User_Item& r : owner->tbl_user_catList)
    if (r.item_id == kind && r.state03 == identity) return &r;
  return nullptr;
}

// Adds to one state column of the pet's row and stores it.
void AddToRow(SaveData* owner, int kind, int identity, int column, int add) {
  Tbl_User_Item* row = PetRow(owner, kind, identity);
  if (!row) return;
  // Column 2 selects state02 and every other number selects state06, while the stored update uses
  // the number as given. Callers therefore pass only 2 or 6.
  int& value = column == 2 ? row->state02 : row->state06;
  value += add;
  // The store receives the new total, not the amount added. Without oRMAccess the change stays in
  // memory.
  if (owner->oRMAccess)
    owner->oRMAccess->UpdateDataState(ORMAccess::CategoryType::Cat, kind, identity, column, value);
}

void RisingEffect(const char* sprite, int number, engine::Vector3 from, float seconds) {
  HarvestEffect* fx = HarvestEffect::Instance();
  if (!fx) return;
  using Ease = engine::tween::EaseType;
  fx->SetHarvestEffect(1, Ease::Linear, Ease::EaseOutBack, HarvestEffect::EffectType::Up, sprite,
                       number, false, from, {1, 1, 1}, seconds, nullptr, 0, "");
}
}  // namespace

int& CatManager::CheckHaveItemCount() {
  return ResetStatic<NeedsState>().checkHaveItemCount;
}

// ---- the bubble

void CatManager::InitFeeling() {
  if (fukidasiSprite && feelingSprite) fukidasiSprite->gameObject()->SetActive(true);
}

void CatManager::UpdateFeeling() {
  if (!fukidasiSprite || !feelingSprite) return;
  SaveData* owner = SaveData::instance();
  // Without save data the need is 0, which lies outside the range below and hides the bubble.
  feelingType = owner ? int(owner->GetFeelingType(catNo, identityNo)) : 0;
  // The range test relies on the bubble needs being consecutive values from Disease to Water.
  const bool shown = feelingType >= int(Need::Disease) && feelingType <= int(Need::Water);
  fukidasiSprite->gameObject()->SetActive(shown);
  if (!shown) return;
  feelingSprite->SetSprite("Sprite/Feeling/ham_feeling_" + std::to_string(feelingType));
  // Every frame: a sick pet stays dizzy where it is.
  if (feelingType == int(Need::Disease)) ChangeMotion(M::GiveUp);
}

// The visible bubble decides, not the stored number. A pet whose bubble is hidden reports 0, so it
// can't open the medicine window, trigger the shop hint or have a need reset by CheckFeelingExp.
int CatManager::GetFeelingType() const {
  if (!fukidasiSprite || !feelingSprite || !fukidasiSprite->gameObject()->activeSelf()) return 0;
  return feelingType;
}

// ---- sickness and medicine

bool CatManager::CheckDisease() {
  // The result says whether the pet is sick, not whether a window opened: a sick pet without a
  // medicine button still returns true.
  if (GetFeelingType() != int(Need::Disease)) return false;
  BuyDiamondButton* button = medicineButton.get();
  if (!button) return true;
  using T = BuyDiamondButton::ItemType;
  // DiseaseMedicine serves as an index into the item list, so the price is refreshed only when the
  // list reaches that far. This happens before the window opens.
  if (BuyDiamondButton::itemList().size() > size_t(T::DiseaseMedicine))
    BuyDiamondButton::UpdatePrice(T::DiseaseMedicine, DiamondShopPrefs::MedicinePrice(),
                                  DiamondShopPrefs::MedicinePriceTypeDiamond());
  button->OpenBuyWindow();
  return true;
}

void CatManager::UseMedicine() {
  // While the need reads Disease, UpdateFeeling puts the pet back into GiveUp on every call. The
  // need is therefore reset before the Medicine motion starts.
  if (SaveData* owner = SaveData::instance()) owner->ResetFeelingTime(catNo, identityNo);
  ChangeMotion(M::Medicine);
  SetMedicineAnime();
}

void CatManager::SetMedicineAnime() {
  engine::ui::PositionTweener* tween = medicineTween.get();
  if (!medicineSprite || !tween || (!catSprite && !catSpriteUI)) return;
  medicineSprite->gameObject()->SetActive(true);
  const bool mirrored = GetReverce();
  // One sign mirrors the whole flight for a pet facing the other way: x of both end points, the
  // tilt and the sprite's x scale.
  const float m = mirrored ? -1.0f : 1.0f;
  tween->from = {StartMedicinePos.x * m, StartMedicinePos.y, StartMedicinePos.z};
  tween->to = {EndMedicinePos.x * m, EndMedicinePos.y, EndMedicinePos.z};
  engine::Transform& t = medicineSprite->transform();
  t.set_localEulerAngles({0, 0, mirrored ? MedicineRotZ : -MedicineRotZ});
  t.set_localPosition(tween->from);
  // The scale left by the last flight may already be negative, so its size is taken before the
  // sign is applied. An x scale of -0.5 on a mirrored pet stays -0.5; multiplying it directly by
  // -1 would flip the picture back.
  const engine::Vector3 s = t.localScale();
  t.set_localScale({std::fabs(s.x) * m, s.y, s.z});
  // The rewind comes after the new end points are set, and lets a second dose restart a flight
  // that is still under way.
  tween->ResetToBeginning();
  tween->PlayForward();
}

void CatManager::EndMedicineAnime() {
  // The sparkle sits on its own child of the pet, so hiding the medicine sprite doesn't cut it
  // short.
  if (medicineParticle) medicineParticle->Play();
  if (medicineSprite) medicineSprite->gameObject()->SetActive(false);
  if (engine::ui::PositionTweener* tween = medicineTween.get()) {
    tween->ResetToBeginning();
    tween->set_enabled(false);
  }
}

// ---- the shop hint

bool CatManager::CheckHaveItem(int need, FurnitureManager* building, int shopCategory) {
  CageWindowManager* hub = CageWindowManager::Instance();
  // The hint needs a building that exists but is not active, and a pet whose visible need matches.
  // The budget is touched only after every condition holds, so a refused call costs nothing.
  if (!CageManager::CatTutorialFlag() || CheckHaveItemCount() <= 0 || GetFeelingType() != need ||
      !building || building->gameObject()->activeSelf() || !House() || !hub || !hub->shopWindow)
    return false;
  --CheckHaveItemCount();
  hub->shopWindow->SetTabOpen(shopCategory, true);
  return true;
}

bool CatManager::CheckWaterHint() {
  CageManager* h = House();
  return h &&
         CheckHaveItem(int(Need::Water), h->pool.get(), int(BuyDiamondWindow::Category::Table));
}

void CatManager::CheckFeelingExp(int need) {
  // A need is cleared only by care that matches it. During either kind of visit the saved feeling
  // time is left alone.
  if (PostManager::VisitMode() || VisitManager::VisitMode() || GetFeelingType() != need) return;
  if (SaveData* owner = SaveData::instance()) owner->ResetFeelingTime(catNo, identityNo);
}

// ---- touching food

void CatManager::AddCityFoodList(FurnitureManager* food) {
  if (!food) return;
  // Each food is listed once, in order of contact, and CheckCityFood takes the first usable one.
  if (std::find(cityFoodList.begin(), cityFoodList.end(), food) == cityFoodList.end())
    cityFoodList.emplace_back(food);
}

void CatManager::RemoveCityFoodList(FurnitureManager* food) {
  std::erase_if(cityFoodList, [food](const auto& f) { return f == food; });
}

FurnitureManager* CatManager::CheckCityFood() const {
  for (const auto& ref : cityFoodList) {
    FurnitureManager* f = ref.get();
    // Emptied references, food without a stationaryMove and food whose catchFlag is set are passed
    // over, but stay in the list for a later check.
    if (f && f->stationaryMove && !f->stationaryMove->catchFlag) return f;
  }
  return nullptr;
}

bool CatManager::CheckEat() {
  // The chance is rolled last, after the other conditions pass. With an EatPercentage of 30, rolls
  // from 0 to 29 let the pet eat.
  FurnitureManager* food = CheckCityFood();
  if (!CheckDoubleTouchCome() || !House() || !food ||
      engine::Random::Range(0, 100) >= EatPercentage)
    return false;
  Play(MainManager::Sound("EatFood"));
  SetDirection(food->transform().position().x - transform().position().x);
  ChangeMotion(M::Eat);
  // On a visit the meal counts only as a friend stroke. The eat count, experience and love below
  // are skipped.
  if (VisitManager::VisitMode()) {
    VisitManager::AddFriendStrokeValue(VisitManager::StrokeType::Eat);
    return true;
  }
  // Here, too, only the sound and motion are played: pets shown as icons earn nothing.
  if (PostManager::VisitMode() || iconFlag) return true;
  // The count is raised before the lookup, so the first meal asks for the achievement at 1. The
  // row is null when that total has none.
  const int total = ++EatNum();
  const AchieveManager::Achieve* row =
      AchieveManager::CheckAchieve(AchieveManager::AchieveType::Eat, total);
  SaveData* owner = SaveData::instance();
  AddToRow(owner, catNo, identityNo, 2, 1);
  if (owner) ++owner->loginEatNum;
  EatCityFood(food);
  if (row) CheckAchieve(row->itemCategory, row->itemId, row->itemNum);
  // This must follow EatCityFood, which raises cityLove; otherwise reaching the maximum would go
  // unnoticed until a later meal.
  CheckLove();
  return true;
}

void CatManager::EatCityFood(FurnitureManager* food) {
  SaveData* owner = SaveData::instance();
  const Mst_Cat* master = owner ? owner->SearchCat(catNo) : nullptr;
  if (!master || !food) return;
  const bool liked = master->like_recipe_id == food->itemNo;
  // Single precision, left to right, halves away from zero.
  const float raw = float(owner->GetCurrentLevelNum()) * 50.0f / 49.0f * float(master->eating_exp) *
                    (liked ? 1.2f : 0.8f);
  // At level 49 with eating_exp 10 the base is 49 * 50 / 49 * 10 = 500, giving 600 for a liked
  // food and 400 for another. At level 1 it is about 10.2, giving 12 or 8.
  const int exp = int(std::lround(raw));
  CageWindowManager* hub = CageWindowManager::Instance();
  if (exp > 0 && hub && hub->cityLevelUpManager) {
    hub->cityLevelUpManager->AddExp(exp, 0.6f);
    RisingEffect("level_star", exp, food->GetWorldPosFromTargetCamera(), 0.5f);
  }
  owner->Save();
  // The food is eaten even when the pet's love is already full. The star effect has read the
  // food's position before this call.
  food->EatCityFood();
  int gain = liked ? EatCityLoveAddMax : EatCityLoveAddMin;
  // The gain is cut to what still fits: 3 below the maximum, a gain of 5 becomes 3. At the maximum
  // it is 0, and neither a row update nor a heart follows.
  if (cityLove + gain > CityLoveMax) gain = CityLoveMax - cityLove;
  if (gain <= 0) return;
  cityLove += gain;
  AddToRow(owner, catNo, identityNo, 6, gain);
  engine::GameObject* mark = cityStrokeOkSprite ? cityStrokeOkSprite->gameObject() : gameObject();
  RisingEffect("heart", gain, GetWorldPosFromTargetCamera(mark), 0.8f);
}

engine::Vector3 CatManager::GetWorldPosFromTargetCamera(engine::GameObject* object) const {
  if (!object) return {};
  const engine::Vector3 world = object->transform().position();
  if (!camera || !targetCamera) return world;
  // The point goes through viewport coordinates to keep its place on screen between two cameras.
  // An object in the middle of the pet camera's view (0.5, 0.5) lands in the middle of
  // targetCamera's view. Depth is dropped on the way.
  engine::Vector3 v = camera->WorldToViewportPoint(world);
  v.z = 0;
  return targetCamera->ViewportToWorldPoint(v);
}

// ---- love

void CatManager::SetCityLove(int love) {
  cityLove = love;
  // Setting loveMax along with the value keeps a pet that is already full from being counted as
  // newly full by CheckLove.
  loveMax = CheckCityLoveMax(love);
}

void CatManager::CheckLove() {
  // loveMax works as a latch: only the step from below the maximum to the maximum gets past these
  // checks, so each pet is counted and rewarded once while the flag stays set.
  if (loveMax) return;
  loveMax = CheckCityLoveMax(cityLove);
  if (!loveMax) return;
  const int count = ++LoveMaxNum();
  if (const AchieveManager::Achieve* row =
          AchieveManager::CheckAchieve(AchieveManager::AchieveType::Love, count))
    CheckAchieve(row->itemCategory, row->itemId, row->itemNum);
  if (CageManager* h = House(); h && h->catSelectWindow)
    for (const auto& ref : h->catSelectWindow->catIconList) {
      CatIcon* icon = ref.get();
      // hasItem is tested first because an icon's item is filled in only for owned pets. Kind and
      // identity must both match, or another pet of the same kind would get the mark.
      if (!icon || !icon->hasItem || icon->item.item_id != catNo ||
          icon->item.state03 != identityNo)
        continue;
      // The list's icons carry the love mark as a picture; a label where
      // a window has one.
      if (icon->loveSprite) icon->loveSprite->gameObject()->SetActive(true);
      if (icon->loveMaxLabel) icon->loveMaxLabel->gameObject()->SetActive(true);
    }
  // Only the kind is recorded here, not which pet of that kind.
  AnimalSelectWindow::LoveMaxAnimalNo() = catNo;
}
