/*
 * Checks two display helpers: a loader that shows the background picture named by a prefix and a
 * number or hides its object, and a merger that joins meshes into one skinned mesh with a bone for
 * each part. The pictures come from a fake resource loader that is taken out again after each
 * test, and the meshes are built by hand.
 */
#include <gtest/gtest.h>

#include "engine/render/sprite_renderer.h"
#include "framework/builtin_resources.h"
#include "framework/resources.h"
#include "shell/background_loader.h"
#include "shell/mesh_merger.h"
#include "testing/engine_fixture.h"

namespace {

class DisplayUtilitiesTest : public testkit::EngineTest {
 protected:
  void TearDown() override {
    // Also runs after the mesh test, which adds no loader, so removing a name that isn't there has
    // to be harmless.
    BuiltinResources::RemoveLoader("backgrounds");
    testkit::EngineTest::TearDown();
  }
  // Text assets at "Bg/bg12" and "Bg/bg-1"; every other path has none.
  static void AddBackgrounds() {
    // Static because the loader entry holds its address and is used after this call has returned.
    static const TextAsset sample;
    BuiltinResources::AddLoader(
        {"backgrounds", &sample, [](const std::string& path) -> std::unique_ptr<engine::Object> {
           if (path != "Bg/bg12" && path != "Bg/bg-1") return nullptr;
           return std::make_unique<TextAsset>(path, "picture bytes");
         }});
  }
};

TEST_F(DisplayUtilitiesTest, TheBackgroundShowsThePictureAtPrefixAndNumberOrHides) {
  AddBackgrounds();
  engine::GameObject* go = nullptr;
  engine::SpriteRenderer* renderer = nullptr;
  BackgroundLoader* loader = nullptr;
  {
    engine::CreationBatch batch;
    go = engine::GameObject::Create("Background");
    renderer = go->AddComponent<engine::SpriteRenderer>();
    loader = go->AddComponent<BackgroundLoader>();
    loader->bgName = "Bg/bg";
    loader->bgNo = 12;
    loader->init = true;
    // The fields are filled inside the batch's scope, before the Step below in which the loader
    // runs and clears `init`.
    loader->material = std::make_shared<engine::Material>();
    loader->material->renderQueue = 2000;
  }
  Step();
  EXPECT_FALSE(loader->init);
  ASSERT_TRUE(loader->bytes);
  EXPECT_EQ(loader->PathOf(-1), "Bg/bg-1");
  EXPECT_NE(renderer->sharedMaterial, loader->material) << "a copy of the template";
  EXPECT_EQ(renderer->sharedMaterial->renderQueue, 2000);
  EXPECT_TRUE(renderer->sharedMaterial->mainTexture);

  // Asks for "Bg/bg3", which the fake loader doesn't have. The call after it must find its picture
  // and show the object again, although it is inactive by then.
  loader->Set(3);
  EXPECT_FALSE(go->activeSelf()) << "no picture 3";
  loader->Set(-1);
  EXPECT_TRUE(go->activeSelf());
}

TEST_F(DisplayUtilitiesTest, MergedMeshesOffsetTrianglesAndGiveEachPartItsBone) {
  // Gives a part as many normals and uvs as vertices, but a single triangle over the first three.
  auto part = [](const char* name, int vertices) {
    auto* go = engine::GameObject::Create(name);
    auto* filter = go->AddComponent<engine::MeshFilter>();
    filter->sharedMesh = std::make_shared<engine::Mesh>();
    for (int i = 0; i < vertices; ++i) {
      filter->sharedMesh->vertices.push_back({float(i), 0, 0});
      filter->sharedMesh->normals.push_back({0, 0, -1});
      filter->sharedMesh->uv.push_back({0, 0});
    }
    filter->sharedMesh->triangles = {0, 1, 2};
    return filter;
  };
  auto* a = part("A", 3);
  auto* b = part("B", 4);
  auto material = std::make_shared<engine::Material>();
  b->gameObject()->AddComponent<engine::SpriteRenderer>()->sharedMaterial = material;
  auto* merger = engine::GameObject::Create("Merged")->AddComponent<MeshMerger>();
  merger->Regist({a, b});
  auto* skinned = merger->GetComponent<engine::SkinnedMeshRenderer>();
  ASSERT_NE(skinned, nullptr);
  const engine::Mesh& mesh = *skinned->sharedMesh;
  EXPECT_EQ(mesh.name, "Merged");
  EXPECT_EQ(mesh.vertices.size(), 7u);
  EXPECT_EQ(mesh.normals.size(), 7u);
  EXPECT_EQ(mesh.uv.size(), 7u);
  // The second part's 0, 1, 2 move up by the first part's 3 vertices to 3, 4, 5. Its fourth
  // vertex, now number 6, belongs to no triangle.
  EXPECT_EQ(mesh.triangles, (std::vector<int>{0, 1, 2, 3, 4, 5}));
  EXPECT_EQ(mesh.boneWeights[2], (engine::BoneWeight{0, 1, 0, 0}));
  // Vertex 2 is the last of the first part and vertex 3 the first of the second, so the bone
  // changes from 0 to 1 between them.
  EXPECT_EQ(mesh.boneWeights[3], (engine::BoneWeight{1, 1, 0, 0}));
  EXPECT_EQ(mesh.bindposes, (std::vector<engine::Matrix4x4>(2, engine::Matrix4x4::identity())));
  ASSERT_EQ(skinned->bones.size(), 2u);
  EXPECT_EQ(skinned->bones[1].get(), b->gameObject());
  EXPECT_EQ(skinned->sharedMaterial, material) << "the first part with a renderer";
}

}  // namespace
