#pragma once
// The Java option menu on the menu key: up to six entries, each calling a
// method of a scene object back by name. The menu opens at most once a second;
// a resume from pause clears that lock. Velkor::Android::AndroidManager is an
// empty holder kept through scene loads.

#include <optional>
#include <string>
#include <vector>

#include "framework/android_base.h"
#include "framework/android_r.h"

namespace Velkor::Android {

class AndroidMenuButton : public AndroidBase<AndroidMenuButton> {
 public:
  struct Item {
    std::string text;
    R::drawable icon = R::drawable::none;
    engine::Ref<engine::GameObject> target;
    std::string method;
  };

  static constexpr float Span = 1.0f;
  static constexpr int MenuCount = 6;

  // An absent entry is skipped without a trace.
  std::vector<std::optional<Item>> item;

  AndroidMenuButton() { item.reserve(MenuCount); }
  std::string ClassName() const override { return "com.tarnwick.utility.MenuActivity"; }

  // The scene builder's edit step: pads `item` with empty entries to six.
  void OnValidate();

  void OnApplicationPause(bool paused) override;
  void LateUpdate() override;

  // Waits for the end of the frame, then opens the menu of the present items.
  engine::Routine Thread(std::vector<std::optional<Item>> items);

  // The five texts of the Java "Show": texts, icons, targets, methods, "_".
  static platform::java::Args MenuArgs(const std::vector<std::optional<Item>>& items);

 private:
  float span = 0;
};

class AndroidManager : public SingletonDontDestroy<AndroidManager> {};

}  // namespace Velkor::Android
