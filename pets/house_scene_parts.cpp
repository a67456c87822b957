/*
 * Builds object trees for the town scenes in code: objects are created, parented, given components
 * and wired to each other through pointers and through callbacks. BringUpRecord makes the record
 * owner and the app-wide objects where they are missing. BuildFloors and BuildWindows use the
 * small helpers for the tree itself, then hand the finished pieces to the managers' fields.
 * ClickButton and Entrance take a callback either whole or as a target with a method's name.
 */
#include "pets/house_scene_parts.h"
#include "engine/ui/button.h"
#include "shell/dialog_widgets.h"
#include "shell/localization_custom.h"
#include "shell/town_entrances.h"

#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_renderer.h"
#include "engine/ui/label.h"
#include "engine/ui/texture_widget.h"
#include "engine/ui/ui_root.h"
#include "framework/alert_dialog.h"
#include "framework/url_scheme.h"
#include "net/json_manager.h"
#include "pets/cage_window_manager.h"
#include "pets/cat_info_window.h"
#include "shell/main_manager.h"
#include "shell/shell_scenes.h"
#include "state/game_databases.h"
#include "state/save_data.h"
#include "town/extension_manager.h"

namespace house_parts {

using engine::Color;
using engine::GameObject;
using engine::Vector3;

// The position is set after the parenting, so `at` counts from the parent, whatever the parenting
// did to the local position.
GameObject* Child(GameObject* parent, const std::string& name, Vector3 at) {
  GameObject* go = GameObject::Create(name);
  go->transform().SetParent(&parent->transform());
  go->transform().set_localPosition(at);
  return go;
}

// The picture gets an object of its own at the parent's origin, and only that object is scaled by
// kPicture. Scaling the parent instead would also stretch the offsets of its other children, which
// are given in town pixels.
engine::SpriteRenderer* Picture(GameObject* parent, const std::string& name,
                                const std::string& sprite, int order) {
  GameObject* go = Child(parent, name);
  go->transform().set_localScale({kPicture, kPicture, 1});
  auto* r = go->AddComponent<engine::SpriteRenderer>();
  r->SetSprite(sprite);
  r->sortingOrder = order;
  return r;
}

void BringUpRecord() {
  // Each part is looked for on its own before it is made, so a second call adds no duplicates, and
  // a scene that finds only some of the parts gets the rest.
  if (!SaveData::instance()) {
    GameDatabases::Create();
    SaveData* owner = CreateRecordOwner();
    owner->mainManager = CreateMainManager();
  }
  // The request client, the native dialogs' bridge and the share apps' links, as the first scene
  // makes them.
  if (engine::FindObjectsOfType<JsonManager>(true).empty())
    GameObject::Create("JsonManager")->AddComponent<JsonManager>();
  if (engine::FindObjectsOfType<AlertDialog>(true).empty()) {
    GameObject* dialogs = GameObject::Create("AlertDialog");
    dialogs->AddComponent<AlertDialog>();
    // Kept across scene loads, so the search above finds this object when a later scene calls the
    // function again.
    engine::DontDestroyOnLoad(dialogs);
  }
  if (engine::FindObjectsOfType<UrlScheme>(true).empty()) {
    GameObject* links = GameObject::Create("UrlScheme");
    links->AddComponent<UrlScheme>();
    engine::DontDestroyOnLoad(links);
  }
}

// Builds two levels: the owner carries the MessageWindow and stays active, while the body with
// frame and text is what gets hidden. Contents belong under the body. The frame takes depth 40 and
// the text 41, so callers put their additions at 42 and above.
MessageWindow* Window(GameObject* uiRoot, const std::string& name, int height) {
  GameObject* owner = engine::ui::CreateChild(uiRoot, name);
  auto* window = owner->AddComponent<MessageWindow>();
  GameObject* body = engine::ui::CreateChild(owner, "Window");
  body->SetActive(false);
  window->window = body;
  engine::ui::SolidBox(body, "Frame", {0.98f, 0.95f, 0.86f, 1}, 380, height)->depth = 40;
  window->textMesh = engine::ui::AddChild<engine::ui::Label>(body, "Text");
  window->textMesh->depth = 41;
  window->textMesh->color = {0.25f, 0.18f, 0.12f, 1};
  return window;
}

// `window` is only stored here and may be null, as in a scene without an extension window. The
// floors are appended in id order, so floorManagers[0] is floor 1 and floorManagers[8] is floor 9.
ExtensionManager* BuildFloors(GameObject* city, MessageWindow* window) {
  GameObject* root = Child(city, "Floors");
  auto* floors = root->AddComponent<ExtensionManager>();
  floors->CreateInstance();
  floors->extensionWindow = window;
  auto* buy = Child(root, "ExtensionBuyButton")->AddComponent<BuyDiamondButton>();
  buy->itemType = BuyDiamondButton::ItemType::ExtensionFloor;
  // The target is the object that carries the ExtensionManager. The method is given as text, which
  // the compiler does not check, so renaming it means changing this string too.
  buy->buySccessMethodList.emplace_back(root, "FinishExtension", "");
  floors->buyDiamondButton = buy;
  const auto& centres = ExtensionManager::FloorCentres();
  // Ids count from one and the centres from zero: floor 1 takes centres[0] and floor 9 takes
  // centres[8], so the table needs at least nine entries.
  for (int id = 1; id <= 9; ++id) {
    GameObject* go = Child(root, "Floor" + std::to_string(id), centres[size_t(id - 1)]);
    auto* f = go->AddComponent<FloorManager>();
    f->floorId = id;
    f->extensionManager = floors;
    // The sorting orders stack one floor's parts: the ground at -997, the sign and the arrow at
    // -990, the smoke at -980 and the warning text at -900.
    f->floorSpriteRenderer = Picture(go, "FloorSprite", "Sprite/Town/floor", -997);
    GameObject* buyArea = Child(go, "FloorCollider");
    buyArea->AddComponent<engine::BoxCollider>()->size = {FloorManager::Width / 2,
                                                          FloorManager::Height / 2, 1};
    f->floorCollider = buyArea;
    GameObject* sign = Child(go, "Billboard", {0, 30, 0});
    Picture(sign, "Sign", "Sprite/Town/floor_billboard", -990);
    f->billboardObject = sign;
    GameObject* arrow = Child(go, "Arrow", {0, 90, 0});
    Picture(arrow, "ArrowSprite", "Sprite/Town/floor_arrow", -990);
    // The arrow, the smoke and the warning start inactive, and the sign starts active. Each is
    // hidden through its holder, so the picture or label below goes with it.
    arrow->SetActive(false);
    f->arrowObject = arrow;
    GameObject* smoke = Child(go, "ExtensionEffect");
    Picture(smoke, "Smoke", "Sprite/Town/floor_smoke", -980);
    smoke->AddComponent<ExtensionAnime>()->extensionManager = floors;
    smoke->SetActive(false);
    f->extensionEffect = smoke;
    GameObject* warning = Child(go, "Warning", {0, 60, 0});
    // The label is text and does not come from Picture, so its holder gets the same scaling by
    // hand and the label inherits it.
    warning->transform().set_localScale({kPicture, kPicture, 1});
    auto* text = Child(warning, "WarningLabel")->AddComponent<engine::TextRenderer>();
    text->color = {0.3f, 0.18f, 0.1f, 1};
    text->characterSize = 0.4f;
    text->sortingOrder = -900;
    f->warningLabel = text;
    warning->SetActive(false);
    f->warningObject = warning;
    floors->floorManagers.push_back(f);
  }
  return floors;
}

// The level-up manager, the hub and the info window all sit on sceneRoot, which is why the OK
// button and the close list name sceneRoot as their target. The level-up manager is made before
// the hub, which keeps a pointer to it.
void BuildWindows(GameObject* uiRoot, GameObject* sceneRoot) {
  MessageWindow* levelWindow = Window(uiRoot, "CityLevelUpWindow", 260);
  auto* levelUp = sceneRoot->AddComponent<CityLevelUpManager>();
  levelUp->messageWindow = levelWindow;
  levelUp->text = levelWindow->textMesh;
  GameObject* body = levelWindow->window.get();
  levelUp->noReleaseObject = engine::ui::CreateChild(body, "NoRelease");
  levelUp->releaseObject = engine::ui::CreateChild(body, "Release");
  // The table holds addresses of the manager's fields, so each round fills one pair: the second
  // puts the object "Table" into treeLimit and its number label into treeLimitNum. The first entry
  // spells out std::tuple so that the plain braces after it are read as the same type.
  for (auto [field, label, name] :
       {std::tuple{&levelUp->buildingLimit, &levelUp->buildingLimitNum, "Kitchen"},
        {&levelUp->treeLimit, &levelUp->treeLimitNum, "Table"},
        {&levelUp->extensionLimit, &levelUp->extensionLimitNum, "Floor"}}) {
    GameObject* icon = engine::ui::CreateChild(levelUp->releaseObject.get(), name);
    engine::ui::SolidBox(icon, "Icon", {0.95f, 0.8f, 0.4f, 1}, 90, 90)->depth = 42;
    *field = icon;
    *label = engine::ui::AddChild<engine::ui::Label>(icon, "Num");
    (*label)->depth = 43;
  }
  // Unlike the three icons above, this one gets neither a box nor a number, and it starts hidden
  // inside the release part.
  levelUp->cropLimit = engine::ui::CreateChild(levelUp->releaseObject.get(), "Crop");
  levelUp->cropLimit->SetActive(false);
  levelUp->releaseWindow = Window(uiRoot, "ReleaseWindow", 200);
  ClickButton(body, "OkButton", "OK", {0, -95, 0}, sceneRoot, "Close");
  // Once the window has closed: the level-3 release window, the review prompt.
  levelWindow->closeFinishMethodList.emplace_back(sceneRoot, "CheckReview");

  auto* hub = sceneRoot->AddComponent<CageWindowManager>();
  hub->cityLevelUpManager = levelUp;
  levelUp->openReviewWindow = &CageWindowManager::OpenReviewWindow;

  MessageWindow* infoWindow = Window(uiRoot, "CatInfoWindow", 300);
  auto* info = sceneRoot->AddComponent<CatInfoWindow>();
  info->catStatusWindow = infoWindow;
  info->catNameLabel = infoWindow->textMesh;
}

std::string Caption(const char* key) {
  return LocalizationCustom::Get(key, LocalizationCustom::LocalizeType::Button);
}

// The callback is appended to onClick, so handlers already on the button stay. The height is fixed
// at 56; only the width and the depth can be chosen.
engine::GameObject* ClickButton(engine::GameObject* parent, const std::string& name,
                                const std::string& caption, engine::Vector3 at,
                                engine::ui::Callback fn, int depth, int w) {
  engine::GameObject* b = dialog_widgets::Button(parent, name, caption, w, 56, depth);
  b->transform().set_localPosition(at);
  b->GetComponent<engine::ui::Button>()->onClick.push_back(std::move(fn));
  return b;
}

// Has no width parameter, so the button gets the default of 150 declared for the other overload.
engine::GameObject* ClickButton(engine::GameObject* parent, const std::string& name,
                                const std::string& caption, engine::Vector3 at,
                                engine::GameObject* target, const char* method, int depth) {
  return ClickButton(parent, name, caption, at, engine::ui::Callback(target, method), depth);
}

// Takes the key of the caption, where ClickButton takes the finished text, and sets no position
// here.
engine::GameObject* Entrance(engine::GameObject* parent, const std::string& name,
                             const char* captionKey, engine::ui::Callback fn) {
  engine::GameObject* b = town_entrances::Button(parent, name, captionKey);
  b->GetComponent<engine::ui::Button>()->onClick.push_back(std::move(fn));
  return b;
}

engine::GameObject* Entrance(engine::GameObject* parent, const std::string& name,
                             const char* captionKey, engine::GameObject* target,
                             const char* method) {
  return Entrance(parent, name, captionKey, engine::ui::Callback(target, method));
}

}  // namespace house_parts
