#pragma once
// The ad subsystem's answers to the hooks below it: whether the ad table is
// loaded, the title's ad, the banner's force-hide switch, the analytics
// sender and the purchase reports; and the shared TV timer.
//
//   RegisterAdsLinks();   // at start, after every engine reset

void RegisterAdsLinks();
