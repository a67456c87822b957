/*
 * Joins optional texts and fills numbered placeholders; missing input gives an empty or unchanged
 * result instead of an error.
 */
#include "framework/string_custom.h"

namespace Velkor {

std::string StringCustom::Append(const NullableText& top, const std::vector<NullableText>* items) {
  if (!top || top->empty() || !items || items->empty()) return "";
  return *top + StringOps::Append(items);
}

NullableText StringCustom::OrderReplace(const NullableText& before,
                                        const std::vector<NullableText>* after) {
  if (!before || before->empty() || !after) return before;
  std::string text = *before;
  // Later entries also see text put in by earlier ones: "#0" with the entries "#1" and "b" becomes
  // "#1", then "b".
  for (size_t i = 0; i < after->size(); ++i) {
    const NullableText& with = (*after)[i];
    if (!with || with->empty()) continue;
    std::string placeholder = ReplaceWord;
    placeholder += std::to_string(i);
    // The search goes on behind the inserted text; an entry "#0" would otherwise replace itself
    // without end.
    for (size_t at = text.find(placeholder); at != std::string::npos;
         at = text.find(placeholder, at + with->size()))
      text.replace(at, placeholder.size(), *with);
  }
  return text;
}

std::any StringCustom::ToXmlObject(const std::string& text, const XmlType& type) {
  // Without a reader the result is empty, which the typed form turns into null.
  return type.read ? type.read(text) : std::any();
}

}  // namespace Velkor
