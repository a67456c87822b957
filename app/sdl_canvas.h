#pragma once
// Drawing a frame with an SDL_Renderer: the desktop window's accelerated
// path. The frame's walk (engine::Graphics) asks for one canvas a camera;
// each sprite becomes a textured quad (SDL_RenderGeometry) over one texture
// per picture (an atlas page, a loose picture, a double-size twin), boxes
// and placeholders become coloured quads, and each block of text is drawn by
// the font once into a texture kept while it is shown. Clips become the
// renderer's clip rectangle. What the CPU does a frame is then a few
// hundred calls, whatever the window's size.
//
//   SdlFrame card(renderer);
//   card.SetArea({x, y, w, h});               // the 9:16 frame in the window
//   engine::Graphics::SetFrameTarget(&card);  // the render slot draws here
//   ...
//   SDL_RenderPresent(renderer);
//
// Textures are made on first use and let go once unused for a while (a
// second of frames), so pictures and texts that leave the screen free their
// memory. A texture that cannot be made is logged once and its picture
// skipped.

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/canvas.h"
#include "engine/render/image.h"

class SdlFrame;

// One camera's canvas over an SdlFrame.
class SdlCanvas final : public engine::Canvas {
 public:
  SdlCanvas(SdlFrame& frame, const engine::Camera& camera);

  void ClearViewport(engine::Color color) override;
  void PushClip(engine::Rect screenRect) override;
  void PopClip() override;
  engine::Rect clip() const override;
  void FillRect(const engine::Affine2& m, engine::Rect local, engine::Color color) override;
  void DrawSprite(const engine::Sprite& sprite, const engine::Affine2& m, engine::Rect local,
                  engine::Color tint, bool flipX = false, bool flipY = false,
                  const engine::SpriteFill& fill = {}) override;
  void DrawPlaceholder(const engine::Affine2& m, engine::Rect local, const std::string& label,
                       engine::Color tint) override;
  void DrawText(const std::vector<engine::TextRun>& runs, engine::Vector2 screen, float pixelSize,
                engine::TextAnchor anchor = engine::TextAnchor::UpperLeft) override;

 private:
  // The current clip made the renderer's; false when it holds no pixel.
  bool ApplyClip();
  // Whether the mapped rectangle (target pixels) can touch the clip.
  bool Touches(const engine::Affine2& m, engine::Rect local) const;
  engine::Affine2 ToFrame(const engine::Affine2& m) const;
  // The polygon of `points` (places in `local`, 0 to 1 each way, a fan
  // around the first) mapped by `m` (target pixels), in one colour or
  // textured from `rect` of `picture` (texels, top-left origin).
  void Polygon(const engine::Affine2& m, engine::Rect local, const engine::Vector2* points,
               int count, SDL_Color color, SDL_Texture* texture = nullptr,
               const engine::Image* picture = nullptr, engine::Rect rect = {}, bool flipX = false,
               bool flipY = false);
  void FrameText(const std::vector<engine::TextRun>& runs, engine::Vector2 frame, float pixelSize,
                 engine::TextAnchor anchor);

  SdlFrame& f_;
};

class SdlFrame final : public engine::FrameCanvases {
 public:
  // Draws with `renderer` (not owned), which outlives this.
  explicit SdlFrame(SDL_Renderer* renderer);
  ~SdlFrame() override;
  SdlFrame(const SdlFrame&) = delete;
  SdlFrame& operator=(const SdlFrame&) = delete;

  // Where the frame's top left lies in the renderer's output (window
  // pixels); the frame is drawn at Screen's frame size from there. The whole
  // output's top left by default.
  void SetArea(SDL_Rect area) { area_ = area; }

  void BeginFrame(bool covered) override;
  engine::Canvas& ForCamera(const engine::Camera& camera) override;
  void EndFrame() override;

  // Placeholders drawn in the last frame.
  const engine::PlaceholderTally& placeholders() const { return placeholders_; }
  // Textures held: pictures and texts.
  size_t textures() const { return pictures_.size() + texts_.size(); }

 private:
  friend class SdlCanvas;
  struct Picture {
    std::shared_ptr<const engine::Image> keep;  // so that its address stays its own
    SDL_Texture* texture = nullptr;
    uint64_t used = 0;
  };
  struct Text {
    std::vector<engine::TextRun> runs;
    int size = 0;
    float align = 0;
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0, margin = 0;
    uint64_t used = 0;
  };
  // The picture's texture; nullptr when it cannot be made.
  SDL_Texture* PictureFor(const engine::Image& image,
                          const std::shared_ptr<const engine::Image>* holder);
  // The texture of the text drawn at line height `size`; nullptr when there
  // is nothing to draw or it cannot be made.
  const Text* TextFor(const std::vector<engine::TextRun>& runs, int size, float align);
  SDL_Texture* Upload(const engine::Image& image);
  void Sweep();

  SDL_Renderer* renderer_;
  SDL_Rect area_{0, 0, 0, 0};
  int width_ = 1, height_ = 1;  // the frame's pixels
  float scale_ = 1;
  uint64_t frame_ = 0;
  std::optional<SdlCanvas> canvas_;
  engine::PlaceholderTally placeholders_;
  std::unordered_map<const engine::Image*, Picture> pictures_;
  std::unordered_map<uint64_t, Text> texts_;
  // Kept between frames so that drawing allocates nothing.
  std::vector<engine::Rect> clips_;  // frame pixels, bottom-left origin
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
  std::vector<engine::TextRun> runs_;
  bool clipSet_ = false;
  SDL_Rect clipApplied_{0, 0, 0, 0};
};
