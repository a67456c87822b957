// The end of a stage once its result window has opened: rewards, notices,
// the user stage's stars and like, the coin rows, the video offer, the
// result buttons, and the routes back.

#include <charconv>

#include "ads/ad_controller.h"
#include "engine/core/random.h"
#include "engine/tween/tween.h"
#include "engine/ui/widget.h"
#include "framework/analytics_manager.h"
#include "framework/debug.h"
#include "framework/global.h"
#include "net/json_manager.h"
#include "net/url.h"
#include "play/count_text.h"
#include "play/result_rules.h"
#include "play/score.h"
#include "play/stage_hand_over.h"
#include "play/stage_mode_manager.h"
#include "play/stage_share_button.h"
#include "play/stage_unlock_item.h"
#include "play/stage_view.h"
#include "shell/font_fit.h"
#include "shell/localization_custom.h"
#include "shell/main_manager.h"
#include "shell/scene_manager2.h"
#include "shop/buy_diamond_window.h"
#include "shop/diamond_shop.h"
#include "stages/stage_data.h"
#include "stages/world_manager.h"
#include "state/save_data.h"

using stage_view::SetText;
using stage_view::Show;

namespace {

// Looks a text up by its key in the general text set; the keys in this file are numbers written as
// strings, such as "17".
std::string Text(std::string_view key) {
  return LocalizationCustom::Get(key, LocalizationCustom::LocalizeType::Normal);
}

// Counts the entries of the stored star list, whatever stars they hold. Without save data it gives
// 0, so the checks on stage progress treat that case as a player who has cleared nothing.
int StagesWithStars() {
  SaveData* owner = SaveData::instance();
  return owner ? int(owner->data.stageStars.size()) : 0;
}

// Scales a row in from nothing, ease-out-back over 0.5 s.
void PopIn(engine::GameObject* row, float delay) {
  row->SetActive(true);
  // The scale is set to zero here and not left to the tween: the row is already active, and with a
  // delay it would stand at its old size until the tween began.
  row->transform().set_localScale({0, 0, 0});
  engine::tween::TweenArgs args;
  args.Set({1, 1, 1});
  args.time = 0.5f;
  args.delay = delay;
  args.isLocal = true;
  args.easeType = engine::tween::EaseType::EaseOutBack;
  engine::tween::ScaleTo(row, args);
}

// The video offer's caption at the largest size, from the result buttons'
// own, that fits inside its button.
constexpr int kVideoCaptionSize = 24, kVideoCaptionSmallest = 14;
constexpr float kVideoCaptionMargin = 16;  // each side, clear of the button's rim
// Fits the caption into the button's width less the margin on both sides: a face 200 wide leaves
// 200 - 2 * 16 = 168. A button without a Widget leaves the caption's size alone.
void FitVideoCaption(engine::ui::Label& caption, const engine::GameObject& button) {
  const auto* face = button.GetComponent<engine::ui::Widget>();
  if (!face) return;
  FitFontSize(caption, kVideoCaptionSize, kVideoCaptionSmallest,
              float(face->width()) - 2 * kVideoCaptionMargin);
}

// The user stage's id; none unless the whole text is a decimal integer.
std::optional<int> StageId(const std::string& text) {
  int id = 0;
  const char* end = text.data() + text.size();
  // from_chars takes no leading space or plus sign, stops at the first character that is no digit
  // and reports overflow. So "42" gives 42, while "42x" leaves `at` short of the end and yields no
  // id.
  auto [at, error] = std::from_chars(text.data(), end, id);
  if (text.empty() || error != std::errc() || at != end) return std::nullopt;
  return id;
}

void PlayEndSound(MainManager::SoundType type) {
  if (MainManager* m = MainManager::instance()) m->PlaySound(type);
}

}  // namespace

// Goes to AllEnd with or without an ad. With adDispStage at 10, a player with 8 star entries skips
// the ad and one with 9 sees it.
void StageModeManager::ShowAd() {
  if (StagesWithStars() < adDispStage - 1 || !adResultInterstitial) {
    AllEnd(false);
    return;
  }
  // The callback runs whenever the ad reports back, so it goes through a Ref tested at that moment
  // instead of a bare `this`.
  engine::Ref<StageModeManager> self(this);
  adResultInterstitial->Show([self](bool shown) {
    if (self) self->AllEnd(shown);
  });
}

