/*
 * Checks the gear menu by stepping frames of fixed length and comparing alpha, positions, scale
 * and active states with values worked out by hand. Each test calls Make first, which builds the
 * scene and leaves the menu folded, then presses through Open or Close. Since the curves are
 * straight lines, the expected numbers are plain multiples of the progress.
 */
#include "shell/gear_setting.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/ui_root.h"
#include "testing/engine_fixture.h"

namespace {

using engine::GameObject;
using engine::Vector3;

class GearTest : public testkit::EngineTest {
 protected:
  // A gear turned 90 degrees with three entries at (0,100), (0,200), (0,300).
  GearSetting* Make(float gearTime = 0.5f) {
    // Holds creation open until Make returns: the entries are added after AddComponent, yet the
    // gear's Awake has to find them in their open places to record them.
    engine::CreationBatch batch;
    root = engine::ui::UiRoot::Create()->gameObject();
    GameObject* go = GameObject::Create("GearButton", &root->transform());
    gear = go->AddComponent<GearSetting>();
    gear->gearTime = gearTime;
    gearSprite = engine::ui::AddChild<engine::ui::SpriteWidget>(go, "Gear");
    gearSprite->transform().set_localEulerAngles({0, 0, 90});
    gear->gearSprite = gearSprite;
    filter = GameObject::Create("Filter", &root->transform());
    gear->fillter = filter;
    for (int i = 0; i < 3; ++i) {
      auto* s = engine::ui::AddChild<engine::ui::SpriteWidget>(go, "Entry" + std::to_string(i));
      s->transform().set_localPosition({0, 100.0f * (i + 1), 0});
      GearSetting::GearComponent entry;
      entry.target = s->gameObject();
      entry.sprite = s;
      // Fade and position factor equal to the progress; the next curve adds up to 0.5 to the x
      // scale, so an open entry is 1.5 times as wide.
      entry.posCurve = engine::tween::Curve::Linear(0, 0, 1, 1);
      entry.sclXCurve = engine::tween::Curve::Linear(0, 0, 1, 0.5f);
      gear->gearComponentList.push_back(entry);
      sprites.push_back(s);
    }
    return gear;
  }
  static constexpr float kDt = 0.1f;
  GameObject* root = nullptr;
  GameObject* filter = nullptr;
  GearSetting* gear = nullptr;
  engine::ui::SpriteWidget* gearSprite = nullptr;
  std::vector<engine::ui::SpriteWidget*> sprites;
};

// The recorded values must be the scene's own, while the objects themselves already stand at zero,
// inactive and transparent.
TEST_F(GearTest, CreationFoldsTheMenuAndKeepsTheOpenPositions) {
  Make();
  EXPECT_EQ(gear->alpha, 0);
  EXPECT_FALSE(gear->openFlag);
  EXPECT_EQ(gear->gearSpriteRot.z, 90);
  EXPECT_EQ(gearSprite->transform().localEulerAngles().z, 0);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(gear->gearComponentList[i].pos.y, 100.0f * (i + 1));
    EXPECT_FALSE(sprites[i]->gameObject()->activeSelf());
    EXPECT_EQ(sprites[i]->transform().localPosition().y, 0);
    EXPECT_EQ(sprites[i]->alpha(), 0);
  }
}

