/*
 * Builds the medicine effect, its buy button and the contact relays as children of a pet, with
 * AddNeeds as the entry. The parts reach the pet through methods called by name on its game
 * object: a successful purchase calls UseMedicine, and the end of the medicine's flight calls
 * EndMedicineAnime. Renaming either method means changing the strings here too.
 */
#include "pets/cat_needs_scene.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/layers.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/particles.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/callback.h"
#include "engine/ui/tweener.h"
#include "pets/cat_needs_relays.h"
#include "pets/house_scene_parts.h"
#include "shop/buy_diamond_button.h"
#include "state/cage_cats.h"

namespace cat_needs_scene {

using engine::GameObject;

namespace {
// A child of the pet on the relay layer, tagged as a pet so that a held
// building's footprint does not count it.
GameObject* RelayChild(CatManager* pet, const char* name) {
  GameObject* go = house_parts::Child(pet->gameObject(), name);
  go->set_layer(kRelayLayer);
  go->set_tag("Animal");
  return go;
}

void AddMedicine(CatManager* pet) {
  GameObject* go = pet->gameObject();
  pet->medicineSprite = house_parts::Picture(go, "Medicine", "Sprite/Feeling/medicine", 907);
  GameObject* shot = pet->medicineSprite->gameObject();
  shot->transform().set_localPosition(CatManager::StartMedicinePos);
  auto* tween = shot->AddComponent<engine::ui::PositionTweener>();
  tween->duration = 0.8f;
  tween->from = CatManager::StartMedicinePos;
  tween->to = CatManager::EndMedicinePos;
  tween->onFinished.push_back(engine::ui::Callback(go, "EndMedicineAnime"));
  // The flight waits for SetMedicineAnime, which also replaces both end points to suit the way the
  // pet faces.
  tween->set_enabled(false);
  pet->medicineTween = tween;
  auto* sparkle = house_parts::Child(go, "MedicineParticle", {60, 60, 0});
  auto* burst = sparkle->AddComponent<engine::ParticleSystem>();
  // A short sparkle when the medicine is given; nothing until then.
  burst->playOnAwake = false;
  burst->loop = false;
  burst->duration = 0.3f;
  burst->startLifetime = 0.6f;
  burst->startSize = 0.3f;
  burst->startSpeed = 1.5f;
  // At 30 a second for 0.3 seconds, a burst makes about 9 particles, and the last fades 0.9
  // seconds after the start.
  burst->emissionRate = 30;
  burst->startColor = {0.75f, 1, 0.8f, 1};
  pet->medicineParticle = burst;
  shot->SetActive(false);

  auto* button = house_parts::Child(go, "MedicineButton")->AddComponent<BuyDiamondButton>();
  button->itemType = BuyDiamondButton::ItemType::DiseaseMedicine;
  // The first buy window found is used. If none exists yet, the button is left without one, hence
  // the rule to call AddNeeds after the window is made.
  for (BuyDiamondWindow* w : engine::FindObjectsOfType<BuyDiamondWindow>(true)) {
    button->buyDiamondWindow = w;
    break;
  }
  button->buySccessMethodList.emplace_back(go, "UseMedicine", "");
  pet->medicineButton = button;
}

void AddRelays(CatManager* pet) {
  GameObject* food = RelayChild(pet, "FoodRelay");
  auto* trigger = food->AddComponent<engine::CircleCollider2D>();
  trigger->isTrigger = true;
  // The food trigger reaches further than the body circle of 25 around the same centre, so food is
  // noticed before the pet's body would touch it.
  trigger->radius = 40;
  trigger->offset = {0, 20};
  food->AddComponent<CollisionCheck2DFood>()->catManager = pet;

  GameObject* body = RelayChild(pet, "BodyRelay");
  auto* circle = body->AddComponent<engine::CircleCollider2D>();
  circle->radius = 25;
  circle->offset = {0, 20};
  body->AddComponent<engine::Rigidbody2D>();
  body->AddComponent<CollisionCheck2DAnimal>()->catManager = pet;

  // Pets' relays ignore each other, so pets don't push one another around. It also means a food
  // object's relay has to be on a different layer, or no pet would ever notice it.
  engine::Physics2D::IgnoreLayerCollision(kRelayLayer, kRelayLayer);
  engine::Physics2D::IgnoreLayerCollision(kRelayLayer, engine::LayerMask::kUI);
}
}  // namespace

void AddNeeds(CatManager* pet, engine::Camera* effectCamera) {
  if (!pet) return;
  // Star and heart effects are placed through this camera, by way of GetWorldPosFromTargetCamera.
  pet->targetCamera = effectCamera;
  AddMedicine(pet);
  AddRelays(pet);
}

}  // namespace cat_needs_scene
