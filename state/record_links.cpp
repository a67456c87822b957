/*
 * Keeps the one Steps table that registering screens and callers share.
 */
#include "state/record_links.h"

#include "framework/reset_static.h"

namespace record_links {

Steps& Hooks() {
  return ResetStatic<Steps>();
}

}  // namespace record_links
