// The clear result: stars, saves, coin rows, the clear log, the pet a clear
// awards, the next stage, event records and the score count-up.

#include <algorithm>
#include <cstdlib>

#include "engine/core/time.h"
#include "engine/tween/tween.h"
#include "framework/global.h"
#include "net/json_manager.h"
#include "net/url.h"
#include "play/count_text.h"
#include "play/level_meter.h"
#include "play/level_up_manager.h"
#include "play/result_rules.h"
#include "play/result_window.h"
#include "play/score.h"
#include "play/stage_hand_over.h"
#include "play/stage_mode_manager.h"
#include "play/stage_view.h"
#include "play/star_manager.h"
#include "play/unlock_manager.h"
#include "ranking/ranking_managers.h"
#include "shell/localization_custom.h"
#include "shell/main_manager.h"
#include "shell/touch_message.h"
#include "shell/ui_localize_custom.h"
#include "shop/buy_diamond_window.h"
#include "stages/stage_data.h"
#include "stages/world_manager.h"
#include "state/save_data.h"
#include "town/order_manager.h"
#if __has_include("shell/header.h")
#include "shell/header.h"
#endif

using stage_view::SetText;
using stage_view::Show;

namespace {

std::string Text(std::string_view key) {
  return LocalizationCustom::Get(key, LocalizationCustom::LocalizeType::Normal);
}

// Stages are numbered from 1 but indexed from 0, so stage 5 reads entry 4. atoi turns a field with
// no leading number into 0.
int Field(int stageNumber, StageData::DataOffset offset) {
  return std::atoi(WorldManager::GetStageData(stageNumber - 1, offset).c_str());
}

bool DifficultWorld() {
  return WorldManager::worldMode == WorldManager::Mode::Difficult;
}

// The top bar opens the family's event window the next time it runs; without
// the top bar there is nothing to open.
void OpenEventWindowNextTime([[maybe_unused]] bool weekly, [[maybe_unused]] bool battle,
                             [[maybe_unused]] bool guild) {
#if __has_include("shell/header.h")
  bool& flag = weekly   ? Header::WeeklyEventWindowStartOpen()
               : battle ? Header::BattleEventWindowStartOpen()
               : guild  ? Header::GuildEventWindowStartOpen()
                        : Header::EventWindowStartOpen();
  flag = true;
#endif
}

void PlayResultSound(MainManager::SoundType type) {
  if (MainManager* m = MainManager::instance()) m->PlaySound(type);
}

}  // namespace

// Runs the clear in a fixed order: read the stage's numbers, work out final score and stars, save,
// move on to the next stage, then open the window and start the count-up. Later steps use what
// earlier ones left in starTotal, prevStarTotal and scoreOrigin, so moving one changes what is
// paid or logged.
void StageModeManager::OpenClear() {
  PlayResultSound(MainManager::Sound("StageClear"));
  Show(catClearLogo, false);
  HideTimeUp();

  // Read before anything is saved.
  const int cleared = WorldManager::GetStageStarsCount();
  const int n = WorldManager::GetStageNumber();
  const int stageTotal = WorldManager::GetStageTotal();
  const int worldNumber = WorldManager::GetWorldNumber();
  SaveData* owner = SaveData::instance();

  if (!StageData::NotUpdateFlag && owner) owner->data.stageClearTotal += 1;

  // The score before bonuses. Both bonus methods calculate from this field, so it must be set
  // before GetSkillBonusPoint or SetRecord runs, and it stays put while PlayBonus raises
  // score->currentValue.
  scoreOrigin = score ? score->currentValue : 0;
  int finalScore = scoreOrigin;
  // The skill bonus already counts for the stars and the log here, though the count-up adds it to
  // the score later. A score just short of a star line can still pass it.
  if (mstSkillScore) finalScore += GetSkillBonusPoint();

  if (CheckEvent()) {
    finalScore = SetRecord();
    Show(starManager, false);
  } else {
    starTotal = result_rules::Stars(finalScore, Field(n, StageData::DataOffset::Star1),
                                    Field(n, StageData::DataOffset::Star2));
  }

  // TryFlag wins when both flags are set: the way back is then CreateStage and no chance point is
  // given. Neither kind reaches the star save or FinishClear.
  if (TryFlag || CreateFlag) {
    PrepareTestResult(TryFlag ? "CreateStage" : "Cage");
    if (CreateFlag && !TryFlag) ClearPlusChancePoint();
  } else {
    if (!CheckEvent()) SaveClearProgress(n, cleared);
    FinishClear(n, stageTotal, worldNumber, finalScore);
  }

  OpenResultWindow();
  if (stageTreasureItem) getItem = true;
  if (!CheckEvent()) InitRecord();
  SetResultEndButton(false);
  Show(catIcon, false);
  SetResultGameOver();
}

