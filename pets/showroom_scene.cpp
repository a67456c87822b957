/*
 * Builds the showroom scene in code and registers it together with its entrance. The scene builder
 * creates the manager on an inactive object, then the cameras, the floors, the pets and the
 * interface, stores the parts in the manager and activates it at the end. Order matters along the
 * way: the floors stand before the furniture builder is told to set them, and the cat base is
 * finished before it is copied. The function that dresses a pet figure is handed out as a hook for
 * the social code to call.
 */
#include "pets/showroom_scene.h"

#include "engine/core/scenes.h"
#include "engine/physics/collider.h"
#include "engine/physics/layers.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_root.h"
#include "framework/touch_event_camera.h"
#include "net/velkor_json_manager.h"
#include "pets/cage_window_manager.h"
#include "pets/house_scene_parts.h"
#include "shell/dialog_widgets.h"
#include "shell/localization_custom.h"
#include "shell/shell_links.h"
#include "social/showroom_floor.h"
#include "social/showroom_furniture_manager.h"
#include "social/showroom_manager.h"
#include "social/showroom_touch_move.h"
#include "social/social_links.h"
#include "social/visit_flags.h"
#include "state/cage_cats.h"
#include "town/building_templates.h"
#include "town/create_furniture.h"
#include "town/floor_manager.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using namespace house_parts;

// The camera works in units of 1/40 of the world, as the town's does; the
// floors are laid out in those units too.
constexpr float kDragUnit = 1.0f / 40;
constexpr int kBackgroundLayer = 8;  // drawn by the chase camera behind the floors
constexpr int kFloors = 9;
constexpr float kStartSize = 35;

GameObject* Place(GameObject* o, Vector3 p) {
  o->transform().set_localPosition(p);
  return o;
}

// A pet figure of the showroom: not the player's, no love, scale 1.
void ShowPet(GameObject& go, int kind, const std::string* ownerName) {
  auto* pet = go.GetComponent<CatManager>();
  // An object without a CatManager is left as it is and is not activated either.
  if (!pet) return;
  pet->ChangeInfo(-1, -1, 0, 0);
  pet->catNo = kind;
  pet->identityNo = -1;
  pet->cityLove = 0;
  pet->Scale(1);
  pet->ChangeAtlas(kind, -1);
  // A null name means there is no owner to show, and the visitor info and the plate stay
  // untouched.
  if (ownerName) {
    pet->SetVisitorInfo(*ownerName);
    // The plate above the pet is a world text, not a widget label.
    if (auto* plate = pet->visitorNameObject
                          ? pet->visitorNameObject->GetComponent<engine::TextRenderer>()
                          : nullptr)
      plate->text = PostManager::ShownName(*ownerName);
  }
  // Comes last because the cat base is built inactive: the figure appears once its picture, scale
  // and name are set.
  go.SetActive(true);
}

// Makes the model for the showroom's pets and returns it inactive. The furniture builder keeps it
// as its cat base and the six random pets are copied from it, so a change here reaches both.
CatManager* BuildCatBase(GameObject* city, engine::Camera* camera) {
  GameObject* go = Child(city, "CatBase");
  auto* pet = go->AddComponent<CatManager>();
  GameObject* body = Child(go, "CatSprite");
  body->transform().set_localScale({kPicture, kPicture, 1});
  pet->catSprite = body->AddComponent<engine::SpriteRenderer>();
  GameObject* plate = Child(go, "VisitorName", {0, 110, 0});
  plate->transform().set_localScale({kPicture, kPicture, 1});
  auto* name = plate->AddComponent<engine::TextRenderer>();
  name->characterSize = 0.8f;  // read from the zoomed-out view
  name->color = {0.3f, 0.18f, 0.1f, 1};
  name->sortingOrder = 906;
  plate->SetActive(false);
  pet->visitorNameObject = plate;
  pet->camera = camera;
  pet->catDefaultScaleX = 110;
  // The pets keep to the floors' area.
  pet->InitWall(1420, 800, 560, -560);
  go->SetActive(false);
  return pet;
}

