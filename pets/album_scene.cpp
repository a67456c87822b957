/*
 * Builds the photo album's part of the house scene and hands the pieces to one AlbumManager.
 * AddAlbum creates the manager, has the window, page, frame and stage builders fill its fields,
 * then joins the entrance button, the cancel button and the floor arrows. From there control runs
 * back to the manager: buttons send method names such as "SelectCapture" to its object, and an
 * arrow passes its floor id to SelectCaptureFloor. RegisterAlbumLinks is separate and lets the
 * shop and social code reach the album through hooks. The stage and frame start inactive and wait
 * for a capture to show them.
 */
#include "pets/album_scene.h"

#include "engine/physics/collider.h"
#include "engine/physics/layers.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/callback.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite_widget.h"
#include "engine/ui/texture_widget.h"
#include "engine/ui/ui_root.h"
#include "framework/touch_event_camera.h"
#include "pets/album_floor.h"
#include "pets/album_item.h"
#include "pets/album_manager.h"
#include "pets/house_scene_parts.h"
#include "shell/dialog_widgets.h"
#include "shell/localization_custom.h"
#include "shell/town_entrances.h"
#include "shop/shop_hooks.h"
#include "social/screenshot_button.h"
#include "social/showroom_floor.h"
#include "social/showroom_furniture_manager.h"
#include "social/social_links.h"
#include "town/extension_manager.h"
#include "town/floor_manager.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using namespace house_parts;

// Where the photo stage stands, far from the town.
constexpr Vector3 kStage{0, -20000, 0};
// The floor arrows' depth and drawing order: above every building.
constexpr float kArrowDepth = -750;  // buildings stand at -700 to -500, the camera behind -800
constexpr int kArrowOrder = 950;
// The photo stage's view: the floor with a margin, in town pixels.
constexpr float kStageHalfHeight = 400;

GameObject* Place(GameObject* o, Vector3 p) {
  o->transform().set_localPosition(p);
  return o;
}

// A button that closes its window.
void CloseButton(GameObject* body, MessageWindow* window, Vector3 at, int depth) {
  GameObject* b =
      Place(dialog_widgets::Button(body, "CloseButton", Caption("AlbumClose"), 150, 56, depth), at);
  // The callback keeps a plain pointer, so the window has to live as long as its button; the
  // callers here put the button in the window's own body.
  b->GetComponent<engine::ui::Button>()->onClick.push_back(
      engine::ui::Callback([window] { window->Close(); }));
}

// A floor's arrow while a floor is chosen: touching it photographs the floor.
class AlbumFloorArrow : public engine::Behaviour {
 public:
  engine::Ref<AlbumManager> album;
  int floorId = 0;
  void TouchEventDown() {
    // The arrow keeps no state about the choice: AlbumManager turns the arrows on in
    // SelectCapture, and SelectCaptureFloor turns them off again through Cancel.
    if (album) album->SelectCaptureFloor(floorId);
  }
  const engine::MethodTable* GetMethods() const override {
    static const engine::MethodTable table(
        Behaviour::GetMethods(),
        {engine::Method("TouchEventDown", &AlbumFloorArrow::TouchEventDown)});
    return &table;
  }
};

void WireArrows(ExtensionManager* floors, AlbumManager* album) {
  // Meant to run once per scene: a second run would add another AlbumFloorArrow to the same arrow,
  // and one touch would then start two captures. Floors without an arrow are left out and cannot
  // be photographed this way.
  for (const auto& ref : floors->floorManagers) {
    FloorManager* f = ref.get();
    if (!f || !f->arrowObject) continue;
    GameObject* arrow = f->arrowObject.get();
    arrow->set_name("FloorArrow" + std::to_string(f->floorId));
    // In front of the floor's buildings, to be seen and touched first.
    Vector3 p = arrow->transform().localPosition();
    arrow->transform().set_localPosition({p.x, p.y, kArrowDepth});
    for (auto* sprite : arrow->GetComponentsInChildren<engine::SpriteRenderer>(true))
      sprite->sortingOrder = kArrowOrder;
    // An arrow that brings its own collider keeps that collider's size.
    if (!arrow->GetComponent<engine::BoxCollider>())
      arrow->AddComponent<engine::BoxCollider>()->size = {80, 80, 1};
    auto* touch = arrow->AddComponent<AlbumFloorArrow>();
    touch->album = album;
    touch->floorId = f->floorId;
  }
}

