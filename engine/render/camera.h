#pragma once
// Orthographic cameras. Screen positions are pixels from the bottom left of
// the frame; viewport positions are fractions (0 to 1) of a camera's own
// rectangle. A camera looks along +z from its transform's position.

#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/tracked.h"

namespace engine {

struct Ray {
  Vector3 origin;
  Vector3 direction{0, 0, 1};
  Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

enum class CameraClearFlags { SolidColor, Depth, Nothing };

class Camera : public Behaviour, public Tracked<Camera> {
 public:
  Camera();

  float orthographicSize = 5;  // half the view's height in world units
  float depth = 0;             // higher depths draw later, on top
  int cullingMask = ~0;        // object layers this camera draws
  Rect rect{0, 0, 1, 1};       // viewport rectangle, fractions of the screen
  Color backgroundColor{0.19f, 0.3f, 0.47f, 1};
  CameraClearFlags clearFlags = CameraClearFlags::SolidColor;

  // The first enabled camera tagged "MainCamera"; nullptr when none.
  static Camera* main();
  // Enabled cameras on active objects, lowest depth first.
  static std::vector<Camera*> allCameras();
  // The same into `out`, whose memory is reused.
  static void CollectCameras(std::vector<Camera*>& out);

  Rect pixelRect() const;
  int pixelWidth() const;
  int pixelHeight() const;
  float aspect() const;
  // Screen pixels per world unit.
  float pixelsPerUnit() const;

  Vector3 WorldToScreenPoint(Vector3 world) const;   // z: distance in front of the camera
  Vector3 ScreenToWorldPoint(Vector3 screen) const;  // screen z: distance in front
  Vector3 WorldToViewportPoint(Vector3 world) const;
  Vector3 ViewportToWorldPoint(Vector3 viewport) const;
  Vector3 ScreenToViewportPoint(Vector3 screen) const;
  Vector3 ViewportToScreenPoint(Vector3 viewport) const;
  Ray ScreenPointToRay(Vector3 screen) const;
  Ray ViewportPointToRay(Vector3 viewport) const;
};

}  // namespace engine
