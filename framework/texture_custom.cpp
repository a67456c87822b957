/*
 * Builds textures from encoded picture bytes. The overloads fill in a default format or unwrap a
 * text asset, and all end in the first BytesToTexture2D, which creates the texture, decodes into
 * it and sets the filter.
 */
#include "framework/texture_custom.h"

namespace framework_detail {

std::unique_ptr<Texture2D> TextureOps::BytesToTexture2D(const std::string* bytes,
                                                        TextureFormat format, FilterMode filter) {
  if (!bytes || bytes->empty()) return nullptr;
  auto t = std::make_unique<Texture2D>(1, 1, format, false);
  t->LoadImage(*bytes);
  // The constructor takes no filter, so without this line the texture would stay Bilinear.
  t->filterMode = filter;
  return t;
}

std::unique_ptr<Texture2D> TextureOps::BytesToTexture2D(const std::string* bytes,
                                                        FilterMode filter) {
  return BytesToTexture2D(bytes, TextureFormat::RGBA32, filter);
}

std::unique_ptr<Texture2D> TextureOps::ToTexture2D(const TextAsset* asset, TextureFormat format,
                                                   FilterMode filter) {
  if (!asset) return nullptr;
  // Passes the address of the asset's own string, so the bytes are not copied; an asset with empty
  // text gives null through the check there.
  return BytesToTexture2D(&asset->bytes(), format, filter);
}

std::unique_ptr<Texture2D> TextureOps::ToTexture2D(const TextAsset* asset, FilterMode filter) {
  return ToTexture2D(asset, TextureFormat::RGBA32, filter);
}

std::unique_ptr<Texture2D> TextureOps::BytesAssetToTexture2D(const TextAsset* asset,
                                                             FilterMode filter) {
  return ToTexture2D(asset, TextureFormat::RGBA32, filter);
}

// With this overload beside the one for strings, a bare nullptr as first argument is ambiguous and
// needs a typed pointer.
std::unique_ptr<Texture2D> TextureOps::BytesToTexture2D(const TextAsset* asset, FilterMode filter) {
  return ToTexture2D(asset, TextureFormat::RGBA32, filter);
}

}  // namespace framework_detail

namespace Velkor {

std::unique_ptr<Texture2D> ByteCustom::ToTexture2D(const std::string* bytes, TextureFormat,
                                                   FilterMode filter) {
  return framework_detail::TextureOps::BytesToTexture2D(bytes, TextureFormat::ARGB32, filter);
}

std::unique_ptr<Texture2D> ByteCustom::ToTexture2D(const std::string* bytes) {
  return ToTexture2D(bytes, TextureFormat::ARGB32, FilterMode::Trilinear);
}

}  // namespace Velkor
