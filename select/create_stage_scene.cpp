/*
 * Builds the editor's screen from code and ties its buttons to the manager, the grid and the
 * windows by method name. Small helpers each make one kind of part, and the builder places the
 * parts and hands their references to the manager. From then on a tap travels through a
 * TouchMessage to the named method, and the builder plays no further role. The grid, the manager
 * and the parts they refer to are made inside one creation batch. What lies over what rests on the
 * depth numbers: board and palette lowest, then the windows, then the error window.
 */
#include "select/create_stage_scene.h"

#include <string>

#include "engine/core/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/texture_widget.h"
#include "shell/dialog_widgets.h"
#include "shell/touch_message.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::ui::CreateChild;
using engine::ui::SpriteWidget;

constexpr int kScreenHeight = 1280;
constexpr float kPitch = 52;         // the grid's cell pitch
constexpr float kGridTop = 430;      // row 0's centre
constexpr float kPaletteTop = -150;  // the palette's first row
constexpr int kPaletteColumns = 8;
constexpr float kPalettePitch = 78;
constexpr Color kDark{0.2f, 0.2f, 0.2f, 1};

// A click on `button` sends `method` to `target`.
TouchMessage* OnTap(GameObject* button, GameObject* target, const std::string& method,
                    const std::string& param = "") {
  // One TouchMessage serves a button however often it is wired, so a second call adds a target
  // behind the first. The menu button uses this to send "Stop" and then "Open". The method name is
  // plain text, so a misspelt one still compiles.
  auto* touch = button->GetComponent<TouchMessage>();
  if (!touch) touch = button->AddComponent<TouchMessage>();
  touch->sendObjects.emplace_back(target, method, param);
  // Returned so that a caller can also set nextSceneName, as the try window's Yes button does.
  return touch;
}

GameObject* ButtonAt(GameObject* parent, const std::string& name, const std::string& caption,
                     float x, float y, int w = 150, int h = 60, int depth = 30) {
  GameObject* b = dialog_widgets::Button(parent, name, caption, w, h, depth);
  b->transform().set_localPosition({x, y, 0});
  return b;
}

SpriteWidget* Picture(GameObject* parent, const std::string& name, int size, int depth) {
  return dialog_widgets::Sprite(parent, name, "", size, size, depth);
}

// The cell every grid cell is cloned from: its checkerboard square takes
// the taps; the plate lies under the block picture, the front over it.
CreateBlock* BuildCellTemplate(GameObject* parent) {
  // The template stands where row 1, column 0 belongs: x = -4 * 52 = -208, y = 430 - 52 = 378. The
  // grid places its clones relative to this point, so moving it moves the whole board away from
  // the wall rows.
  GameObject* go = CreateChild(parent, "BlockBase");
  go->transform().set_localPosition({-4 * kPitch, kGridTop - kPitch, 0});
  auto* cell = go->AddComponent<CreateBlock>();
  // The square sits on the cell's own object, not on a child, so a tap on its collider reaches the
  // object that carries CreateBlock. The pictures are children without a collider.
  auto* square = go->AddComponent<SpriteWidget>();
  square->set_spriteName("bg_block");
  square->SetDimensions(int(kPitch), int(kPitch));
  square->depth = 1;
  engine::ui::FitCollider(square);
  cell->backGround = square;
  cell->plateSprite = Picture(go, "Plate", 40, 2);
  cell->sprite = Picture(go, "Sprite", 32, 3);
  cell->flontSprite = Picture(go, "Front", 32, 4);
  // Comes last, when the square and the three pictures are already set on the cell.
  cell->ChangeBubbleColor(CreateBlock::kPlainMode);
  return cell;
}

