/*
 * Builds the game objects that carry ads and wires them to the managers, windows and buttons that
 * use them. BuildCageAds starts with BuildAppAds, which makes the app-wide placements once and
 * later returns at its guard, then adds the house's life video offer, the wheel videos and the TV.
 * Control then passes through messages and callbacks: a button sends "Show" or "OpenInfo" to a
 * UnityAdsButton by name, and a watched wheel video goes back to its wheel through a TouchMessage.
 * The wheels and their windows must exist before BuildCageAds runs, as a missing one is skipped.
 */
#include "ads/ad_scenes.h"

#include "ads/ad_controller.h"
#include "ads/ad_manager.h"
#include "ads/banner_ad_balance.h"
#include "ads/tv_manager.h"
#include "ads/unity_ads_button.h"
#include "engine/physics/collider2d.h"
#include "engine/ui/button.h"
#include "engine/ui/texture_widget.h"
#include "engine/ui/ui_root.h"
#include "shell/dialog_widgets.h"
#include "shell/localization_custom.h"
#include "shell/main_manager.h"
#include "shell/message_window.h"
#include "shell/touch_message.h"
#include "shell/town_entrances.h"
#include "shop/collection_roulette.h"
#include "shop/roulette_manager.h"

namespace {

namespace dw = dialog_widgets;
using engine::GameObject;

// Hands the same object back, so a widget can be made and placed in one expression.
GameObject* At(GameObject* go, engine::Vector3 p) {
  go->transform().set_localPosition(p);
  return go;
}

// Hangs a controller on a new child of `parent`. It starts as an interstitial with onClick off;
// callers that need something else, such as the banner, change the fields afterwards.
AdController* Placement(GameObject* parent, const char* name, AdSetting placement) {
  GameObject* go = GameObject::Create(name);
  go->transform().SetParent(&parent->transform());
  auto* ad = go->AddComponent<AdController>();
  ad->adSetting = placement;
  ad->adType = AdController::AdType::Interstitial;
  ad->onClick = false;
  return ad;
}

}  // namespace

void BuildAppAds() {
  MainManager* m = MainManager::instance();
  // Without the app-wide manager there is nothing to hand the placements to, and an existing
  // AdManager means they are already made, so a repeat call changes nothing.
  if (!m || AdManager::InstanceObject()) return;
  GameObject* root = GameObject::Create("AdManager");
  // The placements below are children of this root, so keeping the root through scene loads keeps
  // them too.
  engine::DontDestroyOnLoad(root);
  root->AddComponent<AdManager>();
  m->specialAd = Placement(root, "SpecialAd", AdSetting::ScreenSwitchingInterstitical);
  m->referrerInterstitial =
      Placement(root, "ReferrerInterstitial", AdSetting::ReferrerInterstitical);
  GameObject* video = GameObject::Create("AdmobVideoMediationManager");
  video->transform().SetParent(&root->transform());
  m->admobVideoMediationManager = video->AddComponent<AdmobVideoMediationManager>();
  // The banner switch: the mediation banner, closed while banners are off.
  AdController* banner = Placement(root, "Banner", AdSetting::Mediation);
  banner->adType = AdController::AdType::Banner;
  auto* check = root->AddComponent<BannerAdCheck>();
  check->adController = banner;
  // The callback holds a Ref and asks it on each call, so it does nothing once the component is
  // gone.
  engine::Ref<BannerAdCheck> held = check;
  m->bannerAdCheck = [held] {
    if (BannerAdCheck* c = held.get()) c->Set();
  };
}

