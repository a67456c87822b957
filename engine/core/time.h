#pragma once
// Frame time. Fields are set by the engine at the start of every frame;
// game code reads them and may set timeScale.

namespace engine {

struct Time {
  static inline float deltaTime = 0;          // scaled seconds of this frame
  static inline float unscaledDeltaTime = 0;  // real seconds of this frame
  static inline float smoothDeltaTime = 0;    // smoothed scaled frame time
  static inline float timeScale = 1;
  static inline float time = 0;                  // scaled seconds since start
  static inline float unscaledTime = 0;          // real seconds since start
  static inline float realtimeSinceStartup = 0;  // real seconds since start
  static inline int frameCount = 0;
  static inline float maximumDeltaTime = 1.0f / 3.0f;  // longer frames are clamped
  static inline float fixedDeltaTime = 0.02f;          // seconds of one physics step
  static inline float fixedTime = 0;                   // scaled time of the last physics step

  // Fast-forward, for headless play: a step runs the frames before the next
  // due change as quiet frames (engine/core/due.h), so the same game plays
  // in far fewer steps.
  static inline bool fastForward = false;
  // Scaled seconds of the quiet frames run before this frame; deltaTime never
  // includes them.
  static inline double lastSkip = 0;

  // Scaled and real time as doubles, for waits that must not drift.
  static double TimeExact();
  static double RealtimeExact();

  static void Advance(float realDelta);  // engine use
  // Engine use: a quiet frame, counted into the next frame's lastSkip.
  static void AdvanceQuiet(float realDelta);
  static void Reset();

 private:
  static void AdvanceFrame(float realDelta);
};

}  // namespace engine
