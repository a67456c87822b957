#pragma once
// String utilities of the Velkor library.

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/string_ops.h"

namespace Velkor {

// How a type is read from XML: the reader gives the object, or raises.
struct XmlType {
  std::function<std::any(const std::string& xml)> read;
};

class StringCustom : public framework_detail::StringOps {
 public:
  static constexpr const char* ReplaceWord = "#";

  using StringOps::Append;
  // `top` and the non-empty items; "" when top or the items are missing.
  static std::string Append(const NullableText& top, const std::vector<NullableText>* items);
  // Replaces "#0", "#1", ... in index order by the non-empty entries.
  static NullableText OrderReplace(const NullableText& before,
                                   const std::vector<NullableText>* after);

  // The object the reader makes of the text; the reader's errors reach the
  // caller.
  static std::any ToXmlObject(const std::string& text, const XmlType& type);
  // Null stays null; a result of another type raises std::bad_any_cast.
  template <class T>
  static std::shared_ptr<T> ToXmlObject(const NullableText& text, const XmlType& type) {
    if (!text) return nullptr;
    std::any made = ToXmlObject(*text, type);
    if (!made.has_value()) return nullptr;
    return std::any_cast<std::shared_ptr<T>>(made);
  }
};

}  // namespace Velkor
