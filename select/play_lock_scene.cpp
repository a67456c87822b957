// The scene data of the map's play lock: the lock button that stands in for
// Play, the lock window with its option rows, and the refusal dialog.

#include "engine/ui/button.h"
#include "engine/ui/texture_widget.h"
#include "engine/ui/ui_root.h"
#include "select/select_parts.h"
#include "select/stage_select_manager.h"
#include "shell/dialog_widgets.h"
#include "shell/touch_message.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using engine::ui::Label;

// Over the ready panel and its filter, under the not-enough prompt.
constexpr int kDepth = 82;
constexpr int kTextDepth = 96;

GameObject* At(GameObject* go, Vector3 p) {
  go->transform().set_localPosition(p);
  return go;
}

Label* Text(GameObject* parent, const std::string& name, int size, int depth, Vector3 p,
            engine::Color color = {0.25f, 0.15f, 0.08f, 1}) {
  Label* label = dialog_widgets::Text(parent, name, "", size, depth, color);
  At(label->gameObject(), p);
  return label;
}

// A box with a caption that sends `method` to `target` when clicked.
GameObject* Button(GameObject* parent, const std::string& name, const std::string& caption, int w,
                   int h, int depth, Vector3 p, GameObject* target, const std::string& method,
                   engine::Color color = {0.55f, 0.33f, 0.2f, 1}) {
  GameObject* box = At(dialog_widgets::Button(parent, name, caption, w, h, depth, color), p);
  box->AddComponent<TouchMessage>()->sendObjects.emplace_back(target, method, "");
  return box;
}

// The option rows: the screen's fields each one fills, its picture and the
// button's method. The time row stays where it is put; the start-up places
// the others. A field left null has no label.
using Screen = StageSelectManager;
using LabelField = engine::Ref<Label> Screen::*;
struct RowSpec {
  const char* name;
  const char* picture;
  const char* method;
  engine::Ref<GameObject> Screen::*object;
  LabelField title, value;
};
constexpr RowSpec kRows[] = {
    {"UnlockTime", "clock", "StageUnlockTimeButton", &Screen::unlockTimeObject,
     &Screen::unlockTimeTitleLabel, &Screen::unlockTimeLabel},
    {"UnlockDiamond", "diamond", "StageUnlockDiamondButton", &Screen::unlockDiamondObject,
     &Screen::unlockDiamondTitleLabel, &Screen::unlockDiamondLabel},
    {"UnlockStar", "result_star_1", "StageUnlockStarButton", &Screen::unlockStarObject,
     &Screen::unlockStarTitleLabel, &Screen::unlockStarLabel},
    {"UnlockStroke", "hand", "StageUnlockStrokeButton", &Screen::unlockStrokeObject,
     &Screen::unlockStrokeTitleLabel, &Screen::unlockStrokeLabel},
    {"UnlockFacebook", "facebook", "StageUnlockFacebookButton", &Screen::unlockFacebookObject,
     nullptr, nullptr},
};

// One option row: a panel, its title and value, and the button that tries it.
GameObject* OptionRow(GameObject* body, const RowSpec& spec, Screen* screen) {
  constexpr int d = kDepth + 2;
  GameObject* row = engine::ui::CreateChild(body, spec.name);
  engine::ui::SolidBox(row, "Back", {1, 1, 1, 0.7f}, 400, 112)->depth = d;
  dialog_widgets::Sprite(row, "Icon", spec.picture, 56, 56, d + 1)
      ->transform()
      .set_localPosition({-160, 0, 0});
  Label* title = Text(row, "Title", 20, d + 1, {-20, 30, 0});
  Label* value = Text(row, "Value", 22, d + 1, {-20, -20, 0});
  if (spec.title) screen->*spec.title = title;
  if (spec.value) screen->*spec.value = value;
  Button(row, "Button", "Open", 100, 50, d + 2, {140, -10, 0}, screen->gameObject(), spec.method,
         {0.3f, 0.6f, 0.3f, 1});
  screen->*spec.object = row;
  return row;
}

}  // namespace

void BuildPlayLockWindow(GameObject* uiRoot, StageSelectManager* screen) {
  MessageWindow* window =
      dialog_widgets::Window(uiRoot, "PlayLockWindow", 440, 720, kDepth, /*onItself=*/false);
  window->fillter = dialog_widgets::Filter(uiRoot, "PlayLockFilter", kDepth - 1, 0.4f);
  GameObject* body = window->window.get();
  screen->playLockWindow = window;
  screen->unlockTitleLabel = window->titleLabel;

  // The lock button stands where Play stands; without Play yet it waits
  // under the root until the screen's start-up moves it beside Play.
  GameObject* lockParent = uiRoot;
  Vector3 lockAt{0, -190, 0};
  if (screen->playButton) {
    lockParent = screen->playButton->transform().parent()->gameObject();
    lockAt = screen->playButton->transform().localPosition();
  }
  GameObject* lock = Button(lockParent, "PlayLock", "Locked", 220, 70, 60, lockAt,
                            window->gameObject(), "Open", {0.45f, 0.45f, 0.5f, 1});
  lock->SetActive(false);
  screen->playLock = lock;
  screen->buyLockStageButton = lock->GetComponent<engine::BoxCollider2D>();

  for (const RowSpec& spec : kRows) OptionRow(body, spec, screen);
  At(screen->unlockTimeObject.get(), {0, 252, 0});
  At(screen->unlockFacebookObject.get(), {0, 125, 0});
  screen->unlockFacebookObject->SetActive(false);
  Label* sale = Text(screen->unlockDiamondObject.get(), "Sale", 18, kDepth + 4, {150, 40, 0},
                     {0.9f, 0.1f, 0.1f, 1});
  sale->set_text("SALE");
  sale->gameObject()->SetActive(false);
  screen->unlockDiamondSaleAnime = sale->gameObject();

  Button(body, "CloseButton", "Close", 140, 50, kDepth + 4, {0, -300, 0}, window->gameObject(),
         "Close");

  // The refusals.
  MessageWindow* text =
      dialog_widgets::Window(uiRoot, "PlayLockTextWindow", 380, 260, kTextDepth, false);
  text->fillter = dialog_widgets::Filter(uiRoot, "PlayLockTextFilter", kTextDepth - 1, 0.4f);
  text->textMesh = Text(text->window.get(), "Text", 22, kTextDepth + 2, {0, 20, 0});
  Button(text->window.get(), "OK", "OK", 140, 50, kTextDepth + 2, {0, -80, 0}, text->gameObject(),
         "Close");
  screen->playLockTextWindow = text;
}
