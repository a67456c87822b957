/*
 * Runs the pairing window: shows a pair, takes the chosen pairing time, follows a running pairing
 * and plays its outcome. Start has to run first, as it records the scene values Open restores, and
 * Open comes before StartBabyAnimation because it resets what an earlier outcome changed. Update
 * then picks the view each frame from bornBabyAnimation and the save's couplingCatList. The
 * outcome advances by itself: each finished tween calls the next method by name through the method
 * table, ending with the finish button.
 */
#include "pets/coupling_check_window.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "engine/core/time.h"
#include "engine/tween/tween.h"
#include "pets/cat_icon.h"
#include "pets/cat_select_window.h"
#include "shell/localization_custom.h"
#include "shop/diamond_shop.h"
#include "state/diamond_shop_prefs.h"
#include "state/orm_access.h"
#include "state/save_data.h"

namespace {
using Slot = LocalizationCustom::LocalizeType;
using M = CatManager::MotionType;
std::string Text(const char* key) {
  return LocalizationCustom::Get(key, Slot::Normal);
}
void Show(engine::GameObject* go, bool on) {
  if (go) go->SetActive(on);
}
template <class T>
void Show(const engine::Ref<T>& c, bool on) {
  if (c) c->gameObject()->SetActive(on);
}
void SetText(const engine::Ref<engine::ui::Label>& l, const std::string& text) {
  if (l) l->set_text(text);
}
// For the texts written every frame: read without a copy, and a label
// written only when its text changes.
const std::string& TextRef(const char* key) {
  return LocalizationCustom::Text(key, Slot::Normal);
}
void ShowText(const engine::Ref<engine::ui::Label>& l, const std::string& text) {
  if (l && l->text() != text) l->set_text(text);
}
void AppendNumber(std::string& out, int n) {
  char digits[16];
  out.append(digits, std::to_chars(digits, digits + sizeof digits, n).ptr);
}
void SetPet(CatManager* pet, int kind, int identity, float scale) {
  if (!pet) return;
  pet->catNo = kind;
  pet->identityNo = identity;
  pet->iconFlag = true;
  pet->Scale(scale);
}
std::optional<Tbl_User_Item> Row(int kind, int identity) {
  SaveData* owner = SaveData::instance();
  if (!owner || !owner->oRMAccess) return std::nullopt;
  return owner->oRMAccess->GetDataItemOne(ORMAccess::CategoryType::Cat, kind, identity);
}
}  // namespace

std::string CouplingCheckWindow::RestText(float seconds) {
  const int s = int(seconds);
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d:%02d", s / 3600 % 60, s / 60 % 60, s % 60);
  return text;
}

// Gives 0 while couplingFree is 0. Otherwise each started hour counts, at least one, times the
// setting's factor, cut to a whole number and never below 1: 7800 seconds are 2.17 hours, so 3,
// and a factor of 1 gives 3; 3600 seconds at 2.5 give 2.
int CouplingCheckWindow::ShortPrice(float rest) {
  const SaveData* owner = SaveData::instance();
  if (!owner || owner->data.couplingFree == 0) return 0;
  const float hours = std::max(1.0f, std::ceil(rest / 3600));
  return std::max(1, int(DiamondShopPrefs::MixTimeMagni() * hours));
}

// Records the scene's own values before any Open or pulse changes them; an Open that ran earlier
// would use the field defaults, and its changes would be recorded here as the scene's.
void CouplingCheckWindow::Start() {
  if (catGroup) defaultCatGroupPosition = catGroup->transform().localPosition();
  if (heartObject) defaultHeartScale = heartObject->transform().localScale();
  if (heartSprite) defaultHeartAlpha = heartSprite->alpha();
  if (buyShortButton) buyShortButton->itemType = BuyDiamondButton::ItemType::CouplingShortening;
}

