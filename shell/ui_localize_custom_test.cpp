/*
 * Runs the binding against a small in-memory table, with real widgets under a fresh UI root for
 * each test. The usual path is to bind a widget, step once so that Start makes the first refresh,
 * then switch a slot's language and check the widget straight away. The cases cover labels,
 * sprites, text field placeholders and the buttons that colour a sprite.
 */
#include "shell/ui_localize_custom.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite_widget.h"
#include "engine/ui/text_input.h"
#include "engine/ui/ui_root.h"
#include "testing/temp_data_dir.h"

namespace {

using Slot = LocalizationCustom::LocalizeType;

class UILocalizeCustomTest : public testkit::DataDirTest {
 protected:
  void SetUp() override {
    DataDirTest::SetUp();
    // The "blank" row has a key but empty cells in both languages, which gives the test of empty
    // text a row to find.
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
    // Key and slot are set after AddComponent, which works because the first refresh waits for
    // Start in the next step.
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
  // Both labels share key 340, so only the slot can keep this one in Japanese.
  EXPECT_EQ(caption->text(), "ステージ");
}

TEST_F(UILocalizeCustomTest, EmptyKeyTakesTheLabelTextAndKeepsIt) {
  auto* label = BoundLabel("340", "", Slot::Normal);
  Step();
  EXPECT_EQ(label->text(), "ステージ");
  // The label now shows ステージ, which is no key in the table; the language change below works only
  // because "340" was stored.
  EXPECT_EQ(label->gameObject()->GetComponent<UILocalizeCustom>()->key, "340");
  LocalizationCustom::SetLanguage("English", Slot::Normal);
  EXPECT_EQ(label->text(), "Stage");
}

TEST_F(UILocalizeCustomTest, HiddenLabelRefreshesWhenShownAgain) {
  auto* label = BoundLabel("", "340", Slot::Normal);
  Step();
  label->gameObject()->SetActive(false);
  LocalizationCustom::SetLanguage("English", Slot::Normal);
  // A hidden label does not get the language message, so it still shows the old text.
  EXPECT_EQ(label->text(), "ステージ");
  label->gameObject()->SetActive(true);
  // Enabling it after Start runs the refresh at once, with no step in between.
  EXPECT_EQ(label->text(), "Stage");
}

TEST_F(UILocalizeCustomTest, EmptyTextChangesNothing) {
  auto* label = BoundLabel("before", "blank", Slot::Normal);
  Step();
  // The lookup of "blank" gives an empty value, and set_value returns before touching the label.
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

TEST_F(UILocalizeCustomTest, LabelOfATextFieldBecomesItsPlaceholder) {
  auto* field = engine::ui::AddChild<engine::ui::TextInput>(root_->gameObject(), "Input");
  auto* own = engine::ui::AddChild<engine::ui::Label>(field->gameObject(), "Label");
  // This link makes `own` the field's label; being a child of the field is not enough, as `other`
  // shows.
  field->label = own;
  own->gameObject()->AddComponent<UILocalizeCustom>()->key = "340";
  // Another label under the same field is an ordinary label.
  auto* other = engine::ui::AddChild<engine::ui::Label>(field->gameObject(), "Caption");
  other->gameObject()->AddComponent<UILocalizeCustom>()->key = "340";
  Step();
  EXPECT_EQ(field->defaultText, "ステージ");
  // The field is still empty, so its label shows the placeholder.
  EXPECT_EQ(own->text(), "ステージ");
  EXPECT_EQ(other->text(), "ステージ");

  // From here the label shows a typed value, so a language change may alter defaultText but not
  // the visible text.
  field->set_value("name");
  LocalizationCustom::SetLanguage("English", Slot::Normal);
  EXPECT_EQ(field->defaultText, "Stage");
  EXPECT_EQ(own->text(), "name");  // the typed value stays shown
  EXPECT_EQ(field->value(), "name");
  EXPECT_EQ(other->text(), "Stage");
}

TEST_F(UILocalizeCustomTest, ButtonColouringTheSpriteTakesItAsNormalSprite) {
  struct Case {
    const char* name;
    bool buttonOnSprite;  // else on a parent object
    bool targetIsSprite;  // the button's tweenTarget names the sprite's object
    bool expectNormal;
  };
  // The binding compares the object the button colours with the sprite's own. In the first case
  // that is the button's own object, in the second the tweenTarget, and both match. In the third
  // it is the holder, so normalSprite must stay "before".
  const Case cases[] = {
      {"own button, no target", true, false, true},
      {"parent button aimed at it", false, true, true},
      {"parent button, no target", false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto* holder = engine::ui::CreateChild(root_->gameObject(), "Holder");
    auto* sprite = engine::ui::AddChild<engine::ui::SpriteWidget>(holder, "Icon");
    sprite->set_spriteName("before");
    auto* button =
        (c.buttonOnSprite ? sprite->gameObject() : holder)->AddComponent<engine::ui::Button>();
    button->normalSprite = "before";
    if (c.targetIsSprite) button->tweenTarget = sprite->gameObject();
    sprite->gameObject()->AddComponent<UILocalizeCustom>()->key = "Sprite12";
    Step();
    // The sprite takes the new picture in all three cases; only the button's copy of the name
    // depends on the target.
    EXPECT_EQ(sprite->spriteName(), "logo_ja");
    EXPECT_EQ(button->normalSprite, c.expectNormal ? "logo_ja" : "before");
  }
}

}  // namespace
