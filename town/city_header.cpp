/*
 * Copies the save record into the top bar every frame. Start sets the counter to the saved coins
 * and decides by the scene's name which parts may show; Update then rolls coins and diamonds in
 * steps and refreshes the level, and in "Cage" the badges too. Coins in flight and the links to
 * the house are shared by all headers through ResetStatic.
 */
#include "town/city_header.h"

#include <algorithm>
#include <string>

#include "engine/core/scenes.h"
#include "engine/ui/shown.h"
#include "framework/reset_static.h"
#include "shell/scene_manager2.h"
#include "shop/diamond_shop.h"
#include "state/save_data.h"
#include "town/city_mission_manager.h"
#include "town/exhibition_sale_manager.h"

namespace {
using engine::ui::Show;
struct Held {
  int minusCoin = 0;
};

// Calling an empty std::function would throw, so a link that isn't registered counts as false.
bool Ask(const std::function<bool()>& step) {
  return step && step();
}
}  // namespace

CityHeader::Links& CityHeader::links() {
  return ResetStatic<Links>();
}

int& CityHeader::MinusCoin() {
  return ResetStatic<Held>().minusCoin;
}

void CityHeader::ClickBabyroomButton() {
  SceneManager2::Load("BabyRoom");
}

// Run at Start and again each frame while the button is off, so it appears once the link answers
// true. When it is on, UpdateCageParts no longer asks.
void CityHeader::SetBabyroomButton() {
  Show(babyroomButton, isCageScene && Ask(links().babyroomCheckLevel));
  Show(babyroomNotice, isCageScene && Ask(links().babyroomInitial));
}

void CityHeader::Start() {
  MinusCoin() = 0;
  // Starting both at the saved count keeps the bar from rolling up from 0.
  if (const SaveData* owner = SaveData::instance()) dispCoin = coinNumPrev = owner->data.coinNum;
  isCageScene = engine::Scenes::GetActiveSceneName() == "Cage";
  for (auto* part : {&expObject, &coinObject, &animalObject, &collectionObject,
                     &_fortuneStandbyButton, &_marketButton})
    Show(*part, isCageScene);
  Show(_fortueEffectSprite, isCageScene);
  Show(showroomButton, false);
  SetBabyroomButton();
  const SaveData* owner = SaveData::instance();
  const bool missions = owner && (DiamondShop::MissionFlag() || owner->data.isStartMission);
  Show(missionButton, isCageScene && missions &&
                          !CityMissionManager::CheckReceive(CityMissionManager::MissionType::All));
}

// The step is fixed when the target changes: a sixtieth of the distance, rounded down, at least 1.
// A rise of 6000 takes 60 frames of 100, but 119 gives step 1 and takes 119 frames. The min and
// max stop the last step at the target. Like the other helpers, it relies on Update having checked
// the record.
void CityHeader::UpdateCoin() {
  const SaveData* owner = SaveData::instance();
  const int target = owner->data.coinNum - MinusCoin();
  const bool changed = target != coinNumPrev;
  if (changed) coinNumPrev = target;
  if (dispCoin < target) {
    if (changed) addNum = (target - dispCoin) / DispFrame;
    if (addNum <= 0) addNum = 1;
    dispCoin = std::min(dispCoin + addNum, target);
  } else if (dispCoin > target) {
    if (changed) addNum = (dispCoin - target) / DispFrame;
    if (addNum <= 0) addNum = 1;
    dispCoin = std::max(dispCoin - addNum, target);
  }
  for (const auto& label : coinNumList)
    if (label) label->set_text(std::to_string(dispCoin));
}

void CityHeader::UpdateDiamond() {
  const SaveData* owner = SaveData::instance();
  // Also true while the shown part is still counting back to 0. The frame that reaches 0 still
  // uses the dummy label; the next one swaps the labels back.
  if (diamondDummyNow != diamondDummy || diamondDummy != 0) {
    if (diamondDummyNow < diamondDummy)
      ++diamondDummyNow;
    else if (diamondDummyNow > diamondDummy)
      --diamondDummyNow;
    const std::string shown = std::to_string(owner->data.diamondPoint - diamondDummyNow);
    // A bar without a dummy label shows the reservation on its own label.
    if (diamondNumDummy) {
      Show(diamondNumDummy, true);
      Show(diamondNum, false);
      diamondNumDummy->set_text(shown);
    } else if (diamondNum) {
      diamondNum->set_text(shown);
    }
    return;
  }
  Show(diamondNumDummy, false);
  Show(diamondNum, true);
  if (diamondNum) diamondNum->set_text(std::to_string(owner->data.diamondPoint));
}

void CityHeader::UpdateLevel() {
  if (!levelLabel || !expMeter || !expLabel) return;
  SaveData* owner = SaveData::instance();
  const SaveData::Level& level = owner->GetLevel();
  if (!level.currentLevel) return;
  levelLabel->set_text(std::to_string(level.currentLevel->id));
  if (level.nextLevel) {
    const int need = level.nextLevel->exp;
    // A next level that needs 0 exp shows a full bar and avoids dividing by zero.
    expMeter->fillAmount = need != 0 ? float(owner->data.trainingExp) / float(need) : 1.0f;
    expLabel->set_text(std::to_string(owner->data.trainingExp) + "/" + std::to_string(need));
  } else {
    expMeter->fillAmount = 1;
    expLabel->set_text("MAX");
  }
}

void CityHeader::UpdateCageParts() {
  SaveData* owner = SaveData::instance();
  const FortuneTellingType fortune = owner->GetFortuneTellingType();
  if (fortune != FortuneTellingType::None) {
    Show(_fortueEffectSprite, true);
    if (_fortueEffectSprite)
      _fortueEffectSprite->set_spriteName("Fortune_Effect_Icon_" + std::to_string(int(fortune)));
    Show(_fortuneStandbyButton, false);
    if (_fortueEffectLabel)
      _fortueEffectLabel->set_text(
          SaveData::TimeConvertToString(int(owner->data.fortuneTellingTime)));
  } else {
    Show(_fortueEffectSprite, false);
    Show(_fortuneStandbyButton, owner->data.FortuneTellingFlag());
  }
  Show(_marketButton,
       ExhibitionSaleManager::CheckExhibitionSaleLevel() && owner->data.NewMarketFlag());
  // The time label and the name are refreshed only while the button is on.
  if (!babyroomButton || !babyroomButton->activeSelf()) {
    SetBabyroomButton();
    return;
  }
  std::string time;
  // A finished care wins over the seeds' timer. With neither, the text stays empty, and the name
  // is shown in place of the time.
  if (owner->data.babyCareFinish)
    time = "OK!";
  else if (owner->data.babySeedNum > 0)
    time = SaveData::TimeConvertToString(int(owner->data.babyCoolTime));
  if (babyroomTimeLabel) babyroomTimeLabel->set_text(time);
  Show(babyroomTimeLabel, !time.empty());
  Show(babyroomNameObject, time.empty());
}

void CityHeader::Update() {
  if (!SaveData::instance()) return;
  UpdateCoin();
  UpdateDiamond();
  UpdateLevel();
  const auto& loveMax = links().loveMaxAnimalNo;
  Show(loveMaxFlag, loveMax && loveMax() > 0);
  if (isCageScene) UpdateCageParts();
}

const engine::MethodTable* CityHeader::GetMethods() const {
  static const engine::MethodTable table(
      Behaviour::GetMethods(),
      {engine::Method("ClickBabyroomButton", &CityHeader::ClickBabyroomButton)});
  return &table;
}
