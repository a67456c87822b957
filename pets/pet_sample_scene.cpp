/*
 * Builds a small town scene with three pets, the floors around them and the windows they use.
 * Registration only stores the builder under the scene's name; the scene loader runs it later. The
 * builder works from the player record outward: shared services, camera, scaled city, floors, then
 * pets, which are handed the floors, and last the windows.
 */
#include "pets/pet_sample_scene.h"

#include "pets/house_scene_parts.h"

#include "engine/core/scenes.h"
#include "engine/physics/collider.h"
#include "engine/physics/layers.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/label.h"
#include "engine/ui/texture_widget.h"
#include "engine/ui/ui_root.h"
#include "framework/resources.h"
#include "pets/cage_window_manager.h"
#include "pets/cat_info_window.h"
#include "shell/localization_custom.h"
#include "shell/main_manager.h"
#include "shell/shell_scenes.h"
#include "state/cage_cats.h"
#include "state/game_databases.h"
#include "state/save_data.h"
#include "town/city_tutorial.h"
#include "town/extension_manager.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector3;

using namespace house_parts;

// Three pets of the record's kinds 1, 10 and 24, pinned on floor 2: kind 1
// from the shipped pictures, the others from their bundles.
void BuildPets(GameObject* city, ExtensionManager* floors) {
  struct Seat {
    int kind;
    Vector3 at;
  };
  // Index 1 is floor 2, since the list counts from zero. Seats are offsets from this centre in
  // town units.
  const Vector3 two = ExtensionManager::FloorCentres()[1];
  for (Seat s : {Seat{1, {-60, 40, 0}}, Seat{10, {-20, -5, 0}}, Seat{24, {130, 20, 0}}}) {
    engine::CreationBatch batch;
    GameObject* go =
        Child(city, "Cat" + std::to_string(s.kind), {two.x + s.at.x, two.y + s.at.y, 0});
    auto* pet = go->AddComponent<CatManager>();
    GameObject* body = Child(go, "CatSprite");
    // Only the picture's child is scaled, so the pet object keeps its own scale.
    body->transform().set_localScale({kPicture, kPicture, 1});
    pet->catSprite = body->AddComponent<engine::SpriteRenderer>();
    pet->extensionManager = floors;
    pet->posStopFlag = true;
    Tbl_User_Item row;
    row.category_id = int(ORMAccess::CategoryType::Cat);
    row.item_id = s.kind;
    pet->SetCat(row, false);
    // Set after SetCat(), so this value stands whatever that call wrote.
    pet->catDefaultScaleX = 110;
  }
}

void BuildPetSample() {
  BringUpRecord();
  GameObject* sceneRoot = GameObject::Create("PetSample");
  sceneRoot->AddComponent<ResourcesManager>();
  // Published for the pets, but the sample runs no tutorial of its own.
  sceneRoot->AddComponent<CityTutorial>()->set_enabled(false);

  const Vector3 two = ExtensionManager::FloorCentres()[1];
  auto* camera = GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
  camera->gameObject()->set_tag("MainCamera");
  // The city is scaled by kPixel, so a point in town units needs the same factor to become a world
  // position.
  camera->transform().set_position({two.x * kPixel, two.y * kPixel, -10});
  // Orthographic size is half the view's height. A width of 450 gives a height of 800 and a size
  // of 400.
  camera->orthographicSize = kViewWidth * kPixel * 800 / 450 / 2;
  camera->backgroundColor = {0.36f, 0.5f, 0.3f, 1};
  // Every layer except the interface's.
  camera->cullingMask = ~(1 << engine::LayerMask::kUI);

  GameObject* city = GameObject::Create("City");
  city->transform().set_localScale({kPixel, kPixel, kPixel});
  engine::ui::UiRoot* ui = engine::ui::UiRoot::Create("PetSample UI Root");
  MessageWindow* extensionWindow = Window(ui->gameObject(), "ExtensionWindow", 240);
  ExtensionManager* floors = BuildFloors(city, extensionWindow);
  BuildPets(city, floors);
  BuildWindows(ui->gameObject(), sceneRoot);
}

}  // namespace

void RegisterPetSampleScene() {
  engine::Scenes::Register(kPetSampleSceneName, BuildPetSample);
}
