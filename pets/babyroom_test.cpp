// The nursery against the game server stand-in: the care table, seeds and
// their cool time, the two server calls, the lists and the grown pet's row.

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include <nlohmann/json.hpp>

#include "engine/core/scenes.h"
#include "net/velkor_json_manager.h"
#include "pets/babyroom_list_window.h"
#include "pets/babyroom_manager.h"
#include "pets/babyroom_scene.h"
#include "pets/pet_window_links.h"
#include "shell/game_server_fixture.h"
#include "state/cage_cats.h"

namespace {

constexpr const char* kStart = "/Babyroom/StartNewBaby";
constexpr const char* kFinish = "/Babyroom/FinishBabyCare";

class NurseryTest : public GameServerTest {
 protected:
  // Puts the player on level two (100 of the 100 experience it needs), the nursery's needLevel.
  // Objects made before the scene load are marked to outlive it, as Enter would otherwise destroy
  // them.
  void SetUp() override {
    GameServerTest::SetUp();
    owner = MakeOwner();
    Mst_User_Level one, two;
    one.id = 1, two.id = 2, two.exp = 100;
    owner->userLevelList = {one, two};
    owner->data.trainingExp = 100;
    owner->data.tutorial = 21;
    owner->data.paper |= 256;  // the help paper was seen
    for (int k = 1; k <= 8; ++k) {
      Mst_Cat m;
      m.id = m.image_id = k;
      m.name = "cat" + std::to_string(k);
      owner->mst_catList.push_back(m);
    }
    engine::DontDestroyOnLoad(owner->gameObject());
    engine::DontDestroyOnLoad(access->gameObject());
    engine::GameObject* client = engine::GameObject::Create("VelkorJsonManager");
    client->AddComponent<Velkor::JsonManager>();
    engine::DontDestroyOnLoad(client);
    // Going home is seen as a count: this registers a counter as the Cage scene.
    engine::Scenes::Register("Cage", [this] { ++cageLoads; });
    RegisterBabyroomScene();
    pet_window_links::Hooks().openAnimalListAt = [this](int kind) { listOpenedAt = kind; };
    // Asks the game directly, without a request over the network, for the device id that the later
    // calls post.
    const server::Reply r =
        game.game().Handle({"POST", "/user/updateUserStatus", "device_id=&user_name=Me"});
    Global::deviceId = nlohmann::json::parse(r.body).value("deviceId", "");
  }

