/*
 * Implements the transform hierarchy, object lookup, message sending and the entry points for
 * destroying objects. Transforms store local values only; world values are worked out on demand by
 * walking the parents, and stamps tell caches when to do so again. The World owns the objects and
 * decides on activation, scenes and freeing, so changes of parent, active flag or components end
 * in a call to it. Message sending holds a World::Walk, which keeps destroyed objects in memory
 * until the handlers are done.
 */
#include "engine/core/game_object.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/world.h"

namespace engine {

// ---- Transform ----

namespace {
// Only ever grows; a stamp has no meaning beyond being newer than the ones
// before it, so no reset is needed.
uint64_t g_transformStamps = 0;
// Starts at 1, so a cache that remembers 0 counts as stale before its first use.
uint64_t g_parentChanges = 1;
}  // namespace

uint64_t Transform::parentChangeStamp() {
  return g_parentChanges;
}

void Transform::Changed() {
  stamp_ = ++g_transformStamps;
}

uint64_t Transform::worldChangeStamp() const {
  uint64_t newest = stamp_;
  // A moved ancestor stamps only itself, not its descendants, so the whole chain has to be read to
  // notice it.
  for (const Transform* t = parent_; t; t = t->parent_) newest = std::max(newest, t->stamp_);
  return newest;
}

Transform* Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return t;
}

static void SetSceneOfSubtree(GameObject* g, int scene);

void Transform::SetParent(Transform* p, bool worldPositionStays) {
  if (p == parent_) return;
  // IsChildOf is true for the transform itself, so this also refuses making it its own parent. A
  // cycle would keep every walk to the root from ending.
  if (p && p->IsChildOf(this)) {
    log::Error("SetParent: a transform cannot become a child of its own descendant");
    return;
  }
  // The world pose is worked out only when it is kept: it walks every
  // ancestor, and a clone sets the parent of each object it makes.
  Vector3 wp{}, ws{};
  Quaternion wr;
  if (worldPositionStays) {
    // Must be read before parent_ changes below, as these getters go through the current parent.
    wp = position();
    wr = rotation();
    ws = lossyScale();
  }
  if (parent_) std::erase(parent_->children_, this);
  parent_ = p;
  if (p) p->children_.push_back(this);
  ++g_parentChanges;
  Changed();
  // The setters now convert through the new parent. A world scale of 2 under a parent scale of 4
  // is stored as 0.5; where the parent's scale is 0, the world value itself is stored, avoiding a
  // division by zero.
  if (worldPositionStays) {
    set_position(wp);
    set_rotation(wr);
    Vector3 ps = p ? p->lossyScale() : Vector3::one();
    auto safe = [](float a, float b) { return b != 0 ? a / b : a; };
    set_localScale({safe(ws.x, ps.x), safe(ws.y, ps.y), safe(ws.z, ps.z)});
  }
  // A detached object stays in the scene it was in, while one with a new parent takes that
  // parent's scene.
  SetSceneOfSubtree(owner_, p ? p->gameObject()->scene() : owner_->scene());
  World::Get().RefreshActive(owner_, p ? p->gameObject()->activeInHierarchy() : true);
}

Transform* Transform::GetChild(int i) const {
  if (i < 0 || i >= int(children_.size())) return nullptr;
  return children_[size_t(i)];
}

// Takes the first live child that matches each part and never goes back: if two children are
// called "a" and only the second has a "b", "a/b" gives null. An empty path gives null too, not
// this transform.
Transform* Transform::Find(std::string_view path) const {
  const Transform* cur = this;
  while (!path.empty()) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const Transform* next = nullptr;
    for (Transform* ch : cur->children_)
      if (ch->gameObject()->alive() && ch->gameObject()->name() == part) {
        next = ch;
        break;
      }
    if (!next) return nullptr;
    cur = next;
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  }
  return cur == this ? nullptr : const_cast<Transform*>(cur);
}

// Destroyed siblings still in the list are counted; a root gives 0.
int Transform::GetSiblingIndex() const {
  if (!parent_) return 0;
  auto& v = parent_->children_;
  return int(std::find(v.begin(), v.end(), this) - v.begin());
}

void Transform::SetSiblingIndex(int index) {
  if (!parent_) return;
  auto& v = parent_->children_;
  std::erase(v, this);
  // The range is that of the list without this transform. With A, B, C, moving A to 2 leaves B, C
  // and inserts at the end: B, C, A. Any larger index also means last.
  index = std::clamp(index, 0, int(v.size()));
  v.insert(v.begin() + index, this);
}

bool Transform::IsChildOf(const Transform* other) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == other) return true;
  return false;
}

