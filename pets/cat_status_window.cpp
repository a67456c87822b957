/*
 * Shows one pet's details and runs the farewell of a baby pet that is given away for a diamond.
 * Opening stores which pet is meant, lays out the window for a baby or a grown pet, and fills it
 * from the database; while it stays open, the figures are read again at intervals. The farewell is
 * a chain of tweens in which each finished step calls the next by method name, so the steps share
 * no timer. The sale itself is a separate step that works on the row last read, saves, and reloads
 * the scene.
 */
#include "pets/cat_status_window.h"

#include "engine/core/log.h"
#include "engine/core/scenes.h"
#include "engine/core/time.h"
#include "engine/tween/tween.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite_widget.h"
#include "framework/global.h"
#include "net/json_manager.h"
#include "net/url.h"
#include "pets/cat_icon.h"
#include "shell/localization_custom.h"
#include "shell/main_manager.h"
#include "shell/scene_manager2.h"
#include "state/cage_cats.h"
#include "state/save_data.h"

namespace {
using Slot = LocalizationCustom::LocalizeType;
void Set(const engine::Ref<engine::ui::Label>& l, const std::string& text) {
  if (l) l->set_text(text);
}
std::string Text(const char* key, Slot slot = Slot::Normal) {
  return LocalizationCustom::Get(key, slot);
}
}  // namespace

// A scale below 1 marks a baby, so 0.4 gives the baby layout and 1 the normal one. Kind, identity
// and the flag must be set before InitText and UpdateStatus, which read them instead of taking
// parameters.
void CatStatusWindow::Open(int k, int i, float s, CatIcon* icon) {
  babyFlag = s < 1;
  kind = k;
  identity = i;
  scale = s;
  if (CatManager* pet = iconSprite.get()) {
    pet->ShowUiPicture(k);
    pet->catNo = k;
    pet->identityNo = i;
    pet->iconFlag = true;
    pet->Scale(s);
    pet->ChangeSprite();
  }
  catIcon = icon;
  if (icon) icon->SetNewSprite();
  InitText();
  UpdateStatus();
  if (messageWindow) messageWindow->Open();
}

// Sets what stays fixed while the window is open, so it runs once per opening. The sell texts are
// filled only for a baby, as the button is hidden otherwise.
void CatStatusWindow::InitText() {
  Set(titleLabel, Text("321"));
  Set(nameCaption, Text("322"));
  Set(strokeCaption, Text("323"));
  Set(eatCaption, Text("324"));
  Set(loveCaption, Text("325"));
  Set(nameButtonLabel, Text("326"));
  if (background) background->SetDimensions(Width, babyFlag ? BabyHeight : NormalHeight);
  if (sellButton) sellButton->SetActive(babyFlag);
  if (babyFlag) {
    Set(sellCaption, Text("327", Slot::Button));
    Set(sellNumLabel, "+1");
  }
  if (babyBadge) babyBadge->gameObject()->SetActive(babyFlag);
}

