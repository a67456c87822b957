// The pet list's pairing mode: the two pets of a pair, the layout that makes
// room for them, and the kind a pairing may bring.

#include "engine/core/random.h"
#include "engine/core/world.h"
#include "pets/cat_select_window.h"
#include "pets/coupling_check_window.h"
#include "pets/pet_window_links.h"
#include "shell/header.h"
#include "shell/localization_custom.h"
#include "state/cage_cats.h"
#include "state/save_data.h"

namespace {
using Slot = LocalizationCustom::LocalizeType;
// Both values of an icon's useFlag mark a pet that belongs to a running pair; the second also
// makes CheckCoupling set couplingEnd.
constexpr int kInPairing = -3, kPairingFinished = -4;
// kShift is half of kCut: a height cut by 150 whose centre moves by 75 keeps one edge where it
// was. Change one without the other and both edges move.
constexpr float kShift = 75, kCut = 150;

// Looked up anew on each call, so no hook holds a pointer to an old house. Null when there is no
// house or it has no list.
CatSelectWindow* LiveList() {
  CageManager* house = CageManager::Instance();
  return house ? house->catSelectWindow.get() : nullptr;
}
// A Header in the scene decides if there is one. Otherwise the saved level counts only while
// newUser is 1: level 2 is then refused and level 3 passes, while another newUser value passes at
// level 2. Without save data pairing is allowed.
bool LevelAllows() {
  if (Header* header = engine::FindObjectOfType<Header>())
    return header->CheckLevel(CatSelectWindow::CouplingLevel, true);
  const SaveData* owner = SaveData::instance();
  return !owner || owner->data.newUser != 1 || owner->data.level >= CatSelectWindow::CouplingLevel;
}
float Scale(const CatIcon* icon) {
  return icon && icon->catManager ? icon->catManager->Scale() : 1;
}
}  // namespace

// Finds a running pair by the icons' useFlag, in list order: the first marked icon is the left
// pet, the second the right, and a third is ignored. One finished pet is enough to set
// couplingEnd, even when the result is false.
bool CatSelectWindow::CheckCoupling() {
  couplingEnd = false;
  engine::Ref<CatIcon> found[2];
  for (const auto& i : catIconList) {
    if (!i || (i->useFlag != kInPairing && i->useFlag != kPairingFinished)) continue;
    if (i->useFlag == kPairingFinished) couplingEnd = true;
    for (auto& slot : found)
      if (!slot) {
        // Leaving the loop here keeps one icon from filling both slots.
        slot = i;
        break;
      }
  }
  // The pairing window asks every frame: the pair being picked stays.
  if (!couplingFlag)
    for (int side = 0; side < 2; ++side) couplingCatList[side] = found[side];
  // Speaks of the marked pets, not of couplingCatList: while a pair is being picked the two can
  // differ.
  return found[0] && found[1];
}

void CatSelectWindow::SetPairingLayout(bool on) {
  // The changes below are relative, so a repeated call for the layout already shown must do
  // nothing; otherwise the panel would move another 150 each time.
  if (normalOpen != on) return;
  normalOpen = !on;
  const float k = on ? 1 : -1;
  if (scrollPanel) {
    // The panel moves down kCut and its clip is kept in the panel's own
    // units: up kShift there is kShift lower on screen, so the list loses
    // kCut at its top and keeps its bottom.
    scrollPanel->clipCenter.y += k * kShift;
    // With a clip 600 high centred on the panel, the top edge goes from 300 to -150 + 75 + 225 =
    // 150, and the bottom stays at -150 + 75 - 225 = -300.
    scrollPanel->clipSize.y -= k * kCut;
    scrollPanel->clipOffset = {0, 0};
    engine::Vector3 p = scrollPanel->transform().localPosition();
    scrollPanel->transform().set_localPosition({p.x, p.y - k * kCut, p.z});
  }
  if (dragFilter) {
    engine::Transform& t = dragFilter->transform();
    const engine::Vector3 p = t.localPosition(), s = t.localScale();
    t.set_localPosition({p.x, p.y - k * kShift, p.z});
    t.set_localScale({s.x, s.y - k * kCut, s.z});
  }
}

