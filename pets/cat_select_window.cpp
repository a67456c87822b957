/*
 * Fills and runs the window listing every pet kind, owned or locked. Start builds one icon per
 * owned pet, or a dark one for a missing kind, then sorts them and marks the new ones; the marks
 * are worked out again at each Open. The icons' own baby and lock sprites serve as the state that
 * sorting and the new marks read, so BuildIcons has to come first. Sort order, the hint counter
 * and the seen kinds are kept in the player preferences.
 */
#include "pets/cat_select_window.h"

#include <cmath>
#include <numbers>
#include <sstream>

#include "engine/core/scenes.h"
#include "engine/core/time.h"
#include "framework/reset_static.h"
#include "platform/prefs.h"
#include "shell/cat_atlas_list.h"
#include "shell/help_manager.h"
#include "shell/localization_custom.h"
#include "shell/scene_manager2.h"
#include "shell/setting.h"
#include "state/cage_cats.h"
#include "state/save_data.h"

namespace {
using Slot = LocalizationCustom::LocalizeType;
struct State {
  // Carries a request to open the window across a scene reload: ReloadScene sets it and the next
  // window's first Update takes it.
  bool catSelectOpenFlag = false;
  // One entry per kind, at index kind - 1: -1 for not yet announced, 1 for showing the new mark, 0
  // for already seen.
  std::vector<int> newFlagList;
};
State& S() {
  return ResetStatic<State>();
}
constexpr int kSent = -5, kInPairing = -3, kPairingFinished = -4;

bool Shown(const engine::Ref<engine::ui::SpriteWidget>& s) {
  // Only the sprite's own switch is read, not its parents', so the answer is the same while the
  // window is closed. A missing sprite counts as hidden.
  return s && s->gameObject()->activeSelf();
}
void Show(const engine::Ref<engine::ui::SpriteWidget>& s, bool on) {
  if (s) s->gameObject()->SetActive(on);
}
std::vector<std::string> Split(const std::string& text) {
  std::vector<std::string> out;
  std::stringstream in(text);
  // "0_-1_0" gives three parts, and an empty text gives none.
  for (std::string part; std::getline(in, part, '_');) out.push_back(part);
  return out;
}
}  // namespace

bool& CatSelectWindow::CatSelectOpenFlag() {
  return S().catSelectOpenFlag;
}
std::vector<int>& CatSelectWindow::newFlagList() {
  return S().newFlagList;
}
bool CatSelectWindow::CheckNewHamster() {
  for (int f : newFlagList())
    if (f == 1) return true;
  return false;
}
int CatSelectWindow::SortType() {
  return platform::PlayerPrefs::GetInt(SortTypeKey, 0);
}
void CatSelectWindow::SortType(int value) {
  platform::PlayerPrefs::SetInt(SortTypeKey, value);
  platform::PlayerPrefs::Save();
}
bool CatSelectWindow::CatSelectDesFlag() {
  return platform::PlayerPrefs::GetInt(CatSelectDesKey, 0) < DesLimit;
}
void CatSelectWindow::CatSelectDesFlag(bool value) {
  const int n = platform::PlayerPrefs::GetInt(CatSelectDesKey, 0);
  // This counts showings rather than storing the value: true adds one until DesLimit is reached,
  // false does nothing. With a limit of 3 and 2 stored, a call writes 3, and from then on the
  // getter returns false.
  if (!value || n > DesLimit - 1) return;
  platform::PlayerPrefs::SetInt(CatSelectDesKey, n + 1);
  platform::PlayerPrefs::Save();
}
std::string CatSelectWindow::SaveNewHamsterString() {
  return platform::PlayerPrefs::GetString(SaveNewHamsterKey, "");
}
void CatSelectWindow::SaveNewHamsterString(const std::string& value) {
  platform::PlayerPrefs::SetString(SaveNewHamsterKey, value);
  platform::PlayerPrefs::Save();
}

engine::Vector3 CatSelectWindow::GridPosition(int n) const {
  const float z = catIconBase ? catIconBase->transform().localPosition().z : 0;
  // Row is the number of icons in one line. With Row at 3 the columns lie at -DistanceX, 0 and
  // DistanceX, so n = 4 is the middle of the second line: x = 0, y = y0 - DistanceY. The division
  // n / Row must stay in whole numbers.
  return {float(n % Row) * DistanceX - DistanceX, y0 - float(n / Row) * DistanceY, z};
}

void CatSelectWindow::Start() {
  BuildIcons();
  SortIcon(SortType());
  CheckNewSprite();
}

