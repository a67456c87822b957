/*
 * Gives all callers one shared set of steps in resettable storage.
 */
#include "pets/pet_window_links.h"

#include "framework/reset_static.h"

namespace pet_window_links {

Steps& Hooks() {
  return ResetStatic<Steps>();
}

}  // namespace pet_window_links
