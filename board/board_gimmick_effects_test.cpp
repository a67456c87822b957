// Board effects and their pools, the countdown and the boss gauges.

#include "board/block_effect_manager.h"
#include "board/block_effects.h"
#include "board/board_fixture.h"
#include "board/board_parts.h"
#include "board/board_sound.h"
#include "board/count_down.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"

namespace {

using Type = BlockManager::Type;

// Checks how the board's effect copies are made, reused, timed and dropped, then how the countdown
// sends its message and how boss gauges are placed. Most effect tests take a board from Started,
// trigger an effect on a cell and read the pool before and after a stretch of simulated time. The
// release, type-change and enemy explosion pools are static and so not tied to one board, while
// the others are reached through the manager's effect objects. The countdown tests have a fixture
// of their own, without a board.
class BoardGimmickEffectsTest : public BoardTest {
 protected:
  // A board whose effect maker has started, as in a running stage.
  BlockManager* Started(std::string codes) {
    BlockManager* b = Build(Fill(std::move(codes)));
    Step();
    return b;
  }
  static int Active(const EffectPool<ReleaseEffect>& pool) {
    int n = 0;
    // A finished copy stays in the pool switched off, and a destroyed one leaves an empty entry,
    // so the size of the pool does not tell how many effects are playing.
    for (const auto& e : pool)
      if (e.get() && e->gameObject()->activeSelf()) ++n;
    return n;
  }
};

TEST_F(BoardGimmickEffectsTest, TwoReleasesInAFrameTakeTwoCopiesFreedTwoSecondsLater) {
  BlockManager* b = Started("");
  ReleaseEffect::Create(At(b, 0, 0));
  // No step runs between the two calls, so this one must see that the copy just taken is in use
  // and go on to another.
  ReleaseEffect::Create(At(b, 1, 0));
  ASSERT_EQ(Active(ReleaseEffect::effectList), 2);
  ReleaseEffect* first = nullptr;
  // Relies on pool order: the first active copy belongs to the first Create call, which is why its
  // target must be cell (0, 0).
  for (const auto& e : ReleaseEffect::effectList)
    if (e && e->gameObject()->activeSelf() && !first) first = e.get();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->target, At(b, 0, 0));
  // Placed on the cell, 3 nearer than it.
  EXPECT_NEAR(first->transform().position().x, At(b, 0, 0)->transform().position().x, 1e-3);
  // 1.9 s and then 2.1 s in all bracket the two-second life from both sides.
  StepSeconds(1.9f);
  EXPECT_EQ(Active(ReleaseEffect::effectList), 2);
  StepSeconds(0.2f);
  EXPECT_EQ(Active(ReleaseEffect::effectList), 0);
}

TEST_F(BoardGimmickEffectsTest, PreCreationFillsSevenPoolsToNinetyNineAndStops) {
  BlockManager* b = Started("");
  // Each pool grows by one copy a frame. Started already ran the first of them, so 98 more steps
  // give 99, one for each cell of the board.
  Step(98);
  EXPECT_EQ(ReleaseEffect::effectList.size(), 99u);
  EXPECT_EQ(TypeChangeEffect::effectList.size(), 99u);
  EXPECT_EQ(b->lineXReleaseEffect->effectList.size(), 99u);
  EXPECT_EQ(b->lineYReleaseEffect->effectList.size(), 99u);
  EXPECT_EQ(b->nineReleaseEffect->effectList.size(), 99u);
  EXPECT_EQ(b->rainbowBlockEffect->effectList.size(), 99u);
  EXPECT_EQ(b->timeBombBlockEffect->effectList.size(), 99u);
  // The damage pool is not filled ahead; its first copy is made by the DamageEffect call further
  // down, hence the size of 1 there.
  EXPECT_TRUE(b->damageEffect->effectList.empty());
  // Without a cap these five frames would bring the pools to 104.
  Step(5);
  EXPECT_EQ(ReleaseEffect::effectList.size(), 99u);
  // A use takes a made copy instead of a new one.
  b->DamageEffect(At(b, 0, 0));
  b->nineReleaseEffect->Create(At(b, 0, 0));
  EXPECT_EQ(b->nineReleaseEffect->effectList.size(), 99u);
  EXPECT_EQ(b->damageEffect->effectList.size(), 1u);
}

