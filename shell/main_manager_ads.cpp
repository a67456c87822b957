// The app-wide manager's ad glue: the server's ad switches, the referrer
// interstitial, the special interstitial, the video wake-up, the offer-wall
// message and the credit of a diamond pack.

#include "framework/global.h"
#include "framework/install_referrer.h"
#include "net/url.h"
#include "platform/link_opener.h"
#include "shell/main_manager.h"
#include "shell/shell_links.h"
#include "state/save_data.h"

namespace {

constexpr int kPurchasedScreenSwitching = 28;
constexpr int kPurchasedPlaygroundSwitching = 29;
constexpr int kNoReferrerType = -1;

bool AdUserCheck(const SaveData& owner) {
  // The server's AdUserNo is -1 until the settings say otherwise.
  return shell_links::CallOr(shell_links::Hooks().adUserCheck, owner.data.adUser == -1);
}

}  // namespace

// ---- the server's ad switches

void MainManager::InitAdvertisement() {
  auto self = engine::Ref<MainManager>(this);
  JsonManager::Create(
      URL::LoadAdStatus(),
      [self](JsonOperation& op) {
        if (MainManager* m = self.get()) m->LoadAdvertisementFlagSuccess(op);
      },
      [self](JsonOperation& op) {
        if (MainManager* m = self.get()) m->LoadAdvertisementFlagFailure(op);
      },
      nullptr, {"device_id", Global::deviceId, "country_code", Global::country})
      ->Start();
}

void MainManager::LoadAdvertisementFlagSuccess(JsonOperation& op) {
  adList = op.GetJson<AdList>();
}

const MainManager::AdList::Ad* MainManager::GetAdFlag(int id) const {
  if (!adList) return nullptr;
  for (const AdList::Ad& ad : adList->adList)
    if (ad.id == id) return &ad;
  return nullptr;
}

// ---- the referrer interstitial

void MainManager::InitReferrerAd() {
  const int type = InstallReferrer::LoadType();
  if (type != kNoReferrerType) {
    LoadAdReffereType(type);
    return;
  }
  // Once only: an earlier subscription is dropped first.
  if (referrerSubscription_) InstallReferrer::Unsubscribe(referrerSubscription_);
  referrerSubscription_ =
      InstallReferrer::Subscribe([self = engine::Ref<MainManager>(this)](int t) {
        if (MainManager* m = self.get()) m->LoadAdReffereType(t);
      });
}

void MainManager::LoadAdReffereType(int /*referrerType*/) {
  auto self = engine::Ref<MainManager>(this);
  JsonManager::Create(
      URL::LoadAdReferrerType(),
      [self](JsonOperation& op) {
        if (MainManager* m = self.get()) m->LoadAdReffereTypeSuccess(op);
      },
      [self](JsonOperation& op) {
        if (MainManager* m = self.get()) m->LoadAdReffereTypeFailure(op);
      },
      nullptr, {"device_id", Global::deviceId})
      ->Start();
}

void MainManager::LoadAdReffereTypeSuccess(JsonOperation& op) {
  if (referrerSubscription_) {
    InstallReferrer::Unsubscribe(referrerSubscription_);
    referrerSubscription_ = 0;
  }
  InstallReferrer::ResetType();
  auto reply = op.GetJson<AdReferrerType>();
  if (!reply) return;
  const int type = InstallReferrer::ReferrerType();
  for (const auto& entry : reply->referrerTypeList) {
    if (entry.referrerType != type) continue;
    adReferrerFlag = true;
    if (engine::Component* ad = referrerInterstitial.component()) ad->gameObject()->SetActive(true);
    PlayReferrerInterstitial([self = engine::Ref<MainManager>(this)](bool result) {
      MainManager* m = self.get();
      if (!m) return;
      if (result) {
        m->backbuttonAdFlag = true;
      } else {
        m->adReferrerFlag = false;
        m->backbuttonAdFlag = false;
      }
    });
    return;
  }
}

void MainManager::PlayReferrerInterstitial(std::function<void(bool)> done) {
  AdPlacement* ad = referrerInterstitial.get();
  if (!ad) {
    if (done) done(false);
    return;
  }
  ad->Play(std::move(done));
}