// Takes one of three ways by the static flags, then shows what the ends have in common. A normal
// stage hands out rewards and notices, a stage on trial offers its data window, a user stage
// stores its stars. TryFlag is tested before CreateFlag, so it wins when both are set. Whether an
// ad was shown changes nothing.
void StageModeManager::AllEnd(bool /*adShown*/) {
  SaveData* owner = SaveData::instance();
  if (!CreateFlag && !TryFlag) {
    GetCat();
    GetTreasure();
    CheckGetCityItem();
    LastStageCheck();
    if (BattleFlag) {
      CheckWinWindow();
    } else {
      CheckEventNewRecord();
    }
  } else if (TryFlag) {
    if (starTotal >= 1 && stagedataWindow) stagedataWindow->Open();
  } else if (starTotal >= 1) {
    StoreUserStageStars();
  }

  // One setting picks between the two button groups. Both are set on each run, so one shows and
  // the other is hidden, whatever they were before.
  const bool toTown = DiamondShop::StageClearAfterCage();
  Show(clearCageObject, toTown);
  Show(clearNonCageObject, !toTown);
  // The same stage is offered again after a clear with fewer than three stars: two stars show the
  // button, three hide it, and a game over hides it whatever the stars.
  const bool retrySame = starTotal < 3 && !gameOver;
  Show(clearCageRetrySameObject, retrySame);
  Show(clearNonCageRetrySameObject, retrySame);
  Show(clearCageHomeObject, gameOver);
  const std::string next = Text(gameOver ? "17" : "4");
  SetText(clearCageNextLabel, next);
  SetText(clearNonCageNextLabel, next);
  SetResultEndButton(true);

  if (gameOverItemGet) CheckItemGet();

  if (MainManager* m = MainManager::instance()) m->OpenInformationDialog(2);
  Show(appButton, appButtonFlag);
  // Sharing is tied to the two map worlds; event stages, old map events and a game over leave the
  // button hidden even when the setting allows it.
  const bool mapWorld = WorldManager::worldMode == WorldManager::Mode::Normal ||
                        WorldManager::worldMode == WorldManager::Mode::Difficult;
  Show(stageShareButton, DiamondShop::ResultSocialFlag() && !CheckEvent() &&
                             !StageData::oldMapEventFlag && !gameOver && mapWorld);
  if (adResultInterstitial) adResultInterstitial->Close();

  // Event stages skip both steps: no coin row is paid here and no video is offered. The rows come
  // first, the offer then works on the same totalCoinCity.
  if (!CheckEvent()) {
    ShowCoinRows();
    OfferVideo();
  }

  // Missing save data counts as "a challenge may be set", so three stars alone then start none. A
  // challenge stage just played goes on to SetChallengeStage with any stars, as long as it was no
  // game over.
  const bool noChallenge = owner && owner->data.challengeStageId == 0;
  if (!gameOver && (challengeStagePlay || (starTotal >= 3 && noChallenge))) {
    if (MainManager* m = MainManager::instance()) m->SetChallengeStage();
  }
}

// This result replaces the stored stars, even a better one; a first clear
// asks for a like.
void StageModeManager::StoreUserStageStars() {
  SaveData* owner = SaveData::instance();
  const std::optional<int> id = StageId(Psid);
  if (!id) {
    Debug::LogError("StageModeManager: the user stage id is not a number: " + Psid);
    return;
  }
  if (!owner || !owner->oRMAccess) return;
  // A true result is taken as the first clear and opens the like window. Otherwise the clear is
  // reported at once; any text but exactly "Yes" is sent as good 0.
  if (owner->oRMAccess->UpdateStageCreate(*id, starTotal)) {
    if (likeWindow) likeWindow->Open();
  } else {
    LikePosting("NO");
  }
}