TEST_F(BoardGimmickEffectsTest, ASecondStageStartsWithEmptyStaticPools) {
  BlockManager* first = Started("");
  Step(2);
  ReleaseEffect::Create(At(first, 0, 0));
  ASSERT_FALSE(ReleaseEffect::effectList.empty());
  // Takes the whole UI tree of the first board, and the pooled copies below its manager with it.
  // Destruction is deferred, so the step after it has to run before the second board is built.
  engine::Destroy(first->transform().root()->gameObject());
  Step();
  // The stage record set by the first Build still stands, so the board can be made again without a
  // new one.
  BlockManager* second = MakeBoard();
  Step();  // the new manager starts and makes its first copies
  EXPECT_EQ(ReleaseEffect::original.get(), second->releaseEffect);
  // The first stage had run three frames of pre-creation; entries left over from it would make
  // this larger than 1.
  ASSERT_EQ(ReleaseEffect::effectList.size(), 1u);
  ASSERT_TRUE(ReleaseEffect::effectList[0]);
  EXPECT_TRUE(ReleaseEffect::effectList[0]->transform().IsChildOf(&second->transform()));
  EXPECT_EQ(TypeChangeEffect::effectList.size(), 1u);
}

TEST_F(BoardGimmickEffectsTest, AStaleReleasePoolIsEmptiedWhenADestroyedCopyIsMet) {
  BlockManager* b = Started("");
  Step(3);
  ReleaseEffect* stale = ReleaseEffect::effectList[0].get();
  // Immediate destruction goes round the pool, which keeps a dead entry at index 0. Create meets
  // it first and drops the whole list, living copies included, before making a single new one.
  engine::DestroyImmediate(stale->gameObject());
  ReleaseEffect::Create(At(b, 0, 0));
  ASSERT_EQ(ReleaseEffect::effectList.size(), 1u);
  EXPECT_TRUE(ReleaseEffect::effectList[0]->gameObject()->activeSelf());
}

TEST_F(BoardGimmickEffectsTest, TypeChangeHoldsTheSettledTestForOneSecond) {
  BlockManager* b = Started("");
  Block* cell = At(b, 0, 0);
  struct Case {
    Type next;
    bool plays;
  };
  // The playing case has to come last: its effect stays active for a second and would turn a later
  // "does not play" case into a failure.
  for (const Case& c : {Case{Type::Empty, false}, Case{Type::Wall, false}, Case{Type::Hide, false},
                        Case{Type::Bomb, true}}) {
    cell->changeType = +c.next;
    b->TypeChangeEffect(cell);
    EXPECT_EQ(TypeChangeEffect::CheckActive(), c.plays) << int(c.next);
  }
  // With true the settled test also waits for type-change effects; with false it ignores them, so
  // the same board is busy for one caller and free for the other.
  EXPECT_FALSE(b->CheckFree(true));
  EXPECT_TRUE(b->CheckFree(false));
  StepSeconds(0.95f);
  EXPECT_TRUE(TypeChangeEffect::CheckActive());
  StepSeconds(0.1f);
  EXPECT_FALSE(TypeChangeEffect::CheckActive());
  EXPECT_TRUE(b->CheckFree(true));
}

TEST_F(BoardGimmickEffectsTest, TypeChangePictureIsTheNextKindsInTheCellsColour) {
  BlockManager* b = Started("");
  Block* cell = At(b, 0, 0);
  // Colour index 2 picks the third of the five pictures, block_3_4.
  cell->blockColor = 2;
  cell->changeType = +Type::LineXRelease;  // five pictures: the cell's colour
  b->TypeChangeEffect(cell);
  // Index 2 would lie past the end of a one-picture list, so the colour must not be used here;
  // entry 0 is block_11_1.
  cell->changeType = +Type::Hinder;  // one picture: entry 0
  b->TypeChangeEffect(cell);
  std::vector<std::string> names;
  for (const auto& e : TypeChangeEffect::effectList)
    if (e && e->gameObject()->activeSelf()) names.push_back(e->sprite->spriteName());
  EXPECT_EQ(names, (std::vector<std::string>{"block_3_4", "block_11_1"}));
}

