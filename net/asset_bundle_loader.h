#pragma once
// The asset-bundle loader and its scheduler. A request names a bundle URL, a
// version and the assets wanted; the scheduler keeps one loader per URL for
// the life of the process, answers repeated requests from it, and lets at
// most 30 loaders download at once:
//
//   AssetBundleLoaderManager::LoadAssetBundleFromCacheOrDownload(
//       this, URL::AssetBundle() + "chara_5", 2, {});
//   void OnSuccess(AssetBundleLoader* l) override { l->AssetBundle->LoadSprite(...); }
//
// Listeners are held weakly: one that has been deleted is dropped, never
// called.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "net/asset_bundle_archive.h"

namespace QV::AssetBundle {

class AssetBundleLoader;
class IAssetBundleLoadEvent;

// A listener as the lists hold it: reads as nullptr once the listener is gone.
using ListenerHandle = std::shared_ptr<IAssetBundleLoadEvent*>;

class IAssetBundleLoadEvent {
 public:
  IAssetBundleLoadEvent() : handle_(std::make_shared<IAssetBundleLoadEvent*>(this)) {}
  IAssetBundleLoadEvent(const IAssetBundleLoadEvent&) : IAssetBundleLoadEvent() {}
  IAssetBundleLoadEvent& operator=(const IAssetBundleLoadEvent&) { return *this; }
  virtual ~IAssetBundleLoadEvent() { *handle_ = nullptr; }

  virtual void OnStart(AssetBundleLoader* loader) = 0;
  virtual void OnStop(AssetBundleLoader* loader) = 0;
  virtual void OnLoading(AssetBundleLoader* loader, float progress, float delta, float time) = 0;
  virtual void OnSuccess(AssetBundleLoader* loader) = 0;
  virtual void OnFailure(AssetBundleLoader* loader, const std::string& error) = 0;

  const ListenerHandle& listenerHandle() const { return handle_; }

 private:
  ListenerHandle handle_;
};

// One request: the listeners to tell, the URL, version and asset names.
class AssetBundleLoadParameter : public IAssetBundleLoadEvent {
 public:
  std::vector<ListenerHandle> _iAssetBundleLoaderEventList;
  ListenerHandle _iAssetBundleLoaderEvent;
  std::string _url;
  int32_t _version = 0;
  std::vector<std::string> _fileName;
  std::optional<float> _timeLimit;

  AssetBundleLoadParameter() = default;
  // Copies the listeners, URL, version and names, not the time limit.
  AssetBundleLoadParameter(const AssetBundleLoadParameter& other);
  AssetBundleLoadParameter(const std::string& url, int32_t version,
                           std::vector<std::string> fileName);
  AssetBundleLoadParameter(IAssetBundleLoadEvent* listener, const std::string& url, int32_t version,
                           std::vector<std::string> fileName);

  void Initialize(IAssetBundleLoadEvent* listener, const std::vector<ListenerHandle>& listeners,
                  const std::string& url, int32_t version, std::vector<std::string> fileName);
  void AddEvent(IAssetBundleLoadEvent* listener);
  void AddEvent(const std::vector<IAssetBundleLoadEvent*>& listeners);
  void AddEvent(const AssetBundleLoadParameter& other);

  // Fan-out to every listener, last to first; what a listener throws is
  // dropped.
  void OnStart(AssetBundleLoader* loader) override;
  void OnStop(AssetBundleLoader* loader) override;
  void OnLoading(AssetBundleLoader* loader, float progress, float delta, float time) override;
  void OnSuccess(AssetBundleLoader* loader) override;
  void OnFailure(AssetBundleLoader* loader, const std::string& error) override;

  virtual const std::string& Url() const { return _url; }
  virtual void SetUrl(const std::string& url) { _url = url; }
  virtual int32_t Version() const { return _version; }
  virtual void SetVersion(int32_t v) { _version = v; }
  virtual const std::vector<std::string>& FileName() const { return _fileName; }
  virtual void SetFileName(std::vector<std::string> names) { _fileName = std::move(names); }
  virtual std::optional<float> TimeLimit() const { return _timeLimit; }
  virtual void SetTimeLimit(std::optional<float> t) { _timeLimit = t; }

