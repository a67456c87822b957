#pragma once
// The friends screens in the house, built under its UI root among the
// house's window builders: the friend entrance "FriendButton" and window,
// the visit header, the comment window and, while visiting, its bubble.
//
//   BuildSocialCageWindows(uiRoot);

#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/label.h"
#include "shell/dialog_parts.h"
#include "shell/message_window.h"

void BuildSocialCageWindows(engine::GameObject* uiRoot);
// The post office: its entrance "PostButton", its windows and rows.
void BuildPostOffice(engine::GameObject* uiRoot);

namespace social_scenes {
// A body text of the localisation table.
std::string Body(const char* key);
// An empty label placed in its parent.
engine::ui::Label* TextAt(engine::GameObject* parent, const std::string& name, int size,
                          engine::Vector3 at, int depth);
// A window of the friends screens: its own panel, a title and a close button.
MessageWindow* Window(engine::GameObject* owner, const std::string& name, const std::string& title,
                      int w, int h, int depth = dialog_parts::kDepth);
// A notice of the friends screens: a window without a title bar, its text in
// the body above the close button (the window's text).
MessageWindow* Notice(engine::GameObject* owner, const std::string& name, const std::string& text,
                      int depth);
}  // namespace social_scenes
