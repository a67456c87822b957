/*
 * Builds the bar inside a scene and checks what it shows and does when the neighbouring screens
 * give chosen answers. SetUp registers hooks that read the fixture's own fields, so a test steers
 * the bar by changing those fields or the owner's data and reads its effects from counters and
 * lists kept beside them. What the bar decides at creation has to be set before Make, which builds
 * it and runs one frame; what it follows per frame can change later and needs a Step before it is
 * read. Ranking managers and their windows are fakes hung onto the finished bar.
 */
#include "shell/header.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "engine/input/input.h"
#include "engine/ui/ui_root.h"
#include "engine/ui/widget.h"
#include "platform/prefs.h"
#include "shell/android_back_button_custom.h"
#include "shell/header_links.h"
#include "shell/localization_custom.h"
#include "shell/name_input_window.h"
#include "shell/shell_links.h"
#include "shell/top_bar_fixture.h"
#include "shell/top_bar_scene.h"
#include "stages/world_manager.h"

namespace {

using header_links::FingerType;
using header_links::ShopFlag;
using platform::PlayerPrefs;
using Slot = LocalizationCustom::LocalizeType;
using Mode = WorldManager::Mode;

// A ranking-event manager of one family: its event id and what the bar asked.
class FakeRanking : public RankingEventManagerBase {
 public:
  // -1 means that no event is known yet: a pending start flag waits while it stands, and a test
  // sets a positive id to let the window open.
  int eventId = -1;
  int howTo = 0, gift = 0;
  int EventId() const override { return eventId; }
  void SetHowToLabel() override { ++howTo; }
  void SetGiftLabel() override { ++gift; }
};

// The bar as the scenes build it, with the neighbours' answers held here.
class HeaderTest : public TopBarTest {
 protected:
  void SetUp() override {
    TopBarTest::SetUp();
    auto& hooks = header_links::Hooks();
    // Looked up at call time, so a test can flip a flag after the bar is built. A flag that was
    // not set is inserted as false.
    hooks.shopFlag = [this](ShopFlag f) { return flags[f]; };
    // Only the furniture shop's place follows offerWall; the other places answer false whatever
    // its value.
    hooks.tapJoyShow = [this](header_links::TapjoyPlace p) {
      return p == header_links::TapjoyPlace::FurnitureShop && offerWall;
    };
    hooks.catTutorialFlag = [this] { return catTutorial; };
    hooks.cageCatNum = [] { return 3; };
    hooks.activeFingerPrefsKey = [this] { return finger; };
    // At most one hint is on at a time, and with the default Max none of the six real ones is.
    hooks.fingerPrefsKey = [this](FingerType t) { return t == finger; };
    // Only records the request. `finger` keeps its value, so a hint stays on after the bar has
    // cleared it.
    hooks.clearFingerPrefs = [this](FingerType t) { cleared.push_back(t); };
    hooks.readyActive = [this] { return readyActive; };
    hooks.setReadyActive = [this] { readyActive = true; };
    hooks.setRankingToStage = [this] { ++rankingToStage; };
    hooks.refreshTapJoyBalance = [this] { ++tapJoyRefreshes; };
    shell_links::Hooks().loadProductInfo = [this] { ++productInfoLoads; };
    shell_links::Hooks().visitMode = [this] { return visit; };
    WorldManager::Hooks().loadScene = [this](const std::string& s) { loaded.push_back(s); };
    // The baseline is a returning player: stars earned, house open, first login counted and not
    // flagged as new. Tests change just the fields they are about.
    owner->data.stageStars = {3, 2};
    owner->data.cageStartFlag = true;
    owner->data.loginTotal = 1;
    owner->data.newUser = 0;
  }
  void TearDown() override {
    // worldMode is static and would carry an event or difficult world over into the next test.
    WorldManager::worldMode = Mode::Normal;
    TopBarTest::TearDown();
  }
  // Enters `scene` and builds the bar there; `edit` runs before it starts.
  Header* Make(const std::string& scene, const std::function<void(Header&)>& edit = {}) {
    // The scene is entered before the bar is built because the bar chooses its buttons by scene. A
    // second call in the same test replaces `bar`, so references taken from the earlier one must
    // be fetched again.
    Enter(scene);
    auto* root = engine::ui::UiRoot::Create();
    bar = BuildTopBar(root->gameObject());
    if (edit) edit(*bar);
    Step();
    return bar;
  }
  // Switches the seven button flags only. DifficultStageFree, SaleFlag, CoinSaleFlag and HeartSale
  // keep their values, so a test that needs one of them sets it itself.
  void AllFlags(bool on) {
    for (ShopFlag f :
         {ShopFlag::EventButtonActive, ShopFlag::WeeklyEventButtonActive,
          ShopFlag::BattleEventButtonActive, ShopFlag::DifficultStageButtonActive,
          ShopFlag::VisitButtonActive, ShopFlag::GachaButtonFlag, ShopFlag::InviteButtonFlag})
      flags[f] = on;
  }
  // Hangs a fake manager with two closed windows into one of the bar's slots. The slot belongs to
  // a built bar, so this comes after Make, and until then the bar runs with the slot as the
  // builder left it.
  FakeRanking* Manager(engine::Ref<RankingEventManagerBase>& slot, const std::string& name) {
    auto* go = engine::GameObject::Create(name);
    auto* m = go->AddComponent<FakeRanking>();
    m->rankingWindow = Window(name + "Ranking");
    m->eventWindow = Window(name + "Event");
    slot = m;
    return m;
  }
  // The component's window is its own object, switched off last, so it starts hidden and a test
  // can tell that the bar opened it.
  static MessageWindow* Window(const std::string& name) {
    auto* go = engine::GameObject::Create(name);
    auto* w = go->AddComponent<MessageWindow>();
    w->window = go;
    w->displayFillterActveFlag = false;
    go->SetActive(false);
    return w;
  }
  // Whether each named reference of the bar is shown.
  std::map<std::string, bool> Shown() const {
    // Reads each object's own switch, not whether its parents are on. That is why a running visit
    // can report the header as false and visitReturnButton, inside it, as true.
    std::map<std::string, bool> out;
    // An empty reference is left out of the map instead of being reported as hidden, so a caller
    // can tell a missing button from one that is switched off.
    auto put = [&](const char* name, const engine::Ref<engine::GameObject>& go) {
      if (go) out[name] = go->activeSelf();
    };
    put("catHousePanel", bar->catHousePanel);
    put("eventButton", bar->eventButton);
    put("weeklyEventButton", bar->weeklyEventButton);
    put("battleEventButton", bar->battleEventButton);
    put("eventMapBackButton", bar->eventMapBackButton);
    put("wheel", bar->circleRotation->gameObject());
    put("catHelpButton", bar->catHelpButton);
    put("achieveButton", bar->achieveButton);
    put("helpButton", bar->helpButton);
    put("difficultButton", bar->difficultButton);
    put("furnitureShopButton", bar->furnitureShopButton);
    put("sceneMoveButton", bar->sceneMoveButton);
    put("sceneMoveButtonSprite", bar->sceneMoveButtonSprite->gameObject());
    put("sceneMoveHouseButtonSprite", bar->sceneMoveHouseButtonSprite->gameObject());
    put("fingerSprite", bar->fingerSprite->gameObject());
    put("lifePointBuyButton", bar->lifePointBuyButton);
    put("visitButton", bar->visitButton);
    put("visitReturnButton", bar->visitReturnButton);
    put("strokeRankingButton", bar->strokeRankingButton);
    put("collectionButton", bar->collectionButton);
    put("gachaButton", bar->gachaButton);
    put("inviteWindowButton", bar->inviteWindowButton);
    put("header", bar->gameObject());
    return out;
  }

