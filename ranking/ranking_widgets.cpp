/*
 * Implements the small building steps shared by the ranking windows: placing objects, wiring
 * buttons to named methods, making clipped lists, and updating texts or visibility where a scene
 * may lack the object.
 */
#include "ranking/ranking_widgets.h"

#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_root.h"
#include "shell/dialog_widgets.h"
#include "shell/touch_message.h"

namespace ranking_widgets {

// Returns its argument so that creating, placing and storing an object fit in one expression; go
// must not be null.
engine::GameObject* At(engine::GameObject* go, engine::Vector3 p) {
  go->transform().set_localPosition(p);
  return go;
}

engine::GameObject* Button(engine::GameObject* parent, const std::string& name,
                           const std::string& caption, int w, int h, engine::Vector3 p,
                           engine::GameObject* target, const std::string& method,
                           const std::string& param, engine::Color color, int depth) {
  engine::GameObject* box =
      At(dialog_widgets::Button(parent, name, caption, w, h, depth, color), p);
  box->AddComponent<TouchMessage>()->sendObjects.emplace_back(target, method, param);
  return box;
}

engine::ui::Panel* ClippedList(engine::GameObject* parent, engine::Vector3 p, int w, int h,
                               int depth) {
  // The panel and the scroll view share one object. Callers reach the scroll view through the
  // returned panel's GetComponent, so splitting them would break that lookup. The position p is
  // the centre of the clip area.
  engine::GameObject* list = At(engine::ui::CreateChild(parent, "List"), p);
  auto* panel = list->AddComponent<engine::ui::Panel>();
  panel->depth = depth;
  panel->clipping = engine::ui::Clipping::Clip;
  panel->clipSize = {float(w), float(h)};
  list->AddComponent<engine::ui::ScrollView>();
  return panel;
}

std::string T(int key, LocalizationCustom::LocalizeType slot) {
  return LocalizationCustom::Get(std::to_string(key), slot);
}

void Show(const engine::Ref<engine::GameObject>& object, bool on) {
  if (object) object->SetActive(on);
}

void SetText(const engine::Ref<engine::ui::Label>& label, const std::string& text) {
  if (label) label->set_text(text);
}

}  // namespace ranking_widgets
