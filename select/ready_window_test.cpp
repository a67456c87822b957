// The window before a stage in the scene "Stage": which stage it offers, its
// old-stage and challenge panels and their swaps, the boosters it ticks and
// charges, Play, the stage handed over by the map, and the reward rows.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/input.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/widget.h"
#include "framework/resources.h"
#include "framework/resources_bytes_loader.h"
#include "platform/prefs.h"
#include "play/count_text.h"
#include "play/stage_result_fixture.h"
#include "play/stage_unlock_item.h"
#include "select/no_life_window.h"
#include "select/ready_window.h"
#include "shell/localization_custom.h"
#include "shell/main_manager.h"
#include "shell/message_window.h"
#include "shop/buy_check_window.h"
#include "shop/daily_mission_manager.h"
#include "town/city_header.h"

namespace {

using Type = BlockManager::Type;
using Offset = StageData::DataOffset;

// Expected texts are looked up by key, so the tests compare against the current language's table
// and hold no fixed wording.
std::string Text(const char* key) {
  return LocalizationCustom::Get(key, LocalizationCustom::LocalizeType::Normal);
}

// The path of the window's help page `n` in the player's language.
std::string HelpPage(const char* n) {
  std::string path = "Sprite/Help/";
  path += Text("Sprite69");
  path += n;
  return path;
}

// Opens the window inside a real stage scene. Player data in `owner` survives a reopening, so a
// test that loops over cases has to set again whatever the previous case spent or changed.
class ReadyWindowTest : public StageResultTest {
 protected:
  void SetUp() override {
    // The base comes first because the lines below write into the owner it provides.
    StageResultTest::SetUp();
    owner->data.chancePoint = 5;
    owner->data.diamondPoint = 0;
    owner->data.rainbowPoint = owner->data.bombPoint = owner->data.crossPoint = 0;
    owner->data.challengeStageId = 0;
    // Step 21 is past the town's help page, which shows at step 20. Without this the page would
    // cover the window in every test.
    owner->data.tutorial = 21;
    // Today's first mission is a puzzle to play, at level 59 (five plays).
    owner->data.missionId1 = int(DailyMissionManager::MissionType::PlayPuzzle);
    owner->data.missionStartLevel = 59;
  }

  // The scene as a load by name makes it: the window wakes, then one frame.
  ReadyWindow* Open() {
    // A test may open the window several times. The old scene is destroyed and given one frame to
    // go away before its successor is built, so the two never run side by side.
    if (scene.root) {
      engine::Destroy(scene.root->gameObject());
      Step();
    }
    // The scene finds the window's builder through these hooks, so they must be in place before
    // BuildStageScene.
    RegisterReadyWindow();
    scene = BuildStageScene();
    c = scene.controller;
    w = scene.readyWindow;
    // The builder leaves the window inactive. Data and static hand-over values must be set before
    // this point, as the window reads them when it wakes and in its first frame.
    w->gameObject()->SetActive(true);
    Step();
    return w;
  }
  // n stages cleared with 3 stars, then the given stars on their stages.
  void ClearedWith(int n, std::vector<std::pair<int, int>> stars = {}) {
    std::vector<int> list(size_t(n), 3);
    // Stages count from 1 and the list from 0. ClearedWith(6, {{4, 2}}) yields 3, 3, 3, 2, 3, 3. A
    // listed stage must lie within 1 to n, since the index is not checked.
    for (auto [stage, s] : stars) list[size_t(stage - 1)] = s;
    Cleared(list);
  }
  // Looks at the object's own switch and ignores its parents, so a shown child of a hidden panel
  // still counts as shown. An empty reference counts as hidden.
  static bool Shown(const engine::Ref<engine::GameObject>& go) { return go && go->activeSelf(); }
  template <class T>
  static bool Shown(const engine::Ref<T>& c) {
    return c && c->gameObject()->activeSelf();
  }
  // Asks the dialog's body, because the object holding ReadyWindow stays active after the window
  // has closed.
  bool WindowShown() const { return w->messageWindow->window->activeSelf(); }
  static std::vector<std::string> Stars(const ReadyWindow::Sprites& sprites) {
    std::vector<std::string> names;
    for (const auto& s : sprites) names.push_back(s->spriteName());
    return names;
  }
  // The sprite names for a star count, lit ones first: 2 gives result_star_1, result_star_1,
  // result_star_2.
  static std::vector<std::string> StarNames(int stars) {
    std::vector<std::string> names;
    for (int i = 0; i < 3; ++i) names.push_back(i < stars ? "result_star_1" : "result_star_2");
    return names;
  }
  bool Selected(const engine::Ref<StageItem>& cell) const { return cell->Selected(); }
  // The plays the puzzle mission has counted.
  size_t Missions() const { return size_t(owner->data.missionCount1); }

