#pragma once
// The in-game dialogs and menus with which the desktop's Java side answers
// the dialog and menu plug-ins. Each is drawn on its own widget root above
// the game and kept through scene loads; a click on a choice, or a test's
// Choose(), runs the choice (by default it sends its method and value to the
// named scene object, delivered on the next frame) and closes the dialog.
//
//   JavaStandInDialogs::Open({"Dialog", "Check", "App Exit?", {{"Yes", "Quit", "Positive", ""}}});
//   JavaStandInDialogs::Choose("Yes");  // "Quit" gets Positive("") next frame

#include <functional>
#include <string>
#include <vector>

struct StandInChoice {
  std::string text;
  std::string objectName;
  std::string method;
  std::string value;
  // Runs in place of the message when set.
  std::function<void()> action;
};

struct StandInDialog {
  std::string kind;  // the Java class's short name: "Dialog", "MenuActivity", ...
  std::string title;
  std::string message;
  std::vector<StandInChoice> choices;
  int id = 0;  // given by Open
};

class JavaStandInDialogs {
 public:
  // Draws the dialog on top of the others; its id.
  static int Open(StandInDialog dialog);
  // Closes one dialog; nothing for an id that is not open.
  static void Close(int id);
  // The newest open dialog of a kind; nothing when none.
  static void CloseLast(const std::string& kind);
  static void CloseAll(const std::string& kind);
  // The open dialogs, oldest first.
  static const std::vector<StandInDialog>& Shown();
  // Chooses on the newest dialog the first choice with this text (or at this
  // index); false, and nothing done, when there is none.
  static bool Choose(const std::string& text);
  static bool Choose(size_t index);
};