// Reads the row from the database each time, so strokes, meals and a new name show up while the
// window is open. The copy kept in catData is what BabySell later acts on.
void CatStatusWindow::UpdateStatus() {
  SaveData* owner = SaveData::instance();
  if (!owner || !owner->oRMAccess) return;
  auto row = owner->oRMAccess->GetDataItemOne(ORMAccess::CategoryType::Cat, kind, identity);
  if (!row) return;
  catData = *row;
  hasCatData = true;
  if (const Mst_Cat* mst = owner->SearchCat(row->item_id)) {
    catMst = *mst;
    MainManager* m = MainManager::instance();
    // Without a MainManager the English name is used; a null name becomes an empty label.
    const bool japanese = m && m->Japanese(RecordShell::TextSlot::Normal);
    Set(breedLabel, japanese ? mst->name.value_or("") : mst->name_en.value_or(""));
    // Skill ids count from 1 and the descriptions from 0, so id 7 reads entry 6. The blank line is
    // added only after a non-empty first text, which keeps a lone score text at the top.
    std::string skill = owner->GetSkillDescription(mst->skill_id - 1);
    if (!skill.empty()) skill += "\n\n";
    Set(skillLabel, skill + owner->GetSkillDescription(mst->skill_score_id - 1));
  } else {
    Set(breedLabel, "");
  }
  const std::string name = row->name.value_or("");
  Set(nameLabel, name);
  // The icon that opened the window carries the name too, so a rename reaches it without
  // rebuilding the list.
  if (catIcon && catIcon->nameLabel) catIcon->nameLabel->set_text(name);
  if (noNameLabel) {
    noNameLabel->gameObject()->SetActive(name.empty());
    if (name.empty()) noNameLabel->set_text(Text("320", Slot::Button));
  }
  Set(strokeLabel, std::to_string(std::max(0, row->state01)));
  Set(eatLabel, std::to_string(std::max(0, row->state02)));
  // Love is a fill fraction, where 1 means full. The mix button lights up only for a grown pet at
  // full love: a baby at 1 and a grown pet at 0.9 both get the off picture.
  const float love = CatManager::CheckLoveFillAmount(*row);
  if (loveBar) loveBar->fillAmount = love;
  if (loveMaxLabel) loveMaxLabel->gameObject()->SetActive(love >= 1);
  if (mixButtonSprite)
    mixButtonSprite->set_spriteName(babyFlag || love < 1 ? "bt_mix_off" : "bt_mix_on");
}

// The timer runs down only while the window is open. Open has already refreshed the figures, so
// this serves later changes and limits the database reads to one per UpdateTime.
void CatStatusWindow::Update() {
  if (!messageWindow || !messageWindow->IsOpen()) return;
  updateTimer -= engine::Time::deltaTime;
  if (updateTimer > 0) return;
  updateTimer = UpdateTime;
  UpdateStatus();
}

void CatStatusWindow::OpenCheckWindow() {
  if (!checkWindow) return;
  checkWindow->text(Text("328"));
  checkWindow->Open();
}

// The pet for the farewell is dressed here, before its window appears; StartGoodByeAnimation then
// only moves it and changes its motions.
void CatStatusWindow::OepnGoodByeWindow() {
  if (CatManager* pet = babySprite.get()) {
    pet->ShowUiPicture(kind);
    pet->catNo = kind;
    pet->identityNo = identity;
    pet->Scale(scale);
  }
  if (goodByeWindow) goodByeWindow->Open();
  if (checkWindow) checkWindow->Close();
}

namespace {
using E = engine::tween::EaseType;

// A tween of `time` with `ease` in local space, ending in `next` on the
// window's object (none: no call).
engine::tween::TweenArgs Args(float time, E ease, const char* next, engine::GameObject* self) {
  engine::tween::TweenArgs a;
  a.time = time;
  a.easeType = ease;
  a.isLocal = true;
  // The next step is found by its name, so each name passed here needs an entry in GetMethods;
  // without one the farewell would stop at that step.
  if (next) {
    a.onComplete = next;
    a.onCompleteTarget = self;
  }
  return a;
}

// Only x and y are set, leaving z out of the tween. The arguments come by value, so the caller's
// copy is not changed.
void MoveTo(engine::GameObject* go, engine::Vector3 to, engine::tween::TweenArgs a) {
  a.x = to.x;
  a.y = to.y;
  engine::tween::MoveTo(go, a);
}

void ScaleTo(engine::GameObject* go, engine::Vector3 to, engine::tween::TweenArgs a) {
  engine::tween::ScaleTo(go, a.Set(to));
}
}  // namespace

