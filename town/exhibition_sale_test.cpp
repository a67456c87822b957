// The market of decoration sets: the catalogue and its new-set flag, a
// set's slot and confirmation, and a bought set placed, mirrored,
// cancelled or confirmed in the town.

#include "engine/core/scenes.h"
#include "net/velkor_json_manager.h"
#include "platform/json_map.h"
#include "platform/prefs.h"
#include "shell/localization_custom.h"
#include "shell/touch_move.h"
#include "testing/loopback_server.h"
#include "town/building_fixture.h"
#include "town/building_item.h"
#include "town/building_templates.h"
#include "town/exhibision_sale_product.h"
#include "town/exhibition_sale_manager.h"
#include "town/touch_move_exhibition_sale.h"

namespace {

// Paths on the loopback server: the catalogue request that Answer replies to, the market's own
// history posts, and the item log, which the tests below expect for a set paid with diamonds but
// not for a free one.
constexpr const char* kGet = "/ExhibitionSale/GetExhibitionSale";
constexpr const char* kHistory = "/ExhibitionSale/InsertHistoryExhibitionSale";
constexpr const char* kItems = "/history/insertUserItems";

using Dto = ExhibitionSaleManager::ExhibitionSaleDto;

// Serialises the manager's own reply type, so a test's sets go through the same field names that
// the manager reads back.
std::string Catalogue(const std::vector<Dto>& sets) {
  ExhibitionSaleManager::ExhibitionSaleJson reply;
  reply.exhibitionSale = sets;
  return platform::ToJson(reply);
}
// data lists the members separated by commas, each as id_a_b_mirror: "40_2_1_0" is decoration 40
// at place (2,1), not mirrored. Prices default to 0, a free set, and needVer to 1, so only a test
// that raises needVer meets the update window.
Dto Set(int id, std::string data, int coin = 0, int diamond = 0, int needVer = 1) {
  Dto d;
  d.id = id;
  d.data = std::move(data);
  d.coin = coin;
  d.diamond = diamond;
  d.needVer = needVer;
  return d;
}

// Drives the manager without the real scene. Market wires it, Started also answers its catalogue
// request, and Holding goes on to a set held in the town; a test picks the furthest state it
// needs.
class MarketTest : public BuildingTest {
 protected:
  void SetUp() override {
    // The base fixture runs first because owner, used from here on, belongs to it.
    BuildingTest::SetUp();
    engine::GameObject::Create("VelkorJsonManager")->AddComponent<Velkor::JsonManager>();
    // Each row begins with a level and the experience it starts at: 0 gives level 1, and 100 gives
    // level 6, the level the merchant needs.
    Levels({{1, 0, 2, 3, 9}, {6, 100, 2, 3, 9}});
    owner->data.extensionFloor = "2";
    Floors();
    //   id, size1, size2, money, money_type, bottom, anim_type
    Deco(342, 2, 1, 500, 0, 0, 3);
    Deco(91, 1, 1, 340, 0, 0, 0);
    // bottom 1 marks a piece lying flat, which the slot test expects 500 lower in drawing order;
    // money_type 1 puts its 23 into the diamond sum.
    Deco(209, 1, 1, 23, 1, 1, 0);
    Deco(40, 1, 1, 210, 0, 0, 0);
    // money_type 4 is neither coins nor diamonds, so this one adds nothing to the confirmation's
    // sums and gets no tile there.
    Deco(310, 1, 1, 0, 4, 0, 3);
    // A building that is no decoration: it stands in buildingList but not in decorationList, so an
    // arrangement naming 12 must drop it. Its price of 999 would stand out in a sum that wrongly
    // counted it.
    Mst_Building kitchen;
    kitchen.id = 12;
    kitchen.category = 1;
    kitchen.money = 999;
    kitchen.size1 = kitchen.size2 = 2;
    owner->kitchenList.push_back(kitchen);
    owner->buildingList.push_back(kitchen);
  }
  void Deco(int id, int size1, int size2, int money, int moneyType, int bottom, int animType) {
    Mst_Building row;
    row.id = id;
    row.category = 4;
    row.size1 = size1;
    row.size2 = size2;
    row.money = money;
    row.money_type = moneyType;
    row.bottom = bottom;
    row.anim_type = animType;
    // The row goes into both lists: buildingList feeds RegisterAnimations in Market, while
    // decorationList is what sets the decorations apart from the kitchen.
    owner->decorationList.push_back(row);
    owner->buildingList.push_back(row);
  }

