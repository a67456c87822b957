// The share buttons of the house (the album's photo, the screenshot, the
// invitation): a click reaches the share once and comes back, the message
// goes to the share sheet, not round the button's own click again.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/house_test_fixture.h"
#include "platform/share_sheet.h"
#include "social/screenshot_button.h"
#include "state/save_data.h"

namespace {

class HouseShareButtonsTest : public HouseTest {};

engine::GameObject* Named(const std::string& name) {
  for (const auto& g : engine::AllGameObjects())
    if (g->name() == name) return g.get();
  return nullptr;
}

TEST_F(HouseShareButtonsTest, EachShareButtonSharesOnceAClick) {
  // A player with a registered id (the invitation's text carries it).
  SaveData::instance()->data.resisteredId = "R100001";
  const auto withText = [](engine::GameObject* b) {
    b->GetComponent<ScreenShotShareButton>()->text = "#pelorin";
  };
  const struct {
    const char* name;
    std::function<void(engine::GameObject*)> prepare;
  } cases[] = {
      // A photo's or a screenshot's share holds its text once the picture is taken.
      {"AlbumShareButton", withText},
      {"ScreenShotShareButton", withText},
      {"InviteShareButton", nullptr},
  };
  for (const auto& c : cases) {
    engine::GameObject* button = Named(c.name);
    ASSERT_NE(button, nullptr) << c.name << " is in the house";
    if (c.prepare) c.prepare(button);
    for (engine::Transform* t = &button->transform(); t; t = t->parent())
      t->gameObject()->SetActive(true);
    const size_t before = platform::ShareSheet::Shared().size();
    // What the widget layer sends to the object under the finger.
    static const engine::MessageName click("OnClick");
    button->SendMessage(click);
    EXPECT_EQ(platform::ShareSheet::Shared().size(), before + 1) << c.name;
  }
}

}  // namespace
