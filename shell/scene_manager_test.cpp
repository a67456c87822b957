/*
 * Runs the screen switcher with its real fade and checks which screen shows at each point. Make
 * builds four screens, an empty entry and the fade, links switcher and fade both ways, and leaves
 * the first change to the switcher's Start on the first step. Hence a test can still alter the
 * switcher between Make and that step. The last test uses the same engine fixture for the mode
 * select window's opening delay.
 */
#include "shell/scene_manager.h"

#include <gtest/gtest.h>

#include <map>

#include "engine/core/scenes.h"

#include "engine/ui/ui_root.h"
#include "framework/global.h"
#include "shell/mode_select_manager.h"
#include "testing/engine_fixture.h"

namespace {

using engine::GameObject;
using Scene = SceneManager::Scene;
using Mode = LoadManager::Mode;

// At 0.1 s a frame the fade moves its alpha by 0.2, so each fade takes five steps.
constexpr float kDt = 0.1f;

class SwitcherTest : public testkit::EngineTest {
 protected:
  // A switcher with a title, a game and a ranking screen and its fade.
  SceneManager* Make(Scene start, SceneManager::Develop develop = {}) {
    engine::CreationBatch batch;
    GameObject* root = engine::ui::UiRoot::Create()->gameObject();
    GameObject* go = GameObject::Create("SceneManager");
    switcher = go->AddComponent<SceneManager>();
    switcher->scene = start;
    switcher->develop = develop;
    // Game is listed twice so a test can see the first entry win.
    for (auto [s, name] : {std::pair{Scene::Title, "TitleScreen"},
                           {Scene::Game, "GameScreen"},
                           {Scene::Ranking, "RankingScreen"},
                           {Scene::Game, "SecondGame"}}) {
      GameObject* screen = GameObject::Create(name);
      screens[name] = screen;
      switcher->sceneObject.push_back({s, screen});
    }
    // An entry without a screen object sits second in the list; Start and SetScene have to step
    // over it.
    switcher->sceneObject.insert(switcher->sceneObject.begin() + 1, SceneManager::SceneObject{});
    GameObject* fadeObject = GameObject::Create("Load", &root->transform());
    load = fadeObject->AddComponent<LoadManager>();
    background = engine::ui::AddChild<engine::ui::SpriteWidget>(fadeObject, "Black");
    load->background = background;
    load->scene = switcher;
    switcher->load = load;
    // Off until asked, as SceneChange is what turns the fade on.
    fadeObject->SetActive(false);
    return switcher;
  }
  GameObject* Shown() const { return switcher->current.get(); }