void CatSelectWindow::BuildIcons() {
  catIconList.clear();
  SaveData* owner = SaveData::instance();
  if (!catIconBase || !owner) return;
  engine::Transform& base = catIconBase->transform();
  // The base's height is the top line of the grid, and GridPosition needs it before the first icon
  // is placed.
  y0 = base.localPosition().y;
  if (catIconBase->iconSprite && catIconBase->iconSprite->width() > 0) {
    // Scales the base so its picture comes out ScaleX wide: a width of 200 with a ScaleX of 100
    // gives 0.5. Every icon copies this scale.
    const float k = ScaleX / float(catIconBase->iconSprite->width());
    base.set_localScale(base.localScale() * k);
  }
  // The base is active only while copies are taken and is hidden again at the end, so it never
  // shows as an extra icon.
  catIconBase->gameObject()->SetActive(true);
  std::vector<Tbl_User_Item> rows;
  if (owner->oRMAccess) rows = owner->oRMAccess->GetDataItemList(ORMAccess::CategoryType::Cat);
  std::stable_sort(rows.begin(), rows.end(),
                   [](const auto& a, const auto& b) { return a.item_id < b.item_id; });
  // A null row stands for a kind the player doesn't own and produces the locked, black icon.
  auto add = [&](int kind, const Tbl_User_Item* row) {
    if (row && row->use_flag == kSent) return;
    const Mst_Cat* mst = owner->SearchCat(kind);
    // An unowned kind with stage_no -1 gets no icon at all, while an owned pet of that kind is
    // still shown.
    if (!mst || (!row && mst->stage_no == -1)) return;
    CatIcon* icon = engine::Instantiate(catIconBase.get(), base.parent());
    icon->gameObject()->set_name("CatIcon" + std::to_string(kind));
    icon->transform().set_localScale(base.localScale());
    icon->transform().set_localEulerAngles(base.localEulerAngles());
    // The list's size is the next free place, so skipped pets and kinds leave no gap in the grid.
    icon->transform().set_localPosition(GridPosition(int(catIconList.size())));
    icon->cageManager = cageManager;
    if (icon->nameLabel) icon->nameLabel->set_text("");
    if (icon->iconSprite) {
      icon->iconSprite->atlas = CatAtlasList::Background();
      icon->iconSprite->set_spriteName(CatManager::GetImageNameNGUI(kind));
    }
    if (CatManager* pet = icon->catManager.get()) {
      pet->cageManager = cageManager;
      pet->catNo = kind;
      // Marks the pet as a picture only; CheckEat gives such pets no rewards.
      pet->iconFlag = true;
      pet->identityNo = row ? row->state03 : 0;
      pet->Scale(1);
    }
    if (row) {
      icon->gameObject()->set_name(icon->gameObject()->name() + "_" + std::to_string(row->state03));
      icon->useFlag = row->use_flag;
      // The rows are local to this method, so the icon keeps its own copy.
      icon->item = *row;
      icon->hasItem = true;
      if (icon->nameLabel) icon->nameLabel->set_text(row->name.value_or(""));
      // Only values from 1 to 99 count as a baby; 0 and 100 are both shown as grown.
      Show(icon->babySprite, row->state04 >= 1 && row->state04 <= 99);
      Show(icon->loveSprite, CatManager::CheckLoveMax(*row));
      Show(icon->lockSprite, false);
    } else {
      if (icon->iconSprite) icon->iconSprite->color = engine::Color::black();
      Show(icon->lockSprite, true);
      Show(icon->babySprite, false);
    }
    icon->mstCat = *mst;
    icon->hasMstCat = true;
    icon->gameObject()->SetActive(true);
    catIconList.emplace_back(icon);
  };
  for (int kind = 1; kind <= CatManager::CatMax(); ++kind) {
    bool any = false;
    for (const Tbl_User_Item& r : rows)
      if (r.item_id == kind) {
        // Set even when add skips the row, so a kind whose only pet was sent away gets no locked
        // icon either.
        any = true;
        add(kind, &r);
      }
    if (!any) add(kind, nullptr);
  }
  catIconBase->gameObject()->SetActive(false);
}

void CatSelectWindow::SortIcon(int order) {
  // Any other order leaves the icons where they are. Only positions change here; catIconList keeps
  // its order by kind, which is what order 0 goes back to.
  if (order != 0 && order != 1) return;
  std::vector<CatIcon*> sorted;
  for (const auto& i : catIconList)
    if (i) sorted.push_back(i.get());
  if (order == 1) {
    auto group = [](const CatIcon* i) {
      // Grown pets come first, then babies, then locked kinds. The stable sort keeps kinds in
      // order within a group: 1 locked, 2 baby, 3 and 4 grown become 3, 4, 2, 1.
      return Shown(i->lockSprite) ? 2 : Shown(i->babySprite) ? 1 : 0;
    };
    std::stable_sort(sorted.begin(), sorted.end(),
                     [&](auto* a, auto* b) { return group(a) < group(b); });
  }
  for (size_t i = 0; i < sorted.size(); ++i)
    sorted[i]->transform().set_localPosition(GridPosition(int(i)));
}