// Rows 0 and 10 are drawn only: the grid has no cells there, so they cannot be painted. Boxes 2
// units smaller than the pitch leave a thin gap between neighbours. Row 10 lies at 430 - 520 = -90
// and its lower edge at -115, exactly where the first palette row begins (-150 + 35).
void BuildWallRows(GameObject* parent) {
  for (int row : {0, 10}) {
    for (int j = 0; j < 9; ++j) {
      auto* wall =
          engine::ui::SolidBox(parent, "Wall" + std::to_string(row) + "_" + std::to_string(j),
                               {0.35f, 0.3f, 0.28f, 1}, int(kPitch) - 2, int(kPitch) - 2);
      wall->transform().set_localPosition({(j - 4) * kPitch, kGridTop - row * kPitch, 0});
      wall->depth = 1;
    }
  }
}

// A palette button: the mode's pictures as a cell shows them, its code
// under it and the check mark.
Palette* BuildPaletteButton(GameObject* parent, int mode) {
  // The index is not checked here, so mode must lie between 0 and kModeTotal - 1, as the builder's
  // loop ensures.
  const CreateBlock::Mode& m = CreateBlock::Modes()[size_t(mode)];
  // Centres the eight columns on x = 0: mode 0 gives -3.5 * 78 = -273 and mode 7 gives 273.
  // Dividing by 2.0f keeps the half; a whole-number division would shift every row by 39.
  const float x = (mode % kPaletteColumns - (kPaletteColumns - 1) / 2.0f) * kPalettePitch;
  // The division inside float() must stay a whole-number one, because it picks the row. Mode 10
  // falls in row 1, column 2, at x = -117, y = -228.
  const float y = kPaletteTop - float(mode / kPaletteColumns) * kPalettePitch;
  GameObject* go = CreateChild(parent, "Palette" + std::to_string(mode));
  go->transform().set_localPosition({x, y, 0});
  auto* box = go->AddComponent<engine::ui::TextureWidget>();
  box->color = {0.93f, 0.9f, 0.82f, 1};
  box->SetDimensions(70, 70);
  box->depth = 10;
  engine::ui::FitCollider(box);
  // The plate is larger than the block picture (54 against 46), so its rim stays visible around a
  // block that lies on it.
  if (m.plateLife > 0)
    dialog_widgets::Sprite(go, "Plate", m.plateLife == 1 ? "block_6_1" : "block_6_2", 54, 54, 11);
  if (!m.SpriteName.empty())
    dialog_widgets::Sprite(go, "Sprite", std::string(m.SpriteName), 46, 46, 12);
  if (!m.FrontSpriteName.empty()) {
    auto* front = dialog_widgets::Sprite(go, "Front", std::string(m.FrontSpriteName), 46, 46, 13);
    if (m.frontTurned) front->transform().set_localEulerAngles({0, 0, 90});
  }
  // The wall mode gets a box in the colour of the wall rows, so the button looks like what it
  // stands for.
  if (mode == CreateBlock::kWallMode)
    engine::ui::SolidBox(go, "Wall", {0.35f, 0.3f, 0.28f, 1}, 46, 46)->depth = 12;
  auto* code = dialog_widgets::Text(go, "Code", std::string(m.ModeString), 18, 14, kDark);
  code->transform().set_localPosition({24, -24, 0});
  auto* palette = go->AddComponent<Palette>();
  palette->mode = mode;
  palette->check = dialog_widgets::Sprite(go, "Check", "check", 26, 26, 15);
  palette->check->transform().set_localPosition({24, 24, 0});
  return palette;
}

// A goal counter: its picture and "X" with the count, hidden at 0.
GameObject* BuildCounter(GameObject* parent, const std::string& name, const std::string& picture,
                         float x, engine::Ref<engine::ui::Label>& label) {
  // The label goes out through the reference parameter, straight into the manager's field. The
  // counter starts inactive, so it stays hidden until the manager's Update finds a count above 0.
  GameObject* go = CreateChild(parent, name);
  go->transform().set_localPosition({x, 510, 0});
  dialog_widgets::Sprite(go, "Icon", picture, 44, 44, 5);
  auto* text = dialog_widgets::Text(go, "Num", "", 26, 6, kDark);
  text->transform().set_localPosition({50, 0, 0});
  label = text;
  go->SetActive(false);
  return go;
}

