/*
 * Builds the nursery scene from code and registers that builder under the scene's name.
 * BuildBabyRoom makes the cameras, the room and the UI root, then calls builders for the pet, the
 * gauge, the seeds, the list and the end-of-care windows; the parts the manager drives end up in
 * its fields. The manager's object stays inactive during this, so its Start finds the parts in
 * place. Buttons reach the manager and the list mostly by method name. Windows take rising depths,
 * so a later step draws over an earlier one.
 */
#include "pets/babyroom_scene.h"

#include "engine/core/scenes.h"
#include "engine/physics/collider.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/layers.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/callback.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/sprite_widget.h"
#include "engine/ui/texture_widget.h"
#include "engine/ui/ui_root.h"
#include "framework/resources.h"
#include "framework/resources_bytes_loader.h"
#include "framework/touch_event_camera.h"
#include "pets/babyroom_bait_button.h"
#include "pets/babyroom_list_window.h"
#include "pets/babyroom_manager.h"
#include "pets/house_scene_parts.h"
#include "shell/dialog_widgets.h"
#include "shell/localization_custom.h"
#include "shell/scene_manager2.h"
#include "state/cage_cats.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector3;
using namespace house_parts;

// Calls to this one stand without a namespace; dialog_widgets::Text is a different function that
// makes a label.
std::string Text(const char* key) {
  return LocalizationCustom::Get(key, LocalizationCustom::LocalizeType::Normal);
}
GameObject* At(GameObject* o, Vector3 p) {
  o->transform().set_localPosition(p);
  return o;
}
// A button whose click runs `fn`.

// The baby: a pet of the house's kind, kept inside the nursery's rug.
CatManager* BuildBaby(GameObject* room, engine::Camera* camera) {
  engine::CreationBatch batch;
  GameObject* go = Child(room, "Baby", {0, -40, 0});
  auto* pet = go->AddComponent<CatManager>();
  GameObject* body = Child(go, "CatSprite");
  body->transform().set_localScale({kPicture, kPicture, 1});
  pet->catSprite = body->AddComponent<engine::SpriteRenderer>();
  pet->catSprite->sortingOrder = 10;
  pet->boxCollider = go->AddComponent<engine::BoxCollider>();
  pet->boxCollider->size = {130, 130, 1};
  // With the size above, the box runs from -25 to 105 in height around the pet's origin, so it
  // sits mostly above it.
  pet->boxCollider->center = {0, 40, 0};
  pet->camera = camera;
  pet->catDefaultScaleX = 110;
  pet->InitWall(170, 110, 0, 0);
  go->SetActive(false);
  return pet;
}

// Adds one bar and one label to the lists that SetGauge loops over. The bar is 292 by 22 on a 300
// by 30 back, which leaves a rim of 4 on each side.
void BuildGauge(GameObject* ui, BabyroomManager* nursery) {
  GameObject* gauge = At(engine::ui::CreateChild(ui, "CareGauge"), {0, 250, 0});
  engine::ui::SolidBox(gauge, "Back", {0.45f, 0.32f, 0.22f, 1}, 300, 30)->depth = 10;
  auto* bar = dialog_widgets::Sprite(gauge, "Bar", "BabyRoom_Gauge", 292, 22, 11);
  bar->type = engine::ui::SpriteWidget::Type::Filled;
  bar->fillAmount = 0;
  nursery->careGaugeSprites.emplace_back(bar);
  nursery->careGaugeLabels.emplace_back(
      dialog_widgets::Text(gauge, "Percent", "0%", 20, 12, Color::white()));
}

