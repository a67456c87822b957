/*
 * Builds the world outlines of 2D colliders and does the geometry on them: overlap, containment,
 * ray hits and the push that separates two shapes. The shape functions work on plain Shape2D
 * values and know nothing of components. Collider2D::WorldShape supplies those values from a
 * cache, which it refreshes through the BuildShape and FieldsChanged of the concrete collider.
 * Contact handling relies on the cache's version number to tell whether an outline has changed.
 */
#include "engine/physics/collider2d.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/physics/physics2d.h"

namespace engine {

Rect Shape2D::Bounds() const {
  if (circle) return {center.x - radius, center.y - radius, 2 * radius, 2 * radius};
  if (points.empty()) return {};
  float x0 = points[0].x, x1 = x0, y0 = points[0].y, y1 = y0;
  for (auto p : points) {
    x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

namespace {
float Cross(Vector2 a, Vector2 b) {
  return a.x * b.y - a.y * b.x;
}

bool SegmentsIntersect(Vector2 p1, Vector2 p2, Vector2 q1, Vector2 q2) {
  auto side = [](Vector2 a, Vector2 b, Vector2 c) { return Cross(b - a, c - a); };
  auto onSeg = [](Vector2 a, Vector2 b, Vector2 c) {
    return std::min(a.x, b.x) <= c.x && c.x <= std::max(a.x, b.x) && std::min(a.y, b.y) <= c.y &&
           c.y <= std::max(a.y, b.y);
  };
  float d1 = side(q1, q2, p1), d2 = side(q1, q2, p2), d3 = side(p1, p2, q1), d4 = side(p1, p2, q2);
  // A true crossing: the ends of each segment lie strictly on opposite sides of the other.
  if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0)))
    return true;
  // A zero means the end lies on the other segment's line; it touches only if it is also within
  // that segment's extent. This covers shared corners and collinear overlap.
  return (d1 == 0 && onSeg(q1, q2, p1)) || (d2 == 0 && onSeg(q1, q2, p2)) ||
         (d3 == 0 && onSeg(p1, p2, q1)) || (d4 == 0 && onSeg(p1, p2, q2));
}

float SegmentDistance(Vector2 p, Vector2 a, Vector2 b) {
  Vector2 ab = b - a;
  float len = ab.sqrMagnitude();
  // Clamped so that the nearest point stays on the segment: for a = (0, 0), b = (2, 0) and p = (5,
  // 1), 10 / 4 = 2.5 becomes 1, which is b. An edge of zero length is treated as the point a.
  float t = len > 0 ? std::clamp(Vector2::Dot(p - a, ab) / len, 0.0f, 1.0f) : 0;
  return Vector2::Distance(p, a + ab * t);
}

template <class Fn>
void ForEachEdge(const std::vector<Vector2>& pts, Fn fn) {
  // The modulo closes the outline by joining the last corner to the first.
  for (size_t i = 0; i < pts.size(); ++i) fn(pts[i], pts[(i + 1) % pts.size()]);
}

bool PolygonContains(const std::vector<Vector2>& pts, Vector2 p) {
  bool in = false;
  ForEachEdge(pts, [&](Vector2 a, Vector2 b) {
    // Counts the edges crossed to the right of p; an odd number means inside. Comparing with > on
    // both ends counts a shared corner once and skips horizontal edges, so b.y - a.y is never zero
    // in the division.
    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) in = !in;
  });
  if (in) return true;
  bool onEdge = false;  // the outline itself counts as inside
  ForEachEdge(pts, [&](Vector2 a, Vector2 b) { onEdge |= SegmentDistance(p, a, b) < 1e-6f; });
  return onEdge;
}

bool CirclePolygon(const Shape2D& c, const Shape2D& poly) {
  // Needed for a small circle deep inside a large polygon, where no edge is within the radius.
  if (PolygonContains(poly.points, c.center)) return true;
  bool hit = false;
  ForEachEdge(poly.points,
              [&](Vector2 a, Vector2 b) { hit |= SegmentDistance(c.center, a, b) <= c.radius; });
  return hit;
}
}  // namespace

bool ShapeContains(const Shape2D& s, Vector2 p) {
  if (s.circle) return Vector2::Distance(s.center, p) <= s.radius;
  return s.points.size() >= 3 && PolygonContains(s.points, p);
}