// Gives the item tied to this stage on its first clear: a pet if the row's recipe is 1, otherwise
// one more pet slot. It returns without a window when the player already has what the row grants.
void StageModeManager::CheckGetCityItem() {
  SaveData* owner = SaveData::instance();
  if (!firstClearFlag || gameOver || !owner) return;
  int slots = 1;  // the k-th slot row allows k + 1 slots
  const Mst_Stage_Item* found = nullptr;
  for (const Mst_Stage_Item& row : owner->mstStageItemList) {
    // The row is counted before its stage is compared, so a matching slot row includes itself.
    // With a pet row at stage 2 and slot rows at 3, 4 and 6, clearing 6 ends with slots = 4. This
    // relies on the table's order.
    if (row.recipe != 1) slots += 1;
    if (row.stage == stageNo) {
      found = &row;
      break;
    }
  }
  if (!found) return;
  const bool cat = found->recipe == 1;
  if (cat) {
    if (owner->CheckHaveCat(found->recipe_id)) return;
    if (owner->oRMAccess) {
      owner->oRMAccess->InsertDataItem(ORMAccess::CategoryType::Cat, found->recipe_id, 0, 0, 0, 0,
                                       0, 0, 0, 0, 0, 0, ORMAccess::UseFlagType::Get);
    }
    owner->SendGetCatData(found->recipe_id, 0, 0, ORMAccess::CategoryType::Cat);
    // The list is reloaded after the insert above, so the new pet is in it before its cool time is
    // set up.
    owner->LoadUserCat();
    owner->CheckAndAddStrokeCoolTimeCat(found->recipe_id, 0);
    PlayEndSound(MainManager::Sound("ReleaseNewCat"));
  } else {
    // The capacity grows by one and not up to `slots`: with slots at 4, a capacity of 1 becomes 2,
    // 3 becomes 4, and 4 stays without a notice.
    if (owner->data.catCapacityCurrent >= slots) return;
    owner->data.catCapacityCurrent += 1;
  }
  // The item has been given by now; a missing window costs the player the notice alone.
  if (!getStageItemWidnow) return;
  StageUnlockItem::SetStageItemSpriteName(getStageItemSprite.get(), cat, found->recipe_id);
  SetText(getStageItemLabel, StageUnlockItem::GetStageItemDes(cat));
  SetText(getStageItemNameLabel, cat ? owner->GetCatName(found->recipe_id) : "");
  getStageItemWidnow->Open();
}

void StageModeManager::CheckItemGet() {
  // The amount shown, 1, has to match what GetDiamond adds below.
  OpenItemGetWindow("diamond", Text("406"), Text("407") + Text("49") + Text("408"), 1);
  PlayEndSound(MainManager::Sound("GetDiamond"));
  GetDiamond();
}

void StageModeManager::GetDiamond() {
  SaveData* owner = SaveData::instance();
  if (!owner) return;
  owner->data.diamondPoint += 1;
  owner->Save();
  const int now = owner->data.diamondPoint;
  // The report carries the amount and the balance before and after it: from 4 diamonds it sends 1,
  // 4 and 5.
  BuyDiamondWindow::SendUserItemsData(
      int(BuyDiamondWindow::Category::Diamond), int(BuyDiamondWindow::ItemId::Get),
      WorldManager::GetStageNumberAsServer(), 1, now - 1, now, 0, 0, 0);
}

// Labels and row objects are paired by index, and the last row is the total of the others. A row
// lacking either part is passed over, and then pays nothing either.
void StageModeManager::ShowCoinRows() {
  SaveData* owner = SaveData::instance();
  const int last = int(getCoinLabelList.size()) - 1;
  for (int i = 0; i <= last; ++i) {
    const auto& label = getCoinLabelList[size_t(i)];
    if (!label || i >= int(getCoinObjectList.size()) || !getCoinObjectList[size_t(i)]) continue;
    int v = 0;
    if (gameOver) {
      // A game over uses the two outer rows: the first pays its own coins, the last shows the
      // total if it is above zero.
      if (i > 0 && i < last) continue;
      v = i == 0 ? result_rules::GameOverCoin(stageNo, owner ? owner->GetCurrentLevelNum() : 1)
                 : totalCoinCity;
    } else {
      // The coins depend on the stars gained over the earlier result: going from one star to three
      // passes 2.
      v = GetCityCoin(i, starTotal - prevStarTotal);
    }
    if (v <= 0) continue;
    // Row 3 keeps a text it already has; the other rows are written anew. The last row goes
    // without the plus sign.
    if (i != 3 || label->text().empty()) label->set_text(CountText(i == last ? "" : "+", v));
    // The last row is a sum, so paying it too would count the coins twice.
    if (i != last && owner) owner->data.coinNum += v;
    PopIn(getCoinObjectList[size_t(i)].get(), float(i) * 0.1f);
  }
}

