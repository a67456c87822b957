#pragma once
// The collection operations shared by Tarnwick::Basic::Collection and
// Velkor::CollectionsCustom. An absent collection is a null pointer; an item
// is null when it is a null pointer, an empty Ref or an unset optional.

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/object.h"
#include "framework/ordered_dictionary.h"
#include "framework/text_units.h"

// Object pairs go into a table keyed by the key's text.
using Hashtable = OrderedDictionary<std::string, std::any>;
using StringDictionary = OrderedDictionary<std::string, NullableText>;
using StringPairs = std::vector<NullableText>;
using ObjectPairs = std::vector<std::any>;  // an empty std::any is null

namespace framework_detail {

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <class T>
bool IsNull(const T& item) {
  if constexpr (std::is_pointer_v<T> || std::is_null_pointer_v<T>)
    return item == nullptr;
  else if constexpr (IsOptional<T>::value)
    return !item.has_value();
  else if constexpr (requires {
                       item.get();
                       bool(item);
                     })
    return !bool(item);
  else if constexpr (std::is_same_v<T, std::any>)
    return !item.has_value();
  else
    return false;
}

// The text of a key of an object pair; nothing for a null key.
std::optional<std::string> KeyText(const std::any& key);
[[noreturn]] void ThrowNullKey();
void LogOddPairs();

// Steps 3 to 5 of the pair algorithm into `table`; false for odd pairs.
template <class Table, class Pairs>
bool AddPairs(Table& table, const Pairs& pairs) {
  if (pairs.size() % 2 != 0) {
    LogOddPairs();
    return false;
  }
  for (size_t i = 0; i + 1 < pairs.size(); i += 2) {
    std::optional<std::string> key;
    if constexpr (std::is_same_v<Pairs, ObjectPairs>)
      key = KeyText(pairs[i]);
    else
      key = pairs[i];
    if (!key) ThrowNullKey();
    if constexpr (std::is_same_v<Table, Hashtable> && std::is_same_v<Pairs, StringPairs>)
      table.Add(*key, pairs[i + 1] ? std::any(*pairs[i + 1]) : std::any());
    else
      table.Add(*key, pairs[i + 1]);
  }
  return true;
}

struct CollectionOps {
  template <class T>
  static bool IsNullOrEmpty(const std::vector<T>* list) {
    return !list || list->empty();
  }
  // A two-dimensional array: empty when it holds no element at all.
  template <class T>
  static bool IsNullOrEmpty(const std::vector<std::vector<T>>* array) {
    if (!array) return true;
    for (const auto& row : *array)
      if (!row.empty()) return false;
    return true;
  }
  static bool IsNullOrEmpty(const Hashtable* table) { return !table || table->empty(); }

  template <class T>
  static bool IsNullOrEmpty(const std::vector<T>* list, size_t index) {
    return !list || index >= list->size() || IsNull((*list)[index]);
  }
  template <class T>
  static bool IsNullOrExist(const std::vector<T>* array, size_t index) {
    return IsNullOrEmpty(array, index);
  }
  static bool IsNullOrEmpty(const Hashtable* table, const std::string& key) {
    if (!table) return true;
    const std::any* v = table->Find(key);
    return !v || !v->has_value();
  }
  static bool IsNullOrEmpty(const StringDictionary* dict, const std::string& key) {
    if (!dict) return true;
    const NullableText* v = dict->Find(key);
    return !v || !v->has_value();
  }

  template <class T>
  static const std::vector<T>* ToCollection(const std::vector<T>* array) {
    return array;
  }
  template <class T>
  static std::optional<std::vector<T>> ToList(const std::vector<T>* array) {
    if (IsNullOrEmpty(array)) return std::nullopt;
    return *array;
  }
  // Appends the array's non-null items, making the list when absent.
  template <class T>
  static std::optional<std::vector<T>> AddCollection(std::optional<std::vector<T>> list,
                                                     const std::vector<T>* array) {
    if (IsNullOrEmpty(array)) return list;
    if (!list) list.emplace();
    for (const T& item : *array)
      if (!IsNull(item)) list->push_back(item);
    return list;
  }

  static std::optional<Hashtable> CollectionToHashtable(const ObjectPairs* pairs) {
    return ToTable<Hashtable>(pairs);
  }
  static std::optional<Hashtable> CollectionToHashtable(const StringPairs* pairs) {
    return ToTable<Hashtable>(pairs);
  }
  static std::optional<StringDictionary> CollectionToDictionary(const StringPairs* pairs) {
    return ToTable<StringDictionary>(pairs);
  }
  // Into the caller's table, made at once when absent; null for an absent,
  // empty or odd array.
  static StringDictionary* CollectionToDictionary(std::optional<StringDictionary>& table,
                                                  const StringPairs* pairs) {
    if (!pairs || pairs->empty()) return nullptr;
    if (!table) table.emplace();
    return AddPairs(*table, *pairs) ? &*table : nullptr;
  }

 private:
  template <class Table, class Pairs>
  static std::optional<Table> ToTable(const Pairs* pairs) {
    if (!pairs || pairs->empty()) return std::nullopt;
    Table table;
    if (!AddPairs(table, *pairs)) return std::nullopt;
    return table;
  }
};

}  // namespace framework_detail