  // The state behind the hooks. The hooks capture `this` and read these fields when called, so a
  // change here takes effect at the bar's next question.
  std::map<ShopFlag, bool> flags;
  bool offerWall = false, catTutorial = true, readyActive = false, visit = false;
  FingerType finger = FingerType::Max;
  std::vector<FingerType> cleared;
  int rankingToStage = 0, tapJoyRefreshes = 0, productInfoLoads = 0;
  std::vector<std::string> loaded;
  // The bar built last, by Make or by a test that builds its own. It is a plain pointer that the
  // fixture does not delete.
  Header* bar = nullptr;
};

// Runs one table of players, scenes and settings through creation. `want` names just the buttons a
// case is about; the others are not compared.
TEST_F(HeaderTest, CreationDecidesTheButtonsByScenePlayerAndSettings) {
  struct Case {
    const char* name;
    const char* scene;
    Mode world;
    std::function<void()> set;
    std::map<std::string, bool> want;
  };
  const Case cases[] = {
      {"new player on the map",
       "StageSelect000",
       Mode::Normal,
       [&] {
         // Both conditions are taken away here: no star earned and the house not opened. The next
         // case drops the stars alone and enters the house, where the scene switch and the
         // furniture shop come back.
         owner->data.stageStars.clear();
         owner->data.cageStartFlag = false;
       },
       {{"sceneMoveButton", false},
        {"furnitureShopButton", false},
        {"eventButton", false},
        {"weeklyEventButton", false},
        {"battleEventButton", false},
        {"achieveButton", false},
        {"difficultButton", false},
        {"wheel", false},
        {"sceneMoveHouseButtonSprite", true},
        {"catHousePanel", false},
        {"inviteWindowButton", false}}},
      {"house open, no stars yet",
       "Cage",
       Mode::Normal,
       [&] { owner->data.stageStars.clear(); },
       {{"sceneMoveButton", true},
        {"furnitureShopButton", true},
        {"catHousePanel", true},
        {"achieveButton", true},
        {"wheel", false},
        {"difficultButton", false},
        {"eventButton", false},
        {"lifePointBuyButton", false},
        {"sceneMoveButtonSprite", true},
        {"sceneMoveHouseButtonSprite", false},
        {"fingerSprite", false},
        {"visitButton", true},
        {"strokeRankingButton", true},
        {"gachaButton", true}}},
      {"returning player on the map",
       "StageSelect000",
       Mode::Normal,
       [] {},
       {{"eventButton", true},
        {"weeklyEventButton", true},
        {"battleEventButton", true},
        {"eventMapBackButton", false},
        {"wheel", true},
        {"difficultButton", true},
        {"furnitureShopButton", false},
        {"achieveButton", false},
        {"fingerSprite", true},
        {"inviteWindowButton", true},
        {"visitButton", false}}},
      {"event world",
       "StageSelect000",
       Mode::Event1,
       [] {},
       {{"eventButton", false},
        {"weeklyEventButton", false},
        {"battleEventButton", false},
        {"eventMapBackButton", true},
        {"wheel", false},
        {"inviteWindowButton", false}}},
      {"visit running",
       "Cage",
       Mode::Normal,
       [&] { visit = true; },
       {{"header", false},
        {"visitButton", false},
        {"visitReturnButton", true},
        {"strokeRankingButton", false}}},
      {"bar help unread, pet help read",
       "Cage",
       Mode::Normal,
       [] { PlayerPrefs::SetInt("CatHelpFlagKey", 1); },
       {{"helpButton", true},
        {"catHelpButton", true},
        {"visitButton", false},
        {"visitReturnButton", false}}},
      {"bar help unread, fifth start",
       "Cage",
       Mode::Normal,
       [&] { owner->data.loginTotal = 5; },
       {{"helpButton", false}, {"catHelpButton", false}, {"visitButton", true}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one fixture, so each starts from the baseline again; otherwise the cleared
    // stars of the first case would reach the later ones. A case that changes another field needs
    // a reset for it here.
    owner->data.stageStars = {3, 2};
    owner->data.cageStartFlag = true;
    // With the bar's help unread, loginTotal 1 shows the help button and holds the visit button
    // back. The last case raises it to 5, and the two swap.
    owner->data.loginTotal = 1;
    visit = false;
    PlayerPrefs::DeleteAll();
    PlayerPrefs::SetInt("HelpFlagKey", 1);  // the bar's help read unless a case says so
    // The case's name selects this setup: a name starting with "bar help" leaves the help unread.
    // Renaming such a case changes what it tests.
    if (std::string(c.name).starts_with("bar help")) PlayerPrefs::DeleteKey("HelpFlagKey");
    AllFlags(true);
    WorldManager::worldMode = c.world;
    // Runs after the resets, so a preference or field set by the case survives them, and before
    // Make, which reads it.
    c.set();
    Make(c.scene);
    const auto shown = Shown();
    for (const auto& [name, on] : c.want) {
      // Stops at a name that Shown left out, such as a misspelt one or an empty reference, before
      // `at` would throw on it.
      ASSERT_TRUE(shown.count(name)) << name;
      EXPECT_EQ(shown.at(name), on) << name;
    }
  }
}

// Builds the bar once per scene and compares the pair. In the house the coin button hangs under
// the furniture shop window, and the scene switch leads to the other scene in both directions.
TEST_F(HeaderTest, HouseMovesTheCoinButtonAndSetsTheSceneSwitch) {
  Make("Cage");
  EXPECT_EQ(bar->coinButton->transform().parent(), &bar->furnitureShopWindow->transform());
  EXPECT_EQ(bar->coinButton->transform().localPosition(), bar->coinButtonPos);
  EXPECT_EQ(bar->SceneMoveButtonMessage->nextSceneName, "StageSelect000");
  EXPECT_EQ(bar->sceneMoveAnalyticsButton->label, "Cage_StageSelect");
  Make("StageSelect000");
  EXPECT_EQ(bar->SceneMoveButtonMessage->nextSceneName, "Cage");
  EXPECT_EQ(bar->sceneMoveAnalyticsButton->label, "StageSelect_Cage");
  // Two bars were built, one per scene, and each asked once for the products and once for the
  // offer wall's balance.
  EXPECT_EQ(productInfoLoads, 2);
  EXPECT_EQ(tapJoyRefreshes, 2);
}

// The exchange button slides the house's feature buttons past the screen's
// left edge and, tapped again, back where they were; itself it stays. A tap
// while they move turns them round from where they are.
TEST_F(HeaderTest, TheExchangeButtonSlidesTheHouseButtonsAsideAndBack) {
  AllFlags(true);
  owner->data.loginTotal = 5;  // past the bar's help: the house's buttons show
  Make("Cage");
  engine::GameObject* exchange = bar->interchangeButton.get();
  const std::vector<engine::GameObject*> features = {
      bar->visitButton.get(),      bar->strokeRankingButton.get(), bar->screenShotButton.get(),
      bar->collectionButton.get(), bar->gachaButton.get(),         bar->achieveButton.get()};
  for (engine::GameObject* go : features) ASSERT_TRUE(go->activeInHierarchy()) << go->name();
  ASSERT_TRUE(exchange->activeInHierarchy());
  // Make keeps the root to itself, so the camera is taken from the list of roots. It converts
  // between the screen points of touches and the world units of bounds.
  const engine::Camera* camera = engine::ui::UiRoot::All().front()->camera();
  auto bounds = [](const engine::GameObject* go) {
    return go->GetComponent<engine::ui::Widget>()->worldBounds();
  };
  // Press and release fall in separate frames so that the button sees a full tap. The target is
  // worked out anew at each tap, from world position to screen point.
  auto tap = [&] {
    const engine::Vector3 at = camera->WorldToScreenPoint(exchange->transform().position());
    engine::InputDevice::TouchDown(0, {at.x, at.y});
    Step();
    engine::InputDevice::TouchUp(0);
    Step();
  };
  // Measured before the first tap, these are the places the buttons have to return to in both
  // halves of the test.
  std::vector<engine::Rect> home;
  for (const engine::GameObject* go : features) home.push_back(bounds(go));
  const engine::Rect exchangeHome = bounds(exchange);
  // The screen's x of 0 turned into world units, so that it can be compared with the widgets'
  // world bounds.
  const float leftEdge = camera->ScreenToWorldPoint({0, 0, 0}).x;
  auto expectHome = [&](const char* when) {
    for (size_t i = 0; i < features.size(); ++i)
      EXPECT_NEAR(bounds(features[i]).x, home[i].x, 1e-4) << features[i]->name() << " " << when;
  };

  tap();
  // One second is enough for the whole slide, so the checks that follow read places at rest. The
  // 0.1 seconds used further down stop it part way.
  StepSeconds(1);
  for (const engine::GameObject* go : features)
    EXPECT_LT(bounds(go).xMax(), leftEdge) << go->name() << " still on the screen";
  EXPECT_EQ(bounds(exchange), exchangeHome);
  tap();
  StepSeconds(1);
  expectHome("after the second tap");
  EXPECT_EQ(bounds(exchange), exchangeHome);

  // Part way out, the rightmost button has moved but still shows.
  tap();
  StepSeconds(0.1f);
  const engine::Rect partWay = bounds(features.back());
  EXPECT_LT(partWay.x, home.back().x);
  EXPECT_GT(partWay.xMax(), leftEdge);
  tap();
  StepSeconds(1);
  // The place to match is still the one from before the first tap: a slide that is interrupted
  // must not take the part-way spot as its new home.
  expectHome("turned round part way");
}

// The wheel's three buttons stand a third of a turn apart, and an active hint turns its own button
// to the front as the bar is created. `finger` is therefore set before each Make.
TEST_F(HeaderTest, FingerHintsChooseTheWheelsFrontButton) {
  AllFlags(true);
  const float c = CircleRotation::TwoPI / 3;
  struct Case {
    FingerType finger;
    float angle;
  };
  // With c about 2.094, the battle hint gives an angle of about -4.189 and the difficult one
  // -2.094. The weekly button is in front at 0, which is also the angle for the normal event's
  // hint and for no hint.
  const Case cases[] = {{FingerType::BattleEvent, -2 * c},
                        {FingerType::Difficlt, -c},
                        {FingerType::WeeklyEvent, 0},
                        {FingerType::NormalEvent, 0},
                        {FingerType::Max, 0}};
  for (const Case& k : cases) {
    SCOPED_TRACE(static_cast<int>(k.finger));
    finger = k.finger;
    // Turned off before the bar starts, so the wheel does not move on by itself during Make's
    // frame and the angle read is the one the hint chose.
    Make("StageSelect000", [](Header& h) { h.circleRotation->autoMove = false; });
    EXPECT_NEAR(bar->circleRotation->angle, k.angle, 1e-5);
  }
}

TEST_F(HeaderTest, LivesAndTimerLabels) {
  struct Case {
    const char* name;
    int lives, addChance;
    float timer, freeTimer;
    int flying;
    const char* heart;
    const char* time;
  };
  // Seconds are cut, not rounded: 1799.5 gives 29:59 and 40.9 gives 00:40. Minutes do not roll
  // over into hours, so 3600 gives 60:00. The row is full at 5 plus addChance, so 5 lives with
  // addChance 2 still count down while 7 read as full. Free play empties the heart's number and
  // shows its own timer instead of the refill's. Lives still flying in are held back: 3 less 2
  // shows 1.
  const Case cases[] = {
      {"no lives", 0, 0, 1799.5f, 0, 0, "0", "29:59"},
      {"free play", 3, 0, 100, 40.9f, 0, "", "00:40"},
      {"5 of 7 still refills", 5, 2, 600, 0, 0, "5", "10:00"},
      {"7 of 7", 7, 2, 1800, 0, 0, "7", "満タン"},
      {"5 of 5", 5, 0, 1800, 0, 0, "5", "満タン"},
      {"an hour", 1, 0, 3600, 0, 0, "1", "60:00"},
      {"two still flying in", 3, 0, 900, 0, 2, "1", "15:00"},
  };
  Make("StageSelect000");
  engine::Transform& root = bar->transform();
  // Side 1 gives the right edge and -1 the left one, half the width away from the widget's centre.
  // A widget 40 wide at x 10 has its edges at 30 and -10.
  auto edge = [&](const char* name, float side) {
    auto* w = root.Find(name)->gameObject()->GetComponent<engine::ui::Widget>();
    return w->transform().localPosition().x + side * float(w->width()) / 2;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    owner->data.chancePoint = c.lives;
    owner->data.addChance = c.addChance;
    owner->data.addChanceTimer = c.timer;
    owner->data.stageFreeTimer = c.freeTimer;
    // The call returns a reference to a shared count, so assigning to it sets how many hearts are
    // still in flight.
    Heart::HeartAnimeNum() = c.flying;
    // Called directly, so the texts come from exactly these values with no frame in between. The
    // frame needed for the layout is stepped after they are checked.
    bar->UpdateLife(bar->timerLabel.get());
    EXPECT_EQ(bar->heartLabel->text(), c.heart);
    EXPECT_EQ(bar->timerLabel->text(), c.time);
    // The timer stays between the heart and the lives' "+".
    Step();
    const float half = bar->timerLabel->printedSize().x / 2;
    const float x = bar->timerLabel->transform().localPosition().x;
    EXPECT_GT(x - half, edge("heart", 1));
    EXPECT_LT(x + half, edge("LifePointBuyButton", -1));
    // ...at the size the bar's other counts are drawn at.
    EXPECT_EQ(bar->timerLabel->fontSize, bar->diamondNum->fontSize)
        << bar->timerLabel->printedSize().x;
  }
}

// The purchase of 2 is already in the data, which holds 3 lives. The label has to start at 3 less
// 2 and rise as each heart lands.
TEST_F(HeaderTest, BoughtLivesCountUpAsTheyLandInTheRow) {
  header_links::Hooks().lifeUpAddNum = [] { return 2; };
  owner->data.chancePoint = 3;
  owner->data.addChanceTimer = 1800;
  Enter("StageSelect000");
  auto* root = engine::ui::UiRoot::Create();
  BuildLivesRow(root->gameObject());  // as the map has them: the row steps first
  bar = BuildTopBar(root->gameObject());
  Step();
  Heart::BuyHeartAnimeFlag(true);
  std::vector<std::string> seen;
  // Notes the text only when it changes, so the list is the sequence the player sees. Comparing it
  // whole also catches a 3 that flashes up first or a skipped 2. Both hearts have to land within
  // these 90 frames.
  for (int f = 0; f < 90; ++f) {
    Step();
    if (seen.empty() || seen.back() != bar->heartLabel->text())
      seen.push_back(bar->heartLabel->text());
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"1", "2", "3"}));
}

// A pending amount is taken off the shown count one diamond per frame and given back the same way.
// A second label does the counting while the normal one is hidden.
TEST_F(HeaderTest, HeldBackDiamondsWalkOnePerFrame) {
  owner->data.diamondPoint = 100;
  Make("StageSelect000");
  EXPECT_TRUE(bar->diamondNum->gameObject()->activeSelf());
  EXPECT_EQ(bar->diamondNum->text(), "100");
  bar->diamondDummy = 25;
  // From 100 the label reads 99 after the first frame and 75 after the twenty-fifth.
  for (int i = 1; i <= 25; ++i) {
    Step();
    ASSERT_EQ(bar->diamondNumDummy->text(), std::to_string(100 - i));
    ASSERT_FALSE(bar->diamondNum->gameObject()->activeSelf());
  }
  Step();
  EXPECT_EQ(bar->diamondNumDummy->text(), "75");  // held at the pending amount
  // Nothing is held back now, so the label climbs from 75 to 100 in 25 frames.
  bar->diamondDummy = 0;
  Step(25);
  EXPECT_EQ(bar->diamondNumDummy->text(), "100");
  // The counting label still shows on the frame it arrives at 100. It takes one more frame for the
  // normal label to replace it.
  EXPECT_TRUE(bar->diamondNumDummy->gameObject()->activeSelf());
  Step();
  EXPECT_FALSE(bar->diamondNumDummy->gameObject()->activeSelf());
  EXPECT_TRUE(bar->diamondNum->gameObject()->activeSelf());
}

// Changes the data after the bar is built and expects a single frame to bring the marks up to
// date.
TEST_F(HeaderTest, CountersAndMarksFollowTheDataEveryFrame) {
  owner->data.coinNum = 1234;
  owner->data.catCapacityCurrent = 6;
  owner->data.catCapacityBuy = 3;
  owner->data.catCapacityMission = 1;
  Make("Cage");
  // 3 is the answer of the cageCatNum hook and 10 the sum of the three capacities, 6 + 3 + 1.
  EXPECT_EQ(bar->catNum->text(), "3/10");
  EXPECT_EQ(bar->coinNum->text(), "1234");
  EXPECT_FALSE(bar->saleSprite->gameObject()->activeSelf());
  flags[ShopFlag::SaleFlag] = true;
  bool newPet = true;
  header_links::Hooks().checkNewHamster = [&] { return newPet; };
  Step();
  EXPECT_TRUE(bar->saleSprite->gameObject()->activeSelf());
  // The two sale marks follow separate flags, so the coins' mark stays off while SaleFlag is on.
  EXPECT_FALSE(bar->coinSaleSprite->gameObject()->activeSelf());
  EXPECT_TRUE(bar->catNewAnimation->activeSelf());
}

// A wide count shrinks to stay clear of its icon and its "+"; a short one
// keeps the bar's size.
TEST_F(HeaderTest, ACountStaysBetweenItsIconAndItsPlus) {
  struct Case {
    int count;
    bool shrinks;
  };
  // 75 fits at the normal size, while five digits already have to shrink. The last value is the
  // largest a 32-bit int can hold, so it gives the widest count possible.
  const Case cases[] = {{75, false}, {10100, true}, {2147483647, true}};
  Make("StageSelect000");
  engine::Transform& root = bar->transform();
  auto edge = [&](const char* name, float side) {
    auto* w = root.Find(name)->gameObject()->GetComponent<engine::ui::Widget>();
    return w->transform().localPosition().x + side * float(w->width()) / 2;
  };
  struct Counter {
    const char* what;
    engine::ui::Label* label;
    const char *icon, *plus;
  };
  // The coins' "+" is the bar's coin button on the map.
  bar->coinButton->set_name("CoinPlus");
  // Names the widgets on either side of each count. The coin button was renamed just above so that
  // `edge` can look it up by this name.
  const Counter counters[] = {{"coins", bar->coinNum.get(), "coin", "CoinPlus"},
                              {"diamonds", bar->diamondNum.get(), "diamond", "DiamondShopButton"}};
  for (const Case& c : cases) {
    owner->data.coinNum = owner->data.diamondPoint = c.count;
    Step();
    for (const Counter& counter : counters) {
      SCOPED_TRACE(std::string(counter.what) + " " + std::to_string(c.count));
      engine::ui::Label* label = counter.label;
      ASSERT_EQ(label->text(), std::to_string(c.count));
      const float half = label->printedSize().x / 2, x = label->transform().localPosition().x;
      EXPECT_GT(x - half, edge(counter.icon, 1)) << "clear of the icon";
      EXPECT_LT(x + half, edge(counter.plus, -1)) << "clear of the \"+\"";
      // A font size under 22 counts as shrunk. The check works both ways: a short count must not
      // shrink either.
      EXPECT_EQ(label->fontSize < 22, c.shrinks) << label->fontSize;
    }
  }
}

// Only a player whose newUser is 1 is held to the level, and reaching it exactly is enough. The
// values 0 and 2 pass at a lower level too, as with level 1 against 50.
TEST_F(HeaderTest, LevelGateOpensTheShortageMessageForNewPlayersBelowTheLevel) {
  struct Case {
    int newUser, level, asked;
    bool window, passes, opened;
  };
  const Case cases[] = {
      {1, 2, 3, true, false, true}, {1, 3, 3, true, true, false},  {1, 2, 3, false, false, false},
      {0, 1, 3, true, true, false}, {2, 1, 50, true, true, false},
  };
  Make("Cage");
  // The 3 can be written out because the one case that opens the window asks for level 3.
  const std::string text = LocalizationCustom::Get("340", Slot::Normal) + "3\n" +
                           LocalizationCustom::Get("341", Slot::Normal);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.newUser << " " << c.level << " " << c.window);
    // One window serves the whole table, so it is closed and emptied before each case. Otherwise
    // the first case's message would still be up in the next.
    bar->levelShortageWindow->openFlag(false);
    bar->levelShortageWindow->text("");
    owner->data.newUser = c.newUser;
    owner->data.level = c.level;
    EXPECT_EQ(bar->CheckLevel(c.asked, c.window), c.passes);
    EXPECT_EQ(bar->levelShortageWindow->openFlag(), c.opened);
    EXPECT_EQ(bar->levelShortageWindow->text(), c.opened ? text : "");
  }
  // The refusal must not depend on having a window to show it in.
  bar->levelShortageWindow = nullptr;
  owner->data.newUser = 1;
  EXPECT_FALSE(bar->CheckLevel(3, true));  // silently, without a window
}

