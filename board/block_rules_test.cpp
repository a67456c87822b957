// The rule table as the board builds it, and the cell's motion and kind
// changes.

#include <set>

#include "board/board_fixture.h"
#include "board/board_sound.h"
#include "engine/core/time.h"

namespace {

using Type = BlockManager::Type;

class BlockRulesTest : public BoardTest {};

TEST_F(BlockRulesTest, RuleConsequences) {
  BlockManager* b = Build(Fill(""));
  // Kinds index this list directly, so valid kinds run from 0 to 52; the loop over k below relies
  // on that.
  ASSERT_EQ(b->blockAttributeList.size(), 53u);
  // What a release turns a kind into.
  const std::vector<std::pair<Type, std::vector<Type>>> changes = {
      {Type::Bomb, {Type::AutoReleaseBomb}},
      {Type::Hinder2, {Type::Hinder}},
      {Type::Stone, {Type::StoneBreak}},
      {Type::Ribbon2, {Type::Ribbon1}},
      {Type::Lock, {Type::Normal}},
      {Type::Seed, {Type::Sprout}},
      {Type::Sprout, {Type::Flower}},
      {Type::Flower, {Type::Seed}},
      {Type::Clover, {Type::Clover}},
      {Type::SameColorReleaseBox, {Type::SameColorRelease}},
      {Type::Normal, {}},
  };
  // Whole lists are compared, so an additional target fails as well as a missing one. The empty
  // list for the plain kind means that its release leads to no other kind.
  for (const auto& [kind, into] : changes) {
    std::vector<int> want;
    for (Type t : into) want.push_back(int(t));
    EXPECT_EQ(b->attribute(int(kind)).releaseChangeType, want) << int(kind);
  }
  // The kinds the deal colours: five pictures and no fixed colour.
  std::set<int> coloured;
  for (int k = 0; k < 53; ++k) {
    const auto& a = b->attribute(k);
    // Four or more pictures are needed, and onlyColor must be -1: a kind with a fixed colour stays
    // out however many pictures it has.
    if (a.spriteNames.size() >= 4 && a.onlyColor == -1) coloured.insert(k);
  }
  const std::set<int> want = {int(Type::Normal),
                              int(Type::Bomb),
                              int(Type::AutoReleaseBomb),
                              int(Type::LineXRelease),
                              int(Type::LineYRelease),
                              int(Type::AutoReleaseLineXRelease),
                              int(Type::AutoReleaseLineYRelease),
                              int(Type::CrossRelease),
                              int(Type::AutoReleaseCrossRelease),
                              int(Type::AddTime),
                              int(Type::Lock),
                              int(Type::AutoColorChangeBlock),
                              int(Type::ColorEnemy),
                              int(Type::RestTouchTimeBomb3),
                              int(Type::RestTouchTimeBomb5),
                              int(Type::RestTouchTimeBomb7),
                              int(Type::Ribbon1),
                              int(Type::Ribbon2),
                              int(Type::PlusRelease)};
  // Comparing sets also catches a kind that becomes coloured by accident, not just one that is
  // lost.
  EXPECT_EQ(coloured, want);
  // Life bar or boss gauge: several lives without bossFlag show the bar.
  EXPECT_EQ(b->attribute(int(Type::Enemy1_Boss)).lifePoint, 5);
  EXPECT_FALSE(b->attribute(int(Type::Enemy1_Boss)).bossFlag);
  EXPECT_FALSE(b->attribute(int(Type::Enemy2_Boss)).bossFlag);
  for (Type t : {Type::ColorEnemy2, Type::ColorEnemyBoss1, Type::ColorEnemyBoss2,
                 Type::ColorEnemyBoss3, Type::ColorEnemyBoss4, Type::ColorEnemyBoss5})
    EXPECT_TRUE(b->attribute(int(t)).bossFlag) << int(t);
  // The door opens only to its key.
  EXPECT_FALSE(b->attribute(int(Type::LockDoor)).swapSuccess);
  EXPECT_EQ(b->attribute(int(Type::LockDoor)).swapPossibleTypeList,
            std::vector<int>{int(Type::LockDoorKey)});
  // The add-time kind reports to the board's own object.
  const auto& hooks = b->attribute(int(Type::AddTime)).releaseFinishMethodList;
  ASSERT_EQ(hooks.size(), 1u);
  // The hook must point at this board's object, since the method is looked up there by its name.
  EXPECT_EQ(hooks[0].target.get(), b->gameObject());
  EXPECT_EQ(hooks[0].methodName, "AddTimeBlockBonus");
  EXPECT_EQ(b->attribute(int(Type::RestTouchTimeBomb5)).onSpriteName, "num_5");
  // A re-deal keeps the table at 53.
  b->CreateBlocks();
  EXPECT_EQ(b->blockAttributeList.size(), 53u);
}

TEST_F(BlockRulesTest, TooFewMaterialsTakeNone) {
  auto* root = engine::ui::UiRoot::Create("UI Root", 1280);
  BlockManager* b = BuildBoard(root->gameObject());
  // Must come before Init, which builds the rule table from these materials.
  b->particleMaterials.resize(3);  // the table asks for five colours and entry 5
  StageData::tryFlag = [] { return true; };
  b->Init();
  // The plain kind keeps the three materials that exist. The other kind asks for entry 5, past the
  // last index 2, and so gets an empty list instead of a failed access.
  EXPECT_EQ(b->attribute(int(Type::Normal)).particleMaterialList.size(), 3u);
  EXPECT_TRUE(b->attribute(int(Type::EatBlock)).particleMaterialList.empty());
  EXPECT_TRUE(Logged("particleMaterials has fewer entries"));
  // A colour past the materials (tutorial colour 9) takes no material.
  Block* cell = At(b, 0, 0);
  // Cleared first, so that any material set by UpdateParticle would show.
  cell->particle->particleMaterial = nullptr;
  // Written straight to the field to get a colour beyond the three materials, then applied by the
  // call below.
  cell->blockColor = 9;
  cell->UpdateParticle();
  EXPECT_EQ(cell->particle->particleMaterial, nullptr);
}

TEST_F(BlockRulesTest, SetTypeColourRules) {
  BlockManager* b = Build(Fill(""));
  Block* cell = At(b, 4, 4);
  // Starts from a colour that differs from each one expected below, so a SetType that left the
  // colour alone would fail.
  cell->ChangeBlockColor(4);
  cell->SetType(int(Type::Hinder));  // one picture: colour 0
  EXPECT_EQ(cell->blockColor, 0);
  cell->SetType(int(Type::ColorEnemy2));  // fixed colour 3
  EXPECT_EQ(cell->blockColor, 3);
  cell->SetType(int(Type::Empty));  // no pictures: transparent
  EXPECT_EQ(cell->sprite->color.a, 0);
}

class BlockMotionTest : public BoardTest {};

TEST_F(BlockMotionTest, RefusedTryRestsAfterExactly035s) {
  BlockManager* b = Build(Fill(""));
  Block* a = At(b, 3, 3);
  Block* c = At(b, 4, 3);
  // Lowered by hand, so the true value at the end can only come from the swap coming to rest.
  b->judgeFlag = false;
  // The second argument marks the try as refused: the cell travels to its partner and back. Only
  // this cell is started, hence a count of 1.
  a->SwapStart(c, false);
  EXPECT_EQ(b->swapTotal, 1);
  const float dt = 0.05f;
  // Six steps of 0.05 s make 0.30 s, still short of the end; the seventh reaches 0.35 s.
  for (int i = 0; i < 6; ++i) {
    Step(1, dt);
    EXPECT_EQ(a->status(), Block::Status::Swap) << i;
  }
  EXPECT_GT(a->blockPos().x, 0);  // on its way back from the partner
  Step(1, dt);                    // 0.35 s
  EXPECT_EQ(a->status(), Block::Status::Wait);
  EXPECT_EQ(b->swapTotal, 0);
  EXPECT_TRUE(b->judgeFlag);
  EXPECT_EQ(a->blockPos().x, 0);
}

TEST_F(BlockMotionTest, CellAlreadySwappingCountsOnce) {
  BlockManager* b = Build(Fill(""));
  Block* a = At(b, 3, 3);
  a->SwapStart(At(b, 4, 3), true);
  // A second start during the motion must not raise swapTotal again, because the cell comes to
  // rest just once and a count of 2 would never return to 0.
  a->SwapStart(At(b, 3, 4), true);
  EXPECT_EQ(b->swapTotal, 1);
  StepSeconds(0.3f);
  EXPECT_EQ(b->swapTotal, 0);
  EXPECT_EQ(a->status(), Block::Status::Wait);
}

TEST_F(BlockMotionTest, TwoLifeHitHangsAndLands) {
  BlockManager* b = Build(Fill(""));
  Block* e = At(b, 2, 2);
  e->SetType(int(Type::Enemy2));
  ASSERT_EQ(e->lifePoint, 2);
  BoardSound::Reset();
  // The hit costs one of two lives, so the cell is not released but takes a short hop through the
  // Fall state and is counted in fallTotal until it lands.
  e->ReleaseTweenStart();
  EXPECT_EQ(e->lifePoint, 1);
  EXPECT_FALSE(e->releaseFlag);
  EXPECT_EQ(e->status(), Block::Status::Fall);
  EXPECT_EQ(b->fallTotal, 1);
  Step(1, 0.05f);
  EXPECT_EQ(e->status(), Block::Status::Fall);  // hangs 0.1 s
  // Now 0.15 s in all, past the hang time, so the cell has landed and given its count back.
  Step(2, 0.05f);
  EXPECT_EQ(e->status(), Block::Status::Wait);
  EXPECT_EQ(b->fallTotal, 0);
  ASSERT_FALSE(BoardSound::Requests().empty());
  // Landing is the last thing heard; the sounds were cleared before the hit, so earlier ones
  // cannot stand in for it.
  EXPECT_EQ(BoardSound::Requests().back().type, BoardSound::FallFinish);
}

TEST_F(BlockMotionTest, CloverCellIsNeverReleased) {
  BlockManager* b = Build(Fill("二"));
  Block* cell = At(b, 0, 0);
  // Guards the setup: without a clover on the cell the checks below would test an ordinary
  // release.
  ASSERT_NE(cell->clover, nullptr);
  // Even with both flags set the clover's cell is not released, and the board's release count
  // stays untouched.
  cell->ReleaseTweenStart(true, true);
  EXPECT_FALSE(cell->releaseFlag);
  EXPECT_EQ(b->releaseTotal, 0);
}

TEST_F(BlockMotionTest, BusyCellChangeWaits) {
  BlockManager* b = Build(Fill(""));
  Block* cell = At(b, 5, 5);
  cell->set_status(Block::Status::Fall);
  // The cell is falling, so the wanted kind is parked in changeTypeTemp and nothing starts.
  cell->TypeChangeTweenStart(int(Type::Bomb));
  EXPECT_EQ(cell->changeTypeTemp(), int(Type::Bomb));
  EXPECT_FALSE(cell->releaseFlag);
  // Setting the state by hand does not start the parked change; the next request does the work.
  cell->set_status(Block::Status::Wait);
  BoardSound::Reset();
  // The newer request wins: it becomes the pending kind and clears the parked bomb, so the older
  // change cannot come back later.
  cell->TypeChangeTweenStart(int(Type::CrossRelease));
  EXPECT_EQ(cell->changeType, int(Type::CrossRelease));
  EXPECT_EQ(cell->changeTypeTemp(), 0);
  EXPECT_TRUE(cell->releaseFlag);
  EXPECT_EQ(b->releaseTotal, 1);
  // Counted as begun and as finished at once, so a pending kind change does not hold up a board
  // that compares the two.
  EXPECT_EQ(b->releaseFinish, 1);
  ASSERT_EQ(BoardSound::Requests().size(), 1u);
  EXPECT_EQ(BoardSound::Requests()[0].type, BoardSound::SpecialMixLine);
}

TEST_F(BlockMotionTest, IdleRestsBetweenOneAnd160Seconds) {
  BlockManager* b = Build(Fill(""));
  Step(1);
  for (const auto& row : b->blocks)
    for (const Block* c : row) {
      EXPECT_EQ(c->waitAnimationType, 0);
      // The 0.02 leaves room for the one step that has already run when the timers are read.
      EXPECT_GE(c->waitAnimationTimer, 1 - 0.02f);
      EXPECT_LE(c->waitAnimationTimer, 160);
    }
}

}  // namespace
