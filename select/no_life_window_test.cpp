/*
 * Runs the out-of-lives dialog in a test shell and checks when it opens by itself, what it shows,
 * how its icon follows the offer wall, what a purchase changes and where the house keeps it.
 * Lives, ad row and flag are set before the Step that runs the controller's Start, because the
 * decision to open falls there. The flag is a stored preference and outlasts a scene, so tests
 * that need several openings clear it in between.
 */
#include "select/no_life_window.h"
#include "pets/cage_scene.h"

#include <gtest/gtest.h>

#include "engine/core/scenes.h"
#include "engine/ui/ui_root.h"
#include "platform/prefs.h"
#include "play/unlock_manager.h"
#include "select/cage_windows.h"
#include "select/select_parts.h"
#include "shell/header.h"
#include "shell/localization_custom.h"
#include "shell/shell_fixture.h"
#include "shell/shell_scenes.h"
#include "testing/tap_widget.h"

namespace {

using LT = LocalizationCustom::LocalizeType;

class NoLifeWindowTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    MakeShell([this](MainManager& m) {
      auto* wall = engine::GameObject::Create("TapJoyMessage");
      offerWall = wall->AddComponent<MessageWindow>();
      wall->SetActive(false);
      m.tapJoyMessageWindow = offerWall;
    });
    Step();  // the app starts: the shell clears the flag
    // A test that needs another number of lives sets it after SetUp and before its scene start.
    owner->data.chancePoint = 0;
  }
  // The ad-status list with row 22 at `percentage`; none for a negative one.
  void AdRow22(int percentage) {
    manager->adList = std::make_shared<MainManager::AdList>();
    auto row = [](int id, int chance) {
      MainManager::AdList::Ad ad;
      ad.id = id;
      ad.percentage = chance;
      return ad;
    };
    // Row 21 at 100 is a decoy: a lookup that took the wrong row would open the dialog in the
    // cases where row 22 is absent or at 0.
    manager->adList->adList.push_back(row(21, 100));
    if (percentage >= 0) manager->adList->adList.push_back(row(22, percentage));
  }
  // A scene start with the window: its root replaces the last one.
  NoLifeWindow* SceneStart() {
    if (root) engine::Destroy(root->gameObject());
    root = engine::ui::UiRoot::Create("UI Root", 1280);
    NoLifeWindow* window = BuildNoLifeWindow(root->gameObject());
    // Runs the new controller's Start, so the decision to open has been made when the window is
    // returned.
    Step();
    return window;
  }

  MessageWindow* offerWall = nullptr;
  engine::ui::UiRoot* root = nullptr;
};

// Percentages of 0 and 100 take the chance out of the test, since a draw of 0 to 99 is never below
// 0 and always below 100.
TEST_F(NoLifeWindowTest, OpensByItselfOnlyWithoutLivesAndByTheDrawOfRow22) {
  const struct {
    const char* what;
    int lives, percentage;
    bool opens;
  } cases[] = {
      {"lives left", 1, 100, false},      {"no row 22", 0, -1, false},
      {"row 22 at 0", 0, 0, false},       {"no lives, row 22 at 100", 0, 100, true},
      {"fewer than none", -1, 100, true},
  };
  for (const auto& c : cases) {
    // A case that opened the dialog leaves the flag set, which would stop the next case's Start at
    // its first line.
    NoLifeWindow::NoLifeFlag(false);
    owner->data.chancePoint = c.lives;
    AdRow22(c.percentage);
    NoLifeWindow* window = SceneStart();
    EXPECT_EQ(window->Shown(), c.opens) << c.what;
    EXPECT_EQ(NoLifeWindow::NoLifeFlag(), c.opens) << c.what;
    // The default of -1 tells a preference that was never written from a stored 0.
    EXPECT_EQ(platform::PlayerPrefs::GetInt("NoLifeFlagKey", -1), c.opens ? 1 : 0) << c.what;
  }
  manager->adList.reset();  // the list has not arrived
  NoLifeWindow::NoLifeFlag(false);
  EXPECT_FALSE(SceneStart()->Shown()) << "no list";
}

TEST_F(NoLifeWindowTest, OpensAtTheFirstSceneStartOfARunOnly) {
  AdRow22(100);
  auto* app = engine::GameObject::Create("AppButton");
  // Starts hidden, so that it shows whether Start ran to its last line or returned early.
  app->SetActive(false);
  NoLifeWindow* first = SceneStart();
  EXPECT_TRUE(first->Shown());
  EXPECT_TRUE(first->adFlag.has_value());
  // Built by hand rather than by SceneStart, because appButton has to be assigned before the Step
  // that runs Start.
  NoLifeWindow* second = BuildNoLifeWindow(root->gameObject());
  second->appButton = app;
  Step();
  EXPECT_FALSE(second->Shown()) << "the same run, still no lives";
  EXPECT_FALSE(second->adFlag.has_value()) << "nothing else happens";
  EXPECT_FALSE(app->activeSelf());
  // The next start of the app clears the flag.
  MainManager::instance()->InitFirstLogin();
  NoLifeWindow* third = BuildNoLifeWindow(root->gameObject());
  third->appButton = app;
  Step();
  EXPECT_TRUE(third->Shown());
  EXPECT_TRUE(app->activeSelf());
}

