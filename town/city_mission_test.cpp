// The starter missions: when progress counts, the cards, a claim with its
// grant and log, the flip and the all-clear.

#include <string>

#include "shell/localization_custom.h"
#include "shell/ui_notice.h"
#include "state/save_data.h"
#include "town/city_header.h"
#include "town/city_mission_item.h"
#include "town/city_mission_manager.h"
#include "town/town_fixture.h"

namespace {

using engine::GameObject;
using M = CityMissionManager::MissionType;
// The stored list behind the missions: ids 1 to 9 hold progress, id 10 the number of claims, and
// id 11 the claimed bits, with mission n at bit n - 1.
constexpr auto kList = ORMAccessMst::MstItemCategory::cityMission;

// Starts each test with a player whose reports count: tutorial at 21 and the list already opened.
// The manager and its widgets are wired by hand in Make(), while progress is written straight into
// the player's list, so a test can start at any point of the mission chain.
class CityMissionTest : public TownTest {
 protected:
  void SetUp() override {
    TownTest::SetUp();
    Levels({{1, 0, 1, 1, 1}, {2, 7, 1, 2, 1}});
    // Reads the list into the owner before a test touches it; later calls to the same loader serve
    // as the reload that proves a value was stored.
    owner->LoadItemCityList(kList);
    // Both this step and the flag below are needed for AddMissionProgress to count; tests of lost
    // progress overwrite them.
    owner->data.tutorial = 21;
    owner->data.isStartMission = true;
  }
  // The component is added first and the object then switched off, so a window starts closed and
  // an open one in a test is the manager's doing.
  static MessageWindow* Window(const char* name) {
    auto* go = GameObject::Create(name);
    auto* w = go->AddComponent<MessageWindow>();
    go->SetActive(false);
    return w;
  }
  template <class T>
  static T* Under(GameObject* parent, const char* name) {
    auto* go = GameObject::Create(name);
    go->transform().SetParent(&parent->transform());
    return go->AddComponent<T>();
  }
  static GameObject* Obj(GameObject* parent, const char* name) {
    auto* go = GameObject::Create(name);
    go->transform().SetParent(&parent->transform());
    return go;
  }
  // Builds the whole object tree a scene would supply and links it to a new manager. The creation
  // batch lasts until the return, so all links are set within it. Callers run Step() once before
  // they call Open().
  CityMissionManager* Make() {
    engine::CreationBatch batch;
    auto* go = GameObject::Create("CityMission");
    auto* m = go->AddComponent<CityMissionManager>();
    m->listWindow = Window("List");
    m->detailWindow = Window("Detail");
    m->rewardWindow = Window("Reward");
    m->allClearWindow = Window("AllClear");
    GameObject* grid = Obj(m->listWindow->gameObject(), "Grid");
    m->listGrid = grid->AddComponent<engine::ui::Grid>();
    GameObject* card = Obj(grid, "Card");
    // This card is the template, not a shown mission: Open() fills cityMissionItemList with nine
    // cards and leaves the template inactive. Front and back both hang under the rotate object, so
    // scaling that one object flips either face.
    auto* item = card->AddComponent<CityMissionItem>();
    item->rotateObject = Obj(card, "Rotate");
    item->frontObject = Obj(item->rotateObject.get(), "Front");
    item->backObject = Obj(item->rotateObject.get(), "Back");
    item->noticeObject = Obj(item->frontObject.get(), "Notice");
    item->missionSprite = Under<engine::ui::SpriteWidget>(item->frontObject.get(), "Icon");
    item->countLabel = Under<engine::ui::Label>(item->frontObject.get(), "Count");
    // The collider sits on the card itself and not on the front face, so hiding the front does not
    // disable it; a claimed card has to switch it off explicitly.
    item->buttonCollider = card->AddComponent<engine::BoxCollider2D>();
    item->cityMissionManager = m;
    m->cityMissionItemBase = item;
    m->headerButton = Obj(go, "HeaderButton");
    m->headerNotice = Obj(go, "HeaderNotice");
    m->rotateFilter = Obj(go, "Filter");
    m->rotateFilter->SetActive(false);
    GameObject* detail = m->detailWindow->gameObject();
    m->missionLabel = Under<engine::ui::Label>(detail, "Mission");
    m->missionSprite = Under<engine::ui::SpriteWidget>(detail, "Icon");
    m->countLabel = Under<engine::ui::Label>(detail, "Count");
    m->rewardSprites = {Under<engine::ui::SpriteWidget>(detail, "Reward")};
    m->rewardLabels = {Under<engine::ui::Label>(detail, "RewardNum")};
    m->buttonSprite = Under<engine::ui::SpriteWidget>(detail, "Button");
    m->buttonCollider = m->buttonSprite->gameObject()->AddComponent<engine::BoxCollider2D>();
    GameObject* all = m->allClearWindow->gameObject();
    m->allClearRewardSprite = Under<engine::ui::SpriteWidget>(all, "Reward");
    m->allClearRewardLabel = Under<engine::ui::Label>(all, "RewardNum");
    m->allClearButtonSprite = Under<engine::ui::SpriteWidget>(all, "Button");
    m->allClearButtonCollider =
        m->allClearButtonSprite->gameObject()->AddComponent<engine::BoxCollider2D>();
    return m;
  }
  // Finds the card of a mission among those the manager holds, so it is useful after Open() has
  // filled the list. Null when no card has the id, as for mission 10, which gets none.
  CityMissionItem* Card(CityMissionManager* m, int id) {
    for (const auto& c : m->cityMissionItemList)
      if (c && c->id() == id) return c.get();
    return nullptr;
  }
  int Progress(int id) { return owner->GetItemCityNum(kList, id); }
  void Set(int id, int value) { owner->SetItemCity(kList, id, value, false); }
  // Missions 1..n claimed with their needs met; mission 10 counts them.
  void Claimed(int n) {
    // Builds the claimed mask by hand: Claimed(8) gives bits 0 to 7, which is 255, with 8 in
    // mission 10; Claimed(9) gives 511 and 9. Each mission is also filled to its need, so the
    // record looks like one reached by real claims.
    int bits = 0;
    for (int id = 1; id <= n; ++id) {
      Set(id, CityMissionManager::GetCityMission(id)->needCount);
      bits |= 1 << (id - 1);
    }
    Set(11, bits);
    Set(10, n);
  }
};

// Pins the mission table, since stored progress and claim bits depend on these ids. Mission 10
// needs 9, one for each of the other missions. Id 11 gives null because it holds the claimed bits
// and is no mission.
TEST_F(CityMissionTest, TheListIsTheTenMissionsWithTheirRewards) {
  struct Row {
    int id, need, category, item, volume;
  } rows[] = {{1, 6, 1, 10, 500}, {2, 1, 11, 3, 1}, {3, 1, 1, 10, 1000}, {4, 7, 16, 5, 1},
              {5, 2, 12, 6, 1},   {6, 3, 15, 4, 1}, {7, 3, 5, 2, 1},     {8, 1, 5, 2, 1},
              {9, 1, 21, 7, 5},   {10, 9, 55, 9, 1}};
  ASSERT_EQ(CityMissionManager::CityMissionList().size(), 10u);
  for (const Row& r : rows) {
    const auto* m = CityMissionManager::GetCityMission(r.id);
    // Stops the test before a missing row would be dereferenced below.
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->needCount, r.need);
    EXPECT_EQ(m->rewardCategory, r.category);
    EXPECT_EQ(m->rewardItem, r.item);
    EXPECT_EQ(m->rewardVolume, r.volume);
  }
  EXPECT_EQ(CityMissionManager::GetCityMission(11), nullptr);
  // On a fresh record None and Received already count as received, while All does not, so a caller
  // cannot read a true result as proof that a reward was handed out.
  EXPECT_TRUE(CityMissionManager::CheckReceive(M::None));
  EXPECT_TRUE(CityMissionManager::CheckReceive(M::Received));
  EXPECT_FALSE(CityMissionManager::CheckReceive(M::All));
}

