/*
 * Lays pictures out in a grid of ten columns and paints each over a checked square with its name
 * below. A first pass gives every entry a spot and every heading a top, which settles the sheet's
 * height before the image is made. A second pass draws the headings, then each entry's checks,
 * picture and name. The spots run parallel to the entries, so both passes must walk them in the
 * same order.
 */
#include "tools/contact_sheet.h"

#include <algorithm>
#include <cmath>

#include "engine/render/font.h"

namespace art {
namespace {

constexpr int kColumns = 10;
constexpr int kCell = 132;     // cell width and picture room
constexpr int kPicture = 112;  // largest side a picture is shown at
constexpr int kNameHeight = 30;
constexpr int kHeading = 28;
constexpr engine::Pixel kGround{236, 232, 224, 255};

// The picture shrunk by `scale` (at most 1), each pixel the mean of the
// source pixels it covers, weighted by their alpha.
engine::Image Shrunk(const engine::Image& from, float scale) {
  const int w = std::max(1, int(std::round(float(from.width()) * scale)));
  const int h = std::max(1, int(std::round(float(from.height()) * scale)));
  engine::Image to(w, h);
  for (int y = 0; y < h; ++y) {
    // Integer bounds share the source rows out without gaps: 5 rows shrunk to 2 give rows 0-1 and
    // 2-4. The max keeps at least one row in each range.
    const int y0 = y * from.height() / h, y1 = std::max(y0 + 1, (y + 1) * from.height() / h);
    for (int x = 0; x < w; ++x) {
      const int x0 = x * from.width() / w, x1 = std::max(x0 + 1, (x + 1) * from.width() / w);
      double r = 0, g = 0, b = 0, a = 0;
      for (int sy = y0; sy < y1; ++sy)
        for (int sx = x0; sx < x1; ++sx) {
          const engine::Pixel p = from.at(sx, sy);
          r += p.r * p.a, g += p.g * p.a, b += p.b * p.a, a += p.a;
        }
      const double n = double((x1 - x0) * (y1 - y0));
      // Colour is divided by the summed alpha, but alpha by the pixel count. An opaque red pixel
      // beside a clear one gives full red at alpha 128, not a darkened red. A block with no alpha
      // is skipped, as the division would be by zero.
      if (a > 0)
        to.at(x, y) = {uint8_t(r / a + 0.5), uint8_t(g / a + 0.5), uint8_t(b / a + 0.5),
                       uint8_t(a / n + 0.5)};
    }
  }
  return to;
}

void Checker(engine::Image& sheet, int x0, int y0, int w, int h) {
  for (int y = y0; y < y0 + h; ++y)
    for (int x = x0; x < x0 + w; ++x) {
      // Squares of 8 pixels are counted from the area's own corner, so each cell starts with the
      // same light square.
      const bool dark = ((x - x0) / 8 + (y - y0) / 8) % 2;
      sheet.at(x, y) = dark ? engine::Pixel{200, 200, 200, 255} : engine::Pixel{250, 250, 250, 255};
    }
}

void Over(engine::Image& sheet, const engine::Image& picture, int x0, int y0) {
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x) {
      const engine::Pixel p = picture.at(x, y);
      if (p.a) engine::BlendOver(sheet.at(x0 + x, y0 + y), engine::ToColor(p));
    }
}

void Text(engine::Image& sheet, const std::string& text, int x, int y, int w, float size,
          float align) {
  engine::Font* font = engine::Font::Default();
  if (!font) return;
  float px = size;
  // A name 256 wide at size 12 in a width of 128 would come to 6, so it stops at 7 and the clip
  // takes the rest.
  if (float tw = font->Measure(text, px).x; tw > float(w)) px = std::max(7.0f, px * float(w) / tw);
  const engine::Rect clip{float(x), float(y), float(w), kNameHeight};
  // The width is measured again because px may have shrunk; an align of 0.5 centres the text.
  const float left =
      align > 0 ? float(x) + (float(w) - font->Measure(text, px).x) * align : float(x);
  font->Draw(sheet, {{text, engine::Color{0.1f, 0.1f, 0.12f, 1}}}, {std::round(left), float(y)}, px,
             clip, 0, true);
}

}  // namespace

engine::Image ContactSheet(const std::vector<SheetEntry>& entries) {
  // Lay out first: a heading starts a new row.
  struct Spot {
    int x, y;
  };
  std::vector<Spot> spots;
  std::vector<std::pair<std::string, int>> headings;
  // Starts one row above the sheet, at -162, so the first heading lands at 0 and its pictures at
  // 28.
  int column = kColumns, y = -kCell - kNameHeight;
  std::string group;
  for (size_t i = 0; i < entries.size(); ++i) {
    // The test for i == 0 gives the first entry a heading even when its group name is empty. Only
    // neighbours are compared, so a group that comes back later gets another heading.
    if (i == 0 || entries[i].group != group) {
      group = entries[i].group;
      y += kCell + kNameHeight;
      headings.emplace_back(group, y);
      y += kHeading;
      column = 0;
    } else if (column == kColumns) {
      y += kCell + kNameHeight;
      column = 0;
    }
    spots.push_back({column * kCell, y});
    ++column;
  }
  // With no entries y is still -162 and the sum would be 0, hence the height of 1.
  const int height = entries.empty() ? 1 : y + kCell + kNameHeight;
  engine::Image sheet(kColumns * kCell, height, kGround);
  for (const auto& [name, top] : headings)
    Text(sheet, name, 6, top + 4, kColumns * kCell - 12, 18, 0);
  for (size_t i = 0; i < entries.size(); ++i) {
    const engine::Image& p = entries[i].picture;
    const int room = kPicture;
    const int x = spots[i].x + (kCell - room) / 2, top = spots[i].y + (kCell - room) / 2;
    Checker(sheet, x, top, room, room);
    if (!p.empty()) {
      const float scale = std::min(1.0f, float(room) / float(std::max(p.width(), p.height())));
      // A 224×56 picture has scale 0.5 and becomes 112×28, then sits 42 pixels down in its square.
      const engine::Image shown = scale < 1 ? Shrunk(p, scale) : p;
      Over(sheet, shown, x + (room - shown.width()) / 2, top + (room - shown.height()) / 2);
    }
    Text(sheet, entries[i].name, spots[i].x + 2, spots[i].y + kCell, kCell - 4, 12, 0.5f);
  }
  return sheet;
}

}  // namespace art
