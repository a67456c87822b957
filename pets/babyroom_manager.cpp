// The nursery's entry, its frame step, the seeds and the two server calls.

#include "pets/babyroom_manager.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "framework/debug.h"
#include "framework/global.h"
#include "framework/resources.h"
#include "framework/resources_bytes_loader.h"
#include "framework/texture2d.h"
#include "net/url.h"
#include "net/velkor_json_manager.h"
#include "pets/babyroom_list_window.h"
#include "shop/daily_mission_manager.h"
#include "state/cage_cats.h"
#include "state/save_data.h"
#include "town/city_tutorial.h"
#include "town/stationary_move.h"

namespace {

using M = CatManager::MotionType;

// Points into the live SaveData, so a write through it changes the record at once. It is null
// while there is no SaveData instance, and callers test for that first.
SaveData::Data* Record() {
  SaveData* owner = SaveData::instance();
  return owner ? &owner->data : nullptr;
}
void Show(const engine::Ref<engine::GameObject>& o, bool on) {
  if (o) o->SetActive(on);
}
void Enable(const engine::Ref<engine::Behaviour>& b, bool on) {
  if (b) b->set_enabled(on);
}

}  // namespace

// Order matters: the instance is set first, the care step is loaded before the record is read, and
// the last check runs after CreateBaby has reloaded the step. A record left at 9 of 9 without a
// confirmed finish sends the finish call again here.
void BabyroomManager::Start() {
  if (initialize) return;
  SetInstance(this);
  initialize = true;
  if (Initial()) Initial(false);
  Show(firstCareObject, FirstCare());
  if (babyManager) babyManager->gameObject()->SetActive(false);
  LoadCurrentBabyCare();
  SaveData::Data* d = Record();
  if (d && d->babyId != 0) {
    CreateBaby(d->babyId);
  } else {
    if (d) {
      d->babyCareCount = 0;
      d->babyCoolTime = 0;
      d->babyEatTime = 0;
      d->babySeedNum = 0;
    }
    if (babyroomListWindow) babyroomListWindow->OpenNewBaby();
  }
  CityTutorial::OpenPaperTutorialStatic(paperObject.get(), paperLoader.get(),
                                        CityTutorial::PaperTutorialType::Babyroom);
  SetGauge();
  const auto& step = CurrentBabyCare();
  if (d && step && d->babyCareCount >= step->count) PostFinishBabyCare(FinishFrom::Entry);
}

// Changes the pet's fields while it is switched off, so it isn't shown half changed. A kind of 0
// or less is ignored. The care step is reloaded even when the scene has no pet.
void BabyroomManager::CreateBaby(int kind) {
  if (kind <= 0) return;
  if (babyManager) {
    CatManager* baby = babyManager.get();
    baby->gameObject()->SetActive(false);
    baby->catNo = kind;
    baby->identityNo = -1;
    baby->cityLove = 0;
    baby->loveMax = false;
    baby->gameObject()->SetActive(true);
  }
  LoadCurrentBabyCare();
}

void BabyroomManager::Update() {
  SaveData::Data* d = Record();
  if (!d) return;
  d->babyCareFinish = false;
  const float t = d->babyEatTime;
  Show(eatTimerObject, t > 0);
  Show(firstCareObject, FirstCare());
  CatManager* baby = babyManager.get();
  // Show has just set this object from the eating time, so its active state tells eating from
  // idle. Without the object the idle branch runs.
  if (eatTimerObject && eatTimerObject->activeSelf()) {
    if (t > 0) {
      if (eatTimerLabel) eatTimerLabel->set_text(SaveData::TimeConvertToString(int(t)));
      Enable(eatTimerCollider, false);
    }
    if (baby && baby->gameObject()->activeSelf() && baby->motionType != M::BabyEat)
      baby->ChangeMotion(M::BabyEat);
    ShowSeedSprite(t);
    // Arms the idle branch, which then picks one random motion when eating ends. Without the flag
    // it would pick a new one on every idle frame.
    initializeAnim = false;
  } else {
    Enable(eatTimerCollider, true);
    if (baitSpriterenderer) baitSpriterenderer->gameObject()->SetActive(false);
    if (!initializeAnim && baby && baby->gameObject()->activeSelf()) {
      baby->ChangeMotionRandom();
      initializeAnim = true;
    }
  }
  for (size_t i = 0; i < seedObjects.size(); ++i) Show(seedObjects[i], int(i) < d->babySeedNum);
  Show(coolTimeObject, d->babySeedNum > 0);
  if (d->babySeedNum > 0 && coolTimeLabel)
    coolTimeLabel->set_text(SaveData::TimeConvertToString(int(d->babyCoolTime)));
  UpdateBait();
}

