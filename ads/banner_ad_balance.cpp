#include "ads/banner_ad_balance.h"

#include "framework/reset_static.h"

namespace {
struct BannerState {
  bool forceHide = false;
};
}  // namespace

bool& BannerAdBalance::ForceHide() {
  return ResetStatic<BannerState>().forceHide;
}
