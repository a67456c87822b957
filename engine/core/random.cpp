#include "engine/core/random.h"

namespace engine {
namespace {
uint64_t g_state = 0x9E3779B97F4A7C15ull;
}

void Random::Seed(uint64_t seed) {
  g_state = seed ^ 0x9E3779B97F4A7C15ull;
}

// splitmix64: small, fast and the same on every platform.
uint64_t Random::NextBits() {
  uint64_t z = (g_state += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

int Random::Range(int a, int b) {
  if (b <= a) return a;
  uint64_t span = uint64_t(int64_t(b) - int64_t(a));
  return int(int64_t(a) + int64_t(NextBits() % span));
}

float Random::value() {
  constexpr uint32_t kMax = (1u << 24) - 1;
  return float(uint32_t(NextBits() >> 40) & kMax) / float(kMax);
}

float Random::Range(float a, float b) {
  return a + (b - a) * value();
}

}  // namespace engine
