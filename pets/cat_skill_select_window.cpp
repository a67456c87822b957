/*
 * Keeps the pet whose skill is in use and shows it on the house's skill button. Start takes the
 * saved pet or a fallback from CheckLoveMax and puts it in the shared UseCat; without one it hides
 * the button and Update stays idle. Open fills the list, ChooseSkillCat makes a listed pet the
 * current one, and Update refreshes the dimming and the cool time. Kind and identity are kept in
 * the preferences, so a later Start finds the same pet while it is still a candidate.
 */
#include "pets/cat_skill_select_window.h"

#include "engine/core/engine.h"
#include "engine/render/sprite_renderer.h"
#include "pets/cat_icon.h"
#include "platform/prefs.h"
#include "shell/cat_atlas_list.h"
#include "shell/localization_custom.h"
#include "state/cage_cats.h"
#include "state/save_data.h"

namespace {
// One value for the whole process, not per window, so it has to be emptied at every engine reset.
std::optional<Tbl_User_Item> useCat;
// The constant exists for its initializer, which registers the reset once at program start.
const bool kResetRegistered = (engine::Engine::OnReset([] { useCat.reset(); }), true);
using Prefs = platform::PlayerPrefs;
constexpr int kSentAway = -5;
}  // namespace

std::optional<Tbl_User_Item>& CatSkillSelectWindow::UseCat() {
  return useCat;
}

// -1 means that nothing is saved; CheckLoveMax needs both the kind and the identity to be set.
int CatSkillSelectWindow::SaveSkillCatNo() {
  return Prefs::GetInt(SaveSkillCatNoKey, -1);
}
void CatSkillSelectWindow::SaveSkillCatNo(int kind) {
  Prefs::SetInt(SaveSkillCatNoKey, kind);
}
int CatSkillSelectWindow::SaveSkillCatIdentity() {
  return Prefs::GetInt(SaveSkillCatIdentityKey, -1);
}
void CatSkillSelectWindow::SaveSkillCatIdentity(int identity) {
  Prefs::SetInt(SaveSkillCatIdentityKey, identity);
}

std::vector<Tbl_User_Item> CatSkillSelectWindow::Candidates() const {
  std::vector<Tbl_User_Item> out;
  for (const Tbl_User_Item& r : CageManager::GetCageCats(cageNo))
    if (!loveMaxOnly || (r.use_flag != kSentAway && CatManager::CheckLoveMax(r))) out.push_back(r);
  return out;
}

// Picks in three steps: the saved pet if it is still a candidate, else the first with state07 of
// at least 1, else the first of all. With nothing saved and state07 values 0, 0, 2 the third pet
// wins. A fallback is saved at once, so the next call returns the same pet.
std::optional<Tbl_User_Item> CatSkillSelectWindow::CheckLoveMax() {
  const std::vector<Tbl_User_Item> candidates = Candidates();
  if (candidates.empty()) return std::nullopt;
  const int kind = SaveSkillCatNo(), identity = SaveSkillCatIdentity();
  if (kind != -1 && identity != -1)
    for (const Tbl_User_Item& r : candidates)
      if (r.item_id == kind && r.state03 == identity) return r;
  // Points into the local vector, which must not change before the return copies the row.
  const Tbl_User_Item* pick = &candidates.front();
  for (const Tbl_User_Item& r : candidates)
    if (r.state07 >= 1) {
      pick = &r;
      break;
    }
  SaveSkillCatNo(pick->item_id);
  SaveSkillCatIdentity(pick->state03);
  return *pick;
}

void CatSkillSelectWindow::ShowOnButton(const Tbl_User_Item& row) {
  if (!skillButton) return;
  skillButton->SetCat(row, true);
  skillButton->ShowUiPicture(row.item_id);
}

void CatSkillSelectWindow::Start() {
  UseCat().reset();
  SaveData* owner = SaveData::instance();
  // The skill pet needs at least ten entries in stageStars and the use switch.
  if (owner && owner->data.stageStars.size() > 9 && use)
    if (std::optional<Tbl_User_Item> row = CheckLoveMax()) {
      UseCat() = row;
      ShowOnButton(*row);
      return;
    }
  if (skillButton) skillButton->gameObject()->SetActive(false);
  if (skillObject) skillObject->SetActive(false);
}