// Makes the slots, both timers, the seed button and the dragged seed. Slots, timers and dragged
// seed start hidden, and BabyroomManager::Update shows them when they are needed.
void BuildSeeds(GameObject* ui, BabyroomManager* nursery) {
  GameObject* slots = At(engine::ui::CreateChild(ui, "SeedSlots"), {0, 195, 0});
  for (int i = 0; i < BabyroomManager::MaxSeed; ++i) {
    auto* s =
        dialog_widgets::Sprite(slots, "Seed" + std::to_string(i), "Sprite/Seed/Seed_1", 40, 40, 12);
    // Slots 0, 1 and 2 land at -50, 0 and 50. Update shows the slots whose index is below the
    // seeds in use, so they fill from the left.
    s->transform().set_localPosition({float(-50 + 50 * i), 0, 0});
    s->gameObject()->SetActive(false);
    nursery->seedObjects.emplace_back(s->gameObject());
  }
  GameObject* cool = At(engine::ui::CreateChild(ui, "CoolTime"), {0, 155, 0});
  nursery->coolTimeObject = cool;
  nursery->coolTimeLabel = dialog_widgets::Text(cool, "Time", "", 20, 12);
  cool->SetActive(false);

  GameObject* eat = At(engine::ui::CreateChild(ui, "EatTimer"), {0, 120, 0});
  nursery->eatTimerObject = eat;
  nursery->eatTimerLabel = dialog_widgets::Text(eat, "Time", "", 20, 12);
  eat->SetActive(false);

  // The seed button, and the seed that follows the finger.
  GameObject* button = At(engine::ui::CreateChild(ui, "BaitButton"), {0, -300, 0});
  auto* picture = dialog_widgets::Sprite(button, "Seed", "Sprite/Seed/Seed_1", 80, 80, 30);
  // Has to come before the collider lookup below, which finds the box this call fits. Update turns
  // that collider off while the baby eats.
  engine::ui::FitCollider(picture);
  picture->gameObject()->AddComponent<BabyroomBaitButton>();
  nursery->eatTimerCollider = picture->gameObject()->GetComponent<engine::BoxCollider2D>();
  // Depth 80 puts the dragged seed over the button's 30 and under the windows, which start at 100.
  auto* dragged = dialog_widgets::Sprite(ui, "BaitObject", "Sprite/Seed/Seed_1", 70, 70, 80);
  dragged->gameObject()->SetActive(false);
  nursery->baitObject = dragged->gameObject();
}

// Builds the list window, its row template and the confirm window. The component sits on the
// owner, not in a window's body, and the Close and Yes buttons call it there.
BabyroomListWindow* BuildList(GameObject* ui, BabyroomManager* nursery) {
  GameObject* owner = engine::ui::CreateChild(ui, "BabyroomListWindow");
  auto* list = owner->AddComponent<BabyroomListWindow>();
  list->babyroomManager = nursery;
  MessageWindow* w = dialog_widgets::Window(owner, "ListWindow", 420, 600, 100);
  list->listWindow = w;
  GameObject* body = w->window.get();
  // The choice's words are the window's title (the list sets it).
  list->newBabyHeader = At(engine::ui::CreateChild(body, "NewBabyHeader"), {0, 240, 0});
  auto* grid =
      At(engine::ui::CreateChild(body, "Grid"), {-135, 170, 0})->AddComponent<engine::ui::Grid>();
  // Four cells of 90 starting at -135 give columns at -135, -45, 45 and 135, centred in the
  // window. Frames of 84 by 94 leave a gap of 6.
  grid->cellWidth = 90;
  grid->cellHeight = 100;
  grid->maxPerLine = 4;
  list->grid = grid;
  GameObject* itemGo = engine::ui::CreateChild(grid->gameObject(), "Item");
  auto* item = itemGo->AddComponent<BabyroomListItem>();
  auto* frame = engine::ui::SolidBox(itemGo, "Frame", {0.93f, 0.86f, 0.72f, 1}, 84, 94);
  // Depths rise within a row: frame 102, icon 103, badge 104, marks 105 and the lock's shade 106
  // over them.
  frame->depth = 102;
  engine::ui::FitCollider(frame);
  auto* click = frame->gameObject()->AddComponent<engine::ui::Button>();
  click->onClick.push_back(engine::ui::Callback(itemGo, "SelectAnimal"));
  item->buttonCollider = click;
  item->animalIcon = dialog_widgets::Sprite(itemGo, "Icon", "chara_1_1", 70, 70, 103);
  item->babySprite = dialog_widgets::Sprite(itemGo, "Badge", "BabyRoom_Icon", 30, 30, 104);
  item->babySprite->transform().set_localPosition({28, 32, 0});
  item->fosteringObject =
      dialog_widgets::Sprite(itemGo, "Fostering", "BabyRoom_Icon", 36, 36, 105)->gameObject();
  item->fosteringObject->transform().set_localPosition({-26, -30, 0});
  item->growthObject =
      dialog_widgets::Sprite(itemGo, "Growth", "BabyRoom_Icon2", 36, 36, 105)->gameObject();
  item->growthObject->transform().set_localPosition({-26, -30, 0});
  item->lockObject = engine::ui::SolidBox(itemGo, "Lock", {0, 0, 0, 0.45f}, 84, 94)->gameObject();
  item->lockObject->GetComponent<engine::ui::TextureWidget>()->depth = 106;
  list->itemBase = item;
  itemGo->SetActive(false);
  At(dialog_widgets::Button(body, "CloseButton", Caption("BabyroomBack"), 150, 56, 110),
     {0, -250, 0})
      ->GetComponent<engine::ui::Button>()
      ->onClick.push_back(engine::ui::Callback(owner, "ClickClose"));

  // Depth 130 keeps the confirm window over the list, whose parts reach 110.
  MessageWindow* confirm = dialog_widgets::Window(owner, "ConfirmWindow", 360, 320, 130);
  list->confirmWindow = confirm;
  GameObject* cbody = confirm->window.get();
  list->selectSprite = dialog_widgets::Sprite(cbody, "Icon", "chara_1_1", 100, 100, 133);
  list->selectSprite->transform().set_localPosition({0, 40, 0});
  list->selectNameLabel = dialog_widgets::Text(cbody, "Name", "", 22, 133);
  list->selectNameLabel->transform().set_localPosition({0, -30, 0});
  // Calls the list's DecideNextBaby, not the manager's method of the same name, which needs a
  // kind.
  ClickButton(cbody, "YesButton", Caption("BabyroomConfirm"), {0, -100, 0},
              engine::ui::Callback(owner, "DecideNextBaby"), 134);
  return list;
}