// These methods can be called with a number as text. Text that is no number is logged and goes no
// further.
TEST_F(HeaderTest, TextTargetsTakeDecimalTextAndLogTheRest) {
  owner->data.newUser = 1;
  owner->data.level = 2;
  Make("Cage");
  static const engine::MessageName checkLevel("CheckLevel");
  // This player, new and at level 2, would fail a gate of 3 and see the window. That it stays
  // closed shows that the bad text did not reach the level check.
  bar->gameObject()->SendMessage(checkLevel, engine::Value(std::string("level")));
  EXPECT_FALSE(bar->levelShortageWindow->openFlag());
  EXPECT_TRUE(Logged("CheckLevel: not a level: level"));
  bar->gameObject()->SendMessage(checkLevel, engine::Value(std::string("3")));
  EXPECT_TRUE(bar->levelShortageWindow->openFlag());
  bar->PlaySpecialAd("2");
  // Has to come before the bad call below, whose log line begins with this same name.
  EXPECT_FALSE(Logged("PlaySpecialAd"));
  bar->PlaySpecialAd("two");
  EXPECT_TRUE(Logged("PlaySpecialAd: not an index: two"));
}

TEST_F(HeaderTest, DifficultButtonLockBalloonAndFace) {
  struct Case {
    const char* name;
    Mode world;
    int newUser, level;
    bool free;
    FingerType finger;
    bool lock, balloon, freeMark, fingerShown;
  };
  // A new player is locked out up to level 10 and let in at 11; an older one is let in at level 1.
  // The lock hides the balloon and the free mark even though the stage is free. An active hint
  // puts the finger in place of the balloon but leaves the free mark. In the difficult world the
  // lock and both marks are off.
  const Case cases[] = {
      {"new player at 10", Mode::Normal, 1, 10, true, FingerType::Max, true, false, false, false},
      {"new player at 11", Mode::Normal, 1, 11, true, FingerType::Max, false, true, true, false},
      {"older player", Mode::Normal, 0, 1, true, FingerType::Max, false, true, true, false},
      {"finger over the balloon", Mode::Normal, 0, 1, true, FingerType::Difficlt, false, false,
       true, true},
      {"not free", Mode::Normal, 0, 1, false, FingerType::Max, false, false, false, false},
      {"difficult world", Mode::Difficult, 0, 1, true, FingerType::Max, false, false, false, false},
  };
  AllFlags(true);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WorldManager::worldMode = c.world;
    owner->data.newUser = c.newUser;
    owner->data.level = c.level;
    flags[ShopFlag::DifficultStageFree] = c.free;
    finger = c.finger;
    Make("StageSelect000");
    EXPECT_EQ(bar->difficultButtonLevelLockSprite->activeSelf(), c.lock);
    EXPECT_EQ(bar->difficultBaloon->activeSelf(), c.balloon);
    EXPECT_EQ(bar->difficultFree->activeSelf(), c.freeMark);
    // The finger is compared in the normal world only, so the last row's fingerShown is not used.
    if (c.world == Mode::Normal) {
      EXPECT_EQ(bar->difficultFinger->activeSelf(), c.fingerShown);
    }
    EXPECT_EQ(
        bar->difficultButtonSprite->spriteName(),
        LocalizationCustom::Get(c.world == Mode::Normal ? "Sprite2" : "Sprite12", Slot::Button));
    EXPECT_EQ(bar->circleRotation->onlyMode, c.world != Mode::Normal);
    EXPECT_EQ(bar->difficultBaloonLabel->text(), LocalizationCustom::Get("342", Slot::Normal));
  }
  // Read from the bar of the last case, the difficult world, where the wheel is held to a single
  // button. Keep that case last.
  EXPECT_EQ(bar->circleRotation->onlyIndex, 1);
}