  // The market with its town camera, slots, confirmation and template.
  ExhibitionSaleManager* Market(size_t slots = 3) {
    // Every reference the scene would assign is filled by hand while this batch lives, that is
    // until the return, so the first Step a caller takes meets a fully wired manager.
    engine::CreationBatch batch;
    building_templates::RegisterAnimations(owner->buildingList);
    auto* town = engine::GameObject::Create("City");
    const auto bases = building_templates::BuildBases(town, nullptr, nullptr);
    auto* m = engine::GameObject::Create("Market")->AddComponent<ExhibitionSaleManager>();
    m->_decorationBase = bases.decoration;
    auto* cam = engine::GameObject::Create("Town Camera")->AddComponent<engine::Camera>();
    cam->transform().set_position({two().x, two().y, -10});
    cam->orthographicSize = 12;
    m->_cityCamera = cam;
    auto* marketCam = engine::GameObject::Create("Market Camera")->AddComponent<engine::Camera>();
    m->_exhibitionCamera = marketCam;
    auto* move = marketCam->gameObject()->AddComponent<TouchMoveExhibitionSale>();
    move->camera = marketCam;
    move->background = engine::GameObject::Create("MarketArea");
    move->background->transform().set_localScale({4000, 4000, 1});
    m->_exhibitionTouchMove = move;
    for (size_t i = 0; i < slots; ++i) {
      auto* go = engine::GameObject::Create("Product" + std::to_string(i));
      // The height of 100 enters the drawing order expected of the slot's pieces: a piece 30 above
      // the slot gets -(30 + 100) / 10 = -13.
      go->transform().set_localPosition({0, 100, 0});
      auto* slot = go->AddComponent<ExhibisionSaleProduct>();
      slot->_seatObject = engine::GameObject::Create("Seat");
      m->_exhibisionSaleProducts.emplace_back(slot);
    }
    m->_merchantObject = engine::GameObject::Create("Merchant");
    m->_updateWindow = Window("Update");
    m->_failureWindow = Window("Failure");
    m->_confirmationWindow = Window("Confirmation");
    // Only the first entry spells out std::pair: the list's type is deduced from it, and the
    // braces after it convert. Each pair holds the address of a manager field, so the assignment
    // in the loop body fills the manager itself.
    for (auto [label, name] : {std::pair{&m->_nameLabel, "Name"},
                               {&m->_coinBeforeLabel, "CoinBefore"},
                               {&m->_coinAfterLabel, "CoinAfter"},
                               {&m->_diamondBeforeLabel, "DiamondBefore"},
                               {&m->_diamondAfterLabel, "DiamondAfter"},
                               {&m->_textLabel, "Text"}})
      *label = engine::GameObject::Create(name)->AddComponent<engine::ui::Label>();
    // The object to show or hide is the label's own, so checking these objects for activity tells
    // whether the figure is visible.
    m->_coinBeforeObject = m->_coinBeforeLabel->gameObject();
    m->_coinAfterObject = m->_coinAfterLabel->gameObject();
    m->_diamondBeforeObject = m->_diamondBeforeLabel->gameObject();
    m->_diamondAfterObject = m->_diamondAfterLabel->gameObject();
    m->_soonChangeObject = engine::GameObject::Create("Soon");
    // The template for the confirmation's tiles. Its count label is a child of the tile, so that
    // it belongs to the template and the tiles in _buildingItemList have one to read.
    auto* tile = engine::GameObject::Create("Tile")->AddComponent<BuildingItem>();
    tile->_possetionLabel = engine::GameObject::Create("Count")->AddComponent<engine::ui::Label>();
    tile->_possetionLabel->transform().SetParent(&tile->transform(), false);
    m->_buildingItemBase = tile;
    return m;
  }
  MessageWindow* Window(const char* name) {
    auto* w = engine::GameObject::Create(name)->AddComponent<MessageWindow>();
    // Starts hidden, so a window found open in a test was opened by the manager.
    w->gameObject()->SetActive(false);
    return w;
  }
  // Floor 2 sits at index 1; it is the floor named in the owner's extensionFloor, and the town
  // camera is placed over it.
  static engine::Vector3 two() { return ExtensionManager::FloorCentres()[1]; }