void CouplingCheckWindow::Open(int leftKind, int leftIdentity, float leftScale, int rightKind,
                               int rightIdentity, float rightScale, bool choice) {
  // Links left from an earlier opening must not run when this one closes.
  if (messageWindow) messageWindow->closeFinishMethodList.clear();
  if (catGroup)
    catGroup->transform().set_localPosition(choice ? defaultCatGroupPosition
                                                   : engine::Vector3{0, 0, 0});
  Show(textObject.get(), choice);
  Show(parameterObject.get(), !choice);
  // The outcome leaves the heart enlarged and opaque and the baby brightened, so all three go back
  // to their starting look; the baby starts black and Update brightens it.
  if (heartObject) heartObject->transform().set_localScale(defaultHeartScale);
  if (babyCat && babyCat->catSpriteUI) babyCat->catSpriteUI->color = engine::Color::black();
  for (engine::GameObject* go : {babyObject.get(), finishButton.get()}) Show(go, false);
  Show(leftAfterCat, false);
  Show(rightAfterCat, false);
  Show(bornLabel, false);
  if (heartSprite) heartSprite->set_alpha(defaultHeartAlpha);
  SetPet(leftCat.get(), leftKind, leftIdentity, leftScale);
  SetPet(rightCat.get(), rightKind, rightIdentity, rightScale);
  SetText(titleLabel, Text("335"));
  auto left = Row(leftKind, leftIdentity), right = Row(rightKind, rightIdentity);
  hasLeftData = left.has_value();
  hasRightData = right.has_value();
  if (left) {
    catLeftData = *left;
    SetText(leftNameLabel, left->name.value_or(""));
  }
  if (right) {
    catRightData = *right;
    SetText(rightNameLabel, right->name.value_or(""));
  }
  bornBabyAnimation = false;
  if (messageWindow) messageWindow->Open();
}

// The first row whose hours or percent are 0 ends the list: its frame turns transparent and the
// loop leaves at once, so later rows and the title are not written. With two choices set, row 2 is
// hidden and row 3 keeps its text.
void CouplingCheckWindow::UpdateChoices() {
  for (size_t i = 0; i < magniTimeList.size(); ++i) {
    MagniTime& row = magniTimeList[i];
    int hours = 0, percent = 0;
    DiamondShop::GetMixTime(int(i), hours, percent);
    if (hours == 0 || percent == 0) {
      if (row.frameSprite) row.frameSprite->set_alpha(0);
      return;
    }
    if (row.frameSprite)
      row.frameSprite->color = int(i) == magniIndex ? engine::Color{0.79f, 0.4f, 0.25f, 1}
                                                    : engine::Color{1, 0.85f, 0.79f, 1};
    static std::string text;  // its room reused from frame to frame
    text.clear();
    AppendNumber(text, hours);
    text.append(TextRef("254"));
    ShowText(row.timeLabel, text);
    text.clear();
    AppendNumber(text, percent);
    text.append("%");
    ShowText(row.magniLabel, text);
  }
  ShowText(timeTitleLabel, TextRef("255"));
}

