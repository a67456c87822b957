#pragma once
// Audio sources and the sound backend. The engine keeps each source's play
// time (real time, stretched by pitch) so isPlaying holds with or without a
// backend; the desktop installs one that sounds (SDL2_mixer), headless runs
// have none. Every play is recorded for tests.

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/tracked.h"

namespace engine {

// What sounds the clips. Voices are numbers the backend hands out.
class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  // Starts a clip; -1 when it cannot.
  virtual int Play(const AudioClip& clip, float volume, float pitch, bool loop) = 0;
  virtual void Stop(int voice) = 0;
  virtual void Pause(int voice, bool paused) = 0;
  virtual void SetVolume(int voice, float volume) = 0;
};

// One play of a clip, as asked.
struct AudioPlay {
  std::string clip;
  std::string source;  // the object's name
  float volume = 1;
  float pitch = 1;
  bool loop = false;
  bool mute = false;
  bool oneShot = false;
  float delay = 0;  // seconds
  int frame = 0;
};

class Audio {
 public:
  // The backend that sounds; nullptr for none (headless).
  static void SetBackend(std::unique_ptr<AudioBackend> backend);
  static AudioBackend* backend();
  // The plays since the last clear, the newest kPlaysKept at most: a game
  // that runs for hours keeps a bounded record.
  static constexpr size_t kPlaysKept = 1024;
  static const std::vector<AudioPlay>& Played();
  static void ClearPlayed();
  // Whether the named clip has been played since the last clear.
  static bool WasPlayed(const std::string& clip);

  // Moves every source on by the frame's real time (the engine does it).
  static void Update(float dt);
};

class AudioSource : public Behaviour, public Tracked<AudioSource> {
 public:
  AudioSource();
  AudioSource(const AudioSource& other);
  ~AudioSource() override;

  std::shared_ptr<AudioClip> clip;
  float volume = 1;
  float pitch = 1;
  bool mute = false;
  bool loop = false;
  bool playOnAwake = false;

  void SetClip(const std::string& name) { clip = AudioClip::Load(name); }
  void Play();
  void PlayDelayed(float seconds);
  // Plays another clip over this one; Stop ends it too.
  void PlayOneShot(const std::shared_ptr<AudioClip>& other, float volumeScale = 1);
  void Stop();
  void Pause();
  void UnPause();
  // True from Play (or PlayDelayed) until the clip ends, a stop or a pause.
  bool isPlaying() const;
  float time() const { return time_; }  // seconds into the clip

  void OnEnable() override;
  void OnDisable() override;
  void Advance(float dt);

 private:
  struct Voice {
    int id = -1;
    std::shared_ptr<AudioClip> clip;
    float volumeScale = 1;
    float left = 0;  // real seconds until it ends (ignored for a loop)
  };
  void StartClip(float delay);
  float EffectiveVolume(float scale) const;
  void StopVoice(Voice& v);

  enum class State { Stopped, Waiting, Playing, Paused } state_ = State::Stopped;
  State pausedFrom_ = State::Stopped;
  float delay_ = 0;
  float time_ = 0;
  Voice main_;
  std::vector<Voice> shots_;
  float sentVolume_ = -1;
};

}  // namespace engine
