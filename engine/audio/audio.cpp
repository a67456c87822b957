/*
 * Runs the play clock of the audio sources and, when a backend is installed, keeps its voices in
 * step. Play and PlayDelayed stop the source, record the request and leave it Waiting. Advance,
 * reached through Update from the frame schedule, turns Waiting into Playing, asks the backend for
 * a voice and ends the clip when its time is up. The backend and the play record are shared by all
 * sources through the service state.
 */
#include "engine/audio/audio.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/schedule.h"
#include "engine/core/service.h"
#include "engine/core/time.h"

namespace engine {
namespace {
struct AudioState {
  std::unique_ptr<AudioBackend> backend;  // the app's; kept through resets
  std::vector<AudioPlay> played;
};
AudioState& Sound() {
  return ServiceState<AudioState>();
}

// At 1024 entries the oldest 512 go before the new one is added, leaving 513. References into
// Played() therefore do not outlast the next play.
void Record(AudioPlay play) {
  std::vector<AudioPlay>& played = Sound().played;
  // The older half goes at once, so a record stays cheap to keep.
  if (played.size() >= Audio::kPlaysKept)
    played.erase(played.begin(), played.begin() + Audio::kPlaysKept / 2);
  played.push_back(std::move(play));
}

void StepAudio() {
  Audio::Update(Time::unscaledDeltaTime);
}
void ResetAudio() {
  Sound().played.clear();
}
const FrameSlot kSlot(Slot::Audio, &StepAudio, &ResetAudio);
}  // namespace

void Audio::SetBackend(std::unique_ptr<AudioBackend> backend) {
  Sound().backend = std::move(backend);
}
AudioBackend* Audio::backend() {
  return Sound().backend.get();
}
const std::vector<AudioPlay>& Audio::Played() {
  return Sound().played;
}
void Audio::ClearPlayed() {
  Sound().played.clear();
}
bool Audio::WasPlayed(const std::string& clip) {
  return std::any_of(Sound().played.begin(), Sound().played.end(),
                     [&](const AudioPlay& p) { return p.clip == clip; });
}

void Audio::Update(float dt) {
  // Advancing only talks to the backend: no source is made or destroyed
  // during the walk, so the list is walked in place, allocating nothing.
  AudioSource::ForEach([dt](AudioSource* s) {
    if (s->alive() && s->gameObject()) s->Advance(dt);
  });
}

AudioSource::AudioSource() = default;

// Copies the settings only. Voices, state and time start fresh, so two sources never hold the same
// voice number and cannot stop each other's sound.
AudioSource::AudioSource(const AudioSource& o)
    : Behaviour(o),
      Tracked<AudioSource>(o),
      clip(o.clip),
      volume(o.volume),
      pitch(o.pitch),
      mute(o.mute),
      loop(o.loop),
      playOnAwake(o.playOnAwake) {}

AudioSource::~AudioSource() {
  StopVoice(main_);
  for (auto& v : shots_) StopVoice(v);
}

float AudioSource::EffectiveVolume(float scale) const {
  return mute ? 0 : std::clamp(volume * scale, 0.0f, 1.0f);
}

// Resetting the voice clears its number, so a second call sends nothing, and empties its clip,
// which is how Advance finds the one-shots to remove.
void AudioSource::StopVoice(Voice& v) {
  if (v.id >= 0 && Audio::backend()) Audio::backend()->Stop(v.id);
  v = Voice();
}

void AudioSource::OnEnable() {
  if (playOnAwake) Play();
}

void AudioSource::OnDisable() {
  Stop();
}

void AudioSource::Play() {
  StartClip(0);
}

void AudioSource::PlayDelayed(float seconds) {
  StartClip(std::max(seconds, 0.0f));
}

void AudioSource::StartClip(float delay) {
  if (!clip) {
    log::Warning("AudioSource.Play on " + name() + " without a clip");
    return;
  }
  // This also ends the one-shots still sounding on the source, not just the main clip.
  Stop();
  Record({clip->name, name(), volume, pitch, loop, mute, false, delay, Time::frameCount});
  main_.clip = clip;
  delay_ = delay;
  state_ = State::Waiting;
  // With no delay the voice starts within this call instead of at the next frame.
  if (delay <= 0) Advance(0);
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& other, float volumeScale) {
  if (!other) return;
  Record(
      {other->name, name(), volume * volumeScale, pitch, false, mute, true, 0, Time::frameCount});
  Voice v;
  v.clip = other;
  v.volumeScale = volumeScale;
  // Real seconds: a 1 s clip at pitch 2 has 0.5 left. The floor of 1e-3 avoids dividing by zero at
  // pitch 0.
  v.left = other->length / std::max(std::fabs(pitch), 1e-3f);
  if (Audio::backend() && other->loaded())
    v.id = Audio::backend()->Play(*other, EffectiveVolume(volumeScale), pitch, false);
  shots_.push_back(v);
}

void AudioSource::Stop() {
  StopVoice(main_);
  for (auto& v : shots_) StopVoice(v);
  shots_.clear();
  state_ = State::Stopped;
  time_ = 0;
  sentVolume_ = -1;
}

void AudioSource::Pause() {
  if (state_ != State::Playing && state_ != State::Waiting) return;
  // Remembering the state lets a source paused during its delay go back to waiting out the rest of
  // it.
  pausedFrom_ = state_;
  state_ = State::Paused;
  if (main_.id >= 0 && Audio::backend()) Audio::backend()->Pause(main_.id, true);
}

void AudioSource::UnPause() {
  if (state_ != State::Paused) return;
  state_ = pausedFrom_;
  if (main_.id >= 0 && Audio::backend()) Audio::backend()->Pause(main_.id, false);
}

bool AudioSource::isPlaying() const {
  return state_ == State::Playing || state_ == State::Waiting;
}

void AudioSource::Advance(float dt) {
  float rate = std::max(std::fabs(pitch), 1e-3f);
  for (auto& v : shots_) {
    v.left -= dt;
    if (v.left <= 0) StopVoice(v);
  }
  std::erase_if(shots_, [](const Voice& v) { return !v.clip; });
  if (state_ == State::Waiting) {
    delay_ -= dt;
    if (delay_ > 0) return;
    // With 0.010 s of delay left and a 0.016 s frame, delay_ becomes -0.006, so the clip is
    // already 0.006 s (times the rate) in after this frame.
    dt = -delay_;  // the part of the frame after the delay
    state_ = State::Playing;
    time_ = 0;
    sentVolume_ = EffectiveVolume(1);
    if (Audio::backend() && main_.clip->loaded())
      main_.id = Audio::backend()->Play(*main_.clip, sentVolume_, pitch, loop);
    if (dt <= 0) return;
  }
  if (state_ != State::Playing) return;
  float len = main_.clip ? main_.clip->length : 0;
  time_ += dt * rate;
  if (!loop && time_ >= len) {
    Stop();
    return;
  }
  // Wraps the time into the clip: 1.02 s in a 1 s loop becomes 0.02. A zero length is kept out of
  // fmod, which would give NaN.
  if (loop) time_ = len > 0 ? std::fmod(time_, len) : 0;
  float vol = EffectiveVolume(1);
  if (vol != sentVolume_ && main_.id >= 0 && Audio::backend())
    Audio::backend()->SetVolume(main_.id, vol);
  sentVolume_ = vol;
}

}  // namespace engine