 private:
  void AddHandle(const ListenerHandle& h);
  template <class Fn>
  void FanOut(Fn&& fn);
};

using ParameterList = std::vector<std::shared_ptr<AssetBundleLoadParameter>>;

// A handle on one named asset of a loaded bundle.
class AssetLoader {
 public:
  AssetLoader(std::shared_ptr<net::Bundle> bundle, std::string assetName)
      : _assetBundle(std::move(bundle)), AssetName(std::move(assetName)) {}
  virtual ~AssetLoader() = default;

  template <class T>
  std::shared_ptr<T> LoadAsset() const {
    return _assetBundle ? net::BundleAsset<T>::Load(*_assetBundle, AssetName) : nullptr;
  }
  virtual void Dispose() { _assetBundle.reset(); }

  std::shared_ptr<net::Bundle> _assetBundle;
  std::string AssetName;
};

// The host component of the loaders' and the scheduler's routines.
class AssetBundleThread : public engine::Behaviour {};
class AssetBundleLoaderManagerThread : public engine::Behaviour {};

class AssetBundleLoader : public AssetBundleLoadParameter,
                          public std::enable_shared_from_this<AssetBundleLoader> {
 public:
  std::shared_ptr<net::BundleRequest> _www;
  std::shared_ptr<net::Bundle> AssetBundle;
  bool IsLoading = false;
  bool IsComplete = false;

  explicit AssetBundleLoader(const AssetBundleLoadParameter& p) : AssetBundleLoadParameter(p) {}
  AssetBundleLoader(IAssetBundleLoadEvent* listener, const std::string& url, int32_t version,
                    std::vector<std::string> fileName)
      : AssetBundleLoadParameter(listener, url, version, std::move(fileName)) {}

  float DeltaProgress() const { return deltaProgress_; }
  void SetDeltaProgress(float d) { deltaProgress_ = d; }
  float Progress() const { return _www ? _www->progress() : 0; }

  void Start();
  // A loader without a result stops, leaves the cache and tells its
  // listeners "Stop".
  void Stop();
  virtual void Dispose();
  // Hands out one AssetLoader per asset name, disposing each afterwards.
  void LoadAssetLoader(const std::function<void(AssetLoader&)>& action);

  static AssetBundleThread* Thread();

 private:
  static engine::Routine Download(std::shared_ptr<AssetBundleLoader> self, int run);
  void UnloadBundle();
  float deltaProgress_ = 0;
  int run_ = 0;  // a new start or a dispose ends the routine of the old one
};

class AssetBundleLoaderManager {
 public:
  static constexpr int LoadLimit = 30;

  static void LoadAssetBundleFromCacheOrDownload(IAssetBundleLoadEvent* listener,
                                                 const std::string& url, int32_t version,
                                                 std::vector<std::string> fileName);
  static void LoadAssetBundleFromCacheOrDownload(const ParameterList& params);
  static std::shared_ptr<AssetBundleLoader> GetAssetBundleLoaderFromCache(const std::string& url);
  static std::shared_ptr<net::Bundle> LoadAssetBundleFromCache(const std::string& url);
  static void RemoveAssetBundleLoaderFromCache(const std::string& url);
  static void RemoveAllAssetBundleLoaderFromCache();
  static void LoadAssetBundleFromCacheOrDownloadAndRemoveFromDesignation(
      const ParameterList& params);

  static AssetBundleLoaderManagerThread* Thread();

  // Read access for diagnostics and tests.
  static const std::vector<std::shared_ptr<AssetBundleLoader>>& CacheList();
  static const std::vector<std::shared_ptr<AssetBundleLoader>>& IdleList();
  static int LoadingCount();

 private:
  friend class AssetBundleLoader;
  static void ForgetIdle(const AssetBundleLoader* loader);
  static void ForgetCached(const AssetBundleLoader* loader);
  static void Retire(const std::shared_ptr<AssetBundleLoader>& loader);
  static engine::Routine Schedule();
};

}  // namespace QV::AssetBundle
