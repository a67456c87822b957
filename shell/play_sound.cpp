/*
 * Turns a sound name into its enum value once, when the component is enabled, and plays it through
 * the main manager on a polled flag or a by-name call.
 */
#include "shell/play_sound.h"

void PlaySound::OnEnable() {
  if (exist || soundName.empty()) return;
  // Every member name resolves, the first one ("BlockClash") included.
  if (auto index = SoundNames::SoundIndex(soundName)) {
    soundType = MainManager::SoundType(*index);
    exist = true;
  }
}

void PlaySound::Update() {
  if (exist && play) {
    // Cleared first, so one request gives one sound.
    play = false;
    Play();
  }
}

void PlaySound::Play() {
  if (MainManager* manager = MainManager::instance()) manager->PlaySound(soundType, checkIsPlay);
}

const engine::MethodTable* PlaySound::GetMethods() const {
  static const engine::MethodTable table(engine::Behaviour::GetMethods(),
                                         {engine::Method("Play", &PlaySound::Play)});
  return &table;
}