// The photo stage: a floor, its fences, the building and pet templates and
// the pets' area, seen by a camera of its own.
AlbumFloor* BuildStage(GameObject* city) {
  GameObject* stage = Child(city, "AlbumPanel", kStage);
  auto* camera = Child(stage, "AlbumCamera", {0, 0, -10})->AddComponent<engine::Camera>();
  // The orthographic size is half the view's height in world units, while the stage lies under the
  // scaled city. At a city scale of 0.5, 400 town pixels become 200, so the view still covers 800
  // town pixels from top to bottom.
  camera->orthographicSize = kStageHalfHeight * city->transform().localScale().y;
  camera->backgroundColor = {0.36f, 0.5f, 0.3f, 1};
  // Clears the one bit of the UI layer, so this camera draws all layers but that one.
  camera->cullingMask = ~(1 << engine::LayerMask::kUI);
  camera->depth = 5;
  camera->set_enabled(false);
  auto* floor = Child(stage, "AlbumFloor")->AddComponent<AlbumFloor>();
  floor->floorSpriteRenderer =
      Picture(floor->gameObject(), "FloorSprite", "Sprite/Town/floor", -997);
  GameObject* fences = Child(floor->gameObject(), "Fences");
  for (float side : {-1.0f, 1.0f}) {  // pictures only from the floor's dressing rows
    GameObject* go = Child(fences, "Fence", {side * 130, 60, 0});
    // A negative x scale mirrors the left fence, at x -130, against the right one at 130.
    go->transform().set_localScale({side * kPicture, kPicture, 1});
    auto* fence = go->AddComponent<engine::SpriteRenderer>();
    // One step above the floor sprite's -997, so a fence is drawn over the floor.
    fence->sortingOrder = -996;
    floor->fenceSpriteRenderers.emplace_back(fence);
  }
  floor->wallParent = Child(floor->gameObject(), "Walls");
  GameObject* base = Child(floor->gameObject(), "BuildingBase");
  floor->buildingBase = base->AddComponent<ShowroomFurnitureManager>();
  floor->buildingBase->sortingSpace = floor->gameObject();
  // The base and the pet sprite below are templates and stay inactive, so they do not appear in
  // the photo themselves.
  base->SetActive(false);
  floor->catSpriteBase = Picture(floor->gameObject(), "CatSpriteBase", "chara_1_1", 100);
  floor->catSpriteBase->gameObject()->SetActive(false);
  // Corners of a diamond 600 wide and 300 high, listed from the top by way of right and bottom to
  // the left.
  floor->catAreaPositions = {{0, 150, 0}, {300, 0, 0}, {0, -150, 0}, {-300, 0, 0}};
  stage->SetActive(false);
  return floor;
}

MessageWindow* BuildSelectWindow(GameObject* ui, AlbumManager* album) {
  MessageWindow* w = dialog_widgets::Window(ui, "AlbumSelectWindow", 380, 300, 200);
  GameObject* body = w->window.get();
  // The method names are plain strings that have to match entries in AlbumManager::GetMethods; the
  // compiler does not catch a misspelt one.
  ClickButton(body, "AlbumCaptureButton", Caption("AlbumCapture"), {0, 40, 0}, album->gameObject(),
              "SelectCapture", 210);
  ClickButton(body, "AlbumOpenButton", Caption("AlbumPages"), {0, -40, 0}, album->gameObject(),
              "OpenAlbum", 210);
  GameObject* reward =
      Place(dialog_widgets::Sprite(body, "ShareReward", "diamond", 30, 30, 205)->gameObject(),
            {120, 110, 0});
  album->shareRewardObjects.emplace_back(reward);
  CloseButton(body, w, {0, -110, 0}, 210);
  return w;
}

