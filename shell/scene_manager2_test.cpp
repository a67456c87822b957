/*
 * Steps the loader frame by frame against registered empty scenes and a test database, and checks
 * what is covered, saved, loaded and blocked along the way. MakeLoader builds the loader with its
 * panels, Settle brings a scene up and waits for an idle loader, and RunChange steps a change to
 * its end while recording frames. The shell objects and the filter are kept through scene loads,
 * since the tests go on using their pointers afterwards. The last test builds the separate loading
 * indicator by itself.
 */
#include "shell/scene_manager2.h"

#include <gtest/gtest.h>

#include "engine/core/scenes.h"
#include "framework/resources.h"
#include "shell/loading.h"
#include "shell/shell_fixture.h"

namespace {

using Step2 = SceneManager2::Step;

class SceneLoaderTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    for (const char* name : {"Cage", "Stage", "Title", "BabyRoom"})
      engine::Scenes::Register(name, [] {});
    filter = engine::GameObject::Create("Filter");
    filter->SetActive(false);
    MakeShell([&](MainManager& m) { m.displayFillter = filter; });
    owner->data.logoutTime = engine::Clock::NowTicks();
    // Not 0, so the plain fade panel is the one in use unless a test says otherwise.
    owner->data.tutorial = 5;
    for (engine::GameObject* g : {manager->gameObject(), owner->gameObject(), filter})
      engine::DontDestroyOnLoad(g);
  }

  // The loader with its panels; `withTutorial` adds the second panel.
  SceneManager2* MakeLoader(bool withTutorial = false) {
    // Awake copies fadeTime into fadeTimer and looks for fadeSprite, so both have to be set before
    // it runs.
    engine::CreationBatch batch;
    auto* go = engine::GameObject::Create("SceneManager2");
    loader = go->AddComponent<SceneManager2>();
    loader->fadeTime = 0.1f;
    fade = engine::GameObject::Create("Fade", &go->transform())->AddComponent<engine::ui::Panel>();
    loader->fadeSprite = fade;
    loading = engine::GameObject::Create("Loading", &go->transform());
    loader->loading = loading;
    if (withTutorial) {
      tutorialPanel = engine::GameObject::Create("Tutorial", &go->transform())
                          ->AddComponent<engine::ui::Panel>();
      loader->tutorial = tutorialPanel;
    }
    return loader;
  }

  // Steps until the loader is idle; the frames seen on the way.
  struct Frame {
    Step2 step;
    float alpha;
    std::string scene;
    bool loadStop;
    int64_t intRows;
  };
  // Steps first and then looks for None, so the last frame is recorded too; the limit ends the
  // loop if the loader never comes to rest.
  std::vector<Frame> RunChange(int maxFrames = 200) {
    std::vector<Frame> frames;
    for (int i = 0; i < maxFrames; ++i) {
      Step();
      frames.push_back({loader->_update, fade->alpha, engine::Scenes::GetActiveSceneName(),
                        Resources::LoadStop, Count("select count(*) from Tbl_Data_Int")});
      if (loader->_update == Step2::None) break;
    }
    return frames;
  }
  // Loads through the engine and not the loader, so no request is pending and no save runs before
  // the case begins. The step lets the load take effect, and RunChange finishes any fade still
  // going.
  void Settle(const char* scene) {
    engine::Scenes::LoadScene(scene);
    Step();
    RunChange();
  }

  engine::GameObject* filter = nullptr;
  SceneManager2* loader = nullptr;
  engine::ui::Panel* fade = nullptr;
  engine::ui::Panel* tutorialPanel = nullptr;
  engine::GameObject* loading = nullptr;
};

TEST_F(SceneLoaderTest, StartsCoveredAndFadesInThenRunsTheFinishActionsOnce) {
  MakeLoader();
  int runs = 0;
  loader->FadeinFinish.push_back([&] { ++runs; });
  Step();
  EXPECT_LT(fade->alpha, 1);
  RunChange();
  EXPECT_FLOAT_EQ(fade->alpha, 0);
  EXPECT_EQ(runs, 1);
  EXPECT_TRUE(loader->FadeinFinish.empty());
  EXPECT_FALSE(loading->activeSelf());
}

