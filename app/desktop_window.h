#pragma once
// The desktop window: shows the engine's frame letterboxed at 9:16 in a
// resizable SDL2 window and feeds mouse and keys to the engine's input. The
// game's screen stays 450 x 800; the frame is drawn at the window's pixel
// size by the screen's scale. With an accelerated renderer the frame is
// drawn by the graphics card (sdl_canvas.h); without one (no GPU, or
// SDL_RENDER_DRIVER=software) the software painter draws it in memory and
// the window shows it as one picture.

#include <memory>
#include <optional>
#include <string>

#include "engine/core/math.h"
#include "engine/render/image.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
union SDL_Event;
class SdlFrame;
namespace engine {
class FrameCanvases;
}

// Where the 9:16 frame sits inside a window, in window pixels.
struct FrameLayout {
  int x = 0, y = 0, width = 1, height = 1;
};

class DesktopWindow {
 public:
  // Opens a window of the given size; nullptr with `error` set when there is
  // no display to open it on.
  static std::unique_ptr<DesktopWindow> Open(int width, int height, std::string& error);
  ~DesktopWindow();
  DesktopWindow(const DesktopWindow&) = delete;
  DesktopWindow& operator=(const DesktopWindow&) = delete;

  // The largest 9:16 rectangle centred in a window of this size.
  static FrameLayout Fit(int windowWidth, int windowHeight);
  // The frame scale that fills the layout: its pixels per screen pixel.
  static float FrameScale(const FrameLayout& l);
  // A window pixel (top-left origin) as a screen point of the game's 450 x
  // 800 screen (bottom-left origin); nothing over the bars.
  static std::optional<engine::Vector2> WindowToScreen(const FrameLayout& l, int x, int y);
  std::optional<engine::Vector2> WindowToScreen(int x, int y) const {
    return WindowToScreen(layout_, x, y);
  }
  const FrameLayout& layout() const { return layout_; }

  // Handles waiting window events; false once the window was closed.
  bool PumpEvents();
  void Handle(const SDL_Event& e);
  // Shows the frame in the window.
  void Present(const engine::Image& frame);
  // Where the render slot draws the frame: the graphics card's canvases,
  // or nullptr when the window shows the frame drawn in memory.
  engine::FrameCanvases* canvases() const;
  // Shows this frame: what the card drew in the render slot, or else the
  // frame drawn in memory.
  void ShowFrame();
  // Pixels of the window as last presented (top-left origin).
  engine::Image ReadWindow() const;
  uint32_t windowId() const;

 private:
  DesktopWindow() = default;
  void Relayout();
  // Pauses or resumes the app unless it is so already.
  void SetPaused(bool paused);
  // Closes once, after a pause.
  void Close();

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  std::unique_ptr<SdlFrame> card_;  // with an accelerated renderer
  int textureW_ = 0, textureH_ = 0;
  FrameLayout layout_;
  bool closed_ = false;
};
