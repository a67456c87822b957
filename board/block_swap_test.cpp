// The player's input on the board: catching, drags and taps, the legality of
// an exchange and what an exchange moves.

#include "board/board_moves_fixture.h"
#include "board/board_sound.h"
#include "engine/render/screen.h"

namespace {

using Type = BlockManager::Type;

// Adds a count of swap sounds to the move helpers; the tests use it to tell whether an exchange
// was tried at all, refused or not.
class BlockSwapTest : public MovesTest {
 protected:
  int SwapSounds() const {
    int n = 0;
    // The comparison adds 1 for a swap sound and 0 for any other request.
    for (const auto& p : BoardSound::Requests()) n += p.type == BoardSound::BlockSwap;
    return n;
  }
};

// Row 5 holds 0 at column 3 and at 5 and 6: moving the 0 right makes a run.
const std::vector<std::string> kRunOnTheRight = {".........", ".........", ".........",
                                                 ".........", ".........", "...0.00.."};

struct Drag {
  const char* name;
  int x, y;      // the pressed cell
  // Screen y grows upward while rows are numbered downward, so a movement of (0, -30) leads from
  // row 5 to row 6.
  float dx, dy;  // pointer movement in screen pixels, y up
  int toX, toY;  // the partner, or -1 for none
};

TEST_F(BlockSwapTest, DragChoosesThePartnerByItsMainDirection) {
  // The larger component decides and a tie goes to the vertical: (30, 29) picks the right
  // neighbour, (30, 30) the upper one. At (8, 5) a move of (40, 30) points to column 9, which does
  // not exist, and the cell above is not taken instead.
  const Drag drags[] = {
      {"mostly right", 4, 5, 30, 29, 5, 5},
      {"as much up as right", 4, 5, 30, 30, 4, 4},
      {"mostly left", 4, 5, -30, -10, 3, 5},
      {"straight down", 4, 5, 0, -30, 4, 6},
      {"a long drag still takes the neighbour", 4, 5, 120, 10, 5, 5},
      // Nearest the cell above, but mostly towards the edge.
      {"off the right edge", 8, 5, 40, 30, -1, -1},
      {"off the top edge", 4, 0, 30, 40, -1, -1},
  };
  for (const Drag& d : drags) {
    SCOPED_TRACE(d.name);
    Restart();
    BlockManager* b = Board({});
    Block* pressed = At(b, d.x, d.y);
    const engine::Vector2 from = ScreenOf(b, pressed);
    PointerTo(from);
    Press(true);
    // A step follows every change of the pointer, so press, drag and release are each seen in a
    // frame of their own.
    Step();
    EXPECT_EQ(b->catchBlock, pressed);
    PointerTo({from.x + d.dx, from.y + d.dy});
    Step();
    Press(false);
    Step();
    EXPECT_EQ(b->catchBlock, nullptr);
    // The pressed cell is recorded even when the drag leads off the board; only the partner is
    // null then.
    EXPECT_EQ(b->catchBlockPrev, pressed);
    EXPECT_EQ(b->swapBlockPrev, d.toX < 0 ? nullptr : At(b, d.toX, d.toY));
    // A drag off the board tries nothing.
    EXPECT_EQ(SwapSounds(), d.toX < 0 ? 0 : 1);
  }
}

TEST_F(BlockSwapTest, PointerStillOnTheHeldCellChoosesNothing) {
  BlockManager* b = Board({});
  Block* pressed = At(b, 4, 5);
  const engine::Vector2 from = ScreenOf(b, pressed);
  PointerTo(from);
  Press(true);
  Step();
  // A small movement must not pick a partner, however many frames it is held; the cell just stays
  // caught.
  PointerTo({from.x + 15, from.y + 5});  // still nearest the held cell
  Step(3);
  EXPECT_EQ(b->catchBlock, pressed);
  EXPECT_EQ(b->swapBlockPrev, nullptr);
}

struct Tap {
  const char* name;
  int x, y;  // the second tap; the first is on (4, 5)
  // The last three fields are the expected outcome, and one of them is true in each case: the tap
  // swaps, the first cell stays held, or the hold passes to the second cell.
  bool swapped;
  bool firstStillHeld;
  bool secondHeld;
};

TEST_F(BlockSwapTest, TapThenTap) {
  // Only a cell that differs in column or row alone counts as a neighbour: (5, 4) is one step away
  // in both, so it is caught as a new first cell.
  const Tap taps[] = {
      {"orthogonal neighbour swaps", 5, 5, true, false, false},
      {"diagonal neighbour is held instead", 5, 4, false, false, true},
      {"far cell is held instead", 1, 1, false, false, true},
      {"the held cell again keeps it", 4, 5, false, true, false},
  };
  for (const Tap& t : taps) {
    SCOPED_TRACE(t.name);
    Restart();
    BlockManager* b = Board({});
    Block* first = At(b, 4, 5);
    Block* second = At(b, t.x, t.y);
    PointerTo(ScreenOf(b, first));
    Press(true);
    Step();
    Press(false);
    Step();
    // The second tap depends on this hold, since it is judged against the cell held from the
    // first.
    EXPECT_EQ(b->catchBlock, first);  // a held cell stays held after the release
    PointerTo(ScreenOf(b, second));
    Press(true);
    Step();
    Press(false);
    Step();
    EXPECT_EQ(SwapSounds(), t.swapped ? 1 : 0);
    if (t.swapped) {
      EXPECT_EQ(b->catchBlockPrev, first);
      EXPECT_EQ(b->swapBlockPrev, second);
      EXPECT_EQ(b->catchBlock, nullptr);
    }
    if (t.firstStillHeld) {
      EXPECT_EQ(b->catchBlock, first);
    }
    if (t.secondHeld) {
      EXPECT_EQ(b->catchBlock, second);
      // The cell let go is back at its kind's scale.
      EXPECT_EQ(first->sprite->transform().localScale(), first->attribute().spriteScale);
    }
  }
}

TEST_F(BlockSwapTest, RefusedSwapGoesThereAndBackWithoutTheHook) {
  BlockManager* b = Board({});
  stage.result = true;  // the filler has no move: no re-deal when it settles
  Block* a = At(b, 4, 5);
  Block* c = At(b, 5, 5);
  const int colorA = a->blockColor, colorC = c->blockColor;
  // Clears what the setup may have requested, so the count below belongs to this drag alone.
  BoardSound::Reset();
  DragMove(b, a, c);
  // A refused try still plays the swap motion and its sound; swapSuccess tells it from an accepted
  // one.
  EXPECT_EQ(a->status(), Block::Status::Swap);
  EXPECT_FALSE(a->swapSuccess);
  EXPECT_EQ(SwapSounds(), 1);
  Settle(b);
  EXPECT_EQ(a->blockColor, colorA);
  EXPECT_EQ(c->blockColor, colorC);
  // The pair is recorded for a refused try as well, so its presence does not prove that an
  // exchange took place.
  EXPECT_EQ(b->catchBlockPrev, a);
  EXPECT_EQ(b->swapBlockPrev, c);
  // The hook stands for an accepted move, so a refusal must send nothing that a move counter could
  // take for one.
  EXPECT_EQ(hooks->Count("Swap"), 0);
  EXPECT_EQ(hooks->Count("Combo"), 0);
  EXPECT_FALSE(b->userSwapFlag);
  EXPECT_EQ(b->swapTotal, 0);
}

TEST_F(BlockSwapTest, AcceptedSwapSendsTheHookOnceBeforeItsAnimation) {
  BlockManager* b = Board(kRunOnTheRight);
  Block* a = At(b, 3, 5);
  Block* c = At(b, 4, 5);
  DragMove(b, a, c);
  // Asserted before indexing, and checked without stepping to the end of the motion, which shows
  // that the hook goes out at the start.
  ASSERT_EQ(hooks->calls.size(), 1u);
  EXPECT_EQ(hooks->calls[0], std::make_pair(std::string("Swap"), std::string("s")));
  // Colour 0 from column 3 now sits in column 4, next to those in 5 and 6, which completes the
  // run.
  EXPECT_EQ(c->blockColor, 0);  // the contents have changed places already
  EXPECT_EQ(a->status(), Block::Status::Swap);
  EXPECT_TRUE(a->swapSuccess);
  EXPECT_TRUE(b->userSwapFlag && b->lineFlag && b->blackHoleFlag);
  EXPECT_EQ(SwapSounds(), 1);
}

TEST_F(BlockSwapTest, NoInputWhileClosed) {
  struct Closed {
    // Puts the board into one closed state. The window argument is used by the goal window case
    // alone.
    const char* name;
    void (*close)(BlockManager*, engine::GameObject*);
  };
  const Closed cases[] = {
      {"moves spent", [](BlockManager* b, engine::GameObject*) { b->swapEndFlag = true; }},
      {"stalemate", [](BlockManager* b, engine::GameObject*) { b->stalemateFlag = true; }},
      {"goal window", [](BlockManager* b, engine::GameObject* w) { b->missionWindowWindow = w; }},
      {"help just closed", [](BlockManager* b, engine::GameObject*) { b->swapStopFrame = 2; }},
      {"a release running",
       [](BlockManager* b, engine::GameObject*) {
         b->releaseFlag = true;
         b->releaseTotal = b->releaseFinish = 0;
       }},
  };
  for (const Closed& k : cases) {
    SCOPED_TRACE(k.name);
    Restart();
    // The same drag is accepted on this board when it is open, so a missing hook can only come
    // from the closed state.
    BlockManager* b = Board(kRunOnTheRight);
    auto* window = engine::GameObject::Create("MissionWindow");
    k.close(b, window);
    DragMove(b, At(b, 3, 5), At(b, 4, 5));
    EXPECT_EQ(hooks->Count("Swap"), 0);
    // Still the filler's own colour, so the contents did not change places either.
    EXPECT_EQ(At(b, 4, 5)->blockColor, Filler(4, 5));
  }
}

TEST_F(BlockSwapTest, PressToleranceIsOneCellPitchOnScreen) {
  // The second screen doubles the first in both directions. A tolerance in fixed pixels could not
  // give the same answers on both.
  for (const auto& [w, h] : {std::pair{450, 800}, std::pair{900, 1600}}) {
    for (const float pitches : {0.9f, 1.2f}) {
      SCOPED_TRACE(std::to_string(w) + " px wide, " + std::to_string(pitches) + " pitches");
      Restart();
      engine::Screen::SetResolution(w, h);
      BlockManager* b = Board({});
      Block* edge = At(b, 4, 0);
      const engine::Vector2 centre = ScreenOf(b, edge);
      // Measured between rows 0 and 1; with screen y upward the top row has the larger value, so
      // the pitch is positive.
      const float pitch = centre.y - ScreenOf(b, At(b, 4, 1)).y;
      // Above the top row no other cell lies nearer, so the distance to this cell alone decides:
      // 0.9 pitches still catches it, 1.2 does not.
      PointerTo({centre.x, centre.y + pitches * pitch});  // above the top row
      Press(true);
      Step();
      EXPECT_EQ(b->catchBlock, pitches < 1 ? edge : nullptr);
    }
  }
}

TEST_F(BlockSwapTest, SwapSuccessRules) {
  struct Pair {
    const char* name;
    // Kind a goes into the moving cell at (4, 4) and kind b into the target at (4, 5).
    Type a, b;
    bool run;  // the exchange makes a run
    bool want;
  };
  // The cases show the order of the rules. Some pairs are accepted without a run, while a run
  // cannot override a door that wants its key or a hinder that does not move. The key and door
  // pair works from both sides.
  const Pair pairs[] = {
      {"plain blocks without a run", Type::Normal, Type::Normal, false, false},
      {"plain blocks with a run", Type::Normal, Type::Normal, true, true},
      {"rainbow with a plain block", Type::SameColorRelease, Type::Normal, false, true},
      {"bomb with a plain block, no run", Type::Bomb, Type::Normal, false, false},
      {"bomb with a line", Type::Bomb, Type::LineYRelease, false, true},
      {"slow with anything", Type::Normal, Type::Slow, false, true},
      {"key with a door", Type::LockDoorKey, Type::LockDoor, false, true},
      {"door with a key", Type::LockDoor, Type::LockDoorKey, false, true},
      {"plain block into a door, with a run", Type::Normal, Type::LockDoor, true, false},
      {"a hinder never moves", Type::Hinder, Type::Normal, true, false},
  };
  for (const Pair& p : pairs) {
    SCOPED_TRACE(p.name);
    Restart();
    BlockManager* b = Board(kRunOnTheRight);
    // Cell (4, 5) would complete the run with colour 0.
    Block* moving = At(b, 4, 4);
    Block* into = At(b, 4, 5);
    moving->SetType(int(p.a));
    // Set after the kind, because SetType may change the colour. Colour 0 joins the two zeros in
    // columns 5 and 6; colour 4 does not.
    moving->ChangeBlockColor(p.run ? 0 : 4);
    into->SetType(int(p.b));
    // Read back rather than assumed, since kinds with one picture or a fixed colour choose their
    // own.
    const int colorMoving = moving->blockColor, colorInto = into->blockColor;
    // The answer may need the exchange to be tried out, so the checks below make sure that nothing
    // of it remains.
    EXPECT_EQ(b->SwapSuccess(moving, into), p.want);
    // The try leaves both cells as they were.
    EXPECT_EQ(moving->type, int(p.a));
    EXPECT_EQ(into->type, int(p.b));
    EXPECT_EQ(moving->blockColor, colorMoving);
    EXPECT_EQ(into->blockColor, colorInto);
  }
}

TEST_F(BlockSwapTest, BlockSwapMovesContentsAndLeavesTheCells) {
  BlockManager* b = Board({});
  Block* enemy = At(b, 2, 2);
  Block* plain = At(b, 3, 2);
  enemy->SetType(int(Type::Enemy2));
  // One life less than the kind starts with, so a swap that set the kind afresh instead of moving
  // the content would show 2.
  enemy->SetLife(1);  // one of two lives left
  enemy->SetPlateLife(2);
  enemy->timeBombCount = 4;
  // The pending changeType belongs to the content and moves, while the parked changeTypeTemp set
  // below belongs to the cell and stays.
  enemy->changeType = int(Type::Bomb);
  enemy->swapPossibleCustom = false;
  enemy->set_changeTypeTemp(int(Type::LineXRelease));
  enemy->set_blockPosY(30);
  plain->ChangeBlockColor(3);
  plain->SetPlateLife(1);
  b->BlockSwap(enemy, plain);
  // The content moved ...
  EXPECT_EQ(plain->type, int(Type::Enemy2));
  EXPECT_EQ(plain->lifePoint, 1);
  EXPECT_EQ(plain->timeBombCount, 4);
  EXPECT_EQ(plain->changeType, int(Type::Bomb));
  EXPECT_EQ(plain->blockPos().y, 30);
  EXPECT_EQ(enemy->type, int(Type::Normal));
  EXPECT_EQ(enemy->blockColor, 3);
  EXPECT_EQ(enemy->lifePoint, 1);
  // ... the cell's own things stayed.
  EXPECT_EQ(enemy->plateLife(), 2);
  EXPECT_EQ(plain->plateLife(), 1);
  EXPECT_FALSE(enemy->swapPossibleCustom);
  EXPECT_TRUE(plain->swapPossibleCustom);
  EXPECT_EQ(enemy->changeTypeTemp(), int(Type::LineXRelease));
  EXPECT_EQ(plain->changeTypeTemp(), 0);
}

// A receiver that drops entries of the list that is being sent.
class ListEditor : public engine::Behaviour {
 public:
  // Not owned. It must be set before sending, because Leave edits the very list that SendAll is
  // walking.
  std::vector<CallMethod>* list = nullptr;
  std::vector<std::string> calls;
  void Stay(const std::string& t) { calls.push_back(t); }
  // Drops its own entry (the one with the text `t`), or the first entry of
  // the list when the text is "first".
  void Leave(const std::string& t) {
    // Recorded before the list is touched, so the order of calls matches the order of sending.
    calls.push_back(t);
    if (t == "first")
      list->erase(list->begin());
    else
      std::erase_if(*list, [&](const CallMethod& m) { return m.stringParam == t; });
  }
  // Sending finds a receiver's method by name in this table. It starts from the base class's table
  // and adds the two methods; being static, it is built on the first call and shared by all
  // instances.
  const engine::MethodTable* GetMethods() const override {
    static const engine::MethodTable table(
        Behaviour::GetMethods(),
        {engine::Method("Stay", &ListEditor::Stay), engine::Method("Leave", &ListEditor::Leave)});
    return &table;
  }
};

// When the first of a, b and c removes itself, b moves to index 0; a walk that simply went on to
// index 1 would send c and lose b. Dropping an earlier entry shifts the rest in the same way, and
// dropping the last one must just end the walk.
TEST(BlockManagerSendAll, AnEntryThatRemovesEntriesDoesNotMakeTheWalkSkipTheNext) {
  const struct {
    const char* what;
    std::vector<std::pair<const char*, const char*>> entries;  // method, text
    // The texts in the order they must arrive; an entry that removes itself still counts as sent.
    std::vector<std::string> sent;
  } cases[] = {
      {"itself", {{"Leave", "a"}, {"Stay", "b"}, {"Stay", "c"}}, {"a", "b", "c"}},
      {"an earlier one", {{"Stay", "a"}, {"Leave", "first"}, {"Stay", "c"}}, {"a", "first", "c"}},
      {"the last one", {{"Stay", "a"}, {"Leave", "b"}}, {"a", "b"}},
  };
  for (const auto& c : cases) {
    auto* go = engine::GameObject::Create("Receiver");
    auto* editor = go->AddComponent<ListEditor>();
    std::vector<CallMethod> list;
    editor->list = &list;
    // Every entry targets the same object, so one list of calls shows the order across all of
    // them.
    for (const auto& [method, text] : c.entries) list.emplace_back(go, method, text);
    BlockManager::SendAll(list);
    EXPECT_EQ(editor->calls, c.sent) << c.what;
    // The receiver points at a list that ends with this pass of the loop, so it is destroyed here
    // and each case starts with a new one.
    engine::Destroy(go);
  }
}

}  // namespace
