#pragma once
// The UI atlases items are drawn from: the app-wide manager's list, or the
// defaults without one.

#include <string>

namespace shop_atlases {

std::string Shop();
std::string Item();
std::string Animetion();
std::string Background();
std::string Collection();

}  // namespace shop_atlases
