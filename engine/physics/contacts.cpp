#include "engine/physics/contacts.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/physics/rigidbody2d.h"

namespace engine {
namespace {

Rigidbody2D* BodyOnOrAbove(Collider2D* c) {
  return c->gameObject()->GetComponentInParent<Rigidbody2D>();
}

// Moves a dynamic body's object by `by`, less the frozen axes.
void Move(Rigidbody2D* body, Vector2 by) {
  if (body->constraints & kFreezePositionX) by.x = 0;
  if (body->constraints & kFreezePositionY) by.y = 0;
  if (by.x == 0 && by.y == 0) return;
  Transform& t = body->transform();
  Vector3 p = t.position();
  t.set_position({p.x + by.x, p.y + by.y, p.z});
}

std::pair<int, int> KeyOf(int id1, int id2) {
  return {std::min(id1, id2), std::max(id1, id2)};
}

bool Finite(const Rect& r) {
  return std::isfinite(r.x) && std::isfinite(r.y) && std::isfinite(r.width) &&
         std::isfinite(r.height);
}

// The body that moves a collider: on its object or the nearest ancestor.
int BodyOf(const GameObject* object) {
  const Rigidbody2D* body = object->GetComponentInParent<Rigidbody2D>();
  if (!body) return 0;
  return body->isKinematic() ? 1 : 2;
}

// A solid pair moved only by the game (a kinematic body, no dynamic one)
// never collides.
bool Silent(int bodyA, int bodyB, bool trigger) {
  return !trigger && (bodyA == 1 || bodyB == 1) && bodyA != 2 && bodyB != 2;
}

}  // namespace

void ContactPairs::Notify(Collider2D* self, Collider2D* other, bool trigger, Kind kind) {
  if (!IsAlive(self) || !IsAlive(other)) return;  // never a missing partner
  if (!self->gameObject() || !self->gameObject()->activeInHierarchy()) return;
  // Copy: a handler may add or destroy components. The copy's storage is
  // kept per nesting level (a handler can end contacts, which notifies).
  if (targets_.size() <= depth_) targets_.resize(depth_ + 1);
  const size_t level = depth_++;
  targets_[level].clear();
  for (const auto& c : self->gameObject()->components()) targets_[level].emplace_back(c.get());
  // By index into the level: a nested call may move the lists.
  for (size_t i = 0; i < targets_[level].size(); ++i) {
    Component* c = targets_[level][i].get();
    if (!c) continue;
    switch (kind) {
      case Kind::Enter:
        trigger ? c->OnTriggerEnter2D(other) : c->OnCollisionEnter2D(other);
        break;
      case Kind::Stay:
        if (!trigger) c->OnCollisionStay2D(other);
        break;
      case Kind::Exit:
        trigger ? c->OnTriggerExit2D(other) : c->OnCollisionExit2D(other);
        break;
    }
  }
  --depth_;
}

void ContactPairs::Gather() {
  live_.clear();
  // Only reads the colliders: none is made or destroyed during the walk.
  Tracked<Collider2D>::ForEach([this](Collider2D* c) {
    if (!c->Participates()) return;
    Rect box = c->bounds();
    if (!Finite(box)) return;  // an outline that is nowhere touches nothing
    live_.push_back({box.x, box.xMax(), box.y, box.yMax(), c, c->gameObject(),
                     c->gameObject()->layer(), c->GetInstanceID(), BodyOf(c->gameObject())});
  });
  std::sort(live_.begin(), live_.end(), [](const Entry& a, const Entry& b) {
    return a.x0 < b.x0 || (a.x0 == b.x0 && a.id < b.id);
  });
}

void ContactPairs::Compare(const Entry& a, const Entry& b) {
  if (a.object == b.object) return;
  const Entry& lo = a.id < b.id ? a : b;
  const Entry& hi = a.id < b.id ? b : a;
  uint32_t va = lo.collider->shapeVersion(), vb = hi.collider->shapeVersion();
  Key key = KeyOf(lo.id, hi.id);
  // Not seen: a pair that touched and fell silent gets Exit.
  if (Silent(lo.body, hi.body, lo.collider->isTrigger || hi.collider->isTrigger)) return;
  auto it = contacts_.find(key);
  if (it != contacts_.end()) {
    Contact& c = it->second;
    // Outlines that touched and have not changed still touch.
    bool still = (c.versionA == va && c.versionB == vb) ||
                 ShapesOverlap(lo.collider->WorldShape(), hi.collider->WorldShape());
    if (still) {
      c.seen = true;
      c.fresh = false;
      c.bodyA = lo.body;
      c.bodyB = hi.body;
      c.versionA = va;
      c.versionB = vb;
    }
    return;
  }
  if (!ShapesOverlap(lo.collider->WorldShape(), hi.collider->WorldShape())) return;
  Contact c{lo.collider, hi.collider, lo.collider->isTrigger || hi.collider->isTrigger};
  c.seen = c.fresh = true;
  c.bodyA = lo.body;
  c.bodyB = hi.body;
  c.versionA = va;
  c.versionB = vb;
  contacts_.emplace(key, std::move(c));
  entered_.push_back(key);
}

void ContactPairs::Queue(const Contact& c, Kind kind) {
  events_.push_back({c.a, c.b, c.trigger, kind, false});
  events_.push_back({c.b, c.a, c.trigger, kind, false});
}

void ContactPairs::PushOut() {
  for (auto& [key, c] : contacts_) {
    if (!c.seen || c.trigger || (c.bodyA != 2 && c.bodyB != 2)) continue;
    Collider2D* a = c.a.get();
    Collider2D* b = c.b.get();
    if (!a || !b) continue;
    Vector2 push;
    if (!ShapePenetration(a->WorldShape(), b->WorldShape(), push)) continue;
    bool both = c.bodyA == 2 && c.bodyB == 2;
    if (c.bodyA == 2) Move(BodyOnOrAbove(a), both ? push * 0.5f : push);
    if (c.bodyB == 2) Move(BodyOnOrAbove(b), both ? push * -0.5f : push * -1.0f);
  }
}

void ContactPairs::Update(bool (*ignores)(int, int)) {
  if (delivering_) return;
  for (auto& [key, c] : contacts_) c.seen = false;
  Gather();
  entered_.clear();
  for (size_t i = 0; i < live_.size(); ++i) {
    const Entry& a = live_[i];
    // Sorted by left edge: past the first one that starts right of a's
    // right edge, none can overlap a.
    for (size_t j = i + 1; j < live_.size() && live_[j].x0 <= a.x1; ++j) {
      const Entry& b = live_[j];
      // The sweep only tells that b starts before a ends: the boxes must
      // meet on both axes (a circle of negative radius has a negative width).
      if (b.x1 < a.x0 || b.y0 > a.y1 || a.y0 > b.y1) continue;
      if (ignores(a.layer, b.layer)) continue;
      Compare(a, b);
    }
  }
  live_.clear();  // holds plain pointers: not kept past this frame step
  PushOut();

  events_.clear();
  for (auto it = contacts_.begin(); it != contacts_.end();) {
    if (it->second.seen) {
      ++it;
      continue;
    }
    Queue(it->second, Kind::Exit);
    it = contacts_.erase(it);
  }
  // New pairs in id order, the order in which their colliders were made.
  std::sort(entered_.begin(), entered_.end());
  for (const Key& k : entered_)
    if (auto it = contacts_.find(k); it != contacts_.end()) Queue(it->second, Kind::Enter);
  for (const auto& [key, c] : contacts_)
    if (!c.fresh && !c.trigger) Queue(c, Kind::Stay);
  Deliver();
}

void ContactPairs::Deliver() {
  delivering_ = true;
  // By index: a handler that stops a collider runs End, which marks or
  // sends that collider's waiting events; nothing is added meanwhile.
  for (size_t i = 0; i < events_.size(); ++i) {
    if (events_[i].done) continue;
    events_[i].done = true;
    Event e = events_[i];
    Notify(e.self.get(), e.other.get(), e.trigger, e.kind);
  }
  events_.clear();
  delivering_ = false;
}

void ContactPairs::End(Collider2D* collider) {
  std::vector<Event> ended;
  for (Event& e : events_) {
    if (e.done) continue;
    if (e.self == collider) {
      e.done = true;  // it is stopping: it hears nothing more
    } else if (e.other == collider) {
      e.done = true;
      // A waiting Stay needs nothing: the pair is still kept and ends below.
      if (e.kind == Kind::Exit)
        ended.push_back(e);
      else if (e.kind == Kind::Stay)
        continue;
      else if (Collider2D* partner = e.self.get())  // it never heard of the pair: no Exit
        contacts_.erase(KeyOf(partner->GetInstanceID(), collider->GetInstanceID()));
    }
  }
  for (auto it = contacts_.begin(); it != contacts_.end();) {
    Contact& c = it->second;
    if (c.a == collider || c.b == collider) {
      ended.push_back({c.a == collider ? c.b : c.a, collider, c.trigger, Kind::Exit, true});
      it = contacts_.erase(it);
    } else {
      ++it;
    }
  }
  for (Event& e : ended) Notify(e.self.get(), collider, e.trigger, Kind::Exit);
}

}  // namespace engine
