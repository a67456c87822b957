#include <typeinfo>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace engine {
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
  for (const auto& c : src->components()) {
    if (!c->alive()) continue;
    ComponentCloner cl = World::ClonerOf(src, c.get());
    if (!cl) {
      log::Error(std::string("Instantiate: a component of \"") + src->name() +
                 "\" cannot be copied and is left out");
      continue;
    }
    std::unique_ptr<Component> copy = cl(*c);
    Component* raw = copy.get();
    // The cloner makes the class the original was made as.
    dst->AttachComponent(std::move(copy), World::StepsOf(c.get()), cl, c->classIndex());
    map.Add(c.get(), raw);
    made.push_back(raw);
  }
  for (Transform* ch : st.children())
    if (ch->gameObject()->alive()) CopyTree(ch->gameObject(), &dt, map, made);
  return dst;
}

}  // namespace

GameObject* Instantiate(const GameObject* original, Transform* parent) {
  if (!IsAlive(original)) {
    log::Error("Instantiate: the original is missing");
    return nullptr;
  }
  CreationBatch batch;
  CloneMap map;
  std::vector<Component*> made;
  GameObject* root = CopyTree(original, nullptr, map, made);
  root->set_name(original->name() + "(Clone)");
  if (parent) root->transform().SetParent(parent);
  for (Component* c : made) c->OnCloned(map);
  return root;
}

}  // namespace engine