namespace {

// A wheel's video: the button `buttonName` of the wheel's explanation
// window plays it, and a watched one is sent on to the wheel as
// "UnityAdsResult" (no view counts toward a refill); the prize wheel's
// video is logged as such.
void BuildWheelVideo(RouletteWheel* wheel, const char* buttonName, bool prizeWheelLog) {
  MessageWindow* login = wheel ? wheel->loginWindow.get() : nullptr;
  engine::Transform* yes =
      login && login->window ? login->window->transform().Find(buttonName) : nullptr;
  auto* play = yes ? yes->gameObject()->GetComponent<TouchMessage>() : nullptr;
  // A missing wheel, window, button or TouchMessage ends here, before anything has been created or
  // the button's old targets touched.
  if (!play) return;
  GameObject* video = engine::ui::CreateChild(wheel->gameObject(), "RouletteUnityAdsButton");
  auto* ads = video->AddComponent<UnityAdsButton>();
  ads->rouletteFlag = prizeWheelLog;
  ads->resultTouchMessageOnly = true;
  auto* result = video->AddComponent<TouchMessage>();
  // This TouchMessage only relays the result to the wheel, so it neither answers clicks nor plays
  // a sound.
  result->onClickFlag = false;
  result->playSound = false;
  result->sendObjects.emplace_back(wheel->gameObject(), "UnityAdsResult", "");
  ads->resultTouchMessage = result;
  // The old targets go first, so a press sends nothing but the message that starts the video.
  play->sendObjects.clear();
  play->sendObjects.emplace_back(video, "Show", "");
}

// The life video's offer: its texts and gauge, the button that plays the
// video, and the pop-up of the life a full gauge gives.
void BuildVideoOffer(GameObject* uiRoot, UnityAdsButton* button, const std::string& video) {
  // Base depth of the offer. Its parts lie at 262 to 264, and the pop-up starts at 280, above all
  // of them.
  constexpr int kDepth = 260;
  MessageWindow* info = dw::Window(uiRoot, "UnityAdsInfoWindow", 400, 420, kDepth);
  GameObject* body = info->window.get();
  button->infoWindow = info;
  button->titleLabel = info->titleLabel;
  button->infoLabel = dw::Text(body, "Info", "", 20, kDepth + 2);
  // Holding the text to 340 by 90 and three lines keeps a long one off the gauge below.
  button->infoLabel->overflowMethod = engine::ui::Label::Overflow::ClampContent;
  button->infoLabel->SetDimensions(340, 90);
  button->infoLabel->maxLineCount = 3;
  At(button->infoLabel->gameObject(), {0, 100, 0});
  // The frame is 4 larger each way than the 300 by 24 fill at the same place, which leaves an edge
  // of 2 all round.
  auto* frame = engine::ui::SolidBox(body, "GaugeFrame", {0.85f, 0.8f, 0.7f, 1}, 304, 28);
  frame->depth = kDepth + 2;
  At(frame->gameObject(), {0, 30, 0});
  engine::ui::SpriteWidget* fill = dw::Sprite(body, "Gauge", "gauge", 300, 24, kDepth + 3);
  fill->type = engine::ui::SpriteWidget::Type::Filled;
  fill->fillAmount = 0;
  At(fill->gameObject(), {0, 30, 0});
  button->heartSprite = fill;
  button->restNumLabel = dw::Text(body, "Rest", "", 20, kDepth + 2);
  At(button->restNumLabel->gameObject(), {0, -20, 0});
  GameObject* play =
      At(dw::Button(body, "VideoPlayButton", video, 200, 56, kDepth + 4, {0.85f, 0.35f, 0.3f, 1}),
         {0, -90, 0});
  play->GetComponent<engine::ui::Button>()->onClick.push_back(
      engine::ui::Callback(button->gameObject(), "Show"));
  GameObject* close =
      At(dw::Button(body, "CloseButton",
                    LocalizationCustom::Get("15", LocalizationCustom::LocalizeType::Normal), 160,
                    56, kDepth + 4),
         {0, -165, 0});
  close->GetComponent<engine::ui::Button>()->onClick.push_back(
      engine::ui::Callback([info] { info->Close(); }));

  MessageWindow* got = dw::Window(uiRoot, "UnityAdsGetItemWindow", 340, 300, kDepth + 20);
  got->titleLabel->set_text(
      LocalizationCustom::Get("279", LocalizationCustom::LocalizeType::Normal));
  button->getItemWindow = got;
  button->getItemSprite = dw::Sprite(got->window.get(), "Item", "heart", 100, 100, kDepth + 22);
  At(button->getItemSprite->gameObject(), {0, 20, 0});
  GameObject* ok =
      At(dw::Button(got->window.get(), "CloseButton",
                    LocalizationCustom::Get("15", LocalizationCustom::LocalizeType::Normal), 160,
                    56, kDepth + 24),
         {0, -100, 0});
  ok->GetComponent<engine::ui::Button>()->onClick.push_back(
      engine::ui::Callback([got] { got->Close(); }));
}

}  // namespace

