/*
 * Builds the shell's scenes in code, without scene assets. RegisterShellScenes ties builder
 * functions to scene names, and a builder runs when its scene is loaded. The Start builder makes
 * the long-lived objects: the loader, the record owner and the manager, with the bridges for
 * dialogs and links. The Title builder makes one screen's widgets, which are rebuilt on each
 * return to the title. Later scenes reach the manager through its instance, as CageMusic does, so
 * Start has to be loaded first.
 */
#include "shell/shell_scenes.h"

#include "shell/dialog_widgets.h"
#include "shell/shell_links.h"

#include "engine/core/scenes.h"
#include "engine/physics/layers.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/sprite_widget.h"
#include "engine/ui/texture_widget.h"
#include "engine/ui/ui_root.h"
#include "framework/alert_dialog.h"
#include "framework/resources.h"
#include "framework/url_scheme.h"
#include "net/asset_bundle_load_manager.h"
#include "net/json_manager.h"
#include "shell/android_back_button_custom.h"
#include "shell/dialog_widgets.h"
#include "shell/information_dialog.h"
#include "shell/localization_custom.h"
#include "shell/main_manager.h"
#include "shell/mode_select_manager.h"
#include "shell/scene_manager2.h"
#include "shell/shell_links.h"
#include "shell/start_manager.h"
#include "shell/title_manager.h"
#include "shell/title_quit_dialog.h"
#include "stages/world_manager.h"
#include "state/game_databases.h"
#include "state/save_data.h"