TEST_F(HeaderTest, StartFlagWaitsForTheEventThenOpensOnce) {
  AllFlags(true);
  Make("StageSelect000");
  // Attached after Make, with its id still at -1, so the first frames run with a manager but no
  // event.
  FakeRanking* weekly = Manager(bar->weeklyEventRankingManager, "Weekly");
  // A shared static flag, reached through a reference. It asks for the window to open by itself
  // and is kept until an event is known.
  Header::WeeklyEventWindowStartOpen() = true;
  Step(3);
  EXPECT_TRUE(Header::WeeklyEventWindowStartOpen());  // no event known yet
  EXPECT_FALSE(weekly->eventWindow->IsOpen());
  weekly->eventId = 12;
  // With an id present, a single frame spends the flag, fills both labels, opens the window, marks
  // a ready window as up and clears the weekly hint.
  Step();
  EXPECT_FALSE(Header::WeeklyEventWindowStartOpen());
  EXPECT_TRUE(weekly->eventWindow->IsOpen());
  EXPECT_EQ(weekly->howTo, 1);
  EXPECT_EQ(weekly->gift, 1);
  EXPECT_TRUE(readyActive);
  EXPECT_EQ(cleared, std::vector<FingerType>{FingerType::WeeklyEvent});
  Step(3);
  EXPECT_EQ(weekly->howTo, 1);  // once
}

