/*
 * Adds town exp, works out from the level rows whether the level changed, and shows the level-up
 * window. AddExp compares the row before and after the change, fills the labels, and either opens
 * the window or starts openDelay, which Update counts down. Both routes pass through OpenWhenFree,
 * which notes the opening in openDue_ while holdOpen is set; ReleaseOpen then carries it out.
 * LevelUp is the step that opens the window and refills lives, so lives stay as they were during a
 * delay or a hold. CheckReview works from currentLevel, which AddExp sets on a level change.
 */
#include "town/city_level_up_manager.h"

#include <vector>

#include "engine/core/time.h"
#include "shell/localization_custom.h"
#include "shell/main_manager.h"
#include "shell/ui_notice.h"
#include "shop/daily_mission_manager.h"
#include "shop/diamond_shop.h"
#include "state/save_data.h"
#include "town/city_tutorial.h"

namespace {

// The level row's numbers, copied: GetLevel hands out one shared pair.
struct LevelRow {
  int id = 0, kitchen = 0, table = 0, extension = 0;
};
// Empty when the record has no current level; AddExp then keeps the exp but shows no window and
// gives no diamonds.
std::optional<LevelRow> CurrentLevel(SaveData& owner) {
  const Mst_User_Level* l = owner.GetLevel().currentLevel;
  if (!l) return std::nullopt;
  return LevelRow{l->id, l->kitchen_num, l->table_num, l->extended_lv};
}

void Show(const engine::Ref<engine::GameObject>& o, bool show) {
  if (o) o->SetActive(show);
}
void SetText(const engine::Ref<engine::ui::Label>& l, const std::string& t) {
  if (l) l->set_text(t);
}

}  // namespace

void CityLevelUpManager::AddExp(int exp, float delay) {
  SaveData* owner = SaveData::instance();
  if (!owner) return;
  // Must be read before trainingExp changes: the level follows from it, so a later read would give
  // the same row twice.
  const std::optional<LevelRow> before = CurrentLevel(*owner);
  owner->data.trainingExp += exp;
  // The mission gets the full exp, even the part cut off by the cap below: 50 exp at 290 of 300
  // leaves 300 but counts as 50.
  DailyMissionManager::AddMissionProgress(DailyMissionManager::MissionType::GetExp, exp);
  if (int expMax = 0; owner->GetExpMax(expMax) && owner->data.trainingExp > expMax)
    owner->data.trainingExp = expMax;
  const std::optional<LevelRow> after = CurrentLevel(*owner);
  if (!before || !after || before->id == after->id) return;

  CityTutorial::SetData(CityTutorial::Place::LevelUp, false);
  currentLevel = after->id;
  const int kitchens = after->kitchen > before->kitchen ? after->kitchen : 0;
  const int tables = after->table > before->table ? after->table : 0;
  const bool extension = after->extension > before->extension && after->extension > 0;
  Show(buildingLimit, kitchens > 0);
  Show(treeLimit, tables > 0);
  Show(cropLimit, false);
  Show(extensionLimit, extension);
  SetText(buildingLimitNum, std::to_string(after->kitchen));
  SetText(treeLimitNum, std::to_string(after->table));
  SetText(extensionLimitNum, "1");

  // Appended piece by piece: GCC 12 wrongly warns (-Wrestrict) on "text" + string at -O3.
  std::string line = "Lv.";
  line.append(std::to_string(before->id)).append(" → Lv.").append(std::to_string(after->id));
  // The push order is the order on screen, from left to right.
  std::vector<engine::GameObject*> shown;
  if (kitchens > 0 && buildingLimit) shown.push_back(buildingLimit.get());
  if (tables > 0 && treeLimit) shown.push_back(treeLimit.get());
  if (extension && extensionLimit) shown.push_back(extensionLimit.get());
  const int n = int(shown.size());
  if (n > 0) {
    // A release replaces the "Lv.5 → Lv.6" line; the two are not shown together.
    line.assign(1, '\n');
    line.append(LocalizationCustom::Get("61", LocalizationCustom::LocalizeType::Normal));
    Show(noReleaseObject, false);
    Show(releaseObject, true);
    // Centres the row on x = 0: three objects sit at -120, 0 and 120, a single one at 0.
    for (int k = 0; k < n; ++k)
      shown[size_t(k)]->transform().set_localPosition(
          {float(k) * OffsetX - float(n - 1) * OffsetX / 2, 0, 0});
  } else {
    Show(noReleaseObject, true);
    Show(releaseObject, false);
  }
  SetText(text, line);

  // With no delay and no hold the window opens inside this call, so LevelUp runs before the badge
  // and the diamonds below are set.
  if (delay > 0)
    openDelay = delay;
  else
    OpenWhenFree();

  bool released = false;
  for (const Mst_Building& b : owner->buildingList)
    released = released || b.release_lv == after->id;
  UINotice::SetNotice(UINoticeType::Shop, released);
  owner->data.diamondPoint += diamondVolume;  // once per call; saved by the regular saves
}

