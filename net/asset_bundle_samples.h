#pragma once
// Sample scripts that exercise the loader, the batch and the audio component
// against the test server's folder. Nothing in the game uses them.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_renderer.h"
#include "net/asset_bundle_manager.h"

namespace QV::AssetBundle {

// The six count lines of a sample screen.
struct SampleTexts {
  engine::Ref<engine::TextRenderer> _success, _failure, _current, _all, _progress, _time;

  // Writes only the values it is given.
  void Text(std::optional<int> success, std::optional<int> failure, std::optional<int> current,
            std::optional<int> all, std::optional<float> progress, std::optional<float> time);
};

// Copies the icon template under its parent, shows the sprite and names the
// copy after it; nothing for an empty sprite.
void MakeIcon(const engine::Ref<engine::SpriteRenderer>& icon,
              const std::shared_ptr<engine::Sprite>& sprite);

// The image sample's asset names.
std::vector<std::string> SampleImageNames();

class AssetBundleSample : public engine::Behaviour,
                          public IAssetBundleLoadEvent,
                          public SampleTexts {
 public:
  engine::Ref<engine::SpriteRenderer> _icon;
  std::vector<std::string> _fileName = SampleImageNames();

  void Start() override;
  void OnStart(AssetBundleLoader*) override {}
  void OnStop(AssetBundleLoader*) override {}
  void OnLoading(AssetBundleLoader* loader, float progress, float delta, float time) override;
  void OnSuccess(AssetBundleLoader* loader) override;
  void OnFailure(AssetBundleLoader*, const std::string&) override {}
};

// The batch listener part the batch samples share: count reports on screen.
class SampleBatchListener : public IAssetBundleManagerEvent, public SampleTexts {
 public:
  void OnLoadProgress(int32_t s, int32_t f, int32_t c, int32_t a, float p, float t) override;
  void OnLoadSuccess(AssetBundleLoader*, int32_t s, int32_t f, int32_t c, int32_t a, float p,
                     float t) override;
  void OnLoadFailure(AssetBundleLoader*, int32_t s, int32_t f, int32_t c, int32_t a, float p,
                     float t) override;
  void OnComplete(const std::vector<std::shared_ptr<AssetBundleLoader>>&, int32_t s, int32_t f,
                  int32_t c, int32_t a, float p, float t) override;
};

class AssetBundleManagerSample : public engine::Behaviour, public SampleBatchListener {
 public:
  engine::Ref<engine::SpriteRenderer> _icon;
  std::vector<std::string> _fileName = SampleImageNames();
  std::unique_ptr<AssetBundleManager> _assetBundleManager;

  void Start() override;
  void OnLoadAsset(AssetLoader& asset) override;
};

class AssetBundleAudioSampleBase : public engine::Behaviour, public SampleBatchListener {
 public:
  std::unique_ptr<AssetBundleManager> _assetBundleManager;

  virtual ParameterList GetAssetBundleLoadParameter() = 0;
  void Start() override;
  void OnLoadAsset(AssetLoader&) override {}
};

class AssetBundleAudioSample : public AssetBundleAudioSampleBase {
 public:
  ParameterList GetAssetBundleLoadParameter() override;
};

}  // namespace QV::AssetBundle
