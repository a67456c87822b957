// The app-wide manager's sound: one music source per BgmType and one effect
// source per SoundType, both lists filled by the scene; two saved volumes
// and the record's two mute switches.

#include "platform/prefs.h"
#include "shell/main_manager.h"
#include "state/save_data.h"

namespace {

// The source at an index of a list; nullptr outside it or for an empty entry.
engine::AudioSource* At(const std::vector<engine::Ref<engine::AudioSource>>& list, int index) {
  // Enum values arrive here as plain numbers, so both ends are checked before indexing.
  if (index < 0 || index >= int(list.size())) return nullptr;
  return list[index].get();
}

}  // namespace

bool MainManager::MuteSE() const {
  SaveData* owner = Owner();
  // Without a record nothing counts as muted; MuteBGM follows the same rule.
  return owner && owner->data.muteSEFlag;
}

bool MainManager::MuteBGM() const {
  SaveData* owner = Owner();
  return owner && owner->data.muteFlag;
}

// May return nullptr, so every caller here checks the result first.
engine::AudioSource* MainManager::SoundSource(SoundType type) const {
  return At(soundList, int(type));
}

bool MainManager::CheckSoundExist(int index) const {
  return At(soundList, index) != nullptr;
}

void MainManager::PlaySound(SoundType type) {
  PlaySound(type, false);
}

void MainManager::PlaySound(SoundType type, bool checkIsPlay) {
  engine::AudioSource* source = SoundSource(type);
  if (!source || MuteSE()) return;
  // Lets a running effect finish; without the flag the Stop below makes it start over.
  if (checkIsPlay && source->isPlaying()) return;
  source->Stop();
  source->Play();
}

void MainManager::PlayDelaydSound(SoundType type, float pitch, float delay) {
  engine::AudioSource* source = SoundSource(type);
  if (!source || MuteSE()) return;
  // Set after the mute check, so a blocked play leaves the pitch as it was.
  source->pitch = pitch;  // kept for the effect's later plays
  source->Stop();
  source->PlayDelayed(delay);
}

void MainManager::StopSound(SoundType type) {
  // No mute check here: an effect that was playing when the mute was switched on can still be
  // stopped.
  if (engine::AudioSource* source = SoundSource(type)) source->Stop();
}

void MainManager::StopSoundAll() {
  for (int i = 0; i < int(SoundType::Max); ++i) StopSound(SoundType(i));
}

void MainManager::SetBGM(BgmType type) {
  engine::AudioSource* entry = At(bgmList, int(type));
  // An unknown type keeps the current music and its volume.
  if (!entry) return;
  // Asking for the current music again does not restart it. The new entry is remembered even while
  // muted, so PauseBGM(false) can start it after the mute is lifted.
  if (entry != bgm.get()) {
    if (engine::AudioSource* current = bgm.get()) current->Stop();
    bgm = entry;
    if (!MuteBGM()) entry->Play();
  }
  // Must follow Play, because the volume is only set on a source that is playing.
  SetNormalVolumeBGM();
}

void MainManager::PauseBGM(bool pause) {
  engine::AudioSource* current = bgm.get();
  if (!current) return;
  if (pause) {
    if (current->isPlaying()) current->Pause();
  } else if (!current->isPlaying() && !MuteBGM()) {
    // Resuming also starts music that was stopped or never started, unless it is muted.
    current->Play();
  }
}

void MainManager::SetHalfVolumeBGM() {
  engine::AudioSource* current = bgm.get();
  // Lowers to a quarter of the saved volume: 0.8 becomes 0.2. The saved value stays, so
  // SetNormalVolumeBGM can restore it.
  if (current && current->isPlaying()) current->volume = BGMVolume() * 0.25f;
}

void MainManager::SetNormalVolumeBGM() {
  engine::AudioSource* current = bgm.get();
  if (current && current->isPlaying()) current->volume = BGMVolume();
}

float MainManager::BGMVolume() {
  return platform::PlayerPrefs::GetFloat(AllBGMVolumeSaveKey, 1.0f);
}
void MainManager::set_BGMVolume(float volume) {
  platform::PlayerPrefs::SetFloat(AllBGMVolumeSaveKey, volume);
}
float MainManager::SEVolume() {
  return platform::PlayerPrefs::GetFloat(AllSEVolumeSaveKey, 1.0f);
}
void MainManager::set_SEVolume(float volume) {
  platform::PlayerPrefs::SetFloat(AllSEVolumeSaveKey, volume);
}

void MainManager::SetBGMVolume(float volume) {
  set_BGMVolume(volume);
  // Reaches every source, not just the current one, so music chosen later already has the volume.
  for (auto& source : bgmList)
    if (source) source->volume = volume;
}

void MainManager::SetSEVolume(float volume) {
  set_SEVolume(volume);
  for (auto& source : soundList)
    if (source) source->volume = volume;
}

void MainManager::InitBGM() {
  // The first call finds no current music, so it hands the saved volumes to the sources and then
  // picks the starting music.
  if (!bgm) {
    SetBGMVolume(BGMVolume());
    SetSEVolume(SEVolume());
    SetBGM(BgmType::BgmCage);
  }
  engine::AudioSource* current = bgm.get();
  if (!current) return;
  // While the clip is missing the flag stays false, and a later call tries again. Once set, even
  // when muted, this start is not repeated.
  if (!_initBGM && current->clip) {
    _initBGM = true;
    if (!MuteBGM()) current->Play();
  }
}
