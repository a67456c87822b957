// The map scenes the stage map screen loads beside itself: the Normal map
// with its sixteen page layouts, the Difficult map and the old event map.
// Each is a UI root whose camera the finger drags. The map's widgets lie on
// a layer of their own that only the map's camera draws and hits, so the
// screen's bar and windows and every overlay above stay clear of the map.

#include <cmath>
#include <string>

#include "engine/core/scenes.h"
#include "engine/physics/collider2d.h"
#include "engine/ui/drag_camera.h"
#include "engine/ui/panel.h"
#include "engine/ui/ui_root.h"
#include "framework/builtin_resources.h"
#include "play/count_text.h"
#include "play/dog.h"
#include "select/stage_icon.h"
#include "select/stage_icon_pack.h"
#include "select/stage_map_manager.h"
#include "select/stage_select_scene.h"
#include "shell/touch_message.h"
#include "state/cage_cats.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using engine::ui::CreateChild;
using engine::ui::SpriteWidget;

constexpr int kPages = 16;  // layouts "Stage1".."Stage16"
constexpr int kDifficultPages = 10;
constexpr float kPageWidth = 450;
constexpr float kIconScale = 0.75f;

void SetLayer(GameObject* go, int layer) {
  go->set_layer(layer);
  for (engine::Transform* child : go->transform().children()) SetLayer(child->gameObject(), layer);
}

SpriteWidget* Part(GameObject* parent, const std::string& name, const std::string& sprite, int w,
                   int h, int depth, Vector3 p) {
  auto* s = engine::ui::AddChild<SpriteWidget>(parent, name);
  s->set_spriteName(sprite);
  s->SetDimensions(w, h);
  s->depth = depth;
  s->transform().set_localPosition(p);
  return s;
}

// A drag that begins on `go` moves the map's camera.
void Draggable(GameObject* go, int w, int h, engine::ui::DraggableCamera* camera) {
  auto* box = go->AddComponent<engine::BoxCollider2D>();
  box->size = {float(w), float(h)};
  go->AddComponent<engine::ui::DragCamera>()->draggableCamera = camera;
}

// One stage button as the layouts hold it: four digits, the frame with the
// tap and a drag handle, lock and three stars.
StageIcon* MakeIcon(GameObject* parent, Vector3 at) {
  GameObject* go = CreateChild(parent, "Icon");
  go->transform().set_localPosition(at);
  go->transform().set_localScale({kIconScale, kIconScale, 1});
  auto* icon = go->AddComponent<StageIcon>();
  icon->sprite = Part(go, "Frame", "frame_6_1", 110, 120, 4, {0, 0, 0});
  icon->num1 = Part(go, "num1", "num_0", 24, 32, 6, {0, -10, 0});
  icon->num2 = Part(go, "num2", "num_0", 24, 32, 6, {0, -10, 0});
  icon->num3 = Part(go, "num3", "num_0", 24, 32, 6, {0, -10, 0});
  icon->num4 = Part(go, "num4", "num_0", 24, 32, 6, {0, -10, 0});
  icon->lockIcon = Part(go, "Lock", "lock", 46, 52, 7, {0, 0, 0});
  icon->star1 = Part(go, "Star1", "star_2", 28, 28, 8, {-32, 62, 0});
  icon->star2 = Part(go, "Star2", "star_2", 28, 28, 8, {0, 68, 0});
  icon->star3 = Part(go, "Star3", "star_2", 28, 28, 8, {32, 62, 0});
  // The tap and drag handle sit on the frame: a hit ranks by the widget on
  // the collider's object, and the frame is drawn over the map's background.
  GameObject* face = icon->sprite->gameObject();
  face->AddComponent<TouchMessage>();
  Draggable(face, 110, 120, nullptr);
  return icon;
}

// Place i of a page of `count` stages: rows of three that wind up the page.
Vector3 Place(int i, float pageBottom, float rowStep) {
  const int row = i / 3, col = i % 3;
  const float x = (row % 2 ? 1 - col : col - 1) * 130.0f;
  return {x + (i % 2 ? 10.0f : -10.0f), pageBottom + 40 + row * rowStep, 0};
}

void RegisterLayouts() {
  for (int n = 1; n <= kPages; ++n)
    BuiltinResources::RegisterTemplate(CountText("Stage", n), [n](GameObject& root) {
      auto* pack = root.AddComponent<StageIconPack>();
      pack->startStageNo = (n - 1) * StageIconPack::kPageStages;
      pack->imageNo = (n - 1) % 8 + 1;
      const float bottom = (n - 1) * StageMapManager::PageHeight - 400;
      for (int i = 0; i < StageIconPack::kPageStages; ++i) {
        // Stages 1 and 2 have places of their own at the foot of the map.
        const int place = n == 1 && i >= 2 ? i + 1 : i;
        StageIcon* icon = MakeIcon(&root, Place(place, bottom, 84));
        icon->imageIndex = pack->imageNo;
        pack->stageIconList.push_back(icon);
      }
      SetLayer(&root, kStageMapLayer);
    });
}

struct MapParts {
  StageMapManager* map;
  engine::ui::UiRoot* root;
};

