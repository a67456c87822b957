#include "engine/render/text_renderer.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/render/camera.h"

namespace engine {

void TextRenderer::Draw(Canvas& painter) const {
  // `text` and the runs in one list, in a buffer kept between frames.
  std::vector<TextRun>& all = drawRuns_;
  all.resize((text.empty() ? 0 : 1) + runs.size());
  if (all.empty()) return;
  size_t n = 0;
  if (!text.empty()) {
    all[n].text.assign(text);
    all[n++].color = color;
  }
  for (const auto& r : runs) {
    all[n].text.assign(r.text);
    all[n++].color = r.color * Color{1, 1, 1, color.a};
  }
  float px =
      characterSize * std::fabs(transform().lossyScale().y) * painter.camera().pixelsPerUnit();
  painter.DrawText(all, painter.ToScreen(transform().position()), px, anchor);
}

}  // namespace engine
