#include "select/stage_select_scene.h"

#include "shop/shop_scenes.h"

#include <array>
#include <string>
#include <tuple>

#include "engine/core/scenes.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/panel.h"
#include "engine/ui/texture_widget.h"
#include "engine/ui/ui_root.h"
#include "framework/resources.h"
#include "play/unlock_manager.h"
#include "ranking/event_window_scene.h"
#include "ranking/ranking_scene.h"
#include "select/no_life_window.h"
#include "select/select_parts.h"
#include "select/stage_select_manager.h"
#include "select/stage_select_objects.h"
#include "shell/android_back_button_custom.h"
#include "shell/dialog_widgets.h"
#include "shell/header_links.h"
#include "shell/localization_custom.h"
#include "shell/top_bar_scene.h"
#include "shell/touch_message.h"
#include "social/invite_scene.h"
#include "state/save_data.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector3;
using engine::ui::Label;
using engine::ui::SpriteWidget;
using ItemType = BuyDiamondButton::ItemType;

constexpr int kPanelDepth = 50;
// The map's frame: the bar's second row ends at kHeaderBottom, the footer
// begins at kFooterTop; its two rows of buttons.
constexpr float kHeaderBottom = 282, kFooterTop = -168, kFooterRow1 = -218, kFooterRow2 = -320;
constexpr Color kTopFrameColor{0.45f, 0.3f, 0.18f, 1};
constexpr int kMapFramePanelDepth = -100;
// Drawn after the map scene's root, so the panel and the bar lie over the map.
constexpr float kScreenCameraDepth = engine::ui::UiRoot::kCameraDepth + 10;

GameObject* At(GameObject* go, Vector3 p) {
  go->transform().set_localPosition(p);
  return go;
}

Label* Text(GameObject* parent, const std::string& name, const std::string& text, int size,
            int depth, Vector3 p, Color color = {0.25f, 0.15f, 0.08f, 1}) {
  Label* label = dialog_widgets::Text(parent, name, text, size, depth, color);
  At(label->gameObject(), p);
  return label;
}

SpriteWidget* Picture(GameObject* parent, const std::string& sprite, int w, int h, int depth,
                      Vector3 p) {
  SpriteWidget* s = dialog_widgets::Sprite(parent, sprite, sprite, w, h, depth);
  At(s->gameObject(), p);
  return s;
}

// A box with a caption that sends `method` (with `param`) to `target`.
TouchMessage* Button(GameObject* parent, const std::string& name, const std::string& caption, int w,
                     int h, int depth, Vector3 p, GameObject* target, const std::string& method,
                     const std::string& param = "", Color color = {0.55f, 0.33f, 0.2f, 1}) {
  GameObject* box = At(dialog_widgets::Button(parent, name, caption, w, h, depth, color), p);
  auto* touch = box->AddComponent<TouchMessage>();
  if (target) touch->sendObjects.emplace_back(target, method, param);
  return touch;
}

// One booster cell and its UseItem button. The cells sell single boosters,
// so a bought one leaves the stock where it was once the board takes it.
struct CellRow {
  engine::Ref<StageItem> StageSelectManager::*cell;
  const char* useItemName;
  ItemType item;
  const char* picture;
};
constexpr std::array<CellRow, 5> kCells{{
    {&StageSelectManager::rainbowBlock, "SameColorRelease", ItemType::RainbowOne, "item_rainbow"},
    {&StageSelectManager::bombBlock, "Bomb", ItemType::BombOne, "item_bomb"},
    {&StageSelectManager::crossBlock, "CrossRelease", ItemType::CrossOne, "item_cross"},
    {&StageSelectManager::slowBlock, "Slow", ItemType::SlowOne, "item_slow"},
    {&StageSelectManager::movePlus, "AddTime", ItemType::MovePlus, "item_move_plus"},
}};

