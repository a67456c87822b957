#pragma once
// Identity and lifetime of engine objects, and the weak reference that reads
// as empty once its object has been destroyed.

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>

namespace engine {

// Shared between an object and every reference to it; cleared when the
// object is destroyed, so references never dangle.
struct LifeToken {
  bool alive = true;
};

class Object {
 public:
  Object();
  Object(const Object& other);  // a copy is a new object with the same name
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  int GetInstanceID() const { return id_; }
  const std::string& name() const { return name_; }
  void set_name(std::string n) { name_ = std::move(n); }
  bool alive() const { return life_->alive; }
  const std::shared_ptr<LifeToken>& life() const { return life_; }

 protected:
  std::string name_;

 private:
  friend class World;
  int id_;
  std::shared_ptr<LifeToken> life_;
};

// Weak handle to an engine object. Empty when never set or when its object
// has been destroyed.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}  // NOLINT
  Ref(T* p) {             // NOLINT: handles are made from plain pointers freely
    if (p) {
      ptr_ = p;
      life_ = static_cast<const Object*>(p)->life();
    }
  }
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& o) : Ref(o.get()) {}  // NOLINT

  T* get() const { return (life_ && life_->alive) ? ptr_ : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Ref& o) const { return get() == o.get(); }
  bool operator==(const T* p) const { return get() == p; }
  void reset() {
    ptr_ = nullptr;
    life_.reset();
  }

 private:
  T* ptr_ = nullptr;
  std::shared_ptr<LifeToken> life_;
};

// Tests an object pointer for being set and alive.
inline bool IsAlive(const Object* o) {
  return o && o->alive();
}

}  // namespace engine
