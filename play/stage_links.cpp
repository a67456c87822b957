/*
 * Keeps one shared Steps object that others fill and call.
 */
#include "play/stage_links.h"

#include "framework/reset_static.h"

namespace stage_links {

Steps& Hooks() {
  return ResetStatic<Steps>();
}

}  // namespace stage_links