StageItem* BuildCell(GameObject* body, const CellRow& row, float x, StageSelectManager* screen) {
  constexpr int d = kPanelDepth + 4;
  GameObject* go = At(engine::ui::CreateChild(body, row.useItemName), {x, -70, 0});
  auto* cell = go->AddComponent<StageItem>();
  cell->itemType = row.item;
  cell->buyButton = go->AddComponent<BuyDiamondButton>();
  cell->buyButton->itemType = row.item;
  cell->itemSprite = Picture(go, row.picture, 70, 70, d, {0, 0, 0});
  engine::ui::FitCollider(cell->itemSprite.get());
  auto* touch = cell->itemSprite->gameObject()->AddComponent<TouchMessage>();
  touch->sendObjects.emplace_back(screen->gameObject(), "UseItem", row.useItemName);
  cell->lockSprite = Picture(go, "lock", 34, 40, d + 2, {0, 0, 0});
  cell->lockSprite->gameObject()->SetActive(false);
  cell->plusSprite = Picture(go, "btn_plus", 22, 22, d + 2, {26, 26, 0});
  cell->checkSprite = Picture(go, "check", 34, 30, d + 3, {24, -22, 0});
  cell->checkSprite->gameObject()->SetActive(false);
  cell->numLabel = Text(go, "Num", "", 20, d + 3, {0, -50, 0});
  GameObject* price = At(engine::ui::CreateChild(go, "Price"), {0, -50, 0});
  Picture(price, "diamond", 20, 20, d + 2, {-22, 0, 0});
  cell->priceLabel = Text(price, "PriceLabel", "", 20, d + 3, {8, 0, 0});
  cell->price = price;
  return cell;
}

}  // namespace

GameObject* BuildStageSelectReadyPanel(GameObject* uiRoot, StageSelectManager* screen) {
  GameObject* controller = screen->gameObject();
  MessageWindow* window =
      dialog_widgets::Window(uiRoot, "ReadyWindow", 420, 620, kPanelDepth, /*onItself=*/false);
  GameObject* body = window->window.get();
  window->endMyFillter = dialog_widgets::Filter(uiRoot, "ReadyFilter", kPanelDepth + 30, 0);
  window->closeFinishMethodList.emplace_back(controller, "CloseReadyWindow", "");
  screen->readyWindow = window;
  screen->readyWindowList.push_back(body);

  constexpr int d = kPanelDepth + 2;
  screen->stageNumLabel = Text(body, "StageNum", "", 30, d, {0, 250, 0});
  for (int i = 0; i < 3; ++i)
    screen->readyStars.push_back(
        Picture(body, "result_star_2", 100, 100, d, {float(i - 1) * 115, 175, 0}));

  // The pet the stage gives, or its treasure.
  GameObject* description = At(engine::ui::CreateChild(body, "DescriptionWindow"), {0, 80, 0});
  engine::ui::SolidBox(description, "Back", {1, 1, 1, 0.6f}, 380, 80)->depth = d;
  screen->catSprite = Picture(description, "chara", 70, 70, d + 1, {-150, 0, 0});
  screen->descriptionLabel = Text(description, "Description", "", 20, d + 1, {30, 0, 0});
  description->SetActive(false);
  screen->descriptionWindow = description;
  GameObject* treasure = At(engine::ui::CreateChild(body, "TreasureWindow"), {140, 80, 0});
  screen->treasureItem = Picture(treasure, "treasure", 60, 60, d + 2, {0, 0, 0});
  screen->treasureNum = Text(treasure, "TreasureNum", "", 20, d + 3, {20, -26, 0});
  screen->treasureCheck = Picture(treasure, "check", 34, 30, d + 3, {22, 20, 0})->gameObject();
  treasure->SetActive(false);
  screen->treasureWindow = treasure;

  screen->itemHelpLabel = Text(body, "ItemHelp", "", 20, d, {0, 10, 0});
  for (size_t i = 0; i < kCells.size(); ++i)
    screen->*kCells[i].cell = BuildCell(body, kCells[i], (float(i) - 2) * 80, screen);

  TouchMessage* play =
      Button(body, "PlayButton",
             LocalizationCustom::Get("StagePlay", LocalizationCustom::LocalizeType::Button), 220,
             70, d + 4, {0, -190, 0}, controller, "Play", "", {0.3f, 0.6f, 0.3f, 1});
  screen->playButton = play->gameObject();
  screen->playButtonCollider = play->GetComponent<engine::BoxCollider2D>();
  Button(body, "CloseButton",
         LocalizationCustom::Get("15", LocalizationCustom::LocalizeType::Button), 140, 50, d + 4,
         {0, -265, 0}, window->gameObject(), "Close");

  // The not-enough prompt.
  MessageWindow* check =
      dialog_widgets::Window(uiRoot, "BuyCheckWindow", 380, 260, kPanelDepth + 40);
  auto* buyCheck = check->gameObject()->AddComponent<BuyCheckWindow>();
  buyCheck->messageWindow = check;
  buyCheck->label = Text(check->window.get(), "Text", "", 22, kPanelDepth + 42, {0, 20, 0});
  Button(check->window.get(), "OK", "OK", 140, 50, kPanelDepth + 42, {0, -80, 0},
         check->gameObject(), "Close");
  screen->buyCheckWindow = buyCheck;
  return body;
}