void CatSelectWindow::TouchSortButton() {
  int order = SortType() + 1;
  // Only 0 and 1 exist, so the button toggles, and a larger stored value also returns to 0.
  if (order > 1) order = 0;
  SortType(order);
  SortIcon(order);
}

void CatSelectWindow::CheckNewSprite() {
  // Runs only when nothing has been saved yet. Kinds already owned as grown pets start as seen, so
  // they don't all light up as new; the rest get -1.
  if (!platform::PlayerPrefs::HasKey(SaveNewHamsterKey)) {
    std::string text;
    for (int kind = 1; kind <= CatManager::CatMax(); ++kind) {
      std::string flag = "-1";
      for (const auto& i : catIconList)
        if (i && i->catManager && i->catManager->catNo == kind && !Shown(i->babySprite)) {
          // Babies are passed over, so a kind owned only as a baby stays at -1 and is announced
          // once it has grown.
          flag = Shown(i->lockSprite) ? "-1" : "0";
          break;
        }
      text += (kind > 1 ? "_" : "") + flag;
    }
    SaveNewHamsterString(text);
  }
  auto& flags = newFlagList();
  flags.clear();
  for (const std::string& part : Split(SaveNewHamsterString()))
    flags.push_back(std::atoi(part.c_str()));
  for (const auto& ref : catIconList) {
    CatIcon* i = ref.get();
    if (!i || !i->newSprite) continue;
    const int k = i->catManager ? i->catManager->catNo - 1 : -1;
    // Both the baby and lock sprites must be hidden, and the index must fit, since the saved list
    // can be shorter than the number of kinds.
    const bool show = !Shown(i->babySprite) && !Shown(i->lockSprite) && k >= 0 &&
                      k < int(flags.size()) && flags[size_t(k)] == -1;
    // Setting 1 at once means only the first icon of a kind gets the mark when several pets share
    // it. The 1 lives in memory only: the saved text keeps -1 until SetNewFlag, so the mark
    // returns after a restart.
    if (show) flags[size_t(k)] = 1;
    Show(i->newSprite, show);
  }
}

void CatSelectWindow::SetNewFlag(int index) {
  auto& flags = newFlagList();
  // Only an entry now showing as new can be cleared; a bad index or a second call changes nothing.
  if (index < 0 || index >= int(flags.size()) || flags[size_t(index)] != 1) return;
  flags[size_t(index)] = 0;
  std::vector<std::string> parts = Split(SaveNewHamsterString());
  // The saved text is edited in this one place rather than rebuilt from the flags, so other kinds
  // still marked as new stay at -1 there.
  if (index < int(parts.size())) parts[size_t(index)] = "0";
  std::string text;
  for (size_t i = 0; i < parts.size(); ++i) text += (i ? "_" : "") + parts[i];
  SaveNewHamsterString(text);
}

void CatSelectWindow::Open() {
  if (catSelectWindow) {
    // Emptied first, or every opening would add another CheckCatDisp call to the next close.
    catSelectWindow->closeFinishMethodList.clear();
    if (cageManager)
      catSelectWindow->closeFinishMethodList.emplace_back(cageManager->gameObject(),
                                                          "CheckCatDisp");
  }
  SetPairingLayout(false);
  SetCouplingFlag(false);
  const bool tutorial = CageManager::CatTutorialFlag();
  if (babyButton) babyButton->SetActive(tutorial);
  if (babyBackButton) babyBackButton->SetActive(false);
  if (titleLabel) titleLabel->set_text(LocalizationCustom::Get("315", Slot::Normal));
  if (desLabel) {
    desLabel->gameObject()->SetActive(CatSelectDesFlag());
    desLabel->set_text(LocalizationCustom::Get("316", Slot::Normal));
  }
  if (couplingInfo) couplingInfo->SetActive(false);
  // Check marks and new marks are brought up to date before the window becomes visible.
  SetCheckMark();
  CheckNewSprite();
  if (catSelectWindow) catSelectWindow->Open();
  if (sortButton) sortButton->SetActive(tutorial);
}

void CatSelectWindow::SetCheckMark() {
  // All marks are cleared first, then set for pets now active in the house, so one that has left
  // loses its mark.
  for (const auto& i : catIconList)
    if (i) Show(i->checkSprite, false);
  if (auto* house = dynamic_cast<CageManager*>(cageManager.get()))
    for (CatManager* c : house->GetCatManagerList())
      if (c->gameObject()->activeSelf())
        if (CatIcon* icon = GetCatIcon(c->catNo, c->identityNo)) Show(icon->checkSprite, true);
  const bool names = Setting::SettingNameDispFlag();
  for (const auto& i : catIconList) {
    if (!i) continue;
    // Pets in a pairing, running or finished, show a heart instead of the check mark. This pass
    // comes last so that it overrides the one above.
    if (i->useFlag == kInPairing || i->useFlag == kPairingFinished) {
      Show(i->checkSprite, false);
      Show(i->heartSprite, true);
    }
    if (i->nameLabel) i->nameLabel->gameObject()->SetActive(names);
  }
}

