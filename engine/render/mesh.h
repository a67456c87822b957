#pragma once
// Mesh data: vertices, normals, texture coordinates, triangles, bone
// weights and bind poses, held by a mesh filter or a skinned mesh renderer.
// The 2D renderer does not draw meshes; they are kept for the game code that
// builds and reads them.
//
//   auto mesh = std::make_shared<engine::Mesh>();
//   mesh->vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
//   mesh->triangles = {0, 1, 2};
//   go->AddComponent<engine::MeshFilter>()->sharedMesh = mesh;

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/render/renderer.h"

namespace engine {

struct Matrix4x4 {
  std::array<float, 16> m{};  // row-major
  static Matrix4x4 identity() {
    Matrix4x4 r;
    r.m[0] = r.m[5] = r.m[10] = r.m[15] = 1;
    return r;
  }
  bool operator==(const Matrix4x4&) const = default;
};

// Up to two bones per vertex.
struct BoneWeight {
  int boneIndex0 = 0;
  float weight0 = 0;
  int boneIndex1 = 0;
  float weight1 = 0;
  bool operator==(const BoneWeight&) const = default;
};

struct Mesh {
  std::string name;
  std::vector<Vector3> vertices;
  std::vector<Vector3> normals;
  std::vector<Vector2> uv;
  std::vector<int> triangles;  // three vertex indices a triangle
  std::vector<BoneWeight> boneWeights;
  std::vector<Matrix4x4> bindposes;
};

class MeshFilter : public Behaviour {
 public:
  std::shared_ptr<Mesh> sharedMesh;
};

// A mesh whose vertices follow the bones' transforms.
class SkinnedMeshRenderer : public Renderer {
 public:
  std::shared_ptr<Mesh> sharedMesh;
  std::vector<Ref<GameObject>> bones;
  void Draw(Canvas&) const override {}
};

}  // namespace engine