namespace {

// Opened on its own (no record owner yet, as a headless preview does): a
// record without a database for a player who has cleared a stage, and the
// wheel's server switches on, so the screen shows as a returning player
// sees it. Nothing of it is saved.
void PreviewStandIns() {
  if (SaveData::instance()) return;
  auto* owner = GameObject::Create("SaveData")->AddComponent<SaveData>();
  owner->data.stageStars = {3};
  auto& hooks = header_links::Hooks();
  if (!hooks.shopFlag)
    hooks.shopFlag = [](header_links::ShopFlag f) {
      using F = header_links::ShopFlag;
      return f == F::WeeklyEventButtonActive || f == F::BattleEventButtonActive ||
             f == F::DifficultStageButtonActive || f == F::EventButtonActive;
    };
}

// A button that opens a shared window; hidden when the window is not built.
void WindowButton(GameObject* parent, const std::string& name, const std::string& caption, int w,
                  Vector3 p, MessageWindow* window, StageSelectManager* screen) {
  TouchMessage* button =
      Button(parent, name, caption, w, 40, 20, p, window ? window->gameObject() : nullptr, "Open");
  button->gameObject()->SetActive(window != nullptr);
  if (window && window->window) screen->readyWindowList.push_back(window->window.get());
}

// The map shows between the bar's two rows at the top and the footer at the
// bottom; both are solid and take the touches on them, so no stage passes
// under a button. The footer holds the ranking, the way home, the wheel,
// the records and the world switches.
void FrameTheMap(GameObject* ui, Header* header) {
  const Color ground{0.52f, 0.36f, 0.22f, 1};
  // A panel of its own under the wheel's, whose items sort below 0.
  GameObject* frame = engine::ui::CreateChild(ui, "MapFrame");
  frame->AddComponent<engine::ui::Panel>()->depth = kMapFramePanelDepth;
  for (auto [name, top, bottom] : {std::tuple{"MapTopFrame", kHeaderBottom, 336.0f},
                                   std::tuple{"MapFooter", -400.0f, kFooterTop}}) {
    auto* box = engine::ui::SolidBox(frame, name,
                                     name == std::string("MapFooter") ? ground : kTopFrameColor,
                                     450, int(bottom - top));
    box->depth = 0;
    engine::ui::FitCollider(box);
    At(box->gameObject(), {0, (top + bottom) / 2, 0});
  }
  if (header->eventButton)
    header->eventButton->transform().set_localPosition({-175, kFooterRow1, 0});
  if (header->sceneMoveButton)
    header->sceneMoveButton->transform().set_localPosition({175, kFooterRow1, 0});
  if (engine::Transform* ranking = ui->transform().Find("RankingButton"))
    ranking->set_localPosition({-160, kFooterRow2, 0});
}

void BuildStageSelect() {
  PreviewStandIns();
  // The sky behind the map; the map's own camera draws the map.
  auto* sky = GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
  sky->gameObject()->set_tag("MainCamera");
  sky->backgroundColor = {0.42f, 0.68f, 0.86f, 1};
  sky->cullingMask = 0;
  GameObject* scene = GameObject::Create("StageSelect");
  scene->AddComponent<ResourcesManager>();
  scene->AddComponent<AndroidBackButtonCustom>();

  engine::ui::UiRoot* root = engine::ui::UiRoot::Create("StageSelect UI Root");
  root->camera()->depth = kScreenCameraDepth;
  GameObject* ui = root->gameObject();
  GameObject* controller = engine::ui::CreateChild(ui, "StageSelectManager");
  auto* screen = controller->AddComponent<StageSelectManager>();

  // Clouds over the map's top corners.
  auto* objects =
      engine::ui::CreateChild(ui, "StageSelectObjects")->AddComponent<StageSelectObjects>();
  objects->cloud1 = Picture(objects->gameObject(), "object_1", 120, 60, 2, {-170, 230, 0});
  objects->cloud2 = Picture(objects->gameObject(), "object_2", 120, 60, 2, {170, 240, 0});

  // The row before the bar: a request it takes is left out of the count in
  // the same frame.
  screen->heart = BuildLivesRow(ui);
  Header* header = BuildTopBar(ui);
  screen->header = header;

  // The world's star total.
  screen->rankingStarSprite = Picture(ui, "ranking_star", 30, 30, 20, {-200, 318, 0});
  screen->stageStarNum = Text(ui, "StageStarNum", "", 24, 21, {-160, 318, 0}, Color::white());

  // World buttons: the operation, then the screen again.
  GameObject* worlds = engine::ui::CreateChild(ui, "WorldButtons");
  TouchMessage* prev =
      Button(worlds, "PrevWorldButton",
             LocalizationCustom::Get("MapPrevWorld", LocalizationCustom::LocalizeType::Button), 110,
             44, 20, {-160, -372, 0}, controller, "SetPrevWorld");
  prev->nextSceneName = "StageSelect000";
  screen->prevWorldButton = prev->gameObject();
  TouchMessage* next =
      Button(worlds, "NextWorldButton",
             LocalizationCustom::Get("MapNextWorld", LocalizationCustom::LocalizeType::Button), 110,
             44, 20, {160, -372, 0}, controller, "SetNextWorld");
  next->nextSceneName = "StageSelect000";
  screen->nextWorldButton = next->gameObject();
  TouchMessage* difficult =
      Button(worlds, "DifficultWorldButton",
             LocalizationCustom::Get("MapWorldSwitch", LocalizationCustom::LocalizeType::Button),
             150, 44, 20, {0, -372, 0}, controller, "SetDifficultWorld");
  difficult->nextSceneName = "StageSelect000";

  screen->tapJoyObject = Picture(ui, "offer_wall", 80, 40, 20, {190, 250, 0})->gameObject();

  // The shared windows of the screen; a stub builder gives nothing.
  NoLifeWindow* noLife = BuildNoLifeWindow(ui);
  screen->noLifeWindow = noLife;
  if (noLife && noLife->noLifeWindow) header->noLifeWindow = noLife->noLifeWindow;
  screen->unlockManager = BuildUnlockWindow(ui);
  BuildPlayLockWindow(ui, screen);
  if (screen->playLockWindow && screen->playLockWindow->window)
    screen->readyWindowList.push_back(screen->playLockWindow->window.get());
  WindowButton(ui, "RecordButton",
               LocalizationCustom::Get("MapRecords", LocalizationCustom::LocalizeType::Button), 120,
               {-20, kFooterRow2, 0}, BuildRecordWindow(ui), screen);
  WindowButton(ui, "UserStageButton",
               LocalizationCustom::Get("MapUserStages", LocalizationCustom::LocalizeType::Button),
               170, {135, kFooterRow2, 0}, BuildUserStageWindow(ui, screen), screen);

  auto* lifeBuy =
      engine::ui::CreateChild(ui, "LifePointBuyButton")->AddComponent<BuyDiamondButton>();
  lifeBuy->itemType = ItemType::LifeUp;
  screen->lifePointBuyButton = lifeBuy;
  auto* analytics = controller->AddComponent<AnalyticsButton>();
  analytics->category = "StageSelect";
  analytics->label = "StageSelect_Play";
  screen->playAnalyticsButton = analytics;

  BuildStageSelectReadyPanel(ui, screen);
  screen->animeFilter = dialog_widgets::Filter(ui, "AnimeFilter", 200, 0);
  BuildShopWindows(ui);
  // The top bar's invitation button shows on the map.
  BuildInviteWindow(ui);
  BuildRankingWindow(ui);
  FrameTheMap(ui, header);
  for (EventKind kind : {EventKind::NormalEvent, EventKind::WeeklyEvent, EventKind::BattleEvent})
    BuildEventWindow(ui, kind, header, controller);
}

}  // namespace

void RegisterStageSelectScenes() {
  engine::Scenes::Register("StageSelect000", BuildStageSelect);
  // The top bar asks whether a ready window is up.
  auto& hooks = header_links::Hooks();
  hooks.readyActive = [] { return StageSelectManager::ReadyActive(); };
  hooks.setReadyActive = [] { StageSelectManager::ReadyActive() = true; };
  RegisterStageMapScenes();
}