  // Inserts the row and reloads the owner's pets, without which the lists would not see it. The
  // identity tells pets of one kind apart, and state05 holds the grown size.
  void AddPet(int kind, int identity = 0, int state05 = 0) {
    access->InsertDataItem(ORMAccess::CategoryType::Cat, kind, 0, 0, 0, identity, 0, state05, 0, 0,
                           0, 0, 0, std::nullopt);
    owner->LoadUserCat();
  }
  // A baby of `kind` at care step `step`, `eaten` seeds in.
  void Raising(int kind, int step, int eaten, int seeds = 0) {
    // Has to run before Enter, since Start reads the record: a babyId of 0 opens the choice and a
    // full count sends the finish call.
    owner->data.babyId = kind;
    owner->data.babyCount = step;
    owner->data.babyCareCount = eaten;
    owner->data.babySeedNum = seeds;
    owner->data.babyCoolTime = seeds > 0 ? 3600 : 0;
  }
  BabyroomManager* Enter() {
    engine::Scenes::LoadScene(kBabyroomSceneName);
    Step(2);
    return BabyroomManager::Instance();
  }
  // Frames alone aren't enough for a server answer, so real time passes as well: 30 frames give at
  // least 150 milliseconds.
  void Settle(int frames = 30) {
    for (int i = 0; i < frames; ++i) {
      Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  }
  size_t Sent(const char* path) { return game.server().RequestsTo(path).size(); }
  int Rows(int kind) {
    return int(Count("SELECT COUNT(*) FROM Tbl_User_Item WHERE category_id = 1 AND item_id = " +
                     std::to_string(kind)));
  }
  std::string GaugeText(BabyroomManager* n) { return n->careGaugeLabels[0]->text(); }

  SaveData* owner = nullptr;
  int cageLoads = 0;
  int listOpenedAt = 0;
};

TEST_F(NurseryTest, CareTableStepsCountsAndCoolTimes) {
  ASSERT_EQ(BabyroomManager::BabyCareNum(), 50);
  struct Case {
    int id, count, minutes;
  };
  // The counts follow 7 + 2 * id, so id 6 gives 19 and id 50 gives 107. The picked ids include
  // both sides of changes in the minutes, such as 6 with 190 and 7 with 200.
  for (Case c : {Case{1, 9, 180}, Case{2, 11, 190}, Case{6, 19, 190}, Case{7, 21, 200},
                 Case{16, 39, 210}, Case{17, 41, 220}, Case{25, 57, 230}, Case{26, 59, 240},
                 Case{34, 75, 250}, Case{35, 77, 260}, Case{41, 89, 270}, Case{45, 97, 280},
                 Case{48, 103, 290}, Case{49, 105, 300}, Case{50, 107, 300}}) {
    auto step = BabyroomManager::GetBabyCare(c.id);
    ASSERT_TRUE(step) << c.id;
    EXPECT_EQ(step->count, c.count) << c.id;
    EXPECT_EQ(step->coolTime, c.minutes) << c.id;
    EXPECT_EQ(step->coolTimeSecond(), c.minutes * 60) << c.id;
  }
  EXPECT_FALSE(BabyroomManager::GetBabyCare(0));
  EXPECT_FALSE(BabyroomManager::GetBabyCare(51));
}

TEST_F(NurseryTest, ThreeSeedsFreeTheirSlotsOneCoolTimeApart) {
  Raising(1, 1, 0);
  BabyroomManager* n = Enter();
  ASSERT_TRUE(n);
  // Calling SetBait directly passes by the seed button, which is off while the baby eats.
  for (int i = 0; i < 3; ++i) n->SetBait();
  EXPECT_EQ(owner->data.babySeedNum, 3);
  EXPECT_EQ(owner->data.babyCareCount, 3);
  EXPECT_FLOAT_EQ(owner->data.babyEatTime, 10);
  EXPECT_FLOAT_EQ(owner->data.babyCoolTime, 180 * 60);  // from the first seed
  Step();
  EXPECT_EQ(GaugeText(n), "33%");
  EXPECT_TRUE(n->coolTimeObject->activeSelf());
  for (int left : {2, 1, 0}) {
    // One second short of 10800 frees nothing, and the last second frees one slot. The timer
    // starts again while seeds remain and ends at 0 with the last.
    owner->UpdateBabyCare(180 * 60 - 1);
    EXPECT_EQ(owner->data.babySeedNum, left + 1);
    owner->UpdateBabyCare(1);
    EXPECT_EQ(owner->data.babySeedNum, left);
    EXPECT_FLOAT_EQ(owner->data.babyCoolTime, left > 0 ? 180 * 60 : 0);
  }
  Step();
  EXPECT_FALSE(n->coolTimeObject->activeSelf());
  EXPECT_FALSE(owner->data.babyCareFinish);  // cleared while the player is here
}

TEST_F(NurseryTest, NinthSeedSendsTheFinishCallAndTakesNoSlot) {
  Raising(1, 1, 8, 1);
  BabyroomManager* n = Enter();
  ASSERT_TRUE(n);
  ASSERT_EQ(Sent(kFinish), 0u);
  // The ninth seed reaches the count, so SetBait returns before it fills a slot or touches the
  // cool time.
  n->SetBait();
  EXPECT_EQ(owner->data.babyCareCount, 9);
  EXPECT_EQ(owner->data.babySeedNum, 1);
  Settle();
  EXPECT_EQ(Sent(kFinish), 1u);
  EXPECT_EQ(game.server().RequestsTo(kFinish)[0].form,
            (std::vector<std::pair<std::string, std::string>>{{"deviceId", Global::deviceId}}));
  EXPECT_TRUE(n->finishCareWindow->IsOpen());
  EXPECT_EQ(n->animalIcons[0]->spriteName(), "chara_1_1");
  EXPECT_EQ(GaugeText(n), "100%");
}

TEST_F(NurseryTest, EnteringWithTheCountReachedAsksAgainAndShowsAFailure) {
  game.server().ReplyStatus(kFinish, 500);
  // At 9 of 9 Start sends the call itself, and a failure on that path asks for the error window.
  Raising(2, 1, 9);
  BabyroomManager* n = Enter();
  Settle();
  EXPECT_EQ(Sent(kFinish), 1u);
  EXPECT_TRUE(n->errorWindow->IsOpen());
  EXPECT_FALSE(n->finishCareWindow->IsOpen());
}

TEST_F(NurseryTest, SilentlyFailedFinishIsSentAgainByTheNextSeed) {
  game.server().ReplyStatus(kFinish, 500);
  Raising(1, 1, 8);
  BabyroomManager* n = Enter();
  n->SetBait();
  Settle();
  EXPECT_EQ(Sent(kFinish), 1u);
  EXPECT_FALSE(n->errorWindow->IsOpen());  // after a seed nothing shows
  // The failed call has freed its busy flag, so this seed makes 10 of 9 and asks again. The gauge
  // still reads 100% because the fraction is capped.
  n->SetBait();
  Settle();
  EXPECT_EQ(owner->data.babyCareCount, 10);
  EXPECT_EQ(Sent(kFinish), 2u);
  EXPECT_EQ(GaugeText(n), "100%");
}

TEST_F(NurseryTest, OneFinishAndOneStartRequestAtATime) {
  Raising(1, 1, 8);
  BabyroomManager* n = Enter();
  n->SetBait();
  // No frame has run since the first call, so finishRequest is still set and this call posts
  // nothing, though the seed is counted.
  n->SetBait();  // confirmed twice before the answer
  Settle();
  EXPECT_EQ(Sent(kFinish), 1u);

  owner->data.babyId = 0;
  n->DecideNextBaby(3);
  n->DecideNextBaby(3);
  Settle();
  EXPECT_EQ(Sent(kStart), 1u);
  // From 1 to 2: the success handler ran a single time for two decisions.
  EXPECT_EQ(owner->data.babyCount, 2);  // raised once
  EXPECT_EQ(owner->data.babyId, 3);
}

TEST_F(NurseryTest, StartRefusedLeavesNoBabyAndNoMessage) {
  // An answer arrives but isn't accepted, so the success handler returns early without an error
  // window; the failure callback plays no part here.
  game.server().ReplyJson(kStart, R"({"iconId": 0})");
  AddPet(2);
  BabyroomManager* n = Enter();
  ASSERT_TRUE(n->babyroomListWindow->listWindow->IsOpen());
  n->babyroomListWindow->SelectNextbaby(2);
  n->babyroomListWindow->DecideNextBaby();
  Settle();
  EXPECT_EQ(Sent(kStart), 1u);
  EXPECT_EQ(owner->data.babyId, 0);
  EXPECT_EQ(owner->data.babyCount, 0);
  EXPECT_FALSE(n->errorWindow->IsOpen());
  EXPECT_FALSE(n->babyManager->gameObject()->activeSelf());
  EXPECT_EQ(GaugeText(n), "0%");
}

TEST_F(NurseryTest, PastTheLastStepTheSeedIsRefused) {
  // The table ends at 50, so step 51 is empty: the gauge reads 0%, and SetBait and FinishCare
  // return before they count.
  Raising(4, 51, 3);
  BabyroomManager* n = Enter();
  EXPECT_EQ(GaugeText(n), "0%");
  n->SetBait();
  n->FinishCare();
  Settle(5);
  EXPECT_EQ(owner->data.babyCareCount, 3);
  EXPECT_EQ(owner->data.babySeedNum, 0);
  EXPECT_EQ(Sent(kFinish), 0u);
}

TEST_F(NurseryTest, NextBabyListLocksRaisedKindsAndClosingGoesHome) {
  AddPet(1);
  AddPet(2, 0);
  // Kind 2 has two rows but takes one place in the choice; its raised row is what locks it.
  AddPet(2, 1, 1);  // raised here
  AddPet(5);
  BabyroomManager* n = Enter();
  BabyroomListWindow* list = n->babyroomListWindow.get();
  auto rows = list->ShownItems();
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0]->animalId, 1);
  EXPECT_EQ(rows[1]->animalId, 2);
  EXPECT_EQ(rows[2]->animalId, 5);
  EXPECT_FALSE(rows[0]->lockObject->activeSelf());
  EXPECT_TRUE(rows[1]->lockObject->activeSelf());
  EXPECT_FALSE(rows[1]->buttonCollider->enabled());
  EXPECT_TRUE(rows[2]->buttonCollider->enabled());
  EXPECT_TRUE(list->newBabyHeader->activeSelf());
  // Closing the choice without a baby loads the Cage scene, while closing the plain list just
  // shuts the window.
  list->ClickClose();
  Step(2);
  EXPECT_EQ(cageLoads, 1);
}

