/*
 * Copies a game object with its subtree in two passes. The first builds the new objects and
 * components and records original-to-copy pairs in a CloneMap; the second hands that map to the
 * new components through OnCloned. A creation batch spans both passes, so Awake waits until they
 * are done.
 */
#include <algorithm>
#include <functional>
#include <typeinfo>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace engine {

// Sorts on demand, then does a binary search. An object with no recorded copy, such as one outside
// the copied tree, gives nullptr. std::less is used because plain < on unrelated pointers promises
// no consistent order.
Object* CloneMap::Find(const Object* o) const {
  if (!sorted_) {
    std::sort(entries_.begin(), entries_.end(),
              [](const Entry& a, const Entry& b) { return std::less<>()(a.first, b.first); });
    sorted_ = true;
  }
  auto it = std::lower_bound(
      entries_.begin(), entries_.end(), o,
      [](const Entry& e, const Object* key) { return std::less<>()(e.first, key); });
  return it != entries_.end() && it->first == o ? it->second : nullptr;
}

namespace {

// Copies src and its subtree under parent (none for the root: it is attached
// once the whole tree is copied, as the parent may lie inside the original).
GameObject* CopyTree(const GameObject* src, Transform* parent, CloneMap& map,
                     std::vector<Component*>& made) {
  GameObject* dst = GameObject::Create(src->name(), nullptr);
  dst->set_tag(src->tag());
  dst->set_layer(src->layer());
  const Transform& st = src->transform();
  Transform& dt = dst->transform();
  dt.set_localPosition(st.localPosition());
  dt.set_localEulerAngles(st.localEulerAngles());
  dt.set_localScale(st.localScale());
  if (!src->activeSelf()) dst->SetActive(false);
  if (parent) dt.SetParent(parent);
  map.Add(src, dst);
  const auto& comps = src->components();
  World::Reserve(dst, comps.size(), st.children().size());
  for (const auto& owned : comps) {
    Component* c = owned.get();
    if (!c->alive()) continue;
    ComponentCloner cl = World::ClonerOf(c);
    if (!cl) {
      log::Error(std::string("Instantiate: a component of \"") + src->name() +
                 "\" cannot be copied and is left out");
      // No pair is recorded for a component left out here, so looking it up later gives nullptr.
      continue;
    }
    std::unique_ptr<Component> copy = cl(*c);
    // Taken before the move below empties the unique_ptr; the map and the OnCloned pass need the
    // pointer.
    Component* raw = copy.get();
    // The cloner makes the class the original was made as.
    dst->AttachComponent(std::move(copy), World::StepsOf(c), cl, c->classIndex());
    map.Add(c, raw);
    made.push_back(raw);
  }
  for (Transform* ch : st.children())
    if (ch->gameObject()->alive()) CopyTree(ch->gameObject(), &dt, map, made);
  return dst;
}

// The objects and components of a subtree, to size the copy's lists once.
void Count(const GameObject* g, size_t& objects, size_t& components) {
  ++objects;
  components += g->components().size();
  for (const Transform* ch : g->transform().children())
    Count(ch->gameObject(), objects, components);
}

}  // namespace

GameObject* Instantiate(const GameObject* original, Transform* parent) {
  if (!IsAlive(original)) {
    log::Error("Instantiate: the original is missing");
    return nullptr;
  }
  CreationBatch batch;
  size_t objects = 0, components = 0;
  Count(original, objects, components);
  CloneMap map(objects + components);
  std::vector<Component*> made;
  made.reserve(components);
  GameObject* root = CopyTree(original, nullptr, map, made);
  root->set_name(original->name() + "(Clone)");
  if (parent) root->transform().SetParent(parent);
  // Runs after the full copy because a component on the root may refer to a child that was copied
  // later than itself.
  for (Component* c : made) c->OnCloned(map);
  return root;
}

}  // namespace engine
