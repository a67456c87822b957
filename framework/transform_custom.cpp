#include "framework/transform_custom.h"

#include "framework/vector_axis.h"

namespace Velkor {

engine::Vector3 TransformCustom::vector3;

void TransformCustom::Set(T& t, const Property& p, engine::Vector3 v) {
  vector3 = v;
  (t.*p.set)(vector3);
}

void TransformCustom::SetOne(T& t, const Property& p, int axis, float v) {
  vector3 = WithAxis((t.*p.get)(), axis, v);
  (t.*p.set)(vector3);
}

void TransformCustom::Add(T& t, const Property& p, engine::Vector3 v) {
  vector3 = (t.*p.get)() + v;
  (t.*p.set)(vector3);
}

void TransformCustom::AddOne(T& t, const Property& p, int axis, float v) {
  vector3 = (t.*p.get)();
  vector3 = WithAxis(vector3, axis, Axis(vector3, axis) + v);
  (t.*p.set)(vector3);
}

}  // namespace Velkor
