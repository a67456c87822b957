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

// Tells the tree stamp of its owner's coming and going, copies included.
struct TreePresence {
  TreePresence() { WidgetTreeChanged(); }
  TreePresence(const TreePresence&) { WidgetTreeChanged(); }
  TreePresence& operator=(const TreePresence&) { return *this; }
  ~TreePresence() { WidgetTreeChanged(); }
};

// A remembered answer about the tree above; a copy (a clone's widget) starts
// empty and looks its own up.
template <class T>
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
    const uint64_t now = TreeStamp();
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