bool ShapesOverlap(const Shape2D& a, const Shape2D& b) {
  if (a.circle && b.circle) return Vector2::Distance(a.center, b.center) <= a.radius + b.radius;
  if (a.circle) return b.points.size() >= 3 && CirclePolygon(a, b);
  if (b.circle) return a.points.size() >= 3 && CirclePolygon(b, a);
  if (a.points.size() < 3 || b.points.size() < 3) return false;
  bool cross = false;
  ForEachEdge(a.points, [&](Vector2 p1, Vector2 p2) {
    if (cross) return;
    ForEachEdge(b.points,
                [&](Vector2 q1, Vector2 q2) { cross |= SegmentsIntersect(p1, p2, q1, q2); });
  });
  // Without crossing edges, shapes overlap only when one lies wholly inside the other, and then
  // one corner is enough to tell.
  return cross || PolygonContains(a.points, b.points[0]) || PolygonContains(b.points, a.points[0]);
}

namespace {
// The axis must have unit length, because the radius is added to the projected centre unscaled.
void Project(const Shape2D& s, Vector2 axis, float& lo, float& hi) {
  if (s.circle) {
    float c = Vector2::Dot(s.center, axis);
    lo = c - s.radius, hi = c + s.radius;
    return;
  }
  lo = hi = Vector2::Dot(s.points[0], axis);
  for (auto p : s.points) {
    float d = Vector2::Dot(p, axis);
    lo = std::min(lo, d), hi = std::max(hi, d);
  }
}

void AddEdgeNormals(const Shape2D& s, std::vector<Vector2>& axes) {
  if (s.circle) return;
  ForEachEdge(s.points, [&](Vector2 a, Vector2 b) {
    // Repeated corners give an edge without direction, which has no normal to offer.
    Vector2 e = b - a;
    if (e.sqrMagnitude() > 0) axes.push_back(Vector2{-e.y, e.x}.normalized());
  });
}

// From a circle's centre toward the nearest corner of a polygon.
void AddCornerAxis(const Shape2D& c, const Shape2D& poly, std::vector<Vector2>& axes) {
  // Applies to a circle and a polygon in this order only; the caller tries both orders. Edge
  // normals alone would report an overlap where a circle is merely near a corner.
  if (!c.circle || poly.circle || poly.points.empty()) return;
  Vector2 best = poly.points[0];
  for (auto p : poly.points)
    if ((p - c.center).sqrMagnitude() < (best - c.center).sqrMagnitude()) best = p;
  Vector2 d = best - c.center;
  if (d.sqrMagnitude() > 0) axes.push_back(d.normalized());
}
}  // namespace

bool ShapePenetration(const Shape2D& a, const Shape2D& b, Vector2& push) {
  push = {};
  auto usable = [](const Shape2D& s) { return s.circle || s.points.size() >= 3; };
  if (!usable(a) || !usable(b)) return false;
  static thread_local std::vector<Vector2> axes;  // scratch: nothing allocates at rest
  axes.clear();
  if (a.circle && b.circle) {
    Vector2 d = a.center - b.center;
    // Circles with the same centre have no direction between them, so x is taken, and the push is
    // the sum of the radii.
    axes.push_back(d.sqrMagnitude() > 0 ? d.normalized() : Vector2{1, 0});
  }
  AddEdgeNormals(a, axes);
  AddEdgeNormals(b, axes);
  AddCornerAxis(a, b, axes);
  AddCornerAxis(b, a, axes);
  float best = -1;
  for (Vector2 axis : axes) {
    float a0, a1, b0, b1;
    Project(a, axis, a0, a1);
    Project(b, axis, b0, b1);
    float toLow = a1 - b0;   // move a by -axis
    float toHigh = b1 - a0;  // move a by +axis
    float depth = std::min(toLow, toHigh);
    // One axis with a gap, or with mere contact, proves the shapes apart, so a push found on an
    // earlier axis is dropped.
    if (depth <= 0) {
      push = {};
      return false;
    }
    if (best < 0 || depth < best) {
      best = depth;
      // The shorter way out along this axis. For unit circles with a at x = 1.5 and b at 0, the
      // spans are 0.5 to 2.5 and -1 to 1: toLow is 3.5, toHigh is 0.5, and a moves by +0.5.
      push = toLow < toHigh ? axis * -toLow : axis * toHigh;
    }
  }
  return best > 0;
}