TEST_F(NurseryTest, PlainListShowsTheBabyAndStays) {
  AddPet(3, 0);
  AddPet(2, 1, 2);
  // The baby has no database row, yet it adds a third entry: rows run by kind, then identity, with
  // the baby as identity 1 of kind 3.
  Raising(3, 1, 0);
  BabyroomManager* n = Enter();
  BabyroomListWindow* list = n->babyroomListWindow.get();
  list->OpenList();
  auto rows = list->ShownItems();
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0]->animalId, 2);
  EXPECT_TRUE(rows[0]->growthObject->activeSelf());
  EXPECT_EQ(rows[0]->babySprite->spriteName(), "BabyRoom_Icon");
  EXPECT_FLOAT_EQ(rows[0]->animalIcon->transform().localScale().x, 0.7f);
  EXPECT_EQ(rows[1]->animalId, 3);
  EXPECT_EQ(rows[1]->identityNo, 0);
  EXPECT_EQ(rows[2]->identityNo, 1);
  EXPECT_TRUE(rows[2]->fosteringObject->activeSelf());  // the baby
  EXPECT_FLOAT_EQ(rows[2]->animalIcon->transform().localScale().x, 0.7f);
  EXPECT_FALSE(rows[1]->buttonCollider->enabled());
  EXPECT_FALSE(list->newBabyHeader->activeSelf());
  list->ClickClose();
  Step(2);
  EXPECT_EQ(cageLoads, 0);
  EXPECT_FALSE(list->listWindow->IsOpen());
}

