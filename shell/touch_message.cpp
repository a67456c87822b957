/*
 * Turns clicks, held touches and animation events into messages sent by method name. OnClick is
 * the gated way into OnClickExecute, which sends its list, then asks for a scene load, then plays
 * the sound. A held touch adds frame time to stationaryCount until the second list is due, and
 * lifting the finger clears that count. Click, hold and AnimationEvent lists all go out through
 * SendList.
 */
#include "shell/touch_message.h"

#include "engine/core/scenes.h"
#include "engine/core/time.h"
#include "framework/reset_static.h"
#include "shell/main_manager.h"
#include "shell/scene_manager2.h"

namespace {

struct Statics {
  std::function<void()> touchDownHook;
};

}  // namespace

void PlayTouchSound() {
  if (MainManager* manager = MainManager::instance())
    manager->PlaySound(MainManager::Sound("TouchSound"));
}

std::function<void()>& TouchMessage::TouchDownHook() {
  return ResetStatic<Statics>().touchDownHook;
}

void TouchMessage::SendList(const std::vector<SendObject>& list, bool activate) {
  // A receiver may append to the list: its length is read before each entry
  // and each entry copied before its send.
  for (std::size_t i = 0; i < list.size(); ++i) {
    SendObject entry = list[i];
    engine::GameObject* target = entry.sendObject.get();
    if (!target) continue;
    if (activate && !target->activeSelf()) target->SetActive(true);
    target->SendMessage(entry.methodName, engine::Value(entry.stringParam));
  }
}

void TouchMessage::SendOnlyTo(engine::GameObject* button, engine::GameObject* target,
                              const std::string& method, const std::string& param) {
  if (!button) return;
  auto* touch = button->GetComponent<TouchMessage>();
  if (!touch) touch = button->AddComponent<TouchMessage>();
  // Entries already on the button are dropped, so one tap sends one message. Other settings of an
  // existing component, such as nextSceneName and playSound, stay in force.
  touch->sendObjects.clear();
  touch->sendObjects.emplace_back(target, method, param);
}

void TouchMessage::OnClick() {
  if (onClickFlag) OnClickExecute();
}

void TouchMessage::OnClickExecute() {
  ExecuteSendMessage(sendObjects);
  // Read after the sends, so a receiver that changes these fields decides which scene loads.
  // nextSceneSame wins when both are set.
  if (nextSceneSame)
    SceneManager2::Load(engine::Scenes::GetActiveSceneName());
  else if (!nextSceneName.empty())
    SceneManager2::Load(nextSceneName);
  if (playSound) PlayTouchSound();
}

void TouchMessage::TouchEventDown() {
  if (auto& hook = TouchDownHook()) hook();
}

void TouchMessage::TouchEventStationary() {
  if (!onStationaryFlag) return;
  stationaryCount += engine::Time::unscaledDeltaTime;
  if (stationaryCount >= stationaryTime) {
    // Starts again from zero, so overshoot is not carried over: with stationaryTime 1 and frames
    // of 0.3 s, the list goes out on the fourth frame at 1.2 s and the extra 0.2 s is dropped.
    stationaryCount = 0;
    ExecuteSendMessage(stationarySendObjects);
  }
}

void TouchMessage::TouchEventUp() {
  // Without this, 0.6 s left from a short hold would make the next one fire after 0.4 s.
  stationaryCount = 0;
}

const engine::MethodTable* TouchMessage::GetMethods() const {
  static const engine::MethodTable table(
      Behaviour::GetMethods(),
      {
          engine::Method("OnClick", &TouchMessage::OnClick),
          engine::Method("OnClickExecute", &TouchMessage::OnClickExecute),
          engine::Method("TouchEventDown", &TouchMessage::TouchEventDown),
          engine::Method("TouchEventStationary", &TouchMessage::TouchEventStationary),
          engine::Method("TouchEventUp", &TouchMessage::TouchEventUp),
      });
  return &table;
}

const engine::MethodTable* AnimationEvent::GetMethods() const {
  static const engine::MethodTable table(Behaviour::GetMethods(),
                                         {
                                             engine::Method("Event", &AnimationEvent::Event),
                                             engine::Method("A", &AnimationEvent::A),
                                             engine::Method("B", &AnimationEvent::B),
                                             engine::Method("C", &AnimationEvent::C),
                                         });
  return &table;
}
