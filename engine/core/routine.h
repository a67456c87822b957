#pragma once
// Routines: C++20 coroutines that the engine resumes on later frames.
//
//   engine::Routine Blink() {
//     while (true) {
//       co_await engine::WaitForSeconds(0.5f);
//       ...
//     }
//   }
//   StartCoroutine(Blink());
//
// A routine runs at once up to its first wait. It dies with the component that
// started it and when that component's object is deactivated.

#include <coroutine>
#include <functional>
#include <memory>
#include <optional>

namespace engine {

class Component;

// Something that completes later: a request, a download, a routine. Shared
// between the one who completes it and everyone who waits on it.
class Completion {
 public:
  Completion() : state_(std::make_shared<State>()) {}
  void Complete() { state_->done = true; }
  bool done() const { return state_->done; }

  bool await_ready() const { return done(); }
  template <class P>
  void await_suspend(std::coroutine_handle<P> h);
  void await_resume() const {}

 private:
  struct State {
    bool done = false;
  };
  std::shared_ptr<State> state_;
};

struct Wait {
  enum class Kind { NextFrame, EndOfFrame, ScaledUntil, RealUntil, Condition, Completion };
  Kind kind = Kind::NextFrame;
  double until = 0;
  std::function<bool()> condition;
  // Only a Completion wait has one: the other waits, made every frame,
  // allocate nothing.
  std::optional<engine::Completion> completion;
  int frame = 0;  // NextFrame: the frame the wait began in; it ends in a later one
};

class Routine {
 public:
  struct promise_type {
    Wait wait;
    Component* owner = nullptr;
    Routine get_return_object() {
      return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : h_(h) {}
  Routine(Routine&& o) noexcept : h_(o.h_) { o.h_ = {}; }
  Routine& operator=(Routine&& o) noexcept;
  Routine(const Routine&) = delete;
  ~Routine();
  Handle Release() {
    Handle h = h_;
    h_ = {};
    return h;
  }
  bool valid() const { return bool(h_); }

  // Awaiting a routine inside another starts it under the same owner and
  // waits until it has finished.
  struct Awaiter {
    Handle child;
    engine::Completion done;
    bool await_ready();
    void await_suspend(Handle parent);
    void await_resume() const {}
  };
  Awaiter operator co_await() &&;

 private:
  Handle h_;
};

// A started routine: stop it, or wait on it from another routine.
class Coroutine {
 public:
  Coroutine() = default;
  Coroutine(int id, engine::Completion c) : id_(id), done_(std::move(c)) {}
  int id() const { return id_; }
  bool done() const { return done_.done(); }
  const engine::Completion& completion() const { return done_; }
  bool await_ready() const { return done_.done(); }
  template <class P>
  void await_suspend(std::coroutine_handle<P> h) {
    done_.await_suspend(h);
  }
  void await_resume() const {}

 private:
  int id_ = 0;
  engine::Completion done_;
};

template <class P>
void Completion::await_suspend(std::coroutine_handle<P> h) {
  h.promise().wait = Wait{Wait::Kind::Completion, 0, {}, *this};
}

// Waits, each awaitable inside a Routine.
// Resumes in the routines slot of the next frame number, wherever the wait
// began (Start, Update, a frame slot, a scene builder, between frames).
struct NextFrame {
  bool await_ready() const { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const {}
};
struct EndOfFrame {
  bool await_ready() const { return false; }
  void await_suspend(Routine::Handle h) const {
    h.promise().wait = Wait{Wait::Kind::EndOfFrame, 0, {}, {}};
  }
  void await_resume() const {}
};
// Scaled seconds: stops while the time scale is 0.
struct WaitForSeconds {
  float seconds;
  explicit WaitForSeconds(float s) : seconds(s) {}
  bool await_ready() const { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const {}
};
// Real seconds: runs whatever the time scale.
struct WaitForSecondsRealtime {
  float seconds;
  explicit WaitForSecondsRealtime(float s) : seconds(s) {}
  bool await_ready() const { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const {}
};
// Resumes on the first frame (after Update) on which the condition holds.
struct WaitUntil {
  std::function<bool()> condition;
  explicit WaitUntil(std::function<bool()> c) : condition(std::move(c)) {}
  bool await_ready() const { return condition(); }
  void await_suspend(Routine::Handle h) const {
    h.promise().wait = Wait{Wait::Kind::Condition, 0, condition, {}};
  }
  void await_resume() const {}
};
struct WaitWhile : WaitUntil {
  explicit WaitWhile(std::function<bool()> c) : WaitUntil([c = std::move(c)] { return !c(); }) {}
};

namespace routines {
// Engine use: the scheduler. Stopping only marks a routine finished; its
// frame is destroyed by ReleaseFinished at the release point, before the
// memory of destroyed components goes.
Coroutine Start(Component* owner, Routine r);
void Stop(int id);
void StopAll(const Component* owner);
void RunAfterUpdate();  // the routines slot
void RunEndOfFrame();   // the end-of-frame routines slot
// Finishes routines of dead owners and destroys finished frames; true when
// it destroyed any.
bool ReleaseFinished();
void Clear();
int LiveCount();
}  // namespace routines

}  // namespace engine
