#pragma once
// The review prompt's rule, the one both triggers apply: the harvest counter
// (SaveData::AddHarvestCount) with the harvest count, and the town's level-up
// with the new level. The server settings give each kind a first point and
// two intervals; the last answer (No, or Later) picks the interval.
//
//   review_rule::Apply(review_rule::Kind::Level, newLevel, japanese);

#include <cstdint>
#include <optional>
#include <string>

namespace review_rule {

enum class Kind { Harvest, Level };

struct Prompt {
  std::string url;
  std::string message;
  bool harvest = false;
};

// Whether n prompts: n is the first point, or past it by a whole number of
// steps. A step of 0 never repeats; a negative step counts as its size.
bool Due(int64_t n, int64_t first, int64_t step);

// The prompt of `kind` at n, in the message language asked; none when the
// kind is off or n is not due.
std::optional<Prompt> Check(Kind kind, int64_t n, bool japanese);

// Check, then opens the prompt through the house's review window (the
// record links' openReviewWindow; nothing when none is registered). True
// when a prompt was due.
bool Apply(Kind kind, int64_t n, bool japanese);

}  // namespace review_rule
