/*
 * Tops up an address's bucket for the time since its last call, then takes one try from it, all
 * under one lock.
 */
#include "server/rate_limit.h"

#include <algorithm>

namespace server {

bool RateLimit::Take(const std::string& address, double now) {
  if (address.empty() || burst_ <= 0) return true;
  std::lock_guard lock(mutex_);
  // Full buckets say nothing: dropped when the table grows large.
  if (buckets_.size() >= kMostAddresses)
    std::erase_if(buckets_, [&](const auto& entry) {
      const Bucket& b = entry.second;
      return b.tries + (now - b.at) * perSecond_ >= burst_;
    });
  auto [it, made] = buckets_.try_emplace(address, Bucket{burst_, now});
  Bucket& b = it->second;
  // At 600 a minute, half a second gives back 5 tries, never above the burst.
  b.tries = std::min(burst_, b.tries + std::max(0.0, now - b.at) * perSecond_);
  b.at = now;
  if (b.tries < 1) return false;
  b.tries -= 1;
  return true;
}

}  // namespace server
