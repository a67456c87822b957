// The nursery's two calls: a new baby starts, and its care is confirmed.
// The server keeps nothing of the baby; it accepts every registered player.

#include "server/handlers.h"
#include "server/reply.h"

namespace server::handlers {

namespace {
// The answer the game reads as accepted.
constexpr int kAccepted = 1;

Reply Accepted() {
  return Json({{"iconId", kAccepted}, {"status", true}, {"eof", true}});
}
}  // namespace

Reply StartNewBaby(Call&) {
  return Accepted();
}
Reply FinishBabyCare(Call&) {
  return Accepted();
}

}  // namespace server::handlers
