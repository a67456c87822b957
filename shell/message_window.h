#pragma once
// MessageWindow: the one dialog component of every screen. Callers open and
// close it through openFlag (or Open and Close), write its texts, and are
// called back by name when the open or close animation has ended.
//
//   window->closeFinishMethodList.clear();
//   window->closeFinishMethodList.emplace_back(owner, "OnClosed");
//   window->openFlag(true);
//
// A request is judged only by the window object's active state and by a
// running value tween on it: a request that meets a running animation is not
// queued (the animation runs to its end; openFlag keeps the value asked for).
//
// A window that comes to show while another shows, with something in it
// to tap, lays a dim over the screen right under itself: what is beneath
// reads as behind it and takes no touch until the window goes. A plate or a
// notice with nothing to tap dims nothing. The dim follows the windows'
// bodies as they are, however they were opened or closed.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/messages.h"
#include "engine/core/tracked.h"
#include "engine/ui/label.h"
#include "framework/call_method.h"
#include "shell/shell_window.h"

class MessageWindow : public engine::Behaviour,
                      public ShellWindow,
                      public engine::Tracked<MessageWindow> {
 public:
  // Every message window that exists, inactive ones too, oldest first,
  // from the windows' own registry rather than a walk of the scene.
  static void CollectAll(std::vector<engine::Ref<MessageWindow>>& out);
  enum class TweenType : int {
    None = 0,
    Scale = 1,
    Slide_Right = 2,
    Slide_Up = 3,
    Slide_Left = 4,
    Slide_Down = 5,
    OpenY = 6,
  };

  static constexpr float OutScreenX = 480.0f;
  static constexpr float OutScreenY = 800.0f;

  // ---- scene data
  engine::Ref<engine::GameObject> window;
  engine::Ref<engine::ui::Label> titleLabel;
  std::string titleJp;
  std::string titleEn;
  engine::Ref<engine::ui::Label> textMesh;
  engine::Ref<engine::GameObject> fillter;
  engine::Ref<engine::GameObject> endMyFillter;
  TweenType openTweenType = TweenType::None;
  TweenType closeTweenType = TweenType::None;
  std::vector<engine::Ref<engine::GameObject>> tweenInvisibleObjects;
  std::vector<Velkor::CallMethod> openFinishMethodList;
  std::vector<Velkor::CallMethod> closeFinishMethodList;
  float tweenTime = 0.5f;
  bool displayFillterActveFlag = true;
  bool endMyFillterCloseOnlyFlag = false;
  bool finishMethodClearFlag = false;
  float autoCloseTime = 0;
  bool isStopCamera = true;

  // ---- working state
  engine::Vector3 defaultScale{};
  engine::Vector3 defaultPosition{};
  bool first = true;
  bool openFlagValue = false;
  engine::Vector3 pos{};
  float autoCloseTimer = 0;

  // The value last asked for; before `window` is set, the own object's
  // active state.
  bool openFlag();
  void openFlag(bool value);
  void Open() override { openFlag(true); }
  void Close() override { openFlag(false); }
  // The value asked for last; before any request, whether the object shows.
  bool IsOpen() const override { return window ? openFlagValue : gameObject()->activeSelf(); }

  // The body label's text; empty (and nothing set) without a label.
  std::string text() const;
  void text(const std::string& value);

  // `fillter` shown; false without one.
  bool fillterFlag() const;
  void fillterFlag(bool show);

  bool GetWindowActiveInHierarchy();

  void OpenTweenComplete();
  void CloseTweenComplete();
  void UpdateAutoClose();

  // Whether the camera pan must stay still for this window.
  bool StopsCamera() const;

  void Update() override { UpdateAutoClose(); }
  // After every step that opens or closes windows: the dim follows.
  void LateUpdate() override { UpdateDim(); }
  void OnDisable() override { ShowDim(false); }
  void OnDestroy() override;
  const engine::MethodTable* GetMethods() const override;

  // Whether the window's body shows (its object and the body active).
  bool BodyShown() const;
  // The dim under this window; nullptr before it was first needed.
  engine::GameObject* dim() const { return dim_.get(); }

 private:
  engine::GameObject* Window();
  void StartOpenTween(engine::GameObject* w);
  void StartCloseTween(engine::GameObject* w);
  void SetInvisibleObjects(bool show);
  // Walks by index, re-reading the length: entries added by a call run in
  // the same walk. Emptied afterwards only with finishMethodClearFlag.
  void RunFinishList(std::vector<Velkor::CallMethod>& list);

  // Marks the window as the latest to show.
  void NoteShown();
  // Whether another window showed before this one and shows still, outside
  // this one's body.
  bool OverAnother() const;
  void UpdateDim();
  void ShowDim(bool show);

  engine::Ref<engine::GameObject> dim_;
  // Where the window stands among those that came to show, latest highest.
  std::uint64_t shownOrder_ = 0;
  // The body was seen hidden since it last came to show.
  bool seenHidden_ = true;
};
