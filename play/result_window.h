#pragma once
// The stage's result window and its popup panel. Open marks the window;
// the next frame fills in the score and unfolds the panel, which runs its
// openFinish action and sends its completion messages once it has opened.
//
//   resultWindow->window->openFinish = [this] { AllEnd(); };
//   resultWindow->Open();

#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite_widget.h"

class Score;
class TouchMessage;

// A panel that unfolds vertically; requests during a tween are ignored.
class Window : public engine::Behaviour {
 public:
  struct CompleteMessage {
    engine::Ref<engine::GameObject> receiver;
    std::string openCompleteSendMethod;
    std::string closeCompleteSendMethod;
  };

  float openCloseTime = 0.25f;
  std::vector<engine::Ref<engine::GameObject>> tweenInvisibleObjects;
  std::vector<CompleteMessage> completeMessages;
  std::function<void()> openFinish;  // may be empty
  bool openFlag = false;
  bool tweenFinish = true;

  // Collapses the panel to a line and hides the tween-invisible objects.
  void Init();
  void Open();
  void Close();
  void OpenTweenFinish();
  void CloseTweenFinish();

  void Awake() override { Init(); }
  const engine::MethodTable* GetMethods() const override;

 private:
  void ShowInvisible(bool show);
};

class ResultWindow : public engine::Behaviour {
 public:
  engine::Ref<Score> score;
  engine::Ref<engine::ui::Label> scoreLabel;  // optional
  engine::Ref<engine::ui::SpriteWidget> resultLogo;
  bool resultLogoFade = false;
  engine::Ref<Window> window;
  engine::Ref<engine::GameObject> Filter;
  engine::Ref<TouchMessage> retryButton;
  engine::Ref<engine::ui::SpriteWidget> retryLogo;

  // Hides the window (creation, stage set-up, a continue).
  void InitOpenAnimation();
  // Opens on the next frame; a second request before then is ignored.
  void Open();
  void ResultFadeFinish();
  void UpdateOpenAnimation();

  void Update() override { UpdateOpenAnimation(); }
  const engine::MethodTable* GetMethods() const override;
};

// The scene's result panel: its frame's top and bottom edges, and the row of
// its way back to the map, which other buttons of the result stand beside.
inline constexpr float kResultFrameTop = 320;
inline constexpr float kResultFrameBottom = -380;
inline constexpr float kResultWayBackY = -350;
