#pragma once
// The one seedable random source of the game, and its two side streams.

#include <cstdint>

namespace engine {

// The streams drawn from; each keeps its own state.
enum class RandomStream { Game, Cosmetic, Motion };

// The draws of one stream.
template <RandomStream S>
class RandomDraws {
 public:
  // An int in [a, b): b is excluded; a when b <= a.
  static int Range(int a, int b);
  // A float in [a, b]: both ends included.
  static float Range(float a, float b);
  // A float in [0, 1].
  static float value();
};

extern template class RandomDraws<RandomStream::Game>;
extern template class RandomDraws<RandomStream::Cosmetic>;
extern template class RandomDraws<RandomStream::Motion>;

class Random : public RandomDraws<RandomStream::Game> {
 public:
  // Seeds every stream.
  static void Seed(uint64_t seed);
  static uint64_t NextBits();
};

// A second stream for what only shows (idle animations, wandering
// pictures): drawing from it, or skipping the draws, never changes what the
// game's own stream gives. Random::Seed seeds it too.
using CosmeticRandom = RandomDraws<RandomStream::Cosmetic>;

// A third stream for the motions of characters (a pet's next idle motion,
// its speed and how long a motion lasts): apart from the pictures' stream,
// since particles and frame animations skip the quiet frames of a
// fast-forward and a character's walk must not: where a rule waits for a
// walk (the stage's pet at the clear), it ends in the same frame at either
// speed. Random::Seed seeds it too.
using MotionRandom = RandomDraws<RandomStream::Motion>;

}  // namespace engine
