/*
 * Each request is recorded first and forwarded second, so the log fills even when no MainManager
 * is live. The list and the counts share one function-local static, which the engine reset clears
 * through Reset.
 */
#include "board/board_sound.h"

#include <array>

#include "engine/core/engine.h"

namespace BoardSound {
namespace {
struct Log {
  std::vector<Played> latest;
  std::array<long, size_t(MainManager::SoundType::Max)> counts{};
};
Log& TheLog() {
  static Log log;
  return log;
}
[[maybe_unused]] const bool kReset = (engine::Engine::OnReset(&Reset), true);

// At 512 entries the oldest 256 go before the push, leaving 257, so the erase runs once per 256
// requests.
void Keep(const Played& p) {
  Log& log = TheLog();
  // Dropping a batch of kKept at a time keeps the cost per request constant.
  if (log.latest.size() >= 2 * kKept)
    log.latest.erase(log.latest.begin(), log.latest.begin() + std::ptrdiff_t(kKept));
  log.latest.push_back(p);
  // A type outside the table stays in the list but is not counted, and Count answers 0 for it.
  if (p.type >= 0 && size_t(p.type) < log.counts.size()) log.counts[size_t(p.type)] += 1;
}
}  // namespace

void PlaySound(int type, bool checkIsPlay) {
  Keep({type, checkIsPlay, 1, 0});
  if (MainManager* m = MainManager::instance())
    m->PlaySound(MainManager::SoundType(type), checkIsPlay);
}

void PlayDelaydSound(int type, float pitch, float delay) {
  Keep({type, false, pitch, delay});
  if (MainManager* m = MainManager::instance())
    m->PlayDelaydSound(MainManager::SoundType(type), pitch, delay);
}

const std::vector<Played>& Requests() {
  return TheLog().latest;
}

long Count(int type) {
  const Log& log = TheLog();
  return type >= 0 && size_t(type) < log.counts.size() ? log.counts[size_t(type)] : 0;
}

void Reset() {
  TheLog().latest.clear();
  TheLog().counts.fill(0);
}

}  // namespace BoardSound