// Tries the two reasons for refusal one at a time and then opens with neither in the way.
TEST_F(HeaderTest, OpeningIsRefusedWhileAReadyWindowIsUpOrTheButtonIsOff) {
  Make("StageSelect000");
  FakeRanking* battle = Manager(bar->battleEventRankingManager, "Battle");
  battle->eventId = 3;
  // Stands for another window that is already up. It is taken back before the next attempt, so
  // that one tests the button alone.
  readyActive = true;
  bar->OpenBattleEventWindow();
  EXPECT_FALSE(battle->eventWindow->IsOpen());
  readyActive = false;
  battle->eventButtonCollider = false;
  bar->OpenBattleEventWindow();
  EXPECT_FALSE(battle->eventWindow->IsOpen());
  // A refused opening must leave the hint in place, since the player has not seen the window yet.
  EXPECT_TRUE(cleared.empty());
  battle->eventButtonCollider = true;
  bar->OpenBattleEventWindow();
  EXPECT_TRUE(battle->eventWindow->IsOpen());
  EXPECT_EQ(cleared, std::vector<FingerType>{FingerType::BattleEvent});
}

// Unlike a missing event, which keeps the start flag waiting, an open out-of-lives window uses it
// up.
TEST_F(HeaderTest, OutOfLivesWindowSpendsTheStartFlagWithoutOpening) {
  Make("StageSelect000");
  FakeRanking* event = Manager(bar->eventRankingManager, "Event");
  event->eventId = 7;
  bar->noLifeWindow = Window("NoLife");
  bar->noLifeWindow->gameObject()->SetActive(true);
  Header::EventWindowStartOpen() = true;
  Step();
  EXPECT_FALSE(Header::EventWindowStartOpen());
  EXPECT_FALSE(event->eventWindow->IsOpen());
  // With the obstacle gone, three more frames show that the opening was dropped and not just put
  // off.
  bar->noLifeWindow->gameObject()->SetActive(false);
  Step(3);
  EXPECT_FALSE(event->eventWindow->IsOpen());  // not later either
}