// Of the four cases the last alone has both the finished tutorial and the opened list, and it
// alone stores 1. Lost reports are not kept back for later.
TEST_F(CityMissionTest, ProgressDuringTheTutorialOrBeforeTheListWasOpenedIsLost) {
  struct Case {
    int tutorial;
    bool opened;
    int stored;
  } cases[] = {{20, true, 0}, {21, false, 0}, {0, false, 0}, {21, true, 1}};
  for (const Case& c : cases) {
    // Clears mission 2 so that no case can pass on a value left by another.
    Set(2, 0);
    owner->data.tutorial = c.tutorial;
    owner->data.isStartMission = c.opened;
    CityMissionManager::AddMissionProgress(M::BuyRestaurant, 1);
    EXPECT_EQ(Progress(2), c.stored) << c.tutorial << c.opened;
  }
}

TEST_F(CityMissionTest, TenHarvestsStopAtTheNeedAndTheCardShowsSixOfSix) {
  UINotice::SetNotice(UINoticeType::Mission, 0);
  // Five reports leave mission 1 at 5 of 6, so the notice must still be off; the sixth reaches the
  // need and raises it, and reports seven to ten change nothing.
  for (int k = 0; k < 5; ++k) CityMissionManager::AddMissionProgress(M::MakeFood, 1);
  EXPECT_EQ(UINotice::GetNotice(UINoticeType::Mission), 0);
  for (int k = 0; k < 5; ++k) CityMissionManager::AddMissionProgress(M::MakeFood, 1);
  EXPECT_EQ(Progress(1), 6);
  EXPECT_EQ(UINotice::GetNotice(UINoticeType::Mission), 1);
  // Replaces the list in memory with the stored one, so a count that was never saved would show up
  // here.
  owner->LoadItemCityList(kList);
  EXPECT_EQ(Progress(1), 6) << "saved";
  CityMissionManager* m = Make();
  Step();
  m->Open();
  // Nine and not ten: mission 10 has the all-clear window in place of a card.
  ASSERT_EQ(m->cityMissionItemList.size(), 9u);
  CityMissionItem* card = Card(m, 1);
  EXPECT_EQ(card->countLabel->text(), "6/6");
  EXPECT_TRUE(card->noticeObject->activeSelf());
  EXPECT_EQ(card->missionSprite->spriteName(), "icon_challenge_1");
  EXPECT_EQ(Card(m, 4)->countLabel->text(), "0/7");
  EXPECT_FALSE(Card(m, 4)->noticeObject->activeSelf());
  EXPECT_FALSE(m->cityMissionItemBase->gameObject()->activeSelf());
  EXPECT_TRUE(m->listWindow->IsOpen());
}

