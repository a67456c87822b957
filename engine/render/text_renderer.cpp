#include "engine/render/text_renderer.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/render/camera.h"

namespace engine {

void TextRenderer::Draw(Painter& painter) const {
  std::vector<TextRun> all;
  if (!text.empty()) all.push_back({text, color});
  for (const auto& r : runs) all.push_back({r.text, r.color * Color{1, 1, 1, color.a}});
  if (all.empty()) return;
  float px =
      characterSize * std::fabs(transform().lossyScale().y) * painter.camera().pixelsPerUnit();
  painter.DrawText(all, painter.ToScreen(transform().position()), px, anchor);
}

}  // namespace engine
