/*
 * Finds a clip's file by name and reads how long it lasts. Load looks in the cache, then tries the
 * asset folder, with ReadLength choosing the WAV or Ogg reader by extension. The cache lives in
 * the service state, so callers that ask for the same name share one clip object.
 */
#include "engine/audio/audio_clip.h"

#include <vorbis/vorbisfile.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <unordered_map>

#include "engine/core/asset_name.h"
#include "engine/core/assets.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/service.h"

namespace engine {
namespace {
// Reads little-endian bytes: D0 07 00 00 gives 2000. The uint8_t casts keep bytes above 127 from
// being sign-extended where char is signed.
uint32_t U32(const char* p) {
  return uint8_t(p[0]) | uint8_t(p[1]) << 8 | uint8_t(p[2]) << 16 | uint32_t(uint8_t(p[3])) << 24;
}

// Walks the chunks until "data" and divides its size by the byte rate, so "fmt " must come first:
// 500 bytes at 1000 a second give 0.5.
std::optional<float> WavLength(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  char head[12];
  if (!in.read(head, 12) || std::memcmp(head, "RIFF", 4) || std::memcmp(head + 8, "WAVE", 4))
    return std::nullopt;
  uint32_t byteRate = 0;
  char chunk[8];
  while (in.read(chunk, 8)) {
    uint32_t size = U32(chunk + 4);
    if (!std::memcmp(chunk, "fmt ", 4)) {
      char fmt[16];
      if (size < 16 || !in.read(fmt, 16)) return std::nullopt;
      byteRate = U32(fmt + 8);
      // Skips the rest of a longer format chunk, plus the pad byte that follows an odd size.
      in.seekg(std::streamoff(size - 16 + (size & 1)), std::ios::cur);
    } else if (!std::memcmp(chunk, "data", 4)) {
      if (byteRate == 0) return std::nullopt;
      return float(double(size) / byteRate);
    } else {
      in.seekg(std::streamoff(size + (size & 1)), std::ios::cur);
    }
  }
  return std::nullopt;
}

// libvorbisfile, the reference decoder: a stream it cannot open or time is
// unreadable.
std::optional<float> OggLength(const std::string& path) {
  OggVorbis_File vf;
  if (ov_fopen(path.c_str(), &vf) != 0) return std::nullopt;
  const double seconds = ov_time_total(&vf, -1);
  ov_clear(&vf);
  // A failed ov_time_total returns a negative code, which is caught here.
  if (!std::isfinite(seconds) || seconds < 0) return std::nullopt;
  return float(seconds);
}

struct ClipCache {
  std::unordered_map<std::string, std::shared_ptr<AudioClip>> clips;
};
std::unordered_map<std::string, std::shared_ptr<AudioClip>>& Cache() {
  return ServiceState<ClipCache>().clips;
}
const ResetWithEngine<ClipCache> kReset;
}  // namespace

std::optional<float> AudioClip::ReadLength(const std::string& path) {
  std::string ext = std::filesystem::path(path).extension().string();
  return ext == ".ogg" ? OggLength(path) : WavLength(path);
}

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& name) {
  auto& cache = Cache();
  if (auto it = cache.find(name); it != cache.end()) return it->second;
  auto clip = std::make_shared<AudioClip>();
  clip->name = name;
  // The .ogg file is tried only when the .wav gives no length.
  for (const char* ext : {".wav", ".ogg"}) {
    if (!IsSafeAssetName(name)) break;
    std::string path = AssetPath(name + ext);
    if (auto len = ReadLength(path)) {
      clip->path = path;
      clip->length = *len;
      break;
    }
  }
  if (!clip->loaded()) log::Warning("sound \"" + name + "\" has no readable file");
  // Failures are cached too, so a file added later is not noticed until the cache is emptied.
  cache[name] = clip;
  return clip;
}

}  // namespace engine
