/*
 * Builds pieces of the town scene in code and turns touches on them into calls of named methods.
 * Child makes the objects that StandAt and Picture build on, while Line and ClickButton place
 * dialog widgets. Tappable adds an InWorldTap, which reacts only if no window is open, no building
 * is held and no other message took the touch in this frame.
 */
#include "town/town_scene_widgets.h"

#include "engine/physics/collider.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/callback.h"
#include "shell/dialog_widgets.h"
#include "shell/localization_custom.h"
#include "town/building_links.h"
#include "town/stationary_move.h"
#include "town/tile_depth.h"

namespace town_widgets {

engine::GameObject* Child(engine::GameObject* parent, const std::string& name, engine::Vector3 at) {
  engine::GameObject* go = engine::GameObject::Create(name);
  // With false, the new object's local values are kept, so the position set next counts from the
  // parent; without a parent it is a root object.
  if (parent) go->transform().SetParent(&parent->transform(), false);
  go->transform().set_localPosition(at);
  return go;
}

Standing StandAt(engine::GameObject* city, const std::string& name, engine::Vector3 at) {
  // The order is also returned, so pictures on the object can be given it. At y = -40 it is 4, and
  // z becomes -604.
  const int order = TileDepth::SortingOrder(at.y);
  at.z = TileDepth::Depth(order, false);
  return {Child(city, name, at), order};
}

engine::SpriteRenderer* Picture(engine::GameObject* parent, const std::string& name,
                                const std::string& sprite, int order) {
  engine::GameObject* go = Child(parent, name);
  constexpr float kPicture = engine::Sprite::kPixelsPerUnit;
  // Scaling by the pixels per unit makes one picture pixel cover one unit of the parent.
  go->transform().set_localScale({kPicture, kPicture, 1});
  auto* r = go->AddComponent<engine::SpriteRenderer>();
  r->SetSprite(sprite);
  r->sortingOrder = order;
  return r;
}

engine::ui::Label* Line(engine::GameObject* parent, const std::string& name,
                        const std::string& text, engine::Vector3 at, int size, int depth) {
  auto* l = dialog_widgets::Text(parent, name, text, size, depth);
  l->transform().set_localPosition(at);
  return l;
}

engine::GameObject* ClickButton(engine::GameObject* parent, const std::string& name,
                                const std::string& caption, engine::Vector3 at,
                                engine::GameObject* target, const char* method, int depth) {
  engine::GameObject* b = dialog_widgets::Button(parent, name, caption, 150, 56, depth);
  b->transform().set_localPosition(at);
  if (auto* button = b->GetComponent<engine::ui::Button>())
    button->onClick.push_back(engine::ui::Callback(target, method));
  return b;
}

std::string Caption(const char* key) {
  return LocalizationCustom::Get(key, LocalizationCustom::LocalizeType::Button);
}
std::string Text(const std::string& key) {
  return LocalizationCustom::Get(key, LocalizationCustom::LocalizeType::Normal);
}

void InWorldTap::TouchEventDown() {
  // When two tappable objects overlap, the first raises the flag and the second returns here, so
  // one touch sends one message.
  if (building_links::WindowOpen() || StationaryMove::TouchMessage() ||
      StationaryMove::NowStationaryMove())
    return;
  StationaryMove::TouchMessage() = true;  // the floor and buildings below leave it
  if (target) target->SendMessage(method);
}

const engine::MethodTable* InWorldTap::GetMethods() const {
  static const engine::MethodTable table(
      Behaviour::GetMethods(), {engine::Method("TouchEventDown", &InWorldTap::TouchEventDown)});
  return &table;
}

// With a null target the object still takes the touch and raises the flag, but sends nothing.
void Tappable(engine::GameObject* go, engine::Vector3 size, engine::GameObject* target,
              const char* method) {
  go->AddComponent<engine::BoxCollider>()->size = size;
  auto* tap = go->AddComponent<InWorldTap>();
  tap->target = target;
  tap->method = method;
}

}  // namespace town_widgets
