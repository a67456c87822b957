/*
 * These tests pin down where the grid and the table put their children, what RelativeBounds
 * measures, and how a scroll view moves over a column of grid rows. LayoutTest makes a UI root in
 * its set-up, and Item hangs sized widgets below it. ScrollViewTest adds a clipping panel with 50
 * rows and drives the view directly through Press and Drag, with Step advancing the frames in
 * between. Expected positions take y as pointing up, so later rows have lower y values.
 */
#include "engine/ui/layout.h"

#include <gtest/gtest.h>

#include "engine/ui/scroll_view.h"
#include "engine/ui/sprite_widget.h"
#include "engine/ui/ui_root.h"
#include "testing/engine_fixture.h"

namespace engine::ui {
namespace {

class LayoutTest : public testkit::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    root = UiRoot::Create();
  }
  // A child holding one widget of the given size, centred.
  GameObject* Item(GameObject* parent, const std::string& name, int w, int h) {
    auto* s = AddChild<SpriteWidget>(parent, name);
    s->SetDimensions(w, h);
    return s->gameObject();
  }
  UiRoot* root = nullptr;
};

TEST_F(LayoutTest, GridPlacesCellsRowByRowOrColumnByColumn) {
  auto* grid = AddChild<Grid>(root->gameObject(), "Grid");
  grid->cellWidth = 100;
  grid->cellHeight = 50;
  grid->maxPerLine = 2;
  std::vector<GameObject*> items;
  // The names run against the sibling order, so the unsorted and sorted passes give different
  // layouts. The inactive item takes no cell: b, fourth in the list, gets cell 2, which with two
  // cells per line opens the second row at (0, -50).
  for (const char* n : {"d", "c", "hidden", "b", "a"})
    items.push_back(Item(grid->gameObject(), n, 10, 10));
  items[2]->SetActive(false);
  int repositioned = 0;
  grid->onReposition.push_back(Callback([&] { ++repositioned; }));
  grid->Reposition();
  // Reads the position at the time of the call, so the same helper serves both passes.
  auto at = [&](int i) { return Vector2(items[i]->transform().localPosition()); };
  EXPECT_EQ(at(0), Vector2(0, 0));
  EXPECT_EQ(at(1), Vector2(100, 0));
  EXPECT_EQ(at(3), Vector2(0, -50));
  EXPECT_EQ(at(4), Vector2(100, -50));
  EXPECT_EQ(repositioned, 1);

  grid->arrangement = Grid::Arrangement::Vertical;
  grid->sorted = true;
  grid->Reposition();  // a, b, c, d: down the first column, then the next
  EXPECT_EQ(at(4), Vector2(0, 0));
  EXPECT_EQ(at(3), Vector2(0, -50));
  // Sorted, c is cell 2; with two cells per column it opens the second column.
  EXPECT_EQ(at(1), Vector2(100, 0));
  EXPECT_EQ(at(0), Vector2(100, -50));
}

