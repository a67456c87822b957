// The window before a stage as the scene "Stage" shows it: the stage and its
// stars, the old-stage and challenge panels, three booster cells, the
// first-clear rewards, Play and the way back, the help picture and the
// not-enough prompt. Placeholder art: boxes, labels and named sprites.

#include <array>
#include <string>

#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/texture_widget.h"
#include "framework/resources_bytes_loader.h"
#include "play/count_text.h"
#include "play/stage_links.h"
#include "play/stage_mode_manager.h"
#include "play/stage_scene.h"
#include "play/stage_unlock_item.h"
#include "select/no_life_window.h"
#include "select/ready_window.h"
#include "select/select_parts.h"
#include "shell/dialog_widgets.h"
#include "shell/localization_custom.h"
#include "shell/message_window.h"
#include "shell/touch_message.h"
#include "shop/buy_check_window.h"
#include "town/city_header.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector3;
using engine::ui::CreateChild;
using engine::ui::Label;
using engine::ui::SpriteWidget;
namespace dw = dialog_widgets;

// Text and sprites default to depth 103 and buttons to 104, with the dim layer at 99, panel frames
// and booster cells at 101 and the booster check at 105. Anything added to the window has to stay
// below 130, or it would show through the help picture.
constexpr int kDepth = 100;      // the window, over the board and the stage's own dialogs
constexpr int kHelpDepth = 130;  // the help picture over the window
constexpr int kCheckDepth = 140;
const Color kInk{0.2f, 0.2f, 0.2f, 1};

// The position is local to the parent, so moving a panel or cell carries its contents along.
// Returning the object lets creation and placement share one expression.
GameObject* Place(GameObject* go, Vector3 at) {
  go->transform().set_localPosition(at);
  return go;
}

Label* Text(GameObject* parent, const std::string& name, const std::string& text, int size,
            Vector3 at, int depth = kDepth + 3) {
  Label* label = dw::Text(parent, name, text, size, depth, kInk);
  Place(label->gameObject(), at);
  return label;
}

SpriteWidget* Sprite(GameObject* parent, const std::string& name, const std::string& sprite, int w,
                     int h, Vector3 at, int depth = kDepth + 3) {
  SpriteWidget* s = dw::Sprite(parent, name, sprite, w, h, depth);
  Place(s->gameObject(), at);
  return s;
}

// A button sending `method` (with `param`) to `target`.
GameObject* Button(GameObject* parent, const std::string& name, const std::string& caption, int w,
                   int h, Vector3 at, GameObject* target, const std::string& method,
                   const std::string& param = "", int depth = kDepth + 4,
                   Color color = {0.55f, 0.33f, 0.2f, 1}) {
  // The press reaches `target` through TouchMessage, which carries the method as a string.
  // Renaming a method on ReadyWindow therefore means changing the string here too, since the
  // compiler does not tie the two together.
  GameObject* box = Place(dw::Button(parent, name, caption, w, h, depth, color), at);
  box->AddComponent<TouchMessage>()->sendObjects.emplace_back(target, method, param);
  return box;
}

// A button's caption in the button language.
std::string Caption(const char* key) {
  return LocalizationCustom::Get(key, LocalizationCustom::LocalizeType::Button);
}

// Lays three stars around `at`: with a gap of 90 they sit at x -90, 0 and 90. They start with the
// sprite of an unearned star, and the returned list runs left to right, so index 0 is the first
// star to light.
ReadyWindow::Sprites Stars(GameObject* parent, Vector3 at, int size, int gap) {
  ReadyWindow::Sprites stars;
  for (int i = 0; i < 3; ++i)
    stars.push_back(Sprite(parent, CountText("Star", i + 1), "result_star_2", size, size,
                           {at.x + float((i - 1) * gap), at.y, 0}));
  return stars;
}

GameObject* Panel(GameObject* body, const std::string& name, Vector3 at) {
  GameObject* panel = Place(CreateChild(body, name), at);
  // One layer above the window's depth, which leaves the panel's texts (+3) and buttons (+4) in
  // front of the frame.
  engine::ui::SolidBox(panel, "Frame", {0.86f, 0.82f, 0.72f, 1}, 300, 230)->depth = kDepth + 1;
  return panel;
}

