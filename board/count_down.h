#pragma once
// A number counted down once a second, shown as a picture ("num_3"), with a
// fill that drains between numbers; at 0 it sends its list of methods by
// name once, then keeps counting below 0 until stopped or hidden.
//
//   countDown->numberStart = 3;
//   countDown->sendObjects.push_back({target, "TimeUp", ""});
//   countDown->gameObject()->SetActive(true);   // Init runs on enable

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/due.h"
#include "engine/ui/sprite_widget.h"

class CountDown : public engine::Behaviour, public engine::DueSource {
 public:
  struct SendObject {
    engine::Ref<engine::GameObject> sendObject;
    std::string methodName;
    std::string stringParam;
  };

  engine::ui::SpriteWidget* backSprite = nullptr;
  engine::ui::SpriteWidget* numberSprite = nullptr;
  int numberStart = 0;
  int numberCurrent = 0;
  bool countDownFlag = true;
  engine::GameObject* frontObject = nullptr;  // while active the fill holds
  std::vector<SendObject> sendObjects;

  void Init();
  void End();
  void CountDownStop() { countDownFlag = false; }

  void Awake() override;
  void OnEnable() override { Init(); }
  void Update() override;
  // Fast-forward: due at each change of number; the drain between is quiet.
  int FramesUntilDue() const override;
  void QuietFrame() override;
  const engine::MethodTable* GetMethods() const override;

 private:
  void ShowNumber(int n);
};
