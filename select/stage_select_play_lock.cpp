// The map screen's play lock: the gate of the ready panel, the lock window's
// layout and per-frame texts, and its four ways to open a lock.
#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>

#include "engine/ui/shown.h"
#include "play/count_text.h"
#include "select/stage_select_manager.h"
#include "shell/localization_custom.h"
#include "shell/main_manager.h"
#include "shop/diamond_shop.h"
#include "stages/stage_data.h"
#include "stages/world_manager.h"
#include "state/cage_cats.h"
#include "state/save_data.h"

namespace {

using engine::ui::SetText;
using engine::ui::Show;

using Unlock = SaveData::PlayUnlockType;

constexpr int kStrokeStepBeyond = 50000;  // each opening past the table

std::string Text(const char* key) {
  return LocalizationCustom::Get(key, LocalizationCustom::LocalizeType::Normal);
}

void Place(const engine::Ref<engine::GameObject>& go, engine::Vector3 p) {
  if (go) go->transform().set_localPosition(p);
}

// A refusal: the message dialog with the text of `key`.
void Refuse(const engine::Ref<MessageWindow>& window, const char* key) {
  if (!window) return;
  window->text(Text(key));
  window->Open();
}

// An option: opens the lock when `met`, else refuses with `refusal`.
// Nothing without a record.
void TryOpen(SaveData* owner, bool met, Unlock way, const engine::Ref<MessageWindow>& dialog,
             const char* refusal) {
  if (!owner) return;
  if (met)
    owner->AddPlayLockStage(way);
  else
    Refuse(dialog, refusal);
}

void Enable(const engine::Ref<engine::BoxCollider2D>& collider, bool on) {
  if (collider) collider->set_enabled(on);
}

}  // namespace

// Stroke targets indexed by how many locks strokes have already opened, so the first opening needs
// 100. The values must fill kUnlockStrokeCount, since a spare slot would read as 0 and the last
// entry is the base for every target past the table. The array is static, so the returned pointer
// stays valid.
const int* StageSelectManager::unlockstrokeNum() {
  static const int table[kUnlockStrokeCount] = {
      100,    500,    1000,   5000,   10000,   15000,   30000,   60000,   100000,  150000, 200000,
      250000, 300000, 350000, 400000, 450000,  500000,  550000,  600000,  650000,  700000, 750000,
      800000, 850000, 900000, 950000, 1000000, 1050000, 1100000, 1150000, 1200000,
  };
  return table;
}

namespace {

// Strokes needed once `opened` locks have been opened by strokes. A damaged
// negative count reads as none; a count past the table grows by 50000 each,
// capped at the largest int.
int UnlockStrokeTargetFor(int opened) {
  using M = StageSelectManager;
  if (opened < M::kUnlockStrokeCount) return M::unlockstrokeNum()[std::max(opened, 0)];
  const int64_t last = M::unlockstrokeNum()[M::kUnlockStrokeCount - 1];
  // The first count past the table gives 1200000 + 50000 = 1250000, the next 1300000. The 64-bit
  // product can't overflow before the cap is applied.
  const int64_t target = last + (int64_t(opened) - M::kUnlockStrokeCount + 1) * kStrokeStepBeyond;
  return int(std::min<int64_t>(target, INT_MAX));
}

// The wait as a clock; 0 below 0.
std::string PlayLockTimeText(float seconds) {
  // The cast drops fractions, so 59.9 shows as 59 seconds.
  return HmsText(int(std::max(seconds, 0.0f)));
}

}  // namespace

// Sets the stroke target that UpdatePlayLock displays and StageUnlockStrokeButton compares
// against, then lays out the window's options. Without a record the target is that of zero
// openings.
void StageSelectManager::InitPlayLock() {
  SaveData* owner = SaveData::instance();
  unlockStrokeTarget = UnlockStrokeTargetFor(owner ? owner->data.unlockStroke : 0);

  // The lock button stands where Play stands, in the same panel.
  if (playLock && playButton) {
    engine::Transform* panel = playButton->transform().parent();
    // Once the button is in the panel it is left alone, so a repeated call doesn't move it. The
    // local position is copied after the reparenting because it is relative to the new parent.
    if (playLock->transform().parent() != panel) {
      playLock->transform().SetParent(panel);
      playLock->transform().set_localPosition(playButton->transform().localPosition());
    }
  }

  // Both switches must be on for this option. The return then leaves the other options' places and
  // visibility untouched.
  if (unlockFacebookFlag && DiamondShop::FacebookFlag()) {
    Show(unlockFacebookObject, true);
    return;
  }
  // Three options stand 140 apart; without the diamond one, the remaining two spread to 180 apart.
  const bool diamond = DiamondShop::StageUnlockDiamond();
  if (diamond) {
    Place(unlockDiamondObject, {0, 125, 0});
    Place(unlockStarObject, {0, -15, 0});
    Place(unlockStrokeObject, {0, -155, 0});
  } else {
    Place(unlockStarObject, {0, 65, 0});
    Place(unlockStrokeObject, {0, -115, 0});
  }
  Show(unlockFacebookObject, false);
  Show(unlockDiamondObject, diamond);
}

