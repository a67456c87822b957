/*
 * Drives the overlay through engine steps and compares the label's text and the shared queue with
 * expected values. Build sets up the "Debug/Text" label first and the overlay second, since Start
 * searches for that label by its path. The step lengths are chosen so that the frame rate comes
 * out as a whole number.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "framework/debug.h"
#include "framework/draw_view.h"
#include "testing/engine_fixture.h"

namespace draw_view_test {

class DrawViewTest : public testkit::EngineTest {
 protected:
  // The overlay and its "Debug/Text" label.
  DrawView* Build(bool isScreen) {
    engine::GameObject* debug = engine::GameObject::Create("Debug");
    engine::GameObject* text = engine::GameObject::Create("Text", &debug->transform());
    label = text->AddComponent<engine::ui::Label>();
    // Awake reads isScreen, so the flag must be set before Awake runs; the batch spans both the
    // creation and the assignment.
    engine::CreationBatch batch;
    auto* view = engine::GameObject::Create("DrawView")->AddComponent<DrawView>();
    view->isScreen = isScreen;
    return view;
  }
  engine::ui::Label* label = nullptr;
};

TEST_F(DrawViewTest, KeepsTheLast30LinesWithoutWarnings) {
  Build(true);
  for (int i = 1; i <= 35; ++i) engine::log::Info("line " + std::to_string(i));
  engine::log::Warning("never listed");
  engine::log::Error("broken");
  Step();
  const std::string& text = label->text();
  EXPECT_EQ(text.rfind("Memory : ", 0), 0u);
  EXPECT_NE(text.find(" MB\nFPS : 0\n"), std::string::npos);
  EXPECT_EQ(text.find("Log : line 6\n"), std::string::npos);
  EXPECT_NE(text.find("Log : line 7\nLog : line 8\n"), std::string::npos);
  EXPECT_EQ(text.find("never listed"), std::string::npos);
  EXPECT_EQ(DrawView::shared().logQueue.size(), 30u);
  EXPECT_EQ(DrawView::shared().logQueue.back(), "Error : broken\n");
  EXPECT_EQ(DrawView::shared().logQueue.front(), "Log : line 7\n");
}

TEST_F(DrawViewTest, FrameRateEveryHalfSecondOfRealTime) {
  Build(true);
  // 29 steps of 1/60 s make about 0.483 s, so the rate still has its initial 0. The 30th step
  // reaches 0.5 s and gives 30 / 0.5 = 60.
  Step(29, 1.0f / 60);  // under half a second
  EXPECT_NE(label->text().find("FPS : 0\n"), std::string::npos);
  Step(1, 1.0f / 60);
  EXPECT_NE(label->text().find("FPS : 60\n"), std::string::npos) << label->text();
  engine::Time::timeScale = 0;  // real time still counts
  // Ten steps of 0.05 s make 0.5 s, so the rate is 10 / 0.5 = 20 although scaled time stands
  // still.
  Step(10, 0.05f);
  EXPECT_NE(label->text().find("FPS : 20\n"), std::string::npos) << label->text();
}

TEST_F(DrawViewTest, OffItRegistersNothingAndDrawsNothing) {
  Build(false);
  engine::log::Info("not kept");
  Step(3);
  EXPECT_EQ(label->text(), "");
  EXPECT_TRUE(DrawView::shared().logQueue.empty());
}

TEST_F(DrawViewTest, OneReceiverForTwoOverlays) {
  Build(true);
  {
    engine::CreationBatch batch;
    engine::GameObject::Create("Second")->AddComponent<DrawView>()->isScreen = true;
  }
  // A second receiver would queue this line twice.
  engine::log::Info("once");
  EXPECT_EQ(DrawView::shared().logQueue.size(), 1u);
}

}  // namespace draw_view_test
