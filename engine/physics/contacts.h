#pragma once
// The contact pairs of the 2D colliders, kept from frame to frame, and the
// broad phase that finds them: colliders sorted by the left edge of their
// bounds, each compared only with those whose left edge lies within its
// width (sweep and prune), then box against box, then outline against
// outline. A pair that touched and where neither collider moved is not
// compared again. At rest nothing here allocates.
//
// Bodies (rigidbody2d.h): a solid pair with a kinematic body and no dynamic
// one reports no collision (a trigger pair still reports); pairs without
// bodies always report. The rule is read every frame, so a body turning
// dynamic gets Enter for what it overlaps and one turning kinematic Exit.
// A dynamic body whose solid collider overlaps another is moved out by the
// shortest move (half each when both are dynamic), less the axes its
// constraints freeze; the pair then touches and keeps reporting Stay.
//
// Physics2D owns one of these; its frame step calls Update and a collider
// that stops calls End.

#include <cstdint>
#include <map>
#include <memory_resource>
#include <utility>
#include <vector>

#include "engine/core/object.h"
#include "engine/physics/collider2d.h"

namespace engine {

class GameObject;

class ContactPairs {
 public:
  ContactPairs() = default;
  ContactPairs(const ContactPairs&) = delete;
  ContactPairs& operator=(ContactPairs&&) = default;

  // Compares this frame's overlaps with the last frame's: pairs that came
  // apart (or lost a collider) get Exit, then new pairs get Enter, then solid
  // pairs that go on touching get Stay, each on every component of both
  // objects. Dynamic bodies are pushed out before anything is sent. `ignores(layer1, layer2)` tells
  // the layers that never touch. A call from inside one of those handlers does nothing: the next
  // frame compares again.
  void Update(bool (*ignores)(int, int));
  // Ends the contacts of a collider that stops: its partners get Exit at
  // once, while it is still alive. It hears nothing more itself, and a
  // partner whose Enter with it was still waiting gets neither.
  void End(Collider2D* collider);

 private:
  using Key = std::pair<int, int>;  // instance ids, lower first
  struct Contact {
    Ref<Collider2D> a, b;  // a has the lower id
    bool trigger = false;
    bool seen = false;
    bool fresh = false;                   // entered this frame
    int bodyA = 0, bodyB = 0;             // as Entry::body
    uint32_t versionA = 0, versionB = 0;  // shape versions when last compared
  };
  struct Entry {
    float x0, x1, y0, y1;  // bounds
    Collider2D* collider;
    GameObject* object;
    int layer;
    int id;
    int body;  // 0 none, 1 kinematic, 2 dynamic
  };
  enum class Kind { Enter, Stay, Exit };
  // One side's Enter, Stay or Exit, waiting to be sent.
  struct Event {
    Ref<Collider2D> self, other;
    bool trigger;
    Kind kind;
    bool done;
  };
  void Gather();
  void Compare(const Entry& a, const Entry& b);
  void PushOut();
  void Queue(const Contact& c, Kind kind);
  void Deliver();
  void Notify(Collider2D* self, Collider2D* other, bool trigger, Kind kind);

  // The pairs' nodes come from a pool that keeps what a pair that ended
  // gave back, so pairs that come and go (pets walking past each other)
  // reuse it.
  // Each object keeps its own pool: assigning one (the reset) moves the
  // pairs over and leaves the pools where they are.
  struct Pool : std::pmr::unsynchronized_pool_resource {
    Pool() = default;
    Pool(const Pool&) = delete;
    Pool& operator=(const Pool&) { return *this; }
  };
  Pool pool_;
  std::pmr::map<Key, Contact> contacts_{&pool_};
  // Scratch kept between frames so that their storage is reused.
  std::vector<Entry> live_;
  std::vector<Key> entered_;
  std::vector<Event> events_;
  // The components a handler call walks, one list per nesting level.
  std::vector<std::vector<Ref<Component>>> targets_;
  size_t depth_ = 0;
  bool delivering_ = false;
};

}  // namespace engine
