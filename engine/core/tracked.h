#pragma once
// Every live instance of a component class, in creation order. A class joins
// by deriving from Tracked<Itself>; copies join too.

#include <algorithm>
#include <vector>

namespace engine {

template <class T>
class Tracked {
 public:
  // Every instance, oldest first.
  static std::vector<T*> All() {
    std::vector<T*> out;
    out.reserve(List().size());
    for (Tracked* t : List()) out.push_back(static_cast<T*>(t));
    return out;
  }
  // Calls fn(T*) for every instance, oldest first, without copying the list;
  // fn must not create or destroy instances of T (use All() for that).
  template <class Fn>
  static void ForEach(Fn fn) {
    for (Tracked* t : List()) fn(static_cast<T*>(t));
  }
  // Calls fn(T*) for the instances that existed when the walk began, oldest
  // first, without copying the list. fn may create instances: they join at
  // the end and are visited from the next walk on. Instances are freed only
  // at the frame's release, never during a step, so none leaves mid-walk.
  template <class Fn>
  static void ForEachExisting(Fn fn) {
    const std::vector<Tracked*>& list = List();
    const size_t n = list.size();
    for (size_t i = 0; i < n && i < list.size(); ++i) fn(static_cast<T*>(list[i]));
  }

 protected:
  Tracked() { List().push_back(this); }
  Tracked(const Tracked&) : Tracked() {}
  Tracked& operator=(const Tracked&) = delete;
  ~Tracked() { std::erase(List(), this); }

 private:
  // Never destroyed: scene objects still alive at exit unregister here.
  static std::vector<Tracked*>& List() {
    static auto* list = new std::vector<Tracked*>();
    return *list;
  }
};

}  // namespace engine
