/*
 * Sets up one stage's icon on the map from the current world's star list and the save data, and
 * answers its taps. Init works from stageIndex, which has to be set first, and its order matters.
 * The number and picture step sets catFlag and openFlag, which the lock step reads to darken the
 * picture, and the lock step sets unlockFlag_, which the star step reads. An unlocked icon's touch
 * message calls LoadStage by name to open the ready window, while SetStageData makes the stage the
 * current one.
 */
#include "select/stage_icon.h"

#include <algorithm>
#include <array>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider2d.h"
#include "framework/debug.h"
#include "ranking/ranking_managers.h"
#include "select/stage_map_manager.h"
#include "select/stage_select_manager.h"
#include "shell/cat_atlas_list.h"
#include "shell/localization_custom.h"
#include "shell/main_manager.h"
#include "shell/touch_message.h"
#include "stages/stage_data.h"
#include "stages/world_manager.h"
#include "state/save_data.h"

namespace {

// Icons numbered below stage 1 come a page at a time; the first is logged.
bool badIndexLogged = false;
// The comma expression registers the callback while statics are initialised, so an engine reset
// lets the warning be logged again.
[[maybe_unused]] const bool kReset =
    (engine::Engine::OnReset([] { badIndexLogged = false; }), true);

using Category = BuyDiamondWindow::Category;

// Which digits a stage number shows, from the highest, and their x places.
struct DigitRow {
  // Lowest stage number that uses this row.
  int from;
  int count;
  std::array<float, 4> x;
};
// Highest range first, because the search takes the first row whose lower bound the number
// reaches: 57 passes over 1000 and 100 and takes the two-digit row. Places beyond the count are
// filler.
constexpr std::array<DigitRow, 4> kDigitRows{{
    {1000, 4, {-36, -12, 12, 36}},
    {100, 3, {-24, 0, 24, 0}},
    {10, 2, {-12, 12, 0, 0}},
    {0, 1, {0, 0, 0, 0}},
}};

// Stars of stage n from the current world's list; 0 outside it.
int StarsOf(int stage) {
  // The list counts from 0, so stage n is entry n - 1.
  const std::vector<int>* stars = WorldManager::GetStageStars();
  if (!stars || stage < 1 || size_t(stage) > stars->size()) return 0;
  return (*stars)[size_t(stage - 1)];
}

// Takes a list index counted from 0, unlike StarsOf, which takes a stage number.
bool WithinStars(int index) {
  const std::vector<int>* stars = WorldManager::GetStageStars();
  return stars && index >= 0 && size_t(index) < stars->size();
}

void Show(const StageIcon::Sprite& s, bool on) {
  if (s) s->gameObject()->SetActive(on);
}

void Square(engine::ui::SpriteWidget* s) {
  s->SetDimensions(s->height(), s->height());
}

// Frames of the locked-look stages: 35, 60 and every fifteenth after 60.
bool LockFrameStage(int stage) {
  // So 75 and 90 qualify, but 45 does not, being below 60.
  return stage == 35 || (stage >= 60 && stage % 15 == 0);
}

}  // namespace

void StageIcon::Init() {
  InitStageIndex();
  InitLock();
  InitStar();
  InitStageOneIcon();
}

void StageIcon::InitStageIndex() {
  // An icon past the world's last stage hides without a warning.
  if (stageIndex > WorldManager::GetStageTotal()) {
    gameObject()->SetActive(false);
    return;
  }
  // Stage numbers start at 1; a pack placed for no loop numbers its icons
  // below that, and such an icon shows nothing.
  const auto row = std::find_if(kDigitRows.begin(), kDigitRows.end(),
                                [&](const DigitRow& r) { return stageIndex >= r.from; });
  // The last digit row starts at 0, so index 0 would find a row and needs the test against 1; a
  // negative index finds none.
  if (stageIndex < 1 || row == kDigitRows.end()) {
    gameObject()->SetActive(false);
    if (!badIndexLogged)
      Debug::LogWarning("StageIcon: no stage " + std::to_string(stageIndex), gameObject());
    badIndexLogged = true;
    return;
  }
  gameObject()->SetActive(true);

  // num1 is the lowest digit. Stage 247 puts 7 in num1 at x 24, 4 in num2 at 0 and 2 in num3 at
  // -24, and hides num4.
  const std::array<Sprite*, 4> digits{&num1, &num2, &num3, &num4};
  const engine::Vector3 base = num1 ? num1->transform().localPosition() : engine::Vector3{};
  int value = stageIndex;
  // The division belongs to the loop's step, so a missing or hidden digit still uses up its place
  // in the number.
  for (int k = 0; k < 4; ++k, value /= 10) {
    Sprite& d = *digits[size_t(k)];
    if (!d) continue;
    const bool shown = k < row->count;
    d->gameObject()->SetActive(shown);
    if (!shown) continue;
    // x places run from the highest digit down.
    d->transform().set_localPosition({row->x[size_t(row->count - 1 - k)], base.y, base.z});
    d->set_spriteName("num_" + std::to_string(value % 10));
  }

  // Cleared before SetPicture, which raises catFlag but never lowers it; an icon set up again
  // would otherwise keep the cat of its former stage.
  catFlag = false;
  openFlag = false;
  SetPicture();
}

