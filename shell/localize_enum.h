#pragma once
// Names for the keys of the localisation table, for the scene data's
// editors; nothing in the game creates or reads one.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"

class LocalizeEnum : public engine::Behaviour {
 public:
  struct Constant {
    std::string name;
    std::string value;
  };
  // Every constant, in declaration order ("Id1" = "1", "Sprite1" = "Sprite1").
  static const std::vector<Constant>& Constants();
  // The key a constant names; nothing for an unknown name.
  static std::optional<std::string> Value(std::string_view name);
};
