#pragma once
// The last value parsed from some content, kept until the content differs:
// for tables read from shipped files, which a scene would otherwise parse
// again on every load. Keyed by the bytes themselves, so a changed file is
// never answered from the cache. It stays through Engine::Reset();
// DropContentCaches() empties every cache, as the test fixture does.
//
//   static engine::ContentCache<Table> cache;
//   const Table& t = cache.Get(bytes, [](std::string_view b) { return Parse(b); });

#include <optional>
#include <string>
#include <string_view>

namespace engine {

namespace detail {
class DroppableCache {
 public:
  virtual void Drop() = 0;

 protected:
  DroppableCache();
  ~DroppableCache();
  DroppableCache(const DroppableCache&) = delete;
  DroppableCache& operator=(const DroppableCache&) = delete;
};
}  // namespace detail

// Empties every ContentCache.
void DropContentCaches();

template <class T>
class ContentCache : detail::DroppableCache {
 public:
  ContentCache() = default;
  ~ContentCache() = default;

  // parse(bytes) when the bytes differ from the last call's, else its value.
  template <class Parse>
  const T& Get(std::string_view bytes, Parse parse) {
    if (!value_ || bytes != key_) {
      value_.reset();
      value_.emplace(parse(bytes));
      key_.assign(bytes);
    }
    return *value_;
  }
  void Drop() override {
    value_.reset();
    key_.clear();
  }

 private:
  std::string key_;
  std::optional<T> value_;
};

}  // namespace engine
