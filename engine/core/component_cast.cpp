#include "engine/core/component_cast.h"

#include <unordered_map>

namespace engine::detail {

uint32_t ComponentClassIndex(const std::type_info& type) {
  // Only ever grows: a number, once given, keeps meaning that class.
  static std::unordered_map<const std::type_info*, uint32_t> numbers;
  return numbers.try_emplace(&type, uint32_t(numbers.size())).first->second;
}

}  // namespace engine::detail
