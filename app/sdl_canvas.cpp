#include "app/sdl_canvas.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/cover.h"
#include "engine/render/screen.h"
#include "engine/render/sprite.h"

namespace {

using engine::Affine2;
using engine::Color;
using engine::Rect;
using engine::Vector2;

// Unused this many frames, a texture goes; the sweep runs as often.
constexpr uint64_t kKeepFrames = 60;

uint8_t Channel(float v) {
  return uint8_t(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}

SDL_Color ToSdl(const Color& c) {
  return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)};
}

// The whole pixels whose centres a rectangle (target pixels, bottom-left
// origin) holds, as an SDL rectangle (top-left origin) of a target `height`
// tall.
SDL_Rect PixelsOf(const Rect& r, int height) {
  const int x0 = int(std::ceil(r.x - 0.5f)), x1 = int(std::ceil(r.xMax() - 0.5f));
  const int y0 = int(std::ceil(r.y - 0.5f)), y1 = int(std::ceil(r.yMax() - 0.5f));
  return {x0, height - y1, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

void LogOnce(bool& said, const char* what) {
  if (said) return;
  said = true;
  engine::log::Warning(std::string("window: ") + what + ": " + SDL_GetError());
}

// FNV-1a over the bytes of a value.
void Mix(uint64_t& h, const void* data, size_t n) {
  const auto* p = static_cast<const unsigned char*>(data);
  for (size_t i = 0; i < n; ++i) h = (h ^ p[i]) * 1099511628211ull;
}

// The boundary point of the unit square seen from its centre at `turns`
// clockwise from straight up.
Vector2 SquareEdge(float turns) {
  const float a = turns * 2 * engine::kPi;
  const float dx = std::sin(a), dy = std::cos(a);
  const float k = 0.5f / std::max(std::fabs(dx), std::fabs(dy));
  return {0.5f + k * dx, 0.5f + k * dy};
}

// The places of a sprite's rectangle (0 to 1 each way) that its fill
// shows, as a fan around the first point; how many.
int FillPolygon(const engine::SpriteFill& fill, std::array<Vector2, 8>& out) {
  using engine::FillMethod;
  const float amt = std::clamp(fill.amount, 0.0f, 1.0f);
  float x0 = 0, x1 = 1, y0 = 0, y1 = 1;
  switch (fill.method) {
    case FillMethod::None:
      break;
    case FillMethod::Horizontal:
      (fill.origin == 0 ? x1 : x0) = fill.origin == 0 ? amt : 1 - amt;
      break;
    case FillMethod::Vertical:
      (fill.origin == 0 ? y1 : y0) = fill.origin == 0 ? amt : 1 - amt;
      break;
    case FillMethod::Radial360: {
      if (amt >= 1) break;
      if (amt <= 0) return 0;
      // Clockwise from the top (origin 0), or counter-clockwise: the turns
      // [1 - amt, 1] clockwise.
      const float from = fill.origin == 0 ? 0 : 1 - amt, to = fill.origin == 0 ? amt : 1;
      int n = 0;
      out[size_t(n++)] = {0.5f, 0.5f};
      out[size_t(n++)] = SquareEdge(from);
      for (float corner : {0.125f, 0.375f, 0.625f, 0.875f})
        if (corner > from && corner < to) out[size_t(n++)] = SquareEdge(corner);
      out[size_t(n++)] = SquareEdge(to);
      return n;
    }
  }
  out[0] = {x0, y0};
  out[1] = {x1, y0};
  out[2] = {x1, y1};
  out[3] = {x0, y1};
  return 4;
}

const std::array<Vector2, 4> kWhole = {{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};

}  // namespace

SdlCanvas::SdlCanvas(SdlFrame& frame, const engine::Camera& camera)
    : Canvas(camera, frame.width_, frame.height_, frame.scale_), f_(frame) {
  f_.clips_.clear();
  f_.clips_.push_back(viewClip());
}

engine::Rect SdlCanvas::clip() const {
  return f_.clips_.back();
}

Affine2 SdlCanvas::ToFrame(const Affine2& m) const {
  const float s = f_.scale_;
  if (s == 1) return m;
  return {m.a * s, m.b * s, m.c * s, m.d * s, m.tx * s, m.ty * s};
}

bool SdlCanvas::ApplyClip() {
  const SDL_Rect r = PixelsOf(f_.clips_.back(), f_.height_);
  // An empty rectangle would turn SDL's clipping off: nothing is drawn instead.
  if (r.w <= 0 || r.h <= 0) return false;
  if (!f_.clipSet_ || std::memcmp(&r, &f_.clipApplied_, sizeof r) != 0) {
    SDL_RenderSetClipRect(f_.renderer_, &r);
    f_.clipApplied_ = r;
    f_.clipSet_ = true;
  }
  return true;
}

bool SdlCanvas::Touches(const Affine2& m, Rect local) const {
  if (local.width <= 0 || local.height <= 0 || std::fabs(m.Determinant()) < 1e-12f) return false;
  const Rect box = engine::IntersectRects(f_.clips_.back(), engine::MappedBox(m, local));
  return box.width > 0 && box.height > 0;
}

void SdlCanvas::ClearViewport(Color color) {
  if (!ApplyClip()) return;
  const SDL_Color c = ToSdl(color);
  SDL_SetRenderDrawBlendMode(f_.renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(f_.renderer_, c.r, c.g, c.b, c.a);
  SDL_RenderFillRect(f_.renderer_, &f_.clipApplied_);
  SDL_SetRenderDrawBlendMode(f_.renderer_, SDL_BLENDMODE_BLEND);
}

void SdlCanvas::PushClip(Rect s) {
  const float k = f_.scale_;
  f_.clips_.push_back(
      engine::IntersectRects(f_.clips_.back(), {s.x * k, s.y * k, s.width * k, s.height * k}));
}

void SdlCanvas::PopClip() {
  if (f_.clips_.size() > 1) f_.clips_.pop_back();
}

void SdlCanvas::Polygon(const Affine2& m, Rect local, const Vector2* points, int count,
                        SDL_Color color, SDL_Texture* texture, const engine::Image* picture,
                        Rect rect, bool flipX, bool flipY) {
  std::vector<SDL_Vertex>& vs = f_.vertices_;
  std::vector<int>& is = f_.indices_;
  vs.clear();
  is.clear();
  const float H = float(f_.height_);
  const float tw = picture ? float(picture->width()) : 1;
  const float th = picture ? float(picture->height()) : 1;
  // `at` in target pixels, `p` its place in the rectangle.
  auto add = [&](Vector2 at, Vector2 p) {
    const float u = flipX ? 1 - p.x : p.x, v = flipY ? 1 - p.y : p.y;
    // SDL refuses places outside the texture: an edge moved outwards onto
    // the picture's border stays on it.
    vs.push_back({{at.x, H - at.y},
                  color,
                  {std::clamp((rect.x + u * rect.width) / tw, 0.0f, 1.0f),
                   std::clamp((rect.y + (1 - v) * rect.height) / th, 0.0f, 1.0f)}});
  };
  // An upright rectangle's edges go to the pixel edges before the first
  // pixel whose centre it holds, as the software painter lights them, and
  // its texels are read at those edges, so that a renderer lights and
  // samples the same pixels whatever its rule for the edges between.
  // An upright rectangle is cut to the clip as well, which keeps its
  // corners near the frame however far it reaches.
  const bool upright = m.b == 0 && m.c == 0;
  const Rect& c = f_.clips_.back();
  const float cx0 = std::ceil(c.x - 0.5f), cx1 = std::ceil(c.xMax() - 0.5f);
  const float cy0 = std::ceil(c.y - 0.5f), cy1 = std::ceil(c.yMax() - 0.5f);
  for (int i = 0; i < count; ++i) {
    Vector2 p = points[i];
    Vector2 at = m.Apply({local.x + p.x * local.width, local.y + p.y * local.height});
    if (upright) {
      at = {std::ceil(at.x - 0.5f), std::ceil(at.y - 0.5f)};
      if (count == 4) at = {std::clamp(at.x, cx0, cx1), std::clamp(at.y, cy0, cy1)};
      p = {((at.x - m.tx) / m.a - local.x) / local.width,
           ((at.y - m.ty) / m.d - local.y) / local.height};
    }
    add(at, p);
    if (i >= 2) is.insert(is.end(), {0, i - 1, i});
  }
  // Cut away whole (an upright rectangle between pixel centres, or outside
  // the clip): nothing to draw.
  if (upright && count == 4) {
    if (vs[0].position.x == vs[2].position.x || vs[0].position.y == vs[2].position.y) return;
    // Corners from the top left clockwise, the order SDL's software renderer
    // reads a rectangle in.
    const float left = std::min(vs[0].position.x, vs[2].position.x);
    const float top = std::min(vs[0].position.y, vs[2].position.y);
    std::array<SDL_Vertex, 4> corners;
    for (const SDL_Vertex& v : vs) {
      const bool l = v.position.x == left, t = v.position.y == top;
      corners[size_t(t ? (l ? 0 : 1) : (l ? 3 : 2))] = v;
    }
    std::copy(corners.begin(), corners.end(), vs.begin());
  }
  static bool said = false;
  if (SDL_RenderGeometry(f_.renderer_, texture, vs.data(), int(vs.size()), is.data(),
                         int(is.size())) != 0)
    LogOnce(said, "a shape could not be drawn");
}

void SdlCanvas::FillRect(const Affine2& screenMap, Rect local, Color color) {
  if (color.a <= 0) return;
  const Affine2 m = ToFrame(screenMap);
  if (!Touches(m, local) || !ApplyClip()) return;
  Polygon(m, local, kWhole.data(), 4, ToSdl(color));
}

void SdlCanvas::DrawSprite(const engine::Sprite& sprite, const Affine2& screenMap, Rect local,
                           Color tint, bool flipX, bool flipY, const engine::SpriteFill& fill) {
  if (sprite.placeholder()) {
    DrawPlaceholder(screenMap, local, sprite.name, tint);
    return;
  }
  const engine::Sprite::Texels texels = sprite.TexelsFor(f_.scale_);
  if (!texels.texture || texels.texture->empty()) return;
  const Affine2 m = ToFrame(screenMap);
  if (!Touches(m, local)) return;
  std::array<Vector2, 8> shape;
  const int n = FillPolygon(fill, shape);
  if (n == 0 || !ApplyClip()) return;
  SDL_Texture* texture = f_.PictureFor(*texels.texture, texels.holder);
  if (!texture) return;
  Polygon(m, local, shape.data(), n, ToSdl(tint), texture, texels.texture, texels.rect, flipX,
          flipY);
}

void SdlCanvas::DrawPlaceholder(const Affine2& screenMap, Rect local, const std::string& label,
                                Color tint) {
  f_.placeholders_.Add(label);
  const Affine2 m = ToFrame(screenMap);
  if (!Touches(m, local) || !ApplyClip()) return;
  const engine::PlaceholderLook look =
      engine::PlaceholderLook::Of(m, local, label, tint, f_.scale_);
  // The border's share of each side, as places in the rectangle.
  const float bx = std::min(0.5f, look.borderX / local.width);
  const float by = std::min(0.5f, look.borderY / local.height);
  const SDL_Color fill = ToSdl(look.fill), edge = ToSdl(look.edge);
  const std::array<Vector2, 4> strips[] = {
      {{{0, 0}, {1, 0}, {1, by}, {0, by}}},                      // bottom
      {{{0, 1 - by}, {1, 1 - by}, {1, 1}, {0, 1}}},              // top
      {{{0, by}, {bx, by}, {bx, 1 - by}, {0, 1 - by}}},          // left
      {{{1 - bx, by}, {1, by}, {1, 1 - by}, {1 - bx, 1 - by}}},  // right
  };
  for (const auto& strip : strips) Polygon(m, local, strip.data(), 4, edge);
  if (bx < 0.5f && by < 0.5f) {
    const std::array<Vector2, 4> inside = {
        {{bx, by}, {1 - bx, by}, {1 - bx, 1 - by}, {bx, 1 - by}}};
    Polygon(m, local, inside.data(), 4, fill);
  }
  if (look.text.empty()) return;
  std::vector<engine::TextRun>& runs = f_.runs_;
  runs.resize(1);
  runs[0].text.assign(look.text);
  runs[0].color = Color{0, 0, 0, tint.a};
  f_.clips_.push_back(engine::IntersectRects(f_.clips_.back(), look.textBox));
  FrameText(runs, look.centre, look.textSize, engine::TextAnchor::MiddleCenter);
  PopClip();
}

void SdlCanvas::DrawText(const std::vector<engine::TextRun>& runs, Vector2 screen, float pixelSize,
                         engine::TextAnchor anchor) {
  FrameText(runs, screen * f_.scale_, pixelSize * f_.scale_, anchor);
}

void SdlCanvas::FrameText(const std::vector<engine::TextRun>& runs, Vector2 frame, float pixelSize,
                          engine::TextAnchor anchor) {
  const auto place =
      engine::TextPlace::Of(runs, frame, pixelSize, anchor, f_.clips_.back(), f_.height_);
  if (!place || !ApplyClip()) return;
  const int size = int(engine::Font::Default()->LineHeight(pixelSize));
  const SdlFrame::Text* text = f_.TextFor(runs, size, place->align);
  if (!text) return;
  const SDL_Rect to{int(place->topLeft.x) - text->margin, int(place->topLeft.y) - text->margin,
                    text->width, text->height};
  SDL_RenderCopy(f_.renderer_, text->texture, nullptr, &to);
}

SdlFrame::SdlFrame(SDL_Renderer* renderer) : renderer_(renderer) {}

SdlFrame::~SdlFrame() {
  canvas_.reset();
  for (auto& [image, p] : pictures_) SDL_DestroyTexture(p.texture);
  for (auto& [key, t] : texts_) SDL_DestroyTexture(t.texture);
}

void SdlFrame::BeginFrame(bool) {
  ++frame_;
  width_ = engine::Screen::frameWidth();
  height_ = engine::Screen::frameHeight();
  scale_ = engine::Screen::scale;
  placeholders_.Clear();
  // The bars beside the frame are black as well: the whole output is cleared.
  SDL_RenderSetViewport(renderer_, nullptr);
  SDL_RenderSetClipRect(renderer_, nullptr);
  clipSet_ = false;
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  const SDL_Rect view{area_.x, area_.y, width_, height_};
  SDL_RenderSetViewport(renderer_, &view);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

engine::Canvas& SdlFrame::ForCamera(const engine::Camera& camera) {
  canvas_.reset();
  return canvas_.emplace(*this, camera);
}

void SdlFrame::EndFrame() {
  canvas_.reset();
  SDL_RenderSetClipRect(renderer_, nullptr);
  clipSet_ = false;
  if (frame_ % kKeepFrames == 0) Sweep();
}

namespace {
// Lets go of the textures of a cache unused for kKeepFrames frames.
template <class Cache>
void LetGoUnused(Cache& cache, uint64_t now) {
  for (auto it = cache.begin(); it != cache.end();) {
    if (now - it->second.used < kKeepFrames) {
      ++it;
      continue;
    }
    SDL_DestroyTexture(it->second.texture);
    it = cache.erase(it);
  }
}
}  // namespace

void SdlFrame::Sweep() {
  LetGoUnused(pictures_, frame_);
  LetGoUnused(texts_, frame_);
}

SDL_Texture* SdlFrame::Upload(const engine::Image& image) {
  static bool said = false;
  SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                     image.width(), image.height());
  if (!t) {
    LogOnce(said, "a texture could not be made");
    return nullptr;
  }
  SDL_UpdateTexture(t, nullptr, image.pixels().data(), image.width() * 4);
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  // Texels picked as the software painter picks them.
  SDL_SetTextureScaleMode(t, SDL_ScaleModeNearest);
  return t;
}

SDL_Texture* SdlFrame::PictureFor(const engine::Image& image,
                                  const std::shared_ptr<const engine::Image>* holder) {
  auto it = pictures_.find(&image);
  if (it == pictures_.end()) {
    Picture p;
    // Held, the picture cannot go and another take its address while the
    // texture is listed under it.
    if (holder) p.keep = *holder;
    p.texture = Upload(image);
    it = pictures_.emplace(&image, std::move(p)).first;
  }
  it->second.used = frame_;
  return it->second.texture;
}

const SdlFrame::Text* SdlFrame::TextFor(const std::vector<engine::TextRun>& runs, int size,
                                        float align) {
  // Texts that fade keep their texture: one alpha for all the runs is the
  // texture's alpha, not part of its pixels.
  const float alpha = runs.empty() ? 1 : runs[0].color.a;
  bool oneAlpha = true;
  for (const engine::TextRun& r : runs) oneAlpha = oneAlpha && r.color.a == alpha;
  uint64_t key = 14695981039346656037ull;
  Mix(key, &size, sizeof size);
  Mix(key, &align, sizeof align);
  for (const engine::TextRun& r : runs) {
    Mix(key, r.text.data(), r.text.size());
    const Color c{r.color.r, r.color.g, r.color.b, oneAlpha ? 1 : r.color.a};
    Mix(key, &c, sizeof c);
  }
  auto same = [&](const Text& t) {
    if (t.size != size || t.align != align || t.runs.size() != runs.size()) return false;
    for (size_t i = 0; i < runs.size(); ++i) {
      const Color c = runs[i].color;
      const Color k = t.runs[i].color;
      if (t.runs[i].text != runs[i].text || c.r != k.r || c.g != k.g || c.b != k.b ||
          (oneAlpha ? k.a != 1 : k.a != c.a))
        return false;
    }
    return true;
  };
  auto it = texts_.find(key);
  if (it == texts_.end() || !same(it->second)) {
    engine::Font* font = engine::Font::Default();
    const engine::Vector2 block = font->Measure(runs, float(size));
    if (block.x <= 0) return nullptr;
    Text t;
    t.runs = runs;
    if (oneAlpha)
      for (engine::TextRun& r : t.runs) r.color.a = 1;
    t.size = size;
    t.align = align;
    // Room for glyphs that reach past the block's box.
    t.margin = size;
    t.width = int(std::ceil(block.x)) + 2 * t.margin;
    t.height = int(std::ceil(block.y)) + 2 * t.margin;
    engine::Image pixels(t.width, t.height);
    font->Draw(pixels, t.runs, {float(t.margin), float(t.margin)}, float(size),
               {0, 0, float(t.width), float(t.height)}, align);
    t.texture = Upload(pixels);
    if (it != texts_.end()) {
      SDL_DestroyTexture(it->second.texture);
      it->second = std::move(t);
    } else {
      it = texts_.emplace(key, std::move(t)).first;
    }
  }
  Text& t = it->second;
  t.used = frame_;
  if (!t.texture) return nullptr;
  SDL_SetTextureAlphaMod(t.texture, oneAlpha ? Channel(alpha) : 255);
  return &t;
}