void StageModeManager::OpenResultWindow() {
  if (!resultWindow) return;
  Show(resultWindow, true);
  resultWindow->Open();
}

// A trial or a user-made stage: the window with its stars and one way back.
void StageModeManager::PrepareTestResult(const std::string& backScene) {
  if (!resultWindow) return;
  Show(resultWindow, true);
  if (resultWindow->retryLogo) resultWindow->retryLogo->set_spriteName("logo_20_jp");
  if (starManager) starManager->InitStar(starTotal, prevStarTotal);
  if (resultWindow->window) resultWindow->window->completeMessages.emplace_back();
  resultWindow->Open();
  if (createResultWindowBackButton) {
    createResultWindowBackButton->sendObjects.clear();
    createResultWindowBackButton->nextSceneName = backScene;
  }
}

// Stars, level meter, star total, orders and coin rows of a map stage.
void StageModeManager::SaveClearProgress(int n, int cleared) {
  SaveData* owner = SaveData::instance();
  if (levelMeter) {
    levelMeter->notStart = true;
    levelMeter->Init();
    Show(levelMeter, true);
  }
  // Equal totals mean no new stars. This default remains for stages that don't update progress, so
  // they add nothing to starNum below.
  prevStarTotal = starTotal;
  if (n >= 0) {
    const std::vector<int>* stars = WorldManager::GetStageStars();
    const int saved = stars && n >= 1 && n <= int(stars->size()) ? (*stars)[size_t(n - 1)] : 0;
    // Worth saving when the stage lies past the cleared count or beats its saved stars: with 2
    // saved, a clear with 1 or 2 changes nothing and 3 is saved.
    const bool better = n > cleared || saved < starTotal;
    if (!StageData::NotUpdateFlag) {
      // Has to be read before SaveStarData replaces the old value.
      prevStarTotal = GetPrevStarTotal(n, cleared);
      if (better) {
        SaveStarData(n, starTotal);
        RankingManager::SetScoreNewVersion();
        if (levelUpManager) levelUpManager->LevelUp();
      }
    } else if ((StageData::oldMapEventFlag || DifficultWorld()) && better) {
      // On this branch the stars are saved too, but prevStarTotal still equals starTotal, so no
      // new stars are paid and LevelUp is not called.
      SaveStarData(n, starTotal);
      RankingManager::SetScoreNewVersion();
    }
  }
  if (starManager) starManager->InitStar(starTotal, prevStarTotal);
  // A worse replay gives a negative difference, for example 1 - 3 = -2; the test keeps starNum
  // from shrinking.
  if (owner && starTotal - prevStarTotal > 0) owner->data.starNum += starTotal - prevStarTotal;
  if (firstClearFlag) {
    OrderManager::OrderAddProgress(OrderManager::OrderType::Puzzle, 0, 1, false, -1, -1);
  }
  const int rows = int(getCoinLabelList.size());
  for (int i = 0; i < rows; ++i) {
    if (!getCoinLabelList[size_t(i)] || i >= int(getCoinObjectList.size()) ||
        !getCoinObjectList[size_t(i)])
      continue;
    // GetCityCoin reads totalCoinCity as summed so far, so the rows must be visited in order. The
    // last row shows the total and is not added to it: 259, 19 and 60 lead to a last row of 338.
    const int c = GetCityCoin(i, starTotal - prevStarTotal);
    if (i != rows - 1) totalCoinCity += c;
  }
  if (owner) owner->SetPlusContinue(oldStagePlay || challengeStagePlay, 0);
}

