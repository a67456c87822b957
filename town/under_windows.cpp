/*
 * Looks through the tracked message windows every frame and disables the widgets below this object
 * while one shows its body.
 */
#include "town/under_windows.h"

#include "engine/core/game_object.h"
#include "engine/ui/widget.h"
#include "shell/message_window.h"

void UnderWindows::LateUpdate() {
  bool covered = false;
  engine::Tracked<MessageWindow>::ForEach([&](const MessageWindow* w) {
    if (!covered && w->isActiveAndEnabled() && w->BodyShown()) covered = true;
  });
  for (engine::ui::Widget* widget : GetComponentsInChildren<engine::ui::Widget>(true))
    if (widget->enabled() == covered) widget->set_enabled(!covered);
}
