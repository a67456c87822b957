#pragma once
// CommentInputWindow: the profile comment. At home it edits and uploads the
// own comment; while visiting it shows the visited player's comment, read
// only, and a speech bubble in the town shows it until the first touch.
//
//   commentWindow->Open();   // the settings' comment button sends "Open"

#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/text_input.h"
#include "engine/ui/tweener.h"
#include "shell/message_window.h"

class CommentInputWindow : public engine::Behaviour {
 public:
  static constexpr const char* PostDeviceId = "deviceId";
  static constexpr const char* PostComment = "comment";

  // ---- scene data
  engine::Ref<engine::ui::TextInput> inputName;
  engine::Ref<MessageWindow> window;
  engine::Ref<engine::ui::Label> titleText, buttonText, commentText;
  engine::Ref<engine::ui::Tweener> tweenPosition, tweenScale;
  engine::Ref<engine::GameObject> inputCllider;

  // ---- working state
  std::string nameWork;
  bool operation = false;
  bool open = true;
  bool firstTouch = false;

  void Open();
  void Save();
  void ToggleWindow();
  void SetCommentWindow(bool openFlag);
  void InitText();

  void Start() override;
  void Update() override;
  const engine::MethodTable* GetMethods() const override;

 private:
  void PlayTweens(bool forward);
};
