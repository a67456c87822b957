/*
 * Builds a small demo scene, a button with a count badge and one message window over a backdrop,
 * and registers it under a name. The window is opened while the scene is being built, and its OK
 * button closes it by sending a method name to the object that holds the window component. Depths
 * rise from the backdrop at 0 through the button to the window's parts from 10 up, which puts the
 * window in front.
 */
#include "shell/message_window_sample.h"

#include <string>

#include "engine/core/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite_widget.h"
#include "engine/ui/texture_widget.h"
#include "engine/ui/ui_root.h"
#include "shell/localization_custom.h"
#include "shell/message_window.h"
#include "shell/touch_message.h"
#include "shell/ui_notice.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::ui::AddChild;
using engine::ui::Label;
using engine::ui::SolidBox;

constexpr int kWindowWidth = 400, kWindowHeight = 300;
constexpr int kBadgeCount = 3;

Label* AddText(GameObject* parent, const std::string& name, const std::string& text, int size,
               int depth, Color color) {
  auto* label = AddChild<Label>(parent, name);
  label->fontSize = size;
  label->depth = depth;
  label->color = color;
  label->alignment = engine::ui::Alignment::Center;
  label->set_text(text);
  return label;
}

// A box with a caption that clicks.
GameObject* AddButton(GameObject* parent, const std::string& caption, Color color, int w, int h,
                      int depth) {
  auto* box = SolidBox(parent, caption, color, w, h);
  box->depth = depth;
  box->gameObject()->AddComponent<engine::ui::Button>();
  // One depth above its box, so the caption is not covered by it.
  AddText(box->gameObject(), "Caption", caption, 26, depth + 1, Color::white())->overflowMethod =
      Label::Overflow::ResizeFreely;
  return box->gameObject();
}

// The menu button with its badge in the top-right corner.
void AddBadgeButton(GameObject* root) {
  GameObject* button = AddButton(root, "Presents", {0.3f, 0.45f, 0.7f, 1}, 220, 70, 2);
  button->transform().set_localPosition({0, -320, 0});
  GameObject* badge = engine::ui::CreateChild(button, "Badge");
  // The button is 220 by 70, so its corner lies at (110, 35) from the centre and the badge sits
  // just inside it.
  badge->transform().set_localPosition({100, 30, 0});
  auto* notice = badge->AddComponent<UINotice>();
  notice->_uiNoticeType = UINoticeType::Box;
  auto* flag = SolidBox(badge, "Flag", {0.85f, 0.15f, 0.15f, 1}, 40, 40);
  flag->depth = 4;
  notice->_flag = flag->gameObject()->AddComponent<engine::ui::SpriteWidget>();
  notice->_count = AddText(flag->gameObject(), "Count", "", 24, 5, Color::white());
  UINotice::SetNotice(UINoticeType::Box, kBadgeCount);
}

void AddWindow(GameObject* root) {
  GameObject* owner = engine::ui::CreateChild(root, "MessageWindow");
  auto* window = owner->AddComponent<MessageWindow>();
  window->openTweenType = MessageWindow::TweenType::Scale;
  window->closeTweenType = MessageWindow::TweenType::Scale;

  GameObject* body = engine::ui::CreateChild(owner, "Window");
  // The body must start inactive and be set as the window before Open: openFlag does nothing for a
  // body already active, and with none set it would take the owner as the body.
  body->SetActive(false);
  window->window = body;
  SolidBox(body, "Frame", {0.93f, 0.9f, 0.82f, 1}, kWindowWidth, kWindowHeight)->depth = 10;
  auto* bar = SolidBox(body, "Title Bar", {0.55f, 0.33f, 0.2f, 1}, kWindowWidth, 56);
  // 150 - 28 = 122 puts the centre of the 56 high bar where its top edge meets the frame's.
  bar->transform().set_localPosition({0, kWindowHeight / 2.0f - 28, 0});
  bar->depth = 11;
  window->titleLabel = AddText(body, "Title", "", 30, 12, Color::white());
  window->titleLabel->transform().set_localPosition({0, kWindowHeight / 2.0f - 28, 0});
  window->textMesh = AddText(body, "Text", "", 22, 12, {0.2f, 0.2f, 0.2f, 1});
  window->textMesh->alignment = engine::ui::Alignment::Center;
  window->textMesh->SetDimensions(kWindowWidth - 40, 120);
  window->textMesh->transform().set_localPosition({0, 10, 0});

  GameObject* ok = AddButton(body, "OK", {0.3f, 0.6f, 0.35f, 1}, 160, 56, 12);
  // -150 + 48 = -102, which leaves 20 between the 56 high button and the frame's lower edge.
  ok->transform().set_localPosition({0, -kWindowHeight / 2.0f + 48, 0});
  // Sent to the owner and not the body, since the owner holds the MessageWindow whose method table
  // lists this name.
  ok->AddComponent<TouchMessage>()->sendObjects.emplace_back(owner, "Close", "");

  window->Open();
  // The texts can follow Open because opening does not write to the labels.
  window->titleLabel->set_text(
      LocalizationCustom::Get("39", LocalizationCustom::LocalizeType::Normal));
  window->text(LocalizationCustom::Get("350", LocalizationCustom::LocalizeType::Normal));
}

void BuildMessageWindowSample() {
  engine::ui::UiRoot* root = engine::ui::UiRoot::Create();
  SolidBox(root->gameObject(), "Backdrop", {0.35f, 0.55f, 0.45f, 1}, 640, 1136)->depth = 0;
  AddBadgeButton(root->gameObject());
  AddWindow(root->gameObject());
}

}  // namespace

void RegisterMessageWindowSample() {
  engine::Scenes::Register(kMessageWindowSampleName, BuildMessageWindowSample);
}
