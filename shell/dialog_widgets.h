#pragma once
// Small builders for the dialog scenes' placeholder art: a camera, a shared
// message window with frame and title, boxes that click, labels, check marks.
//
//   MessageWindow* w = dialog_widgets::Window(ui, "SettingWindow", 420, 640);
//   dialog_widgets::Button(w->window.get(), "CloseButton", "Close", 120, 50);

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite_widget.h"
#include "shell/message_window.h"

namespace dialog_widgets {

// The scene's world camera, drawing everything but the UI layer.
void MainCamera(engine::Color background);

// A label centred on its object.
engine::ui::Label* Text(engine::GameObject* parent, const std::string& name,
                        const std::string& text, int size, int depth,
                        engine::Color color = {0.2f, 0.2f, 0.2f, 1});

// A message window under `parent` with a closed body ("Window") holding a
// frame and a title label, opening and closing by scale. With `onItself`
// the window's own object is the body that opens and closes.
MessageWindow* Window(engine::GameObject* parent, const std::string& name, int w, int h,
                      int depth = 20, bool onItself = false);

// A coloured box with a caption and a button on it.
engine::GameObject* Button(engine::GameObject* parent, const std::string& name,
                           const std::string& caption, int w, int h, int depth = 30,
                           engine::Color color = {0.55f, 0.33f, 0.2f, 1});

// A full-screen black box at `alpha` that takes every touch while it shows;
// made hidden.
engine::GameObject* Filter(engine::GameObject* parent, const std::string& name, int depth,
                           float alpha);

// A sprite widget named after its picture, drawn as a labelled placeholder
// until the picture exists.
engine::ui::SpriteWidget* Sprite(engine::GameObject* parent, const std::string& name,
                                 const std::string& spriteName, int w, int h, int depth);

}  // namespace dialog_widgets
