// The achievement list: progress per kind, the three passes that order the
// rows, the recycling of 20 row views as the panel scrolls, and the claim.

#include "shop/achieve_manager.h"

#include <algorithm>
#include <charconv>
#include <string_view>

#include "engine/core/scenes.h"
#include "shell/localization_custom.h"
#include "shell/ui_notice.h"
#include "shop/buy_diamond_window.h"
#include "state/cage_cats.h"
#include "state/save_data.h"

namespace {

using Type = AchieveManager::AchieveType;
using Achieve = AchieveManager::Achieve;

// The next-id field of a kind; none for a kind without one.
int* NextIdField(Type type) {
  // The pointer leads into the live save data, so a write through it changes the value in memory
  // at once; writing the save out is left to the caller.
  SaveData* owner = SaveData::instance();
  if (!owner) return nullptr;
  SaveData::Data& d = owner->data;
  switch (type) {
    case Type::Stroke:
      return &d.strokeAchieveId;
    case Type::Eat:
      return &d.eatAchieveId;
    case Type::Love:
      return &d.loveAchieveId;
    case Type::LoginDay:
      return &d.loginDayAchieveId;
    case Type::CatNum:
      return &d.catNumAchieveId;
    case Type::StageNum:
      return &d.stageNumAchieveId;
    case Type::StageClear:
      return &d.stageClearAchieveId;
    case Type::StageGameOver:
      return &d.stageGameOverAchieveId;
    case Type::ItemUse:
      return &d.itemUseAchieveId;
    case Type::Level:
      return &d.levelAchieveId;
    case Type::PlayTime:
      return &d.playTimeAchieveId;
    case Type::Badge:
      return &d.badgeAchieveId;
    // Covers Max and numbers outside the enum. GetAchieveSaveId turns the null into 0 and
    // SetAchieveSaveId into no write.
    default:
      return nullptr;
  }
}

bool InCage() {
  return engine::Scenes::GetActiveSceneName() == "Cage";
}

// The rows are filled every frame: their texts are read without copies and
// a label is only written when its text changes.
const std::string& BodyText(std::string_view key) {
  return LocalizationCustom::Text(key, LocalizationCustom::LocalizeType::Normal);
}

void Show(engine::ui::Label* label, const std::string& text) {
  if (label && label->text() != text) label->set_text(text);
}

void AppendNumber(std::string& out, int n) {
  // Room enough for a 32-bit int, which takes at most 11 characters with its sign, so the
  // conversion cannot run out of space.
  char digits[16];
  const auto end = std::to_chars(digits, digits + sizeof digits, n).ptr;
  out.append(digits, end);
}

}  // namespace

// Relies on thresholds that rise along the list: the first one not below the count decides. With
// thresholds 10, 50 and 100, a count of 50 returns the second entry, while 60 stops at 100 and
// returns null, as does 200 by running off the end.
const AchieveManager::Achieve* AchieveManager::CheckAchieve(AchieveType type, int count) {
  const auto* list = GetAchieveList(type);
  if (!list) return nullptr;
  for (const Achieve& a : *list) {
    if (a.conditionNum < count) continue;
    return a.conditionNum == count ? &a : nullptr;
  }
  return nullptr;
}

const std::vector<AchieveManager::Achieve>* AchieveManager::GetAchieveList(AchieveType type) {
  const int k = int(type);
  if (k < 0 || k >= int(AchieveType::Max)) return nullptr;
  return &AchieveAll()[size_t(k)];
}

int AchieveManager::GetAchieveSaveId(AchieveType type) {
  const int* field = NextIdField(type);
  // The result is 0 both for a kind with nothing claimed yet and when there is no save data or no
  // field.
  return field ? *field : 0;
}

void AchieveManager::SetAchieveSaveId(AchieveType type, int id) {
  if (int* field = NextIdField(type)) *field = id;
}

int AchieveManager::GetAchieveConditionNum(AchieveType type) {
  SaveData* owner = SaveData::instance();
  if (!owner) return 0;
  const SaveData::Data& d = owner->data;
  switch (type) {
    case Type::Stroke:
      return CatManager::StrokeNum();
    case Type::Eat:
      return CatManager::EatNum();
    case Type::Love:
      return CatManager::LoveMaxNum();
    case Type::LoginDay:
      return d.totalLoginDay;
    case Type::CatNum:
      return int(owner->tbl_user_catList.size());
    case Type::StageNum:
      return int(d.stageStars.size());
    case Type::StageClear:
      return d.stageClearTotal;
    case Type::StageGameOver:
      return d.stageGameOverTotal;
    case Type::ItemUse:
      return d.itemUseTotal;
    case Type::Level: {
      const auto& level = owner->GetLevel();
      // Without a current level the progress counts as level 1.
      return level.currentLevel ? level.currentLevel->id : 1;
    }
    case Type::PlayTime:
      // The fraction is cut off, so a playTime of 7199 gives 1 and 7200 gives 2.
      return int(d.playTime / 3600);
    case Type::Badge:
      return d.badgeNum;
    default:
      return 0;
  }
}

