/*
 * Device calls append events to one queue, and Input::Update() turns them into the state that the
 * getters read. Update() first ages what the last frame left, then applies events from the front
 * until one must wait. That event blocks everything behind it, so order is kept and a press and
 * its release never merge into one frame. The mouse's left button travels as touch finger 0.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <bitset>
#include <deque>

#include "engine/core/due.h"
#include "engine/core/schedule.h"
#include "engine/core/service.h"
#include "engine/core/time.h"

namespace engine {
namespace {
constexpr int kButtons = 3;
constexpr float kDoubleTapSeconds = 0.3f;
constexpr float kDoubleTapPixels = 40;

struct Event {
  enum class Kind { Down, Move, Up, Cancel, Pointer, Button, Key, Text } kind;
  int id = 0;  // finger, button or key
  Vector2 pos;
  bool down = false;
  std::string text;
};

struct InputState {
  std::deque<Event> queue;
  std::vector<Touch> touches;
  Vector2 pointer;
  // Set as soon as MouseButton() is called, ahead of the queue, unlike the fields that Apply()
  // changes.
  bool mouseHeld = false;  // left button, as finger 0
  std::bitset<kButtons> held, pressed, released;
  std::bitset<size_t(KeyCode::Count)> keys, keysDown, keysUp;
  std::string typed;
  // Negative until a first touch has ended, so the first Down cannot count as a double tap.
  double lastTapTime = -1;
  Vector2 lastTapPos;
  int lastTapCount = 0;
  bool onHold = false;  // events wait in the queue
};
InputState& Inputs() {
  return ServiceState<InputState>();
}

const FrameSlot kSlot(Slot::Input, &Input::Update, &ResetServiceState<InputState>);

// Fast-forward: events still queued take effect in the coming frames, one
// frame's worth each, so the next frame is due while any wait.
class QueuedEvents : public DueSource {
 public:
  QueuedEvents() { due::Add(this); }
  int FramesUntilDue() const override {
    const InputState& s = Inputs();
    // Held events change nothing however many frames run, so they make no frame due.
    return !s.onHold && !s.queue.empty() ? 1 : kNever;
  }
};
const QueuedEvents kQueued;

void Push(Event::Kind kind, int id, Vector2 pos = {}, bool down = false, std::string text = {}) {
  Inputs().queue.push_back({kind, id, pos, down, std::move(text)});
}

// A finger that has ended or was never down gives null, and Apply() then drops its Move, Up or
// Cancel.
Touch* FindTouch(int finger) {
  for (auto& t : Inputs().touches)
    if (t.fingerId == finger && t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled)
      return &t;
  return nullptr;
}

// Applies one event; false when it must wait for the next frame.
bool Apply(const Event& e) {
  InputState& s = Inputs();
  switch (e.kind) {
    case Event::Kind::Down: {
      for (const auto& t : s.touches)
        if (t.fingerId == e.id) return false;  // still listed (held or just ended)
      Touch t;
      t.fingerId = e.id;
      t.position = e.pos;
      t.phase = TouchPhase::Began;
      // Time runs from when the last Up was applied to when this Down is. With that Up at 10.0 s
      // and (100, 100), a Down at 10.2 s and (120, 100) is 0.2 s and 20 pixels away, so a tapCount
      // of 1 becomes 2; at 10.4 s it would start again at 1.
      double now = Time::RealtimeExact();
      bool quick = s.lastTapTime >= 0 && now - s.lastTapTime <= kDoubleTapSeconds &&
                   Vector2::Distance(e.pos, s.lastTapPos) <= kDoubleTapPixels;
      t.tapCount = quick ? s.lastTapCount + 1 : 1;
      s.touches.push_back(t);
      return true;
    }
    case Event::Kind::Move: {
      Touch* t = FindTouch(e.id);
      if (!t) return true;
      // Moves within one frame add up: from (10, 10) to (14, 10) and then (15, 12) gives (4, 0) +
      // (1, 2) = (5, 2).
      t->deltaPosition += e.pos - t->position;
      t->position = e.pos;
      if (t->phase == TouchPhase::Stationary && t->deltaPosition != Vector2::zero())
        t->phase = TouchPhase::Moved;
      return true;
    }
    case Event::Kind::Up:
    case Event::Kind::Cancel: {
      Touch* t = FindTouch(e.id);
      if (!t) return true;
      if (t->phase == TouchPhase::Began) return false;  // let Began be seen first
      t->phase = e.kind == Event::Kind::Up ? TouchPhase::Ended : TouchPhase::Canceled;
      if (e.kind == Event::Kind::Up) {
        s.lastTapTime = Time::RealtimeExact();
        s.lastTapPos = t->position;
        s.lastTapCount = t->tapCount;
      }
      return true;
    }
    case Event::Kind::Pointer:
      s.pointer = e.pos;
      return true;
    case Event::Kind::Button: {
      if (e.id < 0 || e.id >= kButtons) return true;
      // One change per button per frame: a release queued right behind its press waits until
      // Update() has cleared the pressed bit.
      if (s.pressed[e.id] || s.released[e.id]) return false;
      if (s.held[e.id] == e.down) return true;
      s.held[e.id] = e.down;
      (e.down ? s.pressed : s.released)[e.id] = true;
      return true;
    }
    case Event::Kind::Key: {
      size_t k = size_t(e.id);
      if (k == 0 || k >= s.keys.size()) return true;
      if (s.keysDown[k] || s.keysUp[k]) return false;
      // A repeated KeyDown() for a held key ends here, so it sets no new keysDown bit.
      if (s.keys[k] == e.down) return true;
      s.keys[k] = e.down;
      (e.down ? s.keysDown : s.keysUp)[k] = true;
      return true;
    }
    case Event::Kind::Text:
      s.typed += e.text;
      return true;
  }
  return true;
}
}  // namespace

void Input::Update() {
  InputState& s = Inputs();
  // Ended touches stay listed for one frame so the game can see them. They go before the queue is
  // read, which lets a waiting Down reuse the finger id.
  std::erase_if(s.touches, [](const Touch& t) {
    return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
  });
  for (auto& t : s.touches) {
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = {};
    t.deltaTime = Time::unscaledDeltaTime;
  }
  // These must be empty before the loop below, since Apply() holds back an event whose button or
  // key still has an edge set.
  s.pressed.reset();
  s.released.reset();
  s.keysDown.reset();
  s.keysUp.reset();
  s.typed.clear();
  while (!s.onHold && !s.queue.empty() && Apply(s.queue.front())) s.queue.pop_front();
  // Runs after the queue, so the first listed touch overrides a Pointer event of the same frame.
  if (!s.touches.empty()) s.pointer = s.touches.front().position;
}

int Input::touchCount() {
  return int(Inputs().touches.size());
}

Touch Input::GetTouch(int index) {
  const auto& t = Inputs().touches;
  return index >= 0 && index < int(t.size()) ? t[size_t(index)] : Touch{};
}

const std::vector<Touch>& Input::touches() {
  return Inputs().touches;
}

Vector3 Input::mousePosition() {
  return Inputs().pointer;
}

namespace {
// Button 0 also reads the first touch, as on a phone.
bool FirstTouchIn(std::initializer_list<TouchPhase> phases) {
  const auto& t = Inputs().touches;
  return !t.empty() && std::find(phases.begin(), phases.end(), t.front().phase) != phases.end();
}
bool ButtonBit(const std::bitset<kButtons>& bits, int b) {
  return b >= 0 && b < kButtons && bits[b];
}
bool KeyBit(const std::bitset<size_t(KeyCode::Count)>& bits, KeyCode k) {
  return size_t(k) < bits.size() && bits[size_t(k)];
}
}  // namespace

bool Input::GetMouseButton(int b) {
  return ButtonBit(Inputs().held, b) ||
         (b == 0 && FirstTouchIn({TouchPhase::Began, TouchPhase::Moved, TouchPhase::Stationary}));
}
bool Input::GetMouseButtonDown(int b) {
  return ButtonBit(Inputs().pressed, b) || (b == 0 && FirstTouchIn({TouchPhase::Began}));
}
bool Input::GetMouseButtonUp(int b) {
  return ButtonBit(Inputs().released, b) ||
         (b == 0 && FirstTouchIn({TouchPhase::Ended, TouchPhase::Canceled}));
}

bool Input::GetKey(KeyCode k) {
  return KeyBit(Inputs().keys, k);
}
bool Input::GetKeyDown(KeyCode k) {
  return KeyBit(Inputs().keysDown, k);
}
bool Input::GetKeyUp(KeyCode k) {
  return KeyBit(Inputs().keysUp, k);
}
bool Input::anyKeyDown() {
  return Inputs().keysDown.any() || Inputs().pressed.any() || FirstTouchIn({TouchPhase::Began});
}
// The text lasts until the next Update() clears it; copy it to keep it longer.
const std::string& Input::inputString() {
  return Inputs().typed;
}

void InputDevice::TouchDown(int id, Vector2 p) {
  Push(Event::Kind::Down, id, p);
}
void InputDevice::TouchMove(int id, Vector2 p) {
  Push(Event::Kind::Move, id, p);
}
void InputDevice::TouchUp(int id) {
  Push(Event::Kind::Up, id);
}
void InputDevice::TouchCancel(int id) {
  Push(Event::Kind::Cancel, id);
}

void InputDevice::MouseMove(Vector2 p) {
  Push(Event::Kind::Pointer, 0, p);
  if (Inputs().mouseHeld) TouchMove(0, p);
}

void InputDevice::MouseButton(int button, bool down) {
  if (button != 0) {
    Push(Event::Kind::Button, button, {}, down);
    return;
  }
  // A repeated press would queue a second Down for finger 0, which Apply() holds back while that
  // finger is listed.
  if (Inputs().mouseHeld == down) return;
  Inputs().mouseHeld = down;
  // The applied pointer may lag behind the queue, so the newest waiting Pointer event wins. After
  // a MouseMove() to (50, 60) and a press before the next frame, the touch begins at (50, 60).
  Vector2 at = Inputs().pointer;
  for (auto it = Inputs().queue.rbegin(); it != Inputs().queue.rend(); ++it)
    if (it->kind == Event::Kind::Pointer) {
      at = it->pos;
      break;
    }
  if (down)
    TouchDown(0, at);
  else
    TouchUp(0);
}

void InputDevice::KeyDown(KeyCode k) {
  Push(Event::Kind::Key, int(k), {}, true);
}
void InputDevice::KeyUp(KeyCode k) {
  Push(Event::Kind::Key, int(k), {}, false);
}
void InputDevice::KeyPress(KeyCode k) {
  KeyDown(k);
  KeyUp(k);
}
void InputDevice::TypeText(const std::string& utf8) {
  Push(Event::Kind::Text, 0, {}, false, utf8);
}

void InputDevice::Hold(bool held) {
  Inputs().onHold = held;
}
bool InputDevice::held() {
  return Inputs().onHold;
}

}  // namespace engine