TEST_F(CityMissionTest, AReceivedMissionIgnoresReports) {
  Set(3, 1);
  // Bit 2 belongs to mission 3.
  Set(11, 1 << 2);
  CityMissionManager::AddMissionProgress(M::BuyDecoration, 1);
  EXPECT_EQ(Progress(3), 1);
  CityMissionManager* m = Make();
  Step();
  m->Open();
  CityMissionItem* card = Card(m, 3);
  EXPECT_TRUE(card->backObject->activeSelf());
  EXPECT_FALSE(card->frontObject->activeSelf());
  EXPECT_FALSE(card->buttonCollider->enabled());
  // Called directly, past the disabled collider, to show that OpenDetail itself refuses a claimed
  // mission.
  m->OpenDetail(CityMissionManager::GetCityMission(3));
  EXPECT_FALSE(m->detailWindow->IsOpen()) << "a received mission has no detail";
}

TEST_F(CityMissionTest, OpeningTheListNeedsTheFinishedTutorialAndMarksItOpened) {
  owner->data.isStartMission = false;
  owner->data.tutorial = 20;
  CityMissionManager* m = Make();
  Step();
  // The header notice is on while the list has not been opened yet, which draws the player to it.
  // A refused Open() at step 20 must leave the flag alone, since that flag also decides whether
  // reports count.
  EXPECT_TRUE(m->headerNotice->activeSelf());
  m->Open();
  EXPECT_FALSE(owner->data.isStartMission);
  EXPECT_FALSE(m->listWindow->IsOpen());
  owner->data.tutorial = 21;
  m->Open();
  EXPECT_TRUE(owner->data.isStartMission);
  EXPECT_FALSE(m->headerNotice->activeSelf());
}