engine::ui::Label* AchieveManager::SetAchieveConditionText(AchieveType type,
                                                           engine::ui::Label* label) {
  // A static string lets both branches below yield a reference, so no text is copied on the calls
  // made every frame.
  static const std::string kNone;
  const int k = int(type);
  char key[16];
  // The text keys run in the order of the enum: Stroke reads "289" and Badge, number 11, reads
  // "300". Reordering the kinds would therefore shift their texts. A type out of range blanks the
  // label.
  const auto end = std::to_chars(key, key + sizeof key, 289 + k).ptr;
  Show(label, k >= 0 && k < int(AchieveType::Max)
                  ? BodyText(std::string_view(key, size_t(end - key)))
                  : kNone);
  return label;
}

bool AchieveManager::Claimable(const Achieve& a) {
  // Several of a kind can pass at once: with next id 2 and progress beyond the thresholds of ids 2
  // and 3, both are claimable.
  return a.id >= GetAchieveSaveId(a.achieveType) &&
         GetAchieveConditionNum(a.achieveType) >= a.conditionNum;
}

int AchieveManager::ClaimableCount() {
  int n = 0;
  for (const auto& list : AchieveAll())
    for (const Achieve& a : list) n += Claimable(a) ? 1 : 0;
  return n;
}

void AchieveManager::Start() {
  if (!InCage()) return;
  achieveFrameList.clear();
  limit = 0;
  // Remembers the clip offset the scene was set up with, which InitPanel puts back after
  // scrolling.
  if (panel) panelClipDefault = panel->clipOffset;
  CreateAchieve();
}

void AchieveManager::Open() {
  if (achieveWindow && achieveWindow->IsOpen()) return;
  // Fills the rows before the window opens; the forced call is needed because an unmoved panel
  // would otherwise be skipped.
  Switch(true);
  if (achieveWindow) achieveWindow->Open();
}

void AchieveManager::InitPanel() {
  topIndex = 0;
  // Forgetting the old position makes the next Switch measure no movement, so the jump back is not
  // taken for a scroll.
  panelOldPos.reset();
  if (!panel) return;
  panel->transform().set_localPosition({0, 0, -100});
  panel->clipOffset = panelClipDefault;
}

void AchieveManager::CreateAchieve() {
  achieveAllDirect.clear();
  clearNotGetNum = 0;
  // The order of the passes is the order of the list: claimable first, then those still open, then
  // the claimed. Within a pass the kinds follow the enum.
  for (AchieveState state : {AchieveState::Clear, AchieveState::Visible, AchieveState::Get})
    for (int k = 0; k < int(AchieveType::Max); ++k)
      CreateAchieveFrameListType(AchieveType(k), state);
  if (achieveBase) achieveBase->gameObject()->SetActive(false);
  // Marks every existing row as reusable, so the next rebuild takes these through ProvideRow
  // before it clones more.
  frameListCount = int(achieveFrameList.size());
  Switch(true);
}

AchieveBase* AchieveManager::ProvideRow() {
  if (frameListCount > 0) {
    // Hands the existing rows out from the front: with 5 rows the count goes 5, 4, 3 and the index
    // 0, 1, 2. Cloning starts once the count reaches 0.
    const size_t i = achieveFrameList.size() - size_t(frameListCount--);
    return achieveFrameList[i].get();
  }
  if (!achieveBase || limit >= Limit) return nullptr;
  engine::Transform& t = achieveBase->transform();
  auto* row = engine::Instantiate(achieveBase.get(), t.parent());
  row->gameObject()->set_name(std::string("Achieve").append(std::to_string(limit + 1)));
  row->transform().set_localScale(t.localScale());
  row->transform().set_localEulerAngles(t.localEulerAngles());
  const engine::Vector3 at = t.localPosition();
  // The first clone lies on the template's own place and the third, with limit at 2, lies 222
  // below it.
  row->transform().set_localPosition({at.x, at.y + DistanceY * float(limit), at.z});
  // CreateAchieve switches the template off after a build, so a row cloned in a later build must
  // be switched on here.
  row->gameObject()->SetActive(true);
  // OnCloned maps only the row's own widgets; the link to the manager has to be set by hand.
  row->achieveManager = this;
  achieveFrameList.emplace_back(row);
  ++limit;
  return row;
}

