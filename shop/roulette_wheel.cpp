/*
 * Lays out a wheel of equal sectors, drops it into place, spins it and reads which sector stops
 * under the pointer. BeginBuild has to run before Lay, which copies the template once per face and
 * starts the falls; FallTweenEnd counts these down and arms the wheel. BeginSpin then sets the
 * speed and the distance, and Update steps the spin until the speed is used up and OnStop runs.
 * Lay and the spin share the same sector starts, so the picture and the reading agree on the
 * bounds.
 */
#include "shop/roulette_wheel.h"

#include <cmath>

#include "engine/core/random.h"
#include "engine/tween/tween.h"

namespace {

using engine::tween::EaseType;

// fmod keeps the sign, so -30 becomes 330 by the first correction. The second catches a tiny
// negative such as -0.000001, which rounds to exactly 360 once 360 is added in float.
float Normalized(float degrees) {
  float a = std::fmod(degrees, 360.0f);
  if (a < 0) a += 360;
  if (a >= 360) a -= 360;
  return a;
}

}  // namespace

// ---- the sector view

void RouletteTarget::Update() {
  if (engine::GameObject* icon = itemObject.get()) icon->transform().set_eulerAngles({0, 0, 0});
}

// Points the copy at its own children; otherwise Lay would write pictures and amounts into the
// template's widgets.
void RouletteTarget::OnCloned(const engine::CloneMap& map) {
  itemObject = map.Map(itemObject);
  itemSprite = map.Map(itemSprite);
  itemNum = map.Map(itemNum);
  frameSprite = map.Map(frameSprite);
}

// ---- the draws and the layout arithmetic

namespace roulette {

// The shrinking sum makes each row's chance its weight over the total. With {1, 1, 2} row 0 has
// 1/4, row 1 has 3/4 * 1/3 = 1/4, and row 2 takes what is left.
int DrawRow(const std::vector<int>& weights) {
  int sum = 0;
  for (int w : weights) sum += w;
  for (size_t m = 0; m < weights.size(); ++m) {
    const int r = sum > 0 ? engine::Random::Range(0, sum) : 0;
    if (r < weights[m]) return int(m);
    sum -= weights[m];
  }
  return 0;
}

std::optional<int> DrawSector(const std::vector<int>& weights) {
  int sum = 0;
  for (int w : weights) sum += w;
  for (size_t i = 0; i < weights.size(); ++i) {
    const int r = sum > 0 ? engine::Random::Range(0, sum) : 0;
    // For weights of zero or more, the last positive one equals the remaining sum, so r is below
    // it and the draw ends there at the latest.
    if (r < weights[i]) return int(i);
    sum -= weights[i];
  }
  return std::nullopt;
}

float SectorAngle(int i, int n, float u) {
  const float p = 100.0f / float(n);
  return (p * float(i) + p * u) * 3.6f;
}

float ToRoundDown(float value, int decimals) {
  const double scale = std::pow(10.0, decimals);
  return float(std::trunc(double(value) * scale) / scale);
}

std::string AmountText(int amount) {
  std::string text;
  if (amount >= 1) text.append("x").append(std::to_string(amount));
  return text;
}

std::vector<float> SectorStarts(int n) {
  std::vector<float> starts;
  float c = 0;
  for (int j = 0; j < n; ++j) {
    starts.push_back(c);
    c += 1.0f / float(n);
  }
  return starts;
}

// The board turns toward smaller angles, so the fraction is mirrored: 90 degrees reads as 0.75.
// Anything under 0.1 degree truncates to 0 and reads as 0, which keeps the result below 1.
float PointerFraction(float boardAngle) {
  const float a = ToRoundDown(Normalized(boardAngle), 1);
  return a == 0 ? 0 : 1 - a / 360;
}

int SectorAt(float d, const std::vector<float>& starts) {
  int found = 0;
  const int n = int(starts.size());
  for (int j = 0; j < n; ++j) {
    const float end = j + 1 == n ? 1.0f : starts[size_t(j)] + 1.0f / float(n);
    // The scan goes on after a match so that the later sector wins: with four sectors, d = 0.25
    // fits both 0 and 1 and gives 1. An empty list gives 0.
    if (starts[size_t(j)] <= d && d <= end) found = j;
  }
  return found;
}

}  // namespace roulette

// ---- the wheel

