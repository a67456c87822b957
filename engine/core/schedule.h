#pragma once
// The frame schedule: every slot of a frame in its fixed order, each with its
// step and its reset. The engine owns the table; a service of a higher layer
// fills its own slot once, at program start, with a FrameSlot at namespace
// scope in the source file that holds the service's state:
//
//   void Advance();
//   void ResetTweens() { engine::ResetServiceState<Registry>(); }
//   const engine::FrameSlot kSlot(engine::Slot::Tweens, &Advance, &ResetTweens);
//
// What runs when is this table's order, never the order in which modules were
// first used. The comment at the top of engine.h lists it.

#include <span>
#include <string_view>

namespace engine {

enum class Slot {
  // One frame, after time advances:
  SceneLoads,          // pending LoadScene/UnloadScene calls take effect
  Input,               // queued device events become this frame's input
  UiEvents,            // touches go to the widget under the finger
  HttpDeliveries,      // finished transfers complete
  JavaDeliveries,      // Java-side replies arrive as by-name messages
  NextFrameCalls,      // calls posted for this frame by the network layer
  Audio,               // sources advance: delayed plays start, finished ones end
  Start,               // Start of components that have not started
  FixedUpdate,         // each physics step due
  Update,              //
  Routines,            // routines whose wait is over
  Tweens,              // value tweens advance
  Animation,           // animators, sprite animations, particles advance
  Contacts,            // 2D contacts compared: Enter/Exit messages
  LateUpdate,          //
  WidgetOrder,         // widgets take their draw order from panel and depth
  Render,              // the frame is drawn when someone wants it
  EndOfFrameRoutines,  // routines waiting for the end of the frame
  Capture,             // screenshots asked for this frame
  Release,             // destroys take effect; memory is freed here only
  // Outside the frame:
  Pause,  // after OnApplicationPause of every component (Engine::IsPaused tells which way)
  Quit,   // after OnApplicationQuit of every component
};
inline constexpr int kSlotCount = int(Slot::Quit) + 1;

using SlotFunction = void (*)();

struct SlotRow {
  Slot slot;
  std::string_view name;
  bool inFrame;  // run by Engine::Step; the others by pause and quit
  SlotFunction step = nullptr;
  SlotFunction reset = nullptr;
};

class Schedule {
 public:
  // Every slot in order.
  static std::span<const SlotRow> Rows();
  static const SlotRow& Row(Slot slot);
  // Gives a service slot its step and reset (either may be null). A slot the
  // engine runs itself, or one filled already, is left as it is and logged.
  static void Fill(Slot slot, SlotFunction step, SlotFunction reset);
};

// Fills a slot at program start; define one at namespace scope.
struct FrameSlot {
  FrameSlot(Slot slot, SlotFunction step, SlotFunction reset) { Schedule::Fill(slot, step, reset); }
};

}  // namespace engine
