#pragma once
// "UiSample": a screen that shows the widgets at work, a window with a
// title, a scrolling list of 50 rows, a button and a text field.

namespace engine::ui {

inline constexpr const char* kSampleSceneName = "UiSample";

// Registers the sample screen's builder with the scenes.
void RegisterSampleScenes();

}  // namespace engine::ui