// Each window's buttons draw at its own depth, over the windows under it.
void BuildFinishWindows(GameObject* ui, BabyroomManager* nursery) {
  // The buttons below act on the manager's object, though they hang under the UI root; the method
  // names must be in its GetMethods table.
  GameObject* self = nursery->gameObject();
  MessageWindow* finish = dialog_widgets::Window(ui, "FinishCareWindow", 380, 360, 140);
  nursery->finishCareWindow = finish;
  GameObject* body = finish->window.get();
  dialog_widgets::Text(body, "Text", Text("BabyroomFinish"), 22, 143)
      ->transform()
      .set_localPosition({0, 110, 0});
  auto* icon = dialog_widgets::Sprite(body, "Icon", "chara_1_1", 120, 120, 143);
  // This icon and the size window's pictures share one list, so SuccessFinishBabyCare sets the
  // raised pet on them in one pass.
  nursery->animalIcons.emplace_back(icon);
  ClickButton(body, "NextButton", Caption("BabyroomDecide"), {0, -120, 0},
              engine::ui::Callback(self, "OpenSelectSize"), 144);

  MessageWindow* size = dialog_widgets::Window(ui, "SelectSizeWindow", 400, 380, 150);
  nursery->selectSizeWindow = size;
  GameObject* sbody = size->window.get();
  dialog_widgets::Text(sbody, "Text", Text("BabyroomSize"), 22, 153)
      ->transform()
      .set_localPosition({0, 130, 0});
  // Size 1 goes left at 110 pixels and size 2 right at 77, which is 0.7 of it. Frames are stored
  // in this order, so size 2 has index 1 in selectSizeFrames.
  for (int k = 1; k <= 2; ++k) {
    GameObject* choice = At(engine::ui::CreateChild(sbody, "Size" + std::to_string(k)),
                            {k == 1 ? -90.0f : 90.0f, 10, 0});
    auto* frame = engine::ui::SolidBox(choice, "Frame", {0.93f, 0.86f, 0.72f, 1}, 150, 170);
    frame->depth = 152;
    engine::ui::FitCollider(frame);
    frame->gameObject()->AddComponent<engine::ui::Button>()->onClick.push_back(
        engine::ui::Callback(self, "SelectSize", std::to_string(k)));
    auto* pet = dialog_widgets::Sprite(choice, "Icon", "chara_1_1", k == 1 ? 110 : 77,
                                       k == 1 ? 110 : 77, 154);
    nursery->animalIcons.emplace_back(pet);
    dialog_widgets::Text(choice, "Caption", Caption(k == 1 ? "BabyroomSize1" : "BabyroomSize2"), 18,
                         154)
        ->transform()
        .set_localPosition({0, -70, 0});
    GameObject* mark =
        engine::ui::SolidBox(choice, "Chosen", {0.95f, 0.6f, 0.2f, 0.5f}, 150, 170)->gameObject();
    // Between the frame's 152 and the pet's 154, so the tint colours the card and leaves the
    // picture clear.
    mark->GetComponent<engine::ui::TextureWidget>()->depth = 153;
    mark->SetActive(false);
    nursery->selectSizeFrames.emplace_back(mark);
  }
  GameObject* decide = ClickButton(sbody, "DecideButton", Caption("BabyroomDecide"), {0, -140, 0},
                                   engine::ui::Callback(self, "DecideSize"), 155);
  // Kept so that the manager can refuse the press until a size is picked.
  nursery->decideButtonCollider = decide->GetComponent<engine::ui::Button>();
  nursery->decideButtonSprite = decide->GetComponent<engine::ui::TextureWidget>();

  MessageWindow* error = dialog_widgets::Window(ui, "ErrorWindow", 360, 240, 160);
  error->text(Text("BabyroomError"));
  nursery->errorWindow = error;
  GameObject* ebody = error->window.get();
  ClickButton(ebody, "OkButton", "OK", {0, -70, 0},
              engine::ui::Callback([error] { error->Close(); }), 164);
}