// Picks the picture by world mode: an event reward, the cat tied to the stage, or a plain frame.
void StageIcon::SetPicture() {
  SaveData* owner = SaveData::instance();
  const WorldManager::Mode mode = WorldManager::worldMode;
  if (mode == WorldManager::Mode::Event1 && StageData::oldMapEventFlag) {
    catNo = 1;
    const auto& rewards = EventRankingManager::eventReward();
    auto it = std::find_if(rewards.begin(), rewards.end(),
                           [&](const EventRewardBean& r) { return r.ptNeededEnd == stageIndex; });
    // A stage that no reward ends on keeps the picture it has.
    if (it == rewards.end()) return;
    treasureCategory = Category(it->presentCatId);
    treasureId = it->presentId;
    treasureNum = it->presentVolume;
    treasureFlag = true;
    if (sprite) {
      BuyDiamondWindow::SetSpriteName(sprite.get(), treasureCategory, treasureId, false);
      Square(sprite.get());
    }
    if (treasureCategory == Category::Cat) {
      if (sprite) sprite->depth = 100;
      catFlag = true;
      catNo = it->presentId;
      descriptionTextId = "396";
      // Without save data the cat counts as not owned.
      openFlag =
          owner && std::any_of(owner->tbl_user_catList.begin(), owner->tbl_user_catList.end(),
                               [&](const Tbl_User_Item& r) { return r.item_id == catNo; });
    }
    return;
  }
  // The remaining modes keep the picture they have, and so does Event1 while oldMapEventFlag is
  // off.
  if (mode != WorldManager::Mode::Normal && mode != WorldManager::Mode::Difficult) return;

  const bool difficult = mode == WorldManager::Mode::Difficult;
  MainManager* main = MainManager::instance();
  // Without a main manager cats are taken as switched on.
  const bool pets = main ? main->catFlag() : true;
  if (pets && owner) {
    catNo = 1;
    // Cats of the Difficult mode are stored 2000 higher: stage_no 2005 belongs to stage 5 there
    // and matches no stage 5 in Normal.
    const int offset = difficult ? 2000 : 0;
    for (const Mst_Cat& cat : owner->mst_catList) {
      if (cat.stage_no - offset != stageIndex) continue;
      catFlag = true;
      // The picture goes by image_id, while ownership below is matched on the cat's id.
      catNo = cat.image_id;
      descriptionTextId = cat.description.value_or("");
      openFlag = std::any_of(owner->tbl_user_catList.begin(), owner->tbl_user_catList.end(),
                             [&](const Tbl_User_Item& r) {
                               // An owned entry with state04 from 1 to 99 does not count as open.
                               return r.item_id == cat.id && (r.state04 == 0 || r.state04 >= 100);
                             });
      break;
    }
  }
  if (!sprite) return;
  // A Difficult stage without a cat falls through both branches and keeps its picture.
  if (catFlag) {
    BuyDiamondWindow::SetSpriteName(sprite.get(), Category::Cat, catNo, false);
    // Forward of the template's depth, also when the icon is set up again.
    if (!baseDepth_) baseDepth_ = sprite->depth;
    // A template depth of 5 gives 105 at each setup; adding to the current depth would give 205
    // the second time.
    sprite->depth = *baseDepth_ + 100;
    Square(sprite.get());
  } else if (!difficult) {
    sprite->atlas = CatAtlasList::Normal();
    if (LockFrameStage(stageIndex)) {
      sprite->set_spriteName("frame_6_stage_lock");
      sprite->MakePixelPerfect();
    } else {
      sprite->set_spriteName("frame_6_" + std::to_string(imageIndex));
      // The numbered frames are held to one size, whereas the lock frame above takes the size of
      // its own image.
      sprite->SetDimensions(110, 120);
    }
  }
}

