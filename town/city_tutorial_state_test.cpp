// The town tutorial's state and its entry points, with and without a
// tutorial in the scene.

#include "framework/resources.h"
#include "framework/text_asset.h"
#include "shell/localization_custom.h"
#include "town/city_tutorial.h"
#include "town/town_fixture.h"

namespace {

using Place = CityTutorial::Place;
using Paper = CityTutorial::PaperTutorialType;

class CityTutorialStateTest : public TownTest {
 protected:
  // Sets just the paper links and leaves message box, fingers and masks empty, so the steps act on
  // the record without any widgets. The paper starts hidden, which makes its opening visible to a
  // test.
  CityTutorial* Make() {
    auto* go = engine::GameObject::Create("CityTutorial");
    auto* t = go->AddComponent<CityTutorial>();
    auto* paper = engine::GameObject::Create("Paper");
    paper->SetActive(false);
    t->paperTutorial = paper;
    t->paperResources = paper->AddComponent<ResourcesBytesLoader>();
    return t;
  }
};

TEST_F(CityTutorialStateTest, WithoutATutorialTheEntryPointsDoNothing) {
  // A step in mid-tutorial, so that LevelUp would be a legal move forward if an instance existed.
  owner->data.tutorial = 5;
  EXPECT_EQ(CityTutorial::Instance(), nullptr);
  EXPECT_FALSE(CityTutorial::Tutorial());
  EXPECT_FALSE(CityTutorial::SetData(Place::LevelUp, false));
  EXPECT_EQ(owner->data.tutorial, 5);
  CityTutorial::OpenPaperTutorialStatic(Paper::Menu);
  EXPECT_EQ(owner->data.paper, 0);
}

TEST_F(CityTutorialStateTest, StepsGoForwardOnlyWhileTheTutorialRuns) {
  CityTutorial* t = Make();
  EXPECT_EQ(CityTutorial::Instance(), t);
  owner->data.tutorial = 13;
  EXPECT_FALSE(CityTutorial::SetData(Place::LevelUp, false));  // not running
  // Set by hand here; in the town Create() does it.
  CityTutorial::Tutorial() = true;
  struct Case {
    Place place;
    bool oneBack, applied;
    int after;
  };
  // The cases run in sequence, each starting at the step the one before left. Step 14 may be
  // applied twice, 13 is refused until one step back is allowed, and 16 may be reached by
  // skipping. Finish, 21, lies past the last record, so it ends the tutorial, returns false and
  // leaves 16 stored. It also clears the running flag, so it has to come last.
  for (Case c :
       {Case{Place::LevelUp, false, true, 14}, Case{Place::LevelUp, false, true, 14},
        Case{Place::CollectTable, false, false, 14}, Case{Place::CollectTable, true, true, 13},
        Case{Place::ShopTable, false, true, 16}, Case{Place::Finish, false, false, 16}}) {
    SCOPED_TRACE(int(c.place));
    EXPECT_EQ(CityTutorial::SetData(c.place, c.oneBack), c.applied);
    EXPECT_EQ(owner->data.tutorial, c.after);
  }
}

TEST_F(CityTutorialStateTest, PaperFlagsAreFalseUntilAPaperWasShown) {
  for (Paper p : {Paper::None, Paper::Animal, Paper::Menu, Paper::Babyroom})
    EXPECT_FALSE(CityTutorial::GetPaperFlag(p)) << int(p);
  owner->data.paper = int(Paper::Menu);
  // None has no bits to miss, so it turns true as soon as any paper was seen.
  EXPECT_TRUE(CityTutorial::GetPaperFlag(Paper::None));
  EXPECT_TRUE(CityTutorial::GetPaperFlag(Paper::Menu));
  EXPECT_FALSE(CityTutorial::GetPaperFlag(Paper::Animal));
  EXPECT_FALSE(CityTutorial::GetPaperFlag(Paper(int(Paper::Menu) | int(Paper::Animal))));
}

TEST_F(CityTutorialStateTest, APaperShowsOncePerTypeAndACombinationShowsNothing) {
  CityTutorial* t = Make();
  const std::string prefix =
      LocalizationCustom::Get("Sprite69", LocalizationCustom::LocalizeType::Normal);
  EXPECT_EQ(CityTutorial::PaperName(Paper::Menu), prefix + "8");
  EXPECT_EQ(CityTutorial::PaperName(Paper::Shop), prefix + "1");
  EXPECT_EQ(CityTutorial::PaperName(Paper::Babyroom), prefix + "19");
  EXPECT_EQ(CityTutorial::PaperName(Paper(3)), "");

  // Animal and Menu together are 3, which names no page, so neither bit is recorded.
  CityTutorial::OpenPaperTutorialStatic(Paper(3));
  EXPECT_EQ(owner->data.paper, 0);
  EXPECT_FALSE(t->paperTutorial->activeSelf());
  CityTutorial::OpenPaperTutorialStatic(Paper::Menu);
  EXPECT_EQ(owner->data.paper, int(Paper::Menu));
  EXPECT_TRUE(t->paperTutorial->activeSelf());
  // Hidden by hand, so a second opening would be noticed.
  t->paperTutorial->SetActive(false);
  CityTutorial::OpenPaperTutorialStatic(Paper::Menu);
  EXPECT_FALSE(t->paperTutorial->activeSelf());

  // The caller's own paper works without a tutorial in the scene.
  t->gameObject()->SetActive(false);
  engine::Destroy(t->gameObject());
  // The instance is gone only after the destroyed object has been processed in a step.
  Step();
  ASSERT_EQ(CityTutorial::Instance(), nullptr);
  auto* own = engine::GameObject::Create("NurseryPaper");
  own->SetActive(false);
  // Without a loader the picture is still shown and the paper still counts as seen.
  CityTutorial::OpenPaperTutorialStatic(own, nullptr, Paper::Babyroom);
  EXPECT_TRUE(own->activeSelf());
  EXPECT_EQ(owner->data.paper, int(Paper::Menu) | int(Paper::Babyroom));
}

TEST_F(CityTutorialStateTest, EndFinishesAndSaves) {
  owner->data.tutorial = 20;
  // No tutorial object is needed: End() works on the player record.
  CityTutorial::End();
  EXPECT_EQ(owner->data.tutorial, 21);
}

TEST_F(CityTutorialStateTest, APaperWithoutItsPageIsNotOpenedNorMarkedSeen) {
  engine::GameObject* paper = Make()->paperTutorial.get();
  struct Case {
    Paper type;
    bool shipped;  // the page's picture is among the game's help pages
  };
  // Depends on the help pages in the resources: 8 and 1 are there, 11 and 16 are not. Adding one
  // of those means changing its expected value here.
  for (const Case c : {Case{Paper::Menu, true}, Case{Paper::Shop, true}, Case{Paper::Friend, false},
                       Case{Paper::Post, false}}) {
    // Cleared each time, or a bit from an earlier case would affect the next.
    owner->data.paper = 0;
    paper->SetActive(false);
    CityTutorial::OpenPaperTutorialStatic(c.type);
    EXPECT_EQ(paper->activeSelf(), c.shipped) << int(c.type);
    EXPECT_EQ(CityTutorial::GetPaperFlag(c.type), c.shipped) << int(c.type);
  }
}

}  // namespace