// Labels start empty because the window writes the stage number, text and stars whenever its offer
// changes. The arrows are kept in fields so the window can hide them when there is nothing to walk
// through.
void BuildOldStagePanel(GameObject* body, GameObject* self, ReadyWindow* w) {
  GameObject* panel = Panel(body, "OldStage", {-165, 170, 0});
  w->oldStageObject = panel;
  w->oldStageDes = Text(panel, "Des", "", 18, {0, 85, 0});
  w->oldStageNum = Text(panel, "Num", "", 28, {0, 40, 0});
  w->oldStarList = Stars(panel, {0, -5, 0}, 36, 44);
  w->oldMoveLeftButton = Button(panel, "Left", "<", 50, 60, {-120, 40, 0}, self, "OldMoveLeft");
  w->oldMoveRightButton = Button(panel, "Right", ">", 50, 60, {120, 40, 0}, self, "OldMoveRight");
  // The same message swaps the old stage in and, on a second press, swaps it out again, so this
  // panel needs no separate return button.
  Button(panel, "Set", Caption("ReadyPlayThis"), 200, 56, {0, -75, 0}, self, "SetOldStage");
}

void BuildChallengePanel(GameObject* body, GameObject* self, ReadyWindow* w) {
  GameObject* panel = Panel(body, "Challenge", {165, 170, 0});
  w->challengeStageObject = panel;
  w->challengeTimerLabel = Text(panel, "Timer", "", 18, {0, 85, 0});
  w->challengeNewStageNum = Text(panel, "Num", "", 28, {0, 40, 0});
  w->challengeStarList = Stars(panel, {0, -5, 0}, 36, 44);
  GameObject* set = Button(panel, "Set", "", 200, 56, {0, -75, 0}, self, "SetChallengeStage");
  w->challengeSetButton = set;
  // The caption doubles as a label the window rewrites. This relies on dw::Button giving its box a
  // child named "Caption" that holds the Label.
  w->challengeStageNums.push_back(
      set->transform().Find("Caption")->gameObject()->GetComponent<Label>());
  // Return lies exactly over Set and sends the same message. The two are alternatives: the window
  // shows Set while the panel offers the challenge stage and Return while it offers the stage from
  // before a swap.
  w->challengeReturnButton = Button(panel, "Return", Caption("ReadyReturn"), 200, 56, {0, -75, 0},
                                    self, "SetChallengeStage");
}

// One booster cell as data. The member pointer `field` says which ReadyWindow reference receives
// the finished cell, so one loop can fill three different members.
struct CellSpec {
  const char* name;  // the board kind UseItem takes
  BuyDiamondButton::ItemType type;
  const char* sprite;
  engine::Ref<StageItem> ReadyWindow::*field;
  float x;
};
// The x values leave 50 units between neighbouring cells, which are 150 wide and stand 200 apart.
constexpr std::array<CellSpec, 3> kCells{{
    {"SameColorRelease", BuyDiamondButton::ItemType::RainbowOne, "block_19_1",
     &ReadyWindow::rainbowBlock, -200},
    {"Bomb", BuyDiamondButton::ItemType::BombOne, "block_16_1", &ReadyWindow::bombBlock, 0},
    {"CrossRelease", BuyDiamondButton::ItemType::CrossOne, "block_14_1", &ReadyWindow::crossBlock,
     200},
}};

