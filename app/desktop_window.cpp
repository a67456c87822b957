/*
 * Opens an SDL window, turns its events into engine input and pause calls, and puts the engine's
 * frame on it. Open decides once between two ways of drawing: with an accelerated renderer card_
 * exists and ShowFrame only presents, otherwise the frame in memory is uploaded as a texture.
 * Relayout keeps layout_ in step with the window size, and both drawing and mouse mapping read it.
 * PumpEvents reports the close but destroys nothing; that is left to the destructor.
 */
#include "app/desktop_window.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "app/sdl_canvas.h"
#include "app/sdl_session.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/render/graphics.h"
#include "engine/render/screen.h"

namespace {

// Letters and digits are mapped by offset, which needs KeyCode to number A to Z and Alpha0 to
// Alpha9 in sequence: SDLK_c gives A + 2. A key outside the ranges and the table gives nullopt,
// and Handle drops it.
std::optional<engine::KeyCode> MapKey(SDL_Keycode k) {
  using engine::KeyCode;
  if (k >= SDLK_a && k <= SDLK_z) return KeyCode(int(KeyCode::A) + (k - SDLK_a));
  if (k >= SDLK_0 && k <= SDLK_9) return KeyCode(int(KeyCode::Alpha0) + (k - SDLK_0));
  static const std::pair<SDL_Keycode, KeyCode> table[] = {
      {SDLK_ESCAPE, KeyCode::Escape},
      {SDLK_AC_BACK, KeyCode::Escape},
      {SDLK_MENU, KeyCode::Menu},
      {SDLK_RETURN, KeyCode::Return},
      {SDLK_BACKSPACE, KeyCode::Backspace},
      {SDLK_DELETE, KeyCode::Delete},
      {SDLK_TAB, KeyCode::Tab},
      {SDLK_SPACE, KeyCode::Space},
      {SDLK_LEFT, KeyCode::LeftArrow},
      {SDLK_RIGHT, KeyCode::RightArrow},
      {SDLK_UP, KeyCode::UpArrow},
      {SDLK_DOWN, KeyCode::DownArrow},
  };
  for (auto [sdl, key] : table)
    if (sdl == k) return key;
  return std::nullopt;
}

}  // namespace

std::unique_ptr<DesktopWindow> DesktopWindow::Open(int width, int height, std::string& error) {
  // A variable that is set but empty counts as not set.
  auto set = [](const char* name) {
    const char* v = std::getenv(name);
    return v && *v;
  };
  // A driver named by the caller skips both the display check and the refusal of the offscreen and
  // dummy drivers below.
  bool chosen = set("SDL_VIDEODRIVER");
  if (!chosen && !set("DISPLAY") && !set("WAYLAND_DISPLAY")) {
    error = "DISPLAY is not set";
    return nullptr;
  }
  if (!StartSdl(SDL_INIT_VIDEO, error)) return nullptr;
  // Without a real display SDL falls back to drawing nowhere.
  std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  if (!chosen && (driver == "offscreen" || driver == "dummy")) {
    // No DesktopWindow exists yet, so this path must undo StartSdl itself. From the next block on,
    // the destructor does it on each return.
    StopSdl(SDL_INIT_VIDEO);
    error = "no window system, only the " + driver + " video driver";
    return nullptr;
  }
  std::unique_ptr<DesktopWindow> w(new DesktopWindow());
  w->window_ = SDL_CreateWindow("pelorin", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                height, SDL_WINDOW_RESIZABLE);
  std::string noCard;
  if (w->window_) w->renderer_ = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_ACCELERATED);
  if (w->window_ && !w->renderer_) {
    // Kept now because the second SDL_CreateRenderer may replace SDL's error text.
    noCard = SDL_GetError();
    w->renderer_ = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_SOFTWARE);
  }
  if (!w->renderer_) {
    error = SDL_GetError();
    return nullptr;
  }
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(w->renderer_, &info);
  // A driver asked for by name (SDL_RENDER_DRIVER) comes whatever the flags.
  if (info.flags & SDL_RENDERER_ACCELERATED) {
    w->card_ = std::make_unique<SdlFrame>(w->renderer_);
  } else {
    if (noCard.empty()) noCard = std::string("only the ") + info.name + " renderer";
    engine::log::Warning("window: no accelerated renderer (" + noCard +
                         "); the frame is drawn on the CPU");
  }
  // Comes after card_ is made, so that the card gets its drawing area too.
  w->Relayout();
  return w;
}

