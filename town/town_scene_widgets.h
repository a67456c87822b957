#pragma once
// Small builders the town's scene parts share: children in town space,
// pictures, labels and buttons of the town's windows, and an in-world tap.
//
//   GameObject* go = town_widgets::Child(city, "Merchant", at);
//   town_widgets::Tappable(go, {200, 200, 1}, market, "Click");

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/messages.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/label.h"

namespace town_widgets {

engine::GameObject* Child(engine::GameObject* parent, const std::string& name,
                          engine::Vector3 at = {});
// An object standing on the town's lattice at `at`, in front of what lies
// behind it (the depth rule's z), with its picture's sorting order.
struct Standing {
  engine::GameObject* object;
  int order;
};
Standing StandAt(engine::GameObject* city, const std::string& name, engine::Vector3 at);
// A picture at one town pixel per unit.
engine::SpriteRenderer* Picture(engine::GameObject* parent, const std::string& name,
                                const std::string& sprite, int order);
// A label centred at `at`.
engine::ui::Label* Line(engine::GameObject* parent, const std::string& name,
                        const std::string& text, engine::Vector3 at, int size, int depth);
// A button whose click calls `method` on `target`.
engine::GameObject* ClickButton(engine::GameObject* parent, const std::string& name,
                                const std::string& caption, engine::Vector3 at,
                                engine::GameObject* target, const char* method, int depth);
std::string Caption(const char* key);
std::string Text(const std::string& key);

// A touch on an in-world object (as the album's floor arrows take it):
// sends `method` to `target`, unless a window is open, a building is held
// or an in-world button took the touch already.
class InWorldTap : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> target;
  engine::MessageName method;
  void TouchEventDown();
  const engine::MethodTable* GetMethods() const override;
  void OnCloned(const engine::CloneMap& map) override { target = map.Map(target); }
};
// A touch box of `size` with a tap to `target`'s `method`.
void Tappable(engine::GameObject* go, engine::Vector3 size, engine::GameObject* target,
              const char* method);

}  // namespace town_widgets
