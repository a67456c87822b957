#pragma once
// A table that keeps its entries in the order they were added, as form
// fields must be posted in the order they were given.

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

template <class K, class V>
class OrderedDictionary {
 public:
  using Entry = std::pair<K, V>;

  // Raises std::invalid_argument for a key already present.
  void Add(K key, V value) {
    if (ContainsKey(key))
      throw std::invalid_argument("An item with the same key has already been added.");
    entries_.emplace_back(std::move(key), std::move(value));
  }
  bool ContainsKey(const K& key) const { return Find(key) != nullptr; }
  const V* Find(const K& key) const {
    for (const auto& e : entries_)
      if (e.first == key) return &e.second;
    return nullptr;
  }
  // Adds the key when missing.
  V& operator[](const K& key) {
    for (auto& e : entries_)
      if (e.first == key) return e.second;
    entries_.emplace_back(key, V{});
    return entries_.back().second;
  }
  bool Remove(const K& key) {
    for (auto it = entries_.begin(); it != entries_.end(); ++it)
      if (it->first == key) {
        entries_.erase(it);
        return true;
      }
    return false;
  }
  size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }
  bool operator==(const OrderedDictionary&) const = default;

 private:
  std::vector<Entry> entries_;
};
