/*
 * Turns SIGINT and SIGTERM into one atomic flag that OnInterrupt sets and Interrupted reads.
 */
#include "app/interrupt.h"

#include <signal.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

// Lock-free, so the handler may write it.
std::atomic<bool> interrupted{false};
static_assert(std::atomic<bool>::is_always_lock_free);

extern "C" void OnInterrupt(int) {
  interrupted.store(true, std::memory_order_relaxed);
}

}  // namespace

void CatchInterrupts() {
  struct sigaction action {};
  action.sa_handler = OnInterrupt;
  sigemptyset(&action.sa_mask);
  // Slow system calls cut short by the signal resume where they can instead of failing with EINTR.
  action.sa_flags = SA_RESTART;
  sigset_t set;
  sigemptyset(&set);
  for (int sig : {SIGINT, SIGTERM}) {
    if (sigaction(sig, &action, nullptr) != 0) {
      std::fprintf(stderr, "pelorin: cannot catch signal %d (%s)\n", sig, std::strerror(errno));
      continue;
    }
    sigaddset(&set, sig);
  }
  // Comes after the handlers, since a pending signal is delivered here.
  sigprocmask(SIG_UNBLOCK, &set, nullptr);
}

bool Interrupted() {
  return interrupted.load(std::memory_order_relaxed);
}
