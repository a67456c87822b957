/*
 * Checks the frame schedule from two sides: the order of its rows, read straight from the table,
 * and the filling of slots, seen through an engine fixture. The fill tests rely on services having
 * claimed their slots during static initialisation, before a test body runs.
 */
#include "engine/core/schedule.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "testing/engine_fixture.h"

namespace {

TEST(ScheduleTest, SlotsRunInTheDocumentedOrder) {
  std::vector<std::string> frame, outside;
  // Names go to two lists by inFrame, so pause and quit are checked apart from what a frame runs.
  for (const engine::SlotRow& row : engine::Schedule::Rows())
    (row.inFrame ? frame : outside).emplace_back(row.name);
  EXPECT_EQ(frame,
            (std::vector<std::string>{
                "scene loads",      "input",  "UI events",    "HTTP deliveries", "Java deliveries",
                "next-frame calls", "audio",  "Start",        "FixedUpdate",     "Update",
                "routines",         "tweens", "animation",    "contacts",        "LateUpdate",
                "widget order",     "render", "end of frame", "capture",         "release"}));
  EXPECT_EQ(outside, (std::vector<std::string>{"pause", "quit"}));
  // Rows stand at the index of their slot.
  for (size_t i = 0; i < engine::Schedule::Rows().size(); ++i)
    EXPECT_EQ(size_t(engine::Schedule::Rows()[i].slot), i);
}

class ScheduleFillTest : public testkit::EngineTest {};

TEST_F(ScheduleFillTest, ServicesOfThisProgramHaveFilledTheirSlotsBeforeMain) {
  // The engine library's own services are linked into this test program.
  for (engine::Slot s : {engine::Slot::Input, engine::Slot::Audio, engine::Slot::Animation,
                         engine::Slot::Contacts, engine::Slot::Render, engine::Slot::Capture})
    EXPECT_NE(engine::Schedule::Row(s).step, nullptr) << engine::Schedule::Row(s).name;
}

TEST_F(ScheduleFillTest, ATakenSlotIsNotTakenAgain) {
  // Static, since a SlotFunction is a plain function pointer and only a lambda without captures
  // converts to one.
  static int calls = 0;
  auto* before = engine::Schedule::Row(engine::Slot::Update).step;
  // Update belongs to the engine and Input to a service that filled it earlier; both refusals are
  // logged alike.
  engine::Schedule::Fill(
      engine::Slot::Update, [] { ++calls; }, nullptr);
  engine::Schedule::Fill(
      engine::Slot::Input, [] { ++calls; }, nullptr);
  EXPECT_EQ(engine::Schedule::Row(engine::Slot::Update).step, before);
  Step();
  EXPECT_EQ(calls, 0);
  EXPECT_TRUE(Logged("slot \"Update\" is taken"));
  EXPECT_TRUE(Logged("slot \"input\" is taken"));
}

}  // namespace