// No lives and row 22 at 100 would open the dialog in the house, so only openByItself keeps it
// shut here.
TEST_F(NoLifeWindowTest, ThePuzzleScenesWindowOpensOnlyWhenAsked) {
  AdRow22(100);
  if (root) engine::Destroy(root->gameObject());
  root = engine::ui::UiRoot::Create("UI Root", 1280);
  NoLifeWindow* window = BuildNoLifeWindow(root->gameObject());
  window->openByItself = false;
  Step();
  EXPECT_FALSE(window->Shown());
  EXPECT_FALSE(NoLifeWindow::NoLifeFlag()) << "a later house or map start may still open";
  window->Open();
  Step();
  EXPECT_TRUE(window->Shown());
}

// The title follows the Normal slot and the more button the Button slot; the two mixed cases catch
// a read of the wrong slot.
TEST_F(NoLifeWindowTest, TheTitleAndTheMoreButtonFollowTheirTextSlotsLanguages) {
  AdRow22(100);
  const struct {
    const char *normal, *button, *title;
    bool more;
  } cases[] = {
      {"Japanese", "Japanese", "ライフが回復するまでの\nひまつぶしに", true},
      {"English", "English", "No Life!!", false},
      {"Japanese", "English", "ライフが回復するまでの\nひまつぶしに", false},
      {"English", "Japanese", "No Life!!", true},
  };
  for (const auto& c : cases) {
    LocalizationCustom::SetLanguage(c.normal, LT::Normal);
    LocalizationCustom::SetLanguage(c.button, LT::Button);
    NoLifeWindow::NoLifeFlag(false);
    NoLifeWindow* window = SceneStart();
    ASSERT_TRUE(window->Shown());
    EXPECT_EQ(window->titleLabel->text(), c.title) << c.normal << "/" << c.button;
    EXPECT_EQ(window->moreObject->activeSelf(), c.more) << c.normal << "/" << c.button;
    EXPECT_EQ(window->tweetButtonLabel->text(), LocalizationCustom::Get("460", LT::Button));
    EXPECT_FALSE(window->tapJoyObject->activeSelf()) << "the offer-wall rows are never on";
  }
}

TEST_F(NoLifeWindowTest, TheAdIconHidesWhileTheOfferWallShowsAndStaysHiddenAfterLife) {
  // One life keeps the dialog from opening by itself; Update moves the icon all the same.
  owner->data.chancePoint = 1;
  NoLifeWindow* window = SceneStart();
  engine::GameObject* icon = window->adIcon.get();
  ASSERT_TRUE(icon->activeSelf());
  offerWall->Open();
  Step();
  EXPECT_FALSE(icon->activeSelf());
  EXPECT_TRUE(window->tapJoyFlag);
  offerWall->Close();
  Step();
  EXPECT_TRUE(icon->activeSelf());
  EXPECT_FALSE(window->tapJoyFlag);

  window->Life();
  // Life hid the icon while tapJoyFlag was false, so neither branch of Update applies, whether the
  // wall is open or closed.
  for (bool open : {true, false}) {
    offerWall->openFlag(open);
    Step(2);
    EXPECT_FALSE(icon->activeSelf()) << "after Life, with the offer wall open " << open;
  }
  window->InitAdIcon();
  EXPECT_TRUE(icon->activeSelf());
  window->FinishAdIcon();
  EXPECT_FALSE(icon->activeSelf());
}

TEST_F(NoLifeWindowTest, TheLifeButtonBuysFiveLivesAtTheLivesItemsPrice) {
  owner->data.chancePoint = 0;
  owner->data.diamondPoint = 30;
  NoLifeWindow* window = SceneStart();
  window->Open();
  StepSeconds(0.5f);
  // Read from the shop, so the test follows a changed price as long as 30 diamonds cover it.
  const int price = BuyDiamondButton::GetPrice(BuyDiamondButton::ItemType::LifeUp);
  testkit::TapWidget(root, window->lifePointBuyButton->gameObject(), [&] { Step(); });
  EXPECT_EQ(owner->data.chancePoint, 5);
  EXPECT_EQ(owner->data.diamondPoint, 30 - price);
  // The hidden icon shows that the tap went through Life.
  EXPECT_FALSE(window->adIcon->activeSelf());
}

TEST_F(NoLifeWindowTest, TheHouseHoldsItsOutOfLivesDialogInTheTopBarAndANoticeWindow) {
  RegisterShellScenes();
  RegisterCageScene();
  // The builder has to be in the hook list before the scene loads, or the house would come up
  // without these windows.
  RegisterCageWindows();
  engine::Scenes::LoadScene("Cage");
  Step(2);
  auto* noLife = engine::FindObjectOfType<NoLifeWindow>();
  auto* bar = engine::FindObjectOfType<Header>();
  ASSERT_TRUE(noLife && bar);
  // The bar must hold the controller's own dialog, so that opening it through either one is seen
  // by both.
  EXPECT_EQ(bar->noLifeWindow.get(), noLife->noLifeWindow.get());
  EXPECT_NE(engine::FindObjectOfType<UnlockManager>(), nullptr);
  EXPECT_FALSE(bar->noLifeWindow->gameObject()->activeInHierarchy()) << "hidden until opened";
  noLife->Open();
  EXPECT_TRUE(bar->noLifeWindow->gameObject()->activeInHierarchy()) << "the bar sees it shown";
}

}  // namespace
