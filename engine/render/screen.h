#pragma once
// The size of the game's frame in pixels. The desktop window sets it; tests
// and headless runs keep the portrait default.

namespace engine {

struct Screen {
  static constexpr int kDefaultWidth = 450;
  static constexpr int kDefaultHeight = 800;
  static inline int width = kDefaultWidth;
  static inline int height = kDefaultHeight;
  static void SetResolution(int w, int h);
};

}  // namespace engine
