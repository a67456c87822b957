#pragma once
// Components: the behaviour attached to a GameObject. Override the steps a
// class needs; the frame loop visits only components whose class has them.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/messages.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/value.h"

namespace engine {

class GameObject;
class Transform;
class Collider2D;

namespace detail {
// The class number of a component not yet attached to an object.
constexpr uint32_t kNoClass = UINT32_MAX;
}  // namespace detail

// Old object to new object, for components that hold references into the
// template they were cloned from.
class CloneMap {
 public:
  CloneMap() = default;
  explicit CloneMap(size_t entries) { entries_.reserve(entries); }
  void Add(const Object* from, Object* to) {
    entries_.push_back({from, to});
    sorted_ = false;
  }
  // The clone of `o` when it lies in the cloned hierarchy, else `o` itself.
  template <class T>
  T* Map(T* o) const {
    Object* to = Find(o);
    return to ? static_cast<T*>(to) : o;
  }
  template <class T>
  Ref<T> Map(const Ref<T>& r) const {
    return Ref<T>(Map(r.get()));
  }

 private:
  using Entry = std::pair<const Object*, Object*>;
  // A clone adds every entry before the first look-up: sorted once then.
  Object* Find(const Object* o) const;
  mutable std::vector<Entry> entries_;
  mutable bool sorted_ = true;
};

class Component : public Object {
 public:
  Component() = default;
  Component(const Component& other) : Object(other), enabled_(other.enabled_) {}
  ~Component() override = default;

  GameObject* gameObject() const { return owner_; }
  Transform& transform() const;
  const std::string& name() const;
  bool enabled() const { return enabled_; }
  void set_enabled(bool on);
  bool isActiveAndEnabled() const;

  // Steps, in the order the engine runs them.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}  // every physics step, before Update
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}
  virtual void OnTriggerEnter2D(Collider2D* /*other*/) {}
  virtual void OnTriggerExit2D(Collider2D* /*other*/) {}
  virtual void OnCollisionEnter2D(Collider2D* /*other*/) {}
  virtual void OnCollisionExit2D(Collider2D* /*other*/) {}
  // Every contact step after Enter while a solid pair still touches.
  virtual void OnCollisionStay2D(Collider2D* /*other*/) {}
  // After a clone: point references into the template at the clone's objects.
  virtual void OnCloned(const CloneMap& /*map*/) {}

  // The methods callable by name (see messages.h).
  virtual const MethodTable* GetMethods() const { return nullptr; }

  // Messages to this component's object.
  void SendMessage(const MessageName& name, const Value& v = {}) const;
  void BroadcastMessage(const MessageName& name, const Value& v = {}) const;

  // Lookups on this component's object.
  template <class T>
  T* GetComponent() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent() const;

  Coroutine StartCoroutine(Routine r);
  void StopCoroutine(const Coroutine& c);
  void StopAllCoroutines();

  // The engine's number for this component's class (component_cast.h);
  // detail::kNoClass until it is attached.
  uint32_t classIndex() const { return classIndex_; }

 private:
  friend class GameObject;
  friend class World;
  GameObject* owner_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool enableCalled_ = false;  // OnEnable ran and OnDisable is still owed
  bool started_ = false;
  bool destroyed_ = false;
  uint8_t steps_ = 0;
  uint32_t classIndex_ = detail::kNoClass;
  // Makes a copy of the class this one was made as; none when it has none.
  std::unique_ptr<Component> (*cloner_)(const Component&) = nullptr;
};

// Game components derive from Behaviour.
class Behaviour : public Component {};

namespace detail {
enum Step : uint8_t { kStart = 1, kUpdate = 2, kLateUpdate = 4, kFixedUpdate = 8 };

// Whether T has its own version of a step. A step that cannot be named from
// here (declared private in T) counts as present.
template <class T>
constexpr uint8_t StepsOf() {
  uint8_t s = 0;
  if constexpr (requires { &T::Start; }) {
    if constexpr (!std::is_same_v<decltype(&T::Start), void (Component::*)()>) s |= kStart;
  } else {
    s |= kStart;
  }
  if constexpr (requires { &T::Update; }) {
    if constexpr (!std::is_same_v<decltype(&T::Update), void (Component::*)()>) s |= kUpdate;
  } else {
    s |= kUpdate;
  }
  if constexpr (requires { &T::LateUpdate; }) {
    if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>)
      s |= kLateUpdate;
  } else {
    s |= kLateUpdate;
  }
  if constexpr (requires { &T::FixedUpdate; }) {
    if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>)
      s |= kFixedUpdate;
  } else {
    s |= kFixedUpdate;
  }
  return s;
}
}  // namespace detail

}  // namespace engine
