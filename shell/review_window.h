#pragma once
// ReviewWindow: the prompt that asks the player to review the game. The
// house's window manager opens it with the page address, the message and
// the kind (harvest or level) that review_rule found due; the answer picks
// the interval to the next prompt of that kind.
//
//   review->OpenReviewWindow(url, message, true);  // a harvest prompt

#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/label.h"
#include "shell/message_window.h"

class ReviewWindow : public engine::Behaviour {
 public:
  // ---- scene data
  engine::Ref<MessageWindow> messageWindow;
  engine::Ref<engine::ui::Label> message;

  std::string url;
  bool harvest = false;

  // Nothing without a message window.
  void OpenReviewWindow(const std::string& pageUrl, const std::string& text, bool harvestKind);
  // The review button: without an address nothing happens; else 1 diamond,
  // saved, the page opened, and the answer No.
  void OpenURL();
  void Later() { SetLaterNo(false); }
  void No() { SetLaterNo(true); }
  // Closes the window and stores the answer for the shown kind.
  void SetLaterNo(bool no);

  const engine::MethodTable* GetMethods() const override;
};
