#pragma once
// Text in the world at its object's position (rotation is not applied).

#include <string>
#include <vector>

#include "engine/render/renderer.h"

namespace engine {

class TextRenderer : public Renderer {
 public:
  std::string text;
  Color color = Color::white();
  float characterSize = 0.3f;  // line height in world units, times the object's scale
  TextAnchor anchor = TextAnchor::MiddleCenter;
  // Coloured pieces drawn after `text`, each in its own colour.
  std::vector<TextRun> runs;

  void Draw(Canvas& painter) const override;

 private:
  mutable std::vector<TextRun> drawRuns_;  // kept between frames
};

}  // namespace engine
