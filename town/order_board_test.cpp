// The order board: its cards and their wishes, the pet's order window with
// its rows, rewards and receive button, the go box and the receipt.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/ui_root.h"
#include "town/animal_order_item.h"
#include "town/building_fixture.h"
#include "town/order_board_item.h"
#include "town/order_board_links.h"
#include "town/order_board_scene.h"
#include "town/order_manager.h"

namespace {

using T = OrderManager::OrderType;

// Runs the real board over a test database. Tests insert pet and order rows directly, call the
// same methods the buttons call, then read the widgets or the stored rows. The board is built
// without pets or a level-up manager and stays unopened until a test opens it.
class OrderBoardTest : public BuildingTest {
 protected:
  void SetUp() override {
    BuildingTest::SetUp();
    Levels({{1, 0, 1, 1, 1}, {2, 100, 1, 1, 1}});
    owner->data.extensionFloor = "1";
    Master(BC::kitchen, 1);
    engine::GameObject* ui = engine::ui::UiRoot::Create()->gameObject();
    board = order_board_scene::Build(ui, nullptr, nullptr);
    Step();
  }
  // `identity` lands in state03, the column the receipt reads to pick which pet gets the love. The
  // reload lets the owner's loaded cats include the new row.
  void Pet(int kind, int identity = 0) {
    access->InsertDataItem(Cat::Cat, kind, 0, 0, 0, identity, 0, 0, 0, 0, 0, 0, 0, std::nullopt);
    owner->LoadUserCat();
  }
  // Inserts one open order row; rows with the same group form one order. The default reward text
  // means ten of item 1000, which is paid as coins.
  void Task(int group, int index, int kind, T type, int target, int need, int progress = 0,
            int exp = 0, int love = 1, const char* reward = "1000_10") {
    access->InsertDataItem(Cat::Order, group, 0, index, kind, int(type), target, need, progress,
                           exp, 0, love, 0, std::string(reward));
  }
  // Reads the table afresh, so a test sees what was stored and not the copy the board holds.
  std::vector<Tbl_User_Item> Group(int group) {
    std::vector<Tbl_User_Item> out;
    for (const auto& r : OrderManager::AllOrders())
      if (r.item_id == group) out.push_back(r);
    return out;
  }
  OrderItem* CardAt(size_t i) { return board->orderItemList.at(i).get(); }
  // The active cards in board order. All five cards always exist, so visibility is what tells how
  // many are in use.
  std::vector<OrderItem*> Shown() {
    std::vector<OrderItem*> out;
    for (const auto& c : board->orderItemList)
      if (c->gameObject()->activeSelf()) out.push_back(c.get());
    return out;
  }
  static std::string Sprite(const char* name) { return OrderManager::SpriteName(name); }
  OrderManager* board = nullptr;
};

// Checks the icon places first as plain numbers, then through an opened board.
TEST_F(OrderBoardTest, WishIconsSitByTheNumberOfRows) {
  struct Case {
    int i, n;
    float x, y;
  };
  // Three icons lie on a circle of radius 40, 120 degrees apart, from the bottom one. Here s is
  // about -34.64, so icon 1 is at the upper left and icon 2 at the upper right, both at y 20.
  const float s = 40 * std::sin(300 * 3.14159265f / 180);
  const Case cases[] = {{0, 1, 0, 0},   {0, 2, -40, 0}, {1, 2, 40, 0},
                        {0, 3, 0, -40}, {1, 3, s, 20},  {2, 3, -s, 20}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.i << " of " << c.n);
    const engine::Vector3 p = OrderItem::HopeIconPos(c.i, c.n);
    EXPECT_NEAR(p.x, c.x, 1e-3);
    EXPECT_NEAR(p.y, c.y, 1e-3);
  }
  Pet(3);
  Task(1, 0, 3, T::Care, 1, 1);
  Task(1, 1, 3, T::Cooking, 12, 1);
  Task(1, 2, 3, T::Puzzle, -1, 1);
  board->Open();
  OrderItem* card = CardAt(0);
  // Stops here if another order took the card, since the checks below would then read the wrong
  // icons.
  ASSERT_EQ(card->groupId, 1);
  const char* sprites[] = {"bt_detail_tab_1_1", "bt_detail_tab_2_1", "order_puzzle"};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(card->hopeIcons[size_t(i)]->spriteName(), Sprite(sprites[i]));
    EXPECT_TRUE(card->hopeIcons[size_t(i)]->gameObject()->activeSelf());
  }
  EXPECT_NEAR(card->hopeIcons[0]->transform().localPosition().y, -40, 1e-3);
  EXPECT_EQ(card->buttonSprite->spriteName(), Sprite("bt_2"));
  EXPECT_FALSE(card->noticeSprite->gameObject()->activeSelf());
}

// An unmet count starts pink and turns white at the slash; a met count has no pink tag. Going past
// the need is shown as it is, 3 of 2, without clamping.
TEST_F(OrderBoardTest, CountsArePinkUntilMet) {
  EXPECT_EQ(AnimalOrderItem::CountText(1, 1), "1[FFFFFF]/1");
  EXPECT_EQ(AnimalOrderItem::CountText(0, 1), "[FFBDBD]0[FFFFFF]/1");
  EXPECT_EQ(AnimalOrderItem::CountText(3, 2), "3[FFFFFF]/2");
}

