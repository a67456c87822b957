/*
 * Finds the open message windows and result windows, measures each from the widgets it draws and
 * sorts them back to front. Each kind has its own test for being open, then both pass their body
 * to one shared step that gives nothing when no widget of it is visible. The end screen's name is
 * taken from the back of that sorted list, so it relies on the order.
 */
#include "app/end_screen.h"

#include <algorithm>
#include <optional>

#include "app/screen_place.h"
#include "engine/core/scenes.h"
#include "engine/ui/widget.h"
#include "play/result_window.h"
#include "shell/message_window.h"

namespace {

// The window `owner` whose `body` is open, as it is drawn.
std::optional<OpenWindow> Shown(const engine::GameObject* owner, const engine::GameObject* body) {
  if (!body->activeInHierarchy()) return std::nullopt;
  std::optional<OpenWindow> open;
  float largest = -1;
  for (const engine::ui::Widget* widget :
       body->GetComponentsInChildren<engine::ui::Widget>(false)) {
    const engine::Camera* camera = DrawingCamera(widget->gameObject());
    std::optional<engine::Rect> rect = ScreenRectOf(widget->gameObject());
    if (!widget->isActiveAndEnabled() || widget->finalAlpha() <= 0 || !camera || !rect) continue;
    if (!open)
      open =
          OpenWindow{owner, body, *rect, camera->depth, widget->drawOrder(), widget->drawOrder()};
    open->topOrder = std::max(open->topOrder, widget->drawOrder());
    // Strictly greater, so of equal areas the first widget found keeps the frame. The start at -1
    // lets a widget of no area count too.
    if (rect->width * rect->height > largest) {
      largest = rect->width * rect->height;
      open->frame = *rect;
      open->cameraDepth = camera->depth;
      open->frameOrder = widget->drawOrder();
    }
  }
  return open;
}

// Camera depth decides before draw order: depth 1 with order 5 lies above depth 0 with order 900.
bool Below(const OpenWindow& a, const OpenWindow& b) {
  return a.cameraDepth < b.cameraDepth ||
         (a.cameraDepth == b.cameraDepth && a.topOrder < b.topOrder);
}

std::optional<OpenWindow> Shown(const MessageWindow& w) {
  if (!w.isActiveAndEnabled() || !w.IsOpen()) return std::nullopt;
  return Shown(w.gameObject(), w.window ? w.window.get() : w.gameObject());
}

// The stage's result window: open once its panel has begun to unfold.
std::optional<OpenWindow> Shown(const ResultWindow& w) {
  if (!w.isActiveAndEnabled() || !w.window || !w.window->openFlag) return std::nullopt;
  return Shown(w.gameObject(), w.window->gameObject());
}

}  // namespace

std::vector<OpenWindow> OpenWindows() {
  std::vector<OpenWindow> open;
  for (const MessageWindow* w : engine::FindObjectsOfType<MessageWindow>())
    if (std::optional<OpenWindow> o = Shown(*w)) open.push_back(*o);
  for (const ResultWindow* w : engine::FindObjectsOfType<ResultWindow>())
    if (std::optional<OpenWindow> o = Shown(*w)) open.push_back(*o);
  // Ties keep the order of collection, so a result window counts as above a message window it ties
  // with.
  std::stable_sort(open.begin(), open.end(), Below);
  return open;
}

std::string EndScreenName() {
  const std::vector<OpenWindow> open = OpenWindows();
  return open.empty() ? engine::Scenes::GetActiveSceneName() : open.back().object->name();
}
