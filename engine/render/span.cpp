#include "engine/render/span.h"

#include <cmath>

namespace engine {
namespace {
float Unit(float v) {
  return std::clamp(v, 0.0f, 1.0f);
}
uint32_t Fixed(float v) {
  return uint32_t(std::lround(v));
}
}  // namespace

PremulColor PremulColor::From(const Color& c) {
  float a = Unit(c.a);
  float k = 255.0f * 65536.0f * a;
  return {Fixed(Unit(c.r) * k), Fixed(Unit(c.g) * k), Fixed(Unit(c.b) * k),
          Fixed((1 - a) * 65536.0f)};
}

CoverageColor CoverageColor::From(const Color& c) {
  return {Fixed(Unit(c.r) * 255 * 256), Fixed(Unit(c.g) * 255 * 256), Fixed(Unit(c.b) * 255 * 256),
          Fixed(Unit(c.a) * 65536.0f * 256.0f / 255.0f)};
}

void TexelLut::Build(const Color& tint) {
  for (int v = 0; v < 256; ++v) {
    Pixel p = ToPixel(Color{float(v) / 255.0f * tint.r, float(v) / 255.0f * tint.g,
                            float(v) / 255.0f * tint.b, 1});
    r[v] = p.r;
    g[v] = p.g;
    b[v] = p.b;
  }
}

TexelTint TexelTint::From(const Color& c) {
  return {Fixed(Unit(c.r) * 65536.0f), Fixed(Unit(c.g) * 65536.0f), Fixed(Unit(c.b) * 65536.0f),
          Fixed(Unit(c.a) * 65536.0f * 256.0f / 255.0f)};
}

}  // namespace engine
