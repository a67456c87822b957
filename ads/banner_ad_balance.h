#pragma once
// Stand-in for the banner switch: true allows the banner, false forces it hidden.

#include "engine/core/component.h"

class BannerAdBalance : public engine::Behaviour {
 public:
  static bool& ForceHide();
  static void SetBanner(bool active) { ForceHide() = !active; }
};