// First step: the baby grows out of the player's house while moving to its end position, and the
// house swells once. The growth and the move last equally long, but only the growth names a next
// step, so MoveCenterAnimation is called once.
void CatStatusWindow::StartGoodByeAnimation() {
  using M = CatManager::MotionType;
  if (CatManager* pet = babySprite.get()) {
    // Both motions are made long and looping so that they outlast the tweens; the steps change the
    // motion themselves.
    for (M m : {M::Walk, M::None}) {
      pet->motion(m).motionTime = 999;
      pet->motion(m).loop = true;
    }
    pet->ChangeMotion(M::None);
    pet->SetDirection(1);
    pet->transform().set_localPosition({0, -pet->GetScaleGap() / 2, 0});
    pet->iconFlag = true;
  }
  if (babyMove) babyMove->transform().set_localPosition(babyStartPosMy);
  if (babyScale) {
    babyScale->transform().set_localScale({0, 0, 0});
    ScaleTo(babyScale.get(), {1, 1, 1},
            Args(scaleTime, E::EaseOutBack, "MoveCenterAnimation", gameObject()));
  }
  if (babyMove)
    MoveTo(babyMove.get(), babyEndPosMy, Args(scaleTime, E::EaseOutBack, nullptr, nullptr));
  if (myHouseSprite) {
    // The size is remembered before the swelling starts, because MyHouseScaleEnd needs it to
    // shrink the house back.
    myHouseScale = myHouseSprite->transform().localScale();
    ScaleTo(myHouseSprite.get(), myHouseScale * heartScaleUp,
            Args(houseScaleTime, E::EaseOutQuart, "MyHouseScaleEnd", gameObject()));
  }
}

void CatStatusWindow::MyHouseScaleEnd() {
  if (myHouseSprite)
    ScaleTo(myHouseSprite.get(), myHouseScale,
            Args(houseScaleTime, E::EaseInQuart, nullptr, nullptr));
}

void CatStatusWindow::OtherHouseScaleEnd() {
  if (otherHouseSprite)
    ScaleTo(otherHouseSprite.get(), otherHouseScale,
            Args(houseScaleTime, E::EaseInQuart, nullptr, nullptr));
}

// Walks the baby to the middle between the houses. Only x is given, so its height stays as the
// first step left it.
void CatStatusWindow::MoveCenterAnimation() {
  if (CatManager* pet = babySprite.get()) {
    pet->ChangeMotion(CatManager::MotionType::Walk);
    pet->SetDirection(1);
  }
  if (!babyMove) return;
  engine::tween::TweenArgs a = Args(moveTime, E::Linear, "MoveLookAnimation", gameObject());
  a.x = 0;
  engine::tween::MoveTo(babyMove.get(), a);
}

void CatStatusWindow::MoveLookAnimation() {
  if (CatManager* pet = babySprite.get()) {
    pet->iconFlag = false;
    // The look lasts as long as the pause tween below, so the motion fills the whole stop.
    pet->motion(CatManager::MotionType::Look).motionTime = lookTime;
    pet->motion(CatManager::MotionType::Look).loop = true;
    pet->ChangeMotion(CatManager::MotionType::Look);
    pet->SetDirection(1);
  }
  if (!babyMove) return;
  // A tween to the scale it has: the pause.
  engine::tween::TweenArgs a = Args(lookTime, E::Linear, "MoveOtherHouseAnimation", gameObject());
  // The steps grow and shrink babyScale, not babyMove, so a target of 1 changes nothing visible
  // and just delays the next step by lookTime.
  a.x = 1;
  engine::tween::ScaleTo(babyMove.get(), a);
}

void CatStatusWindow::MoveOtherHouseAnimation() {
  if (CatManager* pet = babySprite.get()) {
    pet->iconFlag = true;
    pet->ChangeMotion(CatManager::MotionType::Walk);
    pet->SetDirection(1);
  }
  if (babyMove)
    MoveTo(babyMove.get(), babyStartPosOther,
           Args(moveTime, E::Linear, "ScaleAnimation", gameObject()));
}

// Mirrors the first step at the other house: the baby shrinks to nothing while moving in, with the
// ease reversed, and again only the scale tween carries the chain on.
void CatStatusWindow::ScaleAnimation() {
  if (CatManager* pet = babySprite.get()) pet->ChangeMotion(CatManager::MotionType::None);
  if (babyScale)
    ScaleTo(babyScale.get(), {0, 0, 0},
            Args(scaleTime, E::EaseInBack, "HeartAnimation", gameObject()));
  if (babyMove)
    MoveTo(babyMove.get(), babyEndPosOther, Args(scaleTime, E::EaseInBack, nullptr, nullptr));
}

