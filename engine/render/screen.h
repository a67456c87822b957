#pragma once
// The size of the game's screen in pixels, the units of screen positions,
// touches and cameras' pixel rectangles: the portrait 450 x 800 unless a
// test sets another. The frame is drawn `scale` times larger than that (the
// desktop window's pixel size, or a headless run's --scale), so the game's
// coordinates never change with the window.

namespace engine {

struct Screen {
  static constexpr int kDefaultWidth = 450;
  static constexpr int kDefaultHeight = 800;
  static constexpr float kMaxScale = 8;
  static inline int width = kDefaultWidth;
  static inline int height = kDefaultHeight;
  static inline float scale = 1;  // frame pixels per screen pixel
  static void SetResolution(int w, int h);
  // Clamped to [1, kMaxScale]; anything not a number is 1.
  static void SetScale(float s);
  // The frame's size in pixels.
  static int frameWidth();
  static int frameHeight();
};

}  // namespace engine
