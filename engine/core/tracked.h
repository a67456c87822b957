#pragma once
// Every live instance of a component class, in creation order. A class joins
// by deriving from Tracked<Itself>; copies join too.

#include <cassert>
#include <cstddef>
#include <vector>

namespace engine {

template <class T>
class Tracked {
 public:
  // Every instance, oldest first.
  static std::vector<T*> All() {
    std::vector<T*> out;
    out.reserve(Live().list.size() - Live().holes);
    for (Tracked* t : Live().list)
      if (t) out.push_back(static_cast<T*>(t));
    return out;
  }
  // Calls fn(T*) for every instance, oldest first, without copying the list;
  // fn must not create or destroy instances of T (use All() for that).
  template <class Fn>
  static void ForEach(Fn fn) {
    for (Tracked* t : Live().list)
      if (t) fn(static_cast<T*>(t));
  }
  // Calls fn(T*) for the instances that existed when the walk began, oldest
  // first, without copying the list. fn may create instances: they join at
  // the end and are visited from the next walk on. Instances are freed only
  // at the frame's release, never during a step, so none leaves mid-walk.
  template <class Fn>
  static void ForEachExisting(Fn fn) {
    const std::vector<Tracked*>& list = Live().list;
    const size_t n = list.size();
    for (size_t i = 0; i < n && i < list.size(); ++i)
      if (list[i]) fn(static_cast<T*>(list[i]));
  }

 protected:
  Tracked() : index_(Live().list.size()) { Live().list.push_back(this); }
  Tracked(const Tracked&) : Tracked() {}
  Tracked& operator=(const Tracked&) = delete;
  // A leaving instance leaves a hole, so a scene torn down oldest first
  // costs no shift of the whole list per instance; the holes are closed
  // once they are the larger part.
  ~Tracked() {
    Registry& r = Live();
    assert(index_ < r.list.size() && r.list[index_] == this);
    r.list[index_] = nullptr;
    ++r.holes;
    if (r.holes == r.list.size()) {
      r.list.clear();
      r.holes = 0;
    } else if (r.holes > 64 && r.holes * 2 > r.list.size()) {
      size_t kept = 0;
      for (Tracked* t : r.list)
        if (t) {
          t->index_ = kept;
          r.list[kept++] = t;
        }
      r.list.resize(kept);
      r.holes = 0;
    }
  }

 private:
  struct Registry {
    std::vector<Tracked*> list;  // oldest first; null where one has left
    size_t holes = 0;
  };
  // Never destroyed: scene objects still alive at exit unregister here.
  static Registry& Live() {
    static auto* registry = new Registry();
    return *registry;
  }

  size_t index_;
};

}  // namespace engine