void BabyroomManager::LateUpdate() {
  StationaryMove::TouchMessage() = false;
}

// Splits the eating time of 10 into thirds: 10 shows Seed_1, 5 shows Seed_2 and 3 shows Seed_3.
// The name test skips the load while the picture is unchanged.
void BabyroomManager::ShowSeedSprite(float eatLeft) {
  if (!baitSpriterenderer) return;
  baitSpriterenderer->gameObject()->SetActive(true);
  const std::string name = eatLeft > 6.66f ? "Seed_1" : eatLeft > 3.33f ? "Seed_2" : "Seed_3";
  const auto& shown = baitSpriterenderer->sprite;
  if (shown && shown->name == name) return;
  auto* res = dynamic_cast<SpriteResource*>(
      Resources::Load("Sprite/Seed/" + name, ResourceTypeOf<SpriteResource>(), false));
  if (res && res->sprite)
    baitSpriterenderer->sprite = res->sprite;
  else
    baitSpriterenderer->SetSprite("Sprite/Seed/" + name);
}

// Moves the dragged seed with the first touch while bait mode is on. When the touch ends the flag
// drops, and the next call hides the seed.
void BabyroomManager::UpdateBait() {
  bool& bait = BaitMode();
  Show(baitObject, bait);
  if (!bait || engine::Input::touchCount() == 0) return;
  const engine::Touch touch = engine::Input::GetTouch(0);
  if (baitObject && uiCamera) {
    engine::Vector3 world = uiCamera->ScreenToWorldPoint({touch.position.x, touch.position.y, 0});
    world.z = baitObject->transform().position().z;
    baitObject->transform().set_position(world);
  }
  if (touch.phase == engine::TouchPhase::Ended || touch.phase == engine::TouchPhase::Canceled)
    bait = false;
}

// Counts one seed. Bait mode ends first, so a refused seed ends the drag too. With a step of 9
// seeds and 180 minutes, the first seed sets the cool time to 10800 seconds and fills a slot, the
// second just fills a slot, and the ninth sends the finish call.
void BabyroomManager::SetBait() {
  BaitMode() = false;
  SaveData::Data* d = Record();
  const auto step = CurrentBabyCare();
  // Past the last care step there is no count to reach: the seed is refused.
  if (!d || !step) return;
  d->babyEatTime = eatTime;
  d->babyCareCount += 1;
  SetGauge();
  DailyMissionManager::AddMissionProgress(DailyMissionManager::MissionType::BabyRoomFood, 1);
  // At or above, not equal: after a failed finish call the next seed makes 10 of 9 and has to ask
  // again.
  if (d->babyCareCount >= step->count) {
    PostFinishBabyCare(FinishFrom::Seed);
    return;
  }
  // Later seeds join the running cool time; setting it again would push back the slot that is due
  // next.
  if (d->babySeedNum == 0) d->babyCoolTime = float(step->coolTime * 60);
  d->babySeedNum += 1;
}

// A care without a seed: it starts no eating time and takes no slot, but sets the cool time anew
// each time the count stays short of the goal.
void BabyroomManager::FinishCare() {
  SaveData::Data* d = Record();
  const auto step = CurrentBabyCare();
  if (!d || !step) return;
  if (babyManager) babyManager->gameObject()->SetActive(true);
  d->babyCareCount += 1;
  SetGauge();
  if (d->babyCareCount >= step->count)
    PostFinishBabyCare(FinishFrom::Care);
  else
    d->babyCoolTime = float(step->coolTime * 60);
}

