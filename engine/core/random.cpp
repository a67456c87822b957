#include "engine/core/random.h"

namespace engine {
namespace {
constexpr uint64_t kGolden = 0x9E3779B97F4A7C15ull;
constexpr uint64_t kCosmeticSalt = 0xC05E71C0C05E71C0ull;
constexpr uint64_t kMotionSalt = 0x3A0710A53A0710A5ull;
uint64_t g_state = kGolden;
uint64_t g_cosmetic = kGolden ^ kCosmeticSalt;
uint64_t g_motion = kGolden ^ kMotionSalt;

// splitmix64: small, fast and the same on every platform.
uint64_t Next(uint64_t& state) {
  uint64_t z = (state += kGolden);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

int IntIn(uint64_t& state, int a, int b) {
  if (b <= a) return a;
  uint64_t span = uint64_t(int64_t(b) - int64_t(a));
  return int(int64_t(a) + int64_t(Next(state) % span));
}

float Unit(uint64_t& state) {
  constexpr uint32_t kMax = (1u << 24) - 1;
  return float(uint32_t(Next(state) >> 40) & kMax) / float(kMax);
}
}  // namespace

void Random::Seed(uint64_t seed) {
  g_state = seed ^ kGolden;
  g_cosmetic = seed ^ kGolden ^ kCosmeticSalt;
  g_motion = seed ^ kGolden ^ kMotionSalt;
}

uint64_t Random::NextBits() {
  return Next(g_state);
}

int Random::Range(int a, int b) {
  return IntIn(g_state, a, b);
}

float Random::value() {
  return Unit(g_state);
}

float Random::Range(float a, float b) {
  return a + (b - a) * value();
}

int CosmeticRandom::Range(int a, int b) {
  return IntIn(g_cosmetic, a, b);
}

float CosmeticRandom::value() {
  return Unit(g_cosmetic);
}

float CosmeticRandom::Range(float a, float b) {
  return a + (b - a) * value();
}

int MotionRandom::Range(int a, int b) {
  return IntIn(g_motion, a, b);
}

float MotionRandom::value() {
  return Unit(g_motion);
}

float MotionRandom::Range(float a, float b) {
  return a + (b - a) * value();
}

}  // namespace engine
