#pragma once
// Assets gathered in a list, found by name.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "framework/text_asset.h"
#include "framework/texture2d.h"

namespace Velkor::AssetPool {

class ObjectPool : public engine::Object {
 public:
  std::vector<engine::Ref<engine::Object>> asset;
  // The first present entry of that name that is a texture; null when none.
  Texture2D* GetTexture2D(const std::string& name) const;
};

class TextPool : public engine::Object {
 public:
  std::vector<engine::Ref<TextAsset>> asset;
  // The first present text asset of that name, decoded anew (trilinear).
  std::unique_ptr<Texture2D> GetTexture2D(const std::string& name) const;
};

}  // namespace Velkor::AssetPool
