// The post office: the four request slots, the choice box, sending a
// request and receiving the foods others sent.

#include "social/post_office_fixture.h"

namespace {

using Category = ORMAccessMst::MstItemCategory;

class PostOfficeTest : public PostOfficeFixture {};

TEST_F(PostOfficeTest, SlotCountAndOpenSlotsFollowTheSupportCount) {
  // slotCount is an index and open is a number of slots, so open is one higher: support 100 gives
  // index 2 and three open slots.
  struct Case {
    int supportNum, slotCount, open;
  };
  for (const Case& c :
       {Case{0, 1, 2}, Case{99, 1, 2}, Case{100, 2, 3}, Case{399, 2, 3}, Case{400, 3, 4}}) {
    EXPECT_EQ(RequestItemRow::GetSlotCount(c.supportNum), c.slotCount) << c.supportNum;
    owner->data.supportNum = c.supportNum;
    // Opening the window runs Init on the rows, which is what applies the new support count.
    post->OpenRequestWindow();
    int open = 0;
    for (const auto& row : post->requestItemList) open += row->lockFlag ? 0 : 1;
    EXPECT_EQ(open, c.open) << c.supportNum;
  }
}

TEST_F(PostOfficeTest, OnlyTheFirstLockedSlotShowsItsCondition) {
  owner->data.supportNum = 30;
  post->OpenRequestWindow();
  const auto& s = post->requestItemList;
  EXPECT_FALSE(On(s[2]->lockObject));
  EXPECT_TRUE(On(s[2]->conditionObject));
  // The third slot needs 100, and 100 - 30 leaves 70.
  EXPECT_EQ(s[2]->conditionLabel->text(), "70 more helps");
  EXPECT_TRUE(On(s[3]->lockObject));
  EXPECT_FALSE(On(s[3]->conditionObject));
  for (int i : {0, 1}) EXPECT_FALSE(On(s[i]->lockObject) || On(s[i]->conditionObject)) << i;
  // A locked slot ignores the tap.
  s[2]->Select();
  EXPECT_FALSE(post->currentRequestItem);
}

TEST_F(PostOfficeTest, TheChoiceBoxOffersTheFoodsOfOwnedRecipesFourToARow) {
  owner->SetItemCityList(Category::recipe, {1, 0, 1, 1});
  // Gives food 3 a stock of 7, which its box must show.
  owner->AddItemCity(Category::food, 3, 7, false);
  post->OpenRequestWindow();
  post->requestItemList[0]->Select();
  // Recipes 1, 3 and 4 owned: foods 1, 3 and 4 offered, 110 apart.
  ASSERT_EQ(post->requestBoxItemList.size(), 3u);
  // The second box holds food 3, since recipe 2 is not owned and leaves no gap.
  EXPECT_EQ(post->requestBoxItemList[1]->mstItem.id, 3);
  EXPECT_EQ(post->requestBoxItemList[1]->numLabel->text(), "7");
  // The third box has k = 2, so it stands 2 * 110 right of the template at -200.
  EXPECT_FLOAT_EQ(post->requestBoxItemList[2]->transform().localPosition().x, -200 + 220);
  EXPECT_FLOAT_EQ(post->requestBoxItemList[2]->transform().localPosition().y, 100);
  EXPECT_TRUE(On(post->requestBox));

  // Five foods: the fifth starts the second row.
  for (int id = 7; id <= 12; ++id) {
    Mst_Item food;
    food.id = id;
    food.category = int(Category::food);
    owner->mstItemList.push_back(food);
  }
  // The new items are only in the raw list so far; the lookups are rebuilt before Select uses
  // them.
  owner->LoadMstItemList();
  owner->LoadItemCityList();
  // The fifth recipe needs a fifth food. Item 5 is a recipe, so the added foods fill that place.
  owner->SetItemCityList(Category::recipe, {1, 1, 1, 1, 1});
  post->requestItemList[1]->Select();
  ASSERT_EQ(post->requestBoxItemList.size(), 5u);
  // For k = 4 the column is 4 % 4 = 0 and the row is 4 / 4 = 1, hence the template's x and one
  // step down.
  EXPECT_FLOAT_EQ(post->requestBoxItemList[4]->transform().localPosition().x, -200);
  EXPECT_FLOAT_EQ(post->requestBoxItemList[4]->transform().localPosition().y, 100 - 110);

  owner->SetItemCityList(Category::recipe, {0, 0, 0, 0, 0});
  post->requestItemList[0]->Select();
  EXPECT_TRUE(post->requestBoxItemList.empty());
}

TEST_F(PostOfficeTest, ARequestFromTheFourthSlotStartsItsCountdown) {
  // The fourth slot opens at exactly 400.
  owner->data.supportNum = 400;
  post->OpenRequestWindow();
  post->requestItemList[3]->Select();
  post->requestBoxItemList[0]->Click();
  EXPECT_EQ(owner->GetRequestItemData(3).mstId, 1);
  post->Request();
  StepUntil([&] { return !post->request; });
  const auto sent = game.server().RequestsTo("/Post/InsertRequest");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(Form(sent[0], "mstId"), "1");
  // Index 3 goes out as slot 4.
  EXPECT_EQ(Form(sent[0], "slotId"), "4");
  // Compared with a bound because the countdown may already have run for a few frames.
  EXPECT_GT(owner->GetRequestItemData(3).time, 21599.0f);
  EXPECT_FALSE(post->currentRequestItem);
  EXPECT_FALSE(On(post->requestBox));
  // The row's Update writes the time and shows the running mark, so one more frame is needed.
  Step();
  EXPECT_TRUE(On(post->requestItemList[3]->runningObject));
  // The seconds are left out, as they depend on how many frames have passed.
  EXPECT_EQ(post->requestItemList[3]->timeLabel->text().substr(0, 6), "05:59:");
  // Without a chosen food nothing is sent.
  post->requestItemList[0]->Select();
  post->Request();
  Settle(3);
  EXPECT_EQ(game.server().RequestsTo("/Post/InsertRequest").size(), 1u);
}

TEST_F(PostOfficeTest, AFailedRequestKeepsTheFoodWithoutACountdown) {
  game.server().ReplyStatus("/Post/InsertRequest", 500);
  post->OpenRequestWindow();
  post->requestItemList[1]->Select();
  // The second box is food 3, not food 2.
  post->requestBoxItemList[1]->Click();
  post->Request();
  StepUntil([&] { return !post->request; });
  EXPECT_EQ(owner->GetRequestItemData(1).mstId, 3);
  EXPECT_FLOAT_EQ(owner->GetRequestItemData(1).time, 0);
  EXPECT_TRUE(post->currentRequestItem);  // still chosen, can be sent again
  game.server().ReplyJson("/Post/InsertRequest", R"({"status":true})");
  // No new Select or Click: the slot and its food must have survived the failure.
  post->Request();
  StepUntil([&] { return !post->request; });
  EXPECT_GT(owner->GetRequestItemData(1).time, 0);
}

TEST_F(PostOfficeTest, ReceivedRowsAreLaidOut160Apart) {
  struct Case {
    int count;
    std::vector<float> x;
  };
  // Up to two rows are centred, starting at -80 * (count - 1). Three start at the template's -250
  // and go on by 160.
  for (const Case& c : {Case{1, {0}}, Case{2, {-80, 80}}, Case{3, {-250, -90, 70}}}) {
    PostManager::CheckList list;
    for (int i = 0; i < c.count; ++i) list.request.emplace_back(Got(1, i + 1));
    post->ApplyCheckRequest(list);
    EXPECT_EQ(RowX(), c.x) << c.count;
    EXPECT_TRUE(post->checkList->request.empty());
  }
}

TEST_F(PostOfficeTest, TwoReceiptsForOneSlotFreeItOnceAndAddBothFoods) {
  owner->SetRequestItemData(1, 2);
  // The float overload sets the countdown and the int overload above sets the food, so the slot
  // looks like a sent request.
  owner->SetRequestItemData(1, 100.0f);
  owner->SetRequestItemData(2, 4);
  PostManager::CheckList list;
  list.request = {Got(2, 2), std::nullopt, Got(3, 2), Got(99, 3)};  // 99: no such item
  post->ApplyCheckRequest(list);
  // The empty entry gets no row, but the unknown item does.
  EXPECT_EQ(post->requestGetItemList.size(), 3u);
  EXPECT_EQ(owner->GetItemCityNumFromItemId(2), 1);
  EXPECT_EQ(owner->GetItemCityNumFromItemId(3), 1);
  EXPECT_EQ(owner->GetRequestItemData(1).mstId, 0);
  EXPECT_FLOAT_EQ(owner->GetRequestItemData(1).time, 0);
  EXPECT_EQ(owner->GetRequestItemData(2).mstId, 0);  // freed though its food is unknown
  EXPECT_EQ(post->requestGetItemList[0]->icon->spriteName(), "item_2");
}

TEST_F(PostOfficeTest, TheMarkShowsForWaitingFoodsOrLetters) {
  // With the paper hook answering true, the mark depends only on the level and on what waits.
  social_links::Hooks().paperFlag = [](social_links::PaperTutorialType) { return true; };
  post->flagObject = engine::ui::CreateChild(ui, "Flag");
  post->letterButton = engine::ui::CreateChild(ui, "Letters");
  post->UpdateFlag();
  EXPECT_FALSE(On(post->flagObject));
  post->checkList = PostManager::CheckList{};
  // A letter alone, with no foods waiting, must be enough.
  post->checkList->letter.emplace_back(Got(0, 0));
  post->UpdateFlag();
  EXPECT_TRUE(On(post->flagObject));
  EXPECT_TRUE(On(post->letterButton));
  // The letter still waits, so only the level can hide the mark now.
  owner->data.trainingExp = 100;  // level 2
  post->UpdateFlag();
  EXPECT_FALSE(On(post->flagObject));
}

}  // namespace
