#include "engine/core/content_cache.h"

#include <vector>

namespace engine::detail {
namespace {
std::vector<DroppableCache*>& Caches() {
  static auto* v = new std::vector<DroppableCache*>();  // static caches may outlive it at exit
  return *v;
}
}  // namespace

DroppableCache::DroppableCache() {
  Caches().push_back(this);
}

DroppableCache::~DroppableCache() {
  std::erase(Caches(), this);
}

}  // namespace engine::detail

void engine::DropContentCaches() {
  for (detail::DroppableCache* c : detail::Caches()) c->Drop();
}
