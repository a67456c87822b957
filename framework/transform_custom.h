#pragma once
// Changing one part of a transform's placement (Velkor library). Position
// means the world position, LocalPosition the one relative to the parent;
// Euler angles are degrees. Setting one component keeps the other two of the
// same property; adding adds component by component.

#include "engine/core/game_object.h"

namespace Velkor {

class TransformCustom {
 public:
  using T = engine::Transform;

  static void SetPosition(T& t, float x, float y, float z) { Set(t, kPosition, {x, y, z}); }
  static void SetPositionX(T& t, float v) { SetOne(t, kPosition, 0, v); }
  static void SetPositionY(T& t, float v) { SetOne(t, kPosition, 1, v); }
  static void SetPositionZ(T& t, float v) { SetOne(t, kPosition, 2, v); }
  static void AddPosition(T& t, float x, float y, float z) { Add(t, kPosition, {x, y, z}); }
  static void AddPositionX(T& t, float v) { AddOne(t, kPosition, 0, v); }
  static void AddPositionY(T& t, float v) { AddOne(t, kPosition, 1, v); }
  static void AddPositionZ(T& t, float v) { AddOne(t, kPosition, 2, v); }

  static void SetLocalPosition(T& t, float x, float y, float z) {
    Set(t, kLocalPosition, {x, y, z});
  }
  static void SetLocalPositionX(T& t, float v) { SetOne(t, kLocalPosition, 0, v); }
  static void SetLocalPositionY(T& t, float v) { SetOne(t, kLocalPosition, 1, v); }
  static void SetLocalPositionZ(T& t, float v) { SetOne(t, kLocalPosition, 2, v); }
  static void AddLocalPosition(T& t, float x, float y, float z) {
    Add(t, kLocalPosition, {x, y, z});
  }
  static void AddLocalPositionX(T& t, float v) { AddOne(t, kLocalPosition, 0, v); }
  static void AddLocalPositionY(T& t, float v) { AddOne(t, kLocalPosition, 1, v); }
  static void AddLocalPositionZ(T& t, float v) { AddOne(t, kLocalPosition, 2, v); }

  static void SetLocalScale(T& t, float x, float y, float z) { Set(t, kLocalScale, {x, y, z}); }
  static void SetLocalScaleX(T& t, float v) { SetOne(t, kLocalScale, 0, v); }
  static void SetLocalScaleY(T& t, float v) { SetOne(t, kLocalScale, 1, v); }
  static void SetLocalScaleZ(T& t, float v) { SetOne(t, kLocalScale, 2, v); }
  static void AddLocalScale(T& t, float x, float y, float z) { Add(t, kLocalScale, {x, y, z}); }
  static void AddLocalScaleX(T& t, float v) { AddOne(t, kLocalScale, 0, v); }
  static void AddLocalScaleY(T& t, float v) { AddOne(t, kLocalScale, 1, v); }
  static void AddLocalScaleZ(T& t, float v) { AddOne(t, kLocalScale, 2, v); }

  static void SetEulerAngles(T& t, float x, float y, float z) { Set(t, kEuler, {x, y, z}); }
  static void SetEulerAnglesX(T& t, float v) { SetOne(t, kEuler, 0, v); }
  static void SetEulerAnglesY(T& t, float v) { SetOne(t, kEuler, 1, v); }
  static void SetEulerAnglesZ(T& t, float v) { SetOne(t, kEuler, 2, v); }
  static void AddEulerAngles(T& t, float x, float y, float z) { Add(t, kEuler, {x, y, z}); }
  static void AddEulerAnglesX(T& t, float v) { AddOne(t, kEuler, 0, v); }
  static void AddEulerAnglesY(T& t, float v) { AddOne(t, kEuler, 1, v); }
  static void AddEulerAnglesZ(T& t, float v) { AddOne(t, kEuler, 2, v); }

  static void SetLocalEulerAngles(T& t, float x, float y, float z) {
    Set(t, kLocalEuler, {x, y, z});
  }
  static void SetLocalEulerAnglesX(T& t, float v) { SetOne(t, kLocalEuler, 0, v); }
  static void SetLocalEulerAnglesY(T& t, float v) { SetOne(t, kLocalEuler, 1, v); }
  static void SetLocalEulerAnglesZ(T& t, float v) { SetOne(t, kLocalEuler, 2, v); }
  static void AddLocalEulerAngles(T& t, float x, float y, float z) {
    Add(t, kLocalEuler, {x, y, z});
  }
  static void AddLocalEulerAnglesX(T& t, float v) { AddOne(t, kLocalEuler, 0, v); }
  static void AddLocalEulerAnglesY(T& t, float v) { AddOne(t, kLocalEuler, 1, v); }
  static void AddLocalEulerAnglesZ(T& t, float v) { AddOne(t, kLocalEuler, 2, v); }

  static engine::Vector3 vector3;  // scratch value

 private:
  struct Property {
    engine::Vector3 (T::*get)() const;
    void (T::*set)(engine::Vector3);
  };
  static constexpr Property kPosition{&T::position, &T::set_position};
  static constexpr Property kLocalPosition{&T::localPosition, &T::set_localPosition};
  static constexpr Property kLocalScale{&T::localScale, &T::set_localScale};
  static constexpr Property kEuler{&T::eulerAngles, &T::set_eulerAngles};
  static constexpr Property kLocalEuler{&T::localEulerAngles, &T::set_localEulerAngles};

  static void Set(T& t, const Property& p, engine::Vector3 v);
  static void SetOne(T& t, const Property& p, int axis, float v);
  static void Add(T& t, const Property& p, engine::Vector3 v);
  static void AddOne(T& t, const Property& p, int axis, float v);
};

}  // namespace Velkor
