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

  // Fast-forward, for headless play: tweens and timed waits complete in the
  // step they start, and the clocks move on by what they skipped (Skip).
  static inline bool fastForward = false;
  // Scaled seconds the last Advance added for skipped waits, beyond the
  // frame's own time; deltaTime never includes them.
  static inline double lastSkip = 0;

  // Scaled and real time as doubles, for waits that must not drift.
  static double TimeExact();
  static double RealtimeExact();

  // Fast-forward: `seconds` of this frame were skipped, scaled ones or, when
  // `real`, real ones (each converted by the time scale of now). The next
  // Advance moves each clock on by the longest stretch skipped in the frame,
  // since skips of one frame run side by side. Does nothing else.
  static void Skip(double seconds, bool real = false);

  static void Advance(float realDelta);  // engine use
  static void Reset();
};

}  // namespace engine
