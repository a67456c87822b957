// The skill pet: a pet of the player's own walks in the footer; touching it
// (after a confirmation) sends it to one or more cells, which it turns into
// special blocks or releases as such. A used skill cools down; a use during
// the cool-down costs diamonds.

#include "ads/banner_ad_balance.h"
#include "board/block_manager.h"
#include "engine/input/input.h"
#include "pets/cat_skill_select_window.h"
#include "play/count_text.h"
#include "play/stage_mode_manager.h"
#include "shell/localization_custom.h"
#include "shop/buy_diamond_button.h"
#include "state/save_data.h"

namespace {

using Motion = CatManager::MotionType;
using BType = BlockManager::Type;

// Compared with the type field of the skill's master row. Only Random is tested for; other values
// take the path where the player picks a cell.
enum class SkillType { Random = 1, Choose = 2, Score = 3 };
enum class SkillBlock { One = 1, Plus = 2, LineY = 3, LineX = 4, Bomb = 5 };

// The kind a skill gives its targets; none: the target keeps its own kind.
struct SkillKind {
  SkillBlock block;
  BType kind;
};
constexpr SkillKind kSkillKinds[] = {
    {SkillBlock::Plus, BType::PlusRelease},
    {SkillBlock::LineY, BType::LineYRelease},
    {SkillBlock::LineX, BType::LineXRelease},
    {SkillBlock::Bomb, BType::Bomb},
};

// Bomb (5) gives BType::Bomb. One (1) has no row in the table and gives nullopt, as does a number
// outside the enum.
std::optional<BType> KindOf(int block) {
  for (const SkillKind& k : kSkillKinds)
    if (int(k.block) == block) return k.kind;
  return std::nullopt;
}

constexpr float kWallX = 240, kWallY = 400;
constexpr float kFooterNoSkillWidth = 170;

const std::optional<Tbl_User_Item>& ChosenPet() {
  return CatSkillSelectWindow::UseCat();
}
// False without a chosen pet, so it must be checked before ChosenPet() is dereferenced, as
// InitSkillCat and UpdateSkillCat do.
bool SkillUnlocked() {
  return ChosenPet() && ChosenPet()->state07 >= 1;
}

}  // namespace

std::string StageModeManager::SkillRestTime(int seconds) {
  return HmsText(seconds);
}

// Prepares the pet for the stage, or hides it and sets the narrow footer width when no skill is
// unlocked. It leaves skillOK true, so the pet can be called.
void StageModeManager::InitSkillCat() {
  if (!skillCatObject || !skillCat) return;
  skillCatObject->SetActive(true);
  if (!SkillUnlocked()) {
    if (footerBackground)
      if (auto* back = footerBackground->GetComponent<engine::ui::Widget>())
        back->SetDimensions(int(kFooterNoSkillWidth), back->height());
    skillCatObject->SetActive(false);
    skillCat->gameObject()->SetActive(false);
    return;
  }
  const Tbl_User_Item& pet = *ChosenPet();
  skillCat->SetCat(pet, true);
  skillCat->nonWall = false;
  skillCat->InitWall(kWallX, kWallY, 0, 0);
  skillCat->SetDefaultScale();
  if (skillCatScale) skillCat->catScaleHalf *= skillCatScale->transform().localScale().x;
  skillCat->motion(Motion::TouchRun).motionTime = 0.8f;
  skillCat->motion(Motion::TouchWalk).motionTime = 0.8f;
  skillCat->motion(Motion::Scratch).motionTime = 0.75f;

  // Cleared first, so that a pet without a master row keeps no skill from an earlier pet; CallCat
  // then refuses the touch.
  mstSkill.reset();
  mstSkillScore.reset();
  if (SaveData* owner = SaveData::instance()) {
    for (const Mst_Cat& row : owner->mst_catList) {
      if (row.id != pet.item_id) continue;
      // skill_id and skill_score_id are 1-based positions in the skill list.
      auto at = [&](int position) -> std::optional<Mst_Skill> {
        // With four skills, positions 1 to 4 give indexes 0 to 3, while 0 and 5 give no skill.
        if (position < 1 || position > int(owner->skillList.size())) return std::nullopt;
        return owner->skillList[size_t(position - 1)];
      };
      mstSkill = at(row.skill_id);
      mstSkillScore = at(row.skill_score_id);
      break;
    }
  }
  const bool japanese = LocalizationCustom::Japanese(LocalizationCustom::LocalizeType::Normal);
  if (skillCheckTitle)
    skillCheckTitle->set_text(japanese ? "スキルを使用しますか？" : "Use the skill?");
  if (skillCheckDes)
    skillCheckDes->set_text(
        mstSkill ? (japanese ? mstSkill->description : mstSkill->description_en).value_or("") : "");
  skillTargetRandom = mstSkill && mstSkill->type == int(SkillType::Random);
  skillTypeChange = mstSkill && mstSkill->change == 1;
  skillOK = true;
  // True while the pet waits for a call. SkillStart clears it for the trip, and UpdateSkillCat
  // sets it again once the pet is home.
  skillCat->posStopFlag = true;
}

