/*
 * Decides at scene start whether the out-of-lives dialog opens by itself, and from then on keeps
 * adIcon in step with the offer-wall dialog. Start weighs the stored flag, the lives and the ad
 * row, and sets the flag when it opens the dialog, so a later Start returns at once until the flag
 * is cleared. Update, Life, InitAdIcon and FinishAdIcon all switch adIcon; tapJoyFlag records that
 * Update hid it.
 */
#include "select/no_life_window.h"

#include "engine/core/random.h"
#include "engine/ui/shown.h"
#include "platform/prefs.h"
#include "shell/header_links.h"
#include "shell/localization_custom.h"
#include "state/save_data.h"

namespace {

using engine::ui::Show;

using LT = LocalizationCustom::LocalizeType;

}  // namespace

bool NoLifeWindow::NoLifeFlag() {
  return platform::PlayerPrefs::GetInt(NoLifeFlagKey, 0) == 1;
}

void NoLifeWindow::NoLifeFlag(bool value) {
  platform::PlayerPrefs::SetInt(NoLifeFlagKey, value ? 1 : 0);
}

void NoLifeWindow::Start() {
  // With the flag set, adFlag stays empty and appButton keeps the state it had.
  if (NoLifeFlag()) return;
  Show(tapJoyObject, header_links::TapJoyShow(header_links::TapjoyPlace::DiamondShop));
  adFlag.reset();
  if (MainManager* manager = MainManager::instance())
    if (const MainManager::AdList::Ad* row = manager->GetAdFlag(kAdRowId)) adFlag = *row;
  SaveData* owner = SaveData::instance();
  const int lives = owner ? owner->data.chancePoint : 0;
  // The earlier conditions guard the dereference of adFlag. A draw of 0 to 99 is below 100 every
  // time and below 0 never.
  if (openByItself && owner && lives <= 0 && adFlag &&
      engine::Random::Range(0, 100) < adFlag->percentage) {
    Open();
    NoLifeFlag(true);
    if (titleLabel)
      titleLabel->set_text(LocalizationCustom::Japanese(LT::Normal)
                               ? "ライフが回復するまでの\nひまつぶしに"
                               : "No Life!!");
    Show(moreObject, LocalizationCustom::Japanese(LT::Button));
    if (tweetButtonLabel) tweetButtonLabel->set_text(LocalizationCustom::Get("460", LT::Button));
  }
  Show(appButton, true);
}

void NoLifeWindow::Update() {
  MainManager* manager = MainManager::instance();
  MessageWindow* offerWall = manager ? manager->tapJoyMessageWindow.get() : nullptr;
  if (!offerWall || !adIcon) return;
  const bool iconShown = adIcon->activeSelf();
  const bool wallOpen = offerWall->IsOpen();
  if (iconShown && wallOpen) {
    adIcon->SetActive(false);
    // Without this mark an icon hidden by Life would come back when the offer wall closes.
    tapJoyFlag = true;
  } else if (tapJoyFlag && !iconShown && !wallOpen) {
    adIcon->SetActive(true);
    tapJoyFlag = false;
  }
}

void NoLifeWindow::Life() {
  Show(adIcon, false);
  if (lifePointBuyButton) lifePointBuyButton->OpenBuyWindow();
}

void NoLifeWindow::InitAdIcon() {
  Show(adIcon, true);
}

void NoLifeWindow::FinishAdIcon() {
  Show(adIcon, false);
}

const engine::MethodTable* NoLifeWindow::GetMethods() const {
  static const engine::MethodTable table(
      Behaviour::GetMethods(), {engine::Method("Life", &NoLifeWindow::Life),
                                engine::Method("InitAdIcon", &NoLifeWindow::InitAdIcon),
                                engine::Method("FinishAdIcon", &NoLifeWindow::FinishAdIcon)});
  return &table;
}
