#include "shell/ui_localize_custom.h"

#include <gtest/gtest.h>

#include "engine/game_object.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite_widget.h"
#include "engine/ui/ui_root.h"
#include "testing/temp_data_dir.h"

namespace {

using Slot = LocalizationCustom::LocalizeType;

class UILocalizeCustomTest : public testkit::DataDirTest {
 protected:
  void SetUp() override {
    DataDirTest::SetUp();
    LocalizationCustom::loadFunction = [](const std::string&) {
      return std::optional<std::string>(
          "KEY,Japanese,English\n"
          "340,ステージ,Stage\n"
          "Sprite12,logo_ja,logo_en\n"
          "blank,,\n");
    };
    LocalizationCustom::controlScheme = [] { return LocalizationCustom::ControlScheme::Mouse; };
    root_ = engine::ui::UiRoot::Create();
  }

  engine::ui::Label* BoundLabel(const std::string& text, const std::string& key, Slot slot) {
    auto* label = engine::ui::AddChild<engine::ui::Label>(root_->gameObject(), "Label");
    label->set_text(text);
    auto* bind = label->gameObject()->AddComponent<UILocalizeCustom>();
    bind->key = key;
    bind->localizeType = slot;
    return label;
  }

  engine::ui::UiRoot* root_ = nullptr;
};

TEST_F(UILocalizeCustomTest, LabelsFollowTheLanguageOfTheirSlot) {
  auto* body = BoundLabel("", "340", Slot::Normal);
  auto* caption = BoundLabel("", "340", Slot::Button);
  Step();
  EXPECT_EQ(body->text(), "ステージ");
  EXPECT_EQ(caption->text(), "ステージ");

  LocalizationCustom::SetLanguage("English", Slot::Normal);
  EXPECT_EQ(body->text(), "Stage");
  EXPECT_EQ(caption->text(), "ステージ");
}

TEST_F(UILocalizeCustomTest, EmptyKeyTakesTheLabelTextAndKeepsIt) {
  auto* label = BoundLabel("340", "", Slot::Normal);
  Step();
  EXPECT_EQ(label->text(), "ステージ");
  EXPECT_EQ(label->gameObject()->GetComponent<UILocalizeCustom>()->key, "340");
  LocalizationCustom::SetLanguage("English", Slot::Normal);
  EXPECT_EQ(label->text(), "Stage");
}

TEST_F(UILocalizeCustomTest, HiddenLabelRefreshesWhenShownAgain) {
  auto* label = BoundLabel("", "340", Slot::Normal);
  Step();
  label->gameObject()->SetActive(false);
  LocalizationCustom::SetLanguage("English", Slot::Normal);
  EXPECT_EQ(label->text(), "ステージ");
  label->gameObject()->SetActive(true);
  EXPECT_EQ(label->text(), "Stage");
}

TEST_F(UILocalizeCustomTest, EmptyTextChangesNothing) {
  auto* label = BoundLabel("before", "blank", Slot::Normal);
  Step();
  EXPECT_EQ(label->text(), "before");
}

TEST_F(UILocalizeCustomTest, SpriteTakesThePictureName) {
  auto* sprite = engine::ui::AddChild<engine::ui::SpriteWidget>(root_->gameObject(), "Logo");
  sprite->gameObject()->AddComponent<UILocalizeCustom>()->key = "Sprite12";
  Step();
  EXPECT_EQ(sprite->spriteName(), "logo_ja");
  LocalizationCustom::SetLanguage("English", Slot::Normal);
  EXPECT_EQ(sprite->spriteName(), "logo_en");
}

}  // namespace