// The log, the pet award, the clear calls and the next stage.
void StageModeManager::FinishClear(int n, int stageTotal, int worldNumber, int finalScore) {
  // A forced clear sends no log and no old-event star count, but still goes on to the pet, the
  // clear calls and the next stage.
  if (!forcing) {
    std::string category = "4";
    if (StageData::endlessEventFlag) category = BattleFlag ? "11" : GuildFlag ? "12" : "10";
    result_rules::ActionLog log{category,       WorldManager::GetStageNumberAsServer(),
                                starTotal,      playTime,
                                restTouchClear, restTouchTotal,
                                finalScore,     continueCount};
    JsonManager::Create(URL::InsertUserAction2_2(),
                        result_rules::ActionLogPairs(SetColorData(), log))
        ->Start();
    if (StageData::oldMapEventFlag && !WeeklyEvent) EventRankingManager::SaveUserOldEventStarsNum();
  }
  AwardCat();
  // A call may add entries; they run in this walk too.
  for (size_t i = 0; i < clearCallMethodList.size(); ++i) clearCallMethodList[i].Send();

  if (n == stageTotal) {
    SetRetryLogo("Sprite20");
  } else if (!StageData::NotUpdateFlag || StageData::oldMapEventFlag || DifficultWorld()) {
    SetRetryLogo("Sprite23");
    const StageHandOver::StageMap* map = StageHandOver::CurrentStageMap();
    // A stage number that divides evenly by stageMax closes its map. If stageMax were 100, stage
    // 400 would move to the next world and 399 would not. The test for above zero also guards the
    // division.
    if (map && map->stageMax > 0 && n % map->stageMax == 0)
      WorldManager::SetWorldNumber(worldNumber + 1);
    WorldManager::SetStageNumber(n + 1);
  }
}

void StageModeManager::SetRetryLogo(const std::string& key) {
  if (resultWindow && resultWindow->retryLogo) resultWindow->retryLogo->set_spriteName(Text(key));
}

void StageModeManager::AwardCat() {
  SaveData* owner = SaveData::instance();
  if (!mst_cat || !owner || !owner->oRMAccessMst || !owner->oRMAccess) return;
  if (StageData::NotUpdateFlag && !StageData::oldMapEventFlag && !DifficultWorld()) return;
  // Ownership is looked up by image_id, while the row added below uses id. The two can differ, as
  // with id 16 and image 3, so they must not be swapped.
  if (owner->CheckHaveCat(mst_cat->image_id)) return;
  // On an old map event the pet was the stage's treasure, and a special pet is marked by its flag;
  // both skip the conditions.
  if (!StageData::oldMapEventFlag && !specialCatFlag &&
      !CheckConditionAll(*mst_cat, GetComparedList()))
    return;
  owner->oRMAccess->InsertDataItem(ORMAccess::CategoryType::Cat, mst_cat->id, 0, 0, 0, 0, 0, 0, 0,
                                   0, 0, 0, ORMAccess::UseFlagType::Get);
  owner->SendGetCatData(mst_cat->id, 0, 0, ORMAccess::CategoryType::Cat);
  owner->LoadUserCat();
  newCat = true;
}

// ---- stars and saves

void StageModeManager::SaveStarData(int stageNumber, int stars) {
  firstClearFlag = false;
  const int count = WorldManager::GetStageStarsCount();
  const std::vector<int>* list = WorldManager::GetStageStars();
  // A first clear is the stage right after the cleared ones: with 4 cleared, stage 5. The world's
  // last stage gets the chance point but not the flag.
  if (stageNumber == count + 1) {
    if (count + 1 < WorldManager::GetStageTotal()) firstClearFlag = true;
    ClearPlusChancePoint();
  }
  // Copies the saved stars and puts the new value at stageNumber: {3,3,3,3} with stage 5 and 2
  // stars becomes {3,3,3,3,2}, while stage 3 would have its entry replaced. The walk ends at the
  // first number that is neither saved nor stageNumber, so stageNumber must lie between 1 and
  // count + 1 to be reached.
  std::vector<int> next;
  for (int i = 1;; ++i) {
    if (i == stageNumber) {
      next.push_back(stars);
    } else if (i <= count && list && i <= int(list->size())) {
      next.push_back((*list)[size_t(i - 1)]);
    } else {
      break;
    }
  }
  WorldManager::SaveStarData(std::move(next), stageNumber, stars);
}

