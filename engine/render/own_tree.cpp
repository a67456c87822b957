#include "engine/render/own_tree.h"

#include <algorithm>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/service.h"
#include "engine/render/camera.h"

namespace engine::own_tree {
namespace {

// Cameras set or found gone. Only ever grows, so a stamp is never met twice
// and needs no reset.
uint64_t g_changes = 0;

struct State {
  std::vector<Ref<Camera>> cameras;
  // The cameras' parents, refreshed when the stamp moves; reused so that a
  // refresh allocates nothing once grown.
  std::vector<const Transform*> roots;
  uint64_t rootsStamp = 0;
};
State& S() {
  return ServiceState<State>();
}
const ResetWithEngine<State> kReset;

}  // namespace

void Set(Camera& camera) {
  if (IsSet(camera)) return;
  S().cameras.emplace_back(&camera);
  ++g_changes;
}

bool IsSet(const Camera& camera) {
  for (const Ref<Camera>& c : S().cameras)
    if (c.get() == &camera) return true;
  return false;
}

uint64_t Stamp() {
  State& s = S();
  // A destroyed camera reads as empty: drop it, and let the roots be found again.
  const auto gone = std::erase_if(s.cameras, [](const Ref<Camera>& c) { return !c; });
  if (gone) ++g_changes;
  // Both only grow, so their sum changes whenever either does.
  return Transform::parentChangeStamp() + g_changes;
}

const Transform* RootOf(const Transform& t) {
  State& s = S();
  const uint64_t now = Stamp();
  if (s.rootsStamp != now) {
    s.rootsStamp = now;
    s.roots.clear();
    for (const Ref<Camera>& c : s.cameras)
      if (const Transform* parent = c->transform().parent()) s.roots.push_back(parent);
  }
  if (s.roots.empty()) return nullptr;
  for (const Transform* a = &t; a; a = a->parent())
    if (std::find(s.roots.begin(), s.roots.end(), a) != s.roots.end()) return a;
  return nullptr;
}

bool Shows(const Camera& camera, const Transform& t) {
  if (!IsSet(camera)) return true;
  const Transform* root = RootOf(t);
  return !root || root == camera.transform().parent();
}

}  // namespace engine::own_tree
