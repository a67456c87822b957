#pragma once
// The button wheel: a ring of buttons on an ellipse seen slightly from
// above, turned by dragging sideways. The front button sits lowest and draws
// on top; after a release the wheel glides until one button stands in front.
// Each button carries a CircleRotationItem that hands presses and drags to
// the wheel and runs its click component on a tap.
//
//   wheel->itemList = {weekly, difficult, battle};   // ring order
//   wheel->SetAngleFromIndexLater(1);                // difficult in front next frame
//   wheel->onlyMode = true; wheel->onlyIndex = 1;    // a single button

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/ui/panel.h"
#include "engine/ui/sprite_widget.h"
#include "shell/touch_message.h"

class CircleRotationItem;

class CircleRotation : public engine::Behaviour {
 public:
  static constexpr float TwoPI = 6.2831855f;

  // ---- scene data
  std::vector<engine::Ref<CircleRotationItem>> itemList;
  float width = 50;
  float height = 15;
  float angle = 0;
  float speed = 0.01f;
  float autoSpeed = 0.05f;
  bool scale = false;
  float scaleScale = 1, scaleMin = 0.5f;
  bool gray = false;
  float grayScale = 1, grayMin = 0.5f;
  bool alpha = false;
  float alphaScale = 1, alphaMin = 0.5f;
  bool frontDisp = false;
  float frontAlphaScale = 2, frontAlphaMinus = 0.5f, frontAlphaMin = 0;
  bool autoMove = true;
  float forgiveAngle = 0.1f;
  bool onlyMode = false;
  int onlyIndex = -1;

  // ---- working state
  bool drag = false;
  float movePower = 0;
  bool targetCheck = false;
  std::vector<float> targetList;
  float targetAngle = 0;
  bool autoComplete = false;
  int setAngleFromIndex = -1;
  std::vector<CircleRotationItem*> itemSotrList;
  float sin = 0, cos = 0, value = 0;
  engine::Vector3 pos{};

  // The toolkit's press on the wheel: a press starts a new release cycle.
  void OnPress(bool pressed);
  // The toolkit's drag: the current touch's horizontal movement.
  void OnDrag();
  // Turns by `dx` pixels of horizontal drag; nothing in only mode.
  void Drag(float dx);
  // Brings list position `index` to the front on the next frame.
  void SetAngleFromIndexLater(int index) { setAngleFromIndex = index; }
  // Applies the pending request now against `itemCount`; keeps the request.
  void SetAngleFromIndex(int itemCount);
  void ChangeAutoMove() { autoMove = !autoMove; }
  // Keeps angle within -2pi..+2pi.
  void AngleCheck();
  // Places list item i at the angle of the given sine and cosine.
  void Calc(int i, float sinValue, float cosValue);

  void Update() override;
  const engine::MethodTable* GetMethods() const override;

 private:
  bool Visible(const CircleRotationItem* item) const;
  void Glide(int b, float spacing);
};

class CircleRotationItem : public engine::Behaviour {
 public:
  engine::Ref<CircleRotation> circleRotation;
  int index = 0;
  engine::Ref<engine::ui::Panel> panel;
  engine::Ref<engine::GameObject> scaleObject;
  engine::Ref<engine::ui::SpriteWidget> sprite;
  engine::Ref<engine::ui::SpriteWidget> frontDisp;
  bool set = false;
  engine::Ref<TouchMessage> touchMessage;

  // Handed to the wheel; nothing without one.
  void OnPress(bool pressed);
  void OnDrag();
  // Logs the tap and runs the click component's action once.
  void OnClick();

  const engine::MethodTable* GetMethods() const override;
};