ShowroomFloor* BuildFloor(GameObject* builder, int index, ShowroomManager* manager) {
  // The index is used without a check, so the position list needs at least kFloors entries.
  const Vector3 at = ShowroomFloor::FloorPosList()[size_t(index)].floorPos;
  GameObject* go = Child(builder, "ShowroomFloor" + std::to_string(index), at);
  auto* floor = go->AddComponent<ShowroomFloor>();
  floor->showroomManager = manager;
  floor->floorSpriteRenderer =
      Picture(Child(go, "Floor"), "FloorSprite", "Sprite/Town/floor", -997);
  floor->floorSpriteRenderer->color = FloorManager::onFloorColor;  // as a released town floor
  GameObject* fences = Child(go, "Fences");
  // One fence for each side; the negative x scale mirrors the left one. The places match the
  // collider below, 474 by 240: half its width is 237 and half its height 120, so the fences stand
  // at its upper corners.
  for (float side : {-1.0f, 1.0f}) {
    GameObject* f = Child(fences, "Fence", {side * 237, 120, 0});
    f->transform().set_localScale({side * kPicture, kPicture, 1});
    auto* fence = f->AddComponent<engine::SpriteRenderer>();
    fence->sortingOrder = -996;
    floor->fenceSpriteRenderers.emplace_back(fence);
  }
  go->AddComponent<engine::BoxCollider>()->size = {474, 240, 1};
  return floor;
}

// Builds the window about a floor's owner. The manager keeps the window, icon, name label and
// visit button, since their content depends on the owner; the name starts empty and the icon with
// a default picture.
void BuildOwnerWindow(GameObject* ui, ShowroomManager* manager) {
  MessageWindow* w = dialog_widgets::Window(ui, "UserInfoWindow", 360, 300, 100);
  GameObject* body = w->window.get();
  manager->userInfoWindow = w;
  manager->userIconSprite = dialog_widgets::Sprite(body, "UserIcon", "chara_1_1", 96, 96, 105);
  Place(manager->userIconSprite->gameObject(), {0, 60, 0});
  manager->userNameLabel = dialog_widgets::Text(body, "UserName", "", 24, 105);
  Place(manager->userNameLabel->gameObject(), {0, -10, 0});
  // The button reaches the manager by the method name "Visit", given as text, so renaming that
  // method means changing this string too.
  manager->visitButton =
      ClickButton(body, "VisitButton", Caption("SocialVisit"), {-80, -90, 0},
                  engine::ui::Callback(manager->gameObject(), "Visit"), 110, 130);
  ClickButton(body, "CloseButton", Caption("SocialClose"), {80, -90, 0},
              engine::ui::Callback([w] { w->Close(); }), 110, 130);
}