// An unturned level (most of them) skips the rotation, which would give
// back the same point.
Vector3 Transform::TransformPoint(Vector3 p) const {
  // Scale, then rotation, then translation; InverseTransformPoint undoes them in the opposite
  // order, so the two must change together.
  Vector3 local = Vector3::Scale(localScale_, p);
  if (!(localEuler_ == Vector3{})) local = localRotation() * local;
  local = local + localPosition_;
  return parent_ ? parent_->TransformPoint(local) : local;
}

Vector3 Transform::InverseTransformPoint(Vector3 w) const {
  Vector3 inParent = parent_ ? parent_->InverseTransformPoint(w) : w;
  Vector3 v = inParent - localPosition_;
  if (!(localEuler_ == Vector3{})) v = localRotation().Inverse() * v;
  // An axis with scale 0 has flattened its points, so the original value cannot be recovered and 0
  // is given.
  auto safe = [](float a, float b) { return b != 0 ? a / b : 0.0f; };
  return {safe(v.x, localScale_.x), safe(v.y, localScale_.y), safe(v.z, localScale_.z)};
}

Vector3 Transform::position() const {
  return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}

void Transform::set_position(Vector3 w) {
  set_localPosition(parent_ ? parent_->InverseTransformPoint(w) : w);
}

Quaternion Transform::rotation() const {
  return parent_ ? parent_->rotation() * localRotation() : localRotation();
}

void Transform::set_rotation(const Quaternion& w) {
  // Undoes the parent's world rotation on the left, so that rotation(), which multiplies parent by
  // local, gives w again. The result is stored as Euler angles.
  Quaternion local = parent_ ? parent_->rotation().Inverse() * w : w;
  set_localEulerAngles(local.eulerAngles());
}

Vector3 Transform::lossyScale() const {
  // Multiplies scales axis by axis up the chain and leaves rotations out, so under turned and
  // unevenly scaled parents it is only an approximation.
  return parent_ ? Vector3::Scale(parent_->lossyScale(), localScale_) : localScale_;
}

// ---- GameObject ----

static void SetSceneOfSubtree(GameObject* g, int scene) {
  World::SetScene(g, scene);
}

GameObject::GameObject(std::string name) : transform_(this) {
  name_ = std::move(name);
}
GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, Transform* parent) {
  // The World takes ownership first, since SetParent asks it to update the object's scene and
  // active state.
  GameObject* raw = World::Get().Adopt(std::make_unique<GameObject>(std::move(name)));
  if (parent) raw->transform_.SetParent(parent);
  return raw;
}

static bool PathMatches(const Transform* t, std::string_view path, bool fromRoot) {
  // Matches the path's parts against t and its ancestors from the end.
  while (!path.empty()) {
    size_t slash = path.rfind('/');
    std::string_view part = slash == std::string_view::npos ? path : path.substr(slash + 1);
    if (!t || t->gameObject()->name() != part) return false;
    t = t->parent();
    path = slash == std::string_view::npos ? std::string_view() : path.substr(0, slash);
  }
  // By now t is the parent of the object that matched the first part. For "/a/b" it must be null,
  // so "a" has to be a root; without the leading slash anything may lie above.
  return !fromRoot || t == nullptr;
}

GameObject* GameObject::Find(std::string_view nameOrPath) {
  bool fromRoot = !nameOrPath.empty() && nameOrPath.front() == '/';
  if (fromRoot) nameOrPath.remove_prefix(1);
  // Also covers "/" alone, which is empty once the slash is removed.
  if (nameOrPath.empty()) return nullptr;
  for (const auto& g : World::Get().objects())
    if (g->alive() && g->activeInHierarchy_ && PathMatches(&g->transform_, nameOrPath, fromRoot))
      return g.get();
  return nullptr;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
  for (const auto& g : World::Get().objects())
    if (g->alive() && g->activeInHierarchy_ && g->tag_ == tag) return g.get();
  return nullptr;
}

void GameObject::SetActive(bool on) {
  if (activeSelf_ == on) return;
  activeSelf_ = on;
  Transform* p = transform_.parent_;
  // Only the parent's effective state is handed on: switching on a child of an inactive parent
  // changes activeSelf but does not make it active in the hierarchy.
  World::Get().RefreshActive(this, p ? p->gameObject()->activeInHierarchy_ : true);
}

void GameObject::AttachComponent(std::unique_ptr<Component> c, uint8_t steps,
                                 ComponentCloner cloner, uint32_t classIndex) {
  Component* raw = c.get();
  // The fields are filled and the component is in the list before the World hears of it, so
  // whatever Attach sets off can already rely on its owner.
  raw->owner_ = this;
  raw->steps_ = steps;
  raw->classIndex_ = classIndex;
  raw->cloner_ = cloner;
  components_.push_back(std::move(c));
  World::Get().Attach(raw);
}

