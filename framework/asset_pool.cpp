#include "framework/asset_pool.h"

#include "framework/texture_custom.h"

namespace Velkor::AssetPool {

Texture2D* ObjectPool::GetTexture2D(const std::string& name) const {
  for (const auto& a : asset)
    if (a && a->name() == name)
      if (auto* t = dynamic_cast<Texture2D*>(a.get())) return t;
  return nullptr;
}

std::unique_ptr<Texture2D> TextPool::GetTexture2D(const std::string& name) const {
  for (const auto& a : asset)
    if (a && a->name() == name) return TextureCustom::ToTexture2D(a.get(), FilterMode::Trilinear);
  return nullptr;
}

}  // namespace Velkor::AssetPool