void BuildResult(GameObject* ui, AlbumManager* album) {
  // Windows that can lie over each other have rising depths: the pages at 210, this one at 220 and
  // the finish window at 240, above this window's buttons at 230.
  MessageWindow* w = dialog_widgets::Window(ui, "AlbumResultWindow", 420, 640, 220);
  album->resultWindow = w;
  GameObject* body = w->window.get();
  auto* photo = engine::ui::AddChild<engine::ui::TextureWidget>(body, "Photo");
  // AlbumManager::Start takes this height of 340 as the side that later pictures are fitted into.
  photo->SetDimensions(340, 340);
  photo->depth = 222;
  photo->transform().set_localPosition({0, 60, 0});
  album->targetTexture = photo;
  GameObject* share = engine::ui::CreateChild(body, "Share");
  album->shareObject = share;
  album->shareWindowLabel = dialog_widgets::Text(share, "ShareText", "", 16, 223);
  album->shareWindowLabel->transform().set_localPosition({0, -160, 0});
  GameObject* button = ClickButton(share, "AlbumShareButton", Caption("AlbumShare"), {0, -225, 0},
                                   nullptr, "OnClick", 230);
  auto* shareButton = button->AddComponent<ScreenShotShareButton>();
  shareButton->albumManager = album->gameObject();
  // The share answers the click on its own object: the button's list stays
  // empty (a list entry sending "OnClick" there would reach the button too).
  button->GetComponent<engine::ui::Button>()->onClick.clear();
  album->screenShotShareButton = shareButton;
  CloseButton(body, w, {0, -290, 0}, 230);

  MessageWindow* done = dialog_widgets::Window(ui, "AlbumFinishShareWindow", 360, 240, 240);
  album->finishShareWindow = done;
  // Titled, so it reads as a window of its own over the photo's.
  done->titleLabel->set_text(Caption("AlbumButton"));
  // Both texts stand in the same place; FinishShare shows exactly one of them.
  album->finishShareWindowReward =
      dialog_widgets::Text(done->window.get(), "Reward", Caption("AlbumShareReward"), 20, 243)
          ->gameObject();
  album->finishShareWindowCamera =
      dialog_widgets::Text(done->window.get(), "Camera", Caption("AlbumShareDone"), 20, 243)
          ->gameObject();
  CloseButton(done->window.get(), done, {0, -80, 0}, 245);
}

void BuildPages(GameObject* ui, AlbumManager* album) {
  MessageWindow* w = dialog_widgets::Window(ui, "AlbumWindow", 420, 640, 210);
  album->albumWindow = w;
  GameObject* body = w->window.get();
  // The items are added in slot order, which DrawPage relies on. Slot 0 stands at y 150 and slot 1
  // at 150 - 270 = -120; a larger PageSize needs new spacing, as slot 2 would fall to -390, below
  // the page buttons at -290.
  for (int i = 0; i < AlbumManager::PageSize; ++i) {
    GameObject* go = Place(engine::ui::CreateChild(body, "AlbumItem" + std::to_string(i)),
                           {0, 150.0f - 270 * i, 0});
    auto* item = go->AddComponent<AlbumItem>();
    auto* tex = engine::ui::AddChild<engine::ui::TextureWidget>(go, "Picture");
    tex->SetDimensions(240, 240);
    tex->depth = 212;
    // Comes after SetDimensions, so the touch area takes the 240 × 240 size.
    engine::ui::FitCollider(tex);
    tex->gameObject()->AddComponent<engine::ui::Button>()->onClick.push_back(
        engine::ui::Callback(go, "Click"));
    item->uiTexture = tex;
    item->albumManager = album;
    album->albumItem.emplace_back(item);
  }
  album->pageLabel = dialog_widgets::Text(body, "Page", "0/0", 20, 213);
  album->pageLabel->transform().set_localPosition({0, -290, 0});
  album->prevButton = ClickButton(body, "AlbumPrevButton", "<", {-150, -290, 0},
                                  album->gameObject(), "ClickPrev", 215);
  album->nextButton = ClickButton(body, "AlbumNextButton", ">", {150, -290, 0}, album->gameObject(),
                                  "ClickNext", 215);
  CloseButton(body, w, {0, -230, 0}, 215);
}

