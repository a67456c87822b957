#pragma once
// Tests of the pets: the record owner and the app-wide manager with its
// sounds, a seeded random source, and pets with a world body of a known
// width.

#include <memory>

#include "engine/audio/audio.h"
#include "engine/core/random.h"
#include "engine/render/image.h"
#include "engine/render/sprite_renderer.h"
#include "shell/shell_fixture.h"
#include "state/cage_cats.h"

class PetTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    MakeShell(AddSounds);
    Step();
    engine::Random::Seed(7);
  }

  // Master kinds 1 to `n` (id and picture the kind), each set by `edit`.
  template <class F>
  void Kinds(int n, F&& edit) {
    owner->mst_catList.clear();
    for (int k = 1; k <= n; ++k) {
      Mst_Cat m;
      m.id = m.image_id = k;
      edit(m);
      owner->mst_catList.push_back(m);
    }
  }

  // A pet on its own object with a body `width` pixels wide, already
  // enabled; its motion is set by the test.
  CatManager* MakePet(float width = 100) {
    engine::CreationBatch batch;
    auto* go = engine::GameObject::Create("Pet");
    auto* pet = go->AddComponent<CatManager>();
    auto* body = engine::GameObject::Create("Body");
    body->transform().SetParent(&go->transform());
    auto* r = body->AddComponent<engine::SpriteRenderer>();
    r->sprite = engine::Sprite::Create(
        "body", std::make_shared<engine::Image>(int(width), 10, engine::Pixel{}),
        {0, 0, width, 10});
    pet->catSprite = r;
    pet->catNo = 1;  // kind 1's pictures ship with the game: no download
    pet->identityNo = 0;
    pet->catDefaultScaleX = width;
    return pet;
  }
};
