#pragma once
// Collection utilities of the Velkor library.

#include "framework/collection_ops.h"

namespace Velkor {

class CollectionsCustom : public framework_detail::CollectionOps {
 public:
  // Removes every null item, last to first; null for an absent or empty list.
  template <class T>
  static std::vector<T>* RemoveAtNull(std::vector<T>* list) {
    if (IsNullOrEmpty(list)) return nullptr;
    for (size_t i = list->size(); i-- > 0;)
      if (framework_detail::IsNull((*list)[i])) list->erase(list->begin() + long(i));
    return list;
  }
};

}  // namespace Velkor
