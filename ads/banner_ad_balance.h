#pragma once
// Banner switches. BannerAdCheck shows or hides the scene's banner object by
// the banner decision and, while banners are off, closes the native banner
// once a second. BannerAdBalance holds the force-hide switch other screens
// flip and moves the layout when no banner is shown. ChangeCat shows an
// animated cat in an ad space whose placement is on.
//
//   BannerAdBalance::SetBanner(false);   // hides the stage banner at once

#include "ads/ad_controller.h"
#include "engine/core/component.h"
#include "engine/ui/sprite_widget.h"

class BannerAdCheck : public engine::Behaviour {
 public:
  static constexpr float CloseSpan = 1;

  engine::Ref<engine::GameObject> adBanner;
  engine::Ref<AdController> adController;

  void Set();
  bool Closing() const { return closing_; }
  void Update() override { CloseStep(); }

 private:
  void CloseStep();
  bool closing_ = false;
  float closeTimer_ = 0;
};

class BannerAdBalance : public engine::Behaviour {
 public:
  engine::Vector3 newPosition{};
  engine::Ref<engine::GameObject> iPhoneBalanceObject;
  bool success = false;
  engine::Vector3 differencePos{};
  bool forceHide = false;

  static bool& ForceHide();
  // False force-hides banners, true lifts it; then the app-wide manager
  // applies the banner check and tells the other platform's banner script.
  static void SetBanner(bool active);

  void Start() override;
};

class ChangeCat : public engine::Behaviour {
 public:
  engine::Ref<engine::ui::SpriteWidget> cat;
  engine::Ref<AdController> ad;
  int CatNumber() const { return number_; }

  void Start() override;
  void Update() override;

 private:
  int number_ = 1;
  float timer_ = 0;
};

// The other platform's banner script: empty here.
class GoogleMobileAdScript {
 public:
  static void SetBannerActive(bool) {}
};
