/*
 * Shows and edits a player's comment in a window and moves a comment bubble in and out with
 * tweens. Open loads the text and remembers it in nameWork; Save compares the input with it, and a
 * changed text goes into the player record and then to the server. Visit mode turns the same
 * window into a read-only view of the other player's comment.
 */
#include "social/comment_input_window.h"

#include "engine/input/input.h"
#include "framework/global.h"
#include "net/url.h"
#include "net/velkor_json_manager.h"
#include "shell/localization_custom.h"
#include "social/visit_flags.h"
#include "state/save_data.h"

namespace {
std::string Text(const char* key, LocalizationCustom::LocalizeType type) {
  return LocalizationCustom::Get(key, type);
}
// Visit mode alone is not enough: the callers dereference FriendCityData, which can still be null.
bool VisitingWithTown() {
  return PostManager::VisitMode() && PostManager::FriendCityData() != nullptr;
}
}  // namespace

void CommentInputWindow::Start() {
  nameWork.clear();
  if (inputName) inputName->set_value("");
  InitText();
  if (VisitingWithTown() && commentText)
    commentText->set_text(PostManager::FriendCityData()->GetUserComment());
}

void CommentInputWindow::InitText() {
  using T = LocalizationCustom::LocalizeType;
  if (inputName) inputName->defaultText = Text("798", T::Normal);
  if (!PostManager::VisitMode()) {
    if (titleText) titleText->set_text(Text("797", T::Normal));
    return;
  }
  if (titleText) titleText->set_text(Text("796", T::Normal));
  if (buttonText) buttonText->set_text(Text("15", T::Button));
  // Both the button on the input's collider and the input itself are switched off, so a visitor
  // cannot edit the text.
  if (inputCllider)
    if (auto* button = inputCllider->GetComponent<engine::ui::Button>()) button->set_enabled(false);
  if (inputName) inputName->set_enabled(false);
}

void CommentInputWindow::Open() {
  if (VisitingWithTown()) {
    nameWork = PostManager::FriendCityData()->GetUserComment();
  } else {
    SaveData* owner = SaveData::instance();
    nameWork = owner ? owner->data.comment.value_or("") : "";
  }
  if (inputName) inputName->set_value(nameWork);
  InitText();
  if (window) window->Open();
}

void CommentInputWindow::Save() {
  if (window) window->Close();
  // The window closes in any case, but a visitor's text never reaches the player's own record.
  if (PostManager::VisitMode() || !inputName) return;
  const std::string text = inputName->value();
  if (text == nameWork) return;
  // Stored before the upload and kept if that fails, since done serves both outcomes and just
  // clears the flag.
  if (SaveData* owner = SaveData::instance()) owner->data.comment = text;
  operation = true;
  // The component may be gone when the reply arrives, so the callback tests this reference first.
  engine::Ref<CommentInputWindow> self(this);
  auto done = [self](Velkor::JsonOperation&) {
    if (self) self->operation = false;
  };
  Velkor::JsonManager::Create(URL::SetComment(), done, done, nullptr,
                              {PostDeviceId, Global::deviceId, PostComment, text})
      ->Start();
}

void CommentInputWindow::Update() {
  if (firstTouch || engine::Input::touchCount() < 1) return;
  // Set once and not cleared here, so later touches leave a bubble reopened by ToggleWindow alone.
  firstTouch = true;
  SetCommentWindow(false);
}

void CommentInputWindow::PlayTweens(bool forward) {
  if (tweenPosition) tweenPosition->Play(forward);
  if (tweenScale) tweenScale->Play(forward);
}

void CommentInputWindow::SetCommentWindow(bool openFlag) {
  open = openFlag;
  PlayTweens(open);
}

void CommentInputWindow::ToggleWindow() {
  SetCommentWindow(!open);
}

const engine::MethodTable* CommentInputWindow::GetMethods() const {
  using C = CommentInputWindow;
  static const engine::MethodTable table(Behaviour::GetMethods(),
                                         {
                                             engine::Method("Open", &C::Open),
                                             engine::Method("Save", &C::Save),
                                             engine::Method("ToggleWindow", &C::ToggleWindow),
                                         });
  return &table;
}