void BuildCageAds(GameObject* uiRoot) {
  BuildAppAds();
  // The life video offer: shown while a video is offered outside the house
  // (cageHideButton off here, so the house shows it).
  GameObject* owner = engine::ui::CreateChild(uiRoot, "UnityAdsButton");
  auto* button = owner->AddComponent<UnityAdsButton>();
  button->cageHideButton = false;
  const std::string video =
      LocalizationCustom::Get("VideoButton", LocalizationCustom::LocalizeType::Button);
  GameObject* b = town_entrances::Button(uiRoot, "VideoButton", "VideoButton");
  // The entrance opens the offer, which makes lives the kind a view counts for.
  b->AddComponent<TouchMessage>()->sendObjects.emplace_back(owner, "OpenInfo", "");
  // The entrance starts hidden. The UnityAdsButton that controls it sits on `owner`, a separate
  // object that stays active while the entrance is off.
  b->SetActive(false);
  button->buttonObject = b;
  button->boxCollider = b->GetComponent<engine::Collider2D>();
  // The life cool-down over the picture's foot, the picture dimmed meanwhile.
  const town_entrances::Wait wait = town_entrances::AddWait(b);
  button->timeObject = wait.plate;
  button->timeLabel = wait.label;
  if (auto* picture = b->GetComponent<engine::ui::SpriteWidget>())
    button->halfAlphaSpriteList.emplace_back(picture);
  BuildVideoOffer(uiRoot, button, video);

  BuildWheelVideo(engine::FindObjectOfType<RouletteManager>(), "RouletteVideoButton", true);
  BuildWheelVideo(engine::FindObjectOfType<CollectionRoulette>(), "CollectionRouletteVideoButton",
                  false);

  // The TV: on and off by the ad table's row 30.
  GameObject* tvObject = engine::ui::CreateChild(uiRoot, "TV");
  // The TV stays inactive while its controller, flags, screen and callbacks are put in, and is
  // switched on as the last step, so its components do not start half set up.
  tvObject->SetActive(false);
  auto* tv = tvObject->AddComponent<TVManager>();
  tv->_adController = Placement(tvObject, "TVAd", AdSetting::TVCMInterstitial);
  tv->_adController->onEnable = false;
  // Over the town under the header, clear of its badges and the columns.
  engine::ui::SpriteWidget* set = dw::Sprite(tvObject, "Screen", "tv_screen", 80, 60, 30);
  engine::ui::FitCollider(set);
  GameObject* screen = At(set->gameObject(), {40, 176, 0});
  screen->AddComponent<TouchMessage>()->sendObjects.emplace_back(tvObject, "TouchTV", "");
  // The screen stays hidden until an on callback runs.
  screen->SetActive(false);
  // Both callbacks share this Ref and test it, in case the screen is gone when the TV switches.
  engine::Ref<GameObject> shown = screen;
  tv->onCallbacks.push_back([shown] {
    if (GameObject* s = shown.get()) s->SetActive(true);
  });
  tv->offCallbacks.push_back([shown] {
    if (GameObject* s = shown.get()) s->SetActive(false);
  });
  tvObject->SetActive(true);
}
