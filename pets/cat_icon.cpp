/*
 * Keeps one pet icon's marks up to date on each frame and turns taps into calls on the hooks
 * shared with the pet windows. Sprite visibility doubles as state: an active lock sprite makes the
 * icon count as locked, and an active heart means the pet is picked for pairing. Update, through
 * UpdateSkill, sets the skill lock sprite from the item row, and SelectCatSkill reads that sprite
 * back, so a skill tap follows what was last shown.
 */
#include "pets/cat_icon.h"

#include <cmath>
#include <cstdio>

#include "pets/pet_window_links.h"
#include "platform/prefs.h"
#include "shell/localization_custom.h"
#include "shell/main_manager.h"
#include "state/save_data.h"

namespace {
using Slot = LocalizationCustom::LocalizeType;
auto& L() {
  return pet_window_links::Hooks();
}
// An unset hook answers with the fallback, so the icon works without its windows. R is deduced
// from both the hook and the fallback, which must therefore match exactly: 0.0f for a float hook,
// not 0.
template <class R, class... A>
R Ask(const std::function<R(A...)>& fn, R fallback, A... args) {
  return fn ? fn(args...) : fallback;
}
void Notice(const std::string& text, bool buy) {
  if (L().openNotice) L().openNotice(text, buy);
}
// The first two are values of useFlag; kSoldInList is compared with a master row's stage_no
// instead.
constexpr int kInPairing = -3, kPairingFinished = -4, kSoldInList = -2;
}  // namespace

// Fractions are floored: 3725.9 gives 01:02:05, and 0.4 gives 00:00:00 rather than an empty text.
std::string CatIcon::RestTimeText(float t) {
  if (t <= 0) return "";
  char out[16];
  std::snprintf(out, sizeof out, "%02d:%02d:%02d", int(std::floor(t / 3600)) % 60,
                int(std::floor(t / 60)) % 60, int(std::floor(t)) % 60);
  return out;
}

// cageManager and the two skill windows are not mapped here. A new reference to an object inside
// the icon needs its own line, or the clone would go on using the source's object.
void CatIcon::OnCloned(const engine::CloneMap& map) {
  catManager = map.Map(catManager);
  dragContents = map.Map(dragContents);
  for (auto* r : {&iconSprite, &checkSprite, &heartSprite, &lockSprite, &babySprite, &loveSprite,
                  &loveMeterSprite, &newSprite, &skillLockSprite})
    *r = map.Map(*r);
  for (auto* r :
       {&loveMaxLabel, &nameLabel, &skillNormalLabel, &skillScoreLabel, &skillRestTimeLabel})
    *r = map.Map(*r);
  for (auto* r : {&skillRestTimeObject, &skillLockObject, &baloon}) *r = map.Map(*r);
}

// Update adds the pulse to this stored scale, not to the current one, so the pulses do not add up
// from frame to frame.
void CatIcon::Start() {
  if (heartSprite) defaultHeartScale = heartSprite->transform().localScale();
}

void CatIcon::Update() {
  if (dragContents)
    dragContents->set_enabled(cageManager ? !Ask(L().statusWindowOpen, false) : skill);
  if (heartSprite && heartSprite->gameObject()->activeSelf()) {
    const float pulse = Ask(L().pulsingHeartScale, 0.0f);
    heartSprite->transform().set_localScale(defaultHeartScale +
                                            engine::Vector3{pulse, pulse, pulse});
  }
  // Babies turn grey in pairing mode because SelectCat ignores taps on them there. A locked icon
  // keeps the colour it has.
  if (!Locked() && iconSprite) {
    const bool grey = cageManager && Ask(L().pairingMode, false) && Baby();
    iconSprite->color = grey ? engine::Color{0.5f, 0.5f, 0.5f, 1} : engine::Color::white();
  }
  if (skill) UpdateSkill();
}