void CouplingCheckWindow::Update() {
  if (textObject && textObject->activeSelf()) UpdateChoices();
  SaveData* owner = SaveData::instance();
  // The footer is kept up to date even while the window is closed, hence its place before the
  // early return below.
  const bool found = catSelectWindow && catSelectWindow->CheckCoupling();
  const bool running = owner && !owner->couplingCatList.empty();
  Show(footerBabyObject.get(), found);
  Show(footerBabyIcon.get(), !running);
  float rest = 0;
  std::string text;
  if (running && found) {
    rest = owner->CalcCouplingRestTime();
    // Share of the pairing time already passed: 1800 of 7200 seconds left gives 1 - 0.25 = 0.75.
    if (gaugeSprite) gaugeSprite->fillAmount = 1 - rest / float(SaveData::CouplingTime());
    text = RestText(rest);
  }
  SetText(footerRestLabel, text);
  if (!messageWindow || !messageWindow->GetWindowActiveInHierarchy()) return;
  if (bornBabyAnimation) {
    Show(shortObject.get(), false);
    Show(nextObject.get(), false);
    if (babyCat && babyCat->catSpriteUI) {
      // Each channel climbs by one per second and stops at 1, so the black figure reaches full
      // colour in about a second at any frame rate.
      engine::Color& c = babyCat->catSpriteUI->color;
      const float dt = engine::Time::deltaTime;
      c = {std::min(1.0f, c.r + dt), std::min(1.0f, c.g + dt), std::min(1.0f, c.b + dt),
           std::min(1.0f, c.a + dt)};
    }
    const std::pair<CatManager*, engine::ui::Label*> after[] = {
        {leftAfterCat.get(), leftAfterNameLabel.get()},
        {rightAfterCat.get(), rightAfterNameLabel.get()}};
    for (auto [pet, label] : after)
      if (pet && label && pet->gameObject()->activeSelf()) {
        // The pets are walking to their places; each name takes over its pet's x and keeps its own
        // height. This relies on both hanging from the same parent.
        engine::Vector3 p = label->transform().localPosition();
        p.x = pet->transform().localPosition().x;
        label->transform().set_localPosition(p);
      }
  } else if (!running) {
    Show(nextObject.get(), owner && owner->couplingFinish);
    if (gaugeSprite) gaugeSprite->fillAmount = 1;
    SetText(restTimeLabel, Text("333"));
    Show(shortObject.get(), false);
  } else {
    Show(nextObject.get(), false);
    SetText(restTimeLabel, text);
    Show(shortObject.get(), true);
    SetText(shortTitleLabel, Text("334"));
    if (shortObject && shortObject->activeInHierarchy()) {
      // The price goes into the item list the buy buttons share, rewritten each frame as the time
      // runs down, and just while the shortening is on screen.
      auto& row =
          BuyDiamondButton::itemList()[size_t(BuyDiamondButton::ItemType::CouplingShortening)];
      row.itemPrice = ShortPrice(rest);
    }
  }
}

void CouplingCheckWindow::SetMagniTime(const std::string& text) {
  int index = 0;
  if (!DiamondShop::TryPerceInt(text, index)) return;
  if (index < 0 || index >= int(magniTimeList.size())) return;
  magniIndex = index;
}

void CouplingCheckWindow::SaveMagni() {
  SaveData* owner = SaveData::instance();
  if (!owner) return;
  int hours = 0, percent = 0;
  DiamondShop::GetMixTime(magniIndex, hours, percent);
  owner->data.couplingTime = hours;
  owner->data.bornPercent = percent;
  owner->Save();
}