void RouletteWheel::set_rouletteFlag(bool value) {
  RouletteFlag = value;
  if (!value) return;
  rotSpeedBuff = rotSpeed;
  minusSpeed = -rotSpeed / rotFrame;
}

float RouletteWheel::GetEqualPercentage(float value) const {
  return targetList.empty() ? value : value / float(targetList.size());
}

void RouletteWheel::SendCat(const char* method, const engine::Value& value) const {
  if (engine::GameObject* cat = catIconSprite.get())
    cat->SendMessage(engine::MessageName(method), value);
}

void RouletteWheel::BeginBuild() {
  if (RouletteTarget* base = targetBase.get()) base->gameObject()->SetActive(true);
  fallCount = 0;
  rouletteOkFlag = false;
  // Wobble and ReturnFinger both measure from this angle, so it has to be read while the pointer
  // is at rest.
  if (engine::GameObject* f = finger.get()) fingerRotZ = f->transform().localEulerAngles().z;
  for (auto& t : targetList)
    if (RouletteTarget* view = t.get()) engine::Destroy(view->gameObject());
  targetList.clear();
}

void RouletteWheel::Lay(const std::vector<Face>& faces) {
  RouletteTarget* base = targetBase.get();
  if (!base) return;
  const int n = int(faces.size());
  starts_ = roulette::SectorStarts(n);
  // Kept as the icons' normal size, which the spin multiplies by 1.5 for the sector under the
  // pointer and restores for the others.
  if (base->itemObject) iconScale_ = base->itemObject->transform().localScale();
  const int baseDepth = base->frameSprite ? base->frameSprite->depth : 0;
  engine::Transform* parent = base->transform().parent();
  for (int j = 0; j < n; ++j) {
    const Face& f = faces[size_t(j)];
    RouletteTarget* t = engine::Instantiate(base, parent);
    t->gameObject()->set_name(std::string("Target").append(std::to_string(j + 1)));
    t->transform().set_localPosition(base->transform().localPosition());
    t->transform().set_localScale(base->transform().localScale());
    t->transform().set_localEulerAngles(base->transform().localEulerAngles());
    BuyDiamondWindow::SetSpriteName(t->itemSprite.get(), f.category, f.itemId, f.hide);
    const float c = starts_[size_t(j)];
    const float end = j + 1 == n ? 1.0f : c + 1.0f / float(n);
    if (engine::ui::SpriteWidget* wedge = t->frameSprite.get()) {
      // Each wedge is filled from the top to its own end, not from its start, so later ones must
      // lie deeper. Four sectors fill 0.25, 0.5, 0.75 and 1, and each shows only the quarter the
      // earlier ones leave uncovered.
      wedge->depth = baseDepth - 1 - j;
      wedge->type = engine::ui::SpriteWidget::Type::Filled;
      wedge->fillDirection = engine::ui::FillDirection::Radial360;
      wedge->invert = true;  // from the top, counter-clockwise
      wedge->fillAmount = end;
      if (f.color) wedge->color = *f.color;
    }
    if (engine::ui::Label* label = t->itemNum.get())
      label->set_text(roulette::AmountText(f.amount));
    if (engine::GameObject* icon = t->itemObject.get()) {
      // Middle of the sector, with 90 added so that 0 lies at the top, turned into radians. Sector
      // 0 of 4 gives 0.125 * 360 + 90 = 135 degrees, up and to the left.
      const float deg = ((c + 0.5f / float(n)) * 360 + 90) * float(M_PI) / 180;
      icon->transform().set_localPosition({distance * std::cos(deg), distance * std::sin(deg), 0});
    }
    t->gameObject()->SetActive(true);
    targetList.emplace_back(t);
  }
  base->gameObject()->SetActive(false);
  for (int j = 0; j < n; ++j) {
    RouletteTarget* t = targetList[size_t(j)].get();
    // Sectors land one after another: with a fall of 2 s and steps of 0.1 s, the tenth lands after
    // 3 s.
    const float delay = float(j + 1) * FallDelay;
    if (t->itemSprite) FallTween(t->itemSprite->gameObject(), delay, true);
    if (t->itemNum) FallTween(t->itemNum->gameObject(), delay, true);
  }
  FallTween(board.get(), 0, false);
  FallTween(finger.get(), 0, false);
  FallTween(catIconHolder.get(), 0, false);
  SendCat("ChangeCatCage");
  SendCat("SetDefaultScale");
  SendCat("ChangeMotion", engine::Value(MotionSleep));
  for (auto& t : targetList)
    if (t && t->itemObject) t->itemObject->transform().set_localScale(iconScale_);
}