TEST_F(NurseryTest, SeedPictureFollowsTheEatingTime) {
  Raising(1, 1, 0);
  BabyroomManager* n = Enter();
  n->SetBait();
  struct Case {
    float left;
    const char* picture;
  };
  // Values sit on either side of 6.66 and 3.33. Update is called directly, so no frame time eats
  // into the value being checked.
  for (Case c : {Case{10, "Seed_1"}, Case{6.7f, "Seed_1"}, Case{6.6f, "Seed_2"},
                 Case{3.4f, "Seed_2"}, Case{3.3f, "Seed_3"}, Case{0.2f, "Seed_3"}}) {
    owner->data.babyEatTime = c.left;
    n->Update();
    ASSERT_TRUE(n->baitSpriterenderer->sprite) << c.left;
    EXPECT_NE(n->baitSpriterenderer->sprite->name.find(c.picture), std::string::npos) << c.left;
    EXPECT_EQ(n->babyManager->motionType, CatManager::MotionType::BabyEat);
  }
  owner->data.babyEatTime = 0;
  n->Update();
  EXPECT_FALSE(n->baitSpriterenderer->gameObject()->activeSelf());
  EXPECT_NE(n->babyManager->motionType, CatManager::MotionType::BabyEat);
}

TEST_F(NurseryTest, SizeIsDecidedOnceIntoOneRow) {
  Raising(3, 1, 9);
  BabyroomManager* n = Enter();
  Settle();
  n->OpenSelectSize();
  // Without a size nothing is written, and text that isn't a number leaves the size at 0.
  n->DecideSize();  // no size yet
  EXPECT_EQ(Rows(3), 0);
  EXPECT_FALSE(n->decideButtonCollider->enabled());
  n->SelectSize("x");
  EXPECT_EQ(n->selectSize, 0);
  n->SelectSize("2");
  EXPECT_TRUE(n->decideButtonCollider->enabled());
  EXPECT_TRUE(n->selectSizeFrames[1]->activeSelf());
  EXPECT_FALSE(n->selectSizeFrames[0]->activeSelf());
  n->DecideSize();
  // A second decision for the same baby must not write another row.
  n->SelectSizeType(2);
  n->DecideSize();
  EXPECT_EQ(Rows(3), 1);
  auto row = access->GetDataItemOne(ORMAccess::CategoryType::Cat, 3, 1);
  ASSERT_TRUE(row);
  EXPECT_EQ(row->use_flag, -1);
  EXPECT_EQ(row->state05, 2);
  EXPECT_EQ(owner->data.babyId, 0);
  // The baby is cleared but the count of babies stays, so the next one moves on to the next care
  // step.
  EXPECT_EQ(owner->data.babyCount, 1);
  Settle(5);
  EXPECT_EQ(cageLoads, 1);
  EXPECT_EQ(listOpenedAt, 3);
  EXPECT_EQ(game.server().RequestsTo("/history/insertUserAction2").size(), 1u);
}

