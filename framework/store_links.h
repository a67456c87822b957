#pragma once
// The game's store links and its title, as settings with their defaults
// (the share texts and the Twitter button read them).
//
//   std::string text = "Android\n" + StoreLinks::Android();

#include <string>

namespace StoreLinks {

inline constexpr const char* AndroidKey = "shop.store_link_android";
inline constexpr const char* IOSKey = "shop.store_link_ios";
inline constexpr const char* GameTitleKey = "share.game_title";

std::string Android();
std::string IOS();
std::string GameTitle();

}  // namespace StoreLinks
