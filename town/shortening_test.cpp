// The shortening window: the price that follows the time left, closing by
// itself, paying with its item log, too few diamonds and visits.

#include <string>

#include "engine/audio/audio.h"
#include "engine/core/time.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_root.h"
#include "social/visit_flags.h"
#include "town/building_fixture.h"
#include "town/shorter_working_window.h"

namespace {

// Holds one shortening window for the tests to open on different buildings. Placed and Guest
// supply the timers, Step runs the frame in which the window's Update reprices, and the tests then
// look at the label, the owner's diamonds and the sent logs.
class ShorteningTest : public BuildingTest {
 protected:
  void SetUp() override {
    BuildingTest::SetUp();
    window = ShorterWorkingWindow::Build(engine::ui::UiRoot::Create("UI")->gameObject());
    // No building is held yet, so Update returns at once in this frame and the label keeps its
    // "0".
    Step();
  }
  // Reads the label rather than payValue, so the text that Update writes is covered as well.
  std::string Price() const { return window->payNum->text(); }
  static bool Has(const std::string& body, const std::string& field) {
    return body.find(field) != std::string::npos;
  }

  ShorterWorkingWindow* window = nullptr;
};

// A started block of time costs a whole diamond: 601 seconds in a kitchen cost 2 and 600 cost 1,
// and even half a second still costs 1.
TEST_F(ShorteningTest, ThePriceFollowsTheTimeLeftAndTheWindowClosesWhenItRunsOut) {
  struct Case {
    Cat type;
    BC category;
    float rest;
    bool guest;
    const char* price;
  };
  const Case cases[] = {
      {Cat::Kitchen, BC::kitchen, 601, false, "2"},  {Cat::Kitchen, BC::kitchen, 600, false, "1"},
      {Cat::Kitchen, BC::kitchen, 0.5f, false, "1"}, {Cat::Table, BC::table, 121, false, "2"},
      {Cat::Table, BC::table, 299, true, "1"},
  };
  int id = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rest);
    // With a guest the table's own timer gets 10 seconds and the order gets the time under test,
    // so the two can't be mixed up. 299 seconds of eating cost 1, while 300 of cool-down cost 3 in
    // the next test.
    FurnitureManager* f = Placed(c.type, c.category, id++, c.guest ? 10 : c.rest, 1000);
    if (c.guest) Guest(f, c.rest, 1000);
    window->OpenWindow(f);
    EXPECT_TRUE(window->CheckOpen());
    engine::Time::timeScale = 0;  // the timers stand still while the price is read
    Step();
    engine::Time::timeScale = 1;
    EXPECT_EQ(Price(), c.price);
    window->AllClose();
  }

  FurnitureManager* k = Placed(Cat::Kitchen, BC::kitchen, 20, 100, 600, 4);
  window->OpenWindow(k);
  window->CloseWindow();  // hidden, still held
  Step();
  EXPECT_FALSE(window->CheckOpen());
  EXPECT_EQ(window->furnitureManager.get(), k);
  // Update keeps pricing a building whose window is hidden. With no time left the price falls to 0
  // and AllClose drops the reference.
  k->buildingItem->restTime = 0;
  Step();
  EXPECT_FALSE(window->furnitureManager) << "let go in the frame the time ran out";
}

TEST_F(ShorteningTest, PayingEndsTheTimerAndLogsWhatWasShortened) {
  struct Case {
    Cat type;
    BC category;
    int id;
    int food;    // the dish cooking, 0 for a cool-down
    bool guest;  // three dishes eaten
    // 1500 seconds of cooking, 300 of cool-down and 800 of eating come to the same price, so the
    // balance checks below hold for the three rows.
    float rest;  // 3 diamonds each
    const char* place;
    const char* usage;
  };
  const Case cases[] = {
      {Cat::Kitchen, BC::kitchen, 1, 4, false, 1500, "coin_type=0", "coin_usage=4"},
      {Cat::Table, BC::table, 9, 0, false, 300, "coin_type=1", "coin_usage=9"},
      {Cat::Table, BC::table, 10, 0, true, 800, "coin_type=2", "coin_usage=3"},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.place);
    FurnitureManager* f = Placed(c.type, c.category, c.id, c.rest, 1800, c.food);
    if (c.guest) Guest(f, c.rest, 1800, 3);
    owner->data.diamondPoint = 10;
    window->OpenWindow(f);
    // The log carries whole seconds cut from a float. If the timer ran during the step, 1500 could
    // become 1499.9 and be logged as 1499.
    engine::Time::timeScale = 0;
    Step();
    engine::Time::timeScale = 1;
    // ClickOk charges this stored value, so a wrong price stops the test here and not in the
    // balance check.
    ASSERT_EQ(window->payValue, 3);
    window->ClickOk();
    EXPECT_EQ(owner->data.diamondPoint, 7);
    if (c.guest)
      EXPECT_EQ(f->restaurantOrder()->restTime, 0);
    else
      EXPECT_EQ(f->buildingItem->restTime, 0);
    EXPECT_FALSE(window->CheckOpen());
    EXPECT_FALSE(window->furnitureManager);
    const auto logs = SentTo("/history/insertUserItems");
    // The sent logs add up over the loop, so one more than before means one log for one payment.
    ASSERT_EQ(logs.size(), size_t(++n));
    const std::string& log = logs.back();
    EXPECT_TRUE(Has(log, "item_category=88"));
    // ClickOk passes -1 as the bought item, and SendHistory raises it to 0.
    EXPECT_TRUE(Has(log, "item_id=0"));
    EXPECT_TRUE(Has(log, c.place)) << log;
    EXPECT_TRUE(Has(log, c.usage)) << log;
    EXPECT_TRUE(Has(log, "user_state01=" + std::to_string(int(c.category))));
    EXPECT_TRUE(Has(log, "user_state02=" + std::to_string(int(c.rest)))) << log;
    EXPECT_TRUE(Has(log, "user_state03=1800")) << log;
    // This column carries the diamonds paid, 3, and not the balance of 10 before paying; the next
    // one carries the 7 left.
    EXPECT_TRUE(Has(log, "coin_before=3"));
    EXPECT_TRUE(Has(log, "coin_after=7"));
    EXPECT_TRUE(engine::Audio::WasPlayed("Sound/SE/UseDiamond"));
  }
}

TEST_F(ShorteningTest, TooFewDiamondsOrAVisitedTownChargeNothing) {
  FurnitureManager* k = Placed(Cat::Kitchen, BC::kitchen, 1, 1500, 1800, 4);
  window->OpenWindow(k);
  Step();
  // One short of the price of 3 for 1500 seconds, so the currency check refuses and the window
  // stays open.
  owner->data.diamondPoint = 2;
  window->ClickOk();
  EXPECT_EQ(owner->data.diamondPoint, 2);
  EXPECT_GT(k->buildingItem->restTime, 0);
  EXPECT_TRUE(window->CheckOpen());

  // Now the price is affordable, which leaves the visit flag as the reason that nothing is
  // charged.
  owner->data.diamondPoint = 10;
  PostManager::VisitMode() = true;
  window->ClickOk();
  PostManager::VisitMode() = false;
  EXPECT_EQ(owner->data.diamondPoint, 10);
  EXPECT_GT(k->buildingItem->restTime, 0);
  EXPECT_TRUE(SentTo("/history/insertUserItems").empty());
}

}  // namespace