void BuildCells(GameObject* body, GameObject* self, ReadyWindow* w) {
  for (const CellSpec& spec : kCells) {
    // The whole cell is the button, and spec.name serves both as object name and as the argument
    // of UseItem. It must stay a name UseItem knows, or a press ticks nothing.
    GameObject* go = Button(body, spec.name, "", 150, 150, {spec.x, -60, 0}, self, "UseItem",
                            spec.name, kDepth + 1, {0.96f, 0.95f, 0.9f, 1});
    auto* cell = go->AddComponent<StageItem>();
    cell->itemType = spec.type;
    auto* buy = go->AddComponent<BuyDiamondButton>();
    // The cell and its buy component each hold a type of their own; both must name the same
    // booster.
    buy->itemType = spec.type;
    cell->buyButton = buy;
    cell->itemSprite = Sprite(go, "Item", spec.sprite, 90, 90, {0, 10, 0});
    cell->lockSprite = Sprite(go, "Lock", "lock", 40, 40, {0, 10, 0}, kDepth + 4);
    // Lock and check start hidden, while the plus, the count and the price are left active until
    // the cell's state is worked out.
    cell->lockSprite->gameObject()->SetActive(false);
    cell->plusSprite = Sprite(go, "Plus", "plus", 30, 30, {55, 55, 0}, kDepth + 4);
    cell->checkSprite = Sprite(go, "Check", "check", 50, 50, {45, -35, 0}, kDepth + 5);
    cell->checkSprite->gameObject()->SetActive(false);
    cell->numLabel = Text(go, "Num", "", 22, {0, -58, 0}, kDepth + 4);
    // The price takes the same spot as the count above. Its icon and value share a parent, so one
    // switch shows or hides both.
    GameObject* price = Place(CreateChild(go, "Price"), {0, -58, 0});
    Sprite(price, "Diamond", "diamond", 24, 24, {-25, 0, 0}, kDepth + 4);
    cell->priceLabel = Text(price, "Value", "", 22, {15, 0, 0}, kDepth + 4);
    cell->price = price;
    // Writes through the member pointer: the first pass sets w->rainbowBlock, the second
    // w->bombBlock, the third w->crossBlock.
    w->*(spec.field) = cell;
  }
  w->itemHelpLabel = Text(body, "ItemHelp", "", 20, {0, -160, 0});
}

// Makes three slots at x -200, 0 and 200 and appends them in that order, which is the order the
// coming rewards fill them. Rewards beyond the third get no slot.
void BuildRewardRows(GameObject* body, ReadyWindow* w) {
  for (int i = 0; i < 3; ++i) {
    GameObject* go =
        Place(CreateChild(body, CountText("Reward", i + 1)), {float(i - 1) * 200, -260, 0});
    auto* row = go->AddComponent<StageUnlockItem>();
    row->itemSprite = Sprite(go, "Item", "", 80, 80, {0, 10, 0});
    row->checkSprite = Sprite(go, "Check", "check", 36, 36, {35, -15, 0}, kDepth + 4);
    row->stageNoLabel = Text(go, "Stage", "", 18, {0, -45, 0});
    row->itemNameLabel = Text(go, "Name", "", 16, {0, -66, 0});
    row->Init();  // empty until the window fills it
    w->stageUnlockItemList.push_back(row);
  }
}

void BuildHelpPicture(GameObject* owner, GameObject* self, ReadyWindow* w) {
  // The parent is the window's own object and not its body, so hiding the body alone leaves the
  // help picture's state untouched.
  GameObject* help = CreateChild(owner, "PaperTutorial");
  help->SetActive(false);
  auto* frame = engine::ui::SolidBox(help, "Frame", {1, 1, 1, 1}, 620, 900);
  frame->depth = kHelpDepth;
  engine::ui::FitCollider(frame);  // keeps touches off the window's buttons
  GameObject* picture = Place(CreateChild(help, "Picture"), {0, 40, 0});
  // A page of 400 px at 100 px a unit fills the frame: 600 of its 620 units.
  picture->transform().set_localScale({150, 150, 1});
  // A picture, not a widget: it sorts with the widgets by their draw order.
  picture->AddComponent<engine::SpriteRenderer>()->sortingOrder = kHelpDepth + 1;
  // The loader sits on the same object as the renderer, where the loaded page's sprite ends up.
  w->paperResources = picture->AddComponent<ResourcesBytesLoader>();
  w->paperTutorial = help;
  Button(help, "Close", "OK", 200, 70, {0, -390, 0}, self, "EndPaper", "", kHelpDepth + 2);
}

