#include "shell/message_window.h"

#include "engine/core/time.h"
#include "engine/tween/tween.h"
#include "shell/main_manager.h"

namespace {

constexpr float kClosedScale = 0.1f;
constexpr float kOpenYClosed = 0.00001f;
constexpr const char* kOpenComplete = "OpenTweenComplete";
constexpr const char* kCloseComplete = "CloseTweenComplete";

// A scene started alone has no app-wide manager: the filter is skipped.
void DisplayFillter(bool show) {
  if (MainManager* manager = MainManager::instance()) manager->DisplayFillter(show);
}

bool Animated(MessageWindow::TweenType t) {
  int v = int(t);
  return v >= 1 && v <= 6;
}

// The slide's offset from the default position, per kind.
engine::Vector3 SlideOffset(MessageWindow::TweenType t) {
  using T = MessageWindow::TweenType;
  switch (t) {
    case T::Slide_Right:
      return {MessageWindow::OutScreenX, 0, 0};
    case T::Slide_Up:
      return {0, MessageWindow::OutScreenY, 0};
    case T::Slide_Left:
      return {-MessageWindow::OutScreenX, 0, 0};
    case T::Slide_Down:
      return {0, -MessageWindow::OutScreenY, 0};
    default:
      return {};
  }
}

bool Horizontal(MessageWindow::TweenType t) {
  return t == MessageWindow::TweenType::Slide_Right || t == MessageWindow::TweenType::Slide_Left;
}

engine::tween::TweenArgs Args(float time, engine::tween::EaseType ease, const char* complete,
                              engine::GameObject* self) {
  engine::tween::TweenArgs args;
  args.time = time;
  args.easeType = ease;
  args.isLocal = true;
  args.onComplete = complete;
  args.onCompleteTarget = self;
  return args;
}

}  // namespace

engine::GameObject* MessageWindow::Window() {
  if (!window) window = gameObject();
  return window.get();
}

bool MessageWindow::openFlag() {
  if (!window) {
    window = gameObject();
    openFlagValue = gameObject()->activeSelf();
  }
  return openFlagValue;
}

void MessageWindow::openFlag(bool value) {
  engine::GameObject* w = Window();
  openFlagValue = value;
  if (!w || w->activeSelf() == value) return;
  if (endMyFillter && (!value || !endMyFillterCloseOnlyFlag)) endMyFillter->SetActive(true);
  if (displayFillterActveFlag) DisplayFillter(true);
  if (engine::tween::IsRunning(w)) return;
  if (first) {
    first = false;
    defaultScale = w->transform().localScale();
    defaultPosition = w->transform().localPosition();
  }
  SetInvisibleObjects(false);
  if (value) {
    if (Animated(openTweenType))
      StartOpenTween(w);
    else
      OpenTweenComplete();
    if (!w->activeSelf()) w->SetActive(true);
    fillterFlag(true);
  } else {
    if (Animated(closeTweenType))
      StartCloseTween(w);
    else
      CloseTweenComplete();
  }
}

void MessageWindow::StartOpenTween(engine::GameObject* w) {
  using engine::tween::EaseType;
  auto& t = w->transform();
  auto args = Args(tweenTime, EaseType::EaseOutBack, kOpenComplete, gameObject());
  switch (openTweenType) {
    case TweenType::Scale:
      t.set_localScale({kClosedScale, kClosedScale, kClosedScale});
      args.Set(defaultScale);
      engine::tween::ScaleTo(w, args);
      return;
    case TweenType::OpenY:
      t.set_localScale({1, kOpenYClosed, 1});
      args.easeType = EaseType::Linear;
      args.y = 1;
      engine::tween::ScaleTo(w, args);
      return;
    default:
      pos = defaultPosition + SlideOffset(openTweenType);
      t.set_localPosition(pos);
      if (Horizontal(openTweenType))
        args.x = defaultPosition.x;
      else
        args.y = defaultPosition.y;
      engine::tween::MoveTo(w, args);
      return;
  }
}

