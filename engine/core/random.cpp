/*
 * Produces the game's random numbers from three 64-bit states, one per stream. A draw advances its
 * own stream's state alone, and seeding sets all three from one number, so equal seeds repeat
 * equal sequences.
 */
#include "engine/core/random.h"

#include <iterator>

namespace engine {
namespace {
constexpr uint64_t kGolden = 0x9E3779B97F4A7C15ull;
// Each stream's state starts apart from the game's by its salt.
constexpr uint64_t kSalts[] = {0, 0xC05E71C0C05E71C0ull, 0x3A0710A53A0710A5ull};
uint64_t g_states[] = {kGolden ^ kSalts[0], kGolden ^ kSalts[1], kGolden ^ kSalts[2]};

template <RandomStream S>
uint64_t& State() {
  // The enum value is the index, so the order of RandomStream must match kSalts and g_states.
  return g_states[int(S)];
}

// splitmix64: small, fast and the same on every platform.
uint64_t Next(uint64_t& state) {
  uint64_t z = (state += kGolden);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}
}  // namespace

template <RandomStream S>
int RandomDraws<S>::Range(int a, int b) {
  if (b <= a) return a;
  // Widened before subtracting, since b - a can overflow an int. For a = 5 and b = 8 the span is
  // 3, giving 5 to 7.
  uint64_t span = uint64_t(int64_t(b) - int64_t(a));
  return int(int64_t(a) + int64_t(Next(State<S>()) % span));
}

template <RandomStream S>
float RandomDraws<S>::value() {
  // A float holds 24-bit integers exactly, so both 0 and 1 can come out.
  constexpr uint32_t kMax = (1u << 24) - 1;
  return float(uint32_t(Next(State<S>()) >> 40) & kMax) / float(kMax);
}

template <RandomStream S>
float RandomDraws<S>::Range(float a, float b) {
  return a + (b - a) * value();
}

template class RandomDraws<RandomStream::Game>;
template class RandomDraws<RandomStream::Cosmetic>;
template class RandomDraws<RandomStream::Motion>;

void Random::Seed(uint64_t seed) {
  for (size_t i = 0; i < std::size(g_states); ++i) g_states[i] = seed ^ kGolden ^ kSalts[i];
}

uint64_t Random::NextBits() {
  return Next(State<RandomStream::Game>());
}

}  // namespace engine