TEST_F(BoardGimmickEffectsTest, SeedReleaseShrinksAwayThenTheFlowerRegrows) {
  BlockManager* b = Started("種");
  Block* seed = At(b, 0, 0);
  ReleaseEffect::Create(seed);
  EXPECT_FALSE(seed->sprite->enabled());  // hidden while the effect plays
  ReleaseEffect* e = nullptr;
  for (const auto& r : ReleaseEffect::effectList)
    if (r && r->gameObject()->activeSelf()) e = r.get();
  ASSERT_NE(e, nullptr);
  EXPECT_TRUE(e->flower);
  EXPECT_FALSE(e->particle->gameObject()->activeSelf());
  // By now the effect's own picture has shrunk to nothing, and only then do the particles start
  // and the cell's picture come back. The next 0.4 s bring that picture to full size.
  StepSeconds(0.35f);
  EXPECT_TRUE(seed->sprite->enabled());
  EXPECT_TRUE(e->particle->gameObject()->activeSelf());
  EXPECT_NEAR(e->sprite->transform().localScale().x, 0, 1e-3);
  StepSeconds(0.4f);
  EXPECT_NEAR(seed->sprite->transform().localScale().x, 1, 1e-3);
}

TEST_F(BoardGimmickEffectsTest, OtherReleasesBounceUpTenUnits) {
  BlockManager* b = Started("");
  ReleaseEffect::Create(At(b, 0, 0));
  // Whether Create reused the single copy made by Started or added one, the copy in use is the
  // last in the pool.
  ReleaseEffect* e = ReleaseEffect::effectList.back().get();
  // Well inside the two-second life, so the copy is still showing: the bounce is complete while
  // the fade is under way.
  StepSeconds(0.75f);
  EXPECT_NEAR(e->sprite->transform().localPosition().y, 10, 1e-3);
  EXPECT_LT(e->sprite->alpha(), 1);
}

TEST_F(BoardGimmickEffectsTest, TimeBombAtTheMovesCounterOnlySounds) {
  BlockManager* b = Started("");
  // CreateRestTouch places its effect at this object instead of at a cell, so the test supplies
  // one at a position of its own.
  b->restTouch = engine::ui::CreateChild(b->gameObject(), "RestTouch");
  b->restTouch->transform().set_localPosition({100, 500, 0});
  // Empties the request list, so the single sound counted below can only come from the time bomb.
  BoardSound::Reset();
  b->timeBombBlockEffect->CreateRestTouch(At(b, 0, 0));
  TimeBombBlockEffect* e = b->timeBombBlockEffect->effectList.back().get();
  Step(2);
  EXPECT_TRUE(e->gameObject()->activeSelf());
  EXPECT_FALSE(e->sprite->gameObject()->activeSelf());
  EXPECT_NEAR(e->transform().position().x, b->restTouch->transform().position().x, 1e-3);
  ASSERT_EQ(BoardSound::Requests().size(), 1u);
  EXPECT_EQ(BoardSound::Requests()[0].type, int(MainManager::Sound("Damage")));
  // The other form shows its picture, also on a copy's first use.
  b->timeBombBlockEffect->Create(At(b, 1, 0), At(b, 2, 0));
  TimeBombBlockEffect* shown = b->timeBombBlockEffect->effectList.back().get();
  Step(2);
  EXPECT_TRUE(shown->sprite->gameObject()->activeSelf());
}

