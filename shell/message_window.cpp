/*
 * Opens and closes a dialog body by switching it active, with a scale or slide tween in between
 * where one is chosen. openFlag takes the request and either starts the tween or completes at
 * once; the two completion methods then run the callers' finish lists, and the tween reaches them
 * by name through GetMethods. Update counts down the automatic close, which comes back in as an
 * ordinary request. Apart from that, LateUpdate compares the bodies shown, using a running number
 * shared by the windows, and places or hides the dim.
 */
#include "shell/message_window.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/collider2d.h"
#include "engine/tween/tween.h"
#include "engine/ui/panel.h"
#include "engine/ui/texture_widget.h"
#include "engine/ui/ui_root.h"
#include "engine/ui/widget.h"
#include "framework/reset_static.h"
#include "shell/dialog_widgets.h"
#include "shell/main_manager.h"

namespace {

constexpr float kClosedScale = 0.1f;
constexpr float kOpenYClosed = 0.00001f;
// Both names must match entries in GetMethods, since the tween is given only the name to call.
constexpr const char* kOpenComplete = "OpenTweenComplete";
constexpr const char* kCloseComplete = "CloseTweenComplete";
// How dark the dim under a window over another draws.
constexpr float kDimAlpha = 0.45f;

// How many windows came to show so far.
struct ShownCount {
  std::uint64_t n = 0;
};

// An object counts as under itself, because the walk starts at its own transform.
bool IsUnder(const engine::GameObject* go, const engine::GameObject* ancestor) {
  for (const engine::Transform* t = &go->transform(); t; t = t->parent())
    if (t->gameObject() == ancestor) return true;
  return false;
}

// What a window's body shows: the lowest draw order of its widgets, and
// whether it holds anything a player taps (a collider).
struct BodyShows {
  int lowest = 0;
  bool widgets = false;
  bool tappable = false;
};

// An inactive object ends the walk for its whole subtree, while a disabled component is passed
// over alone.
void Walk(const engine::GameObject* go, BodyShows& shows) {
  if (!go->activeSelf()) return;
  for (const auto& c : go->components()) {
    if (!c->alive() || !c->enabled()) continue;
    if (const auto* w = dynamic_cast<const engine::ui::Widget*>(c.get())) {
      // The first widget sets the value outright, or the initial 0 would win over positive orders:
      // widgets at 12 and 10 give 12, then 10.
      shows.lowest = shows.widgets ? std::min(shows.lowest, w->drawOrder()) : w->drawOrder();
      shows.widgets = true;
    } else if (dynamic_cast<const engine::Collider2D*>(c.get()) ||
               dynamic_cast<const engine::Collider*>(c.get())) {
      shows.tappable = true;
    }
  }
  const engine::Transform& t = go->transform();
  for (int i = 0; i < t.childCount(); ++i) Walk(t.GetChild(i)->gameObject(), shows);
}

// A scene started alone has no app-wide manager: the filter is skipped.
void DisplayFillter(bool show) {
  if (MainManager* manager = MainManager::instance()) manager->DisplayFillter(show);
}

// None, and any number outside 1 to 6, completes at once without a tween.
bool Animated(MessageWindow::TweenType t) {
  int v = int(t);
  return v >= 1 && v <= 6;
}

// The slide's offset from the default position, per kind.
engine::Vector3 SlideOffset(MessageWindow::TweenType t) {
  using T = MessageWindow::TweenType;
  // The kind names the side where the body waits when closed: Slide_Right opens from x + 480 back
  // to the default position, and closes towards x + 480.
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
  // The target is the object holding this component, which need not be the body being moved.
  args.onCompleteTarget = self;
  return args;
}

}  // namespace

engine::GameObject* MessageWindow::Window() {
  if (!window) window = gameObject();
  return window.get();
}

bool MessageWindow::openFlag() {
  // Until a body is set, the own object stands in for it and its active state becomes the first
  // answer. Later calls return the last value asked for, even while the body is still closing.
  if (!window) {
    window = gameObject();
    openFlagValue = gameObject()->activeSelf();
  }
  return openFlagValue;
}

