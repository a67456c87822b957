/*
 * Turns a mode number into a cell's pictures, plate and stage code through one table indexed by
 * that number. Taps and direct callers both end in ChangeBubbleColor, which first moves the goal
 * counters by comparing the old mode and plate with the new ones, then stores the new state and
 * redraws. The counters are shared by all cells, so each change adds or takes away just this
 * cell's own part.
 */
#include "select/create_block.h"

#include "engine/core/game_object.h"
#include "framework/reset_static.h"
#include "select/palette.h"

namespace {

struct Counters {
  int clearPanelNum = 0;
  int clearBlockNum = 0;
  int clearFlowerNum = 0;
};

// The position in the table is the mode number, so the order must agree with the constants of the
// class: "g" at 12, "y" at 15, "種" at 19 and "a" at 23.
constexpr std::array<CreateBlock::Mode, CreateBlock::kModeTotal> kModes{{
    {"0", "block_1_1", "", false, 0},
    {"1", "block_1_1", "", false, 1},
    {"2", "block_1_1", "", false, 2},
    {"3", "block_11_1", "", false, 0},
    {"4", "block_11_1", "", false, 1},
    {"5", "block_11_1", "", false, 2},
    {"6", "block_1_1", "block_12_1", false, 0},
    {"7", "block_1_1", "block_12_1", false, 1},
    {"8", "block_1_1", "block_12_1", false, 2},
    {"d", "block_20_1", "", false, 0},
    {"e", "block_20_1", "", false, 1},
    {"f", "block_20_1", "", false, 2},
    {"g", "", "", false, 0},
    {"h", "block_19_1", "block_22_1", false, 0},
    {"x", "block_1_1", "block_27_1", false, 0},
    {"y", "block_1_1", "block_27_1", true, 0},
    {"z", "block_23_1", "", false, 0},
    {"&", "block_30_1", "", false, 0},
    {"%", "block_31_1", "", false, 0},
    {"種", "block_35_1", "", false, 0},
    {"!", "block_29_1", "num_3", false, 0},
    {"#", "block_29_1", "num_5", false, 0},
    {"$", "block_29_1", "num_7", false, 0},
    {"a", "block_8_1", "", false, 0},
}};

// Indexed by plateLife, so a mode may lay a plate of 0, 1 or 2 and no more without a further
// picture here.
constexpr std::string_view kPlatePictures[] = {"", "block_6_1", "block_6_2"};

// An empty name hides the widget but leaves its last spriteName, so the name alone does not tell
// what is on screen.
void Show(const engine::Ref<engine::ui::SpriteWidget>& s, std::string_view name) {
  if (!s) return;
  if (!name.empty()) s->set_spriteName(std::string(name));
  s->gameObject()->SetActive(!name.empty());
}

}  // namespace

const std::array<CreateBlock::Mode, CreateBlock::kModeTotal>& CreateBlock::Modes() {
  return kModes;
}

std::optional<int> CreateBlock::ModeOfCode(std::string_view code) {
  for (int m = 0; m < kModeTotal; ++m)
    if (kModes[static_cast<size_t>(m)].ModeString == code) return m;
  return std::nullopt;
}

int& CreateBlock::clearPanelNum() {
  return ResetStatic<Counters>().clearPanelNum;
}
int& CreateBlock::clearBlockNum() {
  return ResetStatic<Counters>().clearBlockNum;
}
int& CreateBlock::clearFlowerNum() {
  return ResetStatic<Counters>().clearFlowerNum;
}

void CreateBlock::ChangeBubbleColor(int type) {
  if (type < 0 || type >= kModeTotal) return;
  // Must run while blockmode still holds the old mode. From 23 to 19 the ingredients drop by one
  // and the seeds rise by one; from 23 to 23 the two steps cancel out.
  for (auto [counted, counter] :
       {std::pair{kIngredientMode, &clearBlockNum()}, std::pair{kSeedMode, &clearFlowerNum()}}) {
    if (blockmode == counted) --*counter;
    if (type == counted) ++*counter;
  }
  blockmode = type;

  const Mode& m = kModes[static_cast<size_t>(type)];
  if (backGround)
    backGround->set_spriteName((indexX + indexY) % 2 != 0 ? "bg_block_2" : "bg_block");
  Show(sprite, m.SpriteName);
  Show(flontSprite, m.FrontSpriteName);
  // Set on every change, since the cell may come from the turned front picture.
  if (flontSprite)
    flontSprite->transform().set_localEulerAngles({0, 0, m.frontTurned ? 90.0f : 0.0f});

  // Counts cells with a plate, not layers: going from plate 2 to plate 1 changes nothing, and from
  // 2 to 0 takes one away.
  if (m.plateLife > 0 && plateLife == 0) ++clearPanelNum();
  if (m.plateLife == 0 && plateLife > 0) --clearPanelNum();
  plateLife = m.plateLife;
  Show(plateSprite, kPlatePictures[plateLife]);
}

void CreateBlock::OnClick() {
  const int s = Palette::SelectMode();
  if (blockmode == s) {
    if (s != kPlainMode) ChangeBubbleColor(kPlainMode);
  } else {
    ChangeBubbleColor(s);
  }
}

// Points the copy at its own widgets; otherwise a cloned cell would redraw the template's.
void CreateBlock::OnCloned(const engine::CloneMap& map) {
  sprite = map.Map(sprite);
  backGround = map.Map(backGround);
  flontSprite = map.Map(flontSprite);
  plateSprite = map.Map(plateSprite);
}

const engine::MethodTable* CreateBlock::GetMethods() const {
  static const engine::MethodTable table(Behaviour::GetMethods(),
                                         {engine::Method("OnClick", &CreateBlock::OnClick)});
  return &table;
}
