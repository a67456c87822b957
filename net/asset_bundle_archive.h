#pragma once
// Asset bundles: zip archives of sprites (PNG, optionally cut by a .atlas
// listing of the same name) and sounds, fetched by URL and cached in the data
// directory by bundle name and version ("AssetBundles/<name>/<version>.zip").
// An asset's name is its file name without folder and extension.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/render/sprite.h"
#include "net/bundle_budget.h"
#include "platform/http.h"

namespace net {

class Bundle {
 public:
  // The most an entry and a whole bundle may hold once uncompressed.
  static constexpr uint64_t kMaxEntryBytes = 64ull << 20;
  static constexpr uint64_t kMaxBundleBytes = 256ull << 20;

  // Reads every entry of a zip file; nothing (and `error` set) when it is
  // not a readable archive or its entries declare more than the limits
  // (checked before anything is read), or when its pictures would take more
  // memory decoded than the picture budget allows (bundle_budget.h; checked
  // from their headers). Pictures are decoded on first use. `overLimit`,
  // when given, tells a bundle refused for its size from one that is broken.
  static std::shared_ptr<Bundle> Open(const std::string& zipPath, std::string* error = nullptr,
                                      bool* overLimit = nullptr);
  // A bundle from entries in memory (file name to bytes); nothing (and
  // `error` set, `overLimit` true) past the picture budget.
  static std::shared_ptr<Bundle> FromEntries(std::string name,
                                             std::map<std::string, std::string> entries,
                                             std::string* error = nullptr,
                                             bool* overLimit = nullptr);

  const std::string& name() const { return name_; }
  bool Contains(const std::string& asset) const;
  std::vector<std::string> GetAllAssetNames() const;
  // The raw bytes of a named asset, or nullptr.
  const std::string* Bytes(const std::string& asset) const;

  // The sprite of a PNG entry or of an atlas rectangle; nullptr when absent.
  std::shared_ptr<engine::Sprite> LoadSprite(const std::string& asset) const;
  std::vector<std::shared_ptr<engine::Sprite>> LoadAllSprites() const;
  // The clip of a WAV or Ogg entry (written out below the data directory for
  // the sound backend); nullptr when absent or when the sound is unreadable.
  std::shared_ptr<engine::AudioClip> LoadClip(const std::string& asset) const;

  // Drops the contents; assets already taken stay alive.
  void Unload(bool unloadAllLoadedObjects);
  bool unloaded() const { return unloaded_; }

 private:
  struct Entry {
    std::string file;  // the archive's file name
    std::string bytes;
  };
  void Index(std::map<std::string, std::string> entries);
  // Decodes the atlas pictures and cuts them, the first time a sprite name is
  // looked up.
  void CutAtlases() const;

  std::string name_;
  std::map<std::string, Entry> assets_;                 // by asset name
  mutable std::map<std::string, std::string> atlases_;  // listings by stem, until cut
  mutable std::map<std::string, std::shared_ptr<engine::Sprite>> cut_;  // atlas sprites by name
  mutable std::map<std::string, std::shared_ptr<engine::Sprite>> sprites_;
  mutable std::map<std::string, std::shared_ptr<engine::AudioClip>> clips_;
  bool unloaded_ = false;
  BundleBudget::Held held_;  // the decoded size of its pictures, while open
};

// Asset types a bundle hands out by name.
template <class T>
struct BundleAsset;
template <>
struct BundleAsset<engine::Sprite> {
  static std::shared_ptr<engine::Sprite> Load(const Bundle& b, const std::string& name) {
    return b.LoadSprite(name);
  }
};

template <>
struct BundleAsset<engine::AudioClip> {
  static std::shared_ptr<engine::AudioClip> Load(const Bundle& b, const std::string& name) {
    return b.LoadClip(name);
  }
};

// One cached download of a bundle.
class BundleRequest {
 public:
  BundleRequest() = default;
  BundleRequest(const BundleRequest&) = delete;
  BundleRequest& operator=(const BundleRequest&) = delete;
  // Dropping a request that is still downloading cancels it.
  ~BundleRequest();
  // Stops a running download (its partial file goes); error "cancelled".
  void Cancel();
  bool isDone() const;
  float progress() const;
  // "" on success.
  const std::string& error() const { return error_; }
  // Refused at once, as the same bundle was earlier in this run (too large
  // to download, or over a limit once opened); its refusal was logged then.
  bool refusedBefore() const { return refusedBefore_; }
  const std::shared_ptr<Bundle>& assetBundle() const { return bundle_; }

 private:
  friend class BundleCache;
  void Finish();
  // Remembers the refusal for the run; logs it the first time.
  void Refuse();
  std::string url_, path_;
  platform::http::Request download_;
  bool done_ = false;
  bool refusedBefore_ = false;
  std::string error_;
  std::shared_ptr<Bundle> bundle_;
};

class BundleCache {
 public:
  // Whether the cache can be used (always, once the data directory exists).
  static bool ready();
  // The bundle of (url, version) from the cache, else downloaded into it; a
  // newer download replaces the older versions of the same name. A download
  // over kMaxBundleBytes is stopped as it arrives. A bundle refused earlier
  // in the run fails at once with the same error (tried once more after open
  // bundles have let go of picture memory).
  static std::shared_ptr<BundleRequest> LoadFromCacheOrDownload(const std::string& url,
                                                                int version);
  // The file of (name, version); the name is the URL's last segment.
  static std::string CachePath(const std::string& bundleName, int version);
  // The URL's last segment when it is a safe file name ([A-Za-z0-9_.-], not
  // "." or ".."), else "".
  static std::string BundleName(const std::string& url);
  static bool IsCached(const std::string& url, int version);
};

}  // namespace net
