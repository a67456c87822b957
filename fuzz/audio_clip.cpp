// A sound file's length, as read when a clip loads. The first byte chooses
// the kind the file is named as: even, Ogg Vorbis; odd, WAV.

#include "engine/audio/audio_clip.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  fuzz::Start();
  const std::string path = fuzz::WriteScratch(data[0] % 2 == 0 ? "clip.ogg" : "clip.wav",
                                              fuzz::Text(data + 1, size - 1));
  (void)engine::AudioClip::ReadLength(path);
  return 0;
}