TEST_F(LayoutTest, BoundsInAnAncestorsUnitsFollowTurnedAndScaledLevels) {
  // A frame holding a turned, unevenly scaled group of widgets two levels
  // down, one of them disabled and one on an inactive object.
  auto* frame = CreateChild(root->gameObject(), "Frame");
  frame->transform().set_localPosition({30, -20, 0});
  frame->transform().set_localEulerAngles({0, 0, 15});
  // Uneven scale above a turned child skews the rectangles below it, so adding up positions,
  // angles and scales separately would give wrong bounds.
  frame->transform().set_localScale({0.5f, 2, 1});
  auto* group = CreateChild(frame, "Group");
  group->transform().set_localPosition({40, 10, 0});
  group->transform().set_localEulerAngles({0, 0, 30});
  group->transform().set_localScale({2, 0.5f, 1});
  auto* a = Item(group, "a", 40, 20);
  a->transform().set_localPosition({-50, 0, 0});
  // b hangs below a, so the measurement has to go on past one widget to the widget under it.
  auto* b = Item(a, "b", 10, 60);
  b->transform().set_localPosition({20, 30, 0});
  b->transform().set_localEulerAngles({0, 0, -45});
  // At 500 by 500, either of these two would stretch the bounds far past a and b if it were
  // counted.
  auto* off = Item(group, "disabled", 500, 500);
  off->GetComponent<Widget>()->set_enabled(false);
  auto* hidden = Item(group, "hidden", 500, 500);
  hidden->SetActive(false);

  // The corners of a and b, taken to world space and back into `to`'s units.
  auto throughWorld = [&](const Transform& to) {
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (GameObject* g : {a, b}) {
      Rect r = g->GetComponent<Widget>()->drawingDimensions();
      // Two opposite corners would not do: after a turn, the outermost point can be any of the
      // four.
      for (Vector3 c : {Vector3(r.xMin(), r.yMin()), Vector3(r.xMax(), r.yMax()),
                        Vector3(r.xMin(), r.yMax()), Vector3(r.xMax(), r.yMin())}) {
        Vector3 p = to.InverseTransformPoint(g->transform().TransformPoint(c));
        x0 = std::min(x0, p.x), y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
      }
    }
    return Rect{x0, y0, x1 - x0, y1 - y0};
  };
  // From an ancestor, and from a transform off to the side (no ancestor).
  auto* side = CreateChild(root->gameObject(), "Side");
  side->transform().set_localPosition({-7, 3, 0});
  side->transform().set_localEulerAngles({0, 0, 20});
  for (const Transform* to : {&frame->transform(), &side->transform()}) {
    bool any = false;
    Rect got = RelativeBounds(*to, *group, any);
    Rect want = throughWorld(*to);
    const std::string& what = to->gameObject()->name();
    ASSERT_TRUE(any) << what;
    // The two routes may round differently, hence a tolerance instead of equality.
    EXPECT_NEAR(got.x, want.x, 1e-3f) << what;
    EXPECT_NEAR(got.y, want.y, 1e-3f) << what;
    EXPECT_NEAR(got.width, want.width, 1e-3f) << what;
    EXPECT_NEAR(got.height, want.height, 1e-3f) << what;
  }
}

TEST_F(LayoutTest, TableSizesColumnsAndRowsByTheirLargestChild) {
  auto* table = AddChild<Table>(root->gameObject(), "Table");
  table->columns = 2;
  table->padding = {5, 2};
  // a and b fill row 0 and c opens row 1 under a. Column 0 then takes its width from c and row 0
  // its height from b, so a has room to spare both ways.
  GameObject* a = Item(table->gameObject(), "a", 40, 20);
  GameObject* b = Item(table->gameObject(), "b", 10, 60);
  GameObject* c = Item(table->gameObject(), "c", 80, 10);
  table->Reposition();
  // Each child's top-left corner lands on its padded cell corner.
  auto topLeft = [&](GameObject* g) {
    bool any = false;
    Rect r = RelativeBounds(table->transform(), *g, any);
    return Vector2(r.xMin(), r.yMax());
  };
  EXPECT_EQ(topLeft(a), Vector2(5, -2));
  // Padding counts on both sides of a column: 5 before and 5 after column 0, then b's own 5, so b
  // starts at 5 + 80 + 5 + 5 = 95.
  EXPECT_EQ(topLeft(b), Vector2(5 + 80 + 10, -2));  // column 0 is 80 wide (c)
  EXPECT_EQ(topLeft(c), Vector2(5, -2 - 60 - 4));   // row 0 is 60 tall (b)
}

class ScrollViewTest : public LayoutTest {
 protected:
  // The base set-up goes first because it creates the root used here. Rows 40 tall and 50 apart
  // make 49 * 50 + 40 = 2490 units of content in a region 300 high, which leaves 2190 units to
  // scroll.
  void SetUp() override {
    LayoutTest::SetUp();
    GameObject* go = CreateChild(root->gameObject(), "Scroll");
    panel = go->AddComponent<Panel>();
    panel->clipping = Clipping::Clip;
    panel->clipSize = {200, 300};
    view = go->AddComponent<ScrollView>();
    auto* grid = AddChild<Grid>(go, "Rows");
    grid->cellHeight = 50;
    grid->arrangement = Grid::Arrangement::Vertical;  // one column
    for (int i = 0; i < 50; ++i)
      rows.push_back(Item(grid->gameObject(), "Row" + std::to_string(100 + i), 180, 40));
    // The rows need their final places before ResetPosition measures them.
    grid->Reposition();
    view->ResetPosition();
  }
  bool Inside() const { return view->ConstrainOffset() == Vector2(0, 0); }
  float Y() const { return view->transform().localPosition().y; }
  // The finger drags `perFrame` a frame for `frames` frames, then lifts.
  void Fling(Vector2 perFrame, int frames) {
    // Pressing clears old momentum, and LateUpdate leaves the content alone while pressed, so only
    // Drag moves it in this loop. Coasting or springing back starts with the first Step after the
    // return.
    view->Press(true);
    for (int i = 0; i < frames; ++i) {
      view->Drag(perFrame);
      Step();
    }
    view->Press(false);
  }
  Panel* panel = nullptr;
  ScrollView* view = nullptr;
  std::vector<GameObject*> rows;
};

