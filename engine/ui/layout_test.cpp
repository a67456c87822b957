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
  for (const char* n : {"d", "c", "hidden", "b", "a"})
    items.push_back(Item(grid->gameObject(), n, 10, 10));
  items[2]->SetActive(false);
  int repositioned = 0;
  grid->onReposition.push_back(Callback([&] { ++repositioned; }));
  grid->Reposition();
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
  EXPECT_EQ(at(1), Vector2(100, 0));
  EXPECT_EQ(at(0), Vector2(100, -50));
}

TEST_F(LayoutTest, TableSizesColumnsAndRowsByTheirLargestChild) {
  auto* table = AddChild<Table>(root->gameObject(), "Table");
  table->columns = 2;
  table->padding = {5, 2};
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
  EXPECT_EQ(topLeft(b), Vector2(5 + 80 + 10, -2));  // column 0 is 80 wide (c)
  EXPECT_EQ(topLeft(c), Vector2(5, -2 - 60 - 4));   // row 0 is 60 tall (b)
}

class ScrollViewTest : public LayoutTest {
 protected:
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
    grid->Reposition();
    view->ResetPosition();
  }
  bool Inside() const { return view->ConstrainOffset() == Vector2(0, 0); }
  float Y() const { return view->transform().localPosition().y; }
  // The finger drags `perFrame` a frame for `frames` frames, then lifts.
  void Fling(Vector2 perFrame, int frames) {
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
  view->MoveRelative({0, 120});
  EXPECT_EQ(WorldBoundsOf(view->transform(), panel->localClipRect()), Rect(-100, -150, 200, 300));
}

TEST_F(ScrollViewTest, MomentumCarriesOnThenStopsInsideTheBounds) {
  Fling({0, 30}, 5);
  float released = Y();
  Step();
  EXPECT_GT(Y(), released + 5);  // coasting
  float coasted = 0;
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
  Fling({0, -40}, 5);  // down past the top: half speed beyond the edge
  EXPECT_LT(Y(), top - 50);
  EXPECT_GT(Y(), top - 200);
  EXPECT_FALSE(Inside());
  Step(240);
  EXPECT_TRUE(Inside());
  EXPECT_EQ(Y(), top);

  // A hard fling towards the end stops on the last row.
  Fling({0, 400}, 10);
  Step(600);
  EXPECT_TRUE(Inside());
  bool any = false;
  Rect last = RelativeBounds(view->transform(), *rows.back(), any);
  EXPECT_NEAR(last.yMin(), panel->localClipRect().yMin(), 1e-3f);
}

TEST_F(ScrollViewTest, ScrollToBringsAChildToTheTopWithinTheBounds) {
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
