#pragma once
// What a widget or panel remembers of the tree above it: its nearest panel,
// looked up again only when the tree may have changed (a transform got
// another parent, or a panel or UI camera came or went anywhere), so the
// frame's order walk and the draw read it without a search up the chain.

#include <cstdint>

namespace engine::ui {

class Panel;

namespace detail {

// Changes whenever any parent changes or a panel or UI camera comes or goes.
uint64_t TreeStamp();
// A panel or UI camera was added or removed.
void WidgetTreeChanged();
// Changes with the tree stamp and whenever a widget comes or goes or a
// widget's or panel's depth changes: the widgets' draw order holds while it
// stays.
uint64_t OrderStamp();
void WidgetOrderChanged();

// A widget's or panel's depth: an int that tells the order stamp when it
// changes.
class Depth {
 public:
  explicit Depth(int value = 0) : value_(value) {}
  Depth(const Depth&) = default;
  Depth& operator=(const Depth& other) { return *this = other.value_; }
  Depth& operator=(int value) {
    if (value != value_) {
      value_ = value;
      WidgetOrderChanged();
    }
    return *this;
  }
  Depth& operator+=(int d) { return *this = value_ + d; }
  Depth& operator-=(int d) { return *this = value_ - d; }
  Depth& operator++() { return *this += 1; }
  Depth& operator--() { return *this -= 1; }
  operator int() const { return value_; }

 private:
  int value_;
};

// Tells the order stamp of its owner's coming and going, copies included.
struct OrderPresence {
  OrderPresence() { WidgetOrderChanged(); }
  OrderPresence(const OrderPresence&) { WidgetOrderChanged(); }
  OrderPresence& operator=(const OrderPresence&) { return *this; }
  ~OrderPresence() { WidgetOrderChanged(); }
};

// Tells the tree stamp of its owner's coming and going, copies included.
struct TreePresence {
  TreePresence() { WidgetTreeChanged(); }
  TreePresence(const TreePresence&) { WidgetTreeChanged(); }
  TreePresence& operator=(const TreePresence&) { return *this; }
  ~TreePresence() { WidgetTreeChanged(); }
};

// A remembered answer about the tree above, looked up again when `Stamp`
// changes; a copy (a clone's widget) starts empty and looks its own up.
template <class T, uint64_t (*Stamp)() = TreeStamp>
class TreeCache {
 public:
  TreeCache() = default;
  TreeCache(const TreeCache&) {}
  TreeCache& operator=(const TreeCache&) {
    stamp_ = 0;
    return *this;
  }
  template <class LookUp>
  T Get(LookUp lookUp) const {
    const uint64_t now = Stamp();
    if (stamp_ != now) {
      value_ = lookUp();
      stamp_ = now;
    }
    return value_;
  }

 private:
  mutable T value_{};
  mutable uint64_t stamp_ = 0;  // 0: never looked up (stamps start above it)
};

}  // namespace detail
}  // namespace engine::ui