// The photo's frame over the captured square: the favourite pet, the date
// and the player's name.
// It has a UI root of its own, active only while capturing, when the house's
// UI is hidden.
void BuildFrame(AlbumManager* album) {
  engine::ui::UiRoot* root = engine::ui::UiRoot::Create("Album Frame Root");
  GameObject* frame = root->gameObject();
  album->frameObject = frame;
  auto* picture = dialog_widgets::Sprite(frame, "Frame", "frame_album_1", 450, 450, 190);
  album->frameSprites.emplace_back(picture);
  album->catSprite = dialog_widgets::Sprite(frame, "Favourite", "chara_1_1", 70, 70, 191);
  album->catSprite->transform().set_localPosition({-170, -170, 0});
  album->dayLabel = dialog_widgets::Text(frame, "Day", "", 18, 191);
  album->dayLabel->transform().set_localPosition({120, -190, 0});
  album->nameLabel = dialog_widgets::Text(frame, "Name", "", 18, 191);
  album->nameLabel->transform().set_localPosition({120, -165, 0});
  frame->SetActive(false);
}

}  // namespace

void RegisterAlbumLinks() {
  // The reward flag is static and stored, so the shop can set it with no album in the scene.
  shop_hooks::Hooks().setAlbumReward = [](bool on) { AlbumManager::IsReward(on); };
  social_links::Hooks().finishShare = [](GameObject* owner) {
    if (auto* album = owner ? owner->GetComponent<AlbumManager>() : nullptr) album->FinishShare();
  };
}

void AddAlbum(GameObject* city, ExtensionManager* floors,
              const std::vector<engine::Camera*>& houseCameras, GameObject* houseUi) {
  // The manager's object is made outside houseUi, so hiding that UI in a capture does not switch
  // off the object whose routine has to bring it back.
  auto* album = GameObject::Create("AlbumManager")->AddComponent<AlbumManager>();
  album->selectWindow = BuildSelectWindow(houseUi, album);
  BuildPages(houseUi, album);
  BuildResult(houseUi, album);
  BuildFrame(album);
  album->albumFloor = BuildStage(city);
  // The panel is found as the floor's direct parent and the camera by a search below it, so an
  // object put between the floor and the stage would break both.
  album->albumPanel = album->albumFloor->transform().parent()->gameObject();
  album->onCamera = album->albumPanel->GetComponentInChildren<engine::Camera>(true);
  for (engine::Camera* c : houseCameras) album->offCamera.emplace_back(c);
  album->offObject = houseUi;
  album->cancelButton = town_entrances::PictureButton(houseUi, "AlbumCancelButton", "btn_cancel",
                                                      "AlbumCancel", {110, -100, 0}, 60);
  album->cancelButton->GetComponent<engine::ui::Button>()->onClick.push_back(
      engine::ui::Callback(album->gameObject(), "Cancel"));
  album->cancelButton->SetActive(false);
  GameObject* open =
      Entrance(houseUi, "AlbumButton", "AlbumButton", album->gameObject(), "OpenSelect");
  // Moved away while a floor is chosen. It has to be listed before AlbumManager::Start runs, since
  // Start records the resting positions.
  album->selectHideObjects.emplace_back(open);
  WireArrows(floors, album);
}
