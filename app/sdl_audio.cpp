/*
 * Plays clips through SDL2_mixer, handing callers voice numbers in place of channel numbers. Play
 * loads or reuses a cached chunk, lets the mixer pick a channel and records the new voice as its
 * owner; the other calls look the voice up in that record and do nothing when it is gone.
 * OpenSdlAudio brings up SDL audio and the mixer before it makes the object, whose destructor
 * closes both.
 */
#include "app/sdl_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <map>
#include <vector>

#include "app/sdl_session.h"
#include "engine/core/log.h"

namespace {

constexpr int kChannels = 32;

// Voices map to mixer channels; a channel reused by a later sound no longer
// answers to the earlier voice. Pitch is not applied.
class SdlAudio : public engine::AudioBackend {
 public:
  SdlAudio() : owner_(kChannels, -1) {}
  ~SdlAudio() override {
    // Channels stop before their chunks are freed, and the mixer closes before the SDL audio under
    // it.
    Mix_HaltChannel(-1);
    for (auto& [path, chunk] : chunks_) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    Mix_Quit();
    StopSdl(SDL_INIT_AUDIO);
  }

  int Play(const engine::AudioClip& clip, float volume, float, bool loop) override {
    Mix_Chunk* chunk = Chunk(clip.path);
    if (!chunk) return -1;
    int ch = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (ch < 0 || ch >= kChannels) return -1;
    Mix_Volume(ch, Level(volume));
    int voice = next_++;
    owner_[size_t(ch)] = voice;
    return voice;
  }
  void Stop(int voice) override {
    if (int ch = Channel(voice); ch >= 0) {
      Mix_HaltChannel(ch);
      owner_[size_t(ch)] = -1;
    }
  }
  void Pause(int voice, bool paused) override {
    if (int ch = Channel(voice); ch >= 0) paused ? Mix_Pause(ch) : Mix_Resume(ch);
  }
  void SetVolume(int voice, float volume) override {
    if (int ch = Channel(voice); ch >= 0) Mix_Volume(ch, Level(volume));
  }

 private:
  // Rounds to the nearest of the mixer's 128 steps: 0.7 gives 89.6, then 90.
  static int Level(float v) { return int(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f); }
  int Channel(int voice) const {
    // -1 also marks channels without an owner, so the voice of a failed Play must not reach the
    // search.
    if (voice < 0) return -1;
    auto it = std::find(owner_.begin(), owner_.end(), voice);
    return it == owner_.end() ? -1 : int(it - owner_.begin());
  }
  Mix_Chunk* Chunk(const std::string& path) {
    if (path.empty()) return nullptr;
    auto it = chunks_.find(path);
    if (it != chunks_.end()) return it->second;
    Mix_Chunk* c = Mix_LoadWAV(path.c_str());
    if (!c) engine::log::Warning("cannot load sound " + path + ": " + Mix_GetError());
    // A failed load is kept as null, so the file is tried and logged once.
    chunks_[path] = c;
    return c;
  }

  std::vector<int> owner_;
  std::map<std::string, Mix_Chunk*> chunks_;
  int next_ = 1;
};

}  // namespace

std::unique_ptr<engine::AudioBackend> OpenSdlAudio(std::string& error) {
  if (!StartSdl(SDL_INIT_AUDIO, error)) return nullptr;
  Mix_Init(MIX_INIT_OGG);
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    error = Mix_GetError();
    Mix_Quit();
    StopSdl(SDL_INIT_AUDIO);
    return nullptr;
  }
  Mix_AllocateChannels(kChannels);
  return std::make_unique<SdlAudio>();
}