  // Set by Open and replaced by the next one; a pointer kept from an earlier Open is dead.
  ReadyWindow* w = nullptr;
};

// ---- the stage offered and its panels

TEST_F(ReadyWindowTest, TheNewestStageAndTheOldStagePanelFollowTheStars) {
  const int total = WorldManager::GetStageTotal();
  // The cases clear six stages and expect a seventh, so the stage data must hold more than that.
  ASSERT_GT(total, 10);
  struct Case {
    const char* name;
    int cleared;
    std::vector<std::pair<int, int>> stars;
    int stageNo, oldStageNo;  // 0: the old-stage panel hidden
    bool oldReady;
    const char* des;
    bool arrows;
  };
  // The newest stage is the one after the last cleared. With all stages cleared there is none, so
  // the last stage is offered itself. As it has two stars it is also the old stage, which counts
  // as already swapped in: oldReady is false and the panel uses text 739.
  const Case cases[] = {
      {"nothing cleared", 0, {}, 1, 0, true, "685", false},
      {"all with 3 stars", 6, {}, 7, 0, true, "685", false},
      {"one old stage", 6, {{4, 2}}, 7, 4, true, "685", false},
      {"two old stages", 6, {{4, 2}, {2, 1}}, 7, 2, true, "685", true},
      {"all cleared, the last one old", total, {{total, 2}}, total, total, false, "739", false},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(t.name);
    ClearedWith(t.cleared, t.stars);
    Open();
    EXPECT_TRUE(WindowShown());
    EXPECT_EQ(w->stageNo, t.stageNo);
    EXPECT_EQ(WorldManager::GetStageNumber(), t.stageNo);
    EXPECT_EQ(w->stageNum->text(), CountText("ステージ:", t.stageNo));
    // A stage beyond the cleared ones has no stars yet. The one case that offers a cleared stage
    // gave it two.
    EXPECT_EQ(Stars(w->starList), StarNames(t.stageNo <= t.cleared ? 2 : 0));
    EXPECT_EQ(Shown(w->oldStageObject), t.oldStageNo > 0);
    EXPECT_EQ(w->oldReady, t.oldReady);
    if (t.oldStageNo > 0) {
      // With stages 2 and 4 both below three stars, the panel starts at the lower one.
      EXPECT_EQ(w->oldStageNo, t.oldStageNo);
      EXPECT_EQ(w->oldStageNum->text(), CountText("ステージ", t.oldStageNo));
      EXPECT_EQ(w->oldStageDes->text(), Text(t.des));
    }
    EXPECT_EQ(Shown(w->oldMoveLeftButton), t.arrows);
    EXPECT_EQ(Shown(w->oldMoveRightButton), t.arrows);
    EXPECT_FALSE(Shown(w->challengeStageObject));  // no challenge stage drawn
  }
}

TEST_F(ReadyWindowTest, ARetriedStageOpensSwappedInWithThePanelsOfferingTheNewestStage) {
  struct Case {
    const char* name;
    int retried;
    bool oldReady, challengeReady;
  };
  // A ready flag is false for the panel whose stage is swapped in: retrying 12 turns off
  // challengeReady, retrying 5 turns off oldReady.
  for (const Case& t :
       {Case{"the challenge stage", 12, true, false}, Case{"an old stage", 5, false, true}}) {
    SCOPED_TRACE(t.name);
    ClearedWith(20, {{5, 1}});
    owner->data.challengeStageId = 12;
    // A static value that outlives the scene: a retry leaves its stage here, and the window takes
    // it on opening and sets it back to 0, so the next opening offers the newest stage again.
    ReadyWindow::SameStage() = t.retried;
    Open();
    EXPECT_EQ(ReadyWindow::SameStage(), 0);
    EXPECT_EQ(w->stageNo, t.retried);
    EXPECT_EQ(WorldManager::GetStageNumber(), t.retried);
    EXPECT_EQ(w->oldReady, t.oldReady);
    EXPECT_EQ(w->challengeReady, t.challengeReady);
    // Twenty stages are cleared, so 21 is the newest, and both panels offer it as the way back
    // whichever of them was swapped.
    EXPECT_EQ(w->oldStageNum->text(), "ステージ21");
    EXPECT_EQ(w->oldStageDes->text(), Text("739"));
    EXPECT_EQ(w->challengeNewStageNum->text(), "ステージ21");
    EXPECT_TRUE(Shown(w->challengeReturnButton));
    EXPECT_FALSE(Shown(w->challengeSetButton));
    EXPECT_FALSE(Shown(w->oldMoveLeftButton));
    EXPECT_FALSE(Shown(w->oldMoveRightButton));
  }
}

TEST_F(ReadyWindowTest, ASwapOffersTheSwappedStageAndBothPanelsOfferTheOneBefore) {
  // Two stages below three stars, so the arrows have somewhere to go and their hiding during a
  // swap can be seen.
  ClearedWith(20, {{3, 1}, {7, 2}});
  owner->data.challengeStageId = 15;
  Open();
  ASSERT_EQ(w->stageNo, 21);
  EXPECT_EQ(w->oldStageNo, 3);
  EXPECT_EQ(w->challengeNewStageNum->text(), "ステージ15");
  EXPECT_TRUE(Shown(w->challengeSetButton));
  EXPECT_FALSE(Shown(w->challengeReturnButton));

  w->SetOldStage();
  EXPECT_EQ(w->stageNo, 3);
  EXPECT_EQ(WorldManager::GetStageNumber(), 3);
  EXPECT_EQ(Stars(w->starList), StarNames(1));
  EXPECT_EQ(w->oldStageNum->text(), "ステージ21");
  // The challenge panel follows a swap made in the old-stage panel: either panel now leads back to
  // stage 21.
  EXPECT_EQ(w->challengeNewStageNum->text(), "ステージ21");
  EXPECT_EQ(w->oldStageDes->text(), Text("739"));
  EXPECT_TRUE(Shown(w->challengeReturnButton));
  // The arrows are updated in the window's frame and not by the swap itself, so they are read one
  // frame later.
  Step();
  EXPECT_FALSE(Shown(w->oldMoveRightButton));

  w->SetOldStage();  // back: the newest stage, the old and challenge stages again
  EXPECT_EQ(w->stageNo, 21);
  EXPECT_EQ(w->oldStageNum->text(), "ステージ3");
  EXPECT_EQ(w->oldStageDes->text(), Text("685"));
  EXPECT_EQ(w->challengeNewStageNum->text(), "ステージ15");
  Step();
  EXPECT_TRUE(Shown(w->oldMoveRightButton));

  // The challenge stage is one the player has cleared with three stars, so the star row fills
  // completely.
  w->SetChallengeStage();
  EXPECT_EQ(w->stageNo, 15);
  EXPECT_EQ(Stars(w->starList), StarNames(3));
  EXPECT_EQ(w->oldStageNum->text(), "ステージ21");
  EXPECT_EQ(w->challengeNewStageNum->text(), "ステージ21");
  EXPECT_FALSE(w->challengeReady);
  w->SetChallengeStage();
  EXPECT_EQ(w->stageNo, 21);
  // Both flags true means that no swap is in force.
  EXPECT_TRUE(w->oldReady && w->challengeReady);
}

TEST_F(ReadyWindowTest, TheArrowsWalkTheStagesBelowThreeStarsAndWrapAround) {
  ClearedWith(6, {{2, 1}, {4, 2}, {5, 2}});  // the newest stage is 7
  Open();
  ASSERT_EQ(w->oldStageNo, 2);
  std::vector<int> right, left;
  for (int i = 0; i < 3; ++i) {
    w->OldMoveRight();
    right.push_back(w->oldStageNo);
  }
  // From 2, three steps right give 4, 5 and then 2 again. The four steps left that follow start
  // from 2, so the first one wraps straight to 5.
  EXPECT_EQ(right, (std::vector<int>{4, 5, 2}));
  for (int i = 0; i < 4; ++i) {
    w->OldMoveLeft();
    left.push_back(w->oldStageNo);
  }
  EXPECT_EQ(left, (std::vector<int>{5, 4, 2, 5}));
  // The choice is kept in a static value, so it does not depend on the panel's label or on a swap.
  EXPECT_EQ(ReadyWindow::MoveOldStage(), 5);
  EXPECT_EQ(w->oldStageNum->text(), "ステージ5");
  EXPECT_EQ(Stars(w->oldStarList), StarNames(2));

  // Leaving a swap brings back the stage the arrows chose.
  w->SetOldStage();
  EXPECT_EQ(w->stageNo, 5);
  w->SetOldStage();
  EXPECT_EQ(w->oldStageNo, 5);
}

TEST_F(ReadyWindowTest, WithOneOldStageTheArrowsKeepIt) {
  ClearedWith(6, {{4, 2}});
  Open();
  w->OldMoveLeft();
  w->OldMoveRight();
  EXPECT_EQ(w->oldStageNo, 4);
  // A walk that ends where it began stores no choice; 0 stands for none.
  EXPECT_EQ(ReadyWindow::MoveOldStage(), 0);
}

TEST_F(ReadyWindowTest, TheChallengeHelpShowsOncePerDeviceAndTheTimerIsAClock) {
  const std::string page = HelpPage("15");
  ClearedWith(20);
  Open();  // no challenge stage: no panel, no help
  EXPECT_FALSE(Shown(w->paperTutorial));
  // The flag must still be 0 here. Opening without a challenge stage may not use up the one
  // showing of the help.
  EXPECT_EQ(platform::PlayerPrefs::GetInt(ReadyWindow::kChallengeTutorialKey, 0), 0);

  owner->data.challengeStageId = 14;
  owner->data.challengeStageTimer = MainManager::challengeStageSpan;
  Open();
  EXPECT_TRUE(Shown(w->challengeStageObject));
  EXPECT_TRUE(Shown(w->paperTutorial));
  EXPECT_EQ(w->paperResources->assetName, page);
  // Written when the page is shown, not when it is closed, so leaving without closing the page
  // would still count as seen.
  EXPECT_EQ(platform::PlayerPrefs::GetInt(ReadyWindow::kChallengeTutorialKey, 0), 1);
  // The span is 1800 seconds, shown as hours, minutes and seconds.
  EXPECT_EQ(w->challengeTimerLabel->text(), "00:30:00");
  // 3661.5 seconds are 1 hour, 1 minute and 1 second; the half second is dropped, not rounded up.
  owner->data.challengeStageTimer = 3661.5f;
  Step();
  EXPECT_EQ(w->challengeTimerLabel->text(), "01:01:01");

  w->EndPaper();
  EXPECT_FALSE(Shown(w->paperTutorial));
  // Closing the challenge page must leave the town's tutorial step alone.
  EXPECT_EQ(owner->data.tutorial, 21);
  Open();
  EXPECT_TRUE(Shown(w->challengeStageObject));
  EXPECT_FALSE(Shown(w->paperTutorial));
}

TEST_F(ReadyWindowTest, TheTownHelpShowsAtItsStepAndItsEndFinishesTheTutorial) {
  // Step 19 is the counterexample: no page shows, and calling EndPaper anyway must not advance the
  // step.
  for (int step : {19, 20}) {
    SCOPED_TRACE(step);
    owner->data.tutorial = step;
    Open();
    EXPECT_EQ(Shown(w->paperTutorial), step == 20);
    w->EndPaper();
    EXPECT_FALSE(Shown(w->paperTutorial));
    // Only the town's own page moves its tutorial on.
    EXPECT_EQ(owner->data.tutorial, step == 20 ? 21 : 19);
  }
  // After the loop `w` is the window opened at step 20, so this is the town's page.
  EXPECT_EQ(w->paperResources->assetName, HelpPage("10"));
  // Read from the saved row and not from memory, which proves that the new step was written out.
  EXPECT_EQ(IntRow(int(SaveData::tbl_data_int_index::tutorial)), 21);  // saved
}

// The scene comes up while the scene change still holds new loads: its page
// is drawn all the same, over the page's white frame.
TEST_F(ReadyWindowTest, TheTownHelpPictureLoadsInTheScenesFirstFramesAboveItsFrame) {
  owner->data.tutorial = 20;
  Resources::LoadStop = true;  // as SceneManager2 leaves it while the scene loads
  Open();
  ASSERT_TRUE(Shown(w->paperTutorial));
  auto* picture = w->paperResources->GetComponent<engine::SpriteRenderer>();
  ASSERT_NE(picture, nullptr);
  // Open runs a single frame, so the page has to arrive within it even though loads are held.
  ASSERT_TRUE(picture->sprite) << "the page did not load";
  EXPECT_TRUE(picture->gameObject()->activeInHierarchy());
  auto* frame =
      w->paperTutorial->transform().Find("Frame")->gameObject()->GetComponent<engine::ui::Widget>();
  // The picture is a sprite renderer and the frame a widget, so their order is compared across two
  // fields: sortingOrder against drawOrder.
  EXPECT_GT(picture->sortingOrder, frame->drawOrder());
  // As large on the screen as the frame lets it be: 600 of the frame's 620 units.
  const float width = picture->sprite->size().x * picture->transform().lossyScale().x;
  EXPECT_NEAR(width, 600, 1);
}

// The back key: the page over the window first, then the way back home.
TEST_F(ReadyWindowTest, TheBackKeyClosesTheHelpPageFirstThenLeavesForTheHouse) {
  owner->data.tutorial = 20;
  Open();
  // Lets the opening animation finish before the key is pressed.
  Step(30);  // opened
  ASSERT_TRUE(Shown(w->paperTutorial));
  engine::InputDevice::KeyPress(engine::KeyCode::Escape);
  Step();
  EXPECT_FALSE(Shown(w->paperTutorial));
  // One press may do one thing only: the page is gone, but no scene change has begun.
  EXPECT_TRUE(loaded.empty());
  Step(30);
  engine::InputDevice::KeyPress(engine::KeyCode::Escape);
  StepUntil([&] { return !loaded.empty(); });
  // The scene change takes the stage scene away, so the fixture lets go of its references to it.
  scene = {};
  EXPECT_EQ(loaded, (std::vector<std::string>{"Cage"}));
}

// ---- boosters

TEST_F(ReadyWindowTest, BoostersTickFromStockOrAgainstTheDiamondsLeftAfterTheReservation) {
  owner->data.bombPoint = 2;
  owner->data.diamondPoint = 23;  // rainbow 13 and cross 10 exactly
  Open();
  CityHeader* header = w->cityHeader.get();
  // A reference to the static list, so the checks below see each tick and untick as it happens.
  const auto& list = BlockManager::startCreateBlocks;

  w->UseItem("Bomb");  // in stock: no diamonds reserved
  EXPECT_TRUE(Selected(w->bombBlock));
  EXPECT_EQ(header->diamondDummy, 0);
  w->UseItem("SameColorRelease");
  w->UseItem("CrossRelease");
  // 13 for the rainbow and 10 for the cross use up all 23 diamonds; reaching the exact balance is
  // still allowed.
  EXPECT_EQ(header->diamondDummy, 23);
  // The list keeps the order of ticking, not the order of the cells.
  EXPECT_EQ(list, (std::vector<Type>{Type::Bomb, Type::SameColorRelease, Type::CrossRelease}));
  EXPECT_EQ(w->currentItemType, BuyDiamondButton::ItemType::CrossOne);
  EXPECT_EQ(w->itemHelpLabel->text(),
            BuyDiamondButton::GetDescriptionTextNonNewLine(BuyDiamondButton::ItemType::CrossOne));
  EXPECT_EQ(owner->data.diamondPoint, 23);  // reserved, not spent

  w->UseItem("SameColorRelease");  // unticked: its reservation comes back
  EXPECT_FALSE(Selected(w->rainbowBlock));
  EXPECT_EQ(header->diamondDummy, 10);
  w->UseItem("Bomb");
  EXPECT_EQ(list, (std::vector<Type>{Type::CrossRelease}));
  // The bomb came from stock and had reserved nothing, so unticking it gives nothing back.
  EXPECT_EQ(header->diamondDummy, 10);

  w->UseItem("Slow");  // not one of the window's boosters
  w->UseItem("AddTime");
  EXPECT_EQ(list, (std::vector<Type>{Type::CrossRelease}));
  EXPECT_FALSE(Shown(w->buyCheckWindow->messageWindow->window));

  owner->data.diamondPoint = 22;  // 12 left over the reservation: short of 13
  w->UseItem("SameColorRelease");
  EXPECT_FALSE(Selected(w->rainbowBlock));
  // The refused tick leaves the cross block's 10 in place, and the prompt opens instead.
  EXPECT_EQ(header->diamondDummy, 10);
  EXPECT_TRUE(w->buyCheckWindow->messageWindow->openFlag());
  EXPECT_EQ(w->buyCheckWindow->currencyType, 0);
}

TEST_F(ReadyWindowTest, PlayChargesUnstockedBoostersOnceAndStartsTheStageOnce) {
  // Makes stage 5 the one on offer.
  ClearedWith(4);
  owner->data.diamondPoint = 30;
  owner->data.bombPoint = 1;
  Open();
  w->UseItem("SameColorRelease");  // 13, unstocked
  w->UseItem("Bomb");              // stocked
  w->Play();
  EXPECT_TRUE(c->create);
  EXPECT_EQ(c->stageNo, 5);
  // Only the unstocked rainbow is paid for: 30 - 13 = 17.
  EXPECT_EQ(owner->data.diamondPoint, 17);
  // Granted and at once taken by the board with the stocked bomb.
  EXPECT_EQ(owner->data.rainbowPoint, 0);
  EXPECT_EQ(owner->data.bombPoint, 0);
  EXPECT_TRUE(BlockManager::startCreateBlocks.empty());
  EXPECT_EQ(owner->data.chancePoint, 4);
  EXPECT_EQ(Missions(), 1u);
  // The reservation ends with the charge. Left standing, it would count the 13 diamonds twice.
  EXPECT_EQ(w->cityHeader->diamondDummy, 0);
  EXPECT_FALSE(w->rainbowBlock->update);
  // The newest stage was played without a swap, so neither flag is set.
  EXPECT_FALSE(c->oldStagePlay);
  EXPECT_FALSE(c->challengeStagePlay);
  EXPECT_EQ(Sent("/history/insertUserItems", 1).size(), 1u);

  w->Play();  // a second press
  Step();
  EXPECT_EQ(owner->data.chancePoint, 4);
  EXPECT_EQ(owner->data.diamondPoint, 17);
  EXPECT_EQ(Missions(), 1u);
  // Waits before counting, so that a late second request would also be caught.
  EXPECT_EQ(SentAfterAWhile("/history/insertUserItems").size(), 1u);
  // Time for the closing animation; the window is not expected to be gone at once.
  StepSeconds(0.5f);
  EXPECT_FALSE(WindowShown());
}

// The stage scene joins its skill pet to what Play starts: without a chosen
// pet the footer's pet area shows until Play and hides once the stage is built.
TEST_F(ReadyWindowTest, PlayJoinsTheStageScenesPetsToTheStageItStarts) {
  ClearedWith(4);
  Open();
  ASSERT_TRUE(c->skillCat && c->footerBackground);
  auto* footer = c->footerBackground->GetComponent<engine::ui::Widget>();
  ASSERT_TRUE(footer);
  const int before = footer->width();
  w->Play();
  EXPECT_TRUE(c->create);
  // If the footer already had the final width before Play, the check that follows would prove
  // nothing.
  EXPECT_NE(before, 170);
  EXPECT_EQ(footer->width(), 170);
}

TEST_F(ReadyWindowTest, PlayShortOfTheReservedPriceOrOfALifeSpendsNothing) {
  struct Case {
    const char* name;
    int lives, diamondsAtPlay;
    bool noLife, shortPrompt;
  };
  // Both cases reserve 23. In the first the diamonds suffice and only the life is missing; in the
  // second the balance falls to 22 after the ticks, which Play must notice by checking the price
  // again.
  for (const Case& t : {Case{"no life", 0, 23, true, false},
                        Case{"diamonds spent since the tick", 3, 22, false, true}}) {
    SCOPED_TRACE(t.name);
    owner->data.chancePoint = t.lives;
    owner->data.diamondPoint = 23;
    Open();
    MessageWindow* dialog = StageDialog(scene.root->gameObject(), "NoLife", 100, 100, 10);
    auto* noLife = dialog->gameObject()->AddComponent<NoLifeWindow>();
    noLife->noLifeWindow = dialog;
    // Swaps in a dialog the test made itself, so its open flag can be read directly.
    w->noLifeWindow = noLife;
    w->UseItem("SameColorRelease");
    w->UseItem("CrossRelease");
    // Changed between tick and Play: the ticks were allowed against 23 diamonds.
    owner->data.diamondPoint = t.diamondsAtPlay;
    w->Play();
    EXPECT_FALSE(c->create);
    EXPECT_EQ(dialog->openFlag(), t.noLife);
    EXPECT_EQ(w->buyCheckWindow->messageWindow->openFlag(), t.shortPrompt);
    EXPECT_EQ(owner->data.diamondPoint, t.diamondsAtPlay);
    EXPECT_EQ(owner->data.rainbowPoint + owner->data.crossPoint, 0);
    // The life may not be taken before the price is known to be covered, or the second case would
    // end with 2.
    EXPECT_EQ(owner->data.chancePoint, t.lives);
    EXPECT_EQ(Missions(), 0u);
    EXPECT_TRUE(WindowShown());
  }
  // Once the diamonds are back, the same window plays.
  owner->data.diamondPoint = 23;
  // The ticks of the last case still stand, so the full 23 are charged and nothing is left.
  w->Play();
  EXPECT_TRUE(c->create);
  EXPECT_EQ(owner->data.diamondPoint, 0);
}

TEST_F(ReadyWindowTest, LeavingWithoutPlayDropsTheBoostersAndTheirReservation) {
  struct Case {
    const char* name;
    // Takes the window as an argument because the loop opens a new one for each case.
    void (*leave)(ReadyWindow*);
  };
  // The house last: its load takes the scene away.
  const Case cases[] = {
      {"the window closed",
       [](ReadyWindow* r) {
         engine::Engine::StepFrames(30);  // opened
         r->messageWindow->Close();
         engine::Engine::StepFrames(30);  // the close animation
       }},
      {"back to the house", [](ReadyWindow* r) { r->BackCage(); }},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(t.name);
    owner->data.diamondPoint = 30;
    owner->data.bombPoint = 1;
    Open();
    w->UseItem("SameColorRelease");
    w->UseItem("Bomb");
    // Guards the test itself: without two ticked boosters an empty list afterwards would say
    // nothing.
    ASSERT_EQ(BlockManager::startCreateBlocks.size(), 2u);
    t.leave(w);
    EXPECT_TRUE(BlockManager::startCreateBlocks.empty());
    EXPECT_EQ(w->cityHeader->diamondDummy, 0);
    EXPECT_FALSE(Selected(w->rainbowBlock));
    // The 13 diamonds were only reserved, so leaving costs nothing.
    EXPECT_EQ(owner->data.diamondPoint, 30);
  }
  // The last case asked for the house; the load comes some frames later.
  StepUntil([&] { return !loaded.empty(); });
  scene = {};
  EXPECT_EQ(loaded, (std::vector<std::string>{"Cage"}));
}

TEST_F(ReadyWindowTest, ASwappedInOldStagePlaysItsOwnLayoutAndMoves) {
  // A newest stage whose move budget differs from stage 3's.
  int cleared = 4;
  while (Line(cleared + 1, Offset::TouchTotal) == Line(3, Offset::TouchTotal)) ++cleared;
  // Stage 3 gets one star, which makes it the old stage the panel offers first.
  ClearedWith(cleared, {{3, 1}});
  Open();
  w->SetOldStage();
  ASSERT_EQ(w->stageNo, 3);
  w->Play();
  Step();
  EXPECT_EQ(c->stageNo, 3);
  // The loop above picked a newest stage with another move budget, so this fails if the stage is
  // built from the one offered before the swap.
  EXPECT_EQ(c->restTouch(), Line(3, Offset::TouchTotal));
  EXPECT_EQ(c->stageNoLabel->text(), "ステージ3");
  EXPECT_TRUE(c->oldStagePlay);
  EXPECT_FALSE(c->challengeStagePlay);
}

// ---- the stage the map hands over

TEST_F(ReadyWindowTest, AHandedOverStagePlaysUnseenWithTheMapsBoosters) {
  struct Case {
    const char* name;
    bool free;
    int lives;
    bool plays;
    int livesAfter;
  };
  // The free play works with no life and takes none; without a life the ordinary hand-over falls
  // back to showing the window.
  for (const Case& t : {Case{"with a life", false, 2, true, 1}, Case{"free", true, 0, true, 0},
                        Case{"without a life", false, 0, false, 0}}) {
    SCOPED_TRACE(t.name);
    ClearedWith(10, {{5, 1}});  // stage 5 is also the old-stage panel's
    owner->data.challengeStageId = 12;
    owner->data.chancePoint = t.lives;
    owner->data.diamondPoint = 7;
    owner->data.bombPoint = 1;  // paid on the map
    // The map hands over its boosters in this static list, with their stock already paid for, so
    // the diamonds must stay at 7.
    BlockManager::startCreateBlocks = {Type::Bomb};
    WorldManager::SetStageNumber(5);
    ReadyWindow::SameStage() = 5;
    // A one-time flag: the window clears it and its free counterpart on opening, so a later visit
    // does not start by itself.
    ReadyWindow::PlayOnFirstFrame() = true;
    ReadyWindow::PlayOnFirstFrameFree() = t.free;
    // The mission count carries over from case to case, so the difference is checked and not the
    // total.
    const size_t missionsBefore = Missions();
    Open();
    EXPECT_FALSE(ReadyWindow::PlayOnFirstFrame());
    EXPECT_FALSE(ReadyWindow::PlayOnFirstFrameFree());
    EXPECT_EQ(ReadyWindow::SameStage(), 0);
    EXPECT_EQ(w->stageNo, 5);
    EXPECT_EQ(c->create, t.plays);
    EXPECT_EQ(owner->data.chancePoint, t.livesAfter);
    EXPECT_EQ(owner->data.diamondPoint, 7);
    EXPECT_EQ(Missions() - missionsBefore, t.plays ? 1u : 0u);
    if (t.plays) {
      EXPECT_FALSE(WindowShown());
      EXPECT_EQ(c->stageNo, 5);
      // Stage 5 is also below three stars, but it was not chosen through the old-stage panel and
      // so does not count as an old-stage play.
      EXPECT_FALSE(c->oldStagePlay);
      EXPECT_FALSE(c->challengeStagePlay);
      EXPECT_EQ(owner->data.bombPoint, 0);  // the board placed it
    } else {
      // Gives the window time to open, which a successful hand-over skips.
      StepSeconds(0.5f);
      EXPECT_TRUE(WindowShown());  // the stage waits behind the window
      EXPECT_EQ(WorldManager::GetStageNumber(), 5);
    }
    if (t.plays)
      EXPECT_TRUE(BlockManager::startCreateBlocks.empty());
    else  // kept for the Play that follows: the map paid for it
      EXPECT_EQ(BlockManager::startCreateBlocks, (std::vector<Type>{Type::Bomb}));
  }
}

// ---- reward rows

// The rows take their atlases from the app-wide manager's atlas list.
TEST_F(ReadyWindowTest, RewardPicturesComeFromTheManagersAtlasList) {
  engine::GameObject* go = engine::GameObject::Create("MainManager");
  auto* manager = go->AddComponent<MainManager>();
  auto* atlases = go->AddComponent<CatAtlasList>();
  atlases->backgroundAtlas = "pets_of_the_scene";
  atlases->normalAtlas = "general_of_the_scene";
  manager->catAtlasList = atlases;
  auto* sprite = engine::GameObject::Create("Picture")->AddComponent<engine::ui::SpriteWidget>();
  // With true the number picks a pet picture, 7 giving chara_7_1 from the background atlas; with
  // false the general atlas supplies pict_5.
  StageUnlockItem::SetStageItemSpriteName(sprite, true, 7);
  EXPECT_EQ(sprite->atlas, "pets_of_the_scene");
  EXPECT_EQ(sprite->spriteName(), "chara_7_1");
  StageUnlockItem::SetStageItemSpriteName(sprite, false, 0);
  EXPECT_EQ(sprite->atlas, "general_of_the_scene");
  EXPECT_EQ(sprite->spriteName(), "pict_5");
  engine::Destroy(go);
  // The destroyed manager is gone only after a frame; until then its atlas list could still be
  // found.
  Step();
  StageUnlockItem::SetStageItemSpriteName(sprite, true, 7);
  EXPECT_EQ(sprite->atlas, "background");  // without a manager, the default names
}

TEST_F(ReadyWindowTest, RewardRowsListTheComingFirstClearRewards) {
  Mst_Cat pet;
  // The id and the image number differ, so the name expected in the second slot cannot come from
  // comparing the reward's recipe id 7 with the pet's id.
  pet.id = 70;
  pet.image_id = 7;
  pet.name = "cat7";
  owner->mst_catList.push_back(pet);
  auto row = [](int id, int stage, int recipe, int recipeId) {
    Mst_Stage_Item r;
    r.id = id;
    r.stage = stage;
    r.recipe = recipe;
    r.recipe_id = recipeId;
    return r;
  };
  // With stage 5 the newest, the reward of stage 3 is already behind the player. Stages 5, 8 and 9
  // fill the three slots and 12 is left over.
  owner->mstStageItemList = {row(1, 3, 1, 4), row(2, 5, 0, 0), row(3, 8, 1, 7), row(4, 9, 0, 0),
                             row(5, 12, 1, 2)};
  ClearedWith(4);
  Open();
  ASSERT_EQ(w->stageUnlockItemList.size(), 3u);
  StageUnlockItem* slot = w->stageUnlockItemList[0].get();
  EXPECT_EQ(slot->stageNo, 5);
  EXPECT_EQ(slot->userStageNo, 5);
  EXPECT_EQ(slot->itemSprite->spriteName(), "pict_5");
  EXPECT_EQ(slot->itemSprite->atlas, "normal");
  EXPECT_EQ(slot->itemSprite->color, engine::Color::white());
  EXPECT_EQ(slot->itemSprite->transform().localScale().x, 1);
  // Only a pet reward shows a name; this row has recipe 0.
  EXPECT_FALSE(Shown(slot->itemNameLabel));
  EXPECT_EQ(slot->stageNoLabel->text(), "ステージ5");

  StageUnlockItem* pets = w->stageUnlockItemList[1].get();
  EXPECT_EQ(pets->stageNo, 8);
  EXPECT_EQ(pets->itemSprite->spriteName(), "chara_7_1");
  EXPECT_EQ(pets->itemSprite->atlas, "background");
  // 25 / 255, a nearly black tint that leaves just the pet's outline until it is won.
  EXPECT_NEAR(pets->itemSprite->color.r, 0.0980392f, 1e-6);
  EXPECT_NEAR(pets->itemSprite->color.b, 0.0980392f, 1e-6);
  EXPECT_EQ(pets->itemSprite->transform().localScale().x, 0.8f);
  EXPECT_TRUE(Shown(pets->itemNameLabel));
  EXPECT_EQ(pets->itemNameLabel->text(), "text of cat7");
  EXPECT_EQ(w->stageUnlockItemList[2]->stageNo, 9);  // stage 12 finds no slot
}

TEST_F(ReadyWindowTest, ARewardRowShowsItsCheckOnlyBehindThePlayerAndNothingWhenEmpty) {
  Open();
  StageUnlockItem* row = w->stageUnlockItemList[0].get();
  struct Case {
    int stageNo, userStageNo;
    bool shown, check;
  };
  // Stage 0 marks an empty row and hides everything. The check needs a stage strictly below the
  // player's: 4 against 5 shows it, 5 against 5 does not.
  for (Case t : {Case{0, 5, false, false}, Case{4, 5, true, true}, Case{5, 5, true, false}}) {
    SCOPED_TRACE(t.stageNo);
    row->stageNo = t.stageNo;
    row->userStageNo = t.userStageNo;
    row->recipe = true;
    row->recipeNo = 3;
    // Init works from the fields as they stand, so one row can be filled again and must also undo
    // what the previous case showed.
    row->Init();
    EXPECT_EQ(Shown(row->itemSprite), t.shown);
    EXPECT_EQ(Shown(row->stageNoLabel), t.shown);
    EXPECT_EQ(Shown(row->itemNameLabel), t.shown);
    EXPECT_EQ(Shown(row->checkSprite), t.check);
  }
}

}  // namespace