// Handles a touch on the pet. Depending on the state it opens the shop, cancels a running choice
// or asks for confirmation; a touch during the result, a shuffle or hammer use does nothing.
void StageModeManager::CallCat() {
  if (skillEnd || resultFlag || useHammerFlagValue || shuffleAnime || !mstSkill || !callOK) return;
  const BuyDiamondButton::ItemType item = ItemOf(buySkillButton, BuyDiamondButton::ItemType::Skill);
  // Only a use during the cool-down needs diamonds. This merely checks the balance; the price is
  // taken in UpdateSkillCat when the effect lands, so a cancelled choice costs nothing.
  if (coolTime && !BuyDiamondWindow::CheckCurrency(false, BuyDiamondButton::GetCurrencyType(item),
                                                   BuyDiamondButton::GetPrice(item))) {
    OpenDiamondShopWindow();
    Stop();
    return;
  }
  if (!skillOK || skillStart) return;
  // A touch on the pet while a cell is being chosen cancels the choice and lets the board run on.
  if (skillTargetSelect) {
    SetSkillTargetSelect(false);
    StopFinish();
    return;
  }
  if (skillCheckWindow) skillCheckWindow->Open();
  Stop();
}

// A random skill picks its cells and sends the pet at once; otherwise the player is asked to tap a
// cell and the board is stopped. If no cell can be picked, the window just closes and nothing is
// spent.
void StageModeManager::CheckYes() {
  if (mstSkill && skillTargetRandom && blockManager) {
    const int block = mstSkill->block;
    // At least one cell is asked for, even with a power of 0. The result may hold fewer than
    // asked: power 3 on a board with two normal cells gives two.
    const auto picks =
        blockManager->GetNormalBlock(std::max(1, mstSkill->power), block == int(SkillBlock::LineY),
                                     block == int(SkillBlock::LineX));
    if (picks && !picks->empty()) {
      skillTargetBlock = *picks;
      SkillStart();
    }
  } else if (mstSkill) {
    SetSkillTargetSelect(!skillTargetSelect);
    Stop();
  }
  if (skillCheckWindow) skillCheckWindow->Close();
}

// True means "not a target". Null counts as such, so a tap outside the cells needs no case of its
// own. A target must be a normal or ribbon block that is not being released and that may be both
// swapped and released.
bool StageModeManager::CheckNotSkillTargetBlock(const Block* b) const {
  if (!b) return true;
  const bool kind = b->type == int(BType::Normal) || b->type == int(BType::Ribbon1) ||
                    b->type == int(BType::Ribbon2);
  const auto& a = b->attribute();
  return !(kind && !b->releaseFlag && a.swapPossible && b->swapPossibleCustom &&
           a.releasePossible && !b->releasePossibleStop);
}

// Turns the choice of a cell on or off and plays or stops the particles on the blocks that
// qualify.
void StageModeManager::SetSkillTargetSelect(bool flag) {
  skillTargetSelect = flag;
  if (!blockManager) return;
  for (auto& line : blockManager->blocks)
    for (Block* b : line) {
      if (CheckNotSkillTargetBlock(b) || !b->bonusParticle) continue;
      if (flag) {
        b->bonusParticle->particleMaterial = blockManager->slowBlockExplosionMaterial;
        b->bonusParticle->Play();
      } else {
        b->bonusParticle->Stop();
      }
    }
}

namespace {

// Sends the pet to a point of the board's layer; the pet walks in world units.
void SendCat(CatManager& cat, engine::Vector3 world, Motion after) {
  // Set on both the run and the walk, so the same motion follows whichever of them carries the
  // pet.
  cat.motion(Motion::TouchRun).nextMotionType = after;
  cat.motion(Motion::TouchWalk).nextMotionType = after;
  cat.SetTouchVelocity(world.x, world.y, world.z, false);
}

}  // namespace

void StageModeManager::SkillStart() {
  if (skillTargetBlock.empty() || !skillCat) return;
  // The pet visits the first target only; with several, they are all changed together once it has
  // scratched there.
  engine::Vector3 to = skillTargetBlock.front()->transform().position();
  if (bannerAdBalance) to = to - bannerAdBalance->transform().localPosition();
  SendCat(*skillCat, to, Motion::Scratch);
  skillCat->posStopFlag = false;
  skillStart = true;
}