void StageModeManager::OfferVideo() {
  if (!adCmButton) return;
  const int percent = DiamondShop::VideoCoinParcent();
  // The draw compares a number from 0 up with the set percentage, so 0 never makes an offer. It is
  // made only once the stage count and the switch have passed.
  adDisp = StagesWithStars() >= DiamondShop::VideoCoinStage() && DiamondShop::VideoCoin() &&
           engine::Random::Range(0, 100) < DiamondShop::VideoCoinDisp();
  adCmCoinNum = totalCoinCity * percent / 100;
  // A product above 99 means a bonus of at least one coin: 450 * 20 = 9000 gives 90, while 4 * 20
  // = 80 would round down to 0 and is not offered.
  const bool shown = !gameOver && adDisp && totalCoinCity * percent > 99;
  Show(adCmButton, shown);
  if (!shown) return;
  SetText(adCmTitleLabel, Text("733") + std::to_string(percent) + Text("738"));
  if (adCmTitleLabel) FitVideoCaption(*adCmTitleLabel, *adCmButton);
  SetText(adCmCoinLabel, CountText("x", adCmCoinNum));
}

// Pays the video's reward, either one diamond or the coins worked out by OfferVideo, then saves,
// reports and arms AdCmWindowClose through adCmGet.
void StageModeManager::AdCmGetCoin() {
  SaveData* owner = SaveData::instance();
  if (!owner) return;
  const int percent = DiamondShop::VideoDiamondParcent();
  adCmDiamondGet = engine::Random::Range(0, 100) < percent;
  // The first rewarded video gives a diamond whatever the draw said, provided the chance is above
  // zero. The mark is spent even if the draw had won by itself.
  if (percent > 0 && owner->data.adCmDiamondFirst == 0) {
    owner->data.adCmDiamondFirst = 1;
    adCmDiamondGet = true;
  }
  if (adCmDiamondGet) {
    owner->data.diamondPoint += 1;
    Show(adCmDiamond, true);
  } else {
    owner->data.coinNum += adCmCoinNum;
  }
  owner->Save();
  Show(adCmButton, false);
  if (adCmWindow) adCmWindow->Close();
  adCmGet = true;
  auto s = [](int v) { return std::to_string(v); };
  JsonManager::Create(
      URL::InsertUserAction(),
      {"device_id", Global::deviceId, "action_state01", s(stageNo), "action_state02", s(starTotal),
       "action_state03", s(totalCoinCity), "user_state01", s(adCmCoinNum), "user_state02",
       s(owner->data.coinNum), "user_state03", s(owner->data.diamondPoint), "action_category",
       adCmDiamondGet ? "2001" : "2000", "app_ver", "3"})
      ->Start();
}

// Shows the bonus once per reward: adCmGet is cleared first, so a second close does nothing. After
// a diamond the coin total stays as it was.
void StageModeManager::AdCmWindowClose() {
  if (!adCmGet) return;
  adCmGet = false;
  const int percent = DiamondShop::VideoCoinParcent();
  if (!adCmDiamondGet) {
    Show(adCmParcent, true);
    SetText(adCmParcentText, CountText("+", percent) + "%");
  }
  if (getCoinLabelList.size() <= 3 || getCoinObjectList.size() <= 3) return;
  if (adCmDiamondGet) return;
  const auto& label = getCoinLabelList[3];
  if (label) {
    label->color = engine::Color::white();
    // The codes in brackets colour the parts: the total dark brown, the bonus red. totalCoinCity
    // itself is not raised, so 450 and 90 read as "450 + 90".
    label->set_text("[321E0E]" + std::to_string(totalCoinCity) + " + [FF0000]" +
                    std::to_string(adCmCoinNum));
  }
  if (getCoinObjectList[3]) PopIn(getCoinObjectList[3].get(), 0);
}