TEST_F(BoardGimmickEffectsTest, EnemyExplosionWithoutATemplatePlaysNothing) {
  BlockManager* b = Started("i");
  // The argument true includes inactive objects, so a template that is kept switched off is found
  // and removed too.
  for (EnemyExplosion* t : engine::FindObjectsOfType<EnemyExplosion>(true))
    engine::DestroyImmediate(t->gameObject());
  // Cleared after the templates are gone, so Create has neither a remembered template nor one to
  // look up. It must then give up before asking for a sound.
  EnemyExplosion::ResetStatics();
  BoardSound::Reset();
  EnemyExplosion::Create(At(b, 0, 0));
  EXPECT_TRUE(EnemyExplosion::effectList.empty());
  EXPECT_TRUE(BoardSound::Requests().empty());
}

TEST_F(BoardGimmickEffectsTest, EnemyExplosionFollowsItsHeightCurveForFifteenSeconds) {
  BlockManager* b = Started("i");
  EnemyExplosion::Create(At(b, 0, 0));
  ASSERT_EQ(EnemyExplosion::effectList.size(), 1u);
  EnemyExplosion* e = EnemyExplosion::effectList[0].get();
  // With an identity curve the height is simply the timer times 800: a timer of 0.25 would give
  // 200.
  e->positionYCurve = [](float t) { return t; };
  StepSeconds(0.5f);
  EXPECT_NEAR(e->sprite->transform().localPosition().y, e->timer * 800, 1e-2);
  // 0.5 + 14.4 = 14.9 s, just before the end; the 0.2 s after it pass the 15 s mark.
  StepSeconds(14.4f);
  EXPECT_TRUE(e->gameObject()->activeSelf());
  StepSeconds(0.2f);
  EXPECT_FALSE(e->gameObject()->activeSelf());
}

// ---- countdown

class BoardGimmickCountDownTest : public testkit::EngineTest {
 protected:
  // Records what the countdown sends.
  class Target : public engine::Behaviour {
   public:
    std::vector<std::string> got;
    void TimeUp(const engine::Value& v) { got.push_back(v.AsString()); }
    const engine::MethodTable* GetMethods() const override {
      // The countdown names its receiver method by string, so TimeUp has to be listed here;
      // Behaviour's own table is chained in front.
      static const engine::MethodTable t(Behaviour::GetMethods(),
                                         {engine::Method("TimeUp", &Target::TimeUp)});
      return &t;
    }
  };

  CountDown* Make(int start) {
    auto* root = engine::GameObject::Create("CountDown");
    // Kept inactive while the fields are filled in, so that the countdown wakes with its sprites,
    // start number and send list in place. Activation must stay the last step.
    root->SetActive(false);
    auto* c = root->AddComponent<CountDown>();
    c->backSprite = engine::ui::AddChild<engine::ui::SpriteWidget>(root, "Back");
    c->numberSprite = engine::ui::AddChild<engine::ui::SpriteWidget>(root, "Number");
    c->numberStart = start;
    target = engine::GameObject::Create("Target")->AddComponent<Target>();
    c->sendObjects.push_back({target->gameObject(), "TimeUp", "go"});
    // An entry without a receiver must be passed over quietly and not disturb the valid one before
    // it.
    c->sendObjects.push_back({nullptr, "TimeUp", "none"});
    root->SetActive(true);
    return c;
  }
  Target* target = nullptr;
};

TEST_F(BoardGimmickCountDownTest, CountsASecondANumberSendsOnceAtZeroThenGoesBelow) {
  CountDown* c = Make(3);
  EXPECT_EQ(c->numberSprite->spriteName(), "num_3");
  std::vector<std::string> shown{c->numberSprite->spriteName()};
  for (int i = 0; i < 4; ++i) {
    // A little over a second, so each round surely crosses one count; four rounds add up to 4.08
    // s, too little for an extra one.
    StepSeconds(1.02f);
    shown.push_back(c->numberSprite->spriteName());
    // After the third round the number has gone from 3 to 0, the moment of the message.
    if (i == 2) {
      EXPECT_EQ(target->got, (std::vector<std::string>{"go"}));
    }
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"num_3", "num_2", "num_1", "num_0", "num_-1"}));
  EXPECT_EQ(target->got.size(), 1u);
}