float RayToShape(const Shape2D& s, Vector2 o, Vector2 d) {
  if (ShapeContains(s, o)) return 0;
  if (s.circle) {
    Vector2 m = o - s.center;
    // With a unit direction the hit solves t * t + 2 * b * t + c = 0, so no leading factor is
    // needed.
    float b = Vector2::Dot(m, d), c = m.sqrMagnitude() - s.radius * s.radius;
    float disc = b * b - c;
    if (disc < 0) return -1;
    // The smaller root is the entry point. The origin is outside by now, so a negative value means
    // the circle lies behind the ray.
    float t = -b - std::sqrt(disc);
    return t >= 0 ? t : -1;
  }
  float best = -1;
  ForEachEdge(s.points, [&](Vector2 a, Vector2 b) {
    Vector2 e = b - a;
    float den = Cross(d, e);
    if (std::fabs(den) < 1e-12f) return;
    // Solves o + d * t = a + e * u; u from 0 to 1 keeps the hit on the edge, t >= 0 keeps it ahead
    // of the origin.
    float t = Cross(a - o, e) / den, u = Cross(a - o, d) / den;
    if (t >= 0 && u >= 0 && u <= 1 && (best < 0 || t < best)) best = t;
  });
  return best;
}

Collider2D::Collider2D() = default;

void Collider2D::OnDisable() {
  Physics2D::EndContacts(this);
}

// Compares outlines only: enabled state, layers and triggers play no part.
bool Collider2D::IsTouching(const Collider2D& other) const {
  return ShapesOverlap(WorldShape(), other.WorldShape());
}

bool Collider2D::Participates() const {
  return alive() && gameObject() && isActiveAndEnabled();
}

const Shape2D& Collider2D::WorldShape() const {
  uint64_t stamp = transform().worldChangeStamp();
  bool fieldsChanged = FieldsChanged();  // always asked: it remembers them
  ShapeCache& c = cache_;
  if (c.valid && !fieldsChanged && c.stamp == stamp && c.offset == offset) return c.shape;
  BuildShape(c.shape);
  c.bounds = c.shape.Bounds();
  c.offset = offset;
  c.stamp = stamp;
  c.valid = true;
  // ContactPairs::Compare takes unchanged versions as proof that a touching pair still touches, so
  // each rebuild has to raise this number.
  ++c.version;
  return c.shape;
}

Rect Collider2D::bounds() const {
  // Called for its effect: it refreshes cache_.bounds if the collider has changed.
  WorldShape();
  return cache_.bounds;
}

namespace {
Vector2 World(const Transform& t, Vector2 local) {
  return t.TransformPoint(local);
}

// Compares and remembers in one step.
template <class T>
bool Changed(T& remembered, const T& now) {
  if (remembered == now) return false;
  remembered = now;
  return true;
}
}  // namespace

void BoxCollider2D::BuildShape(Shape2D& s) const {
  Vector2 h = size * 0.5f;
  const Transform& t = transform();
  s.circle = false;
  s.points.resize(4);
  // The corners run around the box, since neighbours in the list become edges. Each is transformed
  // on its own, so rotation and uneven scale carry over.
  s.points[0] = World(t, offset + Vector2{-h.x, -h.y});
  s.points[1] = World(t, offset + Vector2{h.x, -h.y});
  s.points[2] = World(t, offset + Vector2{h.x, h.y});
  s.points[3] = World(t, offset + Vector2{-h.x, h.y});
}

bool BoxCollider2D::FieldsChanged() const {
  return Changed(builtSize_, size);
}

void CircleCollider2D::BuildShape(Shape2D& s) const {
  s.circle = true;
  s.points.clear();
  s.center = World(transform(), offset);
  Vector3 sc = transform().lossyScale();
  // The outline stays a circle under uneven scale: radius 0.5 with scale (2, -3) gives 1.5. The
  // absolute values keep a mirrored object's scale from turning the radius negative.
  s.radius = radius * std::max(std::fabs(sc.x), std::fabs(sc.y));
}

bool CircleCollider2D::FieldsChanged() const {
  return Changed(builtRadius_, radius);
}

void PolygonCollider2D::BuildShape(Shape2D& s) const {
  s.circle = false;
  s.points.resize(points.size());
  for (size_t i = 0; i < points.size(); ++i) s.points[i] = World(transform(), points[i] + offset);
}

bool PolygonCollider2D::FieldsChanged() const {
  // Compares corner by corner, so editing a single point in place is noticed at the next call.
  return Changed(builtPoints_, points);
}

}  // namespace engine
