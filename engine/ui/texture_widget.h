#pragma once
// A widget that shows a whole picture made at run time: PNG bytes (a
// download) or a PNG file (a saved photo), stretched over the rectangle.

#include <memory>
#include <string>

#include "engine/render/image.h"
#include "engine/render/sprite.h"
#include "engine/ui/widget.h"

namespace engine::ui {

class TextureWidget : public Widget {
 public:
  // Each gives false and keeps the old picture when the data is no PNG.
  bool LoadBytes(const std::string& pngBytes);
  bool LoadFile(const std::string& path);
  void SetImage(Image image);
  void Clear() { sprite_.reset(); }

  bool hasPicture() const { return sprite_ != nullptr; }
  // Sizes the widget to the picture's pixels.
  void MakePixelPerfect() override;

 protected:
  void OnDraw(Canvas& painter, const Affine2& m, Color tint) const override;
  bool OnReach(const CameraView& painter, const Affine2& m, Rect& screen) const override;
  bool OnCovers(const CameraView& painter, const Affine2& m, Color tint, const Rect* clip,
                long long least, PixelRect& out) const override;

 private:
  std::shared_ptr<Sprite> sprite_;
};

// A plain box of one colour on a new child object.
TextureWidget* SolidBox(GameObject* parent, const std::string& name, Color color, int w, int h);

}  // namespace engine::ui