namespace {

using engine::GameObject;
using engine::ui::AddChild;
using engine::ui::CreateChild;

// Large enough to cover any screen of the UI height.
constexpr int kCover = 2000;

// A UI root whose camera draws above the scenes' own roots.
engine::ui::UiRoot* Overlay(const std::string& name, float depth) {
  engine::ui::UiRoot* root = engine::ui::UiRoot::Create(name);
  // Camera depth ranks the overlays: the loader's 300 draws over the manager's touch filter at
  // 250.
  root->camera()->depth = depth;
  return root;
}

engine::ui::Label* Text(GameObject* parent, const std::string& name, const std::string& text,
                        int size) {
  auto* label = AddChild<engine::ui::Label>(parent, name);
  label->fontSize = size;
  label->overflowMethod = engine::ui::Label::Overflow::ResizeFreely;
  label->set_text(text);
  // Above the widget depths 1 to 3 used on the title, so a caption is not hidden by its own
  // button.
  label->depth = 10;
  return label;
}

// The loader with its fade panel and loading object, kept through loads.
void CreateLoader() {
  engine::ui::UiRoot* root = Overlay("SceneManager2", 300);
  GameObject* fade = CreateChild(root->gameObject(), "Fade");
  auto* panel = fade->AddComponent<engine::ui::Panel>();
  panel->depth = 1000;
  engine::ui::SolidBox(fade, "FadeSprite", engine::Color::black(), kCover, kCover);
  GameObject* loading = CreateChild(root->gameObject(), "Loading");
  // One above the fade panel's 1000, so the loading text stays visible on the black cover.
  loading->AddComponent<engine::ui::Panel>()->depth = 1001;
  // Bottom left: the title's More button stands bottom right.
  Text(loading, "Label",
       LocalizationCustom::Get("Loading", LocalizationCustom::LocalizeType::Normal), 28)
      ->transform()
      .set_localPosition({-120, -360, 0});
  loading->SetActive(false);

  auto* loader = root->gameObject()->AddComponent<SceneManager2>();
  // The loader is given the panel, not the black box: the panel's alpha carries everything inside
  // it, so one value fades the cover.
  loader->fadeSprite = panel;
  loader->loading = loading;
  loader->fadeTime = kShellFadeTime;
}

void BuildStart() {
  // Comes first because CreateRecordOwner hands the owner both accessors from GameDatabases.
  GameDatabases::Create();
  dialog_widgets::MainCamera(engine::Color::black());
  CreateLoader();
  // The owner before the manager: its creation sets the country code that
  // the manager's first-run language choice reads.
  SaveData* owner = CreateRecordOwner();
  // The owner keeps a direct pointer to the manager, which is sound because both objects are kept
  // through scene loads.
  owner->mainManager = CreateMainManager();
  GameObject::Create("JsonManager")->AddComponent<JsonManager>();
  // The native dialogs' bridge, for the quit dialogs of every scene.
  GameObject* dialogs = GameObject::Create("AlertDialog");
  dialogs->AddComponent<AlertDialog>();
  // Only this scene creates the bridge, so without this call it would be gone after the first
  // scene change.
  engine::DontDestroyOnLoad(dialogs);
  // The share apps' links (Twitter, LINE), for the share buttons of every scene.
  GameObject* links = GameObject::Create("UrlScheme");
  links->AddComponent<UrlScheme>();
  engine::DontDestroyOnLoad(links);
  // Not kept through loads: these three components drive the Start scene alone and go away with
  // it. The title makes its own ResourcesManager.
  GameObject* start = GameObject::Create("StartManager");
  start->AddComponent<StartManager>();
  start->AddComponent<StartUp>();
  start->AddComponent<ResourcesManager>();
}

void BuildTitle() {
  dialog_widgets::MainCamera({0.98f, 0.92f, 0.8f, 1});
  GameObject::Create("ResourcesManager")->AddComponent<ResourcesManager>();
  engine::ui::UiRoot* root = engine::ui::UiRoot::Create();
  GameObject* ui = root->gameObject();

  auto* background = AddChild<engine::ui::SpriteWidget>(ui, "Background");
  background->set_spriteName("Sprite/Title/title_bg");
  // Takes the size from the sprite, so the sprite name has to be set before this call.
  background->MakePixelPerfect();
  auto* logo = AddChild<engine::ui::SpriteWidget>(ui, "Logo");
  logo->set_spriteName("Sprite/Title/title_logo");
  logo->MakePixelPerfect();
  logo->depth = 1;
  logo->transform().set_localPosition({0, 180, 0});

  GameObject* titleObject = GameObject::Create("TitleManager");
  auto* title = titleObject->AddComponent<TitleManager>();
  titleObject->AddComponent<TitleAdOpner>()->adController = true;

  // The touch area: the whole screen under the buttons.
  engine::ui::TextureWidget* touch =
      engine::ui::SolidBox(ui, "TouchArea", {0, 0, 0, 0}, kCover, kCover);
  // Over the logo at depth 1 and under the More button at 3, so a touch on More reaches that
  // button and a touch elsewhere starts the game.
  touch->depth = 2;
  auto* area = touch->gameObject()->AddComponent<engine::ui::Button>();
  area->hover = area->pressed = area->disabledColor = {0, 0, 0, 0};  // never drawn
  // The method is found by its name as a string, so renaming TouchToStart in TitleManager would
  // break the tap without a compile error.
  area->onClick.push_back(engine::ui::Callback(titleObject, "TouchToStart"));
  engine::ui::Label* touchLabel = Text(
      ui, "TouchToStartLabel",
      LocalizationCustom::Get("TitleTouchToStart", LocalizationCustom::LocalizeType::Normal), 30);
  touchLabel->color = {0.45f, 0.25f, 0.1f, 1};
  touchLabel->transform().set_localPosition({0, -220, 0});

  engine::ui::TextureWidget* more =
      engine::ui::SolidBox(ui, "AndroidMoreButton", {0.55f, 0.33f, 0.2f, 1}, 170, 50);
  more->depth = 3;
  more->transform().set_localPosition({130, -360, 0});
  more->gameObject()->AddComponent<engine::ui::Button>();
  Text(more->gameObject(), "Caption",
       LocalizationCustom::Get("TitleMore", LocalizationCustom::LocalizeType::Button), 24)
      ->color = engine::Color::white();
  title->androidMoreButton = more->gameObject();
  // The tap action comes from a higher subsystem. With no step registered, the button gets no
  // action here.
  shell_links::CallIf(shell_links::Hooks().wireTitleMore, more->gameObject());

  engine::ui::Label* debug = Text(ui, "DebugObject", "DEBUG", 22);
  debug->transform().set_localPosition({-170, 370, 0});
  // Starts hidden; the title manager holds the reference through which it can be shown.
  debug->gameObject()->SetActive(false);
  title->dewbugObject = debug->gameObject();

  TitleQuitDialog::Create(titleObject);
}

}  // namespace

