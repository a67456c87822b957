#pragma once
// Where a pet's pictures come from: kind 1's ship with the game under
// "Sprite/Animal/chara_1/"; every other kind's are in the bundle "chara_" +
// kind at the bundle address, version 2. A missing picture or bundle shows
// "Sprite/Utility/empty".
//
//   CatManager::SpriteLoader loader(URL::AssetBundle(), 2, renderer);
//   loader.Load("chara_12_6");  // from bundle chara_12 once it answers
//
// An answer always shows the newest name asked for, so a pet that changed
// kind meanwhile shows the empty sprite until the newer bundle answers (or,
// when the newer bundle answered first, keeps its sprite).

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/render/sprite_renderer.h"
#include "net/asset_bundle_loader.h"
#include "state/cage_cats.h"

class CatManager::SpriteLoader : public QV::AssetBundle::IAssetBundleLoadEvent {
 public:
  static constexpr const char* ResourceFolder = "Sprite/Animal/chara_1/";
  static constexpr const char* EmptySprite = "Sprite/Utility/empty";

  engine::Ref<engine::SpriteRenderer> SpriteRenderer;
  std::string Url;
  int Version = 0;
  std::string SpriteName;

  SpriteLoader(std::string url, int version, engine::SpriteRenderer* renderer)
      : SpriteRenderer(renderer), Url(std::move(url)), Version(version) {}

  void Load(const std::string& spriteName);
  void Load(int kind, int frame);
  // The name "chara_" + kind + between + frame.
  void Load(int kind, std::string_view frame, std::string_view between);
  // The bundle of a name: its characters before the second "_".
  static std::string BundleName(const std::string& spriteName);
  static std::size_t BundleNameLength(std::string_view spriteName);
  // Every frame the motions can show for `kind`. Their pictures are loaded
  // together with the first one shown (and the larger twins of the shipped
  // ones again whenever the screen's scale changes), so a pet at rest
  // loads nothing when a random motion shows a frame for the first time.
  void SetFrames(int kind, const std::vector<CatManager::Motion>& motions);
  int FramesKind() const { return framesKind_; }

  void OnStart(QV::AssetBundle::AssetBundleLoader*) override {}
  void OnStop(QV::AssetBundle::AssetBundleLoader*) override {}
  void OnLoading(QV::AssetBundle::AssetBundleLoader*, float, float, float) override {}
  void OnSuccess(QV::AssetBundle::AssetBundleLoader* loader) override { Answer(loader); }
  void OnFailure(QV::AssetBundle::AssetBundleLoader* loader, const std::string&) override {
    Answer(loader);
  }

 private:
  void Answer(QV::AssetBundle::AssetBundleLoader* loader);
  void Put(const std::string& resource);
  void LoadNamed();
  void WarmResources();
  void WarmBundle(const net::Bundle& bundle);

  std::string resource_, bundleUrl_;
  std::vector<std::string> frames_;
  int framesKind_ = -1;
  // The shipped frames by resource name, as the sprite cache holds them:
  // shown without building a name per frame.
  std::unordered_map<std::string, std::shared_ptr<engine::Sprite>> resources_;
  float warmScale_ = 0;
  const net::Bundle* warmBundle_ = nullptr;
};