void MessageWindow::openFlag(bool value) {
  engine::GameObject* w = Window();
  openFlagValue = value;
  // The value is kept before this test, so a request that changes nothing is still remembered. A
  // body that is closing is still active, so a request to open it ends here.
  if (!w || w->activeSelf() == value) return;
  if (endMyFillter && (!value || !endMyFillterCloseOnlyFlag)) endMyFillter->SetActive(true);
  if (displayFillterActveFlag) DisplayFillter(true);
  if (engine::tween::IsRunning(w)) return;
  // The resting scale and position are read once, before the first tween. Read later, they could
  // be those of a closed body, such as a scale of 0.1.
  if (first) {
    first = false;
    defaultScale = w->transform().localScale();
    defaultPosition = w->transform().localPosition();
  }
  SetInvisibleObjects(false);
  if (value) {
    NoteShown();
    if (Animated(openTweenType))
      StartOpenTween(w);
    else
      OpenTweenComplete();
    // Switched on only after the tween's start values are set, so the body does not appear at its
    // resting place first. Without a tween the finish calls have already run, with the body still
    // inactive.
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
      // OpenY works with a fixed scale of 1, where Scale returns to defaultScale.
      t.set_localScale({1, kOpenYClosed, 1});
      args.easeType = EaseType::Linear;
      args.y = 1;
      engine::tween::ScaleTo(w, args);
      return;
    default:
      // With a default x of 20, Slide_Right starts at 500 and moves back to 20. Horizontal kinds
      // set only x as the goal, the others only y.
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
      // The same offset as for opening, now used as the goal: Slide_Down from y 0 ends at -800.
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
  // Entries added during the walk have run by now too, so clearing drops none uncalled.
  if (finishMethodClearFlag) list.clear();
}

void MessageWindow::OpenTweenComplete() {
  if (endMyFillter) endMyFillter->SetActive(false);
  RunFinishList(openFinishMethodList);
  SetInvisibleObjects(true);
  // Armed only once the window is fully open, so the tween's time is not counted. A time of 0
  // leaves automatic closing off, as UpdateAutoClose ignores a timer at or below 0.
  autoCloseTimer = autoCloseTime;
  DisplayFillter(false);
}

void MessageWindow::CloseTweenComplete() {
  fillterFlag(false);
  if (endMyFillter) endMyFillter->SetActive(false);
  // The finish calls run while the body is still active; it is switched off after them.
  RunFinishList(closeFinishMethodList);
  SetInvisibleObjects(false);
  if (engine::GameObject* w = Window()) w->SetActive(false);
  DisplayFillter(false);
}

void MessageWindow::UpdateAutoClose() {
  if (autoCloseTimer <= 0) return;
  autoCloseTimer -= engine::Time::deltaTime;
  if (autoCloseTimer <= 0) {
    // Zeroed before the request so that one expiry asks once: 0.02 left and a frame of 0.03 would
    // otherwise leave -0.01.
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

// A body not set yet counts as not shown here, whereas BodyShown falls back on the own object.
bool MessageWindow::StopsCamera() const {
  return isStopCamera && enabled() && window && window->activeInHierarchy();
}

const engine::MethodTable* MessageWindow::GetMethods() const {
  // One table serves all windows; it is built on the first call and extends the base class's
  // table.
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

bool MessageWindow::BodyShown() const {
  if (!alive() || !isActiveAndEnabled()) return false;
  const engine::GameObject* body = window ? window.get() : gameObject();
  return body->activeInHierarchy();
}

void MessageWindow::NoteShown() {
  // Numbers start at 1, so the initial 0 ranks below every window that has shown.
  shownOrder_ = ++ResetStatic<ShownCount>().n;
  seenHidden_ = false;
}

bool MessageWindow::OverAnother() const {
  // A window with a backdrop of its own dims with it.
  if (fillter) return false;
  const engine::GameObject* body = window ? window.get() : gameObject();
  bool over = false;
  engine::Tracked<MessageWindow>::ForEach([&](const MessageWindow* other) {
    // One that came to show since this frame's walk began is the newer.
    if (over || other == this || other->seenHidden_ || other->shownOrder_ >= shownOrder_) return;
    // A window inside this one's own body is part of it and not beneath it.
    if (other->BodyShown() && !IsUnder(other->gameObject(), body)) over = true;
  });
  return over;
}

void MessageWindow::UpdateDim() {
  if (!BodyShown()) {
    // Remembered so that the next frame with the body shown takes a new number. A window opened
    // through openFlag has its number already and takes no second one.
    seenHidden_ = true;
    ShowDim(false);
    return;
  }
  // Shown without a request (its body switched on directly): latest all the same.
  if (seenHidden_) NoteShown();
  ShowDim(OverAnother());
}

void MessageWindow::ShowDim(bool show) {
  BodyShows shows;
  if (show) Walk(window ? window.get() : gameObject(), shows);
  // One with nothing to tap is a plate or a passing notice, no window that
  // asks for the player.
  if (!show || !shows.widgets || !shows.tappable) {
    if (dim_ && dim_->activeSelf()) dim_->SetActive(false);
    return;
  }
  if (!dim_) {
    // Over the whole screen of the window's own interface root.
    auto* root = gameObject()->GetComponentInParent<engine::ui::UiRoot>();
    // Without an interface root there is no dim; the next LateUpdate tries again.
    if (!root) return;
    dim_ = dialog_widgets::Filter(root->gameObject(), gameObject()->name() + "Dim", 0, kDimAlpha);
  }
  // Right under the window's lowest widget, whatever panel the dim is in.
  auto* box = dim_->GetComponent<engine::ui::Widget>();
  const engine::ui::Panel* panel = box->panel();
  // The panel's share is taken off because the widget's depth counts within its panel: a lowest
  // order of 2010 in a panel of depth 2 gives 2010 - 1 - 2000 = 9. Worked out anew each frame, so
  // it follows changes in the body.
  const int depth = shows.lowest - 1 - (panel ? int(panel->depth) * 1000 : 0);
  box->depth = depth;
  if (!dim_->activeSelf()) dim_->SetActive(true);
}

void MessageWindow::OnDestroy() {
  // The dim is made on the interface root's object, so it has to be destroyed along with the
  // window.
  if (dim_) engine::Destroy(dim_.get());
}

void MessageWindow::CollectAll(std::vector<engine::Ref<MessageWindow>>& out) {
  out.clear();
  engine::Tracked<MessageWindow>::ForEach([&](MessageWindow* w) { out.emplace_back(w); });
}
