#include "board/board_sound.h"

#include "engine/core/engine.h"

namespace BoardSound {
namespace {
std::vector<Played>& List() {
  static std::vector<Played> list;
  return list;
}
[[maybe_unused]] const bool kReset = (engine::Engine::OnReset(&Reset), true);
}  // namespace

void PlaySound(int type, bool checkIsPlay) {
  List().push_back({type, checkIsPlay, 1, 0});
  if (MainManager* m = MainManager::instance())
    m->PlaySound(MainManager::SoundType(type), checkIsPlay);
}

void PlayDelaydSound(int type, float pitch, float delay) {
  List().push_back({type, false, pitch, delay});
  if (MainManager* m = MainManager::instance())
    m->PlayDelaydSound(MainManager::SoundType(type), pitch, delay);
}

const std::vector<Played>& Requests() {
  return List();
}
void Reset() {
  List().clear();
}

}  // namespace BoardSound