// Runs the skill frame by frame: refresh cool-down and price, end a choice when the result comes,
// take the player's tap, apply the effect after the scratch, then make the pet ready again at
// home. CallCat and the payment below both rely on the coolTime set here.
void StageModeManager::UpdateSkillCat() {
  if (!skillCatObject || !skillCat || !SkillUnlocked()) return;
  const Tbl_User_Item& pet = *ChosenPet();
  SaveData* owner = SaveData::instance();
  const BuyDiamondButton::ItemType item = ItemOf(buySkillButton, BuyDiamondButton::ItemType::Skill);
  const int price = BuyDiamondButton::GetPrice(item);
  if (skillRestTimeLabel) {
    const float cool = owner ? owner->GetSkillCoolTime(pet.item_id, pet.state03) : 0;
    coolTime = cool > 0;
    skillRestTimeLabel->set_text(coolTime ? SkillRestTime(int(cool)) : "");
  } else {
    coolTime = false;
  }
  if (skillPriceObject) skillPriceObject->SetActive(coolTime);
  if (skillPriceLabel) {
    std::string text = "x";  // appended: the optimised build rejects "x" + text
    text += std::to_string(price);
    skillPriceLabel->set_text(text);
  }
  // Comes after the labels, so they stay current during the result, but before the tap, so no cell
  // can be chosen any more.
  if (resultFlag) {
    if (skillTargetSelect) SetSkillTargetSelect(false);
    if (skillCheckWindow && skillCheckWindow->IsOpen()) skillCheckWindow->Close();
    return;
  }
  if (skillEnd) return;

  const bool confirming = skillCheckWindow && skillCheckWindow->gameObject()->activeInHierarchy() &&
                          skillCheckWindow->IsOpen();
  // While the confirmation is open, a release of the button belongs to it and must not also pick a
  // cell behind it.
  if (skillTargetSelect && !confirming && engine::Input::GetMouseButtonUp(0)) {
    skillTargetBlock = {PickBlock()};
    if (!skillTargetBlock.front() || CheckNotSkillTargetBlock(skillTargetBlock.front())) {
      skillTargetBlock.clear();  // a wall, an obstacle or no cell: choice goes on
    } else {
      SetSkillTargetSelect(false);
      SkillStart();
    }
  }

  const Motion m = skillCat->motionType;
  const bool moving = m == Motion::TouchWalk || m == Motion::TouchRun || m == Motion::Scratch;
  // skillStart tells a pet on its way from one that was never sent; leaving run, walk and scratch
  // means the work at the target is done.
  if (!skillTargetBlock.empty() && skillStart && !moving) {
    // The pet has arrived and scratched. The price is taken here, checked:
    // the balance may have dropped since the touch on the pet.
    const bool paid = coolTime;
    // Without a cool-down nothing is charged. During one, a failed charge skips the effect.
    const bool covered = !paid || BuyDiamondButton::TryMinusPrice(item);
    if (covered) {
      const std::optional<BType> kind = KindOf(mstSkill->block);
      for (Block* b : skillTargetBlock) {
        // A changing skill turns the block without firing it, and into a Normal one if the skill
        // has no kind. The other branch gives the block the kind, if there is one, and releases
        // it.
        if (skillTypeChange) {
          b->TypeChangeTweenStart(int(kind.value_or(BType::Normal)), false);
        } else {
          if (kind) b->SetType(int(*kind));
          b->ReleaseTweenStart(true, false);
        }
      }
    }
    skillTargetBlock.clear();
    // skillOK stays false on the way home, which blocks a new call until the pet strokes there.
    skillStart = skillOK = false;
    skillCat->posStopFlag = false;
    StopFinish();
    SendCat(*skillCat, offsetObject ? offsetObject->transform().position() : engine::Vector3{},
            Motion::Stroke);
    // Tested only after the targets are cleared and the pet is sent home, so a failed payment
    // leaves no half-done skill. Returning here also skips the log and the new cool-down.
    if (!covered) {
      OpenDiamondShopWindow();
      Stop();
      return;
    }
    BuyDiamondButton::BuySuccessSkill(
        *mstSkill, pet, stageNo, false,
        paid ? BuyDiamondWindow::ItemId::Buy : BuyDiamondWindow::ItemId::Use);
    if (owner) {
      // The skill's time is in minutes and the cool-down in seconds: 10 becomes 600.
      owner->UseSkill(pet.item_id, pet.state03, mstSkill->time * 60);
      owner->Save();
    }
  }
  if (skillTargetBlock.empty() && skillCat->motionType == Motion::Stroke && !skillOK) {
    skillOK = true;
    skillCat->posStopFlag = true;
  }
}

void StageModeManager::StopFinishWindowClose() {
  // Once the result has begun, closing a window must not set the board going again.
  if (!resultFlag) StopFinish();
}
