#pragma once
// The Twitter and LINE share buttons: each checks that the app is
// installed and shows a message when it is not. NormalTweetButton posts an
// editable text to one of the two; TweetButtonCustom and
// LineSendMessageButtonCustom extend the framework's plain buttons with the
// check, the language (English posts textEn; LINE hides outside Japanese)
// and a reward hook of one life per counted share.
//
//   tweet->limit = 3; tweet->type = 0;   // a life for shares 1 to 3

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite_widget.h"
#include "engine/ui/text_input.h"
#include "framework/url_scheme.h"
#include "net/velkor_json_manager.h"
#include "shell/message_window.h"

namespace share_buttons {
// The reward of a share count: with `type` 0 one life and a save, when the
// count is above 0 and not above `limit`. Whether it was given.
bool PresentIncentive(int count, int limit, int type);
// The reward hook of a share-count reply (nothing without one).
bool RewardFromReply(Velkor::JsonOperation* op, int limit, int type);
}  // namespace share_buttons

class NormalTweetButton : public engine::Behaviour {
 public:
  std::string text;
  bool InputFlag = true;
  engine::Ref<engine::ui::TextInput> input;
  engine::Ref<engine::ui::Label> textLabel;
  bool twitterOnly = false;
  engine::Ref<engine::GameObject> target;
  std::string methodName;
  engine::Ref<MessageWindow> errorWindow;
  engine::Ref<engine::ui::Label> errorLabel;
  std::vector<engine::Ref<engine::ui::SpriteWidget>> socialIconList;  // not used

  void Start() override;
  void OnClick();
  void TweetSuccses();
  const engine::MethodTable* GetMethods() const override;
};

class TweetButtonCustom : public TweetButton {
 public:
  // "Enjoy " + the game title + "!!", the store link and the hashtag.
  static std::string DefaultTextEn();
  std::string textEn = DefaultTextEn();
  int limit = 0, type = 0;
  engine::Ref<engine::ui::Label> buttonLabel, errorLabel;
  engine::Ref<MessageWindow> errorWindow;

  void Update() override;
  void OnClick() override;
  void TweetResult(const std::string& result) { (void)result; }
  void TweetSuccess(Velkor::JsonOperation& op) { share_buttons::RewardFromReply(&op, limit, type); }
  void PresentIncentive() { share_buttons::PresentIncentive(1, 1, type); }
  const engine::MethodTable* GetMethods() const override;
};

class LineSendMessageButtonCustom : public LineSendMessageButton {
 public:
  int limit = 0, type = 0;
  engine::Ref<engine::ui::Label> buttonLabel, errorLabel;
  engine::Ref<MessageWindow> errorWindow;

  void Start() override;
  void Update() override;
  void OnClick() override;
  void LineResult(const std::string& result) { (void)result; }
  void LineSuccess(Velkor::JsonOperation& op) { share_buttons::RewardFromReply(&op, limit, type); }
  void PresentIncentive() { share_buttons::PresentIncentive(1, 1, type); }
  const engine::MethodTable* GetMethods() const override;
};
