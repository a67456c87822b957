/*
 * Turns the separate answers of many bundle loaders into one set of running totals for a listener.
 * The constructor subscribes the batch to its requests, Start hands them to the loader manager,
 * and the loaders' callbacks come back through OnLoading and Result. Result counts each answer and
 * ends the run once the counts reach CountMax.
 */
#include "net/asset_bundle_manager.h"

#include <exception>

#include "engine/core/clock.h"

namespace QV::AssetBundle {

AssetBundleManager::AssetBundleManager(IAssetBundleManagerEvent* listener,
                                       const ParameterList& requests)
    : _iAssetBundleManagerEvent(listener) {
  for (const auto& r : requests) {
    if (!r) continue;
    bool known = false;
    // The first request for a URL is the one kept, so the asset names of a later duplicate are not
    // used. With URLs A, B, A the list holds two and CountMax is 2.
    for (const auto& p : _assetBundleLoadParameterList) known = known || p->Url() == r->Url();
    if (known) continue;
    r->AddEvent(this);
    _assetBundleLoadParameterList.push_back(r);
  }
  CountMax = int32_t(_assetBundleLoadParameterList.size());
}

float AssetBundleManager::Time() const {
  if (!startDateTime) return 0;
  return float(double(engine::Clock::NowTicks() - *startDateTime) /
               double(engine::Clock::kTicksPerSecond));
}

template <class Fn>
void AssetBundleManager::Tell(Fn&& fn) {
  if (!_iAssetBundleManagerEvent) return;
  try {
    fn(*_iAssetBundleManagerEvent);
  } catch (const std::exception&) {
    // The listener's trouble is its own.
  }
}

void AssetBundleManager::Start(bool loadAsset) {
  if (IsLoading) return;
  _progress = 0;
  SuccessCount = 0;
  FailureCount = 0;
  IsLoadAsset = loadAsset;
  IsLoading = true;
  IsComplete = false;
  startDateTime = engine::Clock::NowTicks();
  _assetBundleLoaderFinishList.clear();
  // This comes last because bundles that are already loaded can answer inside this call. Result
  // may then have set IsComplete and cleared IsLoading before it returns, and a reset placed after
  // it would wipe that out.
  AssetBundleLoaderManager::LoadAssetBundleFromCacheOrDownload(_assetBundleLoadParameterList);
}

void AssetBundleManager::Stop() {
  if (!IsLoading) return;
  auto& list = _assetBundleLoaderFinishList;
  // Going backwards means an erase shifts only entries that were already visited.
  for (size_t i = list.size(); i-- > 0;) {
    if (!list[i]) {
      list.erase(list.begin() + std::ptrdiff_t(i));
      continue;
    }
    list[i]->Stop();
  }
  IsLoading = false;
}

void AssetBundleManager::OnLoading(AssetBundleLoader*, float, float delta, float) {
  _progress += delta;
  Tell([&](IAssetBundleManagerEvent& l) {
    l.OnLoadProgress(SuccessCount, FailureCount, FinishCount(), CountMax, Progress(), Time());
  });
}

void AssetBundleManager::Result(AssetBundleLoader* loader, bool success) {
  // lock() yields null for a loader no shared_ptr owns, where shared_from_this would throw. The
  // null entry is still stored.
  std::shared_ptr<AssetBundleLoader> kept = loader ? loader->weak_from_this().lock() : nullptr;
  _assetBundleLoaderFinishList.push_back(kept);
  if (success) {
    ++SuccessCount;
    Tell([&](IAssetBundleManagerEvent& l) {
      l.OnLoadSuccess(loader, SuccessCount, FailureCount, FinishCount(), CountMax, Progress(),
                      Time());
    });
    if (IsLoadAsset && loader && _iAssetBundleManagerEvent) {
      Tell([&](IAssetBundleManagerEvent& l) {
        loader->LoadAssetLoader([&](AssetLoader& a) { l.OnLoadAsset(a); });
      });
    }
  } else {
    ++FailureCount;
    Tell([&](IAssetBundleManagerEvent& l) {
      l.OnLoadFailure(loader, SuccessCount, FailureCount, FinishCount(), CountMax, Progress(),
                      Time());
    });
  }
  if (!IsComplete && FinishCount() == CountMax) {
    const int32_t n = FinishCount();
    // Replaces the summed deltas with the exact count, so rounding in them cannot keep Progress()
    // from being 1.
    _progress = float(n);
    // The flags change and the list moves to a local before OnComplete runs, so a listener that
    // calls Start from there gets a new run without disturbing the loaders it was handed.
    IsLoading = false;
    IsComplete = true;
    // The finish list is released afterwards, also when the listener throws.
    auto finished = std::move(_assetBundleLoaderFinishList);
    _assetBundleLoaderFinishList.clear();
    if (_iAssetBundleManagerEvent)
      _iAssetBundleManagerEvent->OnComplete(finished, SuccessCount, FailureCount, n, n, 1.0f,
                                            Time());
  }
}

}  // namespace QV::AssetBundle