// The back key's flag is brought up to date by the bar's frame, not by switching the window on, so
// a Step comes before each reading.
TEST_F(HeaderTest, BackKeyClosesAnOpenRankingWindowAndItsFlagFollows) {
  Make("StageSelect000");
  FakeRanking* event = Manager(bar->eventRankingManager, "Event");
  Step();
  EXPECT_FALSE(AndroidBackButtonCustom::EventRankingFlag());
  event->rankingWindow->gameObject()->SetActive(true);
  Step();
  EXPECT_TRUE(AndroidBackButtonCustom::EventRankingFlag());
  engine::InputDevice::KeyPress(engine::KeyCode::Escape);
  Step();
  EXPECT_FALSE(event->rankingWindow->openFlag());
}

// The guild event is handled only when its update is called. Two frames leave both the start flag
// and the back key's flag alone, although an event id and an active ranking window are present.
TEST_F(HeaderTest, GuildEventIsNotPartOfTheFrame) {
  Make("StageSelect000");
  FakeRanking* guild = Manager(bar->guildEventRankingManager, "Guild");
  guild->eventId = 1;
  guild->rankingWindow->gameObject()->SetActive(true);
  Header::GuildEventWindowStartOpen() = true;
  Step(2);
  EXPECT_TRUE(Header::GuildEventWindowStartOpen());
  EXPECT_FALSE(AndroidBackButtonCustom::GuildEventRankingFlag());
  // The one explicit call does both jobs at once: it opens the event window and raises the back
  // key's flag.
  bar->UpdateGuildEventWindow();
  EXPECT_TRUE(guild->eventWindow->IsOpen());
  EXPECT_TRUE(AndroidBackButtonCustom::GuildEventRankingFlag());
}

