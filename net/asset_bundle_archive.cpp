/*
 * Fetches zip bundles by URL, keeps them on disk and serves their pictures and sounds by name.
 * LoadFromCacheOrDownload returns a request at once; polling isDone on it runs Finish, which
 * settles the download, opens the archive and sets the bundle or the error. Opening checks sizes,
 * loads the entries into memory and sorts them by stem; sprites and clips are made on first
 * request and then kept. Refusals over a limit are shared between requests, keyed by cache file.
 */
#include "net/asset_bundle_archive.h"

#include <zip.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "engine/core/log.h"
#include "engine/core/service.h"
#include "engine/render/image.h"
#include "platform/data_dir.h"

namespace fs = std::filesystem;

namespace net {

namespace {

// Bundles the game refused in this run, by cache file: too large to
// download, or over a limit once opened. `held` is the picture memory the
// open bundles held then; once they hold less, one more try is allowed.
struct Refused {
  std::string error;
  uint64_t held = 0;
};
struct RefusedBundles {
  std::map<std::string, Refused> byPath;
};
const engine::ResetWithEngine<RefusedBundles> kResetRefused;
RefusedBundles& Refusals() {
  return engine::ServiceState<RefusedBundles>();
}

// Folders and the last extension go, so "ui/icon.png" and "se/icon.ogg" both become "icon".
std::string Stem(const std::string& file) {
  return fs::path(file).stem().string();
}
std::string Extension(const std::string& file) {
  return fs::path(file).extension().string();
}

// Reads one entry in chunks, never past its declared size.
bool ReadEntry(zip_file_t* f, zip_uint64_t declared, std::string& bytes) {
  char chunk[64 * 1024];
  for (;;) {
    const zip_int64_t n = zip_fread(f, chunk, sizeof chunk);
    if (n < 0) return false;
    // Ending early is a failure too: the entry must hold exactly its declared size.
    if (n == 0) return bytes.size() == declared;
    if (bytes.size() + zip_uint64_t(n) > declared) return false;
    bytes.append(chunk, size_t(n));
  }
}

// Fills `out` with file name to bytes in two passes, sizes first and contents second. After a
// failure `out` may be partly filled, so the caller must drop it.
bool ReadArchive(const std::string& path, std::map<std::string, std::string>& out,
                 std::string* error, bool* overLimit) {
  auto fail = [&](const std::string& why) {
    if (error) *error = why + ": " + path;
    return false;
  };
  int code = 0;
  zip_t* z = zip_open(path.c_str(), ZIP_RDONLY, &code);
  if (!z) return fail("not a bundle archive");
  struct Item {
    zip_uint64_t index, size;
    std::string name;
  };
  // Every declared size is checked before anything is read.
  std::vector<Item> items;
  zip_uint64_t total = 0;
  std::string refused;
  const zip_int64_t n = zip_get_num_entries(z, 0);
  for (zip_int64_t i = 0; i < n && refused.empty(); ++i) {
    zip_stat_t st;
    if (zip_stat_index(z, zip_uint64_t(i), 0, &st) != 0 || !st.name) continue;
    std::string name = st.name;
    if (name.empty() || name.back() == '/') continue;
    // An entry without a declared size is refused like an oversized one. Each size is capped at 64
    // MiB before it is added and the loop ends at the first refusal, so `total` cannot overflow:
    // with five entries of 60 MiB the fifth makes 300 MiB, over 256.
    if (!(st.valid & ZIP_STAT_SIZE) || st.size > Bundle::kMaxEntryBytes)
      refused = "bundle entry " + name + " is over the size limit";
    else if ((total += st.size) > Bundle::kMaxBundleBytes)
      refused = "bundle is over the size limit";
    else
      items.push_back({zip_uint64_t(i), st.size, std::move(name)});
  }
  bool ok = refused.empty();
  for (size_t i = 0; ok && i < items.size(); ++i) {
    zip_file_t* f = zip_fopen_index(z, items[i].index, 0);
    std::string bytes;
    ok = f && ReadEntry(f, items[i].size, bytes);
    if (f) zip_fclose(f);
    out[items[i].name] = std::move(bytes);
  }
  zip_discard(z);
  if (!refused.empty()) {
    if (overLimit) *overLimit = true;
    return fail(refused);
  }
  return ok || fail("broken bundle archive");
}

}  // namespace

// ---- Bundle ----

std::shared_ptr<Bundle> Bundle::Open(const std::string& zipPath, std::string* error,
                                     bool* overLimit) {
  std::map<std::string, std::string> entries;
  if (!ReadArchive(zipPath, entries, error, overLimit)) return nullptr;
  // The bundle is named after its folder, not the file: "AssetBundles/stage/3.zip" gives "stage".
  return FromEntries(fs::path(zipPath).parent_path().filename().string(), std::move(entries), error,
                     overLimit);
}

std::shared_ptr<Bundle> Bundle::FromEntries(std::string name,
                                            std::map<std::string, std::string> entries,
                                            std::string* error, bool* overLimit) {
  const uint64_t pictureBytes = PictureBytes(entries);
  if (std::optional<std::string> refusal = BundleBudget::Refusal(name, pictureBytes)) {
    if (error) *error = *refusal;
    if (overLimit) *overLimit = true;
    return nullptr;
  }
  auto b = std::make_shared<Bundle>();
  b->name_ = std::move(name);
  b->held_.Hold(pictureBytes);
  b->Index(std::move(entries));
  return b;
}

// Entries come in file name order and a later one replaces an earlier one of the same stem: of
// "icon.ogg" and "icon.png" only the picture stays. Listings go to their own map, so "sheet.png"
// and "sheet.atlas" do not displace each other.
void Bundle::Index(std::map<std::string, std::string> entries) {
  for (auto& [file, bytes] : entries) {
    if (Extension(file) == ".atlas")
      atlases_[Stem(file)] = std::move(bytes);
    else
      assets_[Stem(file)] = Entry{file, std::move(bytes)};
  }
}

// Const because lookups trigger it; it changes only the mutable maps. Clearing the listings makes
// later calls do nothing, and a listing whose picture is absent or unreadable is dropped rather
// than tried again.
void Bundle::CutAtlases() const {
  // "<stem>.atlas" beside "<stem>.png" cuts the picture into named sprites.
  for (const auto& [stem, listing] : atlases_) {
    auto png = assets_.find(stem);
    if (png == assets_.end() || Extension(png->second.file) != ".png") continue;
    std::optional<engine::Image> image = engine::DecodePng(png->second.bytes);
    if (!image) continue;
    auto atlas = engine::SpriteAtlas::Parse(
        stem, std::make_shared<const engine::Image>(std::move(*image)), listing);
    if (atlas)
      for (const auto& [name, sprite] : atlas->sprites()) cut_[name] = sprite;
  }
  atlases_.clear();
}

bool Bundle::Contains(const std::string& asset) const {
  if (assets_.count(asset)) return true;
  CutAtlases();
  return cut_.count(asset) > 0;
}

std::vector<std::string> Bundle::GetAllAssetNames() const {
  CutAtlases();
  std::vector<std::string> names;
  for (const auto& [asset, entry] : assets_) names.push_back(asset);
  for (const auto& [asset, sprite] : cut_)
    if (!assets_.count(asset)) names.push_back(asset);
  return names;
}

// The pointer leads into the bundle's own map and is invalid after Unload. Sprites cut from an
// atlas have no bytes here.
const std::string* Bundle::Bytes(const std::string& asset) const {
  auto it = assets_.find(asset);
  return it == assets_.end() ? nullptr : &it->second.bytes;
}

std::shared_ptr<engine::Sprite> Bundle::LoadSprite(const std::string& asset) const {
  CutAtlases();
  // A cut sprite wins over a whole picture of the same name.
  if (auto c = cut_.find(asset); c != cut_.end()) return c->second;
  if (auto s = sprites_.find(asset); s != sprites_.end()) return s->second;
  auto it = assets_.find(asset);
  if (it == assets_.end() || Extension(it->second.file) != ".png") return nullptr;
  std::optional<engine::Image> image = engine::DecodePng(it->second.bytes);
  if (!image) return nullptr;
  const engine::Rect rect{0, 0, float(image->width()), float(image->height())};
  auto sprite =
      engine::Sprite::Create(asset, std::make_shared<const engine::Image>(std::move(*image)), rect);
  sprites_[asset] = sprite;
  return sprite;
}

std::vector<std::shared_ptr<engine::Sprite>> Bundle::LoadAllSprites() const {
  std::vector<std::shared_ptr<engine::Sprite>> out;
  for (const std::string& name : GetAllAssetNames())
    if (auto s = LoadSprite(name)) out.push_back(s);
  return out;
}

std::shared_ptr<engine::AudioClip> Bundle::LoadClip(const std::string& asset) const {
  if (auto c = clips_.find(asset); c != clips_.end()) return c->second;
  auto it = assets_.find(asset);
  if (it == assets_.end()) return nullptr;
  const std::string ext = Extension(it->second.file);
  if (ext != ".wav" && ext != ".ogg") return nullptr;
  const std::string path = platform::DataPath("AssetBundleClips/" + name_ + "/" + asset + ext);
  std::error_code ec;
  fs::create_directories(fs::path(path).parent_path(), ec);
  {
    // The inner scope closes the stream, so buffered bytes reach the file before ReadLength opens
    // it.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(it->second.bytes.data(), std::streamsize(it->second.bytes.size()));
    if (!out) return nullptr;
  }
  const std::optional<float> length = engine::AudioClip::ReadLength(path);
  if (!length) {
    // Never handed to the sound backend: its decoder would read it again.
    fs::remove(path, ec);
    return nullptr;
  }
  auto clip = std::make_shared<engine::AudioClip>();
  clip->name = asset;
  clip->path = path;
  clip->length = *length;
  clips_[asset] = clip;
  return clip;
}

// The flag changes nothing: the maps drop their shared pointers, and a sprite or clip a caller
// still holds lives on. Lookups then find nothing.
void Bundle::Unload(bool) {
  assets_.clear();
  atlases_.clear();
  cut_.clear();
  sprites_.clear();
  clips_.clear();
  unloaded_ = true;
  held_.Release();
}

// ---- BundleRequest ----

BundleRequest::~BundleRequest() {
  Cancel();
}

void BundleRequest::Cancel() {
  if (done_) return;
  if (download_.valid()) download_.Cancel();
  done_ = true;
  error_ = "cancelled";
}

bool BundleRequest::isDone() const {
  // Polling drives the request: the archive is opened inside the first call after the download
  // ends, so that call can take long, and assetBundle() stays empty until then.
  const_cast<BundleRequest*>(this)->Finish();
  return done_;
}

// A cached bundle has no download and reports 0 until isDone has opened it; a failed request
// reports 1.
float BundleRequest::progress() const {
  if (done_) return 1;
  return download_.valid() ? download_.progress() : 0;
}

void BundleRequest::Finish() {
  // Without a download the file was already cached, so opening goes ahead at once. Setting `done_`
  // first keeps the work from running twice.
  if (done_ || (download_.valid() && !download_.done())) return;
  done_ = true;
  if (download_.valid()) {
    if (!download_.ok()) {
      error_ = download_.error();
      if (download_.outcome() == platform::http::Outcome::TooLarge) {
        error_ = "bundle " + BundleCache::BundleName(url_) + " refused: " + error_;
        Refuse();
      }
      return;
    }
    // Older (and other) versions of this bundle go; downloads still running
    // keep their partial files.
    std::error_code ec;
    // Gathered first and removed after, as deleting during the walk leaves it unspecified what the
    // iterator still visits. When "3.zip" arrives, "2.zip" goes.
    std::vector<fs::path> stale;
    for (const auto& e : fs::directory_iterator(fs::path(path_).parent_path(), ec))
      if (e.path() != fs::path(path_) && e.path().extension() != ".part") stale.push_back(e.path());
    for (const auto& p : stale) fs::remove(p, ec);
  }
  bool overLimit = false;
  bundle_ = Bundle::Open(path_, &error_, &overLimit);
  if (bundle_) return;
  if (error_.empty()) error_ = "bundle could not be opened";
  // A copy that cannot be read goes, so a later try downloads again (a busy
  // page in place of the bundle); one over the limits is refused for the run.
  std::error_code ec;
  fs::remove(path_, ec);
  if (overLimit) Refuse();
}

// The error and the held figure are renewed each time, so after a failed retry the next one needs
// held memory to fall below the new figure.
void BundleRequest::Refuse() {
  auto& refused = Refusals().byPath;
  const bool told = refused.count(path_) > 0;
  refused[path_] = {error_, BundleBudget::HeldBytes()};
  if (!told) engine::log::Warning(error_ + "; not asked for again in this run (" + url_ + ")");
}

// ---- BundleCache ----

bool BundleCache::ready() {
  return true;
}

// A URL ending in "/ui/title?v=2" gives "title". Without a slash find_last_of returns npos, and
// npos + 1 wraps to 0, which keeps the whole text.
std::string BundleCache::BundleName(const std::string& url) {
  std::string name = url.substr(url.find_last_of('/') + 1);
  if (auto q = name.find_first_of("?#"); q != std::string::npos) name.resize(q);
  if (name.empty() || name == "." || name == "..") return "";
  // The unsigned type matters: isalnum is undefined for negative char values, which UTF-8 bytes
  // can be.
  for (unsigned char c : name)
    if (!(std::isalnum(c) || c == '_' || c == '-' || c == '.')) return "";
  return name;
}

std::string BundleCache::CachePath(const std::string& bundleName, int version) {
  return platform::DataPath("AssetBundles/" + bundleName + "/" + std::to_string(version) + ".zip");
}

// Tells only that the file exists, not that it opens as a bundle; a file system error counts as
// absent.
bool BundleCache::IsCached(const std::string& url, int version) {
  std::string name = BundleName(url);
  std::error_code ec;
  return !name.empty() && fs::exists(CachePath(name, version), ec);
}

std::shared_ptr<BundleRequest> BundleCache::LoadFromCacheOrDownload(const std::string& url,
                                                                    int version) {
  auto r = std::make_shared<BundleRequest>();
  r->url_ = url;
  const std::string name = BundleName(url);
  if (name.empty()) {
    r->done_ = true;
    r->error_ = "not a bundle address: " + url;
    return r;
  }
  r->path_ = CachePath(name, version);
  const auto& refused = Refusals().byPath;
  // Refused while 100 MiB were held, a bundle fails at once at 100 or more and gets another try at
  // 99. With 0 held at the refusal no figure is lower, so it stays refused.
  if (auto it = refused.find(r->path_);
      it != refused.end() && BundleBudget::HeldBytes() >= it->second.held) {
    r->done_ = true;
    r->refusedBefore_ = true;
    r->error_ = it->second.error;
    return r;
  }
  std::error_code ec;
  // A cached file starts no download; the request is left unfinished and isDone opens the file.
  if (!fs::exists(r->path_, ec)) {
    // The download writes "<path>.part" and renames it when complete; one
    // larger than a bundle may be is stopped as it arrives.
    r->download_ =
        platform::http::Download(url, r->path_, {.maxBytes = int64_t(Bundle::kMaxBundleBytes)});
  }
  return r;
}

}  // namespace net
