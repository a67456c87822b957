#include "engine/physics/physics2d.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/schedule.h"

namespace engine {
namespace {
struct Contact {
  Ref<Collider2D> a, b;
  bool trigger;
  bool seen;
};
struct State {
  uint32_t ignore[32] = {};  // bit j of ignore[i]: layers i and j never touch
  std::map<std::pair<int, int>, Contact> contacts;
};
State& S() {
  static State* s = new State();  // never destroyed: objects may outlive it at exit
  return *s;
}

bool InMask(const Collider2D* c, int mask) {
  return LayerMask::Bit(c->gameObject()->layer()) & mask;
}

std::vector<Collider2D*> Live(int mask) {
  std::vector<Collider2D*> out;
  for (Collider2D* c : Collider2D::All())
    if (c->Participates() && InMask(c, mask)) out.push_back(c);
  return out;
}

void SortNearest(std::vector<Collider2D*>& v) {
  std::stable_sort(v.begin(), v.end(), [](Collider2D* a, Collider2D* b) {
    return a->transform().position().z < b->transform().position().z;
  });
}

bool Overlaps(const Rect& p, const Rect& q) {
  return p.x <= q.xMax() && q.x <= p.xMax() && p.y <= q.yMax() && q.y <= p.yMax();
}

void Notify(Collider2D* self, Collider2D* other, bool trigger, bool enter) {
  if (!IsAlive(self) || !self->gameObject() || !self->gameObject()->activeInHierarchy()) return;
  // Copy: a handler may add or destroy components.
  std::vector<Ref<Component>> targets;
  for (const auto& c : self->gameObject()->components()) targets.emplace_back(c.get());
  for (auto& r : targets) {
    Component* c = r.get();
    if (!c) continue;
    if (trigger)
      enter ? c->OnTriggerEnter2D(other) : c->OnTriggerExit2D(other);
    else
      enter ? c->OnCollisionEnter2D(other) : c->OnCollisionExit2D(other);
  }
}
}  // namespace

Transform* RaycastHit2D::transform() const {
  return collider ? &collider->transform() : nullptr;
}

void Physics2D::IgnoreLayerCollision(int l1, int l2, bool ignore) {
  if (l1 < 0 || l1 > 31 || l2 < 0 || l2 > 31) return;
  auto set = [&](int i, int j) {
    if (ignore)
      S().ignore[i] |= 1u << j;
    else
      S().ignore[i] &= ~(1u << j);
  };
  set(l1, l2);
  set(l2, l1);
}

bool Physics2D::GetIgnoreLayerCollision(int l1, int l2) {
  if (l1 < 0 || l1 > 31 || l2 < 0 || l2 > 31) return false;
  return S().ignore[l1] & (1u << l2);
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 point, int layerMask) {
  std::vector<Collider2D*> out;
  for (Collider2D* c : Live(layerMask))
    if (c->OverlapPoint(point)) out.push_back(c);
  SortNearest(out);
  return out;
}

Collider2D* Physics2D::OverlapPoint(Vector2 point, int layerMask) {
  auto all = OverlapPointAll(point, layerMask);
  return all.empty() ? nullptr : all.front();
}

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, int layerMask) {
  RaycastHit2D best;
  if (direction.sqrMagnitude() == 0) return best;
  Vector2 d = direction.normalized();
  for (Collider2D* c : Live(layerMask)) {
    float t = RayToShape(c->WorldShape(), origin, d);
    if (t < 0 || t > distance || (best && t >= best.distance)) continue;
    best = {c, origin + d * t, t};
  }
  return best;
}

std::vector<RaycastHit2D> Physics2D::GetRayIntersectionAll(const Ray& ray, float distance,
                                                           int layerMask) {
  std::vector<RaycastHit2D> hits;
  Vector3 d = ray.direction.normalized();
  for (Collider2D* c : Live(layerMask)) {
    float z = c->transform().position().z;
    float t;
    if (std::fabs(d.z) < 1e-9f) {
      if (std::fabs(ray.origin.z - z) > 1e-6f) continue;
      t = RayToShape(c->WorldShape(), ray.origin, {d.x, d.y});
      if (t < 0) continue;
    } else {
      t = (z - ray.origin.z) / d.z;
      if (t < 0 || !c->OverlapPoint(ray.GetPoint(t))) continue;
    }
    if (t <= distance) hits.push_back({c, ray.origin + d * t, t});
  }
  std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit2D& a, const RaycastHit2D& b) {
    return a.distance < b.distance;
  });
  return hits;
}

RaycastHit2D Physics2D::GetRayIntersection(const Ray& ray, float distance, int layerMask) {
  auto hits = GetRayIntersectionAll(ray, distance, layerMask);
  return hits.empty() ? RaycastHit2D{} : hits.front();
}

void Physics2D::EndContacts(Collider2D* collider) {
  std::vector<Contact> ended;
  auto& contacts = S().contacts;
  for (auto it = contacts.begin(); it != contacts.end();) {
    if (it->second.a == collider || it->second.b == collider) {
      ended.push_back(it->second);
      it = contacts.erase(it);
    } else {
      ++it;
    }
  }
  for (auto& c : ended) {
    Collider2D* other = c.a == collider ? c.b.get() : c.a.get();
    Notify(other, collider, c.trigger, false);
  }
}

void Physics2D::UpdateContacts() {
  auto& contacts = S().contacts;
  for (auto& [key, c] : contacts) c.seen = false;
  std::vector<Collider2D*> live = Live(~0);
  std::vector<Shape2D> shapes;
  std::vector<Rect> boxes;
  for (Collider2D* c : live) {
    shapes.push_back(c->WorldShape());
    boxes.push_back(shapes.back().Bounds());
  }
  std::vector<Contact> entered;
  for (size_t i = 0; i < live.size(); ++i) {
    for (size_t j = i + 1; j < live.size(); ++j) {
      Collider2D *a = live[i], *b = live[j];
      if (a->gameObject() == b->gameObject()) continue;
      if (GetIgnoreLayerCollision(a->gameObject()->layer(), b->gameObject()->layer())) continue;
      if (!Overlaps(boxes[i], boxes[j]) || !ShapesOverlap(shapes[i], shapes[j])) continue;
      int ia = a->GetInstanceID(), ib = b->GetInstanceID();
      std::pair<int, int> key{std::min(ia, ib), std::max(ia, ib)};
      auto it = contacts.find(key);
      if (it != contacts.end()) {
        it->second.seen = true;
        continue;
      }
      Contact c{a, b, a->isTrigger || b->isTrigger, true};
      contacts.emplace(key, c);
      entered.push_back(c);
    }
  }
  std::vector<Contact> exited;
  for (auto it = contacts.begin(); it != contacts.end();) {
    if (it->second.seen) {
      ++it;
      continue;
    }
    exited.push_back(it->second);
    it = contacts.erase(it);
  }
  for (auto& c : exited) {
    Notify(c.a.get(), c.b.get(), c.trigger, false);
    Notify(c.b.get(), c.a.get(), c.trigger, false);
  }
  for (auto& c : entered) {
    Notify(c.a.get(), c.b.get(), c.trigger, true);
    Notify(c.b.get(), c.a.get(), c.trigger, true);
  }
}

namespace {
void ResetContacts() {
  S() = State();
}
// Contacts come after tweens and animation, which move colliders, in the
// schedule's own order.
const FrameSlot kSlot(Slot::Contacts, &Physics2D::UpdateContacts, &ResetContacts);
}  // namespace

}  // namespace engine
