#include "engine/ui/layout.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/ui/widget.h"

namespace engine::ui {

namespace {

// What a chain of transforms does to a point: a linear part (its columns)
// and an offset. Carried down the hierarchy, it turns every widget's
// corners into the bounds' units with one product per object, not a walk
// to the root and back per corner.
struct PointMap {
  Vector3 cx{1, 0, 0}, cy{0, 1, 0}, cz{0, 0, 1}, offset;

  Vector3 Linear(Vector3 v) const { return cx * v.x + cy * v.y + cz * v.z; }
  Vector3 Apply(Vector3 p) const { return Linear(p) + offset; }
  // This map after the transform's own (local) one.
  PointMap Then(const Transform& t) const {
    Quaternion r = t.localRotation();
    Vector3 s = t.localScale();
    return {Linear(r * Vector3(s.x, 0, 0)), Linear(r * Vector3(0, s.y, 0)),
            Linear(r * Vector3(0, 0, s.z)), Apply(t.localPosition())};
  }
};

// From `t`'s local units to `top`'s (world units when `top` is null); `top`
// must be `t` or one of its ancestors.
PointMap MapUpTo(const Transform& t, const Transform* top) {
  if (&t == top) return {};
  PointMap above = t.parent() ? MapUpTo(*t.parent(), top) : PointMap{};
  return above.Then(t);
}

struct Bounds {
  bool any = false;
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  void Add(Vector3 p) {
    if (!any) x0 = x1 = p.x, y0 = y1 = p.y;
    any = true;
    x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
  }
};

// Grows the box by every enabled widget of `g` and its active descendants,
// `m` taking `g`'s local units to the box's (and `relativeTo` the rest of
// the way when the box's transform is no ancestor). Walks the hierarchy
// directly, allocating nothing: scroll views ask every frame.
void GrowBounds(const PointMap& m, const Transform* relativeTo, const GameObject& g, Bounds& b) {
  if (!g.activeInHierarchy()) return;
  for (const auto& c : g.components()) {
    auto* w = dynamic_cast<const Widget*>(c.get());
    if (!w || !w->alive() || !w->enabled()) continue;
    Rect r = w->drawingDimensions();
    for (Vector3 corner : {Vector3(r.xMin(), r.yMin()), Vector3(r.xMax(), r.yMax()),
                           Vector3(r.xMin(), r.yMax()), Vector3(r.xMax(), r.yMin())}) {
      Vector3 p = m.Apply(corner);
      b.Add(relativeTo ? relativeTo->InverseTransformPoint(p) : p);
    }
  }
  for (const Transform* ch : g.transform().children())
    GrowBounds(m.Then(*ch), relativeTo, *ch->gameObject(), b);
}
}  // namespace

Rect RelativeBounds(const Transform& relativeTo, const GameObject& content, bool& any) {
  Bounds b;
  if (content.transform().IsChildOf(&relativeTo))
    GrowBounds(MapUpTo(content.transform(), &relativeTo), nullptr, content, b);
  else  // through world space
    GrowBounds(MapUpTo(content.transform(), nullptr), &relativeTo, content, b);
  any = b.any;
  return {b.x0, b.y0, b.x1 - b.x0, b.y1 - b.y0};
}

std::vector<Transform*> LayoutChildren(const Transform& parent, bool sorted, bool hideInactive) {
  std::vector<Transform*> out;
  for (Transform* c : parent.children())
    if (!hideInactive || c->gameObject()->activeSelf()) out.push_back(c);
  if (sorted)
    std::stable_sort(out.begin(), out.end(), [](Transform* a, Transform* b) {
      return a->gameObject()->name() < b->gameObject()->name();
    });
  return out;
}

void Grid::Reposition() {
  int i = 0;
  for (Transform* c : LayoutChildren(transform(), sorted, hideInactive)) {
    int along = maxPerLine > 0 ? i % maxPerLine : i;
    int across = maxPerLine > 0 ? i / maxPerLine : 0;
    bool rows = arrangement == Arrangement::Horizontal;
    float x = (rows ? along : across) * cellWidth;
    float y = -(rows ? across : along) * cellHeight;
    c->set_localPosition({x, y, c->localPosition().z});
    ++i;
  }
  Execute(onReposition);
}

void Table::Reposition() {
  std::vector<Transform*> kids = LayoutChildren(transform(), sorted, hideInactive);
  int perRow = columns > 0 ? columns : std::max<int>(1, int(kids.size()));
  std::vector<Rect> bounds;
  std::vector<float> colWidth(perRow, 0), rowHeight((kids.size() + perRow - 1) / perRow, 0);
  for (size_t i = 0; i < kids.size(); ++i) {
    bool any = false;
    Rect b = RelativeBounds(*kids[i], *kids[i]->gameObject(), any);
    bounds.push_back(b);
    colWidth[i % perRow] = std::max(colWidth[i % perRow], b.width);
    rowHeight[i / perRow] = std::max(rowHeight[i / perRow], b.height);
  }
  float y = 0;
  for (size_t row = 0; row < rowHeight.size(); ++row) {
    float x = 0;
    for (int col = 0; col < perRow; ++col) {
      size_t i = row * perRow + col;
      if (i >= kids.size()) break;
      const Rect& b = bounds[i];
      Vector3 p = kids[i]->localPosition();
      p.x = x + padding.x - b.xMin();
      // Down: top edges on the row's top; up: bottom edges on the row's bottom.
      p.y = direction == Direction::Down ? y - padding.y - b.yMax() : y + padding.y - b.yMin();
      kids[i]->set_localPosition(p);
      x += colWidth[col] + 2 * padding.x;
    }
    float h = rowHeight[row] + 2 * padding.y;
    y += direction == Direction::Down ? -h : h;
  }
  Execute(onReposition);
}

}  // namespace engine::ui
