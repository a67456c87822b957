/*
 * Downloads asset bundles through a shared cache of loaders and tells listeners how each request
 * went. The manager answers a request from a finished loader, joins it to a pending one, or queues
 * a new loader. Schedule starts queued loaders within LoadLimit, and each runs Download as a
 * coroutine on a persistent host object. The cache list holds loaders in every stage, while the
 * idle list holds those not yet started. Callbacks can run inside these calls and issue new
 * requests, so flags and lists are mostly updated before listeners hear anything.
 */
#include "net/asset_bundle_loader.h"

#include <algorithm>
#include <array>
#include <exception>
#include <span>

#include "engine/core/time.h"
#include "framework/debug.h"
#include "framework/reset_static.h"
#include "net/form_value.h"

namespace QV::AssetBundle {

namespace {

// The static fields of the loader and the scheduler.
struct SchedulerState {
  std::vector<std::shared_ptr<AssetBundleLoader>> _assetBundleLoaderCacheList;
  std::vector<std::shared_ptr<AssetBundleLoader>> _assetBundleLoaderIdleList;
  engine::Ref<AssetBundleThread> loaderThread;                // AssetBundleLoader._thread
  engine::Ref<AssetBundleLoaderManagerThread> managerThread;  // AssetBundleLoaderManager._thread
};

SchedulerState& State() {
  return ResetStatic<SchedulerState>();
}

// A finished loader without a bundle. A disposed loader does not match, because Dispose clears
// IsComplete.
bool Failed(const AssetBundleLoader& l) {
  return l.IsComplete && !l.AssetBundle;
}

template <class Host>
Host* MakeHost(engine::Ref<Host>& ref, const char* name) {
  // The host is built on first use and again if the reference has emptied. It outlives scene
  // changes so that the coroutines on it are not cut off with a scene.
  if (!ref) {
    engine::GameObject* go = engine::GameObject::Create(name);
    engine::DontDestroyOnLoad(go);
    ref = go->AddComponent<Host>();
  }
  return ref.get();
}

}  // namespace

// ---- AssetBundleLoadParameter ----

AssetBundleLoadParameter::AssetBundleLoadParameter(const AssetBundleLoadParameter& other)
    : IAssetBundleLoadEvent() {
  // The listener base is constructed afresh, so nothing of the other request's own base is copied.
  // Its listeners pass through AddHandle, which leaves out those that are gone.
  _iAssetBundleLoaderEvent = other._iAssetBundleLoaderEvent;
  for (const auto& h : other._iAssetBundleLoaderEventList) AddHandle(h);
  SetUrl(other.Url());
  SetVersion(other.Version());
  SetFileName(other.FileName());
}

AssetBundleLoadParameter::AssetBundleLoadParameter(const std::string& url, int32_t version,
                                                   std::vector<std::string> fileName) {
  Initialize(nullptr, {}, url, version, std::move(fileName));
}

AssetBundleLoadParameter::AssetBundleLoadParameter(IAssetBundleLoadEvent* listener,
                                                   const std::string& url, int32_t version,
                                                   std::vector<std::string> fileName) {
  Initialize(listener, {}, url, version, std::move(fileName));
}

void AssetBundleLoadParameter::Initialize(IAssetBundleLoadEvent* listener,
                                          const std::vector<ListenerHandle>& listeners,
                                          const std::string& url, int32_t version,
                                          std::vector<std::string> fileName) {
  // The listener is kept twice: alone in this field and in the list that FanOut tells. A null
  // listener leaves the field empty and adds nothing.
  _iAssetBundleLoaderEvent = listener ? listener->listenerHandle() : nullptr;
  AddEvent(listener);
  for (const auto& h : listeners) AddHandle(h);
  SetUrl(url);
  SetVersion(version);
  SetFileName(std::move(fileName));
}

void AssetBundleLoadParameter::AddHandle(const ListenerHandle& h) {
  // A handle points to a pointer to the listener; when that inner pointer is null there is nobody
  // to tell, and the handle is not worth storing.
  if (!h || !*h) return;
  auto& list = _iAssetBundleLoaderEventList;
  // Going backwards lets dead entries be erased on the way without skipping any. The walk ends at
  // a duplicate, so a listener added twice is told once.
  for (size_t i = list.size(); i-- > 0;) {
    if (!list[i] || !*list[i]) {
      list.erase(list.begin() + std::ptrdiff_t(i));
    } else if (list[i] == h) {
      return;
    }
  }
  list.push_back(h);
}

void AssetBundleLoadParameter::AddEvent(IAssetBundleLoadEvent* listener) {
  if (listener) AddHandle(listener->listenerHandle());
}

void AssetBundleLoadParameter::AddEvent(const std::vector<IAssetBundleLoadEvent*>& listeners) {
  for (IAssetBundleLoadEvent* l : listeners) AddEvent(l);
}

void AssetBundleLoadParameter::AddEvent(const AssetBundleLoadParameter& other) {
  for (const auto& h : other._iAssetBundleLoaderEventList) AddHandle(h);
}

template <class Fn>
void AssetBundleLoadParameter::FanOut(Fn&& fn) {
  // A listener may add listeners, or drop this request, while it is told:
  // it walks a copy, on the stack for the usual few (every frame of a
  // download tells them, and allocates nothing).
  constexpr size_t kOnStack = 8;
  const auto& list = _iAssetBundleLoaderEventList;
  std::array<ListenerHandle, kOnStack> few;
  std::vector<ListenerHandle> many;
  if (list.size() <= kOnStack)
    std::copy(list.begin(), list.end(), few.begin());
  else
    many = list;
  // With 3 listeners the span covers the first 3 slots of the array; with 9 it covers the vector
  // instead. Either way the handles are copies that stay valid if the list changes.
  const std::span<const ListenerHandle> snapshot =
      many.empty() ? std::span<const ListenerHandle>(few.data(), list.size()) : many;
  // Pruned before anyone is told, because a listener may drop this request; the loop below works
  // on locals alone.
  std::erase_if(_iAssetBundleLoaderEventList, [](const auto& h) { return !h || !*h; });
  for (size_t i = snapshot.size(); i-- > 0;) {
    // The inner pointer is read right before the call, so a listener that went away during an
    // earlier callback is skipped. Listeners added last are told first.
    IAssetBundleLoadEvent* l = snapshot[i] ? *snapshot[i] : nullptr;
    if (!l) continue;
    try {
      fn(*l);
    } catch (const std::exception&) {
      // A listener's failure must not keep the others from hearing.
    }
  }
}

void AssetBundleLoadParameter::OnStart(AssetBundleLoader* loader) {
  FanOut([&](IAssetBundleLoadEvent& l) { l.OnStart(loader); });
}
void AssetBundleLoadParameter::OnStop(AssetBundleLoader* loader) {
  FanOut([&](IAssetBundleLoadEvent& l) { l.OnStop(loader); });
}
void AssetBundleLoadParameter::OnLoading(AssetBundleLoader* loader, float progress, float delta,
                                         float time) {
  FanOut([&](IAssetBundleLoadEvent& l) { l.OnLoading(loader, progress, delta, time); });
}
void AssetBundleLoadParameter::OnSuccess(AssetBundleLoader* loader) {
  FanOut([&](IAssetBundleLoadEvent& l) { l.OnSuccess(loader); });
}
void AssetBundleLoadParameter::OnFailure(AssetBundleLoader* loader, const std::string& error) {
  FanOut([&](IAssetBundleLoadEvent& l) { l.OnFailure(loader, error); });
}

// ---- AssetBundleLoader ----

AssetBundleThread* AssetBundleLoader::Thread() {
  return MakeHost(State().loaderThread, "AssetBundle Thread");
}

void AssetBundleLoader::UnloadBundle() {
  if (AssetBundle) AssetBundle->Unload(false);
  AssetBundle.reset();
}

void AssetBundleLoader::Start() {
  // A second call during a download is ignored. A finished loader passes and begins again, giving
  // up its bundle below.
  if (IsLoading) return;
  Debug::Log("AssetBundleLoader : Start\nUrl : " + Url());
  _www.reset();
  IsLoading = true;
  IsComplete = false;
  UnloadBundle();
  // The loader must be owned by a shared_ptr here. The extra share keeps it alive if a listener
  // told of the start removes it from the lists, and then travels with the coroutine.
  auto keep = shared_from_this();
  OnStart(this);
  // The new run number marks this coroutine as the current one; one left over from an earlier run
  // sees the mismatch and returns.
  Thread()->StartCoroutine(Download(keep, ++run_));
}

void AssetBundleLoader::Stop() {
  if (IsComplete) return;
  // A stopped loader is never restarted: it leaves the cache, so a later
  // request for its URL downloads afresh instead of waiting on it.
  auto keep = weak_from_this().lock();
  AssetBundleLoaderManager::ForgetIdle(this);
  AssetBundleLoaderManager::ForgetCached(this);
  Dispose();
  OnFailure(this, "Stop");
}

void AssetBundleLoader::Dispose() {
  // A Download waiting for its next frame finds a different run number when it resumes and returns
  // without reporting.
  ++run_;
  IsLoading = false;
  IsComplete = false;
  // The download stops now, so a new loader for the same file starts clean.
  if (_www) _www->Cancel();
  _www.reset();
  UnloadBundle();
}

void AssetBundleLoader::LoadAssetLoader(const std::function<void(AssetLoader&)>& action) {
  if (FileName().empty() || !AssetBundle) return;
  for (const std::string& name : FileName()) {
    if (name.empty()) continue;
    AssetLoader asset(AssetBundle, name);
    // The asset loader is disposed on both paths, and the exception still reaches the caller,
    // which ends the walk over the remaining names.
    try {
      action(asset);
    } catch (...) {
      asset.Dispose();
      throw;
    }
    asset.Dispose();
  }
}

// Taking the loader by value lets the coroutine own it across frames, even after it has left the
// cache. The run number is compared again after each wait.
engine::Routine AssetBundleLoader::Download(std::shared_ptr<AssetBundleLoader> self, int run) {
  float time = 0;
  float lastProgress = 0;
  while (!net::BundleCache::ready()) {
    if (self->run_ != run) co_return;
    self->OnLoading(self.get(), 0, 0, time);
    // The wait for the cache counts towards the time limit, though the limit is tested only in the
    // loop below. With a limit of 10 seconds, 4 spent here leave 6 for the download.
    time += engine::Time::deltaTime;
    co_await engine::NextFrame{};
  }
  if (self->run_ != run) co_return;
  self->_www = net::BundleCache::LoadFromCacheOrDownload(self->Url(), self->Version());
  // A share of its own, since a listener may stop the loader during OnLoading and thereby clear
  // _www.
  std::shared_ptr<net::BundleRequest> www = self->_www;
  bool timeout = false;
  while (true) {
    if (self->run_ != run || !self->_www) co_return;
    // Tested before the clock, so a request found finished here is not turned into a timeout.
    if (www->isDone()) break;
    const float p = www->progress();
    // Listeners get the total and the step since the last report: progress of 0.25 and then 0.6 is
    // told as steps of 0.25 and 0.35.
    self->OnLoading(self.get(), p, p - lastProgress, time);
    lastProgress = p;
    time += engine::Time::deltaTime;
    if (self->TimeLimit() && time >= *self->TimeLimit()) {
      timeout = true;
      break;
    }
    co_await engine::NextFrame{};
  }
  // Both flags change before any listener is told. One that requests the same URL again from its
  // callback is then answered at once after a success, or gets a new loader after a failure.
  self->IsLoading = false;
  self->IsComplete = true;
  const std::string head = "AssetBundleLoader : ";
  const std::string where = "\nUrl : " + self->Url() + "\nTime : " + net::NumberText(time);
  if (timeout) {
    Debug::LogError(head + "Failure" + where + "\nError : Timeout");
    self->_www.reset();
    self->OnFailure(self.get(), "Timeout");
  } else if (www->error().empty()) {
    self->AssetBundle = www->assetBundle();
    Debug::Log(head + "Success" + where);
    self->OnSuccess(self.get());
  } else {
    // A refusal seen before was logged then, in every build.
    if (!www->refusedBefore())
      Debug::LogError(head + "Failure" + where + "\nError : " + www->error());
    self->OnFailure(self.get(), www->error());
  }
}

// ---- AssetBundleLoaderManager ----

AssetBundleLoaderManagerThread* AssetBundleLoaderManager::Thread() {
  return MakeHost(State().managerThread, "AssetBundleLoaderManager Thread");
}

const std::vector<std::shared_ptr<AssetBundleLoader>>& AssetBundleLoaderManager::CacheList() {
  return State()._assetBundleLoaderCacheList;
}
const std::vector<std::shared_ptr<AssetBundleLoader>>& AssetBundleLoaderManager::IdleList() {
  return State()._assetBundleLoaderIdleList;
}

int AssetBundleLoaderManager::LoadingCount() {
  int n = 0;
  const auto& cache = State()._assetBundleLoaderCacheList;
  // Stops counting at LoadLimit, so the result never exceeds it and Schedule's subtraction cannot
  // go negative.
  for (size_t i = cache.size(); i-- > 0 && n < LoadLimit;)
    if (cache[i]->IsLoading) ++n;
  return n;
}

void AssetBundleLoaderManager::LoadAssetBundleFromCacheOrDownload(
    IAssetBundleLoadEvent* listener, const std::string& url, int32_t version,
    std::vector<std::string> fileName) {
  LoadAssetBundleFromCacheOrDownload(
      {std::make_shared<AssetBundleLoadParameter>(listener, url, version, std::move(fileName))});
}

void AssetBundleLoaderManager::LoadAssetBundleFromCacheOrDownload(const ParameterList& params) {
  SchedulerState& s = State();
  // Schedule ends only once nothing is waiting, so a queue that already held loaders is left to
  // the run that serves it.
  const bool wasIdle = s._assetBundleLoaderIdleList.empty();
  for (const auto& p : params) {
    if (!p) continue;
    std::shared_ptr<AssetBundleLoader> cached = GetAssetBundleLoaderFromCache(p->Url());
    // A cached version 1 does not satisfy a request for version 2 and is replaced, while a cached
    // version 2 also answers a request for version 1.
    if (!cached || cached->Version() < p->Version()) {
      // Must come before the new loader is added, because removal goes by URL and would take that
      // one out as well.
      if (cached) RemoveAssetBundleLoaderFromCache(p->Url());
      auto loader = std::make_shared<AssetBundleLoader>(*p);
      s._assetBundleLoaderIdleList.push_back(loader);
      s._assetBundleLoaderCacheList.push_back(loader);
    } else if (cached->IsComplete) {
      // The caller's listeners hear this before the request call returns, so whatever they rely on
      // has to be set up beforehand.
      p->OnSuccess(cached.get());
    } else {
      cached->AddEvent(*p);
    }
  }
  if (wasIdle && !s._assetBundleLoaderIdleList.empty()) Thread()->StartCoroutine(Schedule());
}

std::shared_ptr<AssetBundleLoader> AssetBundleLoaderManager::GetAssetBundleLoaderFromCache(
    const std::string& url) {
  auto& cache = State()._assetBundleLoaderCacheList;
  for (size_t i = cache.size(); i-- > 0;) {
    // Failed loaders met on the way are dropped, which is why a request after a failure downloads
    // again instead of getting the old error.
    if (Failed(*cache[i])) {
      cache.erase(cache.begin() + std::ptrdiff_t(i));
      continue;
    }
    if (cache[i]->Url() == url) return cache[i];
  }
  return nullptr;
}

std::shared_ptr<net::Bundle> AssetBundleLoaderManager::LoadAssetBundleFromCache(
    const std::string& url) {
  if (url.empty()) return nullptr;
  auto loader = GetAssetBundleLoaderFromCache(url);
  // Also null while the loader is still waiting or downloading, so null does not mean that the URL
  // was never requested.
  return loader ? loader->AssetBundle : nullptr;
}

// A loader without a result that leaves the cache tells its listeners
// "Stop", so nobody waits on it for ever.
void AssetBundleLoaderManager::Retire(const std::shared_ptr<AssetBundleLoader>& loader) {
  // Read first because Dispose clears IsComplete, after which a finished loader would look pending
  // and report a stop.
  const bool pending = !loader->IsComplete;
  ForgetIdle(loader.get());
  loader->Dispose();
  if (pending) loader->OnFailure(loader.get(), "Stop");
}

void AssetBundleLoaderManager::RemoveAssetBundleLoaderFromCache(const std::string& url) {
  auto& cache = State()._assetBundleLoaderCacheList;
  // Matches are collected first and retired afterwards: retiring calls listeners, and a request
  // made by one of them could change the cache during the walk.
  std::vector<std::shared_ptr<AssetBundleLoader>> removed;
  for (size_t i = cache.size(); i-- > 0;) {
    if (cache[i]->Url() != url) continue;
    removed.push_back(cache[i]);
    cache.erase(cache.begin() + std::ptrdiff_t(i));
  }
  for (const auto& l : removed) Retire(l);
}

void AssetBundleLoaderManager::RemoveAllAssetBundleLoaderFromCache() {
  // The list is taken out whole, so loaders that listeners request while being told of the stop go
  // into the emptied cache and stay there.
  auto cache = std::move(State()._assetBundleLoaderCacheList);
  State()._assetBundleLoaderCacheList.clear();
  for (const auto& l : cache) Retire(l);
}

void AssetBundleLoaderManager::LoadAssetBundleFromCacheOrDownloadAndRemoveFromDesignation(
    const ParameterList& params) {
  // Null parameters match no loader, and an empty list therefore empties the cache. Loaders that
  // are kept go through the ordinary request below, where finished ones answer at once.
  std::erase_if(State()._assetBundleLoaderCacheList, [&](const auto& loader) {
    return std::none_of(params.begin(), params.end(),
                        [&](const auto& p) { return p && p->Url() == loader->Url(); });
  });
  LoadAssetBundleFromCacheOrDownload(params);
}

void AssetBundleLoaderManager::ForgetIdle(const AssetBundleLoader* loader) {
  std::erase_if(State()._assetBundleLoaderIdleList,
                [&](const auto& l) { return l.get() == loader; });
}

void AssetBundleLoaderManager::ForgetCached(const AssetBundleLoader* loader) {
  std::erase_if(State()._assetBundleLoaderCacheList,
                [&](const auto& l) { return l.get() == loader; });
}

engine::Routine AssetBundleLoaderManager::Schedule() {
  while (true) {
    auto& idle = State()._assetBundleLoaderIdleList;
    // The smaller of the free places and the queue length. If LoadLimit were 4 with 1 loading and
    // 5 waiting, n would be 3 and the entries at 2, 1 and 0 would start in that order.
    const int n = std::min<int>(LoadLimit - LoadingCount(), int(idle.size()));
    for (int i = n - 1; i >= 0; --i) {
      std::shared_ptr<AssetBundleLoader> loader = State()._assetBundleLoaderIdleList[size_t(i)];
      // Taken off the queue before Start, which tells listeners and should find the loader no
      // longer waiting.
      State()._assetBundleLoaderIdleList.erase(State()._assetBundleLoaderIdleList.begin() + i);
      loader->Start();
    }
    // Loaders still queued wait for the next frame, when finished downloads may have freed places.
    if (State()._assetBundleLoaderIdleList.empty()) co_return;
    co_await engine::NextFrame{};
  }
}

}  // namespace QV::AssetBundle
