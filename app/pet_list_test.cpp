// The pet list as its help text tells: a tap moves a pet into or out of the
// house, and its check mark shows which; holding a pet's icon opens the
// pet's status window.

#include <gtest/gtest.h>

#include "app/game_scenes.h"
#include "app/house_test_fixture.h"
#include "app/start_pets.h"
#include "app/tap_script.h"
#include "engine/input/input.h"
#include "pets/cat_status_window.h"

namespace {

class PetListTest : public HouseTest {
 protected:
  void BeforeCage() override { ASSERT_TRUE(WriteStartPets({1, 2})); }
  void Register() override { RegisterGameStart(); }  // with the game's links
  // Opens the pet list and gives the place of the first owned pet's icon.
  engine::Vector2 OpenListAtFirstPet() {
    std::string error;
    EXPECT_TRUE(TapObject("CatSelectButton", error)) << error;
    Step(40);
    engine::GameObject* icon = nullptr;
    for (const char* name : {"CatIcon1_0", "CatIcon1_1"})
      if (!icon) icon = engine::GameObject::Find(name);
    EXPECT_NE(icon, nullptr) << "the owned pet's icon";
    std::optional<engine::Vector2> at = icon ? TapPoint(icon) : std::nullopt;
    EXPECT_TRUE(at.has_value());
    return at.value_or(engine::Vector2{});
  }
  static bool Checked(const char* icon) {
    engine::GameObject* go = engine::GameObject::Find(icon);
    auto* mark = go ? go->transform().Find("Check") : nullptr;
    return mark && mark->gameObject()->activeInHierarchy();
  }
  bool StatusOpen() const {
    auto* status = engine::FindObjectOfType<CatStatusWindow>();
    return status && status->messageWindow && status->messageWindow->IsOpen();
  }
  void Tap(const char* name) {
    std::string error;
    EXPECT_TRUE(TapObject(name, error)) << error;
    Step(30);
  }
  // A finger held still on `at` for `frames` frames.
  void Hold(engine::Vector2 at, int frames) {
    engine::InputDevice::TouchDown(0, at);
    Step(frames);
    engine::InputDevice::TouchUp(0);
    Step(30);
  }
};

TEST_F(PetListTest, HoldingAPetsIconOpensItsStatusWindow) {
  const engine::Vector2 at = OpenListAtFirstPet();
  Tap("CatIcon1_0/Icon");
  EXPECT_FALSE(StatusOpen()) << "a tap moves the pet in or out; it opens no status";
  Hold(at, 45);  // held past half a second
  EXPECT_TRUE(StatusOpen());
}

TEST_F(PetListTest, ATapMovesAPetOutAndInAndItsCheckMarkFollows) {
  OpenListAtFirstPet();
  ASSERT_TRUE(Checked("CatIcon1_0")) << "both pets start in the house";
  ASSERT_TRUE(Checked("CatIcon2_0"));
  Tap("CatIcon2_0/Icon");
  EXPECT_FALSE(Checked("CatIcon2_0")) << "out of the house";
  EXPECT_TRUE(Checked("CatIcon1_0"));
  Tap("CatIcon2_0/Icon");
  EXPECT_TRUE(Checked("CatIcon2_0")) << "back in the house";
}

}  // namespace
