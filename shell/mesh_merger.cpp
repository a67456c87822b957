/*
 * Joins the meshes of several filters into one new mesh and gives each part used a bone of its
 * own. A skipped entry takes no bone number, so the bone list, the bind poses and the numbers in
 * the vertex weights stay in step.
 */
#include "shell/mesh_merger.h"

void MeshMerger::Regist(const std::vector<engine::Component*>& components) {
  if (meshFilters.empty())
    for (engine::Component* c : components)
      meshFilters.emplace_back(dynamic_cast<engine::MeshFilter*>(c));

  auto mesh = std::make_shared<engine::Mesh>();
  mesh->name = gameObject()->name();
  std::vector<engine::Ref<engine::GameObject>> bones;
  for (const auto& filter : meshFilters) {
    if (!filter || !filter->sharedMesh) continue;
    const engine::Mesh& part = *filter->sharedMesh;
    if (!material)
      if (auto* r = filter->GetComponent<engine::Renderer>()) material = r->sharedMaterial;
    const int bone = int(bones.size());
    // A part's indices count from its own first vertex, so they shift by the vertices merged
    // before it: after a part of 24 vertices, index 3 becomes 27.
    const int base = int(mesh->vertices.size());
    for (int index : part.triangles) mesh->triangles.push_back(index + base);
    bones.emplace_back(filter->gameObject());
    mesh->bindposes.push_back(engine::Matrix4x4::identity());
    for (const engine::Vector3& v : part.vertices) {
      mesh->vertices.push_back(v);
      mesh->boneWeights.push_back({bone, 1, 0, 0});
    }
    mesh->normals.insert(mesh->normals.end(), part.normals.begin(), part.normals.end());
    mesh->uv.insert(mesh->uv.end(), part.uv.begin(), part.uv.end());
  }
  auto* skinned = gameObject()->AddComponent<engine::SkinnedMeshRenderer>();
  skinned->sharedMesh = mesh;
  skinned->bones = std::move(bones);
  if (material) skinned->sharedMaterial = material;
}
