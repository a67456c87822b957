// The collections window in the real house with its pet gift offered: the
// gift's button, the close and the help lie inside the window's frame and
// clear of each other.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/house_test_fixture.h"
#include "app/tap_script.h"
#include "engine/core/game_object.h"
#include "engine/ui/widget.h"
#include "shop/collection_manager.h"
#include "state/save_data.h"

namespace {

// Grants the player every collectible, opens the collections window with a tap and compares the
// world bounds of its widgets. The lookups by name feed Bounds, whose rectangles go to Inside and
// Overlap. The checks rest on order: the collectibles are set before the tap, and the bounds are
// read after the window has had frames to open.
engine::GameObject* Named(const std::string& name) {
  for (const auto& g : engine::AllGameObjects())
    if (g->name() == name) return g.get();
  return nullptr;
}

// Needs a non-null transform whose object carries a Widget, as neither is checked here.
engine::Rect Bounds(engine::Transform* t) {
  return t->gameObject()->GetComponent<engine::ui::Widget>()->worldBounds();
}

// Strict comparisons let rectangles touch: x spans 0 to 10 and 10 to 20 do not overlap, since 10 <
// 10 is false.
bool Overlap(const engine::Rect& a, const engine::Rect& b) {
  return a.xMin() < b.xMax() && b.xMin() < a.xMax() && a.yMin() < b.yMax() && b.yMin() < a.yMax();
}

bool Inside(const engine::Rect& in, const engine::Rect& frame) {
  return in.xMin() >= frame.xMin() && in.xMax() <= frame.xMax() && in.yMin() >= frame.yMin() &&
         in.yMax() <= frame.yMax();
}

class HouseCollectionsLayoutTest : public HouseTest {
 protected:
  void SetUp() override {
    // Comes first because the base SetUp already loads the house.
    StartWith({{"tutorial", 21}, {"loginTotal", 5}});
    HouseTest::SetUp();
  }
};

TEST_F(HouseCollectionsLayoutTest, ThePetGiftsButtonLiesClearOfTheCloseAndTheHelp) {
  // Every collectible owned: a pet gift is due.
  SaveData* owner = SaveData::instance();
  // Only ever grows the list: 10 entries become 32, while 40 stay 40.
  owner->collectionNumList.resize(std::max<size_t>(owner->collectionNumList.size(), 32));
  std::fill(owner->collectionNumList.begin(), owner->collectionNumList.end(), 1);
  std::string error;
  ASSERT_TRUE(TapObject("btn_collection", error)) << error;
  Step(30);
  engine::GameObject* window = Named("CollectionWindow");
  ASSERT_NE(window, nullptr);
  engine::Transform* body = window->transform().Find("Window");
  ASSERT_TRUE(body && body->gameObject()->activeInHierarchy()) << "the collections are open";
  engine::Transform* gift = body->Find("HamsterButton");
  engine::Transform* close = body->Find("CloseButton");
  engine::Transform* help = body->Find("HelpButton");
  // Stops here on a missing button, before the pointers are dereferenced below.
  ASSERT_TRUE(gift && close && help);
  ASSERT_TRUE(gift->gameObject()->activeInHierarchy()) << "the pet gift is offered";

  const engine::Rect frame = Bounds(body->Find("Frame"));
  for (engine::Transform* b : {gift, close, help})
    EXPECT_TRUE(Inside(Bounds(b), frame)) << b->gameObject()->name() << " leaves the frame";
  EXPECT_FALSE(Overlap(Bounds(gift), Bounds(close)));
  EXPECT_FALSE(Overlap(Bounds(gift), Bounds(help)));
  EXPECT_FALSE(Overlap(Bounds(close), Bounds(help)));
}

}  // namespace