void BabyroomManager::SetGauge() {
  const SaveData::Data* d = Record();
  const auto& step = CurrentBabyCare();
  float fraction = 0;
  // 8 of 9 gives 88%, as the cast below drops the rest, and 10 of 9 is held at 100%. With no step
  // or a zero count the gauge reads 0%.
  if (d && step && step->count > 0)
    fraction = std::min(1.0f, float(d->babyCareCount) / step->count);
  for (auto& s : careGaugeSprites)
    if (s) s->fillAmount = fraction;
  const std::string text = std::to_string(int(fraction * 100)) + "%";
  for (auto& l : careGaugeLabels)
    if (l) l->set_text(text);
}

void BabyroomManager::OpenList() {
  if (babyroomListWindow) babyroomListWindow->OpenList();
}

// ---- the server calls

void BabyroomManager::Post(const std::string& url, bool BabyroomManager::*busy,
                           void (BabyroomManager::*success)(Velkor::JsonOperation&),
                           bool errorOnFailure) {
  if (this->*busy) return;
  this->*busy = true;
  // The answer may come after the scene has gone, so the callbacks hold this reference and test it
  // before use.
  engine::Ref<BabyroomManager> self(this);
  Velkor::JsonManager::Create(
      url,
      [self, success](Velkor::JsonOperation& op) {
        if (self) (self.get()->*success)(op);
      },
      [self, errorOnFailure](Velkor::JsonOperation&) {
        if (self && errorOnFailure) self->OpenError();
      },
      [self, busy](Velkor::JsonOperation&) {
        if (self) self.get()->*busy = false;
      },
      {PostDeviceId, Global::deviceId})
      ->Start();
}

// The request carries just the device id, so the kind is kept here for SuccessStartNewBaby to
// store.
void BabyroomManager::DecideNextBaby(int kind) {
  selectNextBaby = kind;
  Post(URL::StartNewBaby(), &BabyroomManager::startRequest, &BabyroomManager::SuccessStartNewBaby,
       false);
}

void BabyroomManager::SuccessStartNewBaby(Velkor::JsonOperation& op) {
  startRequest = false;
  auto reply = op.GetJson<BabyroomResult>();
  SaveData::Data* d = Record();
  if (!reply || reply->iconId != BabyroomResult::resultSuccess || !d) return;
  d->babyId = selectNextBaby;
  // Raised before CreateBaby, which reloads the care step; SetGauge then reads the new step.
  d->babyCount += 1;
  CreateBaby(d->babyId);
  SetGauge();
}

void BabyroomManager::PostFinishBabyCare(FinishFrom from) {
  Post(URL::FinishBabyCare(), &BabyroomManager::finishRequest,
       &BabyroomManager::SuccessFinishBabyCare, from != FinishFrom::Seed);
}

// Unlike a failed call, an answer that isn't accepted opens the error window after a seed too. On
// success the icons are set before the window opens, those of the size window included.
void BabyroomManager::SuccessFinishBabyCare(Velkor::JsonOperation& op) {
  finishRequest = false;
  auto reply = op.GetJson<BabyroomResult>();
  if (!reply) return;
  if (reply->iconId != BabyroomResult::resultSuccess) {
    OpenError();
    return;
  }
  const SaveData::Data* d = Record();
  const std::string icon = CatManager::GetImageNameNGUI(d ? d->babyId : 0);
  for (auto& i : animalIcons)
    if (i) i->set_spriteName(icon);
  if (finishCareWindow) finishCareWindow->Open();
}

void BabyroomManager::OpenError() {
  if (errorWindow) errorWindow->Open();
}

const engine::MethodTable* BabyroomManager::GetMethods() const {
  static const engine::MethodTable table(
      Behaviour::GetMethods(),
      {
          engine::Method("OpenList", &BabyroomManager::OpenList),
          engine::Method("OpenSelectSize", &BabyroomManager::OpenSelectSize),
          engine::Method("SelectSize", &BabyroomManager::SelectSize),
          engine::Method("DecideSize", &BabyroomManager::DecideSize),
          engine::Method("FinishCare", &BabyroomManager::FinishCare),
          engine::Method("OpenError", &BabyroomManager::OpenError),
      });
  return &table;
}