TEST_F(SceneLoaderTest, LeavingASaveSceneSavesOnTheFirstTwoCoveredFrames) {
  struct Case {
    const char* from;
    const char* to;
    bool saves;
  };
  // One loader serves all four cases, so a hold counter that didn't return to 0 would show in the
  // second.
  MakeLoader();
  db.Execute(
      "insert into Tbl_User_Item (category_id, item_id, use_flag, state03) values (5, 7, 0, 0)");
  // The same item is in the table and in the owner's list, which gives the first save a row to
  // write its timer to.
  owner->buildingItemList.push_back(std::make_shared<SaveData::BuildingItem>(
      ORMAccess::CategoryType::Decoration, 7, 0, 123.0f, 0, 0, 0));
  for (const Case& c : {Case{"Title", "Cage", false}, Case{"Cage", "Stage", true},
                        Case{"Stage", "Stage", true}, Case{"BabyRoom", "Title", true}}) {
    SCOPED_TRACE(std::string(c.from) + " to " + c.to);
    Settle(c.from);
    // Emptied rows and zeroed timers make the counts below the work of this change alone.
    db.Execute("delete from Tbl_Data_Int");
    db.Execute("update Tbl_User_Item set state07 = 0");
    engine::Time::timeScale = 0;
    SceneManager2::Load(c.to);
    EXPECT_FLOAT_EQ(engine::Time::timeScale, 1);
    EXPECT_TRUE(Resources::LoadStop);
    EXPECT_TRUE(filter->activeSelf());
    EXPECT_TRUE(loading->activeSelf());
    SceneManager2::Load("Title");  // dropped: one change at a time

    // The frames that run a hold step.
    std::vector<Frame> held;
    std::vector<int64_t> timersSaved;
    for (int i = 0; i < 100; ++i) {
      // Read before the step, because the step may move the loader on: a frame counts when it
      // began in FadeIdle. That leaves out the frame that finished the fade-out.
      const bool holding = loader->_update == Step2::FadeIdle;
      Step();
      if (!holding) {
        if (!held.empty()) break;
        continue;
      }
      held.push_back({loader->_update, fade->alpha, engine::Scenes::GetActiveSceneName(),
                      Resources::LoadStop, Count("select count(*) from Tbl_Data_Int")});
      timersSaved.push_back(Count("select count(*) from Tbl_User_Item where state07 > 0"));
    }
    // Cases 0 to 4 of FadeIdle, one frame each.
    ASSERT_EQ(held.size(), 5u);
    for (const Frame& f : held) EXPECT_FLOAT_EQ(f.alpha, 1);
    EXPECT_EQ(timersSaved[0], c.saves ? 1 : 0) << "the running timers first";
    EXPECT_EQ(held[0].intRows, 0);
    EXPECT_EQ(held[1].intRows, c.saves ? 141 : 0) << "then the record";
    EXPECT_EQ(held[2].scene, c.from) << "the load takes effect on the next frame";
    EXPECT_EQ(held[3].scene, c.to);
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(held[i].loadStop);
    EXPECT_EQ(held[4].step, Step2::Fadein);

    RunChange();
    EXPECT_FALSE(Resources::LoadStop) << "cleared without a resource manager";
    EXPECT_EQ(engine::Scenes::GetActiveSceneName(), c.to);
    EXPECT_FALSE(filter->activeSelf());
    EXPECT_FALSE(loading->activeSelf());
  }
}

TEST_F(SceneLoaderTest, ALoadDuringTheFadeInTurnsBackFromTheCurrentAlpha) {
  MakeLoader();
  int runs = 0;
  loader->FadeinFinish.push_back([&] { ++runs; });
  Step(3);
  const float alpha = fade->alpha;
  ASSERT_GT(alpha, 0);
  ASSERT_LT(alpha, 1);
  SceneManager2::Load("Cage");
  Step();
  EXPECT_GT(fade->alpha, alpha);
  // The 0.2 allows 0.02 s of the 0.1 s fade, room for one short frame; restarting from covered
  // would give 1.
  EXPECT_LT(fade->alpha, alpha + 0.2f) << "no jump to covered";
  EXPECT_EQ(runs, 0) << "an interrupted fade-in keeps its action";
  RunChange();
  EXPECT_EQ(runs, 1);
}

TEST_F(SceneLoaderTest, TheTutorialPanelStandsInWhileTheTownTutorialIsAtZero) {
  MakeLoader(true);
  owner->data.tutorial = 0;
  Step(2);
  EXPECT_TRUE(tutorialPanel->gameObject()->activeSelf());
  EXPECT_FALSE(fade->gameObject()->activeSelf());
  const float early = tutorialPanel->alpha;
  EXPECT_LT(early, 1);
  RunChange();
  // The last fade-in step can take the timer below 0 and this panel keeps that value, so the check
  // is a bound and not an exact 0.
  EXPECT_LE(tutorialPanel->alpha, early);
  owner->data.tutorial = 1;
  // The panel in use is chosen on every frame, so one step is enough even with the loader idle.
  Step();
  EXPECT_FALSE(tutorialPanel->gameObject()->activeSelf());
  EXPECT_TRUE(fade->gameObject()->activeSelf());
}

TEST_F(SceneLoaderTest, WithoutALiveLoaderALoadGoesStraightToTheEngine) {
  SceneManager2::Load("Stage");
  EXPECT_FALSE(filter->activeSelf()) << "the filter is skipped";
  Step();
  EXPECT_EQ(engine::Scenes::GetActiveSceneName(), "Stage");
}

TEST_F(SceneLoaderTest, LoadingIndicatorGoesAboveEverythingAndBack) {
  Loading* l = nullptr;
  {
    // The inner block ends the batch before the indicator is used.
    engine::CreationBatch batch;
    auto* go = engine::GameObject::Create("Loading");
    l = go->AddComponent<Loading>();
    auto* root = engine::GameObject::Create("Root", &go->transform());
    root->SetActive(false);
    l->root = root;
    l->panel = root->AddComponent<engine::ui::Panel>();
    l->panel->depth = 7;
    l->loadingSprite = engine::GameObject::Create("Spin", &root->transform())
                           ->AddComponent<engine::ui::SpriteWidget>();
    l->loadingSprite->set_spriteName("spin");
    l->backgroundSprite = engine::GameObject::Create("Back", &root->transform())
                              ->AddComponent<engine::ui::SpriteWidget>();
    l->backgroundSprite->gameObject()->SetActive(false);
  }
  // Depth 7 and "spin" are the values Off has to bring back.
  Loading::On(true, true, "wait");
  EXPECT_TRUE(l->root->activeSelf());
  EXPECT_EQ(l->panel->depth, 99999);
  EXPECT_EQ(l->loadingSprite->spriteName(), "wait");
  EXPECT_TRUE(l->backgroundSprite->gameObject()->activeSelf());
  Loading::Off();
  EXPECT_FALSE(l->root->activeSelf());
  EXPECT_EQ(l->panel->depth, 7);
  EXPECT_EQ(l->loadingSprite->spriteName(), "spin");
  EXPECT_FALSE(l->backgroundSprite->gameObject()->activeSelf());
}

}  // namespace
