/*
 * Keeps the one Steps object that all callers of Hooks share.
 */
#include "town/restaurant_links.h"

#include "framework/reset_static.h"

namespace restaurant_links {

Steps& Hooks() {
  return ResetStatic<Steps>();
}

}  // namespace restaurant_links
