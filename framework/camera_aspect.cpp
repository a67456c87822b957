/*
 * Computes centred viewports that keep a design's aspect on the current screen, and fits a second
 * camera to the region between two markers. The GameObject overloads find the camera and pass it
 * to the Camera overload, which writes the rect. Aspect repeats this in Update, so a resolution
 * change is picked up.
 */
#include "framework/camera_aspect.h"

#include "engine/render/screen.h"
#include "framework/debug.h"

namespace framework_detail {

engine::Rect AspectRule::Viewport(float W, float H, float w, float h) {
  // Both ratios are short side over long side, so they ignore orientation: 9 by 16 and 16 by 9
  // both give 0.5625.
  float rt = w > h ? h / w : w / h;
  float rs = W > H ? H / W : W / H;
  float vx = 1, vy = 1;
  // The design is less elongated than the screen, so the screen's long side gets the bars:
  // 1080x2400 with 9:16 gives vy = 1080 / 9 * 16 / 2400 = 0.8.
  if (rt > rs) {
    if (W > H)
      vx = H / h * w / W;
    else
      vy = W / w * h / H;
  } else if (w > h) {
    vy = W / w * h / H;
  } else if (w < h) {
    vx = H / h * w / W;
  }
  return {(1 - vx) * 0.5f, (1 - vy) * 0.5f, vx, vy};
}

void AspectRule::AdjustAspect(engine::Camera* camera, float width, float height) {
  if (!engine::IsAlive(camera)) {
    Debug::Log("cameraが設定されていません。");
    return;
  }
  camera->rect =
      Viewport(float(engine::Screen::width), float(engine::Screen::height), width, height);
}

void AspectRule::AdjustAspect(engine::Camera* camera) {
  AdjustAspect(camera, Width, Height);
}

void AspectRule::AdjustAspect(engine::GameObject* object, float width, float height) {
  if (!engine::IsAlive(object)) {
    Debug::Log("cameraが設定されていません。");
    return;
  }
  auto* camera = object->GetComponent<engine::Camera>();
  if (!camera) {
    Debug::Log("Cameraコンポーネントがアタッチされていません。");
    return;
  }
  AdjustAspect(camera, width, height);
}

void AspectRule::AdjustAspect(engine::GameObject* object) {
  AdjustAspect(object, Width, Height);
}

}  // namespace framework_detail

void Aspect::Awake() {
  Tarnwick::Basic::Camera::Aspect::AdjustAspect(target.get(), width, height);
}

void Aspect::Update() {
  Tarnwick::Basic::Camera::Aspect::AdjustAspect(target.get(), width, height);
}

void UIViewportCustom::Start() {
  mCam = GetComponent<engine::Camera>();
  if (!sourceCamera) sourceCamera = engine::Camera::main();
}

void UIViewportCustom::LateUpdate() {
  if (!topLeft || !bottomRight || !sourceCamera || !mCam) return;
  float W = float(engine::Screen::width), H = float(engine::Screen::height);
  engine::Vector3 tl = sourceCamera->WorldToScreenPoint(topLeft->transform().position());
  engine::Vector3 br = sourceCamera->WorldToScreenPoint(bottomRight->transform().position());
  // Screen y grows upward, so the lower marker gives the rect's origin.
  engine::Rect region{tl.x / W, br.y / H, (br.x - tl.x) / W, (tl.y - br.y) / H};
  engine::Rect source = sourceCamera->rect;
  // This compares viewport fractions, not pixels; a full 1 by 1 viewport takes the second branch,
  // which gives H as well.
  float D = source.height > source.width ? H : source.height * H;
  if (!(region == mCam->rect)) mCam->rect = region;
  float size = fullSize * (tl.y - br.y) / D;
  if (size != mCam->orthographicSize) mCam->orthographicSize = size;
}