void AchieveManager::CreateAchieveFrameListType(AchieveType type, AchieveState state) {
  const auto* list = GetAchieveList(type);
  if (list) {
    const int next = GetAchieveSaveId(type);
    const int progress = GetAchieveConditionNum(type);
    for (const Achieve& a : *list) {
      // Needs ids in rising order. With next id 2 and progress past ids 0 to 3, the Clear pass
      // takes 2, the Get pass takes 0 and 1, and 3 stays out until 2 is claimed.
      if (a.id > next) break;  // later ones are never listed
      const bool reached = progress >= a.conditionNum;
      bool take = false;
      switch (state) {
        case AchieveState::Clear:
          take = a.id >= next && reached;
          if (take) ++clearNotGetNum;
          break;
        case AchieveState::Visible:
          take = !reached;
          break;
        case AchieveState::Get:
          take = a.id < next && reached;
          break;
      }
      if (!take) continue;
      // The returned row is not needed here, since Switch decides which row shows which entry. The
      // call makes sure a row exists; past Limit, entries are added without one and are reached by
      // recycling.
      ProvideRow();
      achieveAllDirect.push_back(&a);
    }
  }
  for (auto& badge : achieveNumObjectList)
    if (badge) badge->SetActive(clearNotGetNum > 0);
  for (auto& label : achieveNumLabelList)
    if (label) label->set_text(std::to_string(clearNotGetNum));
}

// Moves rows that have scrolled out of view to the other end of the list, then refills them all.
// topIndex is the entry shown by the highest row, so each move of a row has to change it by one in
// step.
void AchieveManager::Switch(bool immediate) {
  if (achieveAllDirect.empty() || achieveFrameList.empty() || !panel || !limitTop || !limitBottom)
    return;
  const engine::Vector3 now = panel->transform().localPosition();
  const float dy = panelOldPos ? now.y - panelOldPos->y : 0;
  panelOldPos = now;
  // A panel at rest needs no recycling; rows refresh their own contents in AchieveBase::Update.
  if (dy == 0 && !immediate) return;
  for (auto& view : achieveFrameList)
    if (!view || !view->gameObject()->activeSelf()) return;
  const auto y = [](const engine::Ref<AchieveBase>& v) { return v->transform().localPosition().y; };
  // Each round moves at most one row and looks for the highest and lowest afresh, as the last move
  // changed them. One round per row lets a long scroll step shift several rows in a single call.
  for (size_t n = 0; n < achieveFrameList.size(); ++n) {
    AchieveBase* top = achieveFrameList[0].get();
    AchieveBase* bottom = achieveFrameList[0].get();
    for (auto& v : achieveFrameList) {
      if (y(v) > top->transform().localPosition().y) top = v.get();
      if (y(v) < bottom->transform().localPosition().y) bottom = v.get();
    }
    const int views = int(achieveFrameList.size());
    // The size check stops the list at its last entry: with 20 rows and 25 entries, topIndex gets
    // no further than 5. Limits are compared in world space because the panel moves, while rows
    // are placed in its local space.
    if (dy > 0 && views + topIndex < int(achieveAllDirect.size()) &&
        top->transform().position().y > limitTop->transform().position().y) {
      // offset points down by one row (-111 by default), so adding it goes below the bottom row
      // and subtracting it goes above the top one.
      top->transform().set_localPosition(bottom->transform().localPosition() + offset);
      ++topIndex;
    } else if (dy < 0 && topIndex > 0 &&
               bottom->transform().position().y < limitBottom->transform().position().y) {
      bottom->transform().set_localPosition(top->transform().localPosition() - offset);
      --topIndex;
    }
  }
  std::vector<AchieveBase*> ordered;
  for (auto& v : achieveFrameList) ordered.push_back(v.get());
  // Recycling leaves achieveFrameList out of step with the screen, so rows are ordered by height
  // before entry topIndex + i goes to the i-th from the top.
  std::stable_sort(ordered.begin(), ordered.end(), [](AchieveBase* a, AchieveBase* b) {
    return a->transform().localPosition().y > b->transform().localPosition().y;
  });
  for (size_t i = 0; i < ordered.size() && size_t(topIndex) + i < achieveAllDirect.size(); ++i)
    SetAchieveFrameContents(ordered[i], achieveAllDirect[size_t(topIndex) + i]);
}

