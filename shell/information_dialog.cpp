#include "shell/information_dialog.h"

#include <string>

#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/texture_widget.h"
#include "engine/ui/ui_root.h"
#include "shell/main_manager.h"
#include "shell/message_window.h"
#include "shell/touch_message.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::ui::AddChild;
using engine::ui::Label;
using engine::ui::SolidBox;

constexpr int kWidth = 400, kBackgroundHeight = 380, kFrameHeight = 200;
constexpr float kTop = kBackgroundHeight / 2.0f, kButtonY = -130, kButtonX = 95, kCheckY = -42;
// Above the scenes' own UI, below the display filter.
constexpr float kCameraDepth = 240;

Label* AddText(GameObject* parent, const std::string& name, int size, int depth, Color color) {
  auto* label = AddChild<Label>(parent, name);
  label->fontSize = size;
  label->depth = depth;
  label->color = color;
  label->alignment = engine::ui::Alignment::Center;
  return label;
}

// A box that clicks, with a caption; its click sends `method` to the manager
// and then closes the window.
GameObject* AddButton(GameObject* parent, const std::string& name, Color color, int w,
                      MainManager& manager, GameObject* window, const char* method,
                      Label** caption) {
  auto* box = SolidBox(parent, name, color, w, 56);
  box->depth = 12;
  GameObject* go = box->gameObject();
  go->AddComponent<engine::ui::Button>();
  engine::ui::FitCollider(box);
  Label* label = AddText(go, "Caption", 24, 13, Color::white());
  label->overflowMethod = Label::Overflow::ResizeFreely;
  if (caption) *caption = label;
  auto* touch = go->AddComponent<TouchMessage>();
  touch->sendObjects.emplace_back(manager.gameObject(), method, "");
  touch->sendObjects.emplace_back(window, "Close", "");
  return go;
}

}  // namespace

void BuildInformationDialog(MainManager& manager) {
  engine::ui::UiRoot* root = engine::ui::UiRoot::Create("InformationDialogRoot");
  root->camera()->depth = kCameraDepth;
  root->transform().SetParent(&manager.gameObject()->transform());

  GameObject* owner = engine::ui::CreateChild(root->gameObject(), "InformationDialog");
  auto* dialog = owner->AddComponent<MessageWindow>();
  dialog->openTweenType = MessageWindow::TweenType::Scale;
  dialog->closeTweenType = MessageWindow::TweenType::Scale;
  GameObject* body = engine::ui::CreateChild(owner, "Window");
  body->SetActive(false);
  dialog->window = body;

  // Background and frame hang from their top edges: the news rows make them
  // shorter from below.
  auto* background =
      SolidBox(body, "Background", {0.55f, 0.33f, 0.2f, 1}, kWidth + 16, kBackgroundHeight);
  background->depth = 10;
  background->pivot = engine::ui::Pivot::Top;
  background->transform().set_localPosition({0, kTop, 0});
  auto* frame = SolidBox(body, "Frame", {0.96f, 0.93f, 0.85f, 1}, kWidth - 24, kFrameHeight);
  frame->depth = 11;
  frame->pivot = engine::ui::Pivot::Top;
  frame->transform().set_localPosition({0, kTop - 60, 0});
  Label* title = AddText(body, "Title", 28, 12, Color::white());
  title->transform().set_localPosition({0, kTop - 30, 0});
  title->overflowMethod = Label::Overflow::ResizeFreely;
  Label* text = AddText(body, "Text", 22, 12, {0.2f, 0.2f, 0.2f, 1});
  text->SetDimensions(kWidth - 60, 110);
  text->transform().set_localPosition({0, kTop - 125, 0});
  dialog->textMesh = text;

  Label* positiveLabel = nullptr;
  Label* negativeLabel = nullptr;
  GameObject* positive = AddButton(body, "Positive", {0.3f, 0.6f, 0.35f, 1}, 160, manager, owner,
                                   "InformationDialogPositive", &positiveLabel);
  positive->transform().set_localPosition({-kButtonX, kButtonY, 0});
  // The second click list serves the version notices; the manager switches
  // between the two.
  auto* verCheck = positive->AddComponent<TouchMessage>();
  verCheck->sendObjects.emplace_back(manager.gameObject(), "InformationDialogPositive", "");
  verCheck->sendObjects.emplace_back(owner, "Close", "");
  verCheck->onClickFlag = false;
  GameObject* negative = AddButton(body, "Negative", {0.45f, 0.45f, 0.5f, 1}, 160, manager, owner,
                                   "InformationDialogNegative", &negativeLabel);
  negative->transform().set_localPosition({kButtonX, kButtonY, 0});
  Label* closeLabel = nullptr;
  GameObject* close = AddButton(body, "Close", {0.7f, 0.25f, 0.2f, 1}, 56, manager, owner,
                                "InformationDialogNeutral", &closeLabel);
  closeLabel->set_text("x");
  close->transform().set_localPosition({kWidth / 2.0f - 20, kTop - 30, 0});
  close->SetActive(false);

  // The news put-off check box: a box, its tick and its caption.
  auto* check = SolidBox(body, "Check", {0.9f, 0.9f, 0.9f, 1}, 36, 36);
  check->depth = 12;
  GameObject* checkObject = check->gameObject();
  checkObject->transform().set_localPosition({-160, kCheckY, 0});
  checkObject->AddComponent<engine::ui::Button>();
  engine::ui::FitCollider(check);
  checkObject->AddComponent<TouchMessage>()->sendObjects.emplace_back(manager.gameObject(),
                                                                      "CheckNewsLater", "");
  auto* tick = SolidBox(checkObject, "Tick", {0.3f, 0.6f, 0.35f, 1}, 24, 24);
  tick->depth = 13;
  tick->set_alpha(0);
  Label* checkLabel = AddText(checkObject, "Caption", 22, 13, Color::white());
  checkLabel->overflowMethod = Label::Overflow::ResizeFreely;
  checkLabel->pivot = engine::ui::Pivot::Left;
  checkLabel->transform().set_localPosition({30, 0, 0});
  checkObject->SetActive(false);

  manager.informationDialog = dialog;
  manager.informationDialogTitle = title;
  manager.positiveMessage = positive->GetComponent<TouchMessage>();
  manager.positiveMessageVerCheck = verCheck;
  manager.informationDialogPositiveObject = positive;
  manager.informationDialogNegativeObject = negative;
  manager.informationDialogPositiveLabel = positiveLabel;
  manager.informationDialogNegativeLabel = negativeLabel;
  manager.informationDialogCloseObject = close;
  manager.informationCheckObject = checkObject;
  manager.informationCheckSprite = tick;
  manager.informationCheckLabel = checkLabel;
  manager.informationBackground = background;
  manager.informationFrame = frame;
}