// The height on entry is where the object lands, so it is read before the object is lifted. A
// missing object is not counted, which keeps fallCount equal to the tweens that will report back.
void RouletteWheel::FallTween(engine::GameObject* go, float delay, bool bounce) {
  if (!go) return;
  ++fallCount;
  engine::Vector3 p = go->transform().localPosition();
  const float y = p.y;
  p.y = FallTop;
  go->transform().set_localPosition(p);
  engine::tween::TweenArgs args;
  args.y = y;
  args.time = FallTime;
  args.delay = delay;
  args.isLocal = true;
  args.easeType = bounce ? EaseType::EaseOutBounce : EaseType::EaseOutBack;
  args.onComplete = "FallTweenEnd";
  args.onCompleteTarget = gameObject();
  engine::tween::MoveTo(go, args);
}

void RouletteWheel::FallTweenEnd() {
  if (--fallCount <= 0) {
    fallCount = 0;
    // A wheel without sectors still drops its board and pointer but is not armed.
    rouletteOkFlag = !targetList.empty();
  }
}

void RouletteWheel::BeginSpin(std::optional<float> drawnAngle) {
  SendCat("ChangeMotion", engine::Value(MotionRun));
  SendCat("SetDirection", engine::Value(1.0f));
  rotSpeed = rotSpeedBuff = 20;
  RouletteFlag = true;
  minusSpeed = -20 / rotFrame;
  if (drawnAngle) rotPrizeZ = *drawnAngle;
  rotTotal = 0;
  minusStart = false;
  const float z0 = board ? board->transform().localEulerAngles().z : 0;
  // The board turns from z0 by the target, 20 more in the line-up turn of SpinStep, and about 2990
  // while slowing. With 230 that makes drawn + z0 + 3240, nine full turns plus the drawn angle, so
  // z0 cancels. A drawn 112.5 stops at 247.5 and reads as 0.3125, inside sector 2 of 8. The 230
  // fits only a speed of 20 and a rotFrame of 300.
  rotPrizeZ += z0 + 230;
}

void RouletteWheel::Update() {
  UpdateDisplay();
  if (RouletteFlag) SpinStep();
}

void RouletteWheel::SpinStep() {
  engine::GameObject* b = board.get();
  if (!b) return;
  auto turn = [&](float degrees) {
    engine::Vector3 e = b->transform().localEulerAngles();
    e.z -= degrees;
    b->transform().set_localEulerAngles(e);
  };
  turn(rotSpeed);
  rotTotal += rotSpeed;
  const float a = roulette::ToRoundDown(Normalized(b->transform().localEulerAngles().z), 1);
  const float d = roulette::PointerFraction(a);
  const int before = targetNo;
  targetNo = roulette::SectorAt(d, starts_);
  for (size_t j = 0; j < targetList.size(); ++j)
    if (RouletteTarget* t = targetList[j].get(); t && t->itemObject)
      t->itemObject->transform().set_localScale(int(j) == targetNo ? iconScale_ * 1.5f
                                                                   : iconScale_);
  if (rotTotal >= rotPrizeZ) {
    if (!minusStart) {
      minusStart = true;
      // Cancels the overshoot of whole 20 degree frames. With a target of 345, frame 18 reaches
      // 360, 15 too far, so 5 more are turned and slowing starts exactly 20 past the target.
      turn(rotSpeed - (rotTotal - rotPrizeZ));
    }
    rotSpeed += minusSpeed;
  }
  if (rotSpeed <= 0) {
    RouletteFlag = false;
    rouletteOkFlag = false;
    engine::Vector3 e = b->transform().localEulerAngles();
    // Uses the truncated angle that targetNo was read from, so the resting board matches the
    // reported sector.
    e.z = a == 0 ? 360 : a;
    b->transform().set_localEulerAngles(e);
    SendCat("ChangeMotion", engine::Value(MotionSleep));
    // Called last, with the flags already down, and followed by a return so that the stop causes
    // no wobble.
    OnStop();
    return;
  }
  // One third of 20 is reached after about 200 of the 300 slowing frames.
  if (rotSpeed <= rotSpeedBuff / 3) {
    SendCat("ChangeMotion", engine::Value(MotionWalk));
    SendCat("SetDirection", engine::Value(1.0f));
  }
  if (targetNo != before) Wobble();
}

