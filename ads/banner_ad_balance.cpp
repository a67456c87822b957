/*
 * Applies the shop's banner decision to the scene: it toggles the banner object, repeats the
 * native close while banners are off, and moves the layout into the free space. The force-hide
 * switch is shared static state; a change to it takes effect when the app-wide manager runs its
 * banner check. The ad-space cat is separate and depends on its placement and on visit mode.
 */
#include "ads/banner_ad_balance.h"

#include "ads/ad_manager.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "framework/reset_static.h"
#include "shell/main_manager.h"
#include "shop/diamond_shop.h"
#include "social/visit_flags.h"

namespace {
struct BannerState {
  bool forceHide = false;
};
}  // namespace

void BannerAdCheck::Set() {
  const bool a = DiamondShop::BannerDisp();
  if (engine::GameObject* banner = adBanner.get(); banner && banner->activeSelf() != a)
    banner->SetActive(a);
  closing_ = !a;
  CloseStep();
}

void BannerAdCheck::CloseStep() {
  AdController* ad = adController.get();
  if (!closing_ || !ad) return;
  closeTimer_ -= engine::Time::deltaTime;
  if (closeTimer_ > 0) return;
  // The timer starts at zero, so the first step closes at once and later ones wait a full second.
  closeTimer_ = CloseSpan;
  ad->ForceBannerClose();
}

bool& BannerAdBalance::ForceHide() {
  return ResetStatic<BannerState>().forceHide;
}

void BannerAdBalance::SetBanner(bool active) {
  ForceHide() = !active;
  if (MainManager* m = MainManager::instance()) {
    m->SetBannerAdCheck();
    m->SetIOSBanner(DiamondShop::BannerDisp());
  }
}

void BannerAdBalance::Start() {
  ForceHide() = forceHide;
  if (!DiamondShop::BannerDisp()) {
    if (engine::GameObject* o = iPhoneBalanceObject.get()) o->transform().set_localPosition({});
    const engine::Vector3 old = transform().localPosition();
    // The shift is taken before the move; afterwards the old position is gone.
    differencePos = {newPosition.x - old.x, newPosition.y - old.y, newPosition.z - old.z};
    transform().set_localPosition(newPosition);
    success = true;
  }
  if (MainManager* m = MainManager::instance()) {
    m->SetBannerAdCheck();
    m->SetIOSBanner(DiamondShop::BannerDisp());
  }
}

void ChangeCat::Start() {
  number_ = engine::CosmeticRandom::Range(1, 6);
  const AdController* space = ad.get();
  const bool shown = space && AdManager::AdEnabled(space->adSetting) && !VisitManager::VisitMode();
  gameObject()->SetActive(shown);
}

void ChangeCat::Update() {
  timer_ += engine::Time::deltaTime;
  const bool late = timer_ > 0.75f;
  // The wrap comes after the choice of picture, so the frame that passes 1.5 seconds still shows
  // "_5".
  if (timer_ > 1.5f) timer_ = 0;
  if (engine::ui::SpriteWidget* s = cat.get())
    s->set_spriteName("ad_cat" + std::to_string(number_) + (late ? "_5" : "_4"));
}