TEST_F(HeaderTest, EventMapBackButtonShowsItsCaption) {
  // Set before Make, because creation decides whether this world gets the button.
  WorldManager::worldMode = Mode::Event1;
  Make("StageSelect000");
  EXPECT_EQ(bar->eventMapBackButtonLabel->text(), LocalizationCustom::Get("339", Slot::Button));
}

TEST_F(HeaderTest, HideSwitchFlipsThePreferenceAndAVisitKeepsTheObjectsHidden) {
  Enter("Cage");
  auto* root = engine::ui::UiRoot::Create();
  bar = BuildTopBar(root->gameObject());
  auto* house = engine::GameObject::Create("HouseObject");
  // Filled before the first Step, so the bar starts with the list in place. The empty entry checks
  // that the bar skips it.
  bar->hideHeaderObjectList = {house, nullptr};
  Step();
  EXPECT_TRUE(house->activeSelf());
  // Each call flips the stored preference and applies it straight away: from 0 to 1 hides the
  // house object, from 1 to 0 shows it again.
  bar->SetHideHeaderObject();
  EXPECT_EQ(PlayerPrefs::GetInt("HideHeaderFlagKey"), 1);
  EXPECT_TRUE(Header::HideHeaderFlag());
  EXPECT_FALSE(house->activeSelf());
  bar->SetHideHeaderObject();
  EXPECT_EQ(PlayerPrefs::GetInt("HideHeaderFlagKey"), 0);
  EXPECT_TRUE(house->activeSelf());
  // The preference is back at 0, which would show the object, so it is the visit alone that hides
  // it here.
  visit = true;
  bar->InitHideHeaderObject();
  EXPECT_FALSE(house->activeSelf());
}

