#include "framework/android_menu_button.h"

#include "engine/core/application.h"
#include "engine/input/input.h"
#include "framework/android_button.h"

namespace Velkor::Android {

void AndroidMenuButton::OnValidate() {
  if (Skip()) return;
  while (item.size() < static_cast<size_t>(MenuCount)) item.emplace_back(Item{});
}

void AndroidMenuButton::OnApplicationPause(bool paused) {
  if (!paused) span = 0;
}

void AndroidMenuButton::LateUpdate() {
  if (!engine::Application::isPhone()) return;
  if (android_keys::Check(span, engine::Input::GetKeyDown(engine::KeyCode::Menu), Span))
    StartCoroutine(Thread(item));
}

platform::java::Args AndroidMenuButton::MenuArgs(const std::vector<std::optional<Item>>& items) {
  std::string texts, icons, targets, methods;
  bool first = true;
  for (const auto& i : items) {
    if (!i) continue;
    if (!first) {
      texts += Split;
      icons += Split;
      targets += Split;
      methods += Split;
    }
    first = false;
    texts += i->text;
    if (i->icon != R::drawable::none) icons += std::to_string(static_cast<int32_t>(i->icon));
    if (engine::GameObject* t = i->target.get()) targets += t->name();
    methods += i->method;
  }
  return {texts, icons, targets, methods, std::string(Split)};
}

engine::Routine AndroidMenuButton::Thread(std::vector<std::optional<Item>> items) {
  if (items.empty()) co_return;
  co_await engine::EndOfFrame{};
  CallStatic("Show", MenuArgs(items));
}

}  // namespace Velkor::Android
