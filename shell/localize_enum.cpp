/*
 * Builds the list of named localisation constants from compact number ranges and finds a
 * constant's table key by its name. The list is made once, on first use, in the order of the
 * ranges with the languages last. Value searches it from the front and returns nothing for an
 * unknown name.
 */
#include "shell/localize_enum.h"

#include <algorithm>

namespace {
// Runs of numbered constants: name prefix + n, whose key is key prefix + n.
struct Run {
  const char* name;
  const char* key;
  int from, to;
};

// Both ends of a range are included: the last run gives Idor1 to Idor7 with the keys or1 to or7.
// Numbers between ranges have no constant, so Id361 is unknown.
constexpr Run kRuns[] = {
    {"Id", "", 1, 147},        {"Id", "", 237, 360},
    {"Id", "", 362, 386},      {"Id", "", 395, 539},
    {"Id", "", 595, 960},      {"Sprite", "Sprite", 1, 74},
    {"Bed", "Bed", 1, 22},     {"Bowl", "Bowl", 1, 7},
    {"Pool", "Pool", 1, 7},    {"Ground", "Ground", 1, 12},
    {"Food", "Food", 1, 7},    {"BackGround", "BackGround", 1, 8},
    {"Fence", "Fence", 1, 8},  {"Decoration", "Decoration", 1, 32},
    {"Wheel", "Wheel", 1, 21}, {"Hurdle", "Hurdle", 1, 5},
    {"Toy", "Toy", 1, 5},      {"Slide", "Slide", 1, 5},
    {"Swing", "Swing", 1, 5},  {"IdHamster", "Hamster", 1, 55},
    {"Idor", "or", 1, 7},
};

constexpr const char* kLanguages[] = {"Japanese", "English", "Chinese", "Taiwan"};
}  // namespace

const std::vector<LocalizeEnum::Constant>& LocalizeEnum::Constants() {
  static const std::vector<Constant> constants = [] {
    std::vector<Constant> out;
    for (const Run& run : kRuns) {
      for (int n = run.from; n <= run.to; ++n) {
        out.push_back({run.name + std::to_string(n), run.key + std::to_string(n)});
      }
    }
    // A language's name is its own key.
    for (const char* language : kLanguages) out.push_back({language, language});
    return out;
  }();
  return constants;
}

std::optional<std::string> LocalizeEnum::Value(std::string_view name) {
  const auto& all = Constants();
  auto it = std::find_if(all.begin(), all.end(), [&](const Constant& c) { return c.name == name; });
  if (it == all.end()) return std::nullopt;
  return it->value;
}