CatIcon* CatSelectWindow::GetCatIcon(int kind, int identity) const {
  for (const auto& i : catIconList)
    if (i && i->catManager && i->catManager->catNo == kind && i->catManager->identityNo == identity)
      return i.get();
  return nullptr;
}

void CatSelectWindow::SetDesLabel() {
  // Counts one more showing, then hides the text if that was the last one allowed.
  CatSelectDesFlag(true);
  if (!CatSelectDesFlag() && desLabel) desLabel->gameObject()->SetActive(false);
}

void CatSelectWindow::ReloadScene() {
  // The flag has to be set before loading, since the window that reads it belongs to the newly
  // loaded scene.
  CatSelectOpenFlag() = true;
  SceneManager2::Load(engine::Scenes::GetActiveSceneName());
}

void CatSelectWindow::Update() {
  if (catselectOpenInit) {
    // The check is made once, in the first Update, when Start has already built the icons.
    catselectOpenInit = false;
    if (CatSelectOpenFlag()) {
      // Cleared before the conditions are tested, so a refused request isn't kept for later.
      CatSelectOpenFlag() = false;
      if ((!catHelp || catHelp->HelpFlag()) && CageManager::CatTutorialFlag()) Open();
    }
  }
  heartTimer += engine::Time::deltaTime;
  // One full swing per heartTime, between -sclAmplitude and +sclAmplitude: with a heartTime of 2,
  // the peak comes at 0.5 seconds.
  const float k = std::sin(2 * std::numbers::pi_v<float> * heartTimer / heartTime) * sclAmplitude;
  heartScale = {k, k, k};
  // Subtracting the period instead of going back to zero keeps the leftover time, so the beat
  // doesn't jump.
  if (heartTimer >= heartTime) heartTimer -= heartTime;
  UpdateLabels();
}

void CatSelectWindow::UpdateLabels() {
  if (couplingButton) {
    // The button appears only in coupling mode with both places filled.
    couplingButton->SetActive(couplingFlag && couplingCatList[0] && couplingCatList[1]);
    if (couplingButtonLabel)
      couplingButtonLabel->set_text(LocalizationCustom::Get("312", Slot::Button));
  }
  // These texts are set again on every frame, but only while the menu can be seen.
  if (menuWindow && menuWindow->GetWindowActiveInHierarchy()) {
    const std::pair<engine::ui::Label*, const char*> texts[] = {
        {couplingTitle.get(), "95"}, {couplingText.get(), "96"}, {achieveTitle.get(), "91"},
        {achieveText.get(), "92"},   {listTitle.get(), "93"},    {listText.get(), "94"},
        {capacityTitle.get(), "97"}, {capacityText.get(), "98"}, {helpTitle.get(), "99"},
        {helpText.get(), "100"}};
    for (auto [label, key] : texts)
      if (label) label->set_text(LocalizationCustom::Get(key, Slot::Normal));
    if (const SaveData* owner = SaveData::instance(); owner && couplingLimit)
      couplingLimit->set_text(std::to_string(owner->GetBabyCatNum()) + "/" +
                              std::to_string(owner->data.babyCatCapacityCurrent));
  }
  if (catBuyButton && catBuyButton->activeSelf() && catBuyPriceLabel && catBuyDiamondButton)
    catBuyPriceLabel->set_text(
        "x" + std::to_string(BuyDiamondButton::GetPrice(catBuyDiamondButton->itemType)));
}

const engine::MethodTable* CatSelectWindow::GetMethods() const {
  // Callbacks find methods by these strings, so a method missing here can't be reached by name.
  // The table is built once and continues the one of Behaviour.
  static const engine::MethodTable table(
      Behaviour::GetMethods(),
      {engine::Method("Open", &CatSelectWindow::Open),
       engine::Method("TouchSortButton", &CatSelectWindow::TouchSortButton),
       engine::Method("ReloadScene", &CatSelectWindow::ReloadScene),
       engine::Method("OpenCoupling", &CatSelectWindow::OpenCoupling),
       engine::Method("OpenCouplingDes", &CatSelectWindow::OpenCouplingDes),
       engine::Method("CloseNormalAndOpenCoupling", &CatSelectWindow::CloseNormalAndOpenCoupling),
       engine::Method("CloseCouplingAndOpenNormal", &CatSelectWindow::CloseCouplingAndOpenNormal)});
  return &table;
}