void RouletteWheel::Wobble() {
  engine::GameObject* f = finger.get();
  if (!f) return;
  // The floor of 1 keeps the divisions below finite near the stop. At speed 20 the minimums hold,
  // 10 degrees in 0.05 s; at speed 1 the kick grows to 25 degrees in 0.2 s.
  const float v = std::max(rotSpeed, 1.0f);
  engine::tween::TweenArgs args;
  args.z = fingerRotZ + std::max(fingerMove / v, moveMin);
  args.time = std::max(fingerTime / v, timeMin);
  args.isLocal = true;
  args.easeType = EaseType::EaseOutBack;
  args.onComplete = "ReturnFinger";
  args.onCompleteTarget = gameObject();
  engine::tween::RotateTo(f, args);
}

void RouletteWheel::ReturnFinger() {
  engine::GameObject* f = finger.get();
  if (!f) return;
  const float v = std::max(rotSpeed, 1.0f);
  engine::tween::TweenArgs args;
  args.z = fingerRotZ;
  args.time = std::max(fingerTime / v, timeMin);
  args.isLocal = true;
  args.easeType = EaseType::EaseOutBack;
  engine::tween::RotateTo(f, args);
}

void RouletteWheel::ShowPanel() {
  if (engine::GameObject* panel = activeFalseObject.get()) {
    panel->SetActive(true);
    // EndAnime leaves the panel squashed to height 0, so the scale must be restored before it can
    // be seen again.
    panel->transform().set_localScale({1, 1, 1});
  }
  if (engine::GameObject* filter = fillterPanelObject.get()) filter->SetActive(true);
  if (engine::GameObject* b = board.get()) b->transform().set_eulerAngles({0, 0, 0});
}

void RouletteWheel::HidePanel() {
  if (engine::GameObject* panel = activeFalseObject.get()) panel->SetActive(false);
  if (engine::GameObject* filter = fillterPanelObject.get()) filter->SetActive(false);
}

void RouletteWheel::ShowResult(BuyDiamondWindow::Category category, int itemId, int amount) {
  BuyDiamondWindow::SetSpriteName(getItemSprite.get(), category, itemId, false);
  if (engine::ui::Label* l = getItemNumLabel.get()) l->set_text(roulette::AmountText(amount));
  if (MessageWindow* w = getItemWindow.get()) w->Open();
}

void RouletteWheel::EndAnime() {
  engine::GameObject* panel = activeFalseObject.get();
  // Without a panel there is no tween to call EndFinish, so it is called directly and OnEndFinish
  // still runs.
  if (!panel) {
    EndFinish();
    return;
  }
  engine::tween::TweenArgs args;
  args.y = 0;
  args.time = 0.5f;
  args.easeType = EaseType::EaseInBack;
  args.onComplete = "EndFinish";
  args.onCompleteTarget = gameObject();
  engine::tween::ScaleTo(panel, args);
}

void RouletteWheel::EndFinish() {
  HidePanel();
  OnEndFinish();
}

void RouletteWheel::Change3D() {
  // A reference into storage supplied by the derived class, so flipping it here changes the kept
  // setting.
  bool& flag = Board3DFlag();
  flag = !flag;
  if (engine::GameObject* b = board.get())
    b->transform().set_eulerAngles(flag ? board3DRot : engine::Vector3{0, 0, 0});
  if (engine::GameObject* f = finger.get())
    f->transform().set_localPosition(flag ? finger3DPos : finger2DPos);
  if (engine::GameObject* bl = baloon.get())
    bl->transform().set_localPosition(flag ? baloon3DPos : baloon2DPos);
  if (engine::GameObject* c = catIconHolder.get())
    c->transform().set_localPosition(flag ? cat3DPos : cat2DPos);
}

const engine::MethodTable* RouletteWheel::GetMethods() const {
  using W = RouletteWheel;
  // The tweens find their callbacks here by name. A name missing from the table would leave
  // FallTweenEnd uncalled and the wheel unarmed.
  static const engine::MethodTable table(
      Behaviour::GetMethods(),
      {engine::Method("FallTweenEnd", &W::FallTweenEnd),
       engine::Method("ReturnFinger", &W::ReturnFinger), engine::Method("EndAnime", &W::EndAnime),
       engine::Method("EndFinish", &W::EndFinish), engine::Method("Change3D", &W::Change3D)});
  return &table;
}
