/*
 * Backs the bundle-fed audio and sprite components with target lookup, playback and stored sound
 * settings. Enabling an audio component requests its clip and then tries to play it. Playback
 * commands end in CommonExecute, which applies the stored mute and volume and keeps one background
 * music controller current. The preference setters save first and then push the value to live
 * controllers found through the shared statics. The sprite half only finds its renderer and moves
 * sprites in and out of it.
 */
#include "net/asset_bundle_controller.h"

#include "framework/reset_static.h"
#include "net/url.h"
#include "platform/prefs.h"
#include "platform/settings.h"

namespace QV::AssetBundle {

namespace {

using Audio = AssetBundleAudioControllerBase;

struct AudioStatics {
  std::vector<engine::Ref<Audio>> _assetBundleAudioControllerBaseList;
  engine::Ref<Audio> Bgm;
};
AudioStatics& Statics() {
  return ResetStatic<AudioStatics>();
}

// The registered controllers that play sound effects.
template <class Fn>
void ForEachSe(Fn&& fn) {
  for (const auto& c : Statics()._assetBundleAudioControllerBaseList)
    if (c && !c->_bgm) fn(*c);
}

void Store(const char* key, int value) {
  platform::PlayerPrefs::SetInt(key, value);
  platform::PlayerPrefs::Save();
}
void Store(const char* key, float value) {
  platform::PlayerPrefs::SetFloat(key, value);
  platform::PlayerPrefs::Save();
}

}  // namespace

// ---- sound preferences ----

bool Audio::MuteBgm() {
  return platform::PlayerPrefs::GetInt(MuteBgmKey, 0) == 1;
}
bool Audio::MuteSe() {
  return platform::PlayerPrefs::GetInt(MuteSeKey, 0) == 1;
}
float Audio::VolumeBgm() {
  return platform::PlayerPrefs::GetFloat(VolumeBgmKey, 1);
}
float Audio::VolumeSe() {
  return platform::PlayerPrefs::GetFloat(VolumeSeKey, 1);
}

// Reaches only the current music controller; another one reads the stored value when it takes over
// in CommonExecute.
void Audio::SetMuteBgm(bool mute) {
  Store(MuteBgmKey, mute ? 1 : 0);
  if (Audio* bgm = Bgm()) bgm->SetMute(mute);
}
void Audio::SetVolumeBgm(float volume) {
  Store(VolumeBgmKey, volume);
  if (Audio* bgm = Bgm()) bgm->SetVolume(volume);
}
void Audio::SetMuteSe(bool mute) {
  Store(MuteSeKey, mute ? 1 : 0);
  ForEachSe([&](Audio& c) { c.SetMute(mute); });
}
void Audio::SetVolumeSe(float volume) {
  Store(VolumeSeKey, volume);
  ForEachSe([&](Audio& c) { c.SetVolume(volume); });
}

Audio* Audio::Bgm() {
  return Statics().Bgm.get();
}

void Audio::AddAssetBundleAudioControllerBaseList(Audio* controller) {
  if (!controller) return;
  auto& list = Statics()._assetBundleAudioControllerBaseList;
  // Walks from the back so that erasing an emptied reference does not shift the entries still to
  // be visited. A controller already in the list is not added again.
  for (size_t i = list.size(); i-- > 0;) {
    if (!list[i])
      list.erase(list.begin() + std::ptrdiff_t(i));
    else if (list[i] == controller)
      return;
  }
  list.emplace_back(controller);
}

// ---- one controller ----

engine::AudioSource* Audio::AudioSource() {
  // Looks for a source in order: the assigned target, one on the same object, then a newly added
  // one. The result is kept in _target, so the search is not repeated while that reference holds.
  if (!_target) {
    engine::AudioSource* own = GetComponent<engine::AudioSource>();
    if (!own && gameObject()) own = gameObject()->AddComponent<engine::AudioSource>();
    _target = own;
  }
  return _target.get();
}

bool Audio::Mute() {
  engine::AudioSource* s = AudioSource();
  return !s || s->mute;
}
void Audio::SetMute(bool mute) {
  if (engine::AudioSource* s = AudioSource()) s->mute = mute;
}
float Audio::Volume() {
  engine::AudioSource* s = AudioSource();
  return s ? s->volume : 0;
}
void Audio::SetVolume(float volume) {
  // The source gets the product of the controller's own factor and the preference: 0.5 * 0.8 plays
  // at 0.4. Volume() therefore returns the product, not the preference.
  if (engine::AudioSource* s = AudioSource()) s->volume = _volume * volume;
}

void Audio::EnableStep() {
  // The request goes first because a bundle already in the cache answers inside it, so Play finds
  // the clip. Otherwise Play has no clip yet and changes nothing.
  AssetBundleControllerBase::EnableStep();
  if (_onEnable) Play();
  if (!_button) return;
  auto& list = _button->onClick;
  // Enabling happens repeatedly, so the earlier registration is removed before one is appended; a
  // click then plays once.
  std::erase_if(list, [&](const engine::ui::Callback& c) {
    return c.target == gameObject() && c.method == kClickMethod;
  });
  list.emplace_back(gameObject(), kClickMethod);
}

void Audio::Play(const std::string&, bool) {
  if (!_assetBundle)
    _assetBundle = AssetBundleLoaderManager::LoadAssetBundleFromCache(BundleAddress());
  if (_mode == Mode::Pause)
    UnPause();
  else
    CommonExecute(Mode::Play);
}

void Audio::CommonExecute(Mode mode) {
  engine::AudioSource* source = AudioSource();
  // Returning before _mode is written keeps a command without a clip from counting as carried out.
  if (!source || !source->clip) return;
  if (!_bgm) {
    source->mute = MuteSe();
    SetVolume(VolumeSe());
  } else if (Bgm() != this) {
    // The old controller must stop while it is still current. With the reference already switched,
    // its Stop would see another controller there and claim the place back.
    if (Audio* old = Bgm()) old->Stop();
    Statics().Bgm = this;
    source->mute = MuteBgm();
    SetVolume(VolumeBgm());
  }
  source->loop = _bgm;
  switch (mode) {
    case Mode::Play:
      source->Play();
      break;
    case Mode::Stop:
      source->Stop();
      break;
    case Mode::Pause:
      source->Pause();
      break;
    case Mode::UnPause:
      source->UnPause();
      break;
    case Mode::None:
      break;
  }
  _mode = mode;
}

void Audio::SetAsset(engine::AudioSource* source, std::shared_ptr<engine::AudioClip> clip) {
  if (source) source->clip = std::move(clip);
}

void Audio::ResetFileName() {
  engine::AudioSource* s = AudioSource();
  if (s && s->clip) _fileName = s->clip->name;
}

std::shared_ptr<engine::AudioClip> Audio::ResetAsset() {
  engine::AudioSource* s = AudioSource();
  return s ? s->clip : nullptr;
}

void Audio::Reset() {
  engine::AudioSource* s = AudioSource();
  if (s) s->playOnAwake = false;
  if (!_button) _button = GetComponent<engine::ui::Button>();
}

const engine::MethodTable* Audio::GetMethods() const {
  // OnClick is virtual, so a click called by name reaches the override of a derived component.
  static const engine::MethodTable table(Behaviour::GetMethods(),
                                         {engine::Method(kClickMethod, &Audio::OnClick)});
  return &table;
}

std::string AssetBundleAudioController::Url() const {
  return URL::AssetBundle();
}

std::string TestServerFolder() {
  static const platform::Setting folder("net.bundle_test_folder", "http://127.0.0.1/Test/Android/");
  return folder.Get();
}

// The folder needs its trailing slash, because BundleAddress appends the bundle name directly.
std::string AssetBundleAudioControllerSample::Url() const {
  return TestServerFolder();
}

// ---- sprites ----

engine::SpriteRenderer* AssetBundleSpriteControllerBase::Target() {
  if (!_target) {
    engine::SpriteRenderer* own = GetComponent<engine::SpriteRenderer>();
    if (!own && gameObject()) own = gameObject()->AddComponent<engine::SpriteRenderer>();
    _target = own;
  }
  return _target.get();
}

void AssetBundleSpriteControllerBase::SetAsset(engine::SpriteRenderer* renderer,
                                               std::shared_ptr<engine::Sprite> sprite) {
  if (renderer) renderer->sprite = std::move(sprite);
}

void AssetBundleSpriteControllerBase::ResetFileName() {
  engine::SpriteRenderer* r = Target();
  if (r && r->sprite) _fileName = r->sprite->name;
}

std::shared_ptr<engine::Sprite> AssetBundleSpriteControllerBase::ResetAsset() {
  engine::SpriteRenderer* r = Target();
  return r ? r->sprite : nullptr;
}

}  // namespace QV::AssetBundle