// ---- uploads of user stages

void StageModeManager::LikePosting(const std::string& str) {
  auto s = [](int v) { return std::to_string(v); };
  JsonManager::Create(URL::UpdatePostingStage(),
                      {"device_id", Global::deviceId, "psId", Psid, "star", s(starTotal),
                       "play_time", s(int(playTime)), "score", s(score ? score->currentValue : 0),
                       "good", str == "Yes" ? "1" : "0"})
      ->Start();
}

void StageModeManager::PostingStage() {
  JsonManager::Create(URL::InsertPostingStage(), {"device_id", Global::deviceId, "stage_data",
                                                  StageHandOver::createStageData()})
      ->Start();
}

// ---- the routes back

void StageModeManager::LeaveTo(const std::string& scene, const std::string& label) {
  // An empty label means a way back that is not counted in the analytics.
  if (!label.empty()) AnalyticsManager::SendEvent("Stage", "Click", label);
  SceneManager2::Load(scene);
}

// Picks the way on by how the stage ended: the town for trial and user stages, events and a game
// over, otherwise the stage list. There a first clear moves on to the next stage and a replay
// reopens the ready window.
void StageModeManager::Retry() {
  if (retryFlag) return;
  if (TryFlag || CreateFlag) {
    LeaveTo("Cage", "");
    return;
  }
  if (CheckEvent() || StageData::oldMapEventFlag || gameOver) {
    retryFlag = true;
    if (StageData::oldMapEventFlag && firstClearFlag) {
      firstClearFlag = false;
      StageHandOver::SetNextStageMotion();
    } else if (StageData::oldMapEventFlag) {
      StageHandOver::ReadyWindowStartOpen() = true;
    }
    LeaveTo("Cage", "Stage_Cage");
    return;
  }
  retryFlag = true;
  if (firstClearFlag) {
    // The first clear is used up here, so the motion to the next stage is requested once.
    firstClearFlag = false;
    StageHandOver::SetNextStageMotion();
    LeaveTo("Stage", "Stage_Stage");
    return;
  }
  StageHandOver::ReadyWindowStartOpen() = true;
  LeaveTo("Stage", "Stage_Stage");
  StageHandOver::SameStage() = stageNo;
}

// Goes back to the list at this stage, but unlike Retry leaves the ready window's flag untouched.
void StageModeManager::RetryMenu() {
  if (retryFlag) return;
  retryFlag = true;
  StageHandOver::SameStage() = stageNo;
  LeaveTo("Stage", "Stage_Stage");
}

void StageModeManager::RetryCity() {
  if (retryFlag) return;
  // This hands over before retryFlag is set: RetrySameStage tests the same flag and would return
  // at once.
  if (gameOver) {
    RetrySameStage();
    return;
  }
  retryFlag = true;
  firstClearFlag = false;
  LeaveTo(DiamondShop::StageClearAfterCage() ? "Cage" : "Stage", "Stage_Stage");
}

void StageModeManager::RetrySameStage() {
  if (retryFlag) return;
  SaveData* owner = SaveData::instance();
  // While the free timer runs, the repeat is marked as free play.
  if (owner && owner->data.stageFreeTimer > 0) SaveData::StageFreePlay() = true;
  retryFlag = true;
  WorldManager::SetStageNumber(stageNo);
  LeaveTo("Stage", "Stage_Stage");
  // Both the request to move on and the first-clear mark are dropped, since the player stays on
  // this stage.
  StageHandOver::autoNextStageOpen() = false;
  firstClearFlag = false;
  StageHandOver::SameStage() = stageNo;
}

void StageModeManager::ReturnHome() {
  LeaveTo("Cage", "Stage_Cage");
}

void StageModeManager::StageBack() {
  // Leaving after a first clear still keeps the move to the next stage for the next visit to the
  // list.
  if (firstClearFlag) {
    firstClearFlag = false;
    StageHandOver::SetNextStageMotion();
  }
  StageHandOver::ReadyWindowStartOpen() = false;
  LeaveTo("Cage", "");
}
