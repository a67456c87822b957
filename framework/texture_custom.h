#pragma once
// Turning encoded picture bytes (PNG or JPEG, in a byte array or a text
// asset) into a new texture that the caller owns.

#include <memory>
#include <string>

#include "framework/text_asset.h"
#include "framework/texture2d.h"

namespace framework_detail {
struct TextureOps {
  // Null for absent or empty bytes; otherwise a 1 x 1 texture without
  // mipmaps that takes the decoded picture's size. Bytes that are no picture
  // leave it 1 x 1.
  static std::unique_ptr<Texture2D> BytesToTexture2D(const std::string* bytes, TextureFormat format,
                                                     FilterMode filter);
  static std::unique_ptr<Texture2D> BytesToTexture2D(const std::string* bytes, FilterMode filter);
  static std::unique_ptr<Texture2D> ToTexture2D(const TextAsset* asset, TextureFormat format,
                                                FilterMode filter);
  static std::unique_ptr<Texture2D> ToTexture2D(const TextAsset* asset, FilterMode filter);
  static std::unique_ptr<Texture2D> BytesAssetToTexture2D(const TextAsset* asset,
                                                          FilterMode filter);
  static std::unique_ptr<Texture2D> BytesToTexture2D(const TextAsset* asset, FilterMode filter);
};
}  // namespace framework_detail

namespace Tarnwick::Basic {
class Texture : public framework_detail::TextureOps {};
}  // namespace Tarnwick::Basic

namespace Velkor {
class TextureCustom : public framework_detail::TextureOps {};

class ByteCustom {
 public:
  // As BytesToTexture2D, but the texture is ARGB32 whatever the format.
  static std::unique_ptr<Texture2D> ToTexture2D(const std::string* bytes, TextureFormat format,
                                                FilterMode filter);
  static std::unique_ptr<Texture2D> ToTexture2D(const std::string* bytes);  // trilinear
};
}  // namespace Velkor
