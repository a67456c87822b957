#include "framework/java_stand_in_dialogs.h"

#include <algorithm>

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/texture_widget.h"
#include "engine/ui/ui_root.h"
#include "framework/reset_static.h"
#include "platform/java_bridge.h"

namespace {

using engine::Color;
using engine::GameObject;
namespace ui = engine::ui;

constexpr int kWidth = 380;
constexpr int kChoiceHeight = 56;
constexpr int kTitleHeight = 60;
constexpr int kMessageHeight = 110;
constexpr int kPanelDepth = 1000;  // above every screen of the game

struct OpenDialog {
  StandInDialog dialog;
  engine::Ref<GameObject> root;
};

struct DialogStatics {
  std::vector<OpenDialog> open;
  std::vector<StandInDialog> shown;
  int nextId = 0;
};

DialogStatics& DialogState() {
  return ResetStatic<DialogStatics>();
}

void Refresh() {
  auto& s = DialogState();
  s.shown.clear();
  for (const auto& o : s.open) s.shown.push_back(o.dialog);
}

ui::Label* AddText(GameObject* parent, const std::string& name, const std::string& text, int size,
                   Color color, int depth) {
  auto* label = ui::AddChild<ui::Label>(parent, name);
  label->fontSize = size;
  label->alignment = ui::Alignment::Center;
  label->color = color;
  label->depth = depth;
  label->supportEncoding = false;  // the texts come from the game as they are
  label->SetDimensions(kWidth - 32, size * 3);
  label->set_text(text);
  return label;
}

void Run(StandInChoice choice, int id) {
  JavaStandInDialogs::Close(id);
  if (choice.action)
    choice.action();
  else
    platform::java::SendToGame(choice.objectName, choice.method, choice.value);
}

GameObject* Draw(const StandInDialog& d) {
  ui::UiRoot* root = ui::UiRoot::Create("Java " + d.kind + " " + std::to_string(d.id));
  engine::DontDestroyOnLoad(root->gameObject());
  GameObject* window = ui::CreateChild(root->gameObject(), "Window");
  window->AddComponent<ui::Panel>()->depth = kPanelDepth + d.id;
  // The shade keeps touches from reaching the game below.
  ui::TextureWidget* shade = ui::SolidBox(window, "Shade", {0, 0, 0, 0.5f}, 2000, 2000);
  ui::FitCollider(shade);
  // A menu has neither title nor message: its choices fill the frame.
  const int titleHeight = d.title.empty() ? 0 : kTitleHeight;
  const int messageHeight = d.message.empty() ? 0 : kMessageHeight;
  const int n = static_cast<int>(d.choices.size());
  const int height = titleHeight + messageHeight + n * kChoiceHeight + 24;
  const float top = height / 2.0f;
  ui::SolidBox(window, "Frame", {0.97f, 0.97f, 0.97f, 1}, kWidth, height)->depth = 1;
  if (titleHeight > 0)
    AddText(window, "Title", d.title, 28, {0.1f, 0.1f, 0.1f, 1}, 2)
        ->transform()
        .set_localPosition({0, top - titleHeight / 2.0f, 0});
  if (messageHeight > 0)
    AddText(window, "Message", d.message, 24, {0.25f, 0.25f, 0.25f, 1}, 2)
        ->transform()
        .set_localPosition({0, top - titleHeight - messageHeight / 2.0f, 0});
  for (int i = 0; i < n; ++i) {
    const StandInChoice& c = d.choices[static_cast<size_t>(i)];
    ui::TextureWidget* box = ui::SolidBox(window, "Choice " + std::to_string(i),
                                          {0.2f, 0.45f, 0.75f, 1}, kWidth - 40, kChoiceHeight - 8);
    box->depth = 3;
    box->transform().set_localPosition(
        {0, top - 12 - titleHeight - messageHeight - (i + 0.5f) * kChoiceHeight, 0});
    auto* button = box->gameObject()->AddComponent<ui::Button>();
    ui::FitCollider(box);
    AddText(box->gameObject(), "Text", c.text, 24, Color::white(), 4);
    const int id = d.id;
    button->onClick.push_back(ui::Callback([c, id] { Run(c, id); }));
  }
  return root->gameObject();
}

}  // namespace

int JavaStandInDialogs::Open(StandInDialog dialog) {
  auto& s = DialogState();
  dialog.id = ++s.nextId;
  GameObject* root = Draw(dialog);
  s.open.push_back({std::move(dialog), root});
  Refresh();
  return s.nextId;
}

void JavaStandInDialogs::Close(int id) {
  auto& open = DialogState().open;
  auto it = std::find_if(open.begin(), open.end(),
                         [id](const OpenDialog& o) { return o.dialog.id == id; });
  if (it == open.end()) return;
  if (GameObject* root = it->root.get()) engine::Destroy(root);
  open.erase(it);
  Refresh();
}

void JavaStandInDialogs::CloseLast(const std::string& kind) {
  const auto& open = DialogState().open;
  for (auto it = open.rbegin(); it != open.rend(); ++it)
    if (it->dialog.kind == kind) return Close(it->dialog.id);
}

void JavaStandInDialogs::CloseAll(const std::string& kind) {
  std::vector<int> ids;
  for (const auto& o : DialogState().open)
    if (o.dialog.kind == kind) ids.push_back(o.dialog.id);
  for (int id : ids) Close(id);
}

const std::vector<StandInDialog>& JavaStandInDialogs::Shown() {
  return DialogState().shown;
}

bool JavaStandInDialogs::Choose(const std::string& text) {
  const auto& open = DialogState().open;
  if (open.empty()) return false;
  const auto& choices = open.back().dialog.choices;
  for (size_t i = 0; i < choices.size(); ++i)
    if (choices[i].text == text) return Choose(i);
  return false;
}

bool JavaStandInDialogs::Choose(size_t index) {
  const auto& open = DialogState().open;
  if (open.empty() || index >= open.back().dialog.choices.size()) return false;
  Run(open.back().dialog.choices[index], open.back().dialog.id);
  return true;
}
