#pragma once
// Counters kept as text: decimal numbers joined with "_" ("2_0_5"). The
// record stores the collections, the collectible counts and the town counts
// this way.
//
//   auto list = counter_text::Read(data.collectionFood.value_or(""));
//   data.collectionFood = counter_text::Write(list);

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace counter_text {

// The counters of a text, in order. An empty text has none, and a "_" at the
// very end adds nothing after it. A piece that is not a decimal integer
// reads as 0 (logged).
std::vector<int> Read(std::string_view text);
// The same for text from outside (the server): nothing, logged, when any
// piece is not a decimal integer.
std::optional<std::vector<int>> ReadStrict(std::string_view text);
// The counters joined with "_", without a trailing "_".
std::string Write(const std::vector<int>& counters);
// The list with zeros appended up to `length` (a longer list is kept whole).
std::vector<int> Padded(std::vector<int> counters, size_t length);

}  // namespace counter_text