void AchieveManager::SetAchieveFrameContents(AchieveBase* row, const Achieve* a) {
  if (!row || !a) return;
  const bool fresh = row->achieve != a;
  // A recycled row starts over for its new achievement; otherwise an earlier claim would block the
  // next one in GetItem.
  if (fresh) row->getItem = false;
  row->achieve = a;
  const auto category = BuyDiamondWindow::Category(a->itemCategory);
  // The picture follows the achievement alone.
  if (fresh) BuyDiamondWindow::SetSpriteName(row->itemSprite.get(), category, a->itemId, false);
  static std::string text;  // kept between rows so that its room is reused
  text.assign("x");
  AppendNumber(text, a->itemNum);
  Show(row->itemLabel.get(), text);
  SetAchieveConditionText(a->achieveType, row->conditionLabel.get());
  const int p = GetAchieveConditionNum(a->achieveType), c = a->conditionNum;
  const bool reached = p >= c;
  text.clear();
  // Play time drops the progress once reached: 3 of 10 gives "3/10" and the unit text, 12 of 10
  // gives "10" and the unit text. The other kinds keep both numbers and cap the first, so 12 of 10
  // reads "10/10".
  if (a->achieveType == AchieveType::PlayTime) {
    if (!reached) {
      AppendNumber(text, p);
      text.append("/");
    }
    AppendNumber(text, c);
    text.append(BodyText("254"));
  } else {
    AppendNumber(text, std::min(p, c));
    text.append("/");
    AppendNumber(text, c);
  }
  Show(row->conditionNumLabel.get(), text);
  if (row->getButton) row->getButton->SetActive(Claimable(*a));
  Show(row->getButtonLabel.get(),
       LocalizationCustom::Text("302", LocalizationCustom::LocalizeType::Button));
  row->clearFlag = reached;
  row->getFlag = a->id < GetAchieveSaveId(a->achieveType);
  // Needs both flags: a reached but unclaimed row shows its claim button instead.
  if (row->clearLabel) row->clearLabel->SetActive(row->clearFlag && row->getFlag);
  if (row->itemSprite) {
    if (category == BuyDiamondWindow::Category::Cat) {
      // A cat reward is tinted black until its threshold is reached, leaving only its outline.
      row->itemSprite->color = reached ? engine::Color::white() : engine::Color{0, 0, 0, 1};
      const float z = achieveBase ? achieveBase->transform().localPosition().z - 10 : -10;
      const engine::Vector3 at = row->itemSprite->transform().localPosition();
      row->itemSprite->transform().set_localPosition({at.x, at.y, z});
    } else {
      // Undoes the black tint that a recycled row may still carry from a cat reward.
      row->itemSprite->color = engine::Color::white();
    }
  }
}

void AchieveManager::Update() {
  if (!InCage()) return;
  Switch(false);
  if (getItemWindow) {
    const std::string& text = BodyText("301");
    // Compared every frame so that a changed localized text reaches the window, without rewriting
    // one that already matches.
    if (!getItemWindow->textMesh || getItemWindow->textMesh->text() != text)
      getItemWindow->text(text);
  }
  UINotice::SetNotice(UINoticeType::Achieve, ClaimableCount());
}

const engine::MethodTable* AchieveManager::GetMethods() const {
  static const engine::MethodTable table(Behaviour::GetMethods(),
                                         {engine::Method("Open", &AchieveManager::Open),
                                          engine::Method("InitPanel", &AchieveManager::InitPanel)});
  return &table;
}

void AchieveBase::GetItem() {
  // Once per row and achievement, and only while it can be claimed.
  if (getItem || !achieve || !AchieveManager::Claimable(*achieve)) return;
  getItem = true;
  // A copy, because the rebuild at the end may point this row at another achievement.
  const AchieveManager::Achieve a = *achieve;
  // The next id moves before the grant, whose save writes both.
  AchieveManager::SetAchieveSaveId(a.achieveType, a.id + 1);
  BuyDiamondWindow::GetItem(BuyDiamondWindow::Category(a.itemCategory), a.itemId, a.itemNum, 0,
                            true);
  if (achieveManager) {
    BuyDiamondWindow::SetSpriteName(achieveManager->getItemSprite.get(),
                                    BuyDiamondWindow::Category(a.itemCategory), a.itemId, false);
    if (achieveManager->getItemNum)
      achieveManager->getItemNum->set_text(std::string("x").append(std::to_string(a.itemNum)));
    if (achieveManager->getItemWindow) achieveManager->getItemWindow->Open();
  }
  if (clearLabel) clearLabel->SetActive(true);
  if (getButton) getButton->SetActive(false);
  // Comes last: the rebuild moves the claimed entry to the end group, brings up the kind's next
  // one, and may give this row new contents.
  if (achieveManager) achieveManager->CreateAchieve();
}

void AchieveBase::Update() {
  // Keeps progress and the claim button current while the panel is still, when Switch returns
  // early.
  if (achieve && achieveManager) achieveManager->SetAchieveFrameContents(this, achieve);
}

const engine::MethodTable* AchieveBase::GetMethods() const {
  // Lets the claim button reach GetItem by its name, so the string must stay the same as the one
  // set on the button.
  static const engine::MethodTable table(Behaviour::GetMethods(),
                                         {engine::Method("GetItem", &AchieveBase::GetItem)});
  return &table;
}
