/*
 * Declares the listener interface and the batch that feeds it. Requests enter through the
 * constructor, Start begins a run, and the loader callbacks all feed the same counters. A failure
 * counts as finished just like a success, so failed bundles do not keep a run from completing. The
 * listener is held as a plain pointer and has to outlive the callbacks.
 */
#pragma once
// A batch of bundle requests that reports counts, progress and completion
// to one listener. A request whose URL is already in the batch is skipped.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "net/asset_bundle_loader.h"

namespace QV::AssetBundle {

// In these reports current is success plus failure and all is the size of the batch: after one
// success and one failure out of three they read 1, 1, 2, 3.
class IAssetBundleManagerEvent {
 public:
  virtual ~IAssetBundleManagerEvent() = default;
  virtual void OnLoadProgress(int32_t success, int32_t failure, int32_t current, int32_t all,
                              float progress, float time) = 0;
  virtual void OnLoadSuccess(AssetBundleLoader* loader, int32_t success, int32_t failure,
                             int32_t current, int32_t all, float progress, float time) = 0;
  virtual void OnLoadFailure(AssetBundleLoader* loader, int32_t success, int32_t failure,
                             int32_t current, int32_t all, float progress, float time) = 0;
  virtual void OnComplete(const std::vector<std::shared_ptr<AssetBundleLoader>>& loaders,
                          int32_t success, int32_t failure, int32_t current, int32_t all,
                          float progress, float time) = 0;
  virtual void OnLoadAsset(AssetLoader& asset) = 0;
};

class AssetBundleManager : public IAssetBundleLoadEvent {
 public:
  ParameterList _assetBundleLoadParameterList;
  // Loaders in the order they answered, with possible null entries. Start empties it and
  // completion hands it to the listener.
  std::vector<std::shared_ptr<AssetBundleLoader>> _assetBundleLoaderFinishList;
  IAssetBundleManagerEvent* _iAssetBundleManagerEvent = nullptr;
  bool IsLoading = false;
  bool IsComplete = false;
  bool IsLoadAsset = false;
  int32_t CountMax = 0;
  int32_t SuccessCount = 0;
  int32_t FailureCount = 0;
  std::optional<int64_t> startDateTime;  // wall-clock ticks of the last start
  // Measured in bundles, not as a fraction: each loader adds its deltas, so 1.5 in a batch of 2
  // makes Progress() 0.75.
  float _progress = 0;

  AssetBundleManager(IAssetBundleManagerEvent* listener, const ParameterList& requests);

  int32_t FinishCount() const { return SuccessCount + FailureCount; }
  // An empty batch gives 0 here instead of a division by zero.
  float Progress() const { return CountMax > 0 ? _progress / float(CountMax) : 0; }
  // Wall-clock seconds since the last start; 0 before the first.
  float Time() const;

  void Start(bool loadAsset);
  void Stop();

  void OnStart(AssetBundleLoader*) override {}
  void OnStop(AssetBundleLoader*) override {}
  void OnLoading(AssetBundleLoader* loader, float progress, float delta, float time) override;
  void OnSuccess(AssetBundleLoader* loader) override { Result(loader, true); }
  void OnFailure(AssetBundleLoader* loader, const std::string&) override { Result(loader, false); }

 private:
  void Result(AssetBundleLoader* loader, bool success);
  template <class Fn>
  void Tell(Fn&& fn);
};

}  // namespace QV::AssetBundle
