#pragma once
// The bundle loading scene "AssetBundleLoad": it requests a list of bundles,
// waits until each has answered (success or failure) and then loads the
// scene that was asked for, with the screen covered by the scene changer's
// fade panel all the while.
//
//   AssetBundleLoadManager::LoadScene("Title", {{"chara_5", 2}});
//
// The app shell's scene changer registers itself as the SceneChanger; until
// it does, scenes load straight through the engine.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "net/asset_bundle_loader.h"

class AssetBundleLoadManager : public engine::Behaviour,
                               public QV::AssetBundle::IAssetBundleLoadEvent {
 public:
  static constexpr const char* kSceneName = "AssetBundleLoad";

  class Param {
   public:
    Param(std::string assetBundleName, int32_t version)
        : AssetBundleName_(std::move(assetBundleName)), Version_(version) {}
    const std::string& AssetBundleName() const { return AssetBundleName_; }
    int32_t Version() const { return Version_; }

   private:
    std::string AssetBundleName_;
    int32_t Version_;
  };

  // What the scene needs of the scene changer.
  class SceneChanger {
   public:
    virtual ~SceneChanger() = default;
    virtual void Load(const std::string& scene) = 0;
    virtual void SetFadeAlpha(float alpha) = 0;
    // Adds an action to the fade-in-finished event.
    virtual void AddFadeinFinish(std::function<void()> action) = 0;
    // Activates the loading indicator.
    virtual void ShowLoading() = 0;
  };
  static void SetSceneChanger(SceneChanger* changer);

  // One owned pet row as the title list needs it.
  struct OwnedPet {
    int item_id = 0;
    int state03 = 0;
  };
  // The player record's owner registers where the owned pets come from.
  static void SetOwnedPetsSource(std::function<std::vector<OwnedPet>()> source);

  int32_t count = 0;
  int32_t _initialize = 3;

  static void LoadScene(const std::string& sceneName, std::vector<Param> params);
  // "chara_" + kind (version 2) for each owned pet with state03 <= 0, kind 1
  // excepted, then "Title".
  static void LoadSceneToTitle();
  // Registers the scene builder of "AssetBundleLoad".
  static void RegisterScene();

  static const std::string& NextScene();
  static const std::vector<Param>& Params();

  bool IsComplete() const { return IsComplete_; }
  void Complete();
  void CommonResult();

  void Update() override;
  void LateUpdate() override;

  void OnStart(QV::AssetBundle::AssetBundleLoader*) override {}
  void OnStop(QV::AssetBundle::AssetBundleLoader*) override {}
  void OnLoading(QV::AssetBundle::AssetBundleLoader*, float, float, float) override {}
  void OnSuccess(QV::AssetBundle::AssetBundleLoader*) override { CommonResult(); }
  void OnFailure(QV::AssetBundle::AssetBundleLoader*, const std::string&) override {
    CommonResult();
  }

 private:
  bool IsComplete_ = false;
};
