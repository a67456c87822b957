// An entrance of the town: its picture and place from the table, and a tap
// on its picture or on its caption under it clicks it.

#include "shell/town_entrances.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite_widget.h"
#include "engine/ui/ui_root.h"
#include "testing/engine_fixture.h"
#include "testing/temp_data_dir.h"

namespace {

using engine::GameObject;

// Drives taps through the input device, so that the button's collider decides what counts as a
// hit. Each test must create `root` before calling TapAt, which needs its camera.
class TownEntranceTest : public testkit::EngineTest {
 protected:
  // A tap at the interface point `at`.
  void TapAt(engine::Vector3 at) {
    const engine::Vector3 p = root->camera()->WorldToScreenPoint(at);
    engine::InputDevice::TouchDown(0, {p.x, p.y});
    // One step between press and release lets a frame see the finger down before it lifts.
    Step();
    engine::InputDevice::TouchUp(0);
    Step();
  }
  engine::ui::UiRoot* root = nullptr;
};

TEST_F(TownEntranceTest, TakesItsPictureAndPlaceAndClicksOnPictureAndCaption) {
  root = engine::ui::UiRoot::Create("UI");
  // The plain string becomes a Caption with the default Button slot. It serves as the key, and the
  // check on the text below expects it back unchanged.
  GameObject* post = town_entrances::Button(root->gameObject(), "PostButton", "Post office");
  int clicks = 0;
  post->GetComponent<engine::ui::Button>()->onClick.push_back(
      engine::ui::Callback([&] { ++clicks; }));
  Step();
  EXPECT_EQ(post->name(), "PostButton");
  EXPECT_EQ(post->GetComponent<engine::ui::SpriteWidget>()->spriteName(), "btn_post_office");
  const engine::Vector3 at = town_entrances::Find("PostButton")->at;
  EXPECT_EQ(post->transform().localPosition(), at);
  auto* caption =
      post->transform().Find("Caption")->gameObject()->GetComponent<engine::ui::Label>();
  auto* plate =
      post->transform().Find("CaptionPlate")->gameObject()->GetComponent<engine::ui::Widget>();
  EXPECT_EQ(caption->text(), "Post office");
  // The text is fitted to the 72-pixel plate less 8, so it must come out narrower than the plate.
  EXPECT_LT(caption->printedSize().x, plate->worldBounds().width) << "drawn smaller to fit";

  TapAt(at);
  EXPECT_EQ(clicks, 1) << "the picture";
  // The picture reaches 28 below its centre and this tap lands at 30, so only the part of the
  // collider that covers the caption, down to 39, can take it.
  TapAt(at + engine::Vector3{0, float(town_entrances::kCaptionY), 0});
  EXPECT_EQ(clicks, 2) << "the caption under it";
  // The collider is 64 wide and so ends 32 from the centre; a tap 64 to the side must leave the
  // count at 2.
  TapAt(at + engine::Vector3{float(town_entrances::kWidth), 0, 0});
  EXPECT_EQ(clicks, 2) << "beside it";
}

TEST_F(TownEntranceTest, ANameWithoutAPlaceIsLogged) {
  root = engine::ui::UiRoot::Create("UI");
  engine::log::SetCapture(true);
  GameObject* lost = town_entrances::Button(root->gameObject(), "NoSuchButton", "");
  EXPECT_TRUE(engine::log::CapturedContains("NoSuchButton"));
  // With no table entry, Button passes on a zero vector as the place.
  EXPECT_EQ(lost->transform().localPosition(), (engine::Vector3{}));
  engine::log::SetCapture(false);
}

// A caption shows its key's text and follows its slot's language, drawn
// smaller whenever its new text would leave the plate.
class TownEntranceCaptionTest : public testkit::DataDirTest {
 protected:
  // Replaces the table's loader with two rows: one for the Button slot's caption, and one whose
  // English text is far too long for a plate at full size.
  void SetUp() override {
    DataDirTest::SetUp();
    LocalizationCustom::loadFunction = [](const std::string&) {
      return std::optional<std::string>(
          "KEY,Japanese,English\n"
          "93,ペット一覧,Pet list\n"
          "Long,ショップ,The building shop of the town\n");
    };
    root = engine::ui::UiRoot::Create("UI");
  }
  engine::ui::Label* CaptionOf(GameObject* button) {
    return button->transform().Find("Caption")->gameObject()->GetComponent<engine::ui::Label>();
  }
  engine::ui::UiRoot* root = nullptr;
};

TEST_F(TownEntranceCaptionTest, FollowsTheLanguageOfItsSlotAndFitsItsPlate) {
  using Slot = LocalizationCustom::LocalizeType;
  // Both slots are set before the buttons are made, because a caption looks up its text while it
  // is being built.
  LocalizationCustom::SetLanguage("Japanese", Slot::Button);
  LocalizationCustom::SetLanguage("Japanese", Slot::Normal);
  engine::ui::Label* pets =
      CaptionOf(town_entrances::Button(root->gameObject(), "CatSelectButton", "93"));
  engine::ui::Label* shop = CaptionOf(
      town_entrances::Button(root->gameObject(), "BuildingShopButton", {"Long", Slot::Normal}));
  Step();
  EXPECT_EQ(pets->text(), "ペット一覧");
  EXPECT_EQ(shop->text(), "ショップ");
  EXPECT_EQ(shop->fontSize, 12);

  LocalizationCustom::SetLanguage("English", Slot::Button);
  // No step is needed: the captions refresh within SetLanguage. The shop's caption is bound to the
  // Normal slot, so it keeps its Japanese text here.
  EXPECT_EQ(pets->text(), "Pet list");
  EXPECT_EQ(shop->text(), "ショップ");
  LocalizationCustom::SetLanguage("English", Slot::Normal);
  EXPECT_EQ(shop->text(), "The building shop of the town");
  // CaptionFit must measure after UILocalizeCustom has written the new text, or the size would
  // still suit the old one.
  EXPECT_LT(shop->fontSize, 12);

  LocalizationCustom::SetLanguage("Japanese", Slot::Normal);
  EXPECT_EQ(shop->text(), "ショップ");
  // The fit has to start from 12 each time; one that only shrank the current size would stay small
  // here.
  EXPECT_EQ(shop->fontSize, 12);
}

}  // namespace