void CatIcon::UpdateSkill() {
  if (hasItem && skillLockSprite) {
    skillLockSprite->gameObject()->SetActive(item.state07 <= 0);
    if (skillLockObject) skillLockObject->SetActive(item.state07 <= 0);
  }
  if (baloon && catSkillUnlockWindow)
    baloon->SetActive(platform::PlayerPrefs::GetInt("SaveSkillCatTapKey", 0) != 1);
  SaveData* owner = SaveData::instance();
  auto clear = [&] {
    for (auto* l : {skillNormalLabel.get(), skillScoreLabel.get(), skillRestTimeLabel.get()})
      if (l) l->set_text("");
    if (skillRestTimeObject) skillRestTimeObject->SetActive(false);
  };
  // Without a skill list or a master row the texts are emptied, so nothing from an earlier state
  // stays on the icon.
  if (!owner || owner->skillList.empty() || !hasMstCat) {
    clear();
    return;
  }
  MainManager* m = MainManager::instance();
  const bool japanese = m && m->Japanese(RecordShell::TextSlot::Normal);
  auto skillText = [&](int oneBased) -> std::string {
    // Skill ids count from 1: id 3 reads skillList[2], while 0 or an id past the end gives an
    // empty text.
    const int i = oneBased - 1;
    if (i < 0 || i >= int(owner->skillList.size())) return "";
    const Mst_Skill& s = owner->skillList[size_t(i)];
    return (japanese ? s.description : s.description_en).value_or("");
  };
  if (skillNormalLabel) skillNormalLabel->set_text(skillText(mstCat.skill_id));
  if (skillScoreLabel) skillScoreLabel->set_text(skillText(mstCat.skill_score_id));
  const float t = hasItem ? float(owner->GetSkillCoolTime(item.item_id, item.state03)) : 0;
  if (skillRestTimeLabel) skillRestTimeLabel->set_text(RestTimeText(t));
  if (skillRestTimeObject) skillRestTimeObject->SetActive(t > 0);
}

void CatIcon::SelectCat() {
  if (Ask(L().statusWindowOpen, false)) return;
  if (!Locked()) {
    if (Ask(L().pairingMode, false)) {
      if (Baby()) return;
      // The heart works as a toggle. Removal is tested before the free place, so a picked pet can
      // be taken out even when no place is left.
      if (heartSprite && heartSprite->gameObject()->activeSelf()) {
        if (L().removePairing) L().removePairing(this);
        heartSprite->gameObject()->SetActive(false);
      } else if (Ask(L().pairingPlaceFree, false)) {
        if (heartSprite) heartSprite->gameObject()->SetActive(true);
        if (L().addPairing) L().addPairing(this);
      } else {
        Notice(LocalizationCustom::Get("310", Slot::Normal), false);
      }
    } else if (useFlag != kInPairing && useFlag != kPairingFinished) {
      const CatManager* pet = catManager.get();
      if (pet && Ask(L().changeCatAtlas, false, pet->catNo, pet->identityNo, pet->Scale()))
        if (MainManager* m = MainManager::instance()) m->updateUserOuchiInfo = true;
    } else {
      Notice(LocalizationCustom::Get("311", Slot::Normal), false);
    }
    // Reached after a refusal notice too, but not after a tap on a baby in pairing mode, which
    // returns earlier.
    SetNewSprite();
    return;
  }
  SaveData* owner = SaveData::instance();
  const int kind = catManager ? catManager->catNo : mstCat.id;
  const Mst_Cat* mst = owner ? owner->SearchCat(kind) : nullptr;
  if (!mst) return;
  if (mst->stage_no != kSoldInList)
    Notice(LocalizationCustom::Get(mst->description.value_or(""), Slot::Normal), false);
  else
    Notice(LocalizationCustom::Get("604", Slot::Button), true);
}

void CatIcon::SetNewSprite() {
  // The mark is handled just for identity 0 in a list with a cageManager. The flag index counts
  // from 0, so catNo 1 sets flag 0.
  if (!catManager || catManager->identityNo != 0 || !cageManager || !newSprite) return;
  newSprite->gameObject()->SetActive(false);
  if (L().setNewFlag) L().setNewFlag(catManager->catNo - 1);
}

void CatIcon::SelectCatSkill() {
  if (!skill) return;
  // An icon without a lock sprite counts as unlocked.
  const bool unlocked = !skillLockSprite || !skillLockSprite->gameObject()->activeSelf();
  if (unlocked) {
    if (L().chooseSkillCat && hasItem) L().chooseSkillCat(item.item_id, item.state03);
  } else if (catSkillUnlockWindow && L().openSkillUnlock) {
    L().openSkillUnlock(this);
  }
}

const engine::MethodTable* CatIcon::GetMethods() const {
  static const engine::MethodTable table(
      Behaviour::GetMethods(), {engine::Method("SelectCat", &CatIcon::SelectCat),
                                engine::Method("SelectCatSkill", &CatIcon::SelectCatSkill)});
  return &table;
}
