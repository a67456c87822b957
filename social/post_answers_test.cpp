// Answering other players' requests, thank-you letters, and two players
// trading a food through the game server.

#include "social/post_office_fixture.h"

namespace {

// Gives the post manager bare windows, labels and row templates of its own, so the answering code
// can be tested without the real scene.
class PostAnswerFixture : public PostOfficeFixture {
 protected:
  void SetUp() override {
    PostOfficeFixture::SetUp();
    // Windows start closed, so an open one later on is the work of the code under test.
    auto window = [&](const char* name) {
      auto* w = engine::ui::AddChild<MessageWindow>(ui, name);
      w->Close();
      return w;
    };
    post->receiveRequestWindow = window("List");
    post->confirmWindow = window("Confirm");
    post->noStockWindow = window("NoStock");
    post->noRequestWindow = window("NoRequest");
    post->successWindow = window("Success");
    post->letterWindow = window("Letters");
    // The loop runs over the addresses of the manager's fields, so the assignment fills the fields
    // themselves.
    for (auto* label :
         {&post->confirmTitleLabel, &post->confirmNumLabel, &post->errorLabel, &post->limitLabel,
          &post->greetingLabel, &post->coinTotalLabel, &post->diamondTotalLabel})
      *label = engine::ui::AddChild<engine::ui::Label>(ui, "Label");
    post->diamondObject = engine::ui::CreateChild(ui, "Diamond");
    auto* row = engine::ui::AddChild<ReceiveItem>(ui, "Row");
    // The rows are placed from here: a height other than 0 shows that the template's position is
    // taken into account.
    row->transform().set_localPosition({0, 200, 0});
    row->coinIcon = engine::ui::AddChild<engine::ui::SpriteWidget>(row->gameObject(), "Coin");
    // Off centre on purpose, so that the move to x = 0 for a row without diamonds can be seen.
    row->coinIcon->transform().set_localPosition({60, 0, 0});
    row->diamondIcon = engine::ui::AddChild<engine::ui::SpriteWidget>(row->gameObject(), "Dia");
    row->petIcon = engine::ui::AddChild<engine::ui::SpriteWidget>(row->gameObject(), "Pet");
    post->receiveItemBase = row;
    auto* letter = engine::ui::AddChild<LetterItem>(ui, "Letter");
    letter->nameLabel = engine::ui::AddChild<engine::ui::Label>(letter->gameObject(), "Name");
    post->letterItemBase = letter;
    owner->data.userName = "Aki";
  }
  // A request for one food. It brings diamonds unless a test passes 0, which selects the centred
  // coin.
  PostManager::ReceiveData Ask(int requestId, int mstId, int diamond = 1) {
    PostManager::ReceiveData d = Got(mstId, 1);
    d.requestId = requestId;
    d.coin = 100;
    d.diamond = diamond;
    return d;
  }
  // A letter without an item. The name follows from the id, so player 9 is P9.
  PostManager::ReceiveData Letter(int userId, int coin, int diamond) {
    PostManager::ReceiveData d = Got(0, 0);
    d.userId = userId;
    d.userName = std::string("P").append(std::to_string(userId));
    d.coin = coin;
    d.diamond = diamond;
    return d;
  }
  // Passing no limit stands for a reply without that field, which leaves the daily limit alone.
  static PostManager::CheckList Reply(int result, std::optional<std::vector<int>> limit) {
    PostManager::CheckList c;
    c.result = result;
    c.dailyLimit = std::move(limit);
    return c;
  }
};

class RequestAnswerTest : public PostAnswerFixture {};
class LettersTest : public PostAnswerFixture {};

// Starts from a stock of 2 and no answers given; only result 1 takes a food and raises both
// counters. Result 5 stands for codes the manager does not know, which must open nothing.
TEST_F(RequestAnswerTest, ResultsOfAnAnswer) {
  struct Case {
    int result;
    bool success, noRequest;
    std::string error;
    int supportNum, stock;
  };
  const std::string gone = LocalizationCustom::Get("801", LocalizationCustom::LocalizeType::Normal);
  for (const Case& c : {Case{0, false, true, "This request could not be found", 0, 2},
                        Case{1, true, false, "", 1, 1}, Case{2, false, true, gone, 0, 2},
                        Case{5, false, false, "", 0, 2}}) {
    // The cases share one player and one manager, so counters, stock, windows and error text are
    // reset before each.
    owner->data.supportNum = owner->data.dailySupportNum = 0;
    owner->SetItemCityFromItemId(2, 2, false);
    for (auto* w : {&post->successWindow, &post->noRequestWindow}) (*w)->Close();
    post->errorLabel->set_text("");
    PostManager::CheckList list;
    list.request = {Ask(8, 2)};
    post->ApplyRequestList(list);
    // ApplyExecuteRequest takes the food from the row remembered here; without this step the stock
    // would not change.
    post->receiveItemList[0]->Check();
    ASSERT_TRUE(post->currentReceiveItem);
    post->ApplyExecuteRequest(Reply(c.result, std::nullopt));
    EXPECT_EQ(post->successWindow->openFlag(), c.success) << c.result;
    EXPECT_EQ(post->noRequestWindow->openFlag(), c.noRequest) << c.result;
    EXPECT_EQ(post->errorLabel->text(), c.error) << c.result;
    EXPECT_EQ(owner->data.supportNum, c.supportNum) << c.result;
    EXPECT_EQ(owner->data.dailySupportNum, c.supportNum) << c.result;
    EXPECT_EQ(owner->GetItemCityNumFromItemId(2), c.stock) << c.result;
  }
}

// Two rows ask for food 3 while only one is in stock, so answering the first has to change what
// the second can do.
TEST_F(RequestAnswerTest, TheLastFoodAnsweredLeavesTheOtherRowsWithNone) {
  owner->SetItemCityFromItemId(3, 1, false);
  PostManager::CheckList list;
  // The empty entry must not become a row or leave a gap: three rows result, and the third sits
  // two steps of 110 below the template.
  list.request = {Ask(1, 3), std::nullopt, Ask(2, 3, 0), Ask(3, 1)};
  post->ApplyRequestList(list);
  ASSERT_EQ(post->receiveItemList.size(), 3u);
  EXPECT_FLOAT_EQ(post->receiveItemList[2]->transform().localPosition().y, 200 - 220);
  // Without diamonds the coin sits at the row's centre.
  EXPECT_FALSE(post->receiveItemList[1]->diamondIcon->gameObject()->activeSelf());
  EXPECT_FLOAT_EQ(post->receiveItemList[1]->coinIcon->transform().localPosition().x, 0);
  EXPECT_EQ(post->receiveItemList[0]->itemNum, 1);

  post->receiveItemList[0]->Check();
  EXPECT_EQ(post->confirmTitleLabel->text(), "Give this food to Bea?");
  EXPECT_EQ(post->confirmNumLabel->text(), "1");
  // The stock drops at once, but the remaining rows learn of it only in CloseReceiveRequest.
  post->ApplyExecuteRequest(Reply(1, std::nullopt));
  EXPECT_EQ(owner->GetItemCityNumFromItemId(3), 0);
  post->CloseReceiveRequest();
  // The answered row is gone, so index 0 now means the second request for food 3, moved up to the
  // template's place.
  ASSERT_EQ(post->receiveItemList.size(), 2u);
  EXPECT_FALSE(post->currentReceiveItem);
  EXPECT_FLOAT_EQ(post->receiveItemList[0]->transform().localPosition().y, 200);
  EXPECT_EQ(post->receiveItemList[0]->itemNum, 0);
  // The refreshed number is 0, so this check ends in the no-stock window instead of the
  // confirmation.
  post->receiveItemList[0]->Check();
  EXPECT_TRUE(post->noStockWindow->openFlag());
  EXPECT_FALSE(post->confirmWindow->openFlag() && post->currentReceiveItem);
}

TEST_F(RequestAnswerTest, TheDailyLimitComesFromTheListAtTheSlotCount) {
  // The limit label stays hidden and is not written without a reply in checkList, so an empty one
  // is put there.
  post->checkList = PostManager::CheckList{};
  owner->data.supportNum = 400;  // slot count 3
  // Slot count 3 picks the fourth entry, 10.
  post->ApplyRequestList(Reply(0, std::vector<int>{3, 3, 5, 10}));
  EXPECT_EQ(post->dailyLimit, 10);
  EXPECT_EQ(post->limitLabel->text(), "Helps left today: 10");  // English: no 772
  post->ApplyExecuteRequest(Reply(1, std::vector<int>{4, 4}));
  EXPECT_EQ(post->dailyLimit, 10);  // too short: kept
  // A limit of 0 switches to the text without a number.
  post->ApplyExecuteRequest(Reply(1, std::vector<int>{0, 0, 0, 0}));
  EXPECT_EQ(post->limitLabel->text(), "No more helps today");
  LocalizationCustom::SetLanguage("Japanese", LocalizationCustom::LocalizeType::Normal);
  post->dailyLimit = 2;
  // Setting dailyLimit alone does not touch the label; its text is written here, now with the
  // Japanese ending.
  post->UpdateLimitLabel();
  EXPECT_EQ(post->limitLabel->text(), "今日はあと2回");
}

// Checks what is sent: the food stock as item_count pairs under three keys, and slot count 2 for
// 100 answers given.
TEST_F(RequestAnswerTest, TheListRequestSendsTheFoodStockAndSlotCount) {
  owner->SetItemCityFromItemId(2, 3, false);
  owner->SetItemCityFromItemId(4, 5, false);
  owner->data.supportNum = 100;
  post->OpenReceiveRequestWindow();
  post->OpenReceiveRequestWindow();  // ignored while one runs
  // The flag drops when the reply is applied, which also opens the window checked at the end.
  StepUntil([&] { return !post->receiveRequest; });
  const auto sent = game.server().RequestsTo("/Post/GetRequestList");
  ASSERT_EQ(sent.size(), 1u);
  for (const char* key : {"fruit", "vegetables", "food"}) EXPECT_EQ(Form(sent[0], key), "4_5,2_3");
  EXPECT_EQ(Form(sent[0], "slotCount"), "2");
  EXPECT_TRUE(post->receiveRequestWindow->openFlag());
}

// Player 7 wrote twice, so three letters make two rows, yet the totals take in all of them: 100 +
// 50 + 100 coins and 1 + 0 + 2 diamonds.
TEST_F(LettersTest, OneRowPerSenderAndTheTotalsOfAllLetters) {
  const int diamonds = owner->data.diamondPoint, coins = owner->data.coinNum;
  PostManager::CheckList list;
  list.letter = {Letter(7, 100, 1), Letter(9, 50, 0), std::nullopt, Letter(7, 100, 2)};
  post->ApplyLetters(list);
  ASSERT_EQ(post->letterItemList.size(), 2u);
  EXPECT_EQ(post->letterItemList[1]->nameLabel->text(), "P9");
  // The second row lies one step of 80 below the template, although an empty entry and a repeated
  // sender were in the list.
  EXPECT_FLOAT_EQ(post->letterItemList[1]->transform().localPosition().y, -80);
  EXPECT_EQ(post->greetingLabel->text(), "Thank you, Aki!");
  EXPECT_EQ(post->coinTotalLabel->text(), "x250");
  EXPECT_EQ(post->diamondTotalLabel->text(), "x3");
  EXPECT_TRUE(post->diamondObject->activeSelf());
  EXPECT_EQ(owner->data.diamondPoint, diamonds + 3);
  EXPECT_EQ(owner->data.coinNum, coins + 250);
  EXPECT_TRUE(post->letterWindow->openFlag());
  // The reply is still there; only its letters were dropped once they had been paid out.
  EXPECT_TRUE(post->checkList->letter.empty());
}

// The coin total is written even when it is 0, while the diamond total is hidden.
TEST_F(LettersTest, NoDiamondsHideTheirTotalAndNoLettersOpenNothing) {
  const int diamonds = owner->data.diamondPoint;
  PostManager::CheckList list;
  list.letter = {Letter(7, 0, 0)};
  post->ApplyLetters(list);
  EXPECT_FALSE(post->diamondObject->activeSelf());
  EXPECT_EQ(post->coinTotalLabel->text(), "x0");
  EXPECT_EQ(owner->data.diamondPoint, diamonds);
  // Closed by hand, so that the check below tells whether the empty reply opens it again.
  post->letterWindow->Close();
  post->ApplyLetters(PostManager::CheckList{});
  EXPECT_FALSE(post->letterWindow->openFlag());
}

// A asks for a food, B answers, A receives it and B reads A's letter.
class TwoPlayersPostTest : public PostAnswerFixture {};

// One manager and one set of save data play both players. Changing deviceId decides whom the
// server sees, so the stock is set by hand at each change of player.
TEST_F(TwoPlayersPostTest, AFoodTravelsAndTheHelperIsThanked) {
  const std::string a = Global::deviceId, b = Register("Bea");
  post->OpenRequestWindow();
  // Picks the first request slot, then the food to ask for in it.
  post->requestItemList[0]->Select();
  post->requestBoxItemList[1]->Click();  // food 3
  post->Request();
  StepUntil([&] { return !post->request; });

  Global::deviceId = b;
  // B starts with two of the food, so giving one away must leave 1.
  owner->SetItemCityFromItemId(3, 2, false);
  post->OpenReceiveRequestWindow();
  StepUntil([&] { return !post->receiveRequest; });
  ASSERT_EQ(post->receiveItemList.size(), 1u);
  EXPECT_EQ(post->receiveItemList[0]->receiveData.userName, "Me");
  post->receiveItemList[0]->Check();
  // Here the answer goes through the server, unlike the tests above that apply a reply directly;
  // this is what makes the food and the letter available later.
  post->ReceiveOK();
  StepUntil([&] { return !post->recieveOk; });
  EXPECT_TRUE(post->successWindow->openFlag());
  EXPECT_EQ(owner->data.supportNum, 1);
  EXPECT_EQ(owner->GetItemCityNumFromItemId(3), 1);
  post->CloseReceiveRequest();

  Global::deviceId = a;
  // Back to 0 for A, since the save data still hold B's stock. The 1 found afterwards is therefore
  // the food B gave.
  owner->SetItemCityFromItemId(3, 0, false);
  post->Click();
  StepUntil([&] { return !post->checkRequest; });
  EXPECT_EQ(owner->GetItemCityNumFromItemId(3), 1);
  // Receiving the food also frees the request slot: item 0 means nothing is asked for.
  EXPECT_EQ(owner->GetRequestItemData(0).mstId, 0);
  ASSERT_EQ(post->requestGetItemList.size(), 1u);
  EXPECT_EQ(post->requestGetItemList[0]->receiveData.userName, "Bea");

  Global::deviceId = b;
  // Read only now, because the steps played as A use the same save data and could have changed the
  // totals.
  const int coins = owner->data.coinNum, diamonds = owner->data.diamondPoint;
  post->OpenThankYouWindow();
  StepUntil([&] { return !post->checkLetter; });
  ASSERT_EQ(post->letterItemList.size(), 1u);
  EXPECT_EQ(post->letterItemList[0]->nameLabel->text(), "Me");
  EXPECT_EQ(owner->data.coinNum, coins + 100);
  EXPECT_EQ(owner->data.diamondPoint, diamonds + 1);
}

}  // namespace
