// The collection wheel: owned collectibles and fallbacks, the cumulative
// percentage draw, the logged chance and a list without a price row.

#include <gtest/gtest.h>

#include "engine/core/random.h"
#include "engine/ui/ui_root.h"
#include "shop/collection_roulette.h"
#include "shop/roulette_scenes.h"
#include "shop/shop_fixture.h"
#include "shop/shop_links.h"

namespace {

// A seeded draw, no collectible owned.
class WheelTest : public ShopTest {
 protected:
  void SetUp() override {
    ShopTest::SetUp();
    RegisterShopLinks();
    // A fixed seed makes the draws repeat from run to run, so the spin test lands on the same
    // sector each time.
    engine::Random::Seed(5);
    owner->collectionNumList.assign(44, 0);
  }
};

// The wheel alone on its board. Most tests call CreateTarget and then set targetNo and pieceListNo
// by hand, which stands for a finished draw without waiting for a spin.
class CollectionWheelTest : public WheelTest {
 protected:
  void SetUp() override {
    WheelTest::SetUp();
    auto* ui = engine::ui::UiRoot::Create();
    wheel = engine::ui::CreateChild(ui->gameObject(), "CollectionRoulette")
                ->AddComponent<CollectionRoulette>();
    BuildWheelBoard(ui->gameObject(), wheel);
  }
  // Takes collectible ids, which count from 1, while the list counts from 0: id 6 sets entry 5.
  // Entries set by an earlier call stay set.
  void Own(std::initializer_list<int> collectibles) {
    for (int k : collectibles) owner->collectionNumList[size_t(k - 1)] = 1;
  }
  // Looks a sector up by its key, since its place in the list can differ when keys are missing.
  // The pointer goes into categoryList, so fetch it again after each CreateTarget.
  const CollectionRoulette::Category* Sector(int key) const {
    for (const auto& c : wheel->categoryList)
      if (c.p_id == key) return &c;
    return nullptr;
  }
  CollectionRoulette* wheel = nullptr;
};

TEST_F(CollectionWheelTest, TheBuiltInListMakesEightSectorsAddingUpTo100) {
  ASSERT_EQ(CollectionRoulette::DefaultList().size(), 32u);
  wheel->CreateTarget(1);
  ASSERT_EQ(wheel->categoryList.size(), 8u);
  float sum = 0;
  for (int key = 1; key <= 8; ++key) {
    ASSERT_TRUE(Sector(key)) << key;
    sum += Sector(key)->percentage;
  }
  // The comparison is exact, so the built-in percentages have to add up without a rounding error.
  EXPECT_EQ(sum, 100);
  EXPECT_EQ(Sector(1)->itemId, (std::vector<int>{5, 6, 7, 8, 21, 22}));
}

TEST_F(CollectionWheelTest, OwnedCollectiblesLeaveTheirSectorOrHandItToItsFallback) {
  Own({6});
  wheel->CreateTarget(1);
  EXPECT_EQ(Sector(1)->itemId, (std::vector<int>{5, 7, 8, 21, 22}));
  // The weight of 6 leaves together with its id, because p_weight and itemId are read by the same
  // index. The others keep their weights and now add up to 75, not 100.
  EXPECT_EQ(Sector(1)->p_weight, (std::vector<int>{30, 15, 10, 10, 10}));

  // Collectible 6 is still owned from above, so these five empty the sector.
  Own({5, 7, 8, 21, 22});
  wheel->CreateTarget(1);
  const auto* one = Sector(1);
  ASSERT_TRUE(one);
  EXPECT_EQ(one->id, 16) << "the fallback row";
  EXPECT_EQ(one->category, (std::vector<int>{int(Cat::Diamond)}));
  EXPECT_EQ(one->itemNum, (std::vector<int>{1}));
  // The fallback takes over the sector's 5 %, so the wheel still adds up to 100.
  EXPECT_EQ(one->percentage, 5);
  EXPECT_EQ(wheel->categoryList.front().p_id, 1) << "sorted by key";
}

TEST_F(CollectionWheelTest, AFallbackOfAnotherWheelFillsAMissingSectorAndKeyZeroIsNoPrize) {
  using Row = CollectionRoulette::RouletteList;
  // A piece_id of 0 marks the price row, and a negative one a fallback for the key of the same
  // size. Row 2 (-1) therefore fills key 1, which has no row of its own, while row 3 (-2) is
  // passed over because row 1 already supplies key 2.
  CollectionRoulette::roulette_list() = {
      Row{0, 1, 0, -1, "price", 300, 1, -1, -1}, Row{1, 1, 2, 1, "", 60, 1, -1, 50},
      Row{2, 7, -1, -1, "", 40, 21, -1, 1}, Row{3, 7, -2, -1, "", 10, 21, -1, 9}};
  wheel->CreateTarget(1);
  ASSERT_EQ(wheel->categoryList.size(), 2u);
  EXPECT_EQ(wheel->categoryList[0].p_id, 1);
  EXPECT_EQ(wheel->categoryList[0].id, 2);
  EXPECT_EQ(wheel->categoryList[1].itemNum, (std::vector<int>{50})) << "key 2 keeps its own row";
}

TEST_F(CollectionWheelTest, OneNumberDrawsTheSectorByRunningSum) {
  wheel->CreateTarget(1);
  struct Case {
    float r;
    std::optional<int> sector;
  };
  // The first two sectors have 5 % and 45 %, so their running sums are 5 and 50. 4.9 stays in
  // sector 0 and 49.9 in sector 1; 50 does not lie below the sum 50 and moves on to sector 2.
  const Case cases[] = {{0, 0},     {4.9f, 0},   {49.9f, 1},         {50, 2},
                        {91.5f, 6}, {99.99f, 7}, {100, std::nullopt}};
  for (const Case& c : cases) EXPECT_EQ(wheel->SectorFor(c.r), c.sector) << c.r;
}

TEST_F(CollectionWheelTest, TheLogCarriesTheChanceInThousandths) {
  wheel->CreateTarget(1);
  // Starting from no coins makes the final balance equal to the prize.
  owner->data.coinNum = 0;
  wheel->targetNo = 1;  // 150 coins, 45 %
  wheel->pieceListNo = 0;
  EXPECT_EQ(wheel->Chance(), 450);
  wheel->GetItem(false);
  EXPECT_EQ(owner->data.coinNum, 150);
  // The fifth field is the chance checked above, 450 for 45 %.
  EXPECT_EQ(ItemLogs(1).back().form, LogForm("1", "5", "-1", "5", "450", "300", "150", "150", "1"));
  wheel->targetNo = 0;  // collectible 5, weight 30 of 100 in a 5 % sector
  wheel->pieceListNo = 0;
  // 30 of 100 within 5 % is 1.5 %, which is 15 thousandths.
  EXPECT_EQ(wheel->Chance(), 15);
}

TEST_F(CollectionWheelTest, PercentagesAllZeroGiveChanceZero) {
  using Row = CollectionRoulette::RouletteList;
  // The wheel's single sector has weight 0, so the percentages add up to 0 and there is no share
  // to work out.
  CollectionRoulette::roulette_list() = {Row{1, 1, 1, 1, "", 0, 1, -1, 5}};
  wheel->CreateTarget(1);
  wheel->targetNo = 0;
  EXPECT_EQ(wheel->Chance(), 0);
}

TEST_F(CollectionWheelTest, TheSpinLandsOnTheDrawnSectorAndGrantsItsPrize) {
  wheel->TouchStart();
  // The loops are bounded so that a wheel that never settles fails the check after them instead of
  // hanging the run.
  for (int i = 0; i < 400 && !wheel->rouletteOkFlag; ++i) Step();
  ASSERT_TRUE(wheel->rouletteOkFlag);
  wheel->CatStart();
  for (int i = 0; i < 2000 && wheel->RouletteFlag; ++i) Step();
  ASSERT_FALSE(wheel->RouletteFlag);
  // Works back from the angle at which the board rests to the sector under the pointer. This ties
  // the picture the player sees to targetNo, from which the prize is granted.
  const float a = wheel->board->transform().localEulerAngles().z;
  const int n = int(wheel->categoryList.size());
  const float d = roulette::PointerFraction(a);
  EXPECT_EQ(wheel->targetNo, roulette::SectorAt(d, roulette::SectorStarts(n)));
  EXPECT_TRUE(wheel->getItemWindow->IsOpen());
  EXPECT_EQ(ItemLogs(1).size(), 1u);
}

TEST_F(CollectionWheelTest, AListWithoutAPriceRowLeavesTheBuyButtonInert) {
  using Row = CollectionRoulette::RouletteList;
  // This row has piece_id 1 and the list has none with 0, so no price can be found.
  CollectionRoulette::roulette_list() = {Row{1, 1, 1, 1, "", 100, 1, -1, 5}};
  auto* buy = Button(Type::CollectionGacha);
  wheel->collectionRouletteButton = buy;
  wheel->priceLabel =
      engine::ui::CreateChild(wheel->gameObject(), "Price")->AddComponent<engine::ui::Label>();
  // A marker text: if it is still there afterwards, UpdateGachaPrice did not touch the label.
  wheel->priceLabel->set_text("scene");
  wheel->UpdateGachaPrice();
  EXPECT_FALSE(wheel->LoadGachaPriceFlag);
  EXPECT_EQ(wheel->priceLabel->text(), "scene");
  const int coins = owner->data.coinNum;
  wheel->OpenCollectionRouletteWindow();
  EXPECT_EQ(owner->data.coinNum, coins);

  // The same wheel finds its price once the list has one, so an earlier miss does not stick.
  CollectionRoulette::roulette_list() = CollectionRoulette::DefaultList();
  wheel->UpdateGachaPrice();
  EXPECT_EQ(wheel->priceLabel->text(), "x300");
  EXPECT_EQ(CollectionRoulette::PayItem(), 1);
}

TEST_F(CollectionWheelTest, TheShareTextEndsWithTheStoreLinksAndTheTag) {
  const std::string text = CollectionRoulette::ShareText();
  EXPECT_NE(text.find("\n\nAndroid\n"), std::string::npos);
  EXPECT_NE(text.find("\n\niOS\n"), std::string::npos);
  // Two line breaks and the 13 characters of the tag make 15.
  EXPECT_EQ(text.substr(text.size() - 15), "\n\n#pelorin_game");
}

// The house's collection wheel with its result window and share button.
class CollectionWheelResultTest : public WheelTest {
 protected:
  void SetUp() override {
    WheelTest::SetUp();
    using Row = CollectionRoulette::RouletteList;
    // Wheels 1 and 2 get one sector of 100 % each, so index 0 is valid for both the sector and the
    // prize in ResultOf.
    CollectionRoulette::roulette_list() = {Row{0, 1, 0, -1, "", 300, 1, -1, -1},
                                           Row{1, 1, 1, 1, "", 100, 1, -1, 150},
                                           Row{2, 2, 1, 1, "", 100, 1, -1, 500}};
    BuildCollectionRouletteWindows(engine::ui::UiRoot::Create()->gameObject());
    wheel = engine::FindObjectOfType<CollectionRoulette>();
    ASSERT_TRUE(wheel && wheel->tweetButton && wheel->getItemWindow);
    engine::Transform* ok = wheel->getItemWindow->window->transform().Find("OkButton");
    ASSERT_TRUE(ok);
    okButton = ok->gameObject();
    wheel->TouchStart();  // the wheel's panel shows
  }
  // The prize of `wheelId`'s only sector shown in the result window.
  void ResultOf(int wheelId) {
    // Skips the spin and goes straight to the result. CreateTarget also records which wheel was
    // built, and that decides whether the share button shows.
    wheel->CreateTarget(wheelId);
    wheel->targetNo = 0;
    wheel->pieceListNo = 0;
    wheel->EnterItem();
    Step();
  }
  CollectionRoulette* wheel = nullptr;
  engine::GameObject* okButton = nullptr;
};

TEST_F(CollectionWheelResultTest, TheOkSitsBesideTheShareAndAloneInTheMiddle) {
  ResultOf(1);
  engine::GameObject* share = wheel->tweetButton.get();
  // activeInHierarchy also needs the parents to be active, so this fails if the panel around the
  // button is hidden.
  ASSERT_TRUE(share->activeInHierarchy()) << "a bought spin's prize offers a share";
  const float okX = okButton->transform().localPosition().x;
  const float shareX = share->transform().localPosition().x;
  EXPECT_LT(okX, 0);
  EXPECT_GT(shareX, 0);
  EXPECT_GE(shareX - okX, 120) << "the two buttons stand clear of each other";

  ResultOf(CollectionRoulette::ShareWheel);
  EXPECT_FALSE(share->activeSelf()) << "a share spin's prize offers none";
  EXPECT_EQ(okButton->transform().localPosition().x, 0) << "the OK alone is centred";

  // Going back to wheel 1 shows that the OK button's place is set anew for each result and does
  // not stay centred.
  ResultOf(1);
  EXPECT_EQ(okButton->transform().localPosition().x, okX) << "back beside the share";
}

}  // namespace
