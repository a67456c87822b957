/*
 * Works out what PNG pictures take once decoded and keeps one total for the open bundles. A caller
 * passes the sum from PictureBytes to Refusal and, if nothing comes back, to Held::Hold. Refusal
 * reserves nothing; the shared total changes only in Hold and Release.
 */
#include "net/bundle_budget.h"

#include <filesystem>
#include <string_view>

#include "engine/render/image.h"

namespace net {
namespace {

// Counts the bytes of live bundles only: it returns to 0 as they go, so it
// needs no reset of its own.
uint64_t g_held = 0;

uint32_t BigEndian32(std::string_view b, size_t at) {
  // The cast to uint8_t keeps bytes above 0x7f from being sign-extended where char is signed.
  return uint32_t(uint8_t(b[at])) << 24 | uint32_t(uint8_t(b[at + 1])) << 16 |
         uint32_t(uint8_t(b[at + 2])) << 8 | uint32_t(uint8_t(b[at + 3]));
}

// Width × height × 4 from the IHDR chunk that opens every PNG.
uint64_t DecodedBytes(std::string_view png) {
  static constexpr std::string_view kSignature("\x89PNG\r\n\x1a\n", 8);
  // Width and height end at byte 24, so a shorter entry is turned away before they are read.
  if (png.size() < 24 || png.substr(0, 8) != kSignature || png.substr(12, 4) != "IHDR") return 0;
  const uint32_t w = BigEndian32(png, 16), h = BigEndian32(png, 20);
  if (w == 0 || h == 0 || w > uint32_t(engine::kMaxPictureSide) ||
      h > uint32_t(engine::kMaxPictureSide))
    return 0;
  return uint64_t(w) * h * 4;
}

std::string MiB(uint64_t bytes) {
  // Rounds up, so one byte over 64 MiB reads as 65 MiB.
  return std::to_string((bytes + (1u << 20) - 1) >> 20) + " MiB";
}

}  // namespace

uint64_t PictureBytes(const std::map<std::string, std::string>& entries) {
  uint64_t total = 0;
  for (const auto& [file, bytes] : entries)
    if (std::filesystem::path(file).extension() == ".png") total += DecodedBytes(bytes);
  return total;
}

namespace BundleBudget {

std::optional<std::string> Refusal(const std::string& bundleName, uint64_t bytes) {
  if (bytes > kMaxBundlePictureBytes)
    return "bundle " + bundleName + " refused: its pictures take " + MiB(bytes) +
           " decoded, over the " + MiB(kMaxBundlePictureBytes) + " a bundle may hold";
  // Reaching the limit exactly is allowed: with 192 MiB held, another 64 MiB still opens.
  if (g_held + bytes > kMaxCachePictureBytes)
    return "bundle " + bundleName + " refused: its pictures (" + MiB(bytes) +
           " decoded) would take the open bundles over " + MiB(kMaxCachePictureBytes) + " (" +
           MiB(g_held) + " held)";
  return std::nullopt;
}

uint64_t HeldBytes() {
  return g_held;
}

void Held::Hold(uint64_t bytes) {
  Release();
  bytes_ = bytes;
  g_held += bytes;
}

void Held::Release() {
  g_held -= bytes_;
  // Zeroing makes a second Release, such as the destructor's, subtract nothing.
  bytes_ = 0;
}

}  // namespace BundleBudget
}  // namespace net