TEST_F(GearTest, OpensOverGearTimeAndAPressMidwayFoldsBackFromThere) {
  Make(0.5f);
  EXPECT_TRUE(gear->Open());
  EXPECT_TRUE(filter->activeSelf());
  EXPECT_TRUE(sprites[0]->gameObject()->activeSelf());
  // Two frames of 0.1 s out of 0.5 s give 0.4. The second entry is then at 200 * 0.4 = 80, its x
  // scale at 1 + 0.5 * 0.4 = 1.2, and the gear at 90 * 0.4 = 36 degrees.
  Step(2, kDt);  // 0.2 s
  EXPECT_NEAR(gear->alpha, 0.4f, 1e-5f);
  EXPECT_NEAR(sprites[1]->transform().localPosition().y, 80, 1e-3f);
  EXPECT_NEAR(sprites[1]->alpha(), 0.4f, 1e-5f);
  EXPECT_NEAR(sprites[1]->transform().localScale().x, 1.2f, 1e-5f);
  EXPECT_NEAR(gearSprite->transform().localEulerAngles().z, 36, 1e-3f);

  EXPECT_FALSE(gear->Open());
  EXPECT_FALSE(filter->activeSelf());
  // Folding starts from 0.4 and not from 1, so one frame leaves 0.2 and the entries stay active
  // until the second one ends it.
  Step(1, kDt);
  EXPECT_NEAR(gear->alpha, 0.2f, 1e-5f);
  EXPECT_TRUE(sprites[0]->gameObject()->activeSelf());
  Step(1, kDt);  // folded after 0.2 s
  EXPECT_LE(gear->alpha, 0);
  EXPECT_FALSE(sprites[0]->gameObject()->activeSelf());
  EXPECT_EQ(sprites[0]->transform().localPosition().y, 0);

  gear->Open();
  // Four frames reach about 0.8; the fifth reaches the end, where alpha is clamped to exactly 1.
  Step(4, kDt);
  EXPECT_LT(gear->alpha, 1);
  Step(1, kDt);  // the full 0.5 s
  EXPECT_EQ(gear->alpha, 1);
  EXPECT_NEAR(sprites[2]->transform().localPosition().y, 300, 1e-3f);
  Step(3, kDt);
  EXPECT_EQ(gear->alpha, 1) << "held open";
  gear->Close();
  EXPECT_TRUE(filter->activeSelf()) << "Close leaves the filter";
}

TEST_F(GearTest, ALostEntryUsesNoSlotAndFixedEntriesKeepTheirOwn) {
  Make();
  // The copy starts with the first entry's references, so target, sprite and position are all
  // replaced below before anything moves.
  gear->gearComponentList.push_back(gear->gearComponentList[0]);  // a fourth, at its own place
  auto& own = gear->gearComponentList[3];
  own.nonPreviousPosChange = false;
  own.activeChange = false;
  auto* fixed = engine::ui::AddChild<engine::ui::SpriteWidget>(gear->gameObject(), "Fixed");
  own.target = fixed->gameObject();
  own.sprite = fixed;
  own.pos = {50, -40, 0};
  // The first entry's references now lead nowhere, so the second and third entries move up to the
  // heights 100 and 200, while the fixed one opens at its own (50, -40).
  engine::DestroyImmediate(sprites[0]->gameObject());
  gear->SetInitSprite();
  EXPECT_TRUE(fixed->gameObject()->activeSelf()) << "without activeChange it stays active";
  EXPECT_EQ(fixed->alpha(), 0);

  gear->Open();
  Step(5, kDt);
  EXPECT_NEAR(sprites[1]->transform().localPosition().y, 100, 1e-3f);
  EXPECT_NEAR(sprites[2]->transform().localPosition().y, 200, 1e-3f);
  EXPECT_NEAR(fixed->transform().localPosition().x, 50, 1e-3f);
  EXPECT_NEAR(fixed->transform().localPosition().y, -40, 1e-3f);
}

TEST_F(GearTest, ZeroGearTimeJumpsToTheEndAndACurveEndingAtZeroStaysHidden) {
  // With no duration a single frame covers the whole way in either direction. The second entry's
  // factor stays 0 throughout, so it is transparent and at zero even when the menu is open.
  Make(0);
  gear->gearComponentList[1].posCurve = engine::tween::Curve::Linear(0, 0, 1, 0);
  gear->Open();
  Step(1, kDt);
  EXPECT_EQ(gear->alpha, 1);
  EXPECT_FALSE(std::isnan(sprites[0]->transform().localPosition().y));
  EXPECT_NEAR(sprites[0]->transform().localPosition().y, 100, 1e-3f);
  EXPECT_EQ(sprites[1]->alpha(), 0);
  EXPECT_EQ(sprites[1]->transform().localPosition().y, 0);
  gear->Open();
  Step(1, kDt);
  EXPECT_LE(gear->alpha, 0);
  EXPECT_FALSE(sprites[0]->gameObject()->activeSelf());
}

}  // namespace
