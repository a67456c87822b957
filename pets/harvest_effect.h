#pragma once
// The house's flying icons: a pool of items that fly from a spot to the box
// button, to the coin counter or rise in place, one to ten per request with a
// short stagger; coins carried by the first icon reach the counter when it
// lands.
//
//   if (HarvestEffect* fx = HarvestEffect::Instance())
//     fx->SetHarvestEffect(7, Linear, EaseOutBack, HarvestEffect::EffectType::Coin, "coin", 0,
//                          false, at, {0, 0, 0}, 0.5f, nullptr, 73, "");

#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/tween/easing.h"

namespace engine::ui {
class SpriteWidget;
class Label;
}  // namespace engine::ui

class HarvestEffectItem : public engine::Behaviour {
 public:
  engine::Ref<engine::ui::SpriteWidget> sprite;
  engine::Ref<engine::ui::Label> num;
  std::function<void()> finishAction;
  int coinNum = 0;

  // The move tween's landing: free again, the action run, the coins handed
  // to the header.
  void EffectEnd();
  void OnCloned(const engine::CloneMap& map) override;
  const engine::MethodTable* GetMethods() const override;
};

class HarvestEffect : public engine::Behaviour {
 public:
  enum class EffectType { Box = 0, Coin = 1, Up = 2 };
  static constexpr int CreateNum = 99, HarvestNum = 10, GrowNum = 10;
  static constexpr float TweenTime = 0.5f, NumOnlyTweenTime = 1.0f, DelayTime = 0.05f;
  static constexpr float XRand = 30, YRand = 0, XPosRand = 10, YPosRand = 10;
  static constexpr float UpHeight = 0.125f, SideScale = 0.0025f;

  // ---- scene data
  engine::Ref<HarvestEffectItem> itemBase;
  engine::Ref<engine::GameObject> coinObject, boxObject;

  std::vector<engine::Ref<HarvestEffectItem>> itemList;

  static HarvestEffect* Instance();

  // True when every requested icon flew at once. Without a free item ten
  // are added and the request made again (false); false when none could be
  // added.
  bool SetHarvestEffect(int count, engine::tween::EaseType moveEase,
                        engine::tween::EaseType scaleEase, EffectType type,
                        const std::string& spriteName, int shownNumber, bool numberOnly,
                        engine::Vector3 start, engine::Vector3 startScale, float tweenTime,
                        std::function<void()> finishAction, int coinNum,
                        const std::string& atlasName);
  void SetHarvestEffectNumOnly(engine::Vector3 start, engine::Vector3 startScale, int shownNumber);
  // Adds `count` clones of the template; none without one.
  void Create(int count);

  void Start() override;
  void OnDestroy() override;
};
