#pragma once
// The memory a bundle's pictures take once decoded, known from their PNG
// headers before any is decoded. One bundle may hold at most
// kMaxBundlePictureBytes of them, and all open bundles together at most
// kMaxCachePictureBytes; a bundle past either is refused when it opens.
//
//   uint64_t bytes = PictureBytes(entries);
//   if (auto why = BundleBudget::Refusal(name, bytes)) fail(*why);
//   held.Hold(bytes);   // counted until held.Release() or its end

#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace net {

inline constexpr uint64_t kMaxBundlePictureBytes = 64ull << 20;
inline constexpr uint64_t kMaxCachePictureBytes = 256ull << 20;

// The bytes of the decoded pixels of the PNG entries ("*.png"): width ×
// height × 4 from each header. An entry that is no PNG, or larger than the
// decoder takes, is never decoded and counts nothing.
uint64_t PictureBytes(const std::map<std::string, std::string>& entries);

namespace BundleBudget {

// Why a bundle holding `bytes` of pictures cannot open now; nothing when it can.
std::optional<std::string> Refusal(const std::string& bundleName, uint64_t bytes);
// The picture bytes of every open bundle.
uint64_t HeldBytes();

// Counts a bundle's picture bytes while it is open.
class Held {
 public:
  Held() = default;
  ~Held() { Release(); }
  Held(const Held&) = delete;
  Held& operator=(const Held&) = delete;
  void Hold(uint64_t bytes);  // in place of what was held
  void Release();

 private:
  uint64_t bytes_ = 0;
};

}  // namespace BundleBudget
}  // namespace net
