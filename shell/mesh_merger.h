#pragma once
// MeshMerger: draws several meshes as one skinned mesh, each part following
// its source object through a bone of its own.
//
//   merger->Regist({filterA, filterB});

#include <memory>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/render/mesh.h"

class MeshMerger : public engine::Behaviour {
 public:
  std::vector<engine::Ref<engine::MeshFilter>> meshFilters;  // filled by Regist when empty
  std::shared_ptr<engine::Material> material;                // the first part's when not set

  // Builds the merged mesh and adds a skinned mesh renderer with it to this
  // object; each call adds another. Entries that are no mesh filter, or
  // filters without a mesh, are skipped.
  void Regist(const std::vector<engine::Component*>& components);
};