// Also runs for a window that Open gave up halfway, hence the null checks. card_ is reset by hand
// because members are otherwise destroyed after this body, when its renderer would be gone. The
// texture goes before the renderer, which would free it as well.
DesktopWindow::~DesktopWindow() {
  card_.reset();
  if (texture_) SDL_DestroyTexture(texture_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  StopSdl(SDL_INIT_VIDEO);
}

// Tries the full height first and falls back to the full width when that is too wide. For 450 x
// 1000 the width would be 563, so it becomes 450 with height 800 and y 100. Sizes below 1 are
// raised to 1, which keeps the divisions in WindowToScreen valid. An odd spare pixel goes to the
// right or bottom bar.
FrameLayout DesktopWindow::Fit(int ww, int wh) {
  ww = std::max(ww, 1);
  wh = std::max(wh, 1);
  FrameLayout l;
  l.height = wh;
  l.width = int(std::lround(wh * 9.0 / 16.0));
  if (l.width > ww) {
    l.width = ww;
    l.height = int(std::lround(ww * 16.0 / 9.0));
  }
  l.width = std::max(l.width, 1);
  l.height = std::max(l.height, 1);
  l.x = (ww - l.width) / 2;
  l.y = (wh - l.height) / 2;
  return l;
}

void DesktopWindow::Relayout() {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  layout_ = Fit(w, h);
  if (card_) card_->SetArea({layout_.x, layout_.y, layout_.width, layout_.height});
  // The game keeps its coordinates; the frame is drawn at the window's pixels.
  engine::Screen::SetResolution(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight);
  engine::Screen::SetScale(FrameScale(layout_));
}

// The height alone is enough, since Fit holds the ratio: 1920 / 800 gives 2.4.
float DesktopWindow::FrameScale(const FrameLayout& l) {
  return float(l.height) / float(engine::Screen::kDefaultHeight);
}

// Maps the centre of the pixel, hence the halves, and flips y. In a 1080 x 1920 layout, x 540
// becomes 540.5 * 450 / 1080, about 225.2. The right and bottom edges are exclusive.
std::optional<engine::Vector2> DesktopWindow::WindowToScreen(const FrameLayout& l, int x, int y) {
  if (x < l.x || y < l.y || x >= l.x + l.width || y >= l.y + l.height) return std::nullopt;
  const float toScreenX = float(engine::Screen::kDefaultWidth) / float(l.width);
  const float toScreenY = float(engine::Screen::kDefaultHeight) / float(l.height);
  return engine::Vector2{(float(x - l.x) + 0.5f) * toScreenX,
                         (float(l.y + l.height - y) - 0.5f) * toScreenY};
}

uint32_t DesktopWindow::windowId() const {
  return SDL_GetWindowID(window_);
}

void DesktopWindow::Handle(const SDL_Event& e) {
  using engine::InputDevice;
  switch (e.type) {
    case SDL_QUIT:
      // SDL may send both a window close and a quit for the same click; Close copes with the
      // second.
      Close();
      break;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) Relayout();
      // A minimised window is the app in the background, as on the phone.
      if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) SetPaused(true);
      if (e.window.event == SDL_WINDOWEVENT_RESTORED) SetPaused(false);
      if (e.window.event == SDL_WINDOWEVENT_CLOSE) Close();
      break;
    case SDL_MOUSEMOTION:
      if (auto p = WindowToScreen(e.motion.x, e.motion.y)) InputDevice::MouseMove(*p);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      bool down = e.type == SDL_MOUSEBUTTONDOWN;
      int button = e.button.button == SDL_BUTTON_LEFT    ? 0
                   : e.button.button == SDL_BUTTON_RIGHT ? 1
                                                         : 2;
      auto p = WindowToScreen(e.button.x, e.button.y);
      if (down && !p) break;  // a press on the bars is no touch
      // The pointer moves first, so the press lands where it was made even without a motion event
      // before it. A release over the bars is still passed on, or the button would stay down.
      if (p) InputDevice::MouseMove(*p);
      InputDevice::MouseButton(button, down);
      break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      // Held keys repeat in SDL; the engine gets one KeyDown per press.
      if (e.key.repeat) break;
      if (auto k = MapKey(e.key.keysym.sym))
        e.type == SDL_KEYDOWN ? InputDevice::KeyDown(*k) : InputDevice::KeyUp(*k);
      break;
    case SDL_TEXTINPUT:
      InputDevice::TypeText(e.text.text);
      break;
    default:
      break;
  }
}

void DesktopWindow::SetPaused(bool paused) {
  if (engine::Engine::IsPaused() != paused) engine::Engine::SetApplicationPause(paused);
}

void DesktopWindow::Close() {
  // The phone pauses an app before it ends it.
  if (!closed_) SetPaused(true);
  closed_ = true;
}

bool DesktopWindow::PumpEvents() {
  SDL_Event e;
  while (SDL_PollEvent(&e)) Handle(e);
  // closed_ is never cleared, so later calls keep returning false.
  return !closed_;
}

void DesktopWindow::Present(const engine::Image& frame) {
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  if (!frame.empty()) {
    // The texture follows the frame's size, which changes with the window's scale. If creation
    // fails, texture_ stays null and the next frame tries again.
    if (!texture_ || textureW_ != frame.width() || textureH_ != frame.height()) {
      if (texture_) SDL_DestroyTexture(texture_);
      texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING,
                                   frame.width(), frame.height());
      textureW_ = frame.width();
      textureH_ = frame.height();
    }
    if (texture_) {
      SDL_UpdateTexture(texture_, nullptr, frame.pixels().data(), frame.width() * 4);
      SDL_Rect dst{layout_.x, layout_.y, layout_.width, layout_.height};
      SDL_RenderCopy(renderer_, texture_, nullptr, &dst);
    }
  }
  SDL_RenderPresent(renderer_);
}

engine::FrameCanvases* DesktopWindow::canvases() const {
  return card_.get();
}

void DesktopWindow::ShowFrame() {
  if (card_)
    SDL_RenderPresent(renderer_);
  else
    Present(engine::Graphics::frame());
}

engine::Image DesktopWindow::ReadWindow() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  engine::Image img(w, h);
  SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, img.data(), w * 4);
  return img;
}
