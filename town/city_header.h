#pragma once
// The town's top bar: coins rolling toward the saved count (less the coins
// still flying to it), diamonds less the pre-stage window's reservation, the
// level and its exp bar, and in "Cage" only the fortune, market, nursery and
// starter-mission badges. The same component in another scene hides its
// town-only parts.
//
//   CityHeader::AddMinusCoin(reward);    // the coins fly first
//   CityHeader::AddMinusCoin(-reward);   // landed: the counter rolls up
//   cityHeader->diamondDummy += price;   // an unstocked booster ticked

#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite_widget.h"

class CityHeader : public engine::Behaviour {
 public:
  static constexpr int DispFrame = 60;

  // What the bars ask of the house and the nursery, which live above the
  // town; each answers false (or does nothing) until the house registers it.
  struct Links {
    std::function<bool()> babyroomCheckLevel;  // BabyroomManager::CheckLevel
    std::function<bool()> babyroomInitial;     // BabyroomManager::Initial
    std::function<int()> loveMaxAnimalNo;      // AnimalSelectWindow::LoveMaxAnimalNo
    std::function<void()> openNoLifeWindow;    // CageWindowManager::OpenNoLifeWindow
  };
  // Back to none at the engine reset.
  static Links& links();

  // Coins held back from the counter while flying icons carry them; 0 at
  // reset and whenever a header starts. A landing icon passes a negative amount.
  static int& MinusCoin();
  static void AddMinusCoin(int minusCoin) { MinusCoin() += minusCoin; }

  // ---- shown state
  int dispCoin = 0;
  int coinNumPrev = 0;
  int addNum = 0;
  bool isCageScene = false;
  // Diamonds reserved by the pre-stage window, and the part shown so far.
  int diamondDummy = 0;
  int diamondDummyNow = 0;

  // ---- scene data (any may be missing)
  std::vector<engine::Ref<engine::ui::Label>> coinNumList;
  engine::Ref<engine::ui::Label> diamondNum, diamondNumDummy;
  engine::Ref<engine::ui::Label> levelLabel, expLabel;
  engine::Ref<engine::ui::SpriteWidget> expMeter, loveMaxFlag;
  engine::Ref<engine::GameObject> expObject, coinObject, animalObject, collectionObject;
  engine::Ref<engine::ui::SpriteWidget> _fortueEffectSprite;
  engine::Ref<engine::ui::Label> _fortueEffectLabel;
  engine::Ref<engine::GameObject> _fortuneStandbyButton, _marketButton;
  engine::Ref<engine::GameObject> babyroomButton, babyroomNotice, babyroomNameObject;
  engine::Ref<engine::ui::Label> babyroomTimeLabel;
  engine::Ref<engine::GameObject> missionButton, showroomButton, showroomNotice;

  // Loads the nursery scene; bound to the nursery button.
  void ClickBabyroomButton();

  void Start() override;
  void Update() override;
  const engine::MethodTable* GetMethods() const override;

 private:
  void UpdateCoin();
  void UpdateDiamond();
  void UpdateLevel();
  void UpdateCageParts();
  void SetBabyroomButton();
};