void GameObject::SendMessage(const MessageName& name, const Value& v) const {
  if (!alive() || !activeInHierarchy_ || name.id() == 0) return;
  // Index loop: a handler may add components. One that destroys this object
  // only marks it (the walk keeps the memory); the rest are skipped.
  World::Walk walk;
  for (size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i].get();
    if (c->destroyed_) continue;
    const MethodTable* t = c->GetMethods();
    if (!t) continue;
    if (const MessageHandler* h = t->Find(name)) (*h)(*c, v);
  }
}

void GameObject::BroadcastMessage(const MessageName& name, const Value& v) const {
  if (!alive() || !activeInHierarchy_) return;
  World::Walk walk;  // a handler's destroy frees nothing until the broadcast ends
  SendMessage(name, v);
  // A copy, because a handler may add, move or remove children and so change the list during the
  // loop. A child moved elsewhere meanwhile still gets the message.
  std::vector<Transform*> kids = transform_.children_;
  for (Transform* ch : kids)
    if (ch->gameObject()->alive()) ch->gameObject()->BroadcastMessage(name, v);
}

void GameObject::SendMessageUpwards(const MessageName& name, const Value& v) const {
  // A handler that destroys an object on the way only marks it; a dead one
  // receives nothing, and its parent link still leads up.
  World::Walk walk;
  // An inactive ancestor drops the message in SendMessage, but the climb goes on past it.
  for (const Transform* t = &transform_; t; t = t->parent()) t->gameObject()->SendMessage(name, v);
}

// ---- Component ----

Transform& Component::transform() const {
  return owner_->transform();
}
const std::string& Component::name() const {
  return owner_->name();
}

void Component::set_enabled(bool on) {
  if (enabled_ == on) return;
  enabled_ = on;
  // The flag is stored even when no callback can run now, for example under an inactive object.
  if (destroyed_ || !owner_ || !owner_->activeInHierarchy()) return;
  if (on) {
    World::Get().Enable(this);  // inside a creation batch, Awake waits for it
  } else if (enableCalled_) {
    // OnDisable runs only after a matching enable. The mark is cleared first, so a handler that
    // comes back here cannot trigger a second OnDisable.
    enableCalled_ = false;
    OnDisable();
  }
}

bool Component::isActiveAndEnabled() const {
  return enabled_ && !destroyed_ && awoken_ && owner_ && owner_->activeInHierarchy();
}

void Component::SendMessage(const MessageName& name, const Value& v) const {
  if (owner_) owner_->SendMessage(name, v);
}
void Component::BroadcastMessage(const MessageName& name, const Value& v) const {
  if (owner_) owner_->BroadcastMessage(name, v);
}

Coroutine Component::StartCoroutine(Routine r) {
  return routines::Start(this, std::move(r));
}
void Component::StopCoroutine(const Coroutine& c) {
  routines::Stop(c.id());
}
void Component::StopAllCoroutines() {
  routines::StopAll(this);
}

// ---- lifetime ----

void Destroy(Object* o, float delay) {
  if (!IsAlive(o)) return;
  // Stored as an absolute point in scaled time, so a changed time scale affects how long the wait
  // really lasts. A negative delay counts as 0.
  World::Get().QueueDestroy(o, Time::TimeExact() + std::max(delay, 0.0f));
}

void DestroyImmediate(Object* o) {
  World& w = World::Get();
  w.DestroyNow(o);
  // Callbacks have run by now, but the memory must outlast any walk in progress that may still
  // hold a pointer to the object.
  w.ReleaseNowOrAfterWalk();
}

void DontDestroyOnLoad(Object* o) {
  GameObject* g = dynamic_cast<GameObject*>(o);
  // A component stands for the object it sits on.
  if (auto* c = dynamic_cast<Component*>(o)) g = c->gameObject();
  if (!IsAlive(g)) return;
  // Starts from the root, so a call on a deep child keeps its ancestors and their other children
  // as well.
  SetSceneOfSubtree(g->transform().root()->gameObject(), 0);
}

const std::vector<std::unique_ptr<GameObject>>& AllGameObjects() {
  return World::Get().objects();
}

CreationBatch::CreationBatch() {
  World::Get().OpenBatch();
}
// Closing in the destructor ends the batch on every way out of the scope, early returns included.
CreationBatch::~CreationBatch() {
  World::Get().CloseBatch();
}

}  // namespace engine
