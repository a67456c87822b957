/*
 * Checks that the first holder of a class outlives a scene change while a later one removes its
 * object, and that the classes keep separate flags.
 */
#include "state/db_holders.h"

#include "engine/core/scenes.h"
#include "testing/engine_fixture.h"

namespace {

template <class Holder>
class DBHoldersTest : public testkit::EngineTest {};

using Holders = ::testing::Types<DBManagerBasic, DBManagerBasicDeviceId, DBManagerBasicMst>;
TYPED_TEST_SUITE(DBHoldersTest, Holders);

TYPED_TEST(DBHoldersTest, SecondHolderOfALaterSceneRemovesItself) {
  engine::Scenes::Register("A",
                           [] { engine::GameObject::Create("first")->AddComponent<TypeParam>(); });
  engine::Scenes::Register("B",
                           [] { engine::GameObject::Create("second")->AddComponent<TypeParam>(); });
  engine::Scenes::LoadScene("A");
  this->Step();
  EXPECT_TRUE(TypeParam::objCreated());
  engine::Scenes::LoadScene("B");
  this->Step(2);
  EXPECT_NE(engine::GameObject::Find("first"), nullptr);  // survived the scene change
  EXPECT_EQ(engine::GameObject::Find("second"), nullptr);
}

TEST(DBHolders, ClassesDoNotShareTheirFlag) {
  // This test has no fixture, so it resets the engine itself, here and at the end.
  engine::Engine::Reset();
  engine::GameObject::Create("user")->AddComponent<DBManagerBasic>();
  engine::GameObject::Create("master")->AddComponent<DBManagerBasicMst>();
  engine::Engine::Step();
  // With a shared flag, "master" would count as a second copy after "user" and be destroyed.
  EXPECT_NE(engine::GameObject::Find("master"), nullptr);
  EXPECT_TRUE(DBManagerBasicMst::objCreated());
  // This class is never created here, so its flag must stay unset.
  EXPECT_FALSE(DBManagerBasicDeviceId::objCreated());
  engine::Engine::Reset();
}

}  // namespace