// Needs GameDatabases::Create to have run, since the accessors are copied into the owner's fields
// here. BuildStart makes this call before CreateMainManager.
SaveData* CreateRecordOwner() {
  WorldManager::RegisterStarStep();
  GameObject* ownerObject = GameObject::Create("SaveData");
  auto* owner = ownerObject->AddComponent<SaveData>();
  owner->oRMAccess = GameDatabases::Access();
  owner->oRMAccessMst = GameDatabases::AccessMst();
  engine::DontDestroyOnLoad(ownerObject);
  return owner;
}

// Everything the manager needs in each scene hangs under its own object: the touch filter's root,
// the music sources and the effect sources. The single DontDestroyOnLoad at the end therefore
// keeps them all.
MainManager* CreateMainManager() {
  GameObject* go = GameObject::Create("MainManager");
  auto* manager = go->AddComponent<MainManager>();
  manager->catAtlasList = go->AddComponent<CatAtlasList>();
  engine::ui::UiRoot* root = Overlay("DisplayFillterRoot", 250);
  // Parented to the manager so that the filter survives scene changes along with it.
  root->transform().SetParent(&go->transform());
  // Over the notices dialog too: a window's animation takes every touch.
  root->gameObject()->AddComponent<engine::ui::Panel>()->depth = InformationDialogPanelDepth + 50;
  engine::ui::TextureWidget* filter =
      engine::ui::SolidBox(root->gameObject(), "DisplayFillter", {0, 0, 0, 0}, kCover, kCover);
  // The filter is fully transparent; it is the collider, fitted to the box, that catches touches.
  // It blocks nothing until the object is activated.
  engine::ui::FitCollider(filter);
  filter->gameObject()->SetActive(false);
  manager->displayFillter = filter->gameObject();
  BuildInformationDialog(*manager);

  GameObject* bgm = GameObject::Create("BGM", &go->transform());
  // List position is the type's number: SetBGM's BgmCage is the entry at int(BgmType::BgmCage).
  // The sources must be added in the order of BgmTypeNames, with none skipped.
  for (std::size_t i = 0; i < SoundNames::BgmTypeNames.size(); ++i) {
    auto* source = bgm->AddComponent<engine::AudioSource>();
    source->SetClip(SoundNames::BgmClip(i));
    source->loop = true;
    manager->bgmList.push_back(source);
  }
  GameObject* se = GameObject::Create("SE", &go->transform());
  // Same rule as for the music: one source per type, in name order. Loop is left unset, as effects
  // are not meant to repeat.
  for (std::size_t i = 0; i < SoundNames::SoundTypeNames.size(); ++i) {
    auto* source = se->AddComponent<engine::AudioSource>();
    source->SetClip(SoundNames::SoundClip(i));
    manager->soundList.push_back(source);
  }
  engine::DontDestroyOnLoad(go);
  return manager;
}

// Runs when the house scene starts. If no manager exists, as when the scene is loaded without
// Start, no music is chosen and nothing fails.
void CageMusic::Start() {
  if (MainManager* manager = MainManager::instance())
    manager->SetBGM(MainManager::BgmType::BgmCage);
}

// Has to run before the first LoadScene("Start"). It only stores builders and a callback; no
// object of Start or Title is made yet.
void RegisterShellScenes() {
  engine::Scenes::Register("Start", BuildStart);
  AssetBundleLoadManager::RegisterScene();
  // The title's bundle list comes from the record's owned pets.
  AssetBundleLoadManager::SetOwnedPetsSource([] {
    // Read at the time of the call, so it reflects the record as it is then; with no owner the
    // list is empty. One entry is passed per pet, repeats included: pets of kinds 1, 3, 3 and 7
    // give four entries, from which the load manager asks for chara_3 and chara_7 only.
    std::vector<AssetBundleLoadManager::OwnedPet> pets;
    if (SaveData* owner = SaveData::instance())
      for (const Tbl_User_Item& row : owner->tbl_user_catList)
        pets.push_back({row.item_id, row.state03});
    return pets;
  });
  engine::Scenes::Register("Title", BuildTitle);
  RegisterModeSelectScene();
}