// The manager is filled in while inactive and switched on last. If Start ran earlier it would skip
// the parts still unset, and with no baby the choice list wouldn't open.
void BuildBabyRoom() {
  BringUpRecord();
  GameObject* sceneRoot = GameObject::Create("BabyRoom");
  sceneRoot->AddComponent<ResourcesManager>();

  auto* camera = GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
  camera->gameObject()->set_tag("MainCamera");
  camera->transform().set_position({0, 0, -10});
  // orthographicSize is half the view height: the width times 800/450 gives a portrait screen's
  // height, which is halved, and 0.45 then brings the view closer.
  camera->orthographicSize = kViewWidth * kPixel * 800 / 450 / 2 * 0.45f;
  camera->backgroundColor = {0.93f, 0.84f, 0.72f, 1};
  // The UI root's camera draws the UI layer; leaving it in this mask would draw it twice.
  camera->cullingMask = ~(1 << engine::LayerMask::kUI);
  camera->gameObject()->AddComponent<TouchEventCamera>()->targetCamera = camera;

  GameObject* room = GameObject::Create("Room");
  // Children of the room are placed in pixels, and this scale turns them into world units.
  room->transform().set_localScale({kPixel, kPixel, kPixel});

  engine::ui::UiRoot* root = engine::ui::UiRoot::Create("BabyRoom UI Root");
  GameObject* ui = root->gameObject();
  root->camera()->gameObject()->AddComponent<TouchEventCamera>()->targetCamera = root->camera();

  GameObject* managerGo = GameObject::Create("BabyroomManager");
  managerGo->SetActive(false);  // started once every part is set
  auto* nursery = managerGo->AddComponent<BabyroomManager>();
  nursery->uiCamera = root->camera();
  nursery->babyManager = BuildBaby(room, camera);
  auto* eaten = Picture(room, "EatenSeed", "Sprite/Seed/Seed_1", 20);
  eaten->transform().set_localPosition({0, -90, 0});
  eaten->gameObject()->SetActive(false);
  nursery->baitSpriterenderer = eaten;
  dialog_widgets::Text(ui, "Title", Text("BabyroomTitle"), 28, 10)
      ->transform()
      .set_localPosition({0, 330, 0});
  BuildGauge(ui, nursery);
  BuildSeeds(ui, nursery);
  GameObject* hint = At(engine::ui::CreateChild(ui, "FirstCare"), {0, -220, 0});
  dialog_widgets::Text(hint, "Text", Text("BabyroomHint"), 18, 12);
  nursery->firstCareObject = hint;
  GameObject* paper = engine::ui::CreateChild(ui, "HelpPaper");
  paper->SetActive(false);
  nursery->paperObject = paper;
  nursery->paperLoader = paper->AddComponent<ResourcesBytesLoader>();
  nursery->babyroomListWindow = BuildList(ui, nursery);
  BuildFinishWindows(ui, nursery);
  ClickButton(ui, "ListButton", Caption("BabyroomList"), {-120, -370, 0},
              engine::ui::Callback(managerGo, "OpenList"));
  ClickButton(ui, "BackButton", Caption("BabyroomBack"), {120, -370, 0},
              engine::ui::Callback([] { SceneManager2::Load("Cage"); }));
  managerGo->SetActive(true);
}

}  // namespace

void RegisterBabyroomScene() {
  // Static, so it needs no open nursery. The line after it stores the builder, which runs when the
  // scene is loaded.
  BabyroomManager::RegisterLinks();
  engine::Scenes::Register(kBabyroomSceneName, BuildBabyRoom);
}