// The root, its dragged camera, the driver and the icon layer.
MapParts MapBase(const std::string& name, int pages) {
  engine::ui::UiRoot* root = engine::ui::UiRoot::Create(name + " UI Root");
  GameObject* ui = root->gameObject();
  engine::Camera* cam = root->camera();
  cam->cullingMask = 1 << kStageMapLayer;
  // The map places its camera at the stage's depth (0); the rig keeps the
  // camera in front of the widgets.
  GameObject* rig = CreateChild(ui, "CameraRig");
  rig->transform().set_localPosition({0, 0, -1000});
  cam->transform().SetParent(&rig->transform(), false);
  cam->transform().set_localPosition({0, 0, 0});
  auto* drag = cam->gameObject()->AddComponent<engine::ui::DraggableCamera>();
  drag->bounds = engine::Rect(0, -300, 0, pages * StageMapManager::PageHeight);
  auto* touch = cam->gameObject()->AddComponent<TouchMove>();
  touch->camera = cam;
  // The drag camera moves this map; the pan-and-pinch component only names
  // the camera the map places, and stays off so it keeps the camera's size.
  touch->stop = true;
  touch->set_enabled(false);

  auto* map = CreateChild(ui, name)->AddComponent<StageMapManager>();
  map->mapNum = pages;
  map->bgCamera = cam;
  map->draggableCamera = drag;
  map->touchMove = touch;
  map->stageIconManager = CreateChild(ui, "Icons")->AddComponent<StageIconManager>();
  return {map, root};
}

// Background pages, the ground below page 0, the cloud, the first stages'
// fingers (the Normal map's) and the pet.
void Decorate(MapParts parts, int pool, const std::vector<std::string>& atlases, bool fingers) {
  StageMapManager* map = parts.map;
  GameObject* ui = parts.root->gameObject();
  for (int i = 0; i < pool; ++i) {
    GameObject* go = CreateChild(ui, CountText("Background", i));
    auto* bg = go->AddComponent<StageSelectMapBg>();
    bg->sprite = Part(go, "Picture", "map_1", int(kPageWidth), 800, 0, {0, 0, 0});
    bg->mapAtlasList = atlases;
    Draggable(bg->sprite->gameObject(), int(kPageWidth), 800, map->draggableCamera.get());
    map->stageSelectMapBgList.push_back(bg);
  }
  map->underSprite = Part(ui, "Ground", "ground", int(kPageWidth), 300, 1, {0, -550, 0});
  map->cloudSprite = Part(ui, "Cloud", "cloud", int(kPageWidth), 200, 30, {0, 0, 0});
  for (int i = 0; i < (fingers ? 3 : 0); ++i)
    map->fingerList.push_back(Part(ui, CountText("Finger", i), "finger", 40, 40, 20,
                                   Place(i, -400, 86) + Vector3{40, 40, 0}));
  GameObject* petObject = CreateChild(map->stageIconManager->gameObject(), "CatIcon");
  auto* pet = petObject->AddComponent<CatManager>();
  pet->catSpriteUI = Part(petObject, "CatSprite", "chara", 50, 50, 12, {0, 0, 0});
  map->catIcon = pet;
  // The mascot beside the current stage's icon, from the map camera's place.
  BuildDog(map->stageIconManager->gameObject(), {0, 0, 0}, 56, 9)->stageIconCamera =
      map->bgCamera.get();
}

void BuildStageMap1() {
  RegisterLayouts();
  MapParts parts = MapBase("StageMap1", kPages);
  StageMapManager* map = parts.map;
  map->stageIconManager->stageIconList.resize(StageIconPack::kLoopStages);
  GameObject* base = CreateChild(parts.root->gameObject(), "StageIconCreaterBase");
  auto* lazy = base->AddComponent<StageIconPack>();
  lazy->stageIconManager = map->stageIconManager;
  base->SetActive(false);
  map->stageIconCreaterBase = lazy;
  Decorate(parts, 3, {"map_atlas_1", "map_atlas_2"}, true);
  SetLayer(parts.root->gameObject(), kStageMapLayer);
}

void BuildStageMapDifficult1() {
  MapParts parts = MapBase("StageMapDifficult1", kDifficultPages);
  StageMapManager* map = parts.map;
  map->difficult = true;
  GameObject* page = CreateChild(parts.root->gameObject(), "DifficultPage");
  auto* pack = page->AddComponent<StageIconPack>();
  for (int i = 0; i < StageMapManager::DifficultStageNum; ++i)
    pack->stageIconList.push_back(MakeIcon(page, Place(i, -400, 104)));
  map->difficultIconPack = pack;
  Decorate(parts, 1, {"map_d_atlas"}, false);
  map->underSprite = nullptr;  // the Difficult map has no ground
  SetLayer(parts.root->gameObject(), kStageMapLayer);
}

void BuildStageMapOld() {
  MapParts parts = MapBase("StageMapOld", 1);
  StageMapManager* map = parts.map;
  map->oldDraggablePanel = parts.root->gameObject()->AddComponent<engine::ui::Panel>();
  map->oldDragUpper = CreateChild(parts.root->gameObject(), "DragUpper");
  GameObject* layer = map->stageIconManager->gameObject();
  for (int i = 0; i < 12; ++i)
    map->stageIconManager->stageIconList.push_back(MakeIcon(layer, Place(i, -400, 140)));
  Decorate(parts, 1, {"map_old_atlas"}, false);
  SetLayer(parts.root->gameObject(), kStageMapLayer);
  map->OldInitStageIcon();
}

}  // namespace

void RegisterStageMapScenes() {
  engine::Scenes::Register("StageMap1", BuildStageMap1);
  engine::Scenes::Register("StageMapDifficult1", BuildStageMapDifficult1);
  engine::Scenes::Register("StageMapOld", BuildStageMapOld);
}
