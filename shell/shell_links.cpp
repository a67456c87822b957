/*
 * Keeps the registered steps in one static slot, shared by reference.
 */
#include "shell/shell_links.h"

#include "framework/reset_static.h"

namespace shell_links {

Steps& Hooks() {
  return ResetStatic<Steps>();
}

}  // namespace shell_links
