/*
 * Drives the result panel with two small sets of flags. ResultWindow keeps one pending flag, which
 * Open sets and the next update consumes, while Window uses openFlag for the wanted state and
 * tweenFinish for whether its scale tween has ended. The tweens report back by method name, so the
 * strings given to onComplete must match the names registered in GetMethods.
 */
#include "play/result_window.h"

#include "engine/core/messages.h"
#include "engine/core/time.h"
#include "engine/tween/tween.h"
#include "play/score.h"

namespace {
// The folded height used by the tweens, tiny but not zero. Init sets an exact 0, which Open
// replaces with this value before its tween begins.
constexpr float kCollapsed = 0.00001f;
}

void Window::ShowInvisible(bool show) {
  for (auto& o : tweenInvisibleObjects)
    if (o) o->SetActive(show);
}

void Window::Init() {
  if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
  transform().set_localScale({1, 0, 1});
  ShowInvisible(false);
}

void Window::Open() {
  // Passes only a panel that is closed and settled. openFlag alone would not do: Close clears it
  // at once, so a request during the closing tween would get through.
  if (openFlag || !tweenFinish) return;
  openFlag = true;
  tweenFinish = false;
  transform().set_localScale({1, kCollapsed, 1});
  engine::tween::TweenArgs args;
  args.y = 1;
  args.time = openCloseTime;
  args.easeType = engine::tween::EaseType::Linear;
  args.onComplete = "OpenTweenFinish";
  engine::tween::ScaleTo(gameObject(), args);
}

void Window::OpenTweenFinish() {
  ShowInvisible(true);
  // A finish that reopens or closes the panel still sees tweenFinish clear.
  if (openFinish) openFinish();
  // Sent after openFinish, so receivers see its effects. An entry with an empty method name is
  // skipped.
  for (const auto& m : completeMessages)
    if (m.receiver && !m.openCompleteSendMethod.empty())
      m.receiver->SendMessage(m.openCompleteSendMethod);
  tweenFinish = true;
}

void Window::Close() {
  if (!openFlag || !tweenFinish) return;
  openFlag = false;
  tweenFinish = false;
  engine::tween::TweenArgs args;
  args.y = kCollapsed;
  args.time = openCloseTime;
  args.easeType = engine::tween::EaseType::Linear;
  args.onComplete = "CloseTweenFinish";
  engine::tween::ScaleTo(gameObject(), args);
  // Hidden as the fold begins, whereas opening shows these objects only after its tween.
  ShowInvisible(false);
}

void Window::CloseTweenFinish() {
  // Repeated for objects that were shown again during the fold.
  ShowInvisible(false);
  for (const auto& m : completeMessages)
    if (m.receiver && !m.closeCompleteSendMethod.empty())
      m.receiver->SendMessage(m.closeCompleteSendMethod);
  tweenFinish = true;
}

const engine::MethodTable* Window::GetMethods() const {
  static const engine::MethodTable table(
      Behaviour::GetMethods(), {
                                   engine::Method("Init", &Window::Init),
                                   engine::Method("Open", &Window::Open),
                                   engine::Method("Close", &Window::Close),
                                   engine::Method("OpenTweenFinish", &Window::OpenTweenFinish),
                                   engine::Method("CloseTweenFinish", &Window::CloseTweenFinish),
                               });
  return &table;
}

void ResultWindow::InitOpenAnimation() {
  if (gameObject()->activeSelf()) {
    gameObject()->SetActive(false);
    if (Filter) Filter->SetActive(false);
  }
  if (resultLogo) resultLogo->set_alpha(0);
  // Drops a request not yet consumed; otherwise the next update would open the panel after this
  // reset.
  resultLogoFade = false;
  if (window) window->Init();
}

void ResultWindow::Open() {
  if (resultLogoFade) return;
  // Marks a pending open, whatever its name suggests.
  resultLogoFade = true;
  if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
  if (Filter && !Filter->activeSelf()) Filter->SetActive(true);
  engine::Time::timeScale = 1;
}

void ResultWindow::ResultFadeFinish() {
  // Read now, not when Open was called, so points added in between count. It takes currentValue,
  // not the eased workValue, which may still lag behind.
  if (scoreLabel && score) scoreLabel->set_text(std::to_string(score->currentValue));
  if (window) window->Open();
}

void ResultWindow::UpdateOpenAnimation() {
  if (!resultLogoFade) return;
  // Cleared before the call, so a request made while it runs is kept for the next update.
  resultLogoFade = false;
  ResultFadeFinish();
}

const engine::MethodTable* ResultWindow::GetMethods() const {
  static const engine::MethodTable table(
      Behaviour::GetMethods(),
      {
          engine::Method("InitOpenAnimation", &ResultWindow::InitOpenAnimation),
          engine::Method("Open", &ResultWindow::Open),
          engine::Method("ResultFadeFinish", &ResultWindow::ResultFadeFinish),
      });
  return &table;
}