  // Starts the market and answers its catalogue request.
  ExhibitionSaleManager* Started(const std::vector<Dto>& sets) {
    // The Step has to come before Answer, since the manager sends its request only once it runs.
    // Each call builds a new market while owner and the stored preferences carry over, which lets
    // one test play several starts in a row.
    ExhibitionSaleManager* m = Market();
    Step();
    Answer(kGet, Catalogue(sets));
    return m;
  }
  // The history posts' categories, in order.
  std::vector<std::string> Histories() const {
    // The tests see category 1 on entering the market, 2 when a set's confirmation opens and 3 on
    // a purchase.
    std::vector<std::string> out;
    for (const std::string& body : SentTo(kHistory))
      for (const auto& [k, v] : testkit::LoopbackServer::ParseForm(body))
        if (k == "category") out.push_back(v);
    return out;
  }
  // Gives an empty string both for a post that was not sent and for an absent key, so an expected
  // "0" still proves that the field was there.
  std::string HistoryField(size_t i, const std::string& key) const {
    const auto bodies = SentTo(kHistory);
    if (i >= bodies.size()) return "";
    for (const auto& [k, v] : testkit::LoopbackServer::ParseForm(bodies[i]))
      if (k == key) return v;
    return "";
  }
  // The set bought and dropped in the town, held.
  ExhibitionSaleManager* Holding(const Dto& set) {
    // Skips the market view and the confirmation: the chosen set is assigned directly, and
    // CreateSet fills _furnitureDataList. Nothing is paid or stored yet; that waits for
    // FinishWork.
    ExhibitionSaleManager* m = Started({set});
    m->_currentExhibitionSaleDto = set;
    m->CreateSet();
    // The town's walls, as the scene "Cage" gives them.
    for (const auto& d : m->_furnitureDataList) d.furnitureManager->stationaryMove->InitWallReset();
    Step();
    return m;
  }
  FurnitureManager* Member(ExhibitionSaleManager* m, size_t i) {
    // at() throws on a wrong index instead of reading past the list. The raw pointer is good only
    // while the member lives, so it must not be used after CancelWork.
    return m->_furnitureDataList.at(i).furnitureManager.get();
  }
  int Rows(int id) {
    // Stored decorations carry category_id 5, although the master rows in this fixture have
    // category 4. Rows in the box count as well as placed ones.
    return int(Count("SELECT COUNT(*) FROM Tbl_User_Item WHERE category_id = 5 AND item_id = " +
                     std::to_string(id)));
  }
};

TEST_F(MarketTest, TheNewSetFlagRisesOnlyWhenTheCatalogueKeyChanges) {
  const std::vector<Dto> sets{Set(3, "40_1_1_0"), Set(7, "91_1_1_0")};
  Started(sets);
  // The key joins the ids with underscores in catalogue order, so ids 3 and 7 give "3_7".
  EXPECT_EQ(platform::PlayerPrefs::GetString(ExhibitionSaleManager::oldMarketDataKey), "3_7");
  EXPECT_EQ(owner->data.newMarketFlag, 1);

  // The flag is lowered by hand, as a visit to the market would do. The second start builds "3_7"
  // again, finds it equal to the stored key and leaves the flag alone.
  owner->data.newMarketFlag = 0;
  Started(sets);
  EXPECT_EQ(owner->data.newMarketFlag, 0);

  Started({sets[1], sets[0]});  // the same ids in another order
  EXPECT_EQ(platform::PlayerPrefs::GetString(ExhibitionSaleManager::oldMarketDataKey), "7_3");
  EXPECT_EQ(owner->data.newMarketFlag, 1);

  // An empty or failed reply keeps the merchant hidden and the key.
  owner->data.newMarketFlag = 0;
  ExhibitionSaleManager* m = Started({});
  EXPECT_FALSE(m->_exhibitionSaleList);
  EXPECT_EQ(owner->data.newMarketFlag, 0);
  Step();
  EXPECT_FALSE(m->_merchantObject->activeSelf());
}

TEST_F(MarketTest, TheMerchantShowsFromLevelSixWithACatalogue) {
  ExhibitionSaleManager* m = Started({Set(1, "40_1_1_0")});
  Step();
  EXPECT_FALSE(m->_merchantObject->activeSelf());  // level 1
  // Reaches the second row of Levels, level 6. The merchant's visibility follows on the next
  // frame, hence the Step.
  owner->data.trainingExp = 100;
  Step();
  EXPECT_TRUE(ExhibitionSaleManager::CheckExhibitionSaleLevel());
  EXPECT_TRUE(m->_merchantObject->activeSelf());
}

TEST_F(MarketTest, TheArrangementKeepsDecorationsWithFourFields) {
  // Of eight entries three stay. Dropped are 12, a kitchen, 999, an unknown id, the entry with
  // three fields, the one whose id is no number and the empty one; the rest keep their order.
  const auto e = ExhibitionSaleManager::ParseArrangement(
      "342_1_2_0,12_1_1_0,999_1_1_0,91_2_1,209_1_1_1,x_1_1_0,,91_2_1_0");
  ASSERT_EQ(e.size(), 3u);
  EXPECT_EQ(e[0].id, 342);
  EXPECT_EQ(e[1].id, 209);
  EXPECT_TRUE(e[1].mirror);
  EXPECT_EQ(e[2].id, 91);
  EXPECT_EQ(e[2].a, 2);
  EXPECT_EQ(e[2].b, 1);
}

TEST_F(MarketTest, ASlotStandsTheThreePieceSetInPlaceAndOrder) {
  ExhibitionSaleManager* m = Started({Set(5, "342_1_2_0,91_2_1_0,209_1_1_1")});
  // One step in a moves a piece by (39.5, 20) and one in b by (-39.5, 20), counted from (1,1). So
  // 342 at (1,2) starts at (-39.5, 20), and its 2 x 1 size adds (19.75, 10), giving (-19.75, 30).
  m->CreateDisplays();
  ExhibisionSaleProduct* slot = m->_exhibisionSaleProducts[0].get();
  ASSERT_EQ(slot->_furnitureAnimationList.size(), 3u);
  struct Want {
    float x, y, scaleX;
    int order;
  } want[] = {
      // (2 - 1) x 19.75 - 39.5, 10 + 20; -(30 + 100) / 10
      {-19.75f, 30, 1, -13},
      // 39.5, 20; -(20 + 100) / 10
      {39.5f, 20, 1, -12},
      // mirrored at the origin, lying flat: -(0 + 100) / 10 - 500
      {0, 0, -1, -510},
  };
  for (size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    engine::GameObject* a = slot->_furnitureAnimationList[i].get();
    EXPECT_NEAR(a->transform().localPosition().x, want[i].x, 1e-3);
    EXPECT_NEAR(a->transform().localPosition().y, want[i].y, 1e-3);
    // Only the sign is compared, since the scale's size may differ from 1; the product is positive
    // when both point the same way.
    EXPECT_GT(a->transform().localScale().x * want[i].scaleX, 0) << "mirrored or not";
    for (auto* s : a->GetComponentsInChildren<engine::SpriteRenderer>(true))
      EXPECT_EQ(s->sortingOrder, want[i].order);
  }
  EXPECT_EQ(slot->countList, (std::vector<float>{0, 2, 4}));
  // The other slots are cleared; entering logs category 1 and clears the flag.
  EXPECT_FALSE(m->_exhibisionSaleProducts[1]->gameObject()->activeSelf());
  EXPECT_EQ(owner->data.newMarketFlag, 0);
  EXPECT_EQ(Histories(), (std::vector<std::string>{"1"}));
  // Entering the market concerns no single set, so the post carries 0 where the confirmation's
  // post carries the set's id.
  EXPECT_EQ(HistoryField(0, "mstId"), "0");
}

TEST_F(MarketTest, TheConfirmationSumsOnlyCoinAndDiamondDecorations) {
  // 342 and 40 in coins, 209 in diamonds, 310 (money type 4) and the kitchen skipped.
  const Dto set = Set(9, "342_1_1_0,12_2_2_0,209_2_1_0,310_1_2_0,40_2_2_0", 600, 0);
  ExhibitionSaleManager* m = Started({set});
  m->Select(set, {0, 100, 0});
  // 500 for 342 plus 210 for 40. The figure after is not a sum but the set's own price.
  EXPECT_EQ(m->_coinBeforeLabel->text(), "710");
  EXPECT_EQ(m->_coinAfterLabel->text(), "600");
  EXPECT_EQ(m->_diamondBeforeLabel->text(), "23");
  EXPECT_EQ(m->_diamondAfterLabel->text(), "0");
  EXPECT_TRUE(m->_diamondBeforeObject->activeSelf());
  EXPECT_EQ(m->_nameLabel->text(), "装飾品セット");  // no name given
  // Switched only after the label check, because Select has already written the name in the
  // default language, while DisplayName looks the language up when called.
  LocalizationCustom::SetLanguage("English", LocalizationCustom::LocalizeType::Normal);
  EXPECT_EQ(ExhibitionSaleManager::DisplayName(set), "Decoration set");
  size_t shown = 0;
  // Empty entries and hidden tiles are passed over, so the list may be longer than the set; 342,
  // 209 and 40 remain.
  for (const auto& t : m->_buildingItemList) shown += t && t->gameObject()->activeSelf();
  EXPECT_EQ(shown, 3u);
  EXPECT_EQ(m->_buildingItemList[0]->_possetionLabel->text(), "0/0");
  EXPECT_TRUE(m->_confirmationWindow->IsOpen());
  EXPECT_EQ(Histories().back(), "2");
  EXPECT_EQ(HistoryField(Histories().size() - 1, "mstId"), "9");

  // No regular diamonds, but a diamond price: both diamond figures show.
  const Dto onlyDiamonds = Set(10, "40_1_1_0", 0, 30);
  m->Select(onlyDiamonds, {});
  EXPECT_TRUE(m->_diamondBeforeObject->activeSelf());
  EXPECT_TRUE(m->_diamondAfterObject->activeSelf());
  EXPECT_EQ(m->_diamondAfterLabel->text(), "30");
}

TEST_F(MarketTest, ANewerSetOpensTheUpdateWindowInsteadOfTheMarket) {
  // The first catalogue needs only version 1 and is accepted. Click asks again, and this second
  // reply decides whether the market opens, not the list loaded at the start.
  ExhibitionSaleManager* m = Started({Set(1, "40_1_1_0")});
  m->Click();
  Step();
  Answer(kGet, Catalogue({Set(1, "40_1_1_0", 0, 0, 45), Set(2, "91_1_1_0", 0, 0, 46)}));
  EXPECT_TRUE(m->_updateWindow->IsOpen());
  EXPECT_FALSE(m->_fading);
  // No post of category 1 has gone out, so the refused visit is not logged as an entry.
  EXPECT_TRUE(Histories().empty());

  // A failed request opens the failure window and stays in the town.
  m->Click();
  Step();
  FailAll();
  Step(2);
  EXPECT_TRUE(m->_failureWindow->IsOpen());
  EXPECT_FALSE(m->_fading);
}

TEST_F(MarketTest, MirroringSwapsTheMembersAroundTheDragPoint) {
  ExhibitionSaleManager* m = Holding(Set(4, "91_1_2_0,40_2_1_0"));
  ASSERT_EQ(m->_furnitureDataList.size(), 2u);
  ASSERT_TRUE(ExhibitionSaleManager::IsMove());
  const engine::Vector3 p0 = Member(m, 0)->transform().localPosition();
  const engine::Vector3 p1 = Member(m, 1)->transform().localPosition();
  EXPECT_NEAR(p1.x - p0.x, 79, 1e-3);  // (2,1) lies one tile right of (1,2)
  EXPECT_NEAR(p1.y - p0.y, 0, 1e-3);
  m->ReverseWork();
  // pos1 and pos2 count from 0 while the data counts from 1: 91 at (1,2) is swapped to (2,1) and
  // held as 1 and 0. Both pieces are 1 x 1, so each lands exactly where the other stood.
  EXPECT_EQ(m->_furnitureDataList[0].pos1, 1);
  EXPECT_EQ(m->_furnitureDataList[0].pos2, 0);
  EXPECT_EQ(m->_furnitureDataList[1].pos1, 0);
  EXPECT_EQ(m->_furnitureDataList[1].pos2, 1);
  EXPECT_NEAR(Member(m, 0)->transform().localPosition().x, p1.x, 1e-3);
  EXPECT_NEAR(Member(m, 1)->transform().localPosition().x, p0.x, 1e-3);
  // The flip is on animationParent, not on the member's own transform, whose position was compared
  // above.
  for (size_t i = 0; i < 2; ++i)
    EXPECT_LT(Member(m, i)->animationParent->transform().localScale().x, 0);
}

TEST_F(MarketTest, CancellingABoughtSetChangesNothing) {
  owner->data.coinNum = 1000;
  owner->data.diamondPoint = 50;
  ExhibitionSaleManager* m = Holding(Set(4, "91_1_2_0,40_2_1_0", 300, 20));
  // The Ref turns false once its object is destroyed, which a raw pointer could not show; the Step
  // after CancelWork comes before that check.
  engine::Ref<FurnitureManager> first(Member(m, 0));
  m->CancelWork();
  Step();
  EXPECT_FALSE(ExhibitionSaleManager::IsMove());
  EXPECT_TRUE(m->_furnitureDataList.empty());
  EXPECT_FALSE(first);
  EXPECT_EQ(owner->data.coinNum, 1000);
  EXPECT_EQ(owner->data.diamondPoint, 50);
  EXPECT_EQ(Rows(91) + Rows(40), 0);
}

TEST_F(MarketTest, ConfirmingPaysAndPlacesEveryMemberInOneGo) {
  owner->data.coinNum = 1000;
  owner->data.diamondPoint = 50;
  ExhibitionSaleManager* m = Holding(Set(4, "91_1_2_0,40_2_1_0", 300, 20));
  // Payment, rows and posts are all checked without a Step, so they must happen inside this one
  // call. 1000 - 300 leaves 700 coins and 50 - 20 leaves 30 diamonds.
  m->FinishWork();
  EXPECT_FALSE(ExhibitionSaleManager::IsMove());
  EXPECT_EQ(owner->data.coinNum, 700);
  EXPECT_EQ(owner->data.diamondPoint, 30);
  EXPECT_EQ(Rows(91), 1);
  EXPECT_EQ(Rows(40), 1);
  EXPECT_EQ(Histories().back(), "3");
  const size_t last = Histories().size() - 1;
  EXPECT_EQ(HistoryField(last, "useCoin"), "300");
  EXPECT_EQ(HistoryField(last, "useDiamond"), "20");
  // Stops the test here if the post is absent, since the next line reads element 0.
  ASSERT_EQ(SentTo(kItems).size(), 1u);
  const auto items = testkit::LoopbackServer::ParseForm(SentTo(kItems)[0]);
  auto field = [&](const std::string& key) {
    for (const auto& [k, v] : items)
      if (k == key) return v;
    return std::string();
  };
  EXPECT_EQ(field("item_category"), "100");
  EXPECT_EQ(field("item_id"), "4");
  // Despite their names, the coin fields of this log carry the diamonds: 20 used, from 50 to 30,
  // not the coins that went from 1000 to 700.
  EXPECT_EQ(field("coin_usage"), "20");
  EXPECT_EQ(field("coin_before"), "50");
  EXPECT_EQ(field("coin_after"), "30");
}

TEST_F(MarketTest, AFreeSetLogsItsPurchaseWithoutAnItemLog) {
  ExhibitionSaleManager* m = Holding(Set(8, "40_1_1_0"));
  m->FinishWork();
  EXPECT_EQ(Rows(40), 1);
  EXPECT_EQ(Histories().back(), "3");
  const size_t last = Histories().size() - 1;
  EXPECT_EQ(HistoryField(last, "useCoin"), "0");
  EXPECT_EQ(HistoryField(last, "useDiamond"), "0");
  EXPECT_TRUE(SentTo(kItems).empty());
}

TEST_F(MarketTest, MoneyGoneBeforeTheConfirmationRefusesThePlacement) {
  owner->data.coinNum = 1000;
  ExhibitionSaleManager* m = Holding(Set(4, "40_1_1_0", 300));
  // The balance is checked again when the set is confirmed: 100 does not cover 300, so the set
  // stays held and nothing is taken or stored.
  owner->data.coinNum = 100;  // spent while the set was held
  m->FinishWork();
  EXPECT_TRUE(ExhibitionSaleManager::IsMove());
  EXPECT_EQ(owner->data.coinNum, 100);
  EXPECT_EQ(Rows(40), 0);
}

TEST_F(MarketTest, ASetOverAnotherBuildingWaitsUntilItIsMovedFree) {
  ExhibitionSaleManager* m = Holding(Set(4, "40_1_1_0"));
  m->FinishWork();  // one decoration placed at the centre
  ASSERT_EQ(Rows(40), 1);
  // The same manager takes a second set, without a new catalogue. Its first member starts at the
  // centre, where 40 now stands, and its second lies one place aside.
  m->_currentExhibitionSaleDto = Set(5, "91_1_1_0,209_2_1_0");
  m->CreateSet();
  for (const auto& d : m->_furnitureDataList) d.furnitureManager->stationaryMove->InitWallReset();
  Step(2);
  // Only the first member lies over it; the whole set shows the overlap.
  EXPECT_TRUE(Member(m, 0)->stationaryMove->inCollision());
  EXPECT_TRUE(Member(m, 1)->stationaryMove->inCollision());
  // Refused while the set overlaps: it stays held and no row is written, not even for the member
  // that is clear by itself.
  m->FinishWork();
  EXPECT_TRUE(ExhibitionSaleManager::IsMove());
  EXPECT_EQ(Rows(91), 0);
  // 500 to the right is more than six tile widths of 79, enough to carry both members off the
  // placed decoration.
  m->UpdateMove(m->lastPosWorld + engine::Vector3{500, 0, 0});
  Step(2);
  EXPECT_FALSE(Member(m, 0)->stationaryMove->inCollision());
  EXPECT_FALSE(Member(m, 1)->stationaryMove->inCollision());
  m->FinishWork();
  EXPECT_FALSE(ExhibitionSaleManager::IsMove());
  EXPECT_EQ(Rows(91), 1);
  EXPECT_EQ(Rows(209), 1);
}

TEST_F(MarketTest, ABuildingNamedTwiceGivesTwoRowsEachInItsPlace) {
  Row(Cat::Decoration, 40, 0, -1, 0, 0);  // one already in the box
  ExhibitionSaleManager* m = Holding(Set(6, "40_1_1_0,40_2_1_0"));
  // The boxed row already has number 0. Both new members need distinct numbers while they are
  // still held, or the second row would clash with the first.
  EXPECT_EQ(Member(m, 0)->identityNo, 1);
  EXPECT_EQ(Member(m, 1)->identityNo, 2);
  // Read before FinishWork, after which the members may no longer be in the list.
  const engine::Vector3 p0 = Member(m, 0)->transform().localPosition();
  const engine::Vector3 p1 = Member(m, 1)->transform().localPosition();
  m->FinishWork();
  ASSERT_EQ(Rows(40), 3);
  const auto a = Stored(Cat::Decoration, 40, 1), b = Stored(Cat::Decoration, 40, 2);
  ASSERT_TRUE(a && b);
  EXPECT_EQ(a->use_flag, 0);
  EXPECT_EQ(b->use_flag, 0);
  // Comparing differences keeps the check independent of the origin the stored positions use.
  // Places (1,1) and (2,1) lie 39.5 and 20 apart; the tolerance of 1 leaves room for rounding.
  EXPECT_NEAR(float(b->state01 - a->state01), p1.x - p0.x, 1);
  EXPECT_NEAR(float(b->state02 - a->state02), p1.y - p0.y, 1);
  EXPECT_NE(a->state01, b->state01);
}

TEST_F(MarketTest, TheZoomGoesOntoTheSetAndBack) {
  ExhibitionSaleManager* m = Market();
  Step();
  TouchMoveExhibitionSale* move = m->_exhibitionTouchMove.get();
  move->stop = false;  // the market view is on
  move->camera->transform().set_localPosition({10, 20, -10});
  move->camera->orthographicSize = 12;
  move->SetZoom({100, 40, -10});
  // The zoom moves over several frames, and 40 are enough for it to arrive; isZoom falls back to
  // false at the end. The size it reaches, 7, is also MinSize.
  for (int i = 0; i < 40; ++i) Step();
  EXPECT_FALSE(move->isZoom);
  EXPECT_FLOAT_EQ(move->camera->orthographicSize, 7);
  EXPECT_NEAR(move->camera->transform().localPosition().x, 100, 1e-3);
  // Goes back to the place and size the camera had when SetZoom was called, so x must return to 10
  // and the size to 12.
  move->ReturnZoom();
  for (int i = 0; i < 40; ++i) Step();
  EXPECT_FLOAT_EQ(move->camera->orthographicSize, 12);
  EXPECT_NEAR(move->camera->transform().localPosition().x, 10, 1e-3);
  EXPECT_EQ(move->MinSize(), 7);
}

}  // namespace
