#pragma once
// Fast-forward by the frames in which nothing is due. Under Time::fastForward
// each Engine::Step first asks every source how many frames from now its next
// due change comes (a landing, a completion, a timer that fires: anything
// another part can see), and runs the frames before the earliest one as quiet
// frames: the clocks move on one frame at a time and each source does its own
// per-frame work for them (QuietFrame), nothing else. The due frame then runs
// whole, so a game keeps the order of its events at either speed.
//
//   class Fader : public engine::Behaviour, public engine::DueSource {
//     void Awake() override { engine::due::Add(this, life()); }
//     int FramesUntilDue() const override { return FramesUntilFaded(); }
//     void QuietFrame() override { Update(); }
//   };
//
// An answer may come too early (it costs a step), never too late. Sources
// are asked only while the clock is steady: the coming frames have the
// deltaTime and smoothDeltaTime of the last one.

#include <memory>

namespace engine {

struct LifeToken;

class DueSource {
 public:
  static constexpr int kNever = 1 << 30;
  virtual ~DueSource() = default;
  // Frames from now to the next one with a due change: 1 for the next frame,
  // kNever when none is coming on its own.
  virtual int FramesUntilDue() const = 0;
  // One quiet frame's work; the clocks read as that frame's.
  virtual void QuietFrame() {}
};

namespace due {
// A source is asked until removed or, with `life`, until its owner dies. A
// quiet frame runs the sources in the order they were added, those of the
// tween slot (`tweens`) after all others, as a frame runs Update first.
void Add(DueSource* source, std::shared_ptr<LifeToken> life = nullptr, bool tweens = false);
void Remove(DueSource* source);
// The frames the next step stands for: the earliest due frame of all
// sources, at most `most`; 1 when no source expects anything, since parts
// that are no sources may be busy.
int FramesToNext(int most);
// Runs one quiet frame on every source.
void RunQuietFrame();
}  // namespace due

// Counts the frames until `step` reports true, trying at most `most`; gives
// `most` when it never does. For sources that predict a per-frame rule by
// running it on copies of their values.
template <class Step>
int FramesUntil(int most, Step step) {
  for (int f = 1; f < most; ++f)
    if (step()) return f;
  return most;
}

}  // namespace engine