// True means that no further baby fits, and the player has then already been shown the reason
// where one can be shown. With a capacity of 5, four babies return false and five open the
// purchase; from BabyCatMax on there is a message instead, as no more room is sold. Missing save
// data also blocks.
bool CatSelectWindow::CheckBabyCapacity() {
  SaveData* owner = SaveData::instance();
  if (!owner) return true;
  const int babies = owner->GetBabyCatNum();
  if (babies < owner->data.babyCatCapacityCurrent) return false;
  if (babies >= BabyCatMax) {
    if (auto* house = dynamic_cast<CageManager*>(cageManager.get()))
      house->BabyCatMaxOpenDescription(LocalizationCustom::Get("318", Slot::Normal));
  } else if (catBuyDiamondButton) {
    catBuyDiamondButton->itemType = BuyDiamondButton::ItemType::BabyCapacity;
    catBuyDiamondButton->OpenBuyWindow();
  }
  return true;
}

// Turning the mode on or off empties both slots, so a pick starts from nothing. The hearts are
// hidden first, because the slots are the way to reach those icons.
void CatSelectWindow::SetCouplingFlag(bool on) {
  couplingFlag = on;
  for (auto& slot : couplingCatList) {
    if (slot && slot->heartSprite) slot->heartSprite->gameObject()->SetActive(false);
    slot = nullptr;
  }
}

void CatSelectWindow::OpenCoupling() {
  if (!LevelAllows()) return;
  if (catSelectWindow) {
    // Drops entries left by earlier switches between the layouts; they would otherwise pile up and
    // run again at the next close.
    catSelectWindow->closeFinishMethodList.clear();
    if (cageManager)
      catSelectWindow->closeFinishMethodList.emplace_back(cageManager->gameObject(),
                                                          "CheckCatDisp");
  }
  if (babyButton) babyButton->SetActive(false);
  if (babyBackButton && CageManager::CatTutorialFlag()) babyBackButton->SetActive(true);
  // A pair already running leads to the check window instead of the list. Its last argument is
  // false here and true for a pair just picked, in OpenCouplingDes.
  if (CheckCoupling()) {
    const CatIcon *l = couplingCatList[0].get(), *r = couplingCatList[1].get();
    if (couplingCheckWindow)
      couplingCheckWindow->Open(l->catManager->catNo, l->catManager->identityNo, Scale(l),
                                r->catManager->catNo, r->catManager->identityNo, Scale(r), false);
    return;
  }
  if (CheckBabyCapacity()) return;
  SetPairingLayout(true);
  // Must follow CheckCoupling, which may have put a single marked pet into a slot. After this both
  // slots are empty, so the left and right pictures below start hidden.
  SetCouplingFlag(true);
  if (titleLabel) titleLabel->set_text(LocalizationCustom::Get("315", Slot::Normal));
  if (desLabel) {
    desLabel->set_text(LocalizationCustom::Get("317", Slot::Normal));
    desLabel->gameObject()->SetActive(true);
  }
  if (couplingInfo) couplingInfo->SetActive(true);
  if (couplingLeft) couplingLeft->SetActive(bool(couplingCatList[0]));
  if (couplingRight) couplingRight->SetActive(bool(couplingCatList[1]));
  SetCheckMark();
  CheckNewSprite();
  if (catSelectWindow) catSelectWindow->Open();
}

void CatSelectWindow::AddCouplingCatArray(CatIcon* icon) {
  // The left slot is filled first. If the left pet is removed while the right one stays, the next
  // pick goes to the left again; with both taken the call does nothing.
  const int side = !couplingCatList[0] ? 0 : !couplingCatList[1] ? 1 : -1;
  if (side < 0 || !icon) return;
  couplingCatList[side] = icon;
  engine::GameObject* shown = side == 0 ? couplingLeft.get() : couplingRight.get();
  CatManager* pet = side == 0 ? couplingLeftCat.get() : couplingRightCat.get();
  engine::ui::Label* name = side == 0 ? couplingLeftName.get() : couplingRightName.get();
  if (shown) shown->SetActive(true);
  if (pet && icon->catManager) {
    pet->catNo = icon->catManager->catNo;
    pet->identityNo = icon->catManager->identityNo;
    pet->iconFlag = true;
    pet->Scale(icon->catManager->Scale());
    pet->Init(false);
    pet->ShowUiPicture(pet->catNo);
  }
  if (name && icon->nameLabel) name->set_text(icon->nameLabel->text());
}

