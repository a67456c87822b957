#pragma once
// Scene objects: a transform in a hierarchy, active flags and components.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/component_cast.h"
#include "engine/core/math.h"

namespace engine {

class GameObject;

class Transform {
 public:
  explicit Transform(GameObject* owner) : owner_(owner) { Changed(); }
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  GameObject* gameObject() const { return owner_; }
  Transform* parent() const { return parent_; }
  Transform* root();
  // Keeps local values unless worldPositionStays.
  void SetParent(Transform* p, bool worldPositionStays = false);
  int childCount() const { return int(children_.size()); }
  Transform* GetChild(int i) const;
  const std::vector<Transform*>& children() const { return children_; }
  // A descendant by "a/b/c" path, inactive ones included.
  Transform* Find(std::string_view path) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling() { SetSiblingIndex(int(1u << 30)); }
  bool IsChildOf(const Transform* other) const;  // true for itself too

  Vector3 localPosition() const { return localPosition_; }
  void set_localPosition(Vector3 v) { Set(localPosition_, v); }
  Vector3 localEulerAngles() const { return localEuler_; }
  void set_localEulerAngles(Vector3 v) { Set(localEuler_, v); }
  Vector3 localScale() const { return localScale_; }
  void set_localScale(Vector3 v) { Set(localScale_, v); }
  Quaternion localRotation() const { return Quaternion::Euler(localEuler_); }
  void set_localRotation(const Quaternion& q) { Set(localEuler_, q.eulerAngles()); }

  Vector3 position() const;
  void set_position(Vector3 world);
  Quaternion rotation() const;
  void set_rotation(const Quaternion& world);
  Vector3 eulerAngles() const { return rotation().eulerAngles(); }
  void set_eulerAngles(Vector3 world) { set_rotation(Quaternion::Euler(world)); }
  Vector3 lossyScale() const;

  Vector3 TransformPoint(Vector3 local) const;
  Vector3 InverseTransformPoint(Vector3 world) const;
  Vector3 TransformDirection(Vector3 local) const { return rotation() * local; }
  void Translate(Vector3 delta) { Set(localPosition_, localPosition_ + delta); }

  // Change tracking for caches of world-space data: every change of a local
  // value or of the parent takes a stamp newer than any before it, so the
  // newest stamp on the way to the root differs from a remembered one
  // exactly when the world pose may have moved since.
  uint64_t worldChangeStamp() const;
  // Grows whenever any transform gets another parent (or none): caches of
  // what lies above an object compare it with the value they were made at.
  static uint64_t parentChangeStamp();

 private:
  friend class GameObject;
  friend class World;
  void Changed();
  void Set(Vector3& field, Vector3 v) {
    if (field == v) return;
    field = v;
    Changed();
  }
  GameObject* owner_;
  uint64_t stamp_ = 0;
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  Vector3 localPosition_{};
  Vector3 localEuler_{};
  Vector3 localScale_{1, 1, 1};
};

using ComponentCloner = std::unique_ptr<Component> (*)(const Component&);

class GameObject : public Object {
 public:
  // A new active object in the scene being built, else the active scene.
  static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);
  // An active object by name or "a/b" path ("/a" from a root only).
  static GameObject* Find(std::string_view nameOrPath);
  static GameObject* FindWithTag(std::string_view tag);

  explicit GameObject(std::string name);
  ~GameObject() override;

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  const std::string& tag() const { return tag_; }
  void set_tag(std::string t) { tag_ = std::move(t); }
  bool CompareTag(std::string_view t) const { return tag_ == t; }
  int layer() const { return layer_; }
  void set_layer(int l) { layer_ = l; }
  int scene() const { return scene_; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool on);

  template <class T, class... A>
  T* AddComponent(A&&... args);
  template <class T>
  T* GetComponent() const;
  template <class T>
  std::vector<T*> GetComponents() const;
  // The same, added to the end of `out`.
  template <class T>
  void AppendComponents(std::vector<T*>& out) const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <class T>
  void AppendComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent() const;
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Calls every component here that has the name; nothing when inactive.
  void SendMessage(const MessageName& name, const Value& v = {}) const;
  // The same for this object and every active descendant.
  void BroadcastMessage(const MessageName& name, const Value& v = {}) const;
  // The same for this object and every ancestor.
  void SendMessageUpwards(const MessageName& name, const Value& v = {}) const;

  // `classIndex`: the number of c's own class (detail::ComponentClassIndex).
  void AttachComponent(std::unique_ptr<Component> c, uint8_t steps, ComponentCloner cloner,
                       uint32_t classIndex);

 private:
  friend class World;
  friend class Transform;
  Transform transform_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  int scene_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool destroyPending_ = false;
  std::vector<std::unique_ptr<Component>> components_;
};