// A window over a dimmed screen that takes the touches meant for what lies
// under it.
MessageWindow* Dialog(GameObject* root, const std::string& name, const std::string& title, int w,
                      int h, int depth = 60) {
  MessageWindow* window = dialog_widgets::Window(root, name, w, h, depth);
  window->titleLabel->set_text(title);
  // The dim sheet is a child of the dialog object, not of its inner window, and lies one depth
  // below it. With the default 60 it is at 59, above the screen's buttons at 30, and its collider
  // stops their taps. It starts inactive and is handed over as fillter.
  auto* dim =
      engine::ui::SolidBox(window->gameObject(), "Fillter", {0, 0, 0, 0.35f}, 720, kScreenHeight);
  dim->depth = depth - 1;
  engine::ui::FitCollider(dim);
  dim->gameObject()->SetActive(false);
  window->fillter = dim->gameObject();
  return window;
}

MessageWindow* DialogWithText(GameObject* root, const std::string& name, const std::string& title,
                              int w, int h, int depth = 60) {
  MessageWindow* window = Dialog(root, name, title, w, h, depth);
  // The body hangs under the inner window, so it shows and hides with it, and depth + 3 keeps it
  // in front of the panel.
  auto* body = dialog_widgets::Text(window->window.get(), "Text", "", 24, depth + 3, kDark);
  body->transform().set_localPosition({0, 20, 0});
  window->textMesh = body;
  return window;
}

}  // namespace