// Matches the icon itself, not its kind, so a second pet of the same kind is not removed by
// mistake. The other side keeps its place.
void CatSelectWindow::RemoveCouplingCatArray(CatIcon* icon) {
  for (int side = 0; side < 2; ++side)
    if (icon && couplingCatList[side].get() == icon) {
      couplingCatList[side] = nullptr;
      if (engine::GameObject* shown = side == 0 ? couplingLeft.get() : couplingRight.get())
        shown->SetActive(false);
    }
}

void CatSelectWindow::OpenCouplingDes() {
  const CatIcon *l = couplingCatList[0].get(), *r = couplingCatList[1].get();
  if (!couplingCheckWindow || !l || !r || !l->catManager || !r->catManager) return;
  couplingCheckWindow->Open(l->catManager->catNo, l->catManager->identityNo, Scale(l),
                            r->catManager->catNo, r->catManager->identityNo, Scale(r), true);
}

void CatSelectWindow::CloseNormalAndOpenCoupling() {
  // Both checks come before the close, so a refusal leaves the list open.
  if (!LevelAllows() || CheckBabyCapacity()) return;
  if (!catSelectWindow) return;
  // Queued before Close, so that the entry is in place when the window finishes closing.
  catSelectWindow->closeFinishMethodList.emplace_back(gameObject(), "OpenCouplingReserve");
  catSelectWindow->Close();
}

// Going back needs no check of level or capacity.
void CatSelectWindow::CloseCouplingAndOpenNormal() {
  if (!catSelectWindow) return;
  catSelectWindow->closeFinishMethodList.emplace_back(gameObject(), "OpenNormalReserve");
  catSelectWindow->Close();
}

// Kinds are tried in table order and the first winning roll ends the search, so an earlier kind
// lowers the chance of a later one: two kinds at 100 win in about 10 and 9 percent of calls.
int CatSelectWindow::CheckNewCat() {
  SaveData* owner = SaveData::instance();
  if (!owner) return -1;
  std::vector<Tbl_User_Item> rows;
  if (owner->oRMAccess) rows = owner->oRMAccess->GetDataItemList(ORMAccess::CategoryType::Cat);
  for (const Mst_Cat& kind : owner->mst_catList) {
    if (kind.stage_no != -3) continue;
    bool owned = false;
    // Growth from 1 to 99 does not count as owned, so a kind held only as a baby can still be
    // drawn.
    for (const Tbl_User_Item& r : rows)
      if (r.item_id == kind.id && (r.state04 == 0 || r.state04 >= 100)) owned = true;
    if (owned) continue;
    // The chance is in thousandths: with 50, rolls 0 to 49 win, about 5 percent.
    if (engine::Random::Range(0, 1000) < kind.condition_patterns1) return kind.id;
  }
  return -1;
}

void CatSelectWindow::RegisterPairingHooks() {
  pet_window_links::Steps& links = pet_window_links::Hooks();
  links.pairingMode = [] {
    CatSelectWindow* list = LiveList();
    return list && list->couplingFlag;
  };
  // Without a live list the answer is false, the same as for a full pair, so nothing is offered a
  // place.
  links.pairingPlaceFree = [] {
    CatSelectWindow* list = LiveList();
    return list && (!list->couplingCatList[0] || !list->couplingCatList[1]);
  };
  links.addPairing = [](CatIcon* icon) {
    if (CatSelectWindow* list = LiveList()) list->AddCouplingCatArray(icon);
  };
  links.removePairing = [](CatIcon* icon) {
    if (CatSelectWindow* list = LiveList()) list->RemoveCouplingCatArray(icon);
  };
}
