#pragma once
// Every live instance of a component class, in creation order. A class joins
// by deriving from Tracked<Itself>; copies join too.

#include <algorithm>
#include <vector>

namespace engine {

template <class T>
class Tracked {
 public:
  static const std::vector<T*>& All() { return List(); }

 protected:
  Tracked() { List().push_back(static_cast<T*>(this)); }
  Tracked(const Tracked&) : Tracked() {}
  Tracked& operator=(const Tracked&) = delete;
  ~Tracked() { std::erase(List(), static_cast<T*>(this)); }

 private:
  static std::vector<T*>& List() {
    static std::vector<T*> list;
    return list;
  }
};

}  // namespace engine