// The heart rises over the other house and its scale tween ends the farewell. With no heart in the
// scene no tween would report back, so EndAnimation is called directly.
void CatStatusWindow::HeartAnimation() {
  if (heart) {
    heart->SetActive(true);
    heart->transform().set_localPosition(heartStartPos);
    heart->transform().set_localScale({0, 0, 0});
    ScaleTo(heart.get(), {1, 1, 1}, Args(scaleTime, E::EaseOutBack, "EndAnimation", gameObject()));
    MoveTo(heart.get(), heartEndPos, Args(scaleTime, E::EaseOutBack, nullptr, nullptr));
  } else {
    EndAnimation();
  }
  if (otherHouseSprite) {
    // Saved for OtherHouseScaleEnd, like the size of the first house.
    otherHouseScale = otherHouseSprite->transform().localScale();
    ScaleTo(otherHouseSprite.get(), otherHouseScale * heartScaleUp,
            Args(houseScaleTime, E::EaseOutQuart, "OtherHouseScaleEnd", gameObject()));
  }
}

// Does nothing until UpdateStatus has read a row. The row is marked as sold, the cached list is
// reloaded and the diamond is added before Save, so the saved data holds the sale and its reward
// together.
void CatStatusWindow::BabySell() {
  SaveData* owner = SaveData::instance();
  if (!hasCatData || !owner || !owner->oRMAccess) return;
  // Only a pet with use_flag 0 lives in the house, so only such a pet lowers the house count.
  if (catData.use_flag == 0) --CageManager::catNum();
  owner->oRMAccess->UpdateDataItem(ORMAccess::CategoryType::Cat, catData.item_id, catData.state03,
                                   ORMAccess::UseFlagType::Sell);
  owner->LoadUserCat();
  owner->data.diamondPoint += SellDiamond;
  owner->Save();
  engine::log::Info("CatStatusWindow: pet " + std::to_string(catData.item_id) + "_" +
                    std::to_string(catData.state03) + " sent away");
  // Sent after the save and not waited for, so the sale stands whether or not the report arrives;
  // a null request is skipped.
  if (auto op = JsonManager::Create(
          URL::InsertUserAction(),
          {"device_id", Global::deviceId, "action_state01", "1", "action_state02",
           std::to_string(catData.item_id), "action_state03", std::to_string(catData.state03),
           "action_category", "102", "app_ver", "3"}))
    op->Start();
  // Starting the scene again rebuilds the house from the reloaded list, without the pet that left.
  SceneManager2::Load(engine::Scenes::GetActiveSceneName());
}

// Lists the methods that are reached by name, including each step the tweens call on completion.
// Renaming a step means changing its string here and in the step before it. The table is built on
// the first call and shared by all windows of this class.
const engine::MethodTable* CatStatusWindow::GetMethods() const {
  static const engine::MethodTable table(
      Behaviour::GetMethods(),
      {engine::Method("OpenCheckWindow", &CatStatusWindow::OpenCheckWindow),
       engine::Method("OepnGoodByeWindow", &CatStatusWindow::OepnGoodByeWindow),
       engine::Method("StartGoodByeAnimation", &CatStatusWindow::StartGoodByeAnimation),
       engine::Method("MoveCenterAnimation", &CatStatusWindow::MoveCenterAnimation),
       engine::Method("MoveLookAnimation", &CatStatusWindow::MoveLookAnimation),
       engine::Method("MoveOtherHouseAnimation", &CatStatusWindow::MoveOtherHouseAnimation),
       engine::Method("ScaleAnimation", &CatStatusWindow::ScaleAnimation),
       engine::Method("HeartAnimation", &CatStatusWindow::HeartAnimation),
       engine::Method("MyHouseScaleEnd", &CatStatusWindow::MyHouseScaleEnd),
       engine::Method("OtherHouseScaleEnd", &CatStatusWindow::OtherHouseScaleEnd),
       engine::Method("EndAnimation", &CatStatusWindow::EndAnimation),
       engine::Method("BabySell", &CatStatusWindow::BabySell)});
  return &table;
}
