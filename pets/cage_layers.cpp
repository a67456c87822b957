#include "pets/cage_layers.h"

#include <string_view>

#include "engine/ui/panel.h"
#include "shell/message_window.h"

namespace cage_layers {

namespace {

// Windows that hold no MessageWindow: dimming filters of windows, the top
// bar's help papers, and the gear's menu with its filter.
constexpr std::string_view kFilters[] = {"RouletteFillter", "CityMissionRotateFilter", "HeaderHelp",
                                         "CatHelp", "GearMenu"};
// The tutorial's own parts keep their band.
constexpr std::string_view kTutorialParts[] = {"CityTutorialRoot", "PaperTutorial",
                                               "CityTutorialMasks"};

template <class List>
bool Listed(const List& list, std::string_view name) {
  for (std::string_view n : list)
    if (n == name) return true;
  return false;
}

bool IsWindow(engine::GameObject* go) {
  if (!go || Listed(kTutorialParts, go->name())) return false;
  return Listed(kFilters, go->name()) || go->GetComponentInChildren<MessageWindow>(true);
}

}  // namespace

void LiftWindows(engine::GameObject* uiRoot) {
  if (!uiRoot) return;
  // The walk adds panels on the children, not children themselves.
  for (engine::Transform* child : uiRoot->transform().children()) {
    engine::GameObject* go = child->gameObject();
    if (!IsWindow(go)) continue;
    for (engine::ui::Panel* p : go->GetComponentsInChildren<engine::ui::Panel>(true))
      if (p->depth < kTutorialMasks) p->depth += kWindows;
    if (!go->GetComponent<engine::ui::Panel>())
      go->AddComponent<engine::ui::Panel>()->depth = kWindows;
  }
}

}  // namespace cage_layers
