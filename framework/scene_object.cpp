/*
 * Creates, copies, retires and finds scene objects for the library classes, which mostly forward
 * to the shared functions here. Creation loads a template and instantiates it, while cloning
 * copies a live object and places it under a parent. Retiring takes an object out of the scene
 * tree at once and destroys it after a delay. FindDeep splits a path once and then walks the tree,
 * checking the ancestors of each object whose name fits.
 */
#include "framework/scene_object.h"

#include "engine/render/sprite_renderer.h"
#include "framework/builtin_resources.h"
#include "framework/resources.h"

namespace framework_detail {

engine::GameObject* CreateFromResources(const std::string& path, bool cached) {
  // The cached route also obeys the loading stop: an uncached path then gives null and logs the
  // same message as a missing template.
  engine::Object* asset = cached ? Resources::Load(path, true) : BuiltinResources::Load(path);
  if (!asset) {
    Debug::Log("テンプレートが存在しないか、パスが間違っています。\nPath : " + path);
    return nullptr;
  }
  auto* templ = dynamic_cast<engine::GameObject*>(asset);
  if (!templ) {
    Debug::Log("指定されたテンプレートはGameObjectではありません。");
    return nullptr;
  }
  engine::GameObject* copy = engine::Instantiate(templ);
  if (copy) copy->set_name(templ->name());
  return copy;
}

// With a delay the object lives on for a while, so it is made inactive, nameless to lookups and
// parentless first. A null or already destroyed object is ignored.
void Retire(engine::GameObject* object, float delay, bool clearRenderer) {
  if (!engine::IsAlive(object)) return;
  object->SetActive(false);
  object->set_name(kRetiredObjectName);
  object->transform().SetParent(nullptr);
  // Set after detaching, so that a change of parent cannot recompute the zeroed values.
  object->transform().set_localScale({0, 0, 0});
  object->transform().set_localPosition({0, 0, 0});
  if (clearRenderer)
    if (auto* r = object->GetComponent<engine::SpriteRenderer>()) r->sprite.reset();
  engine::Destroy(object, delay);
}

engine::GameObject* CloneUnder(const engine::GameObject* source, engine::Transform* parent,
                               bool keepWorldWhileAttaching) {
  if (!engine::IsAlive(source)) return nullptr;
  engine::GameObject* copy = engine::Instantiate(source);
  if (!copy) return nullptr;
  copy->set_name(source->name());
  // Without a parent the copy becomes a sibling of the source; for a source at the root that means
  // the root.
  engine::Transform* to = parent ? parent : source->transform().parent();
  const engine::Transform& st = source->transform();
  copy->transform().SetParent(to, keepWorldWhileAttaching);
  // Written after SetParent, which may alter local values. Position and scale are copied in both
  // modes, but rotation only when the world placement is not kept; otherwise it stays as attaching
  // left it.
  copy->transform().set_localPosition(st.localPosition());
  if (!keepWorldWhileAttaching) copy->transform().set_localEulerAngles(st.localEulerAngles());
  copy->transform().set_localScale(st.localScale());
  return copy;
}

}  // namespace framework_detail

namespace Tarnwick::Basic {

engine::GameObject* SceneObject::Clone(const engine::GameObject* source,
                                       engine::GameObject* parent) {
  // A null parent is passed on as a null transform, which selects the source's own parent.
  return framework_detail::CloneUnder(source, parent ? &parent->transform() : nullptr, true);
}

}  // namespace Tarnwick::Basic

namespace Velkor {

void SceneObjectCustom::Destroy(engine::GameObject* object) {
  // Skips Retire, so the object keeps its name, parent and active state until it is destroyed.
  engine::Destroy(object);
}

engine::GameObject* SceneObjectCustom::Clone(const engine::GameObject* source,
                                             engine::GameObject* parent) {
  return framework_detail::CloneUnder(source, parent ? &parent->transform() : nullptr, true);
}

engine::GameObject* SceneObjectCustom::Clone(const engine::GameObject* source,
                                             engine::Transform* parent) {
  return framework_detail::CloneUnder(source, parent, true);
}

}  // namespace Velkor

namespace QV {

engine::GameObject* SceneObjectExtensions::Clone(const engine::GameObject* source,
                                                 engine::Transform* parent) {
  // Passing false is what makes this form copy the local rotation as well.
  return framework_detail::CloneUnder(source, parent, false);
}

}  // namespace QV

namespace framework_detail {

namespace {

// Gives at least one piece, which Search and AncestorsMatch rely on. "a//b" gives "a", "" and "b",
// and a name without a slash gives itself.
std::vector<std::string> SplitPath(const std::string& path) {
  std::vector<std::string> pieces;
  std::size_t from = 0;
  for (;;) {
    std::size_t at = path.find('/', from);
    pieces.push_back(path.substr(from, at == std::string::npos ? std::string::npos : at - from));
    if (at == std::string::npos) return pieces;
    from = at + 1;
  }
}

bool AncestorsMatch(const engine::Transform& t, const std::vector<std::string>& pieces) {
  const engine::Transform* up = &t;
  // Starts at the last piece but one and climbs: for "A/B/C" the parent must be B and the
  // grandparent A. A single piece skips the loop and matches.
  for (std::size_t i = pieces.size() - 1; i-- > 0;) {
    up = up->parent();
    if (!up || up->gameObject()->name() != pieces[i]) return false;
  }
  return true;
}

engine::GameObject* Search(engine::GameObject* g, const std::vector<std::string>& pieces,
                           bool includeInactive) {
  // Cuts off the whole branch, which loses nothing, since everything below an inactive object is
  // inactive in the hierarchy too.
  if (!includeInactive && !g->activeInHierarchy()) return nullptr;
  // The object is tested before its children, so a parent wins over a descendant that also
  // matches.
  if (g->name() == pieces.back() && AncestorsMatch(g->transform(), pieces)) return g;
  for (engine::Transform* child : g->transform().children())
    if (engine::GameObject* found = Search(child->gameObject(), pieces, includeInactive))
      return found;
  return nullptr;
}

}  // namespace

engine::GameObject* FindDeep(engine::GameObject* start, const std::string& name,
                             bool includeInactive) {
  if (!engine::IsAlive(start)) return nullptr;
  return Search(start, SplitPath(name), includeInactive);
}

}  // namespace framework_detail
