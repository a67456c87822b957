#pragma once
// Components that fetch one named asset from a bundle into a target
// component when they are enabled: sprites into a sprite renderer, clips into
// an audio source. The audio form also keeps the four sound preferences and
// the one controller that plays the background music.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/core/game_object.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "framework/text_case.h"
#include "net/asset_bundle_loader.h"

namespace QV::AssetBundle {

// An action of a controller's success or failure list; a second registration
// under the same key replaces the first.
struct ControllerAction {
  std::string key;
  std::function<void()> action;
};

template <class T, class U>
class AssetBundleControllerBase : public engine::Behaviour, public IAssetBundleLoadEvent {
 public:
  std::string _assetBundleName;
  std::string _fileName;
  int32_t _version = 1;
  bool _onEnable = true;
  engine::Ref<T> _target;

  // The folder URL of the bundles.
  virtual std::string Url() const = 0;
  virtual bool IsLoading() const { return isLoading_; }
  virtual bool IsComplete() const { return isComplete_; }

  void OnEnable() override { EnableStep(); }
  virtual void EnableStep() {
    if (_onEnable) LoadAsset();
  }

  virtual void LoadAsset() {
    if (IsLoading() || _assetBundleName.empty() || _fileName.empty() || !_target) return;
    AssetBundleLoaderManager::LoadAssetBundleFromCacheOrDownload(this, BundleAddress(), _version,
                                                                 {_fileName});
  }

  // The folder URL followed by the bundle name in lower case.
  std::string BundleAddress() const { return Url() + ToLowerAscii(_assetBundleName); }

  virtual void SetOnSuccess(ControllerAction a) { Set(_onSuccess, std::move(a)); }
  virtual void RemoveOnSuccess() { _onSuccess.clear(); }
  virtual void SetOnFailure(ControllerAction a) { Set(_onFailure, std::move(a)); }
  virtual void RemoveOnFailure() { _onFailure.clear(); }

  void OnStart(AssetBundleLoader*) override {}
  void OnStop(AssetBundleLoader*) override {}
  void OnLoading(AssetBundleLoader*, float, float, float) override {}
  void OnSuccess(AssetBundleLoader* loader) override {
    std::shared_ptr<U> asset;
    if (loader && loader->AssetBundle)
      asset = net::BundleAsset<U>::Load(*loader->AssetBundle, _fileName);
    SetAsset(_target.get(), asset);
    isComplete_ = true;
    Run(_onSuccess);
  }
  void OnFailure(AssetBundleLoader*, const std::string&) override {
    isLoading_ = false;
    Run(_onFailure);
  }

  // Puts an asset into the target; the name and asset now on the target.
  virtual void SetAsset(T* target, std::shared_ptr<U> asset) = 0;
  virtual void ResetFileName() = 0;
  virtual std::shared_ptr<U> ResetAsset() = 0;
  // The authoring-time reset of the component.
  virtual void Reset() {}

 protected:
  bool isLoading_ = false;
  bool isComplete_ = false;

 private:
  std::vector<ControllerAction> _onSuccess, _onFailure;
  static void Set(std::vector<ControllerAction>& list, ControllerAction a) {
    std::erase_if(list, [&](const ControllerAction& x) { return x.key == a.key; });
    list.push_back(std::move(a));
  }
  static void Run(const std::vector<ControllerAction>& list) {
    for (const ControllerAction& a : std::vector<ControllerAction>(list))
      if (a.action) a.action();
  }
};

class AssetBundleAudioControllerBase
    : public AssetBundleControllerBase<engine::AudioSource, engine::AudioClip> {
 public:
  enum class Mode { None = 0, Play = 1, Stop = 2, Pause = 3, UnPause = 4 };

  static constexpr const char* MuteBgmKey = "QV.AssetBundleAudioControllerBase.MuteBgmKey";
  static constexpr const char* MuteSeKey = "QV.AssetBundleAudioControllerBase.MuteSeKey";
  static constexpr const char* VolumeBgmKey = "QV.AssetBundleAudioControllerBase.VolumeBgmKey";
  static constexpr const char* VolumeSeKey = "QV.AssetBundleAudioControllerBase.VolumeSeKey";

  bool _bgm = false;
  // The button whose click plays.
  engine::Ref<engine::ui::Button> _button;
  // The by-name method the button's click list calls.
  static constexpr const char* kClickMethod = "AssetBundleAudioControllerBase.OnClick";
  float _volume = 1;
  Mode _mode = Mode::None;
  std::shared_ptr<net::Bundle> _assetBundle;

  static bool MuteBgm();
  static void SetMuteBgm(bool mute);
  static bool MuteSe();
  static void SetMuteSe(bool mute);
  static float VolumeBgm();
  static void SetVolumeBgm(float volume);
  static float VolumeSe();
  static void SetVolumeSe(float volume);
  // The controller playing the background music now, or nullptr.
  static AssetBundleAudioControllerBase* Bgm();
  static void AddAssetBundleAudioControllerBaseList(AssetBundleAudioControllerBase* controller);

  engine::AudioSource* AudioSource();
  bool Mute();
  void SetMute(bool mute);
  float Volume();
  void SetVolume(float volume);

  void EnableStep() override;
  void OnDisable() override { DisableStep(); }
  void OnDestroy() override { DestroyStep(); }
  virtual void DisableStep() { Pause(); }
  virtual void DestroyStep() { Stop(); }
  virtual void OnClick() { Play(); }
  virtual void CommonExecute(Mode mode);

  virtual void Play() { Play(_fileName, _bgm); }
  virtual void Play(const std::string& name, bool bgm);
  virtual void Stop() { CommonExecute(Mode::Stop); }
  virtual void Stop(const std::string&, bool) { CommonExecute(Mode::Stop); }
  virtual void Pause() { CommonExecute(Mode::Pause); }
  virtual void Pause(const std::string&, bool) { CommonExecute(Mode::Pause); }
  virtual void UnPause() { CommonExecute(Mode::UnPause); }
  virtual void UnPause(const std::string&, bool) { CommonExecute(Mode::UnPause); }

  void SetAsset(engine::AudioSource* source, std::shared_ptr<engine::AudioClip> clip) override;
  void ResetFileName() override;
  std::shared_ptr<engine::AudioClip> ResetAsset() override;
  void Reset() override;

  const engine::MethodTable* GetMethods() const override;
};

// The game's audio component: bundles from the file server; enabling only
// fetches, and its click and destruction steps do nothing.
class AssetBundleAudioController : public AssetBundleAudioControllerBase {
 public:
  std::string Url() const override;
  void EnableStep() override { AssetBundleControllerBase::EnableStep(); }
  void DestroyStep() override {}
  void OnClick() override {}
};

// The sample's audio component, on the test server's folder.
class AssetBundleAudioControllerSample : public AssetBundleAudioControllerBase {
 public:
  std::string Url() const override;
};

class AssetBundleSpriteControllerBase
    : public AssetBundleControllerBase<engine::SpriteRenderer, engine::Sprite> {
 public:
  engine::SpriteRenderer* Target();
  void SetAsset(engine::SpriteRenderer* renderer, std::shared_ptr<engine::Sprite> sprite) override;
  void ResetFileName() override;
  std::shared_ptr<engine::Sprite> ResetAsset() override;
};

// The folder of the samples' test server (a setting; its path ends in
// "/Test/Android/").
std::string TestServerFolder();

}  // namespace QV::AssetBundle