void BuildShowroom() {
  BringUpRecord();
  if (SaveData* owner = SaveData::instance())
    building_templates::RegisterAnimations(owner->buildingList);
  // Created only when none exists and kept across scene loads, so coming back to the showroom
  // finds the first client and adds no second one.
  if (!engine::FindObjectOfType<Velkor::JsonManager>()) {  // the visit's request
    GameObject* client = GameObject::Create("VelkorJsonManager");
    client->AddComponent<Velkor::JsonManager>();
    engine::DontDestroyOnLoad(client);
  }
  GameObject* root = GameObject::Create("ShowroomManager");
  root->SetActive(false);  // started once every part is set
  auto* manager = root->AddComponent<ShowroomManager>();

  GameObject* cameraRoot = GameObject::Create("CameraRoot");
  cameraRoot->transform().set_localScale({kDragUnit, kDragUnit, 1});
  auto* back = Child(cameraRoot, "ChaseCamera")->AddComponent<engine::Camera>();
  back->backgroundColor = {0.36f, 0.5f, 0.3f, 1};
  back->cullingMask = 1 << kBackgroundLayer;
  back->depth = -1;
  auto* camera = Child(cameraRoot, "Main Camera")->AddComponent<engine::Camera>();
  camera->gameObject()->set_tag("MainCamera");
  // These are world coordinates, so the layout's -200 is scaled by hand: -200 / 40 = -5. Both
  // cameras get the same place and size, which keeps the background in line with the floors.
  camera->transform().set_position({0, -200 * kDragUnit, -10});
  back->transform().set_position({0, -200 * kDragUnit, -10});
  camera->orthographicSize = back->orthographicSize = kStartSize;
  // The chase camera has the lower depth and draws first. Clearing only depth here keeps its
  // background on the screen, and the mask leaves out that background layer and the interface,
  // which has a camera of its own.
  camera->clearFlags = engine::CameraClearFlags::Depth;
  camera->cullingMask = ~((1 << engine::LayerMask::kUI) | (1 << kBackgroundLayer));
  camera->gameObject()->AddComponent<TouchEventCamera>()->targetCamera = camera;
  auto* move = camera->gameObject()->AddComponent<ShowroomTouchMove>();
  move->camera = camera;
  move->chaseCamera = back;

  GameObject* city = GameObject::Create("City");
  city->transform().set_localScale({kDragUnit, kDragUnit, kDragUnit});
  GameObject* builderObject = Child(city, "CreateShowroomFurniture");
  auto* builder = builderObject->AddComponent<CreateShowroomFurniture>();
  for (int i = 0; i < kFloors; ++i) BuildFloor(builderObject, i, manager);
  // The call is given no list, so all nine floors must already stand under the builder.
  builder->SetShowroomFloors();
  GameObject* base = Child(city, "BuildingBase");
  builder->buildingBase = base->AddComponent<ShowroomFurnitureManager>();
  base->SetActive(false);
  CatManager* catBase = BuildCatBase(city, camera);
  builder->catBase = catBase->gameObject();
  manager->createShowroomFurniture = builderObject;
  for (int i = 0; i < 6; ++i) {
    GameObject* pet = engine::Instantiate(catBase->gameObject(), &city->transform());
    pet->set_name("RandomCat" + std::to_string(i));
    // Spreads the six pets in steps: x runs from -900 to 900 by 360, and y goes down by 180 and
    // starts over after four, so pet 4 stands at (540, -200).
    pet->transform().set_localPosition({float(-900 + 360 * i), float(-200 - 180 * (i % 4)), 0});
    manager->catManagers.emplace_back(pet);
  }

  engine::ui::UiRoot* uiRoot = engine::ui::UiRoot::Create("Showroom UI Root");
  GameObject* ui = uiRoot->gameObject();
  uiRoot->camera()->gameObject()->AddComponent<TouchEventCamera>()->targetCamera = uiRoot->camera();
  Place(dialog_widgets::Text(ui, "Title", Caption("Showroom"), 30, 20, {1, 1, 1, 1})->gameObject(),
        {0, 360, 0});
  ClickButton(ui, "BackButton", Caption("ShowroomBack"), {-140, -350, 0},
              engine::ui::Callback(root, "BackCage"));
  // With no other player's floor in the list the room would stand empty:
  // it says why.
  const auto& json = ShowroomManager::ShowroomJson();
  // A missing answer, a missing list and an empty list all count as being alone; the order of the
  // tests keeps each pointer from being followed before it is known to be set.
  if (!json || !json->userShowroom || json->userShowroom->empty())
    Place(dialog_widgets::Text(ui, "AloneLabel", Caption("ShowroomAlone"), 26, 20, {1, 1, 1, 1})
              ->gameObject(),
          {0, 300, 0});
  BuildOwnerWindow(ui, manager);
  root->SetActive(true);
}

// The entrance in the house, beside the other big windows' buttons.
void BuildShowroomButton(GameObject* uiRoot) {
  Entrance(uiRoot, "ShowroomButton", Caption("Showroom"), engine::ui::Callback([] {
             // The hub is looked up at the click and not when the button is built, so a click
             // while there is no hub does nothing.
             if (CageWindowManager* hub = CageWindowManager::Instance()) hub->ClickShowroomButton();
           }));
}

}  // namespace

// Connects the scene, the hub's way into it, the pet hook and the entrance button. The first three
// are set by name or assignment, but the button builder is appended, so a second call on the same
// list would add a second entrance.
void RegisterShowroomScene() {
  engine::Scenes::Register(ShowroomManager::SceneName, BuildShowroom);
  CageWindowManager::VisitShowroomStep() = [] { ShowroomManager::VisitShowroom(); };
  social_links::Hooks().showShowroomPet = ShowPet;
  shell_links::Hooks().buildCageWindows.push_back(BuildShowroomButton);
}