TEST_F(CityMissionTest, TheDetailClaimsOnlyAReachedMission) {
  Set(4, 3);
  CityMissionManager* m = Make();
  Step();
  m->Open();
  m->OpenDetail(CityMissionManager::GetCityMission(4));
  EXPECT_TRUE(m->detailWindow->IsOpen());
  EXPECT_EQ(m->missionLabel->text(),
            LocalizationCustom::Get("ch4", LocalizationCustom::LocalizeType::Normal));
  EXPECT_EQ(m->countLabel->text(), "3/7");
  // The button picture tells the state: bt_4 for a need not reached, bt_1 for a reward ready to
  // claim, and bt_3 once it is claimed. The collider is enabled with bt_1 alone.
  EXPECT_EQ(m->buttonSprite->spriteName(), "bt_4");
  EXPECT_FALSE(m->buttonCollider->enabled());
  EXPECT_EQ(m->rewardLabels[0]->text(), "x1");
  Set(4, 7);
  // The detail is opened again so that it reads the new count, now 7 of 7.
  m->OpenDetail(CityMissionManager::GetCityMission(4));
  EXPECT_EQ(m->buttonSprite->spriteName(), "bt_1");
  EXPECT_TRUE(m->buttonCollider->enabled());
}

TEST_F(CityMissionTest, TheNinthClaimFlipsItsCardAndOpensTheAllClear) {
  // One claim short of the all-clear: eight are claimed and mission 9 has reached its need, so the
  // list opens without the all-clear window.
  Claimed(8);
  Set(9, 1);
  owner->data.diamondPoint = 10;
  owner->data.coinNum = 321;
  CityMissionManager* m = Make();
  Step();
  m->Open();
  EXPECT_FALSE(m->allClearWindow->IsOpen());
  m->OpenDetail(CityMissionManager::GetCityMission(9));
  m->GetReward();
  EXPECT_TRUE(CityMissionManager::CheckReceive(M::Login));
  // Mission 9 grants 5, so 10 becomes 15.
  EXPECT_EQ(owner->data.diamondPoint, 15);
  EXPECT_EQ(Progress(10), 9);
  EXPECT_EQ(m->buttonSprite->spriteName(), "bt_3");
  EXPECT_FALSE(m->buttonCollider->enabled());
  EXPECT_FALSE(m->detailWindow->IsOpen());
  EXPECT_TRUE(m->rewardWindow->IsOpen());
  // Remembers which card must flip once the reward window has ended; RotateItem() uses it up and
  // sets it back to 0.
  EXPECT_EQ(m->currentFinishId, 9);
  CityMissionItem* card = Card(m, 9);
  EXPECT_TRUE(card->frontObject->activeSelf()) << "the just-claimed card keeps its face";
  EXPECT_FALSE(card->noticeObject->activeSelf());
  // The log: category 103, the mission, the ninth claim, the level, coins, diamonds.
  const auto logs = SentTo("/history/insertUserItems");
  ASSERT_EQ(logs.size(), 1u);
  // The field names mislead: coin_type carries the claim count, coin_before the 321 coins, and
  // coin_after the diamonds. The 15 shows that the entry is written after the grant.
  for (const char* part : {"item_category=103", "item_id=9", "coin_type=9", "coin_before=321",
                           "coin_after=15", "user_state01=1", "app_ver=3"})
    EXPECT_NE(logs[0].find(part), std::string::npos) << part << " in " << logs[0];

  m->RotateItem();  // the reward window ended
  EXPECT_EQ(m->currentFinishId, 0);
  EXPECT_TRUE(m->rotateFilter->activeSelf());
  EXPECT_TRUE(card->rotating());
  Step(15);  // a quarter of the second
  // The width shrinks from 1 to 0 in the first half second and grows back in the second half, so
  // after 15 of 60 frames it is about 0.5.
  EXPECT_NEAR(card->rotateObject->transform().localScale().x, 0.5f, 0.05f);
  // Now 35 frames in, past the halfway frame 30, where the faces are swapped while the card has no
  // width.
  Step(20);
  EXPECT_TRUE(card->backObject->activeSelf()) << "turned over at the half";
  // At 65 frames the flip is over; its end lifts the filter and then the all-clear appears, as
  // mission 10 stands at 9 of 9.
  Step(30);
  EXPECT_FALSE(card->rotating());
  EXPECT_FLOAT_EQ(card->rotateObject->transform().localScale().x, 1);
  EXPECT_FALSE(m->rotateFilter->activeSelf());
  EXPECT_TRUE(m->allClearWindow->IsOpen());
  EXPECT_EQ(m->allClearButtonSprite->spriteName(), "bt_1");
  EXPECT_TRUE(m->allClearButtonCollider->enabled());
  EXPECT_EQ(m->allClearRewardLabel->text(), "x1");

  const int capacity = owner->data.catCapacityMission;
  // The same method claims the all-clear while its window is open. It grants one more cat place,
  // compared with the value read before, and takes the header button away.
  m->GetReward();  // the all-clear
  EXPECT_TRUE(CityMissionManager::CheckReceive(M::All));
  EXPECT_EQ(owner->data.catCapacityMission, capacity + 1);
  EXPECT_FALSE(m->listWindow->IsOpen());
  EXPECT_FALSE(m->allClearWindow->IsOpen());
  EXPECT_FALSE(m->headerButton->activeSelf());
  EXPECT_EQ(Progress(10), 9) << "the all-clear counts nothing";
  EXPECT_EQ(SentTo("/history/insertUserItems").size(), 2u);
  m->GetReward();
  EXPECT_EQ(owner->data.catCapacityMission, capacity + 1) << "never twice";
}