void CityLevelUpManager::Update() {
  if (openDelay <= 0) return;
  openDelay -= engine::Time::deltaTime;
  if (openDelay <= 0) {
    openDelay = 0;
    OpenWhenFree();
  }
}

void CityLevelUpManager::OpenWhenFree() {
  if (holdOpen) {
    openDue_ = true;
    return;
  }
  LevelUp();
}

// If the delay is still running, this only lifts the hold, and Update opens the window when the
// time comes.
void CityLevelUpManager::ReleaseOpen() {
  holdOpen = false;
  if (!openDue_) return;
  openDue_ = false;
  LevelUp();
}

void CityLevelUpManager::LevelUp() {
  if (messageWindow) messageWindow->Open();
  if (MainManager* m = MainManager::instance()) m->PlaySound(MainManager::Sound("CityLevelUp"));
  // Fills up from below only: 3 lives become 5, while 6 stay 6.
  if (SaveData* owner = SaveData::instance(); owner && owner->data.chancePoint <= kFullLives - 1)
    owner->data.chancePoint = kFullLives;
}

void CityLevelUpManager::Close() {
  if (messageWindow) messageWindow->Close();
  CityTutorial::SetData(CityTutorial::Place::ResultTable, false);
}

void CityLevelUpManager::CheckReview() {
  if (currentLevel == 3 && releaseWindow) releaseWindow->Open();
  if (!DiamondShop::ReviewLevel()) return;
  const int first = DiamondShop::ReviewLevelNum();
  const int step = DiamondShop::ReviewLevelNo() ? DiamondShop::ReviewLevelNoNext()
                                                : DiamondShop::ReviewLevelNext();
  // With first 5 and step 5 this holds at levels 5, 10 and 15. Step 0 leaves only level 5, and it
  // is tested before the modulo to avoid dividing by zero.
  const bool open = currentLevel == first ||
                    (currentLevel > first && step != 0 && (currentLevel - first) % step == 0);
  if (!open || !openReviewWindow) return;
  MainManager* m = MainManager::instance();
  const bool japanese = m && m->Japanese(RecordShell::TextSlot::Normal);
  openReviewWindow(DiamondShop::ReviewLevelURL(),
                   japanese ? DiamondShop::ReviewLevelTitleJP() : DiamondShop::ReviewLevelTitleEN(),
                   false);
}

bool CityLevelUpManager::GetWindowActive() {
  return messageWindow && messageWindow->GetWindowActiveInHierarchy();
}

const engine::MethodTable* CityLevelUpManager::GetMethods() const {
  static const engine::MethodTable table(
      Behaviour::GetMethods(), {engine::Method("LevelUp", &CityLevelUpManager::LevelUp),
                                engine::Method("Close", &CityLevelUpManager::Close),
                                engine::Method("CheckReview", &CityLevelUpManager::CheckReview)});
  return &table;
}