void StageIcon::InitLock() {
  // Clears the black of an earlier setup, since the lines below only darken.
  if (sprite) sprite->color = engine::Color::white();
  unlockFlag_ = stageIndex == 1;
  // A stage opens once the one before it has a star: stage 5 looks at entry 3, which is stage 4.
  // For stage 1 the index is -1, so the line above decides, and a stage whose predecessor is
  // outside the list stays locked.
  if (WithinStars(stageIndex - 2)) unlockFlag_ = StarsOf(stageIndex - 1) > 0;
  clearFlag = WithinStars(stageIndex - 1) && StarsOf(stageIndex) > 0;

  // The tap is the icon's own or its frame's.
  auto* touch = gameObject()->GetComponentInChildren<TouchMessage>(true);
  if (unlockFlag_) {
    Show(lockIcon, false);
    if (touch) {
      touch->onClickFlag = true;
      // Makes sure entry 0 exists before it is pointed at this icon.
      if (touch->sendObjects.empty()) touch->sendObjects.emplace_back();
      touch->sendObjects[0].sendObject = gameObject();
      // Has to match the name registered in GetMethods.
      touch->sendObjects[0].methodName = "LoadStage";
    }
  } else {
    Show(lockIcon, true);
    if (sprite) sprite->color = engine::Color::black();
    // Undoes the digits that InitStageIndex showed, so this has to run after it.
    for (Sprite* d : {&num1, &num2, &num3, &num4}) Show(*d, false);
    if (touch) touch->onClickFlag = false;
  }
  // A locked icon takes no finger: the map under it drags.
  if (auto* box = touch ? touch->GetComponent<engine::Collider2D>() : nullptr)
    box->set_enabled(unlockFlag_);
  // An unlocked stage whose cat is not owned shows a black picture but keeps its number and its
  // tap. Stage 1 is exempt.
  if (catFlag && !openFlag && stageIndex != 1 && sprite) sprite->color = engine::Color::black();
}

void StageIcon::InitStar() {
  starTotal_ = StarsOf(stageIndex);
  const std::array<Sprite*, 3> stars{&star1, &star2, &star3};
  for (int k = 1; k <= 3; ++k) {
    Sprite& s = *stars[size_t(k - 1)];
    if (!s) continue;
    s->gameObject()->SetActive(unlockFlag_);
    // Two stars give star_1, star_1, star_2.
    if (unlockFlag_) s->set_spriteName(starTotal_ >= k ? "star_1" : "star_2");
  }
}

void StageIcon::InitStageOneIcon() {
  if (WorldManager::worldMode != WorldManager::Mode::Normal) return;
  engine::Transform& t = transform();
  // Stages 1 and 2 are tested before the remainders, which they would match as well. Every 400
  // stages the pattern repeats, so 401 and 402 take the other pair of positions, and the rest stay
  // where they are.
  if (stageIndex == 2)
    t.set_localPosition(StageTwoPositionDefault);
  else if (stageIndex == 1)
    t.set_localPosition(StageOnePositionDefault);
  else if (stageIndex % 400 == 2)
    t.set_localPosition(StageTwoPosition);
  else if (stageIndex % 400 == 1)
    t.set_localPosition(StageOnePosition);
}

void StageIcon::LoadStage() {
  if (StageSelectManager::ReadyActive()) return;
  // The flag is shared by the icons and set before the window opens, so a second tap on this or
  // another icon returns above.
  StageSelectManager::ReadyActive() = true;
  if (stageSelectManager) stageSelectManager->OpenReadyWindow(this);
}

void StageIcon::SetStageData() {
  WorldManager::SetStageNumber(stageIndex);
  if (stageSelectManager && stageSelectManager->playAnalyticsButton)
    stageSelectManager->playAnalyticsButton->label =
        "StageSelect_" + WorldManager::GetStageName() + "_" + std::to_string(stageIndex);
  if (stageMapManager) {
    // This is the position relative to the icon's parent, after any move made by InitStageOneIcon.
    const engine::Vector3 p = transform().localPosition();
    stageMapManager->MoveCatIconPoint(p.x, p.y, p.z);
  }
}

std::string StageIcon::GetDescriptionText() {
  // Without an id the text already held is returned; with one it is looked up at each call and so
  // follows the language.
  if (descriptionTextId.empty()) return descriptionText;
  descriptionText =
      LocalizationCustom::Get(descriptionTextId, LocalizationCustom::LocalizeType::Normal);
  return descriptionText;
}

void StageIcon::Num4SetActive(bool active) {
  Show(num4, active);
}

// Swaps the references for the copy's own children. Without it, setting up a copy would change the
// sprites of the icon it was copied from.
void StageIcon::OnCloned(const engine::CloneMap& map) {
  for (Sprite* s : {&num1, &num2, &num3, &num4, &sprite, &lockIcon, &star1, &star2, &star3})
    *s = map.Map(*s);
  dragCamera = map.Map(dragCamera);
}

const engine::MethodTable* StageIcon::GetMethods() const {
  using engine::Method;
  // The touch message finds these methods by name, so a renamed method needs its string changed
  // here and where it is sent.
  static const engine::MethodTable table(Behaviour::GetMethods(),
                                         {Method("LoadStage", &StageIcon::LoadStage),
                                          Method("SetStageData", &StageIcon::SetStageData)});
  return &table;
}