TEST_F(ScrollViewTest, ContentStartsAtTheTopAndTheClipRegionStaysPut) {
  bool any = false;
  Rect first = RelativeBounds(view->transform(), *rows[0], any);
  EXPECT_FLOAT_EQ(first.yMax(), panel->localClipRect().yMax());
  EXPECT_TRUE(Inside());
  // The object goes up 120 while the clip offset goes down 120, so the region's world rectangle is
  // unchanged.
  view->MoveRelative({0, 120});
  EXPECT_EQ(WorldBoundsOf(view->transform(), panel->localClipRect()), Rect(-100, -150, 200, 300));
}

TEST_F(ScrollViewTest, MomentumCarriesOnThenStopsInsideTheBounds) {
  Fling({0, 30}, 5);
  float released = Y();
  Step();
  EXPECT_GT(Y(), released + 5);  // coasting
  float coasted = 0;
  // LateUpdate sets the momentum to exactly zero once it is down to the rest speed, which ends the
  // loop; 600 frames is the cap if that does not happen.
  for (int i = 0; i < 600 && view->currentMomentum().magnitude() > 0; ++i) Step();
  coasted = Y() - released;
  EXPECT_GT(coasted, 50);
  EXPECT_EQ(view->currentMomentum(), Vector2(0, 0));
  float rest = Y();
  Step(30);
  EXPECT_EQ(Y(), rest);
  EXPECT_TRUE(Inside());
}

TEST_F(ScrollViewTest, PulledPastAnEdgeItSpringsBackExactlyToIt) {
  float top = Y();
  // The first frame starts at the edge and moves the full 40; the other four start beyond it and
  // move 20 each, so the content ends 120 below the top.
  Fling({0, -40}, 5);  // down past the top: half speed beyond the edge
  EXPECT_LT(Y(), top - 50);
  EXPECT_GT(Y(), top - 200);
  EXPECT_FALSE(Inside());
  Step(240);
  EXPECT_TRUE(Inside());
  EXPECT_EQ(Y(), top);

  // A hard fling towards the end stops on the last row.
  Fling({0, 400}, 10);
  // Six frames of the fling reach 2400, past the 2190 available, and the other four add 200 each.
  // These steps give the momentum time to die and the spring time to pull the content back.
  Step(600);
  EXPECT_TRUE(Inside());
  bool any = false;
  Rect last = RelativeBounds(view->transform(), *rows.back(), any);
  EXPECT_NEAR(last.yMin(), panel->localClipRect().yMin(), 1e-3f);
}

TEST_F(ScrollViewTest, ScrollToBringsAChildToTheTopWithinTheBounds) {
  // Rows 10 to 49 still cover more than the region's height, so the restriction corrects nothing
  // and the row's top edge meets the region's.
  view->ScrollTo(rows[10]->transform());
  bool any = false;
  Rect r = RelativeBounds(view->transform(), *rows[10], any);
  EXPECT_NEAR(r.yMax(), panel->localClipRect().yMax(), 1e-3f);
  view->ScrollTo(rows[49]->transform());  // cannot reach the top: stops at the end
  EXPECT_TRUE(Inside());
  EXPECT_TRUE(rows[49]->GetComponent<SpriteWidget>()->IsVisible());
  EXPECT_FALSE(rows[0]->GetComponent<SpriteWidget>()->IsVisible());
}

}  // namespace
}  // namespace engine::ui
