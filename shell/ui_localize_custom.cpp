/*
 * Looks up the key in its slot's language and hands the result to whichever widget shares the
 * object. Start, a later enable and the OnLocalize message all end in the same refresh, which
 * writes through set_value.
 */
#include "shell/ui_localize_custom.h"

#include <utility>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite_widget.h"
#include "engine/ui/text_input.h"

UILocalizeCustom* UILocalizeCustom::Bind(engine::GameObject* go, std::string key,
                                         LocalizationCustom::LocalizeType slot) {
  auto* bind = go->AddComponent<UILocalizeCustom>();
  bind->key = std::move(key);
  bind->localizeType = slot;
  return bind;
}

void UILocalizeCustom::Start() {
  mStarted = true;
  OnLocalize();
}

void UILocalizeCustom::OnEnable() {
  // Before Start the key may not be set yet, since Bind fills it in after adding the component;
  // refreshing then could adopt the label's text as the key.
  if (mStarted) OnLocalize();
}

void UILocalizeCustom::OnLocalize() {
  if (key.empty()) {
    // The adopted key is kept, because the label's text is about to be replaced by the translation
    // and could not serve as a key again.
    if (auto* label = GetComponent<engine::ui::Label>()) key = label->text();
  }
  if (!key.empty()) set_value(LocalizationCustom::Get(key, localizeType));
}

void UILocalizeCustom::set_value(const std::string& value) {
  if (value.empty()) return;
  auto* widget = GetComponent<engine::ui::Widget>();
  if (auto* label = dynamic_cast<engine::ui::Label*>(widget)) {
    // The label of a text field shows the placeholder, not the value.
    auto* input = GetComponentInParent<engine::ui::TextInput>();
    if (input && input->label.get() == label) {
      input->defaultText = value;
      input->UpdateLabel();
    } else {
      label->set_text(value);
    }
  } else if (auto* sprite = dynamic_cast<engine::ui::SpriteWidget*>(widget)) {
    // A button that colours this sprite goes back to the new picture.
    auto* button = GetComponentInParent<engine::ui::Button>();
    if (button) {
      engine::GameObject* target =
          button->tweenTarget ? button->tweenTarget.get() : button->gameObject();
      // A button without a tweenTarget counts as colouring its own object.
      if (target == gameObject()) button->normalSprite = value;
    }
    sprite->set_spriteName(value);
    sprite->MakePixelPerfect();
  }
}

const engine::MethodTable* UILocalizeCustom::GetMethods() const {
  static const engine::MethodTable table(
      Behaviour::GetMethods(), {engine::Method("OnLocalize", &UILocalizeCustom::OnLocalize)});
  return &table;
}