int StageModeManager::GetPrevStarTotal(int stageNumber, int clearedCount) {
  if (stageNumber > clearedCount) return 0;
  const std::vector<int>* list = WorldManager::GetStageStars();
  if (!list || stageNumber < 1 || stageNumber > int(list->size())) return 0;
  return (*list)[size_t(stageNumber - 1)];
}

bool StageModeManager::CheckFirstClear(int clearedCount) {
  return WorldManager::GetStageNumber() == clearedCount + 1;
}

void StageModeManager::ClearPlusChancePoint() {
  if (CurrentStageFreePlay) return;
  if (SaveData* owner = SaveData::instance()) owner->data.chancePoint += 1;
}

// The result also depends on the player's level, taken as 0 without save data, and on
// totalCoinCity as it stands at the call. Row 2 pays 30 a new star, so 2 stars give 60.
int StageModeManager::GetCityCoin(int index, int newStars) {
  int level = 0;
  if (SaveData* owner = SaveData::instance()) level = owner->GetCurrentLevelNum();
  return result_rules::CityCoin(index, newStars, stageNo, level, totalCoinCity);
}

std::vector<std::string> StageModeManager::SetColorData() {
  std::vector<int> released;
  if (blockManager) released = blockManager->colorReleaseCounts();
  return result_rules::ColorPairs(colorRestTotals, released);
}

// The order is fixed by CheckCondition: pattern 1 reads the first value, the stars, and pattern 2
// the second, restTouchValue.
std::vector<int> StageModeManager::GetComparedList() {
  return {starTotal, restTouchValue};
}

// The first condition is required. The second and third count when their pattern is 0 or more, so
// -1 means unused, while 0 is unknown to CheckCondition and fails the whole check.
bool StageModeManager::CheckConditionAll(const Mst_Cat& cat, const std::vector<int>& values) {
  if (!CheckCondition(cat.condition_patterns1, cat.condition_patterns1_value, values)) return false;
  if (cat.condition_patterns2 >= 0 &&
      !CheckCondition(cat.condition_patterns2, cat.condition_patterns2_value, values))
    return false;
  if (cat.condition_patterns3 >= 0 &&
      !CheckCondition(cat.condition_patterns3, cat.condition_patterns3_value, values))
    return false;
  return true;
}

bool StageModeManager::CheckCondition(int pattern, int value, const std::vector<int>& values) {
  if ((pattern == 1 || pattern == 2) && size_t(pattern) <= values.size())
    return values[size_t(pattern - 1)] >= value;
  return false;
}

// Chooses the pet a clear can award. An early return leaves cat as it was passed in, so it must
// start empty to mean no pet.
void StageModeManager::InitMstCat(std::optional<Mst_Cat>& cat, int stageNumber) {
  MainManager* main = MainManager::instance();
  if (main && !main->catFlag()) return;
  const bool mapWorld = WorldManager::worldMode == WorldManager::Mode::Normal || DifficultWorld();
  if (!mapWorld && !StageData::oldMapEventFlag) return;
  if (CheckEvent()) return;
  SaveData* owner = SaveData::instance();
  if (!owner || !owner->oRMAccessMst) return;
  if (StageData::oldMapEventFlag) {
    // A treasure that is a pet moves over to cat and leaves the stage, so GetTreasure cannot pay
    // it as well. Other treasures stay for GetTreasure.
    if (stageTreasureItem && stageTreasureItem->category == int(BuyDiamondWindow::Category::Cat)) {
      cat = owner->oRMAccessMst->GetMstCat(stageTreasureItem->itemId);
      stageTreasureItem.reset();
    }
    return;
  }
  // The difficult world's stages are looked up 2000 higher: stage 5 becomes 2005.
  cat = owner->oRMAccessMst->GetMstCatStageCondition(stageNumber + (DifficultWorld() ? 2000 : 0));
}

// ---- event records

int StageModeManager::EventCurrentScore() {
  // Weekly is tested before battle and battle before guild, as in the setter and SetRecord, so
  // reads and writes agree on the event family.
  if (WeeklyEvent) return WeeklyEventRankingManager::CurrentScore();
  if (BattleFlag) return BattleEventRankingManager::CurrentScore();
  if (GuildFlag) return GuildEventRankingManager::CurrentScore();
  return EventRankingManager::CurrentScore();
}