// Texts are refreshed only while the lock window is open, but the button colliders are set on
// every call.
void StageSelectManager::UpdatePlayLock() {
  SaveData* owner = SaveData::instance();
  if (owner && playLockWindow && playLockWindow->openFlag()) {
    const SaveData::Data& d = owner->data;
    SetText(unlockTitleLabel, Text("415"));
    SetText(unlockTimeTitleLabel, Text("635"));
    SetText(unlockTimeLabel, unlockTimeFlag ? PlayLockTimeText(d.playLockTimer) : std::string());
    SetText(unlockDiamondTitleLabel, Text("416"));
    SetText(unlockDiamondLabel, CountText("x", DiamondShop::StageUnlockDiamondNum()));
    SetText(unlockStarTitleLabel,
            Text("417") + std::to_string(stageMin) + "～" + std::to_string(stageMax) + Text("418"));
    SetText(unlockStarLabel, std::to_string(totalStarNum) + "/" + std::to_string(needStarNum));
    SetText(unlockStrokeTitleLabel, Text("419"));
    SetText(unlockStrokeLabel,
            std::to_string(CatManager::StrokeNum()) + "/\n" + std::to_string(unlockStrokeTarget));

    // Completes an opening once playUnlockFlag is set and the wait has run down to 0. Clearing the
    // flag keeps the sound and the closing from repeating on the next frame.
    if (owner->playUnlockFlag && d.playLockTimer <= 0) {
      if (MainManager* main = MainManager::instance())
        main->PlaySound(MainManager::Sound("StageLockOpen"));
      Show(playLock, false);
      playLockWindow->Close();
      owner->playLockFlag = false;
      owner->playUnlockFlag = false;
      // The buy window is a stand-in without a dialog of its own: it hides.
      if (diamondItemInfoWindow) diamondItemInfoWindow->gameObject()->SetActive(false);
      if (diamondShopWindow) diamondShopWindow->Close();
    }
    Show(unlockDiamondSaleAnime, DiamondShop::StageUnlockSale());
  }
  // Read after the block above, so a lock opened in this frame already gives Play its touches
  // back. One collider is on while the other is off, as both buttons share a place; without a
  // record Play is the active one.
  const bool closed = owner && owner->playLockFlag;
  Enable(buyLockStageButton, closed);
  Enable(playButtonCollider, !closed);
}

// Decides whether the chosen stage is locked and gathers the numbers the window shows. User
// stages, endless events and worlds other than Normal are never locked here.
void StageSelectManager::CheckPlayLock(int stage, bool userStage) {
  SaveData* owner = SaveData::instance();
  if (!owner) return;
  const bool mapStage = !userStage && !StageData::EndlessEventFlag();
  // The boundary stage itself is closed: with playLockStage 21, stage 20 plays and 21 doesn't.
  const bool closed = WorldManager::worldMode == WorldManager::Mode::Normal && mapStage &&
                      stage >= owner->data.playLockStage;
  if (closed) {
    stageMin = SaveData::CheckPlayLockStageMinNum();
    // CheckPlayLockStageMaxNum is used as a count, so a minimum of 21 and a count of 20 give the
    // range 21 to 40.
    stageMax = stageMin + SaveData::CheckPlayLockStageMaxNum() - 1;
    totalStarNum = owner->CalcPlayLockStageStarNum();
    needStarNum = SaveData::CalcNeedPlayLockStageStarNum();
    // A timer at -1 or below means no wait is running, so one starts and is saved at once. A timer
    // between -1 and 0 has run out but isn't restarted, which leaves the time option usable.
    // playLockTimerflg stops a second start from this object while it stays set.
    if (owner->data.playLockTimer <= -1 && !playLockTimerflg) {
      owner->data.playLockTimer = SaveData::GetPlayLockTime();
      playLockTimerflg = true;
      owner->Save();
    }
  }
  Show(playLock, closed);
  owner->playLockFlag = closed;
}

void StageSelectManager::StageUnlockTimeButton() {
  SaveData* owner = SaveData::instance();
  // The owner test is needed here because the argument is evaluated before TryOpen makes its own
  // null check.
  TryOpen(owner, owner && owner->data.playLockTimer <= 0, Unlock::Time, playLockTextWindow, "634");
}

void StageSelectManager::StageUnlockStarButton() {
  // Compares the totals CheckPlayLock last stored for a closed stage, so that call has to come
  // first.
  TryOpen(SaveData::instance(), totalStarNum >= needStarNum, Unlock::Star, playLockTextWindow,
          "420");
}

void StageSelectManager::StageUnlockStrokeButton() {
  // The stroke count is read at the press, while the target is the one InitPlayLock stored.
  TryOpen(SaveData::instance(), CatManager::StrokeNum() >= unlockStrokeTarget, Unlock::Stroke,
          playLockTextWindow, "421");
}

void StageSelectManager::StageUnlockDiamondButton() {
  SaveData* owner = SaveData::instance();
  if (!owner) return;
  const int price = DiamondShop::StageUnlockDiamondNum();
  // An exact balance is enough: 30 diamonds at a price of 30 leave 0. When short, the not-enough
  // prompt comes first and the shop opens only if there is no prompt; with neither window the
  // press does nothing.
  if (owner->data.diamondPoint >= price) {
    owner->data.diamondPoint -= price;
    owner->AddPlayLockStage(Unlock::Diamond);
  } else if (buyCheckWindow) {
    buyCheckWindow->SetCurrencyType(int(BuyDiamondButton::CurrencyType::Diamond));
    buyCheckWindow->Open();
  } else if (diamondShopWindow) {
    diamondShopWindow->Open();
  }
}