void MessageWindow::StartCloseTween(engine::GameObject* w) {
  using engine::tween::EaseType;
  auto& t = w->transform();
  auto args = Args(tweenTime, EaseType::EaseInBack, kCloseComplete, gameObject());
  switch (closeTweenType) {
    case TweenType::Scale:
      t.set_localScale(defaultScale);
      args.Set({kClosedScale, kClosedScale, kClosedScale});
      engine::tween::ScaleTo(w, args);
      return;
    case TweenType::OpenY:
      args.easeType = EaseType::Linear;
      args.y = kOpenYClosed;
      engine::tween::ScaleTo(w, args);
      return;
    default: {
      t.set_localPosition(defaultPosition);
      engine::Vector3 to = defaultPosition + SlideOffset(closeTweenType);
      if (Horizontal(closeTweenType))
        args.x = to.x;
      else
        args.y = to.y;
      engine::tween::MoveTo(w, args);
      return;
    }
  }
}

void MessageWindow::SetInvisibleObjects(bool show) {
  for (auto& o : tweenInvisibleObjects)
    if (o) o->SetActive(show);
}

void MessageWindow::RunFinishList(std::vector<Velkor::CallMethod>& list) {
  // A call may add entries (and so reallocate): the length is read anew and
  // each entry copied before it is called.
  for (std::size_t i = 0; i < list.size(); ++i) {
    Velkor::CallMethod entry = list[i];
    entry.Call();
  }
  if (finishMethodClearFlag) list.clear();
}

void MessageWindow::OpenTweenComplete() {
  if (endMyFillter) endMyFillter->SetActive(false);
  RunFinishList(openFinishMethodList);
  SetInvisibleObjects(true);
  autoCloseTimer = autoCloseTime;
  DisplayFillter(false);
}

void MessageWindow::CloseTweenComplete() {
  fillterFlag(false);
  if (endMyFillter) endMyFillter->SetActive(false);
  RunFinishList(closeFinishMethodList);
  SetInvisibleObjects(false);
  if (engine::GameObject* w = Window()) w->SetActive(false);
  DisplayFillter(false);
}

void MessageWindow::UpdateAutoClose() {
  if (autoCloseTimer <= 0) return;
  autoCloseTimer -= engine::Time::deltaTime;
  if (autoCloseTimer <= 0) {
    autoCloseTimer = 0;
    openFlag(false);
  }
}

std::string MessageWindow::text() const {
  return textMesh ? textMesh->text() : std::string();
}

void MessageWindow::text(const std::string& value) {
  if (textMesh) textMesh->set_text(value);
}

bool MessageWindow::fillterFlag() const {
  return fillter && fillter->activeSelf();
}

void MessageWindow::fillterFlag(bool show) {
  if (fillter && fillter->activeSelf() != show) fillter->SetActive(show);
}

bool MessageWindow::GetWindowActiveInHierarchy() {
  engine::GameObject* w = Window();
  return w && w->activeInHierarchy();
}

bool MessageWindow::StopsCamera() const {
  return isStopCamera && enabled() && window && window->activeInHierarchy();
}

const engine::MethodTable* MessageWindow::GetMethods() const {
  static const engine::MethodTable table(
      Behaviour::GetMethods(),
      {
          engine::Method("OpenTweenComplete", &MessageWindow::OpenTweenComplete),
          engine::Method("CloseTweenComplete", &MessageWindow::CloseTweenComplete),
          engine::Method("Open", &MessageWindow::Open),
          engine::Method("Close", &MessageWindow::Close),
      });
  return &table;
}

void MessageWindow::CollectAll(std::vector<engine::Ref<MessageWindow>>& out) {
  out.clear();
  engine::Tracked<MessageWindow>::ForEach([&](MessageWindow* w) { out.emplace_back(w); });
}
