/*
 * Latches a tap for polling through GetClick and turns it into either a screen change or a round
 * of messages.
 */
#include "shell/touch_utility.h"

#include "framework/global.h"
#include "shell/touch_message.h"

bool TouchUtility::GetClick() {
  bool was = isClick;
  isClick = false;
  return was;
}

void TouchUtility::Awake() {
  if (name.empty()) name = gameObject()->name();
}

void TouchUtility::OnClick() {
  // With limit 1, the first click lowers it to 0 and the second leaves here, before the flag is
  // set.
  if (limit == 0) return;
  if (limit > 0) --limit;
  isClick = true;
  if (scene != SceneManager::Scene::None) {
    if (SceneManager* switcher = Global::scene.get()) switcher->SceneChange(scene);
    // A screen change replaces both the messages and the touch sound.
    return;
  }
  for (const SendTarget& t : sendTargets)
    if (t.target && !t.methodName.empty())
      t.target->SendMessage(t.methodName, engine::Value(static_cast<engine::Object*>(this)));
  if (playSound) PlayTouchSound();
}

const engine::MethodTable* TouchUtility::GetMethods() const {
  static const engine::MethodTable table(Behaviour::GetMethods(),
                                         {engine::Method("OnClick", &TouchUtility::OnClick)});
  return &table;
}