void StageModeManager::set_EventCurrentScore(int value) {
  if (WeeklyEvent) {
    WeeklyEventRankingManager::CurrentScore() = value;
  } else if (BattleFlag) {
    BattleEventRankingManager::CurrentScore() = value;
  } else if (GuildFlag) {
    GuildEventRankingManager::CurrentScore() = value;
  } else {
    EventRankingManager::CurrentScore() = value;
  }
}

// Works out an event run's score, stores it and fills the record label. It adds the bonuses
// itself, so it has to run before PlayBonus puts the same points into the score.
int StageModeManager::SetRecord() {
  int recorded = (furnitureFlag ? GetFurnitureBonusPoint() : 0) + GetSkillBonusPoint() +
                 (score ? score->currentValue : 0);
  SaveData* owner = SaveData::instance();
  // An accumulating event adds the run to the family's saved total and carries on with that total:
  // 500 stored and 300 now make 800, which is sent, shown and returned.
  if (AccumulationEventFlag && owner) {
    SaveData::Data& d = owner->data;
    int& total = WeeklyEvent  ? d.weeklyEventScore
                 : BattleFlag ? d.battleEventScore
                 : GuildFlag  ? d.guildEventScore
                              : d.eventScore;
    total += recorded;
    recorded = total;
    owner->Save();
  }
  if (WeeklyEvent) {
    WeeklyEventRankingManager::SaveUserEventData(recorded);
  } else if (BattleFlag) {
    // A tie counts as a win. In an accumulating battle the total is compared, not the single run.
    battleWin = recorded >= EnemyScore;
    BattleEventRankingManager::SaveUserEventData(recorded, battleWin);
  } else if (GuildFlag) {
    GuildEventRankingManager::SaveUserEventData(recorded, 0);
  } else {
    EventRankingManager::SaveUserEventData(recorded);
  }
  OpenEventWindowNextTime(WeeklyEvent, BattleFlag, GuildFlag);
  InitRecord();
  if (resultWindow && resultWindow->resultLogo) {
    engine::ui::SpriteWidget* logo = resultWindow->resultLogo.get();
    logo->transform().Translate({0, 117, 0});
    logo->SetDimensions(int(float(logo->width()) * 2.5f), int(float(logo->height()) * 2.5f));
  }
  // The stored best may be lower than this run, so the larger is shown: 900 against 300 gives Best
  // 900, 100 against 300 gives Best 300.
  SetText(bestRecordLabel, AccumulationEventFlag
                               ? "Total " + std::to_string(recorded)
                               : "Best " + std::to_string(std::max(EventCurrentScore(), recorded)));
  Show(bestRecordLabel, true);
  SetRetryLogo("Sprite25");
  if (resultWindow && resultWindow->resultLogo)
    resultWindow->resultLogo->set_spriteName(Text("Sprite61"));
  return recorded;
}

// ---- bonuses and the count-up

int StageModeManager::GetSkillBonusPoint() {
  if (!mstSkillScore) return 0;
  // Taken from scoreOrigin, not the live score, so the furniture bonus does not change it: 20000
  // with power 10 gives 2000 even when the score has risen to 21000.
  return result_rules::SkillBonusPoints(scoreOrigin, mstSkillScore->power);
}

int StageModeManager::GetFurnitureBonusPoint() {
  if (!furnitureFlag) return 0;
  return result_rules::FurnitureBonusPoints(scoreOrigin, furnitureBonus);
}

void StageModeManager::InitRecord() {
  SetText(recordLabel, "0");
  Show(recordLabel, true);
  newRecordDispTimer = 0;
  SetRecordChangeSpeed();
  recordAnimeFlag = true;
}

// The step is points per UpdateRecord call, not per second. The floor of 1 keeps a small score
// from crawling and a zero score from giving no step.
void StageModeManager::SetRecordChangeSpeed() {
  const float target = score ? float(score->currentValue) : 0.0f;
  recordChangeSpeed = std::max(target / float(RecordTime), 1.0f);
}