  SceneManager* switcher = nullptr;
  LoadManager* load = nullptr;
  engine::ui::SpriteWidget* background = nullptr;
  std::map<std::string, GameObject*> screens;
};

TEST_F(SwitcherTest, StartsOnTitleThroughAFullFadeFrameByFrame) {
  Make(Scene::None);
  EXPECT_EQ(Global::scene.get(), switcher);
  Step(1, kDt);  // Start hides the screens and asks the fade-out, which sets up at once
  EXPECT_EQ(switcher->scene, Scene::Title) << "None is stored back as Title";
  EXPECT_FALSE(screens["TitleScreen"]->activeSelf());
  EXPECT_EQ(screens["TitleScreen"]->transform().parent(), &switcher->transform());
  EXPECT_TRUE(load->gameObject()->activeSelf());
  EXPECT_EQ(load->mode, Mode::FadeOut);
  EXPECT_EQ(background->color.a, 0) << "transparent black at once";

  // The mode each frame ends in, with the fade's alpha.
  struct Frame {
    Mode mode;
    float alpha;
  } frames[] = {
      {Mode::FadeOut, 0.2f}, {Mode::FadeOut, 0.4f},    {Mode::FadeOut, 0.6f},
      {Mode::FadeOut, 0.8f}, {Mode::FinishFadeOut, 1}, {Mode::FadeInSet, 1},  // the screen changes
      {Mode::FadeIn, 1},     {Mode::FadeIn, 0.8f},     {Mode::FadeIn, 0.6f},
      {Mode::FadeIn, 0.4f},  {Mode::FadeIn, 0.2f},     {Mode::FinishFadeIn, 0},
      {Mode::None, 0},
  };
  int n = 0;
  // The screen is still missing on frame 4, where the alpha first reaches 1, and present on frame
  // 5, so the swap happens only under full cover.
  for (const Frame& f : frames) {
    Step(1, kDt);
    EXPECT_EQ(load->mode, f.mode) << "frame " << n;
    EXPECT_NEAR(background->color.a, f.alpha, 1e-4f) << "frame " << n;
    if (n == 4) {
      EXPECT_EQ(Shown(), nullptr);
    }
    if (n == 5) {
      EXPECT_EQ(Shown(), screens["TitleScreen"]);
    }
    ++n;
  }
  EXPECT_FALSE(load->gameObject()->activeSelf());
  EXPECT_FALSE(background->enabled());
  EXPECT_TRUE(screens["TitleScreen"]->activeSelf());
  EXPECT_EQ(screens["TitleScreen"]->transform().parent(), nullptr);
}

TEST_F(SwitcherTest, TheFadeRunsOnRealTimeWhateverTheTimeScale) {
  Make(Scene::Game);
  engine::Time::timeScale = 0;
  // The start frame and the 13 frames of a full change make 14, so 16 leaves two to spare.
  Step(16, kDt);
  engine::Time::timeScale = 1;
  EXPECT_EQ(Shown(), screens["GameScreen"]) << "the first of two entries for one screen";
  EXPECT_FALSE(load->gameObject()->activeSelf());
}

TEST_F(SwitcherTest, DevelopOverrideAndTheHiddenScreensScale) {
  Make(Scene::Game, {true, Scene::Ranking});
  // Two fades of 0.5 s and a few frames between them fit into 1.5 s.
  StepSeconds(1.5f);
  EXPECT_EQ(Shown(), screens["RankingScreen"]);
  switcher->SceneChange(Scene::Title);
  StepSeconds(1.5f);
  GameObject* old = screens["RankingScreen"];
  EXPECT_EQ(Shown(), screens["TitleScreen"]);
  EXPECT_FALSE(old->activeSelf());
  EXPECT_EQ(old->transform().localScale().x, 0.0001f);
  EXPECT_EQ(old->transform().parent(), &switcher->transform());
  switcher->SceneChange(Scene::Ranking);
  StepSeconds(1.5f);
  // Shrunk when hidden, the screen has to come back at full scale.
  EXPECT_EQ(old->transform().localScale().y, 1);
  EXPECT_EQ((SceneManager::SceneObject{Scene::Main, old}.IsChange(Scene::Game)), nullptr);
}

TEST_F(SwitcherTest, AChangeDuringAFadeRestartsItAndTheLastAskWins) {
  Make(Scene::Title);
  StepSeconds(1.5f);
  switcher->SceneChange(Scene::Game);
  Step(4, kDt);
  // One frame sets up at 0 and three steps of 0.2 follow, giving about 0.6.
  EXPECT_GT(background->color.a, 0.5f);
  switcher->SceneChange(Scene::Ranking);
  Step(1, kDt);
  EXPECT_EQ(background->color.a, 0) << "the fade-out starts again from transparent";
  StepSeconds(1.5f);
  // Game was never shown: SetScene reads the wanted screen only once covered, and by then it is
  // Ranking.
  EXPECT_EQ(Shown(), screens["RankingScreen"]);
  EXPECT_EQ(switcher->scene, Scene::Ranking);

  switcher->SceneChange(Scene::Main);  // no entry: fades over the same screen
  StepSeconds(1.5f);
  EXPECT_EQ(Shown(), screens["RankingScreen"]);
}

TEST_F(SwitcherTest, WithoutAFadeNothingEverShows) {
  Make(Scene::Title);
  // Removed before the first step, so Start still hides the screens but its change is ignored.
  switcher->load = nullptr;
  StepSeconds(1.5f);
  EXPECT_EQ(Shown(), nullptr);
  EXPECT_FALSE(screens["TitleScreen"]->activeSelf());
}

class ModeSelectTest : public testkit::EngineTest {};

TEST_F(ModeSelectTest, TheWindowOpensAfterAFifthOfASecondAndAgainAfterAClose) {
  RegisterModeSelectScene();
  engine::Scenes::LoadScene("ModeSelect");
  Step(1);
  auto* manager = engine::FindObjectOfType<ModeSelectManager>();
  ASSERT_NE(manager, nullptr);
  MessageWindow* window = manager->window.get();
  EXPECT_FALSE(window->window->activeSelf());
  // With the first step this makes 11 frames, about 0.183 s; two more give 13, about 0.217 s, just
  // past the 0.2 s delay.
  Step(10);
  EXPECT_FALSE(window->openFlag()) << "11 frames of 1/60 s";
  Step(2);
  EXPECT_TRUE(window->openFlag()) << "0.2 s after the start";
  EXPECT_TRUE(window->gameObject()->activeInHierarchy()) << "the window shows";
  StepSeconds(1);
  window->openFlag(false);
  Step(1, kDt);
  EXPECT_TRUE(window->openFlag()) << "asked open again on the frame after the close";
}

}  // namespace
