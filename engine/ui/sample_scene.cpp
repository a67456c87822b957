/*
 * BuildSample puts the whole screen together in code when the scene is loaded by its name: a
 * window panel with a title, a scrolling list, a text field and a button. AddLabel, AddButton and
 * AddList each build one piece and return the component the caller goes on to wire up. Two
 * callbacks link the pieces afterwards: submitting the field changes the title, and the button
 * resets the list.
 */
#include "engine/ui/sample_scene.h"

#include <string>

#include "engine/core/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text_input.h"
#include "engine/ui/texture_widget.h"
#include "engine/ui/tweener.h"
#include "engine/ui/ui_root.h"

namespace engine::ui {
namespace {

constexpr int kRows = 50;
constexpr int kWindowWidth = 400, kWindowHeight = 680;
constexpr int kListWidth = 360, kListHeight = 380, kRowHeight = 56;

Label* AddLabel(GameObject* parent, const std::string& name, const std::string& text, int size,
                int depth) {
  auto* label = AddChild<Label>(parent, name);
  label->fontSize = size;
  label->depth = depth;
  label->overflowMethod = Label::Overflow::ResizeFreely;
  label->set_text(text);
  return label;
}

// A button of one colour with a caption.
Button* AddButton(GameObject* parent, const std::string& caption, Color color, int w, int h) {
  TextureWidget* box = SolidBox(parent, caption, color, w, h);
  // The caption's depth of 4 puts it in front of the box.
  box->depth = 3;
  auto* button = box->gameObject()->AddComponent<Button>();
  AddLabel(box->gameObject(), "Caption", caption, 26, 4);
  return button;
}

ScrollView* AddList(GameObject* window) {
  GameObject* go = CreateChild(window, "List");
  go->transform().set_localPosition({0, 40, 0});
  auto* panel = go->AddComponent<Panel>();
  panel->depth = 1;
  panel->clipping = Clipping::Clip;
  panel->clipSize = {kListWidth, kListHeight};
  auto* view = go->AddComponent<ScrollView>();
  // The background hangs under the window and not under the scrolled object, so it stays put while
  // the rows move over it.
  SolidBox(window, "List Background", {0.1f, 0.12f, 0.16f, 1}, kListWidth, kListHeight)
      ->transform()
      .set_localPosition({0, 40, 0});

  auto* grid = AddChild<Grid>(go, "Rows");
  grid->arrangement = Grid::Arrangement::Vertical;
  grid->cellHeight = kRowHeight;
  for (int i = 1; i <= kRows; ++i) {
    Color shade = i % 2 ? Color{0.26f, 0.36f, 0.52f, 1} : Color{0.22f, 0.30f, 0.44f, 1};
    // A row is 344 by 50 in a list 360 wide with cells 56 high, which leaves 8 units free at each
    // side and 6 between rows.
    TextureWidget* row = SolidBox(grid->gameObject(), "Row " + std::to_string(i), shade,
                                  kListWidth - 16, kRowHeight - 6);
    row->depth = 1;
    row->gameObject()->AddComponent<Button>();
    Label* text = AddLabel(row->gameObject(), "Text", "Row " + std::to_string(i), 24, 2);
    text->pivot = Pivot::Left;
    // The row's left edge is at -344 / 2 = -172; 16 units of margin put the text at -156.
    text->transform().set_localPosition({-(kListWidth - 16) / 2.0f + 16, 0, 0});
  }
  // The order matters: ResetPosition measures the rows, so the grid must have placed them by then.
  grid->Reposition();
  view->ResetPosition();
  return view;
}

// Heights are set by hand, in units from the window's middle: title bar 340 to 276, list 230 to
// -150, field -175 to -225, button -250 to -310. Making one piece taller means moving its
// neighbours.
void BuildSample() {
  UiRoot* root = UiRoot::Create();
  GameObject* window = CreateChild(root->gameObject(), "Window");
  window->AddComponent<Panel>();
  SolidBox(window, "Frame", {0.93f, 0.9f, 0.82f, 1}, kWindowWidth, kWindowHeight);
  SolidBox(window, "Title Bar", {0.55f, 0.33f, 0.2f, 1}, kWindowWidth, 64)
      ->transform()
      .set_localPosition({0, kWindowHeight / 2.0f - 32, 0});
  Label* title = AddLabel(window, "Title", "UI Sample", 32, 2);
  title->transform().set_localPosition({0, kWindowHeight / 2.0f - 32, 0});
  title->color = Color::white();

  ScrollView* list = AddList(window);

  GameObject* field = SolidBox(window, "Name Field", Color::white(), kListWidth, 50)->gameObject();
  field->transform().set_localPosition({0, -200, 0});
  auto* input = field->AddComponent<TextInput>();
  Label* typed = AddLabel(field, "Text", "", 24, 2);
  typed->color = {0.2f, 0.2f, 0.2f, 1};
  input->label = typed;
  input->defaultText = "[888888]Type a name[-]";
  input->characterLimit = 12;
  // A submitted name becomes the title.
  input->onSubmit.push_back(Callback([title] {
    if (TextInput::current && !TextInput::current->value().empty())
      title->set_text(TextInput::current->value());
  }));

  Button* top = AddButton(window, "Back to top", {0.3f, 0.6f, 0.35f, 1}, 220, 60);
  top->transform().set_localPosition({0, -280, 0});
  // The callback tests this Ref on each click, so a click does nothing once the view is gone.
  Ref<ScrollView> listRef = list;
  top->onClick.push_back(Callback([listRef] {
    if (ScrollView* v = listRef.get()) v->ResetPosition();
  }));

  // The window pops open.
  window->transform().set_localScale({0.8f, 0.8f, 1});
  // The window grows from 0.8 to full size; the back easing runs slightly past 1 before it
  // settles.
  ScaleTweener::Begin(window, 0.3f, {1, 1, 1})->easeType = tween::EaseType::EaseOutBack;
}

}  // namespace

void RegisterSampleScenes() {
  Scenes::Register(kSampleSceneName, BuildSample);
}

}  // namespace engine::ui
