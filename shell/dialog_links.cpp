/*
 * Gives each caller the same Steps object, its functions empty at first.
 */
#include "shell/dialog_links.h"

#include "framework/reset_static.h"

namespace dialog_links {

Steps& Hooks() {
  return ResetStatic<Steps>();
}

}  // namespace dialog_links
