/*
 * The back picture's fill drains by the frame time, and when it is empty the number drops by one
 * and the fill returns to 1, so a full fill lasts about one second. On reaching 0 the listed
 * objects get their messages. FramesUntilDue foretells the frame of the next drop, and QuietFrame
 * keeps the draining going on the frames between.
 */
#include "board/count_down.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"

void CountDown::Init() {
  if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
  numberCurrent = numberStart;
  ShowNumber(numberStart);
}

void CountDown::End() {
  if (gameObject()->activeSelf()) gameObject()->SetActive(false);
}

void CountDown::ShowNumber(int n) {
  if (numberSprite) numberSprite->set_spriteName("num_" + std::to_string(n));
}

void CountDown::Awake() {
  engine::due::Add(this, life());
}

int CountDown::FramesUntilDue() const {
  if (!isActiveAndEnabled() || !backSprite) return kNever;
  const bool drains = (!frontObject || !frontObject->activeSelf()) && countDownFlag;
  float fill = backSprite->fillAmount;
  // Update tests the fill even while draining is held, so an empty one is due next frame.
  if (!drains) return fill > 0 ? kNever : 1;
  const float dt = engine::Time::deltaTime;
  if (dt <= 0) return 1;
  // Repeats Update's subtraction instead of dividing, so rounding agrees: a fill of 1 at 0.25 per
  // frame ends on the fourth.
  return engine::FramesUntil(600, [&] {
    fill -= dt;
    return fill <= 0;
  });
}

void CountDown::QuietFrame() {
  if (isActiveAndEnabled()) Update();
}

void CountDown::Update() {
  if (!backSprite) return;
  if ((!frontObject || !frontObject->activeSelf()) && countDownFlag)
    backSprite->fillAmount -= engine::Time::deltaTime;
  if (backSprite->fillAmount > 0) return;
  backSprite->fillAmount = 1;
  numberCurrent -= 1;
  ShowNumber(numberCurrent);
  if (numberCurrent != 0) return;
  // The targets may change the list; each entry present now is sent once.
  const std::vector<SendObject> targets = sendObjects;
  for (const SendObject& s : targets)
    if (engine::GameObject* go = s.sendObject.get())
      go->SendMessage(engine::MessageName(s.methodName), engine::Value(s.stringParam));
}

const engine::MethodTable* CountDown::GetMethods() const {
  static const engine::MethodTable table(
      Behaviour::GetMethods(),
      {engine::Method("Init", &CountDown::Init), engine::Method("End", &CountDown::End),
       engine::Method("CountDownStop", &CountDown::CountDownStop)});
  return &table;
}
