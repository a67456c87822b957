/*
 * Checks the editor's cell and its palette against real widgets, mostly through tables of cases.
 * The mode table is compared with the board's own cell codes, so a stage drawn in the editor
 * builds the same cells in play. The other tests drive a cell by direct mode changes or by taps
 * sent by name, then read back its pictures, mode and counters. The counters and the selected mode
 * are shared by all cells, so tests set them before relying on them.
 */
#include "select/create_block.h"

#include <gtest/gtest.h>

#include <string>

#include "board/cell_codes.h"
#include "engine/core/game_object.h"
#include "engine/core/utf8.h"
#include "select/palette.h"
#include "testing/engine_fixture.h"

namespace {

using T = BlockManager::Type;

class StageEditorCell : public testkit::EngineTest {
 protected:
  static engine::ui::SpriteWidget* Part(engine::GameObject* parent, const char* name) {
    // Each part is a child object of its own, because a part is hidden by switching off its whole
    // object.
    auto* go = engine::GameObject::Create(name, &parent->transform());
    return go->AddComponent<engine::ui::SpriteWidget>();
  }
  // A cell as the grid's template has it, at (column, row).
  static CreateBlock* Cell(int x = 0, int y = 1) {
    // All four parts are wired up, since the cell skips a missing one without complaint and a test
    // would then have nothing to read.
    auto* go = engine::GameObject::Create("Bubble");
    auto* cell = go->AddComponent<CreateBlock>();
    cell->backGround = Part(go, "bg");
    cell->sprite = Part(go, "sprite");
    cell->flontSprite = Part(go, "front");
    cell->plateSprite = Part(go, "plate");
    cell->indexX = x;
    cell->indexY = y;
    return cell;
  }
  static bool Shown(const engine::Ref<engine::ui::SpriteWidget>& s) {
    return s->gameObject()->activeSelf();
  }
  // The picture shown; empty while hidden.
  static std::string Picture(const engine::Ref<engine::ui::SpriteWidget>& s) {
    // A hidden widget keeps the name of its last picture, so visibility is asked first.
    return Shown(s) ? s->spriteName() : "";
  }
  static std::string Counters() {
    return std::to_string(CreateBlock::clearPanelNum()) + "/" +
           std::to_string(CreateBlock::clearBlockNum()) + "/" +
           std::to_string(CreateBlock::clearFlowerNum());
  }
};

// The code each mode writes must make the board build the cell the palette
// shows: the kind and plate of the board's own code table.
TEST_F(StageEditorCell, ModeCodesBuildTheCellsThePaletteShows) {
  // In mode order, as the loop below uses one index for both tables. Plates are not listed here;
  // they are compared with the mode's own plateLife.
  const struct {
    int kind;  // -1: the kind stays Normal
    CellCode::Pre pre;
  } expected[CreateBlock::kModeTotal] = {
      {-1, {}},
      {-1, {}},
      {-1, {}},
      {int(T::Hinder), {}},
      {int(T::Hinder), {}},
      {int(T::Hinder), {}},
      {int(T::Lock), {}},
      {int(T::Lock), {}},
      {int(T::Lock), {}},
      {int(T::Hinder2), {}},
      {int(T::Hinder2), {}},
      {int(T::Hinder2), {}},
      {int(T::Wall), {}},
      {int(T::SameColorReleaseBox), {}},
      {-1, CellCode::Pre::LockBarX},
      {-1, CellCode::Pre::LockBarY},
      {int(T::EatBlock), {}},
      {int(T::RandomRelease), {}},
      {int(T::EatCreateBlock), {}},
      {int(T::Seed), {}},
      {int(T::RestTouchTimeBomb3), {}},
      {int(T::RestTouchTimeBomb5), {}},
      {int(T::RestTouchTimeBomb7), {}},
      {int(T::Clear), CellCode::Pre::Colour},
  };
  // Each code must be exactly one character, because the board gives one character to a cell. The
  // two assertions stop the test before an empty code is indexed or a missing row is read.
  for (int m = 0; m < CreateBlock::kModeTotal; ++m) {
    const CreateBlock::Mode& mode = CreateBlock::Modes()[size_t(m)];
    const std::u32string code = engine::utf8::Decode(mode.ModeString);
    ASSERT_EQ(code.size(), 1u) << m;
    const CellCode* row = FindCellCode(code[0]);
    ASSERT_NE(row, nullptr) << m;
    EXPECT_EQ(row->kind, expected[m].kind) << m;
    EXPECT_EQ(row->pre, expected[m].pre) << m;
    EXPECT_EQ(row->plate, mode.plateLife) << m;
    // The way back must give the same number, which also fails if two modes ever share a code.
    EXPECT_EQ(CreateBlock::ModeOfCode(mode.ModeString), m);
  }
  // "i" and the empty text must both give no mode, not fall back to mode 0.
  EXPECT_EQ(CreateBlock::ModeOfCode("i"), std::nullopt);  // a code the palette lacks
  EXPECT_EQ(CreateBlock::ModeOfCode(""), std::nullopt);
}

// The two mode changes of a case cover plates gained, lost and kept. From 10 to 23 the plate goes
// and an ingredient comes, giving 0/1/0; from 2 to 4 the plate gets thinner but the cell still
// counts once.
TEST_F(StageEditorCell, ModeChangesKeepTheGoalCounters) {
  // Counters as plates / ingredients / seeds, after one change from a cell
  // that was set to `from` on an empty grid.
  const struct {
    // The last two cases pass 24 and -1, just outside the table: the first change must stand
    // untouched, so 1 followed by -1 still gives 1/0/0.
    int from, to;
    const char* counters;
  } cases[] = {
      {0, 1, "1/0/0"},  {0, 2, "1/0/0"},  {1, 0, "0/0/0"},   {2, 4, "1/0/0"},   {5, 11, "1/0/0"},
      {8, 12, "0/0/0"}, {0, 23, "0/1/0"}, {23, 19, "0/0/1"}, {19, 19, "0/0/1"}, {23, 23, "0/1/0"},
      {19, 7, "1/0/0"}, {23, 0, "0/0/0"}, {10, 23, "0/1/0"}, {0, 24, "0/0/0"},  {1, -1, "1/0/0"},
  };
  for (const auto& c : cases) {
    // Cells of earlier cases are not taken back out of the shared counters, so each case starts
    // them from zero.
    CreateBlock::clearPanelNum() = CreateBlock::clearBlockNum() = CreateBlock::clearFlowerNum() = 0;
    CreateBlock* cell = Cell();
    cell->ChangeBubbleColor(c.from);
    cell->ChangeBubbleColor(c.to);
    EXPECT_EQ(Counters(), c.counters) << c.from << " -> " << c.to;
  }
}

// The square follows the sum of column and row: (8,9) gives 17, odd, so "bg_block_2", while (4,4)
// gives 8 and "bg_block". Mode 12 has neither a main nor a front picture, leaving the square
// alone.
TEST_F(StageEditorCell, RedrawShowsTheModesPicturesOnACheckerboard) {
  const struct {
    int x, y, mode;
    const char* background;
    const char* main;   // "": hidden
    const char* front;  // "": hidden
    float frontAngle;
    const char* plate;  // "": hidden
  } cases[] = {
      {0, 1, 0, "bg_block_2", "block_1_1", "", 0, ""},
      {1, 1, 2, "bg_block", "block_1_1", "", 0, "block_6_2"},
      {3, 5, 7, "bg_block", "block_1_1", "block_12_1", 0, "block_6_1"},
      {8, 9, 12, "bg_block_2", "", "", 0, ""},
      {2, 3, 15, "bg_block_2", "block_1_1", "block_27_1", 90, ""},
      {4, 4, 22, "bg_block", "block_29_1", "num_7", 0, ""},
      {0, 2, 19, "bg_block", "block_35_1", "", 0, ""},
  };
  for (const auto& c : cases) {
    CreateBlock* cell = Cell(c.x, c.y);
    cell->ChangeBubbleColor(15);  // a turned front and no plate to begin with
    cell->ChangeBubbleColor(c.mode);
    const std::string at = std::to_string(c.mode);
    EXPECT_EQ(cell->backGround->spriteName(), c.background) << at;
    EXPECT_EQ(Picture(cell->sprite), c.main) << at;
    EXPECT_EQ(Picture(cell->flontSprite), c.front) << at;
    // Read even where the front picture is hidden, so an angle left over from mode 15 is caught
    // there too.
    EXPECT_FLOAT_EQ(cell->flontSprite->transform().localEulerAngles().z, c.frontAngle) << at;
    EXPECT_EQ(Picture(cell->plateSprite), c.plate) << at;
    EXPECT_EQ(cell->blockmode, c.mode);
  }
}

TEST_F(StageEditorCell, TapTakesTheSelectedModeOrGoesBackToPlain) {
  CreateBlock* cell = Cell();
  // Sent by name, so the tap also depends on the entry in the cell's method table.
  const auto tap = [&] { cell->gameObject()->SendMessage("OnClick"); };
  Palette::SelectMode() = 0;
  tap();  // a plain cell stays plain under mode 0
  EXPECT_EQ(cell->blockmode, 0);
  EXPECT_EQ(Counters(), "0/0/0");

  Palette::SelectMode() = 1;
  tap();
  EXPECT_EQ(cell->blockmode, 1);
  EXPECT_EQ(Counters(), "1/0/0");
  tap();  // the same mode again: back to plain, the plate goes
  EXPECT_EQ(cell->blockmode, 0);
  EXPECT_EQ(Counters(), "0/0/0");
  tap();
  EXPECT_EQ(cell->blockmode, 1);
  EXPECT_EQ(Counters(), "1/0/0");

  // Mode 1 to mode 2 changes the plate's thickness, not the number of plate cells, so the count is
  // still 1 before the next tap.
  Palette::SelectMode() = 2;
  tap();
  Palette::SelectMode() = 4;
  tap();  // double plate to a hinder on one plate: still one plate cell
  EXPECT_EQ(cell->blockmode, 4);
  EXPECT_EQ(cell->plateLife, 1);
  EXPECT_EQ(Counters(), "1/0/0");
}

TEST_F(StageEditorCell, PaletteSelectsPlateModeAtStartAndMarksTheSelectedButton) {
  Palette* buttons[3];
  for (int m = 0; m < 3; ++m) {
    auto* go = engine::GameObject::Create("Palette" + std::to_string(m));
    buttons[m] = go->AddComponent<Palette>();
    buttons[m]->mode = m * 11;  // 0, 11, 22
    buttons[m]->check = Part(go, "check");
  }
  // The buttons now stand for modes 0, 11 and 1; the 22 given in the loop is replaced before the
  // first step.
  buttons[2]->mode = 1;
  // 7 belongs to none of the three buttons, so the 1 found after the step must have been set by
  // the palette starting up.
  Palette::SelectMode() = 7;
  Step();
  EXPECT_EQ(Palette::SelectMode(), 1);
  EXPECT_FALSE(Shown(buttons[0]->check));
  EXPECT_FALSE(Shown(buttons[1]->check));
  EXPECT_TRUE(Shown(buttons[2]->check));

  buttons[1]->gameObject()->SendMessage("OnClick");
  // The check marks are read a step after the tap, when the buttons have had an update to compare
  // themselves with the new selection.
  Step();
  EXPECT_EQ(Palette::SelectMode(), 11);
  EXPECT_TRUE(Shown(buttons[1]->check));
  EXPECT_FALSE(Shown(buttons[2]->check));
}

}  // namespace
