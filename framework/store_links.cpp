/*
 * Reads the store links and the title from settings; each setting is built at its first use, with
 * its default, and asked for its value at every call.
 */
#include "framework/store_links.h"

#include "platform/settings.h"

namespace StoreLinks {

std::string Android() {
  static const platform::Setting s(
      AndroidKey, "https://play.google.com/store/apps/details?id=com.tarnwick.pelorin");
  return s.Get();
}

std::string IOS() {
  static const platform::Setting s(IOSKey, "https://apps.apple.com/app/id0000000000");
  return s.Get();
}

std::string GameTitle() {
  static const platform::Setting s(GameTitleKey, "Pelorin");
  return s.Get();
}

}  // namespace StoreLinks
