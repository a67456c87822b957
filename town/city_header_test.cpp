// The town's bars: the rolling coin counter, held coins, diamonds, level,
// the town-only parts, the lives and the stage button.

#include <string>
#include <vector>

#include "engine/core/scenes.h"
#include "shop/diamond_shop.h"
#include "state/save_data.h"
#include "town/city_footer.h"
#include "town/city_header.h"
#include "town/city_tutorial.h"
#include "town/town_fixture.h"

namespace {

using engine::GameObject;
using engine::ui::Label;

// Runs the real header and footer against the fixture's save record. Step advances frames, so each
// test changes the record, steps, and then reads the labels and the active flags.
class CityHeaderTest : public TownTest {
 protected:
  // The base set-up runs first, since `owner` is used right after it. In each level row the first
  // number is the level and the second the exp that reaches it.
  void SetUp() override {
    TownTest::SetUp();
    Levels({{1, 0, 1, 1, 1}, {2, 7, 1, 2, 1}, {3, 50, 2, 2, 1}});
    owner->data.coinNum = 1000;
    owner->data.diamondPoint = 30;
  }
  // Each widget gets a child object of its own, because the bar hides a part by switching its
  // object off.
  template <class T>
  engine::Ref<T> Part(GameObject* parent, const char* name) {
    auto* go = GameObject::Create(name);
    go->transform().SetParent(&parent->transform());
    return go->AddComponent<T>();
  }
  GameObject* Obj(GameObject* parent, const char* name) {
    auto* go = GameObject::Create(name);
    go->transform().SetParent(&parent->transform());
    return go;
  }
  // A bar with every part; Start runs at the next frame.
  CityHeader* MakeHeader() {
    // Lives until the function returns, so all parts are linked before Start reads them.
    engine::CreationBatch batch;
    auto* go = GameObject::Create("CityHeader");
    auto* h = go->AddComponent<CityHeader>();
    h->coinNumList = {Part<Label>(go, "Coin1"), Part<Label>(go, "Coin2")};
    h->diamondNum = Part<Label>(go, "Diamond");
    h->diamondNumDummy = Part<Label>(go, "DiamondDummy");
    h->levelLabel = Part<Label>(go, "Level");
    h->expLabel = Part<Label>(go, "Exp");
    h->expMeter = Part<engine::ui::SpriteWidget>(go, "ExpMeter");
    h->loveMaxFlag = Part<engine::ui::SpriteWidget>(go, "LoveMax");
    for (auto* part :
         {&h->expObject, &h->coinObject, &h->animalObject, &h->collectionObject,
          &h->_fortuneStandbyButton, &h->_marketButton, &h->babyroomButton, &h->babyroomNotice,
          &h->babyroomNameObject, &h->missionButton, &h->showroomButton, &h->showroomNotice})
      *part = Obj(go, "Part");
    h->_fortueEffectSprite = Part<engine::ui::SpriteWidget>(go, "Fortune");
    h->_fortueEffectLabel = Part<Label>(go, "FortuneTime");
    h->babyroomTimeLabel = Part<Label>(go, "BabyTime");
    return h;
  }
  // The bar in a scene named `scene`.
  CityHeader* InScene(const std::string& scene) {
    // The scene's builder is empty, so loading it adds nothing to the test.
    engine::Scenes::Register(scene, [] {});
    // The record and the shell stay through the load, as the app's do.
    std::vector<GameObject*> kept;
    // Roots are enough, as children stay with their parent. They are gathered first and marked
    // afterwards, so nothing is marked while the object list is being walked.
    for (const auto& o : engine::AllGameObjects())
      if (o->alive() && !o->transform().parent()) kept.push_back(o.get());
    for (GameObject* o : kept) engine::DontDestroyOnLoad(o);
    engine::Scenes::LoadScene(scene);
    // One step lets the load take effect before the bar exists, since Start asks for the active
    // scene's name; the step after MakeHeader runs Start.
    Step();
    CityHeader* h = MakeHeader();
    Step();
    return h;
  }
  static std::string Shown(const engine::Ref<Label>& l) { return l->text(); }
  static bool On(const engine::Ref<GameObject>& o) { return o->activeSelf(); }
};

// 59 / 60 rounds down to 0 and is raised to 1, hence 59 frames; 6000 / 60 is 100, hence 60. The
// negative cases check the same steps on the way down.
TEST_F(CityHeaderTest, TheCounterRollsInSixtyFramesAtMostAndAtLeastOnePerFrame) {
  struct Case {
    int rise, frames;
  } cases[] = {{59, 59}, {6000, 60}, {-59, 59}, {-6000, 60}};
  for (const Case& c : cases) {
    // Set before the bar starts, because Start takes this value as the shown count.
    owner->data.coinNum = 10000;
    CityHeader* h = InScene("Cage");
    EXPECT_EQ(Shown(h->coinNumList[0]), "10000");
    owner->data.coinNum += c.rise;
    int frames = 0;
    int last = h->dispCoin;
    // The limit of 200 makes a counter that never arrives fail the test instead of hanging it.
    while (h->dispCoin != owner->data.coinNum && frames < 200) {
      Step();
      ++frames;
      // never passes the target
      if (c.rise > 0) {
        EXPECT_LE(h->dispCoin, owner->data.coinNum);
      }
      if (c.rise < 0) {
        EXPECT_GE(h->dispCoin, owner->data.coinNum);
      }
      EXPECT_NE(h->dispCoin, last) << "moves every frame";
      last = h->dispCoin;
    }
    EXPECT_EQ(frames, c.frames) << c.rise;
    EXPECT_EQ(Shown(h->coinNumList[1]), std::to_string(owner->data.coinNum));
    if (c.rise == 6000) {
      EXPECT_EQ(h->addNum, 100);
    }
    // InScene keeps every living root through the load, so a bar left here would carry over into
    // the next case.
    engine::Destroy(h->gameObject());
    Step();
  }
}

TEST_F(CityHeaderTest, HeldCoinsWaitUntilTheirIconsLand) {
  CityHeader* h = InScene("Cage");
  // The saved count and the held coins rise by the same 300, so the target stays at 1000.
  owner->data.coinNum += 300;  // an obstacle's reward, flying
  CityHeader::AddMinusCoin(300);
  // Longer than the 60 frames a roll of 300 takes, so a counter that ignored the hold would have
  // finished.
  Step(90);
  EXPECT_EQ(Shown(h->coinNumList[0]), "1000");
  CityHeader::AddMinusCoin(-300);  // landed
  Step();
  // 300 / 60 gives a step of 5: 1005 after the first frame and 1300 after 59 more.
  EXPECT_EQ(h->dispCoin, 1005);
  Step(59);
  EXPECT_EQ(Shown(h->coinNumList[0]), "1300");
}

// The coins are held before the bar exists. If Start didn't clear them, the counter would roll
// down toward 960.
TEST_F(CityHeaderTest, AHeaderStartingReleasesHeldCoinsAndShowsTheTrueCount) {
  CityHeader::AddMinusCoin(40);
  CityHeader* h = InScene("Cage");
  EXPECT_EQ(CityHeader::MinusCoin(), 0);
  EXPECT_EQ(Shown(h->coinNumList[0]), "1000");
}

TEST_F(CityHeaderTest, TheReservedDiamondsCountDownOnTheDummyLabel) {
  CityHeader* h = InScene("Cage");
  EXPECT_EQ(Shown(h->diamondNum), "30");
  EXPECT_FALSE(h->diamondNumDummy->gameObject()->activeSelf());
  h->diamondDummy = 3;
  Step();
  EXPECT_TRUE(h->diamondNumDummy->gameObject()->activeSelf());
  EXPECT_FALSE(h->diamondNum->gameObject()->activeSelf());
  // The shown part moves by one a frame: 30 - 1 = 29 now, then 28 and 27, where it stays for the
  // rest of the five steps.
  EXPECT_EQ(Shown(h->diamondNumDummy), "29");
  Step(5);
  EXPECT_EQ(Shown(h->diamondNumDummy), "27");
  h->diamondDummy = 0;  // the choice undone: the dummy counts back, then the true label
  // Three frames count back through 28 and 29 to 30, still on the dummy label; the true label
  // returns one frame later.
  Step(3);
  EXPECT_EQ(Shown(h->diamondNumDummy), "30");
  Step();
  EXPECT_TRUE(h->diamondNum->gameObject()->activeSelf());
  EXPECT_FALSE(h->diamondNumDummy->gameObject()->activeSelf());
}

TEST_F(CityHeaderTest, LevelAndExpAndMaxOnlyWithoutANextLevel) {
  CityHeader* h = InScene("Cage");
  // 20 lies between the 7 of level 2 and the 50 of level 3, so the bar is at 20 / 50 = 0.4.
  owner->data.trainingExp = 20;
  Step();
  EXPECT_EQ(Shown(h->levelLabel), "2");
  EXPECT_EQ(Shown(h->expLabel), "20/50");
  EXPECT_FLOAT_EQ(h->expMeter->fillAmount, 0.4f);
  // Reaching exactly 50 is enough for level 3, and as no row follows it the bar is full.
  owner->data.trainingExp = 50;
  Step();
  EXPECT_EQ(Shown(h->levelLabel), "3");
  EXPECT_EQ(Shown(h->expLabel), "MAX");
  EXPECT_FLOAT_EQ(h->expMeter->fillAmount, 1);
}

// The flags and links all speak for showing the badges, so what hides them here is the scene's
// name.
TEST_F(CityHeaderTest, TownPartsHideOutsideCage) {
  owner->data.trainingExp = 60;  // every level condition holds
  owner->data.newMarketFlag = 1;
  owner->data.fortuneTellingFlag = 1;
  owner->data.isStartMission = true;
  CityHeader::links().babyroomCheckLevel = [] { return true; };
  CityHeader::links().babyroomInitial = [] { return true; };
  CityHeader* h = InScene("Stage");
  for (auto* part : {&h->expObject, &h->coinObject, &h->animalObject, &h->collectionObject,
                     &h->_fortuneStandbyButton, &h->_marketButton, &h->babyroomButton,
                     &h->babyroomNotice, &h->missionButton, &h->showroomButton})
    EXPECT_FALSE(On(*part));
  EXPECT_FALSE(h->_fortueEffectSprite->gameObject()->activeSelf());
  // Further frames must not bring the badges back: outside "Cage" Update skips UpdateCageParts.
  Step(3);
  EXPECT_FALSE(On(h->_marketButton));
  EXPECT_FALSE(On(h->babyroomButton));
  EXPECT_EQ(Shown(h->coinNumList[0]), "1000") << "the counter works everywhere";
}

TEST_F(CityHeaderTest, InCageTheBadgesFollowTheirConditions) {
  // babyroomInitial isn't set here, which is why the notice is expected to stay off although the
  // button shows.
  CityHeader::links().babyroomCheckLevel = [] { return true; };
  owner->data.isStartMission = true;
  CityHeader* h = InScene("Cage");
  EXPECT_TRUE(On(h->expObject));
  EXPECT_FALSE(On(h->showroomButton));
  EXPECT_TRUE(On(h->babyroomButton));
  EXPECT_FALSE(On(h->babyroomNotice));
  EXPECT_TRUE(On(h->missionButton));
  // Market: level 6 and a new set.
  Levels({{1, 0, 1, 1, 1}, {6, 10, 1, 1, 1}});
  owner->data.newMarketFlag = 1;
  Step();
  EXPECT_FALSE(On(h->_marketButton)) << "level 1";
  // Exactly the exp of the level 6 row, so the level condition now holds too.
  owner->data.trainingExp = 10;
  Step();
  EXPECT_TRUE(On(h->_marketButton));
  // Nursery: "OK!", nothing without seeds, else the cool time.
  owner->data.babyCareFinish = true;
  // The nursery button has been on since Start, so Update goes on to the time label.
  Step();
  EXPECT_EQ(Shown(h->babyroomTimeLabel), "OK!");
  EXPECT_FALSE(On(h->babyroomNameObject));
  owner->data.babyCareFinish = false;
  owner->data.babySeedNum = 0;
  Step();
  EXPECT_FALSE(h->babyroomTimeLabel->gameObject()->activeSelf());
  EXPECT_TRUE(On(h->babyroomNameObject));
  owner->data.babySeedNum = 2;
  // 3725 whole seconds are 1 hour, 2 minutes and 5 seconds; the half is dropped.
  owner->data.babyCoolTime = 3725.5f;
  Step();
  EXPECT_EQ(Shown(h->babyroomTimeLabel), "01:02:05");
  // Fortune: the effect icon and its time; without one the standby button.
  owner->data.fortuneTellingFlag = 1;
  Step();
  EXPECT_TRUE(On(h->_fortuneStandbyButton));
  EXPECT_FALSE(h->_fortueEffectSprite->gameObject()->activeSelf());
  owner->data.fortuneTellingType = 2;
  owner->data.fortuneTellingTime = 3610;
  Step();
  EXPECT_TRUE(h->_fortueEffectSprite->gameObject()->activeSelf());
  EXPECT_EQ(h->_fortueEffectSprite->spriteName(), "Fortune_Effect_Icon_2");
  EXPECT_FALSE(On(h->_fortuneStandbyButton));
  // 3610 seconds are 01:00:10. Only hours and minutes are compared, which leaves the seconds free
  // to differ.
  EXPECT_EQ(Shown(h->_fortueEffectLabel).substr(0, 6), "01:00:");
}

// Either flag alone is enough, and with neither the button stays hidden. A new bar is made for
// each case because only Start decides about this button.
TEST_F(CityHeaderTest, TheMissionButtonNeedsTheServerFlagOrAnOpenedList) {
  struct Case {
    bool serverFlag, opened;
    bool shown;
  } cases[] = {{false, false, false}, {true, false, true}, {false, true, true}};
  for (const Case& c : cases) {
    DiamondShop::switches().MissionFlag = c.serverFlag;
    owner->data.isStartMission = c.opened;
    CityHeader* h = InScene("Cage");
    EXPECT_EQ(On(h->missionButton), c.shown) << c.serverFlag << c.opened;
    engine::Destroy(h->gameObject());
    Step();
  }
}

TEST_F(CityHeaderTest, TheFooterShowsLivesAndTheRefillTime) {
  // Five lives or more show the full text whatever the timer says. Below that the fraction is cut:
  // 245.9 becomes 4 * 60 + 5, so 04:05. A negative count shows as 0.
  struct Case {
    int lives;
    float timer;
    const char *num, *time;
  } cases[] = {{5, 100, "5", "満タン"},
               {7, 0, "7", "満タン"},
               {4, 245.9f, "4", "04:05"},
               {0, 1799.5f, "0", "29:59"},
               {-2, 5.5f, "0", "00:05"}};
  CityFooter* f = nullptr;
  {
    engine::CreationBatch batch;
    auto* go = GameObject::Create("CityFooter");
    f = go->AddComponent<CityFooter>();
    f->lifeNumLabel = Part<Label>(go, "Num");
    f->lifeTimeLabel = Part<Label>(go, "Time");
  }
  for (const Case& c : cases) {
    owner->data.chancePoint = c.lives;
    owner->data.addChanceTimer = c.timer;
    Step();
    EXPECT_EQ(f->lifeNumLabel->text(), c.num) << c.lives;
    EXPECT_EQ(f->lifeTimeLabel->text(), c.time) << c.lives;
  }
}

// Without a life the link is called once, and both the tutorial step and the scene stay as they
// were. With one life the step moves from 19 to 20 and the stage loads.
TEST_F(CityHeaderTest, TheStageButtonWithoutALifeOpensTheNoLivesWindow) {
  int noLife = 0;
  CityHeader::links().openNoLifeWindow = [&] { ++noLife; };
  engine::Scenes::Register("Stage", [] {});
  auto* t = GameObject::Create("Tutorial")->AddComponent<CityTutorial>();
  (void)t;
  CityTutorial::Tutorial() = true;
  owner->data.tutorial = 19;
  owner->data.chancePoint = 0;
  CityFooter::StageStartStatic();
  Step();
  EXPECT_EQ(noLife, 1);
  EXPECT_EQ(owner->data.tutorial, 19);
  EXPECT_NE(engine::Scenes::GetActiveSceneName(), "Stage");

  owner->data.chancePoint = 1;
  CityFooter::StageStartStatic();
  // Checked before the step: the tutorial moves on within the call, while the scene is checked a
  // frame later.
  EXPECT_EQ(owner->data.tutorial, 20);
  Step();
  EXPECT_EQ(engine::Scenes::GetActiveSceneName(), "Stage");
  EXPECT_EQ(noLife, 1);
}

}  // namespace