// With no pets in the house the board still makes one order, for the fallback kind 1.
TEST_F(OrderBoardTest, OneCardWithoutPetsAndOnePerHousePet) {
  board->Open();
  ASSERT_EQ(Shown().size(), 1u);
  EXPECT_EQ(Shown()[0]->orderList.at(0).state02, 1);  // made for kind 1
  EXPECT_TRUE(board->orderWindow->IsOpen());
  // Six pets compete for five cards. Each new order takes the first pet without an open one, so
  // kinds 2 to 6 are served and 7 waits. The earlier order for kind 1 drops out, as no such pet
  // lives in the house.
  for (int kind : {2, 3, 4, 5, 6, 7}) Pet(kind);
  board->Open();
  EXPECT_EQ(Shown().size(), 5u);  // five cards
  std::vector<int> kinds;
  for (OrderItem* c : Shown()) kinds.push_back(c->orderList.at(0).state02);
  EXPECT_EQ(kinds, (std::vector<int>{2, 3, 4, 5, 6}));
}

// Three icons show: exp, love and one item. They are centred with a gap of 90 in the order window
// (index 0) and 120 in the receipt (index 1).
TEST_F(OrderBoardTest, RewardIconsAreSpacedNinetyThenOneHundredTwenty) {
  Pet(3);
  Task(1, 0, 3, T::Care, 1, 1, 0, 5, 1, "1000_10");
  board->Open();
  CardAt(0)->ClickOrder();
  ASSERT_EQ(board->expSprite.size(), 2u);
  const float expected[2][3] = {{-90, 0, 90}, {-120, 0, 120}};
  for (size_t d = 0; d < 2; ++d) {
    SCOPED_TRACE(d);
    EXPECT_FLOAT_EQ(board->expSprite[d]->transform().localPosition().x, expected[d][0]);
    EXPECT_FLOAT_EQ(board->loveSprite[d]->transform().localPosition().x, expected[d][1]);
    EXPECT_FLOAT_EQ(board->rewarditemSprite1[d]->transform().localPosition().x, expected[d][2]);
    // The reward text holds a single pair, so the second item icon is hidden.
    EXPECT_FALSE(board->rewarditemSprite2[d]->gameObject()->activeSelf());
    EXPECT_EQ(board->expNum[d]->text(), "x5");
    EXPECT_EQ(board->rewarditemNum1[d]->text(), "x10");
    EXPECT_EQ(board->rewarditemSprite1[d]->spriteName(), Sprite("coin"));
  }
}

// Row 0 is met and row 1 stands at 1 of 2, so one unmet row is enough to hold the button back.
TEST_F(OrderBoardTest, ReceiveButtonIsDarkWhileARowIsUnmet) {
  Pet(3);
  Task(1, 0, 3, T::Care, 1, 1, 1);
  Task(1, 1, 3, T::Cooking, 12, 2, 1);
  board->Open();
  CardAt(0)->ClickOrder();
  EXPECT_EQ(board->receiveButtonSprite->spriteName(), Sprite("bt_3"));
  EXPECT_FALSE(board->receiveButtonCollider->enabled());
  EXPECT_EQ(board->animalOrderItemList[1]->num->text(), "[FFBDBD]1[FFFFFF]/2");
  EXPECT_TRUE(board->animalOrderItemList[1]->goButton->activeSelf());
  EXPECT_FALSE(board->animalOrderItemList[2]->gameObject()->activeSelf());  // no third row
  // Brings the cooking row to 2 of 2 in the table. The pet kind can be -1 because only care tasks
  // compare it, and the last -1 lets any group match.
  OrderManager::OrderAddProgress(T::Cooking, 12, 1, false, -1, -1);
  Step(40);  // the open window keeps the rows it read
  EXPECT_EQ(board->receiveButtonSprite->spriteName(), Sprite("bt_3"));
  board->Open();  // the rebuild reads the rows again; the met card opens
  Step(30);
  EXPECT_EQ(board->receiveButtonSprite->spriteName(), Sprite("bt_1"));
  EXPECT_TRUE(board->receiveButtonCollider->enabled());
  EXPECT_TRUE(board->animalOrderItemList[1]->completionMark->activeSelf());
}