// Moves the shown number toward the score, one step a call. When they meet, the furniture bonus
// runs, then the skill bonus; PlayBonus raises the score, so the count sets off again. With no
// bonus left, a pause ends the count-up.
void StageModeManager::UpdateRecord() {
  if (!stage_view::Shown(recordLabel) || !recordAnimeFlag) return;
  const float target = score ? float(score->currentValue) : 0.0f;
  if (dispRecord < target) {
    // min and max stop exactly on the target, so the float comparison can come out equal and let
    // the later branches run.
    dispRecord = std::min(dispRecord + recordChangeSpeed, target);
  } else if (dispRecord > target) {
    dispRecord = std::max(dispRecord - recordChangeSpeed, target);
  } else if (furnitureFlag) {
    // furnitureFlag stays set until the finish message arrives, which holds back the skill bonus
    // and the pause.
    BonusScoreAnimation();
  } else if (mstSkillScore && !gameOver) {
    SkillBonusScoreAnimation();
  } else {
    newRecordDispTimer += engine::Time::deltaTime;
    if (newRecordDispTimer >= NewRecordDispDelay) {
      // An event hides the star display, so the end of the count-up does the closing that the
      // stars lead to on a map stage.
      if (CheckEvent()) CloseLevelUpAnime();
      recordAnimeFlag = false;
    }
  }
  SetText(recordLabel, std::to_string(static_cast<int>(dispRecord)));
}

void StageModeManager::BonusScoreAnimation() {
  // UpdateRecord calls this again while the label is still showing; the flag makes sure the points
  // are added once.
  if (bonusScoreAnime) return;
  bonusScoreAnime = true;
  static const engine::MessageName kFinish("BonusScoreAnimeFinish");
  PlayBonus(GetFurnitureBonusPoint(), "628", kFinish);
}

void StageModeManager::BonusScoreAnimeFinish() {
  Show(bonusScoreLabel, false);
  Show(bonusScoreParticle, false);
  furnitureFlag = false;
}

void StageModeManager::SkillBonusScoreAnimation() {
  if (skillBonusScoreAnime) return;
  skillBonusScoreAnime = true;
  static const engine::MessageName kFinish("SkillBonusScoreAnimeFinish");
  PlayBonus(GetSkillBonusPoint(), "629", kFinish);
}

void StageModeManager::SkillBonusScoreAnimeFinish() {
  Show(bonusScoreLabel, false);
  Show(bonusScoreParticle, false);
  mstSkillScore.reset();
}

// Adds the points to the score and bounces the bonus label in.
void StageModeManager::PlayBonus(int points, const char* key, const engine::MessageName& finish) {
  if (score) score->currentValue += points;
  if (!bonusScoreLabel) {
    // With no label to animate, the finish message goes out at once; otherwise the bonus would
    // stay pending and the count-up would not end.
    gameObject()->SendMessage(finish);
    return;
  }
  SetText(bonusScoreLabel, Text(key) + std::to_string(points));
  stage_view::PlayParticle(bonusScoreParticle);
  PlayResultSound(MainManager::Sound("RestTouchBonus"));
  stage_view::BounceIn(bonusScoreLabel->gameObject(), bonusDefaultScale, gameObject(),
                       finish.text());
}

// ---- furniture bonus

void StageModeManager::CheckFurnitureBonus(int itemCategory, float& rate) {
  SaveData* owner = SaveData::instance();
  if (!owner || !owner->oRMAccess) return;
  // The best item counts, not the sum: items 4 and 10 are worth 0.02 and 0.05, and 0.05 is added
  // to the rate.
  float best = 0;
  for (const Tbl_User_Item& item :
       owner->oRMAccess->GetDataItemList(ORMAccess::CategoryType(itemCategory))) {
    float own = 0;
    if (!CheckEventShopFurnitureBonus(itemCategory, item.item_id, own) && item.item_id > 0)
      own = float(item.item_id) * 0.005f;
    best = std::max(best, own);
  }
  if (best > 0) rate += best;
}

bool StageModeManager::CheckEventShopFurnitureBonus(int itemCategory, int itemNo, float& rate) {
  // The event shop's rows are matched against the catalogue by amount.
  for (int addNum : BuyDiamondWindow::GetEventItemList(BuyDiamondWindow::Category(itemCategory))) {
    for (const BuyDiamondButton::Item& row : BuyDiamondButton::itemList()) {
      if (row.addNum != addNum) continue;
      if (addNum == itemNo) {
        // Assigned, not added, so it replaces what smaller rows took off before. A price of 50
        // gives 0.05.
        rate = float(row.itemPrice) / 1000.0f;
        return true;
      }
      if (addNum < itemNo) rate -= 0.005f;
    }
  }
  return false;
}