TEST_F(BoardGimmickCountDownTest, HoldsWhileTheFrontShowsOrWhenStopped) {
  CountDown* c = Make(3);
  auto* front = engine::GameObject::Create("Front");
  c->frontObject = front;
  StepSeconds(2);
  EXPECT_EQ(c->numberCurrent, 3);
  front->SetActive(false);
  // Time spent behind the front is not saved up: if it were, 3.05 s would have passed and the
  // number would be 0, not 2.
  StepSeconds(1.05f);
  EXPECT_EQ(c->numberCurrent, 2);
  c->CountDownStop();
  StepSeconds(2);
  EXPECT_EQ(c->numberCurrent, 2);
}

TEST_F(BoardGimmickCountDownTest, StartingAtZeroNeverSends) {
  CountDown* c = Make(0);
  // Three counts take it from 0 to -3. The message belongs to counting down onto zero, not to
  // being at or below it.
  StepSeconds(3.06f);
  EXPECT_EQ(c->numberSprite->spriteName(), "num_-3");
  EXPECT_TRUE(target->got.empty());
}

// ---- boss gauges

TEST_F(BoardGimmickEffectsTest, TwoBossKindsTakeSlotsNinetyApart) {
  // No step is needed: the gauges already exist when Init returns, one for each boss kind on the
  // board.
  BlockManager* b = Build(Fill("st"));
  const engine::Vector3 home = b->bossGaugeOriginal->transform().localPosition();
  ASSERT_EQ(b->bossGauges.size(), 2u);
  EXPECT_FALSE(b->bossGaugeOriginal->gameObject()->activeSelf());
  EXPECT_EQ(b->bossGauges[0]->transform().localPosition(), (engine::Vector3{0, 0, 0}));
  EXPECT_EQ(b->bossGauges[1]->transform().localPosition(), home);
  EXPECT_EQ(b->bossGauges[0]->face->spriteName(), At(b, 0, 0)->sprite->spriteName());
  EXPECT_EQ(b->attribute(+Type::ColorEnemyBoss1).bossGauge, b->bossGauges[0]);
  EXPECT_EQ(b->attribute(+Type::ColorEnemyBoss2).bossGauge, b->bossGauges[1]);
  // A third gauge moves the two to slots 0 and 1.
  BossGauge* third = b->CreateBossGauge("chara_3", At(b, 2, 0));
  EXPECT_EQ(b->bossGauges[1]->transform().localPosition(), (engine::Vector3{90, 0, 0}));
  EXPECT_EQ(third->transform().localPosition(), home);
}

TEST_F(BoardGimmickEffectsTest, ABeatenBossKindsGaugeShrinksAndTheOtherMovesToSlotZero) {
  BlockManager* b = Build(Fill("st"));
  // Both pointers are taken now because the list drops the first gauge as soon as its boss is
  // beaten.
  BossGauge* first = b->bossGauges[0];
  BossGauge* second = b->bossGauges[1];
  Block* boss = At(b, 0, 0);
  const int lives = b->attribute(boss->type).lifePoint;
  // Integer division, repeated in the expected value: with 15 lives this sets 7 and the gauge
  // shows 7/15.
  boss->SetLife(lives / 2);
  EXPECT_FLOAT_EQ(first->gauge->fillAmount, float(lives / 2) / float(lives));
  EXPECT_FLOAT_EQ(second->gauge->fillAmount, 1);
  const engine::Vector3 scale = first->transform().localScale();
  boss->SetLife(0);
  // The gauge leaves the list at once, but its object lives on to play the shrinking, which ends
  // at a hundredth of its former scale.
  ASSERT_EQ(b->bossGauges, (std::vector<BossGauge*>{second}));
  StepSeconds(2.05f);
  EXPECT_EQ(second->transform().localPosition(), (engine::Vector3{0, 0, 0}));
  EXPECT_NEAR(first->transform().localScale().x, scale.x * 0.01f, 1e-4);
  boss->SetLife(0);  // already gone: nothing more
  EXPECT_EQ(b->bossGauges.size(), 1u);
}

}  // namespace