// Destroys an object or component at the end of this frame, or after
// `delay` scaled seconds. Destroying an object takes its children along,
// also children made or moved under it while it is being destroyed.
void Destroy(Object* o, float delay = 0);
// Destroys this one object or component at once: OnDisable and OnDestroy run
// now and references read empty now. Other queued destroys keep their time.
// Its memory goes at the end of the frame (at once between frames).
void DestroyImmediate(Object* o);
// Keeps the object's whole hierarchy through scene loads.
void DontDestroyOnLoad(Object* o);
// Copies a template (inactive parts too) under a parent; the root's name
// gets "(Clone)". Components whose class cannot be copied are left out.
GameObject* Instantiate(const GameObject* original, Transform* parent = nullptr);
template <class T>
T* Instantiate(const T* componentOfOriginal, Transform* parent = nullptr);

// Every live object in load order.
const std::vector<std::unique_ptr<GameObject>>& AllGameObjects();

// The first live, active component of T in load order.
template <class T>
T* FindObjectOfType();
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false);

// While one is open, Awake and OnEnable of new components wait until the
// outermost closes; scene builds and clones run inside one.
class CreationBatch {
 public:
  CreationBatch();
  ~CreationBatch();
  CreationBatch(const CreationBatch&) = delete;
  CreationBatch& operator=(const CreationBatch&) = delete;
};

// ---- templates ----

template <class T, class... A>
T* GameObject::AddComponent(A&&... args) {
  static_assert(std::is_base_of_v<Component, T>);
  auto c = std::make_unique<T>(std::forward<A>(args)...);
  T* raw = c.get();
  ComponentCloner cloner = nullptr;
  if constexpr (std::is_copy_constructible_v<T>) {
    cloner = [](const Component& src) -> std::unique_ptr<Component> {
      return std::make_unique<T>(static_cast<const T&>(src));
    };
  }
  static const uint32_t classIndex = detail::ComponentClassIndex(typeid(T));
  AttachComponent(std::move(c), detail::StepsOf<T>(), cloner, classIndex);
  return raw;
}

template <class T>
T* GameObject::GetComponent() const {
  for (const auto& c : components_)
    if (!c->destroyed_)
      if (T* t = detail::ComponentAs<T>(c.get())) return t;
  return nullptr;
}

template <class T>
void GameObject::AppendComponents(std::vector<T*>& out) const {
  for (const auto& c : components_)
    if (!c->destroyed_)
      if (T* t = detail::ComponentAs<T>(c.get())) out.push_back(t);
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
  std::vector<T*> out;
  AppendComponents(out);
  return out;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy_) return nullptr;
  if (T* t = GetComponent<T>()) return t;
  for (Transform* ch : transform_.children_)
    if (T* t = ch->gameObject()->GetComponentInChildren<T>(includeInactive)) return t;
  return nullptr;
}

template <class T>
void GameObject::AppendComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy_) return;
  AppendComponents(out);
  for (Transform* ch : transform_.children_)
    ch->gameObject()->AppendComponentsInChildren(out, includeInactive);
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  AppendComponentsInChildren(out, includeInactive);
  return out;
}

template <class T>
T* GameObject::GetComponentInParent() const {
  for (const Transform* t = &transform_; t; t = t->parent())
    if (T* c = t->gameObject()->GetComponent<T>()) return c;
  return nullptr;
}

template <class T>
T* Component::GetComponent() const {
  return owner_ ? owner_->GetComponent<T>() : nullptr;
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return owner_ ? owner_->GetComponentInChildren<T>(includeInactive) : nullptr;
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
  return owner_ ? owner_->GetComponentsInChildren<T>(includeInactive) : std::vector<T*>{};
}
template <class T>
T* Component::GetComponentInParent() const {
  return owner_ ? owner_->GetComponentInParent<T>() : nullptr;
}

template <class T>
T* FindObjectOfType() {
  for (const auto& g : AllGameObjects())
    if (g->activeInHierarchy() && g->alive())
      if (T* t = g->GetComponent<T>()) return t;
  return nullptr;
}

template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive) {
  std::vector<T*> out;
  for (const auto& g : AllGameObjects())
    if (includeInactive || g->activeInHierarchy()) g->AppendComponents(out);
  return out;
}

template <class T>
T* Instantiate(const T* componentOfOriginal, Transform* parent) {
  if (!componentOfOriginal || !componentOfOriginal->gameObject()) return nullptr;
  const GameObject* src = componentOfOriginal->gameObject();
  GameObject* copy = Instantiate(src, parent);
  if (!copy) return nullptr;
  const auto& from = src->components();
  const auto& to = copy->components();
  // Components that could not be copied leave gaps; match by type and order.
  size_t j = 0;
  for (size_t i = 0; i < from.size() && j < to.size(); ++i) {
    const Component& a = *from[i];
    const Component& b = *to[j];
    if (typeid(a) != typeid(b)) continue;
    if (from[i].get() == componentOfOriginal) return static_cast<T*>(to[j].get());
    ++j;
  }
  return copy->GetComponent<T>();
}

}  // namespace engine