void MainManager::ReferrerInterstitialResult(bool result) {
  if (result) return;
  adReferrerFlag = false;
  backbuttonAdFlag = false;
}

// ---- the special interstitial

void MainManager::InitSpecialAd() {
  if (AdPlacement* ad = specialAd.get()) ad->Load();
}

void MainManager::PlaySpecialAd(int adSetting) {
  SaveData* owner = Owner();
  if (!owner) return;
  const int stages = int(owner->data.stageStars.size());
  if (stages < shell_links::CallOr(shell_links::Hooks().adDispStage, 99999) - 1) return;
  int placement = adSetting;
  if (owner->data.isPurchase != 0) {
    if (placement == PlaygroundSwitchingInterstitical)
      placement = kPurchasedPlaygroundSwitching;
    else if (placement == ScreenSwitchingInterstitical)
      placement = kPurchasedScreenSwitching;
  } else if (AdUserCheck(*owner)) {
    placement = RewardInterstitial;
  }
  specialAdPlay = true;
  if (AdPlacement* ad = specialAd.get()) ad->SetAdSetting(placement);
}

void MainManager::UpdateSpecialAd() {
  AdPlacement* ad = specialAd.get();
  if (!specialAdPlay || !ad || !shell_links::CallOr(shell_links::Hooks().adManagerIsLoaded, false))
    return;
  specialAdPlay = false;
  ad->Show([self = engine::Ref<MainManager>(this)](bool) {
    if (MainManager* m = self.get()) m->InitSpecialAd();
  });
}

// ---- the rewarded video and the banners

void MainManager::UpdateUnityAdsManager() {
  if (shell_links::CallOr(shell_links::Hooks().getUnityAdsActiveAll, false) ||
      shell_links::CallOr(shell_links::Hooks().rouletteBonusFlag, false) || videoActiveTrue)
    SetVideoRiward();
}

void MainManager::SetVideoRiward() {
  if (engine::GameObject* video = _video.get())
    if (!video->activeSelf()) video->SetActive(true);
}

void MainManager::SetVideoRiwardEndAction(std::function<void()> action) {
  if (VideoService* video = admobVideoMediationManager.get()) video->SetAction(std::move(action));
}

void MainManager::ShowVideoRiward() {
  if (VideoService* video = admobVideoMediationManager.get()) video->Show();
}

void MainManager::SetBannerAdCheck() {
  if (bannerAdCheck) bannerAdCheck();
}

void MainManager::SetIOSBanner(bool active) {
  if (admobIOS) admobIOS(active);
}

// ---- the offer-wall message, the share caption, the back-key link

void MainManager::OpenTapJoyMessage(int tapPoints) {
  if (engine::GameObject* go = tapJoyMessageObject.get()) go->SetActive(true);
  if (tapJoyMessageWindowTitle)
    tapJoyMessageWindowTitle->set_text(LocalizationGet("407", TextSlot::Normal) +
                                       LocalizationGet("49", TextSlot::Normal) +
                                       LocalizationGet("408", TextSlot::Normal));
  if (MessageWindow* window = tapJoyMessageWindow.get()) {
    window->text("x" + std::to_string(tapPoints));
    window->openFlag(true);
  }
}

void MainManager::FinishTapJoyMessage() {
  if (engine::GameObject* go = tapJoyMessageObject.get()) go->SetActive(false);
}

std::string MainManager::GetTweetButtonLabel() {
  return LocalizationGet("460", TextSlot::Button);
}

void MainManager::AndroidBackButtonNeutral() {
  platform::LinkOpener::Open(backButtonNeutralUrl);
}

// ---- the diamond pack credit

void MainManager::BuySuccessDiamond(const std::string& productId) {
  const auto& find = shell_links::Hooks().getDiamondInfo;
  const auto pack = find ? find(productId) : std::nullopt;
  SaveData* owner = Owner();
  if (!pack || !owner) return;
  owner->data.diamondPoint += pack->num;
  owner->data.isPurchase += 1;
  owner->Save();
  if (buySuccessAction) {
    auto action = std::move(buySuccessAction);
    buySuccessAction = nullptr;
    action();
  }
  // The reports never undo the credit: they only send.
  if (const auto& report = shell_links::Hooks().reportPurchase)
    report(pack->productId, pack->valueJP);
}
