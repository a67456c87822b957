/*
 * Builds the pieces of a dialog as engine objects. Each widget builder makes a child under the
 * given parent, sets its look and depth, and returns it for the caller to place. Depths stack up
 * from the one passed in: a window's edge and frame lie at that depth, its bar one above and its
 * title two above, and a button's caption lies one above its box. Windows and filters start
 * hidden.
 */
#include "shell/dialog_widgets.h"

#include "engine/physics/layers.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/texture_widget.h"
#include "engine/ui/ui_root.h"

namespace dialog_widgets {

using engine::GameObject;

namespace {

// A window's title bar shows only while its title has a text: a window
// without a title is a frame with no empty bar across its top.
class TitleBar : public engine::Behaviour {
 public:
  engine::Ref<engine::ui::Widget> bar;
  engine::Ref<engine::ui::Label> title;
  // Runs after the frame's updates, so a title written in one of them gets its bar in the same
  // frame. The references are tested because they are filled in only after the component is added.
  void LateUpdate() override {
    // Switches off the widget and not its object; an inactive object would get no LateUpdate, and
    // the bar could not come back.
    if (bar && title) bar->set_enabled(!title->text().empty());
  }
};

}  // namespace

void MainCamera(engine::Color background) {
  auto* go = GameObject::Create("Main Camera");
  go->set_tag("MainCamera");
  go->transform().set_position({0, 0, -10});
  auto* cam = go->AddComponent<engine::Camera>();
  cam->orthographicSize = 8;
  cam->cullingMask = ~engine::LayerMask::Bit(engine::LayerMask::kUI);
  cam->backgroundColor = background;
}

engine::ui::Label* Text(GameObject* parent, const std::string& name, const std::string& text,
                        int size, int depth, engine::Color color) {
  auto* label = engine::ui::AddChild<engine::ui::Label>(parent, name);
  label->fontSize = size;
  label->depth = depth;
  label->color = color;
  label->alignment = engine::ui::Alignment::Center;
  label->overflowMethod = engine::ui::Label::Overflow::ResizeFreely;
  label->set_text(text);
  return label;
}

const engine::Color kEdge{0.55f, 0.33f, 0.2f, 1};
// Added on each side, so a window 420 wide gets an edge box of 426.
constexpr int kEdgeWidth = 3;

MessageWindow* Window(GameObject* parent, const std::string& name, int w, int h, int depth,
                      bool onItself) {
  GameObject* owner = engine::ui::CreateChild(parent, name);
  auto* window = owner->AddComponent<MessageWindow>();
  window->openTweenType = MessageWindow::TweenType::Scale;
  window->closeTweenType = MessageWindow::TweenType::Scale;
  window->tweenTime = 0.2f;
  // With `onItself` the MessageWindow sits on the very object it hides; otherwise its owner stays
  // active and only the child is hidden.
  GameObject* body = onItself ? owner : engine::ui::CreateChild(owner, "Window");
  body->SetActive(false);
  window->window = body;
  // An edge in the title bar's colour, so a window over another reads as
  // its own; made first, it draws under the frame at the same depth.
  engine::ui::SolidBox(body, "Edge", kEdge, w + 2 * kEdgeWidth, h + 2 * kEdgeWidth)->depth = depth;
  engine::ui::SolidBox(body, "Frame", {0.93f, 0.9f, 0.82f, 1}, w, h)->depth = depth;
  auto* bar = engine::ui::SolidBox(body, "TitleBar", kEdge, w, 50);
  // The bar is 50 high and centred on its position, so 25 below the top makes it flush with the
  // frame: at h = 640 it sits at y = 295 and spans 270 to 320.
  bar->transform().set_localPosition({0, h / 2.0f - 25, 0});
  bar->depth = depth + 1;
  window->titleLabel = Text(body, "Title", "", 26, depth + 2, engine::Color::white());
  window->titleLabel->transform().set_localPosition({0, h / 2.0f - 25, 0});
  auto* shown = bar->gameObject()->AddComponent<TitleBar>();
  shown->bar = bar;
  shown->title = window->titleLabel;
  bar->set_enabled(false);  // until a title is written
  return window;
}

GameObject* Filter(GameObject* parent, const std::string& name, int depth, float alpha) {
  auto* box = engine::ui::SolidBox(parent, name, {0, 0, 0, alpha}, 2000, 2000);
  box->depth = depth;
  engine::ui::FitCollider(box);
  box->gameObject()->SetActive(false);
  return box->gameObject();
}

GameObject* Button(GameObject* parent, const std::string& name, const std::string& caption, int w,
                   int h, int depth, engine::Color color) {
  auto* box = engine::ui::SolidBox(parent, name, color, w, h);
  box->depth = depth;
  // The caption gets no collider of its own, so a touch on the text lands on the box and its
  // button.
  engine::ui::FitCollider(box);
  box->gameObject()->AddComponent<engine::ui::Button>();
  Text(box->gameObject(), "Caption", caption, 20, depth + 1, engine::Color::white());
  return box->gameObject();
}

engine::ui::SpriteWidget* Sprite(GameObject* parent, const std::string& name,
                                 const std::string& spriteName, int w, int h, int depth) {
  auto* sprite = engine::ui::AddChild<engine::ui::SpriteWidget>(parent, name);
  sprite->set_spriteName(spriteName);
  sprite->SetDimensions(w, h);
  sprite->depth = depth;
  return sprite;
}

}  // namespace dialog_widgets