void StageModeManager::InitEventStage() {
  if (CheckEvent()) furnitureBonus = 0;
}

// ---- stars, level-up and the hand-over to the end

void StageModeManager::StartLevelUpAnime() {
  // The callback is set before the stars start: the level-up manager's Open when a level was
  // gained, otherwise straight to CloseLevelUpAnime.
  if (levelMeter) {
    if (levelUpManager && levelUpManager->levelUp) {
      levelMeter->callMethod = Velkor::CallMethod(levelUpManager->gameObject(), "Open");
    } else {
      levelMeter->callMethod = Velkor::CallMethod(gameObject(), "CloseLevelUpAnime");
    }
  }
  // Without new stars there is nothing to animate, so the closing step runs directly.
  if (starManager && starManager->newStarFlag) {
    starManager->StartNewStarTween();
  } else {
    CloseLevelUpAnime();
  }
}

void StageModeManager::EndLevelUpAnime() {
  if (levelMeter) levelMeter->AddHaveStar(starTotal - prevStarTotal);
}

// endFlag opens the later checks: LastStageCheck and CheckEventNewRecord return at once while it
// is false.
void StageModeManager::CloseLevelUpAnime() {
  endFlag = true;
  if (levelUpManager) levelUpManager->Finish();
  ShowAd();
}

void StageModeManager::OpenResult() {
  SetResultEndButton(false);
}

void StageModeManager::SetResultEndButton(bool shown) {
  for (const auto& o : resultEndButtonList) Show(o, shown);
}

void StageModeManager::SetResultGameOver() {
  if (!resultGameOver) return;
  Show(resultGameOver, gameOver);
  if (!gameOver) return;
  if (gameOverCoinTextUI) gameOverCoinTextUI->set_enabled(false);
  SetText(gameOverCoinText, Text("795"));
}

// ---- reward steps of the end

void StageModeManager::GetCat() {
  if (!newCat) return;
  newCat = false;
  PlayResultSound(MainManager::Sound("GetNewCat"));
  if (unlockManager && mst_cat) unlockManager->UnlockCat(mst_cat->id);
}

void StageModeManager::GetTreasure() {
  if (!getItem) return;
  getItem = false;
  if (!stageTreasureItem) return;
  PlayResultSound(MainManager::Sound("GetDiamond"));
  const StageTreasureItem item = *stageTreasureItem;
  OpenItemGetWindow("", Text("400"), Text("301"), item.itemNum);
  // Comes after OpenItemGetWindow, which writes an empty sprite name and would wipe the picture.
  BuyDiamondWindow::SetSpriteName(getItemSprite.get(), BuyDiamondWindow::Category(item.category),
                                  item.itemId, false);
  BuyDiamondWindow::GetItem(BuyDiamondWindow::Category(item.category), item.itemId, item.itemNum, 0,
                            false);
  // With the treasure gone, a later call cannot grant it again.
  stageTreasureItem.reset();
}

void StageModeManager::OpenItemGetWindow(const std::string& sprite, const std::string& name,
                                         const std::string& powerText, int number) {
  if (getItemSprite) getItemSprite->set_spriteName(sprite);
  SetText(getItemName, name);
  SetText(getPowerLabel, powerText);
  SetText(getItemNum, CountText("x", number));
  if (itemGetWindow) itemGetWindow->Open();
}

void StageModeManager::LastStageCheck() {
  const bool mapWorld = WorldManager::worldMode == WorldManager::Mode::Normal || DifficultWorld();
  if (!endFlag || stageNo != WorldManager::GetStageTotal() || !mapWorld) return;
  if (!lastStageClearWindow) return;
  lastStageClearWindow->text(Text("401"));
  lastStageClearWindow->Open();
}

void StageModeManager::CheckEventNewRecord() {
  if (!endFlag || !StageData::endlessEventFlag || AccumulationEventFlag) return;
  const int now = score ? score->currentValue : 0;
  // Equalling the best is no record. The score compared includes whatever bonuses PlayBonus has
  // added.
  if (EventCurrentScore() >= now) return;
  set_EventCurrentScore(now);
  if (newRecordSprite) newRecordSprite->set_spriteName(Text("Sprite62"));
  SetText(newRecordLabel, std::to_string(now));
  if (newRecordWindow) newRecordWindow->Open();
}
