// Cell lives and obstacles during play: loop-plate frames, frozen plates
// while the result shows, lock bars easing into their angle, keys leaving at
// the bottom.

#include <cmath>
#include <string>
#include <vector>

#include "board/board_fixture.h"

namespace {

using Type = BlockManager::Type;

class LivesTest : public BoardTest {};

TEST_F(LivesTest, LoopPlatePlaysItsFramesToTheRestPicture) {
  BlockManager* b = Build(Fill("回"));
  Block* cell = At(b, 0, 0);
  auto frame = [&] { return cell->plateSprite->spriteName(); };
  EXPECT_EQ(frame(), "block_37_1");
  cell->AddPlateLife(-1);  // off: forward to frame 4, one frame each 0.1 s
  // A name is kept only when it differs from the last one kept, so 60 steps shrink to the order of
  // pictures, however many steps each one stays up.
  std::vector<std::string> seen;
  for (int i = 0; i < 60; ++i) {
    Step();
    if (seen.empty() || seen.back() != frame()) seen.push_back(frame());
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"block_37_1", "block_37_2", "block_37_3", "block_37_4",
                                            "block_37_5"}));
  cell->AddPlateLife(-1);  // on: on through the last frame and round to frame 0
  // The plate still shows block_37_5 here, so the new list opens with that name; a jump back
  // before playing on would show up as an extra entry.
  seen.clear();
  for (int i = 0; i < 60; ++i) {
    Step();
    if (seen.empty() || seen.back() != frame()) seen.push_back(frame());
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"block_37_5", "block_37_6", "block_37_7", "block_37_8",
                                            "block_37_1"}));
  EXPECT_EQ(b->loopPlateTotal, 1);
}

TEST_F(LivesTest, PlatesAreFrozenWhileTheResultShows) {
  BlockManager* b = Build(Fill("2回"));
  b->plateChangeFlag = false;
  for (int x : {0, 1}) {
    At(b, x, 0)->AddPlateLife(-1);
    At(b, x, 0)->ReleaseTweenStart();
  }
  EXPECT_EQ(At(b, 0, 0)->plateLife(), 2);
  EXPECT_EQ(At(b, 0, 0)->plateSprite->spriteName(), "block_6_2");
  EXPECT_EQ(At(b, 1, 0)->plateLife(), 1);
  EXPECT_EQ(b->plateTotal, 1);
  EXPECT_EQ(b->loopPlateTotal, 1);
  // The same call now takes the plate from 2 to 1, which shows that the flag held back the earlier
  // change and not the cell's own state.
  b->plateChangeFlag = true;
  At(b, 0, 0)->AddPlateLife(-1);
  EXPECT_EQ(At(b, 0, 0)->plateLife(), 1);
}

TEST_F(LivesTest, LockBarEasesIntoItsAngle) {
  BlockManager* b = Build(Fill("xy"));
  Block* column = At(b, 0, 0);
  Block* row = At(b, 1, 0);
  // Two seconds let the easing run out before the angles are read: about 0 degrees for code x and
  // 90 for code y.
  StepSeconds(2);
  EXPECT_NEAR(column->lock2Sprite->transform().localEulerAngles().z, 0, 0.01);
  EXPECT_NEAR(row->lock2Sprite->transform().localEulerAngles().z, 90, 0.01);
}

TEST_F(LivesTest, KeyLeavesWhenNothingSolidIsBelow) {
  struct Case {
    const char* name;
    int row;            // the key's row in column 0
    std::string below;  // codes of column 0 below the key, top down
    bool leaves;
  };
  const std::vector<Case> cases = {
      {"last row", 10, "", true},
      {"over holes and walls", 7, " g ", true},
      {"over a block", 7, " 0 ", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::Engine::Reset();
    // The reset runs BlockManager::ResetStatics, which nulls this pointer, so it has to be set
    // again after the reset in every case.
    BlockManager::playerDataOverride = &record;
    std::string codes;
    for (int y = 0; y < 11; ++y) {
      std::string cell = "0";
      if (y == c.row) cell = "鍵";
      // The string starts one row under the key: with the key in row 7, row 8 reads index 0 and
      // row 10 reads index 2. With the key in row 10 no row lies below, so the empty string is
      // never indexed.
      if (y > c.row) cell = std::string(1, c.below[size_t(y - c.row - 1)]);
      codes += cell + "00000000";
    }
    BlockManager* b = Build(codes);
    Block* key = At(b, 0, c.row);
    ASSERT_EQ(key->type, int(Type::LockDoorKey));
    key->CheckKeyBottom();
    EXPECT_EQ(b->keyCreateNum, c.leaves ? 1 : 0);
    EXPECT_EQ(key->releaseFlag, c.leaves);
  }
}

}  // namespace
