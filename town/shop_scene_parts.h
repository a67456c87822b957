#pragma once
// The placeholder parts the building shop's and the item box's scene
// builders share: placing, labels, boxes, clickable boxes and captions.

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/value.h"
#include "engine/ui/label.h"
#include "shell/message_window.h"

namespace shop_scene_parts {

inline constexpr int kDepth = 60;  // the shop and the box above the town's bars
inline constexpr engine::Color kInk{0.3f, 0.2f, 0.12f, 1};

engine::GameObject* At(engine::GameObject* go, engine::Vector3 at);
// An empty centred label in ink.
engine::ui::Label* Text(engine::GameObject* parent, const std::string& name, engine::Vector3 at,
                        int size, int depth);
// A solid box.
engine::GameObject* Box(engine::GameObject* parent, const std::string& name, engine::Color color,
                        int w, int h, int depth, engine::Vector3 at);
// A box with a caption that clicks `method` (with `arg`) on `target`.
engine::GameObject* Click(engine::GameObject* parent, const std::string& name,
                          const std::string& caption, int w, int h, int depth, engine::Vector3 at,
                          engine::GameObject* target, const char* method, engine::Value arg = {});
// A message window drawn in its own panel at `depth`, above the lists'
// clipped panels below that depth.
MessageWindow* Dialog(engine::GameObject* uiRoot, const std::string& name, int w, int h, int depth);
// A button caption.
std::string Caption(const std::string& key);

}  // namespace shop_scene_parts
