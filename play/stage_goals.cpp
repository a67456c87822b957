// The goal panel and the star gauge of the stage controller.

#include <algorithm>
#include <array>
#include <charconv>

#include "play/count_text.h"
#include "play/score.h"
#include "play/stage_mode_manager.h"
#include "stages/stage_data.h"
#include "stages/world_manager.h"

namespace {

using SMM = StageModeManager;

// One goal kind of the board, in the order the panel tests them. `need`
// unset: "x" + count, open while the count is above 0; set: count + "/" +
// need, open while the count is below the need.
struct GoalRow {
  // Pointers to members keep controllers and boards out of the table; UpdateMission applies them
  // to its own controller and current board.
  SMM::Object SMM::*icon;
  SMM::Label SMM::*label;
  int BlockManager::*count;
  int BlockManager::*need;
};

// Goals that open in the same UpdateMission call join missionList in this order, ahead of the
// colour goals, so moving a row moves its icon on the panel.
constexpr std::array<GoalRow, 9> kGoalRows{{
    {&SMM::clearBlockA, &SMM::clearBlockARestLabel, &BlockManager::clearBlockATotal, nullptr},
    {&SMM::clearBlockB, &SMM::clearBlockBRestLabel, &BlockManager::clearBlockBTotal, nullptr},
    {&SMM::clearBlockC, &SMM::clearBlockCRestLabel, &BlockManager::clearBlockCTotal, nullptr},
    {&SMM::plateIcon, &SMM::plateRestLabel, &BlockManager::plateTotal, nullptr},
    {&SMM::enemyIcon, &SMM::enemyRestLabel, &BlockManager::enemyTotal, nullptr},
    {&SMM::flowerIcon, &SMM::flowerRestLabel, &BlockManager::flowerCurrent,
     &BlockManager::flowerNeed},
    {&SMM::ribbonIcon, &SMM::ribbonRestLabel, &BlockManager::ribbonTotal, nullptr},
    {&SMM::loopPlateIcon, &SMM::loopPlateRestLabel, &BlockManager::loopPlateTotal, nullptr},
    {&SMM::cloverIcon, &SMM::cloverRestLabel, &BlockManager::cloverCurrent,
     &BlockManager::cloverNeed},
}};

bool Contains(const std::vector<SMM::Object>& list, const SMM::Object& o) {
  return std::find(list.begin(), list.end(), o) != list.end();
}

// Keeps the order of the remaining entries, because UpdateMissionLayout turns an entry's index
// into its position.
void Remove(std::vector<SMM::Object>& list, const SMM::Object& o) {
  list.erase(std::remove(list.begin(), list.end(), o), list.end());
}

// Reads leading digits and stops at the first other character, so "12a" gives 12. Empty text, text
// without a leading number and a number too large for int leave the 0 in place.
int ParseInt(const std::string& text) {
  int value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

}  // namespace

// Builds the per-colour goals that UpdateMission counts down, so it has to run first.
// colorRestTotals, colorIcons and colorRestLabels share the colour as their index. They are
// appended to and not cleared here, so a second run on the same controller would add a second set.
void StageModeManager::InitMission() {
  BlockManager* board = blockManager.get();
  if (!board) return;
  // Stage numbers start at 1 and record indexes at 0: stage 12 reads index 11.
  const int stageIndex = WorldManager::GetStageNumber() - 1;
  for (size_t i = 0; i < board->spriteNamesValue.size(); ++i) {
    // Colour i reads the field i places after ReleaseColor1, so those fields must stay consecutive
    // and in the board's colour order. Colours the stage does not use get 0, which UpdateMission
    // treats as a closed goal.
    const int goal =
        int(i) < board->blockColorTotal
            ? ParseInt(WorldManager::GetStageData(
                  stageIndex,
                  StageData::DataOffset(int(StageData::DataOffset::ReleaseColor1) + int(i))))
            : 0;
    // Stored before the icon test, so the totals are complete even without an icon to clone.
    colorRestTotals.push_back(goal);
    engine::GameObject* original = colorIconOriginal.get();
    if (!original) continue;
    engine::GameObject* icon = engine::Instantiate(original, original->transform().parent());
    // The y and z set here are kept; UpdateMissionLayout later replaces only x.
    icon->transform().set_localPosition(original->transform().localPosition());
    icon->transform().set_localScale(original->transform().localScale());
    colorIcons.push_back(icon);
    if (engine::Transform* s = icon->transform().Find("Sprite"))
      if (auto* sprite = s->gameObject()->GetComponent<engine::ui::SpriteWidget>())
        sprite->set_spriteName(board->spriteNamesValue[i]);
    engine::Transform* l = icon->transform().Find("Label");
    // A missing label is stored as null to keep the indexes in step with colorIcons.
    colorRestLabels.push_back(l ? l->gameObject()->GetComponent<engine::ui::Label>() : nullptr);
  }
}

void StageModeManager::UpdateMission() {
  BlockManager* board = blockManager.get();
  if (!board) return;
  // Shows a goal's text and opens or closes its icon.
  auto show = [this](const Object& icon, const Label& label, std::string text, bool open) {
    // Set before the early return, so the number keeps changing while the icon stays open.
    if (label) label->set_text(std::move(text));
    // Acting only on a change of state keeps an icon from entering missionList twice. An icon must
    // start inactive to be entered at all.
    if (!icon || open == icon->activeSelf()) return;
    icon->SetActive(open);
    if (open)
      missionList.push_back(icon);
    else
      Remove(missionList, icon);
    UpdateMissionLayout(missionList);
  };
  for (const GoalRow& row : kGoalRows) {
    const int count = board->*row.count;
    // With a need of 10, a count of 3 shows "3/10" and stays open, and 10 closes it. A need of 0
    // is closed from the start.
    if (row.need) {
      const int need = board->*row.need;
      show(this->*row.icon, this->*row.label, std::to_string(count) + "/" + std::to_string(need),
           count < need);
    } else {
      show(this->*row.icon, this->*row.label, CountText("x", count), count > 0);
    }
  }
  const std::vector<int>& released = board->colorReleaseCounts();
  for (size_t i = 0; i < colorRestTotals.size(); ++i) {
    // A goal of 20 with 8 released leaves 12. Releases beyond the goal make this negative, which
    // also counts as closed.
    const int rest = colorRestTotals[i] - (i < released.size() ? released[i] : 0);
    show(i < colorIcons.size() ? colorIcons[i] : Object(),
         i < colorRestLabels.size() ? colorRestLabels[i] : Label(), CountText("x", rest), rest > 0);
  }

  // With scoreStar1 at 1000, a score of 300 puts the score root in missionList on the first call
  // and returns there on later ones. At 1000 the root is taken out and control falls through to
  // the big label. A scoreStar1 of 0 goes straight to the big label.
  const int value = score ? score->currentValue : 0;
  if (scoreStar1 > 0) {
    if (restScoreLabel)
      restScoreLabel->set_text(std::to_string(value) + "/" + std::to_string(scoreStar1));
    if (Contains(missionList, restScoreRoot)) {
      if (value < scoreStar1) return;
      Remove(missionList, restScoreRoot);
    } else if (value < scoreStar1) {
      missionList.push_back(restScoreRoot);  // stays where the scene put it
      return;
    }
  }
  if (restScoreLabel) restScoreLabel->gameObject()->SetActive(false);
  if (restScoreLabelMax) restScoreLabelMax->gameObject()->SetActive(false);
  if (restScoreLabelBig) {
    restScoreLabelBig->set_text(std::to_string(value));
    restScoreLabelBig->gameObject()->SetActive(true);
  }
}

void StageModeManager::UpdateMissionLayout(const std::vector<Object>& list) {
  // Positions count every entry, the score root too, which keeps its place.
  for (size_t i = 0; i < list.size(); ++i) {
    engine::GameObject* icon = list[i].get();
    if (!icon || list[i] == restScoreRoot) continue;
    engine::Vector3 p = icon->transform().localPosition();
    // If the left position were -200 and the width 100, the third entry would stand at x 0.
    p.x = layoutLeftPos + layoutWidth * float(i);
    icon->transform().set_localPosition(p);
  }
}

void StageModeManager::InitStarGauge() {
  if (!starGauge || !starGaugeSprite || !star1 || !star2 || !star3) return;
  // Without a three-star line (endless events, the default record) there is
  // nothing to fill toward.
  if (CheckEvent() || scoreStar3 <= 0) {
    starGauge->SetActive(false);
    return;
  }
  starGauge->SetActive(true);
  starGaugeSprite->fillAmount = 0;
  const float w = float(starGaugeSprite->width());
  // Star lines of 1000, 2000 and 4000 give ratios of 0.25 and 0.5. The casts prevent integer
  // division, which would give 0.
  star1Ratio = float(scoreStar1) / float(scoreStar3);
  star2Ratio = float(scoreStar2) / float(scoreStar3);
  const std::pair<const Object*, float> stars[] = {
      {&star1, star1Ratio}, {&star2, star2Ratio}, {&star3, star3Ratio}};
  for (const auto& [star, ratio] : stars) {
    engine::Transform& t = (*star)->transform();
    engine::Vector3 p = t.localPosition();
    // Ratios run from the left edge, positions from the gauge's middle: ratio 0.25 on a width of
    // 400 gives x -100.
    p.x = (ratio - 0.5f) * w;
    t.set_localPosition(p);
    t.set_localEulerAngles({0, 0, 0});
  }
}

void StageModeManager::UpdateStarGauge() {
  if (!starGauge || !starGaugeSprite || !star1 || !star2 || !star3 || !starParticle1 ||
      !starParticle2 || !starParticle3 || scoreStar3 <= 0)
    return;
  const int value = score ? score->currentValue : 0;
  const float a = std::clamp(float(value) / float(scoreStar3), 0.0f, 1.0f);
  if (value != prevScore) {
    // Spreads the remaining gap over RatioFrame calls. A new score in mid-move starts again from
    // the ratio shown at that moment.
    ratioSpeed = (a - dispRatio) / float(RatioFrame);
    prevScore = value;
  }
  if (dispRatio == a) return;
  // The min ends a rise exactly on the target, which the equality test above relies on. When the
  // score drops, it takes the lower target in one step.
  dispRatio = std::min(a, dispRatio + ratioSpeed);
  SetStarTween(starParticle1.get(), dispRatio, star1Ratio, star1Sprite.get(), star1Tween);
  SetStarTween(starParticle2.get(), dispRatio, star2Ratio, star2Sprite.get(), star2Tween);
  SetStarTween(starParticle3.get(), dispRatio, star3Ratio, star3Sprite.get(), star3Tween);
  starGaugeSprite->fillAmount = dispRatio;
}

// Lights a star when the shown gauge, not the score itself, reaches its ratio. The flag belongs to
// the caller and is only set here, so each star fires once.
void StageModeManager::SetStarTween(engine::GameObject* particle, float shownRatio, float starRatio,
                                    engine::ui::SpriteWidget* sprite, bool& flag) {
  if (!particle || shownRatio < starRatio || flag) return;
  particle->SetActive(true);
  if (sprite) sprite->set_spriteName("star_1");
  flag = true;
}