TEST_F(CityMissionTest, OpeningWithNineClaimedShowsTheAllClearAndAfterItsClaimBt3) {
  // With all nine claimed beforehand no card has to flip, so Open() itself brings up the all-clear
  // and the notice stays on until it is claimed.
  Claimed(9);
  CityMissionManager* m = Make();
  Step();
  m->Open();
  EXPECT_TRUE(m->allClearWindow->IsOpen());
  EXPECT_EQ(UINotice::GetNotice(UINoticeType::Mission), 1);
  m->GetReward();
  owner->LoadItemCityList(kList);
  EXPECT_TRUE(CityMissionManager::CheckReceive(M::All));
  // Run by hand because the claim closed the windows; it redraws the button from the reloaded
  // record.
  m->CheckAllClear();
  EXPECT_EQ(m->allClearButtonSprite->spriteName(), "bt_3");
  EXPECT_FALSE(m->allClearButtonCollider->enabled());
}

TEST_F(CityMissionTest, AClaimIsStoredWithItsGrant) {
  Set(2, 1);
  // Starts at zero so that the single point granted by mission 2 can be read off directly.
  owner->data.hammerPoint = 0;
  CityMissionManager* m = Make();
  Step();
  m->Open();
  m->OpenDetail(CityMissionManager::GetCityMission(2));
  m->GetReward();
  // The stored text holds the bit: a reload after a quit finds it claimed.
  owner->LoadItemCityList(kList);
  EXPECT_TRUE(CityMissionManager::CheckReceive(M::BuyRestaurant));
  EXPECT_EQ(owner->data.hammerPoint, 1);
}

}  // namespace