void CatSkillSelectWindow::Open() {
  // The icons are built at the first opening and reused later; each keeps the copy of its row made
  // then, which ChooseSkillCat reads.
  if (!create && catIconBase) {
    create = true;
    catIconList.clear();
    CatIcon* base = catIconBase.get();
    const engine::Vector3 at = base->transform().localPosition();
    base->gameObject()->SetActive(true);
    const std::vector<Tbl_User_Item> rows = CageManager::GetCageCats(cageNo);
    SaveData* owner = SaveData::instance();
    // Kinds run on the outside, so the list is ordered by kind, and pets of one kind keep the
    // order of their rows.
    for (int kind = 1; kind <= CatManager::CatMax(); ++kind)
      for (const Tbl_User_Item& r : rows) {
        if (r.item_id != kind || r.use_flag == kSentAway) continue;
        const Mst_Cat* master = owner ? owner->SearchCat(kind) : nullptr;
        const bool full = CatManager::CheckLoveMax(r);
        if (loveMaxOnly && !full) continue;
        CatIcon* icon = engine::Instantiate(base, base->transform().parent());
        icon->gameObject()->set_name("CatIcon" + std::to_string(kind) + "_" +
                                     std::to_string(r.state03));
        icon->transform().set_localScale(base->transform().localScale());
        // The size is read before this icon is added: the first lands on the template's place, the
        // third two distances below it.
        icon->transform().set_localPosition(
            {at.x, at.y - DistanceY * float(catIconList.size()), at.z});
        if (CatManager* pet = icon->catManager.get()) {
          pet->catNo = kind;
          pet->iconFlag = true;
          // Growth is a percentage: 50 gives half size. 0 leaves the scale copied from the
          // template.
          if (r.state04 > 0) pet->Scale(float(r.state04) / 100);
        }
        if (icon->iconSprite) {
          icon->iconSprite->atlas = CatAtlasList::Background();
          icon->iconSprite->set_spriteName(CatManager::GetImageNameNGUI(kind));
        }
        icon->useFlag = r.use_flag;
        icon->item = r;
        icon->hasItem = true;
        if (master) {
          icon->mstCat = *master;
          icon->hasMstCat = true;
        }
        icon->skill = true;
        icon->catSkillSelectWindow = this;
        if (icon->nameLabel) icon->nameLabel->set_text(r.name.value_or(""));
        if (icon->babySprite)
          icon->babySprite->gameObject()->SetActive(r.state04 >= 1 && r.state04 <= 99);
        if (icon->loveSprite) icon->loveSprite->gameObject()->SetActive(full);
        if (icon->loveMaxLabel) icon->loveMaxLabel->gameObject()->SetActive(full);
        if (icon->loveMeterSprite)
          icon->loveMeterSprite->fillAmount = CatManager::CheckLoveFillAmount(r);
        icon->gameObject()->SetActive(true);
        catIconList.emplace_back(icon);
      }
    base->gameObject()->SetActive(false);
  }
  if (messageWindow) messageWindow->openFlag(true);
}

// Shows the chosen pet at once from its icon's stored row, and saves the pair for the next Start.
// The list closes in either case, also when no icon matches.
void CatSkillSelectWindow::ChooseSkillCat(int kind, int identity) {
  for (const auto& icon : catIconList)
    if (icon && icon->hasItem && icon->item.item_id == kind && icon->item.state03 == identity) {
      UseCat() = icon->item;
      ShowOnButton(icon->item);
      break;
    }
  if (messageWindow) messageWindow->openFlag(false);
  SaveSkillCatNo(kind);
  SaveSkillCatIdentity(identity);
}

void CatSkillSelectWindow::Update() {
  if (!skillButton || !UseCat()) return;
  if (messageWindow)
    messageWindow->text(LocalizationCustom::Get("319", LocalizationCustom::LocalizeType::Normal));
  const float rest = SaveData::instance() ? SaveData::instance()->GetSkillCoolTime(
                                                UseCat()->item_id, UseCat()->state03)
                                          : 0;
  coolTime = rest > 0;
  // A pet is dimmed while it cools down or when its state07 is 0 or less. In the second case with
  // no rest left the picture is at half opacity and the time label is empty.
  const bool dim = coolTime || UseCat()->state07 <= 0;
  if (skillButton->catSpriteUI) skillButton->catSpriteUI->color = {1, 1, 1, dim ? 0.5f : 1};
  if (skillButton->catSprite) skillButton->catSprite->color = {1, 1, 1, dim ? 0.5f : 1};
  if (restTimeLabel) restTimeLabel->set_text(coolTime ? CatIcon::RestTimeText(rest) : "");
}

const engine::MethodTable* CatSkillSelectWindow::GetMethods() const {
  using W = CatSkillSelectWindow;
  // Built once and chained to the base class's table. The house button calls "Open" by this name,
  // so a rename has to be made in both places.
  static const engine::MethodTable table(Behaviour::GetMethods(),
                                         {engine::Method("Open", &W::Open)});
  return &table;
}
