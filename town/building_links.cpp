/*
 * Holds one resettable table of callbacks and tests each before use, because calling an empty
 * std::function throws.
 */
#include "town/building_links.h"

#include "framework/reset_static.h"

namespace building_links {

Steps& Hooks() {
  return ResetStatic<Steps>();
}

bool WindowOpen() {
  return Hooks().windowOpen && Hooks().windowOpen();
}
bool CatsCatch() {
  return Hooks().catsCatch && Hooks().catsCatch();
}
bool ItemCatch() {
  return Hooks().itemCatch && Hooks().itemCatch();
}

}  // namespace building_links
