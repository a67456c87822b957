#pragma once
// TouchMessage: the click component of scene buttons. A click sends its list
// of (target, method name, text) by name, may load a scene through the scene
// loader, and plays the touch sound; a finger held on it repeats a second
// list. AnimationEvent sends the same kind of list from an animation event.
//
//   auto* touch = button->AddComponent<TouchMessage>();
//   touch->sendObjects.emplace_back(windowObject, "Close", "");
//   touch->nextSceneName = "Cage";

#include <functional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/messages.h"

// Plays the touch sound through the app-wide manager; nothing without one.
void PlayTouchSound();

class TouchMessage : public engine::Behaviour {
 public:
  class SendObject {
   public:
    engine::Ref<engine::GameObject> sendObject;
    std::string methodName;
    std::string stringParam;
    SendObject() = default;
    SendObject(engine::GameObject* target, std::string method, std::string param)
        : sendObject(target), methodName(std::move(method)), stringParam(std::move(param)) {}
  };

  // Raised on every touch-down; the town sets it to mark its shared flag
  // (StationaryMove.TouchMessage). Unset until the town registers it.
  static std::function<void()>& TouchDownHook();

  // ---- scene data
  std::vector<SendObject> sendObjects;
  std::string nextSceneName;
  bool nextSceneSame = false;
  bool sendObjectActivate = true;
  bool playSound = true;
  bool onClickFlag = true;
  bool onStationaryFlag = false;
  float stationaryTime = 1;
  float stationaryCount = 0;
  std::vector<SendObject> stationarySendObjects;

  // Walks `list` by index, re-reading its length (entries added by a
  // receiver are sent too); a missing target is skipped, an inactive one
  // activated first when `activate`.
  static void SendList(const std::vector<SendObject>& list, bool activate);

  // The toolkit's click: the click action while onClickFlag.
  void OnClick();
  // The click action whatever onClickFlag says: send, load, sound.
  void OnClickExecute();
  void ExecuteSendMessage(const std::vector<SendObject>& list) {
    SendList(list, sendObjectActivate);
  }

  void TouchEventDown();
  void TouchEventStationary();
  void TouchEventUp();

  // Points `button`'s taps at `method` of `target` (with `param`) alone,
  // giving the button a relay when it has none; nothing without a button.
  static void SendOnlyTo(engine::GameObject* button, engine::GameObject* target,
                         const std::string& method, const std::string& param = "");

  const engine::MethodTable* GetMethods() const override;
};

class AnimationEvent : public engine::Behaviour {
 public:
  std::vector<TouchMessage::SendObject> sendObjects;

  // Sends sendObjects, always activating inactive targets.
  void Event() { TouchMessage::SendList(sendObjects, true); }
  // Receivers for animation events that do nothing.
  void A() {}
  void B(int) {}
  void C(std::string) {}

  const engine::MethodTable* GetMethods() const override;
};