// `left` and `right` may be null: the figures and names then stay as they were. Without a baby its
// figure is hidden, yet the same heart and scale steps run and lead to the finish button, with
// another text.
void CouplingCheckWindow::StartBabyAnimation(int babyKind, int identity, float scale, CatIcon* left,
                                             CatIcon* right, bool newKind, bool born) {
  bornBabyAnimation = true;
  if (born) SetPet(babyCat.get(), babyKind, identity, scale);
  Show(babyCat, born);
  const std::pair<CatManager*, CatIcon*> parents[] = {{leftAfterCat.get(), left},
                                                      {rightAfterCat.get(), right}};
  const std::pair<engine::ui::Label*, CatIcon*> names[] = {{leftAfterNameLabel.get(), left},
                                                           {rightAfterNameLabel.get(), right}};
  for (auto [pet, icon] : parents)
    if (pet && icon && icon->catManager)
      SetPet(pet, icon->catManager->catNo, icon->catManager->identityNo, icon->catManager->Scale());
  for (auto [label, icon] : names)
    if (label && icon && icon->nameLabel) label->set_text(icon->nameLabel->text());
  if (heartBreath) {
    if (heartSprite) heartSprite->transform().set_localScale(heartBreath->from);
    heartBreath->set_enabled(false);
  }
  Show(filter.get(), true);
  heartScaleNum = HeartScaleNum;
  HeartScaleTween();
  SetText(bornLabel, Text(!born ? "338" : newKind ? "336" : "337"));
  SetText(restTimeLabel, "");
  float side = -1;
  for (auto [pet, icon] : parents) {
    (void)icon;
    if (pet) {
      // The world position is read before the shift, as it is the goal of the walk: the left pet
      // goes from x -120 to -310 and walks back in.
      const engine::Vector3 home = pet->transform().position();
      engine::Vector3 p = pet->transform().localPosition();
      p.x += side * distanceAfterCatX;
      pet->transform().set_localPosition(p);
      pet->moveIconFlag = true;
      pet->gameObject()->SetActive(true);
      // After the walk the pet goes to None or GiveUp, and each of these leads to itself, so the
      // pet stays in it.
      const M walkNext = born ? M::None : M::GiveUp;
      for (M m : {M::TouchWalk, M::TouchRun}) pet->motion(m).nextMotionType = walkNext;
      pet->motion(M::None).nextMotionType = M::None;
      pet->motion(M::GiveUp).nextMotionType = M::GiveUp;
      pet->SetTouchVelocity(home, false);
    }
    // Outside the check, so the second pet starts on the right even when the first is unset.
    side = 1;
  }
}

// One pulse per call, each doubling the present scale, with the tween calling back here. From 3
// the scale goes to 2, 4 and 8 times in 0.6 seconds; the second pulse makes the heart opaque, and
// the call that finds 0 goes on to the baby.
void CouplingCheckWindow::HeartScaleTween() {
  if (heartScaleNum > 0) {
    if (heartScaleNum == 2 && heartSprite) heartSprite->set_alpha(1);
    --heartScaleNum;
    if (!heartObject) return;
    engine::tween::TweenArgs args;
    args.Set(heartObject->transform().localScale() * MultipleScale);
    args.time = HeartScaleTime;
    args.isLocal = true;
    args.easeType = engine::tween::EaseType::EaseOutBack;
    args.onComplete = "HeartScaleTween";
    args.onCompleteTarget = gameObject();
    engine::tween::ScaleTo(heartObject.get(), args);
    return;
  }
  BabyScaleTween();
}

void CouplingCheckWindow::BabyScaleTween() {
  if (!babyObject) return SetFinishButton();
  babyObject->SetActive(true);
  // Read before the zeroing below, since it is the size the tween grows to.
  const engine::Vector3 own = babyObject->transform().localScale();
  babyObject->transform().set_localScale({0, 0, 0});
  engine::tween::TweenArgs args;
  args.Set(own);
  args.time = BabyScaleTime;
  args.isLocal = true;
  args.easeType = engine::tween::EaseType::EaseOutBounce;
  args.onComplete = "SetFinishButton";
  args.onCompleteTarget = gameObject();
  engine::tween::ScaleTo(babyObject.get(), args);
}

void CouplingCheckWindow::SetFinishButton() {
  Show(finishButton.get(), true);
  Show(bornLabel, true);
}

// Buttons and tweens look methods up by these strings, so a rename has to be made here, in the
// scene's callbacks and in the onComplete names together. BabyScaleTween is called directly and
// needs no entry.
const engine::MethodTable* CouplingCheckWindow::GetMethods() const {
  static const engine::MethodTable table(
      Behaviour::GetMethods(),
      {engine::Method("SetMagniTime", &CouplingCheckWindow::SetMagniTime),
       engine::Method("SaveMagni", &CouplingCheckWindow::SaveMagni),
       engine::Method("HeartScaleTween", &CouplingCheckWindow::HeartScaleTween),
       engine::Method("SetFinishButton", &CouplingCheckWindow::SetFinishButton),
       engine::Method("OpenBabyCatNameInput", &CouplingCheckWindow::OpenBabyCatNameInput)});
  return &table;
}