TEST_F(OrderBoardTest, OnlyCropAndCookingTasksOfferDiamonds) {
  struct Case {
    T type;
    bool charge;
    const char* picture;
  };
  const Case cases[] = {{T::Care, false, "pict_order_2"},
                        {T::Funiture, false, "pict_order_4"},
                        {T::Puzzle, false, "pict_order_5"},
                        {T::Plant, true, nullptr},
                        {T::Cooking, true, nullptr}};
  Pet(3);
  int group = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.type));
    // A new group id per case makes Group(group)[0] the row just inserted.
    ++group;
    Task(group, 0, 3, c.type, c.type == T::Care ? 1 : 2, 1);
    AnimalOrderItem* row = board->animalOrderItemList[0].get();
    row->Init(0, &Group(group)[0], 0);
    // A marker name: crop and cooking cases must leave it alone, the others must replace it with
    // their own picture.
    board->createGoSprite->set_spriteName("before");
    board->ClickGo(0, row);
    EXPECT_EQ(board->chargeButton->activeSelf(), c.charge);
    EXPECT_EQ(board->diamondNum, c.charge ? 100 : 0);
    if (c.charge) {
      EXPECT_EQ(board->chargeButtonText->text(), "100");
    }
    EXPECT_EQ(board->createGoSprite->spriteName(), c.picture ? Sprite(c.picture) : "before");
    db.Execute("DELETE FROM Tbl_User_Item WHERE category_id = 7");
  }
}

// Row 0 is already met, so filling row 1 completes the order and lights the receive button.
TEST_F(OrderBoardTest, DiamondCompletionMeetsTheRowAndTakesOneHundred) {
  Pet(3);
  Task(1, 0, 3, T::Care, 1, 1, 1);
  Task(1, 1, 3, T::Cooking, 2, 3);
  board->Open();
  CardAt(0)->ClickOrder();
  // Choosing the row comes first: ChargeComplete works on the row and the price of 100 that this
  // click set.
  board->ClickGo(1, board->animalOrderItemList[1].get());
  // One short of the price, so both the row and the diamonds must stay as they were. With 150 the
  // row jumps from 0 to its need of 3 and 50 diamonds remain.
  owner->data.diamondPoint = 99;
  board->ChargeComplete();  // short: nothing changes
  EXPECT_EQ(Group(1)[1].state06, 0);
  EXPECT_EQ(owner->data.diamondPoint, 99);
  owner->data.diamondPoint = 150;
  board->ChargeComplete();
  EXPECT_EQ(Group(1)[1].state06, 3);
  EXPECT_EQ(owner->data.diamondPoint, 50);
  EXPECT_EQ(board->receiveButtonSprite->spriteName(), Sprite("bt_1"));
}

// Follows one order from receipt to refill, with a single pet so that the next order has to be for
// the same one.
TEST_F(OrderBoardTest, ReceivingRefillsTheCardAndOpensItsNextOrder) {
  Pet(3);
  Task(1, 0, 3, T::Care, 1, 1, 1);
  board->Open();  // the met card opens by itself
  ASSERT_TRUE(board->animalOrderWindow->IsOpen());
  ASSERT_EQ(board->currentTblOrder.at(0).item_id, 1);
  const int coins = owner->data.coinNum;
  board->GetReward();
  EXPECT_EQ(owner->data.coinNum, coins + 10);
  // No order was received before, so the first receipt gets serial 1.
  EXPECT_EQ(Group(1)[0].use_flag, 1);
  EXPECT_TRUE(board->receiveWindow->IsOpen());
  Step(30);
  board->GetReward();  // still on screen: grants nothing more
  EXPECT_EQ(owner->data.coinNum, coins + 10);
  board->CloseReceiveWindow();
  Step(60);
  OrderItem* card = CardAt(0);
  // The next group id is the highest one plus one, and it appears on the same card.
  EXPECT_EQ(card->groupId, 2);
  EXPECT_TRUE(card->gameObject()->activeSelf());
  EXPECT_EQ(board->currentTblOrder.at(0).item_id, 2);
  EXPECT_TRUE(board->animalOrderWindow->IsOpen());
  EXPECT_EQ(Shown().size(), 1u);
}

// One care row is clicked twice with different houses, then a furniture row once; the recorded
// hook calls show which route each click took.
TEST_F(OrderBoardTest, GoRoutesOpenTheShopOrTheCareChoice) {
  std::vector<int> shops, cares;
  // These hooks hold references to the local vectors, so they must not run after the test body
  // ends.
  order_board_links::Hooks().openShopWindow = [&](int c) { shops.push_back(c); };
  order_board_links::Hooks().openCareSelectWindow = [&](int k) { cares.push_back(k); };
  Pet(3);
  Task(1, 0, 3, T::Care, 1, 1);
  Task(2, 0, 3, T::Funiture, -1, 1);
  AnimalOrderItem* row = board->animalOrderItemList[0].get();
  row->Init(0, &Group(1)[0], 0);
  row->ClickCreateGo();  // no kitchen owned: the shop on kitchens
  Row(Cat::Kitchen, 1, 0, 0, 39, 20);
  owner->AddBuildingItem(Cat::Kitchen, 1, 0, 0, 0, 0, 0);
  row->ClickCreateGo();  // an idle kitchen: the care choice
  row->Init(0, &Group(2)[0], 0);
  row->ClickCreateGo();
  // The first and third clicks open the shop, on different categories; the second opens the care
  // choice and adds nothing here.
  EXPECT_EQ(shops, (std::vector<int>{42, 45}));
  EXPECT_EQ(cares, (std::vector<int>{1}));
}

}  // namespace