// A whole baby on a virtual clock: started, fed nine seeds over three
// cycles, confirmed once, sized and sent home.
TEST_F(NurseryTest, ScriptedBabyFromStartToHome) {
  AddPet(1);
  AddPet(2);
  BabyroomManager* n = Enter();
  BabyroomListWindow* list = n->babyroomListWindow.get();
  ASSERT_EQ(list->ShownItems().size(), 2u);
  // Index 1 is kind 2, as rows follow the kind. This is the method the row's button calls.
  list->ShownItems()[1]->SelectAnimal();
  EXPECT_TRUE(list->confirmWindow->IsOpen());
  EXPECT_EQ(list->selectSprite->spriteName(), "chara_2_1");
  list->DecideNextBaby();
  Settle();
  ASSERT_EQ(owner->data.babyId, 2);
  ASSERT_EQ(owner->data.babyCount, 1);
  EXPECT_TRUE(n->babyManager->gameObject()->activeSelf());
  EXPECT_EQ(n->babyManager->catNo, 2);
  for (int cycle = 0; cycle < 3; ++cycle) {
    for (int s = 0; s < 3; ++s) {
      ASSERT_LE(owner->data.babySeedNum, 2);
      n->SetBait();
    }
    // Each call of 10800 seconds frees one slot. In the last cycle the ninth seed takes none, so
    // two calls empty the slots and the loop stops early.
    for (int i = 0; i < 3 && owner->data.babySeedNum > 0; ++i) owner->UpdateBabyCare(180 * 60);
    Settle(3);
  }
  Settle();
  EXPECT_EQ(owner->data.babyCareCount, 9);
  EXPECT_EQ(Sent(kFinish), 1u);
  ASSERT_TRUE(n->finishCareWindow->IsOpen());
  n->OpenSelectSize();
  n->SelectSize("2");
  n->DecideSize();
  Settle(5);
  auto row = access->GetDataItemOne(ORMAccess::CategoryType::Cat, 2, 1);
  ASSERT_TRUE(row);
  EXPECT_EQ(row->state05, 2);
  EXPECT_EQ(row->use_flag, -1);
  EXPECT_EQ(cageLoads, 1);
  EXPECT_EQ(listOpenedAt, 2);
  // With babyId back at 0, entering the nursery again would open the choice for the next baby.
  EXPECT_EQ(owner->data.babyId, 0);
  EXPECT_EQ(owner->data.babySeedNum, 0);
}

}  // namespace