TEST_F(HeaderTest, FurnitureShopAlternatesHelpAndOfferWall) {
  Make("Cage");
  auto helpShown = [&] { return bar->furnitureHelpObject->activeSelf(); };
  auto wallShown = [&] { return bar->furnitureShopTapJoyObject->activeSelf(); };
  bar->OpenFurnitureShopWindow();
  EXPECT_TRUE(helpShown());
  EXPECT_FALSE(wallShown());
  EXPECT_TRUE(bar->furnitureShopWindow->IsOpen());
  // A second opening without an offer wall, where an alternating window would have shown the other
  // panel.
  bar->OpenFurnitureShopWindow();
  EXPECT_TRUE(helpShown());  // no offer wall: always the help
  offerWall = true;
  std::vector<bool> seen;
  for (int i = 0; i < 3; ++i) {
    bar->OpenFurnitureShopWindow();
    seen.push_back(helpShown());
    // Exactly one of the two panels is on at each opening, not both and not neither.
    EXPECT_NE(helpShown(), wallShown());
  }
  EXPECT_EQ(seen, (std::vector<bool>{true, false, true}));
}

TEST_F(HeaderTest, WorldSwitchRankingReturnAndShops) {
  Make("StageSelect000");
  // The same call switches there and back, by the world that is current. Both times it reloads the
  // map and clears the hint; the loadScene hook only notes the name, so `bar` stays usable.
  bar->SetDifficultWorld();
  EXPECT_EQ(WorldManager::worldMode, Mode::Difficult);
  bar->SetDifficultWorld();
  EXPECT_EQ(WorldManager::worldMode, Mode::Normal);
  EXPECT_EQ(loaded, (std::vector<std::string>{"StageSelect000", "StageSelect000"}));
  EXPECT_EQ(cleared, (std::vector<FingerType>{FingerType::Difficlt, FingerType::Difficlt}));
  bar->SetRankingToStage();
  EXPECT_EQ(rankingToStage, 1);
  // Pairs each opening method with the window it must open. The furniture shop has its own test
  // above because it also picks a panel.
  const std::pair<std::function<void()>, MessageWindow*> shops[] = {
      {[&] { bar->OpenShopWindow(); }, bar->shopWindow.get()},
      {[&] { bar->OpenDiamondShopWindow(); }, bar->diamondShopWindow.get()},
      {[&] { bar->OpenCoinShopWindow(); }, bar->coinShopWindow.get()},
      {[&] { bar->OpenDressUpWindow(); }, bar->dressUpWindow.get()}};
  for (const auto& [open, window] : shops) {
    open();
    EXPECT_TRUE(window->IsOpen());
  }
}

}  // namespace