// The prompt hangs from the root and is not a child of the window. Its Close button addresses the
// dialog itself, so dismissing it leaves the window and its ticked boosters as they were.
void BuildBuyCheck(GameObject* root, ReadyWindow* w) {
  MessageWindow* dialog = dw::Window(root, "ReadyBuyCheckWindow", 480, 300, kCheckDepth);
  auto* check = dialog->gameObject()->AddComponent<BuyCheckWindow>();
  check->messageWindow = dialog;
  check->label = Text(dialog->window.get(), "Text", "", 22, {0, 30, 0}, kCheckDepth + 2);
  Button(dialog->window.get(), "Close", "OK", 160, 60, {0, -90, 0}, dialog->gameObject(), "Close",
         "", kCheckDepth + 2);
  w->buyCheckWindow = check;
}

}  // namespace

ReadyWindow* BuildReadyWindow(GameObject* uiRoot, StageModeManager* controller) {
  MessageWindow* window = StageDialog(uiRoot, "ReadyWindow", 660, 1040, kDepth);
  GameObject* self = window->gameObject();
  // Switched off before ReadyWindow is added further down, so that component wakes with its fields
  // already filled.
  self->SetActive(false);  // the window wakes when the scene lets it
  GameObject* body = window->window.get();
  // The dim layer keeps touches off the board and the stage's buttons.
  auto* dim = engine::ui::SolidBox(body, "Fillter", {0, 0, 0, 0.5f}, 720, 1280);
  dim->depth = kDepth - 1;
  engine::ui::FitCollider(dim);
  // Runs once the closing has finished; WindowClosed then drops ticked boosters and their reserved
  // diamonds if the player left without Play.
  window->closeFinishMethodList.emplace_back(self, "WindowClosed");

  auto* w = self->AddComponent<ReadyWindow>();
  w->messageWindow = window;
  // The lambda below captures this reference instead of the raw pointer, so its check can tell
  // when there is no manager left to call.
  engine::Ref<StageModeManager> stage = controller;
  w->stageModeManager = stage;
  w->stageModeManagerCreate = [stage] {
    if (stage) stage->Create();
  };

  Button(body, "Back", Caption("339"), 110, 60, {-250, 470, 0}, self, "BackCage");
  GameObject* diamonds = Place(CreateChild(body, "Diamond"), {230, 470, 0});
  Sprite(diamonds, "Icon", "diamond", 40, 40, {-40, 0, 0});
  // Besides showing the diamonds, the header keeps the sum reserved by ticked boosters in
  // diamondDummy, which the window reads when it decides whether another booster is affordable.
  auto* header = diamonds->AddComponent<CityHeader>();
  header->diamondNum = Text(diamonds, "Num", "", 26, {20, 0, 0});
  w->cityHeader = header;
  w->diamondObject = diamonds;

  w->stageNum = Text(body, "StageNum", "", 40, {0, 400, 0});
  w->starList = Stars(body, {0, 330, 0}, 70, 90);
  BuildOldStagePanel(body, self, w);
  BuildChallengePanel(body, self, w);
  BuildCells(body, self, w);
  BuildRewardRows(body, w);
  Button(body, "Play",
         LocalizationCustom::Get("StagePlay", LocalizationCustom::LocalizeType::Button), 300, 90,
         {0, -420, 0}, self, "Play", "", kDepth + 4, {0.35f, 0.6f, 0.3f, 1});

  BuildHelpPicture(self, self, w);
  BuildBuyCheck(uiRoot, w);
  w->noLifeWindow = BuildNoLifeWindow(uiRoot);
  // The builder may return null, hence the check. The no-life dialog must stay shut until Play
  // finds no life to spend.
  if (w->noLifeWindow) w->noLifeWindow->openByItself = false;
  return w;
}

// Has to run before the stage scene is built, because the scene reaches this window through the
// hooks. Running it again just assigns the same functions.
void RegisterReadyWindow() {
  auto& hooks = stage_links::Hooks();
  hooks.buildReadyWindow = BuildReadyWindow;
  hooks.joinStageStart = [](ReadyWindow* window, std::function<void()> then) {
    // Copied by value before the member is replaced, since the new function calls the old one.
    // Joins stack in order: after joining A and then B, Play runs Create, A, B.
    auto create = window->stageModeManagerCreate;
    window->stageModeManagerCreate = [create, then] {
      if (create) create();
      if (then) then();
    };
  };
  hooks.showReadyWindow = [](ReadyWindow* window) { window->gameObject()->SetActive(true); };
}
