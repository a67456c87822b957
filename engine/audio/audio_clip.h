#pragma once
// Sound clips by name: "Sound/se_tap" is assets/Sound/se_tap.wav or .ogg.
// Loading reads only the clip's length; the desktop's sound backend reads
// the file itself.

#include <memory>
#include <optional>
#include <string>

namespace engine {

class AudioClip {
 public:
  std::string name;
  std::string path;  // the file; empty when there is none
  float length = 0;  // seconds
  bool loaded() const { return !path.empty(); }

  // The named clip from the assets; a clip of no length and no file when
  // missing (logged once). Cached until Engine::Reset().
  static std::shared_ptr<AudioClip> Load(const std::string& name);
  // The length in seconds of a WAV or Ogg Vorbis file; nothing when unreadable.
  static std::optional<float> ReadLength(const std::string& path);
};

}  // namespace engine
