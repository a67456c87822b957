// The house's video button during the life video's cool-down: it shows the
// wait as hh:mm:ss over its picture, dims the picture and takes no tap;
// once the wait has run out it shows no time and opens the offer again.

#include <gtest/gtest.h>

#include <string>

#include "app/house_test_fixture.h"
#include "app/tap_script.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider2d.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite_widget.h"
#include "shop/diamond_shop.h"
#include "state/save_data.h"

namespace {

using HeartType = DiamondShop::HeartType;

engine::GameObject* Named(const std::string& name) {
  for (const auto& g : engine::AllGameObjects())
    if (g->name() == name) return g.get();
  return nullptr;
}

class HouseVideoWaitTest : public HouseTest {
 protected:
  void SetUp() override {
    StartWith({{"tutorial", 21}, {"chancePoint", 2}});
    HouseTest::SetUp();
    // Lives by video, five a day: the offer stands while lives are short.
    DiamondShop::SetUnityAdsType(HeartType::Life, int(DiamondShop::UnityAdsType::Daily));
    DiamondShop::SetUnityAdsDailyDispNum(HeartType::Life, 5);
    button = Named("VideoButton");
    ASSERT_NE(button, nullptr);
  }
  engine::GameObject* Child(const char* path) const {
    engine::Transform* t = button->transform().Find(path);
    return t ? t->gameObject() : nullptr;
  }
  std::string TimeText() const {
    engine::GameObject* label = Child("Time/TimeLabel");
    return label ? label->GetComponent<engine::ui::Label>()->text() : "(no label)";
  }
  bool OfferOpen() const {
    engine::GameObject* w = Named("UnityAdsInfoWindow");
    auto* window = w ? w->GetComponent<MessageWindow>() : nullptr;
    return window && window->IsOpen();
  }
  engine::GameObject* button = nullptr;
};

TEST_F(HouseVideoWaitTest, TheCoolDownShowsItsWaitDimsThePictureAndTakesNoTap) {
  SaveData::instance()->data.lifeVideoTimer = 3723.5f;  // 1 h 2 min 3.5 s
  Step();
  ASSERT_TRUE(button->activeInHierarchy()) << "the offer stands during the wait";
  ASSERT_NE(Child("Time"), nullptr);
  EXPECT_TRUE(Child("Time")->activeInHierarchy());
  EXPECT_EQ(TimeText(), "01:02:03");
  EXPECT_FLOAT_EQ(button->GetComponent<engine::ui::SpriteWidget>()->color.a, 0.5f);
  EXPECT_FALSE(button->GetComponent<engine::Collider2D>()->enabled()) << "no tap while it waits";

  // The house counts the wait down: a minute later it reads a minute less.
  Step(60 * 60);
  EXPECT_EQ(TimeText(), "01:01:03");
}

TEST_F(HouseVideoWaitTest, AWaitRunOutShowsNoTimeAndTheButtonOpensTheOfferAgain) {
  SaveData::instance()->data.lifeVideoTimer = 2;
  Step(2 * 60 + 2);
  ASSERT_TRUE(button->activeInHierarchy());
  EXPECT_FALSE(Child("Time")->activeInHierarchy());
  EXPECT_FLOAT_EQ(button->GetComponent<engine::ui::SpriteWidget>()->color.a, 1);
  EXPECT_TRUE(button->GetComponent<engine::Collider2D>()->enabled());
  std::string error;
  ASSERT_TRUE(TapObject("VideoButton", error)) << error;
  Step(30);
  EXPECT_TRUE(OfferOpen());
}

}  // namespace