CreateStageScene BuildCreateStageScene() {
  CreateStageScene scene;
  dialog_widgets::MainCamera({0.45f, 0.62f, 0.55f, 1});
  scene.root = engine::ui::UiRoot::Create("UI Root", kScreenHeight);
  GameObject* root = scene.root->gameObject();
  engine::ui::SolidBox(root, "Background", {0.86f, 0.92f, 0.84f, 1}, 720, kScreenHeight)->depth =
      -10;

  // Must stay in scope to the end of the function, since references such as the budget window are
  // set on the manager long after it is added.
  engine::CreationBatch batch;  // every part is wired before any wakes
  GameObject* managerGo = CreateChild(root, "CreateStageModeManager");
  GameObject* gridGo = CreateChild(root, "CreateBlockManager");
  auto* grid = gridGo->AddComponent<CreateBlockManager>();
  grid->blockBase = BuildCellTemplate(gridGo);
  // The cell spacing has to equal the pitch used for the template and the wall rows, or the cells
  // drift away from the walls.
  grid->bubbleOffsetX = grid->bubbleOffsetY = kPitch;
  BuildWallRows(gridGo);
  scene.grid = grid;

  auto* m = managerGo->AddComponent<CreateStageModeManager>();
  m->blockManager = grid;
  scene.manager = m;

  // The budget: its label, tapped to open the entry window.
  auto* caption = dialog_widgets::Text(root, "RestTouchCaption", "Moves", 28, 5, kDark);
  caption->transform().set_localPosition({-250, 580, 0});
  scene.budgetButton = ButtonAt(root, "RestTouch", "", -120, 580, 110, 56, 5);
  m->restTouchLabel =
      dialog_widgets::Text(scene.budgetButton, "RestTouchLabel", "0", 30, 7, Color::white());
  OnTap(scene.budgetButton, managerGo, "RestTouchWindowOpen");

  m->clearPanelNum = BuildCounter(root, "ClearPanelNum", "block_6_1", -250, m->clearPanelNumLabel);
  m->clearBlockNum = BuildCounter(root, "ClearBlockNum", "block_8_1", -60, m->clearBlockNumLabel);
  m->clearFlowerNum =
      BuildCounter(root, "ClearFlowerNum", "block_35_1", 130, m->clearFlowerNumLabel);

  // Filled in ascending order, so scene.palette[mode] is the button of that mode.
  for (int mode = 0; mode < CreateBlock::kModeTotal; ++mode)
    scene.palette.push_back(BuildPaletteButton(root, mode));

  // The buttons under the palette.
  constexpr float kButtonsY = -470;
  GameObject* clear = ButtonAt(root, "ClearButton", "Clear", -230, kButtonsY);
  OnTap(clear, gridGo, "Clear");
  scene.tryButton = ButtonAt(root, "TryButton", "Try", 0, kButtonsY);
  OnTap(scene.tryButton, managerGo, "ExportStage");
  GameObject* menuButton = ButtonAt(root, "MenuButton", "Menu", 230, kButtonsY);

  // The budget entry: digits only.
  MessageWindow* budget = DialogWithText(root, "InputRestTouchWindow", "Moves", 460, 300);
  GameObject* field =
      engine::ui::SolidBox(budget->window.get(), "Input", Color::white(), 220, 60)->gameObject();
  field->transform().set_localPosition({0, 10, 0});
  field->GetComponent<engine::ui::TextureWidget>()->depth = 62;
  auto* input = field->AddComponent<engine::ui::TextInput>();
  input->digitsOnly = true;
  input->label = dialog_widgets::Text(field, "Text", "", 30, 64, kDark);
  m->inputRestTouchLabel = input;
  m->inputRestTouchWindow = budget;
  // OK goes to the manager and not to the window's own "Close", because an entry that is not taken
  // has to leave the window open.
  scene.budgetOkButton = ButtonAt(budget->window.get(), "OkButton", "OK", 0, -90, 150, 56, 64);
  OnTap(scene.budgetOkButton, managerGo, "RestTouchWindowClose");

  // The error window: the message of the failed check.
  MessageWindow* error = DialogWithText(root, "ErrorWindow", "", 520, 300, 80);
  m->errorWindow = error;
  m->errorLabel = error->textMesh;
  OnTap(ButtonAt(error->window.get(), "OkButton", "OK", 0, -90, 150, 56, 84), error->gameObject(),
        "Close");

  // The try window: Yes logs the trial and plays it in "Stage".
  MessageWindow* tryWindow = DialogWithText(root, "TryMessageWindow", "Test Play", 520, 300);
  tryWindow->textMesh->set_text("Play this stage?");
  m->tryMessageWindow = tryWindow;
  scene.tryYesButton =
      ButtonAt(tryWindow->window.get(), "YesButton", "Yes", -110, -90, 150, 56, 64);
  // Yes carries no stage data: ExportStage has filled the try-play record before this window
  // opens.
  OnTap(scene.tryYesButton, managerGo, "SendActionTestStage")->nextSceneName = "Stage";
  OnTap(ButtonAt(tryWindow->window.get(), "NoButton", "No", 110, -90, 150, 56, 64),
        tryWindow->gameObject(), "Close");

  // The menu: the editor stops while it shows.
  MessageWindow* menu = Dialog(root, "MenuWindow", "Menu", 460, 420);
  // Two targets on one button, sent in the order they are added.
  OnTap(menuButton, managerGo, "Stop");
  OnTap(menuButton, menu->gameObject(), "Open");
  GameObject* resume =
      ButtonAt(menu->window.get(), "CloseMenuButton", "Resume", 0, 90, 260, 60, 64);
  OnTap(resume, managerGo, "CloseMenu");
  OnTap(resume, menu->gameObject(), "Close");
  OnTap(ButtonAt(menu->window.get(), "EndButton", "Save and Leave", 0, 0, 260, 60, 64), managerGo,
        "End");
  OnTap(ButtonAt(menu->window.get(), "StageBackButton", "Leave", 0, -90, 260, 60, 64), managerGo,
        "StageBack");
  return scene;
}

void RegisterCreateStageScene() {
  // The returned pointers are dropped here; the objects stay in the loaded scene, and code that
  // needs one looks it up.
  engine::Scenes::Register(kCreateStageSceneName, [] { BuildCreateStageScene(); });
}
