/*
 * Keeps the registered steps in one shared object that callers fill.
 */
#include "town/order_board_links.h"

#include "framework/reset_static.h"

namespace order_board_links {

Steps& Hooks() {
  return ResetStatic<Steps>();
}

}  // namespace order_board_links
