// The town tutorial on screen: its step table, start and resume, the
// message box and finger, the papers, the masks and the two waits.

#include <string>

#include "shell/localization_custom.h"
#include "shell/message_window.h"
#include "shell/name_input_window.h"
#include "shell/world_to_screen.h"
#include "state/save_data.h"
#include "town/building_fixture.h"
#include "town/building_templates.h"
#include "town/city_tutorial.h"
#include "town/furniture_manager.h"
#include "town/select_building.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using Place = CityTutorial::Place;
using Paper = CityTutorial::PaperTutorialType;

// Receives "OpenSelect" as the first-pet choice does.
struct PetChoice : engine::Behaviour {
  // Counts deliveries, so a test can tell that the choice was opened exactly once, or not at all.
  int opened = 0;
  void OpenSelect() { ++opened; }
  // The tutorial knows this object only as a GameObject, so OpenSelect has to be reachable by its
  // name. The static table is built on the first call and takes the base class's table as its
  // starting point.
  const engine::MethodTable* GetMethods() const override {
    static const engine::MethodTable table(Behaviour::GetMethods(),
                                           {engine::Method("OpenSelect", &PetChoice::OpenSelect)});
    return &table;
  }
};

class CityTutorialStepsTest : public BuildingTest {
 protected:
  // The user name is filled in by default, because a start at step 0 with an empty name opens the
  // name dialog instead of the pet choice. A test that wants the dialog clears the name before
  // calling Started.
  void SetUp() override {
    BuildingTest::SetUp();
    building_templates::RegisterAnimations({});
    owner->data.userName = "Momo";
  }
  // A null parent leaves the new object at the top level, as for the tutorial, the paper and the
  // two windows.
  static GameObject* Obj(GameObject* parent, const char* name) {
    auto* go = GameObject::Create(name);
    if (parent) go->transform().SetParent(&parent->transform());
    return go;
  }
  // The tutorial with every part; Start runs at the next frame.
  CityTutorial* Make() {
    engine::CreationBatch batch;
    GameObject* go = Obj(nullptr, "CityTutorial");
    t = go->AddComponent<CityTutorial>();
    t->activeFalseObject = Obj(go, "Root");
    GameObject* root = t->activeFalseObject.get();
    t->window = Obj(root, "Window");
    t->messageLabel = Obj(t->window.get(), "Label")->AddComponent<engine::ui::Label>();
    t->touchObject = Obj(t->window.get(), "Touch");
    t->nextMarkObject = Obj(t->window.get(), "Next");
    t->fingers = Obj(root, "Fingers");
    // The order matters to the tests: entry 0 is the finger, whose position they read, and entry 1
    // the ring, whose scale and alpha they read.
    for (const char* name : {"Finger", "Ring"})
      t->fingerList.emplace_back(
          Obj(t->fingers.get(), name)->AddComponent<engine::ui::SpriteWidget>());
    t->worldImage = Obj(root, "WorldImage");
    // Starts hidden, as do the marker, masks, paper and name window, so that a later check for a
    // visible part proves the tutorial switched it on.
    t->worldImage->SetActive(false);
    GameObject* marker = Obj(root, "Marker");
    t->worldToScreenNGUIObject = marker->AddComponent<WorldToScreenUIObject>();
    marker->SetActive(false);
    // The index in colliderList is the step number, which lets Mask() name the step whose mask is
    // on. Entry 0 stays null, so step 0 shows no mask and Mask() gives -1 there.
    for (int i = 0; i < CityTutorial::kSteps; ++i) {
      GameObject* mask = Obj(root, "Mask");
      mask->SetActive(false);
      t->colliderList.emplace_back(i == 0 ? nullptr : mask);  // entries may be absent
    }
    t->paperTutorial = Obj(nullptr, "Paper");
    t->paperTutorial->SetActive(false);
    t->paperResources = t->paperTutorial->AddComponent<ResourcesBytesLoader>();
    GameObject* name = Obj(nullptr, "NameInput");
    t->nameInputWindow = name->AddComponent<NameInputWindow>();
    auto* w = Obj(name, "Window")->AddComponent<MessageWindow>();
    w->gameObject()->SetActive(false);
    t->nameInputWindow->window = w;
    choice = Obj(nullptr, "InitialAnimalWindow")->AddComponent<PetChoice>();
    t->_initialAnimalWindow = choice->gameObject();
    return t;
  }
  // Stores the step before the tutorial is made, because Start reads it during the single frame
  // run here. The step in force afterwards may differ from the argument: Started(5) ends at 2.
  CityTutorial* Started(int step) {
    owner->data.tutorial = step;
    Make();
    Step();
    return t;
  }
  std::string Text(const char* key) {
    return LocalizationCustom::Get(key, LocalizationCustom::LocalizeType::Normal);
  }
  // Builds the asset path of one help page. The middle part is localized text, so the expected
  // path follows the language just as the message texts do.
  std::string Page(const char* n) { return "Sprite/Help/" + Text("Sprite69") + n; }
  // A null reference counts as hidden. Only the object's own flag is asked for, not whether its
  // parents are on.
  bool Shown(const engine::Ref<GameObject>& o) { return o && o->activeSelf(); }
  // Returns the lowest active index, or -1 when no mask is on. A second active mask would go
  // unnoticed.
  int Mask() {
    for (size_t i = 0; i < t->colliderList.size(); ++i)
      if (Shown(t->colliderList[i])) return int(i);
    return -1;
  }

  // Both pointers are null until Make or Started has run.
  CityTutorial* t = nullptr;
  PetChoice* choice = nullptr;
};

TEST_F(CityTutorialStepsTest, TheStepTableHasTheTwentyOneSteps) {
  struct Row {
    int step;
    const char* message;  // "" none
    bool under, next;
    bool finger;
    Vector3 pos;
    float angle;
    const char* paper;
  } rows[] = {
      {0, "", false, false, false, {}, 0, ""},
      {1, "t1", false, true, false, {}, 0, ""},
      {2, "t2", false, false, false, {}, 0, ""},
      {3, "", false, false, false, {}, 0, "2"},
      {4, "", false, false, true, {150, 110, 0}, 36, ""},
      {5, "", false, false, true, {-60, 60, 0}, 36, ""},
      {6, "", false, false, true, {160, -120, 0}, 36, ""},
      {7, "t3", true, false, false, {}, 0, ""},
      {8, "t4", false, false, false, {}, 0, ""},
      {9, "t5", false, false, false, {}, 0, ""},
      {10, "", false, false, false, {}, 0, "7"},
      {11, "t6", false, false, true, {-100, -315, 0}, -140, ""},
      {12, "t7", true, false, false, {}, 0, ""},
      {13, "t8", false, false, false, {}, 0, ""},
      {14, "", false, false, false, {}, 0, ""},
      {15, "t9", false, false, true, {-100, -245, 0}, -140, ""},
      {16, "t10", false, false, true, {147, -290, 0}, -153, ""},
      {17, "t11", true, false, false, {}, 0, ""},
      {18, "t12", false, false, true, {-95, -247, 0}, 36, ""},
      {19, "t13", false, false, true, {-17, -290, 0}, 135, ""},
      {20, "", false, false, false, {}, 0, ""},
  };
  const auto& list = CityTutorial::DataList();
  // Stops the test on a wrong size, since the loop below indexes the list by step up to 20.
  ASSERT_EQ(list.size(), 21u);
  // Finish is 21, one past the last row, so it is a stored value with no step data of its own.
  EXPECT_EQ(int(list.size()), int(Place::Finish));
  for (const Row& r : rows) {
    SCOPED_TRACE(r.step);
    const CityTutorial::Data& d = list[size_t(r.step)];
    EXPECT_EQ(d.messageData.has_value(), *r.message != 0);
    if (d.messageData) {
      EXPECT_EQ(d.messageData->message, r.message);
      EXPECT_EQ(d.messageData->underFlag, r.under);
      EXPECT_EQ(d.messageData->nextMarkFlag, r.next);
    }
    ASSERT_EQ(d.fingerData.has_value(), r.finger);
    if (d.fingerData) {
      EXPECT_EQ(d.fingerData->pos.x, r.pos.x);
      EXPECT_EQ(d.fingerData->pos.y, r.pos.y);
      EXPECT_EQ(d.fingerData->rot.x, 0);
      EXPECT_EQ(d.fingerData->rot.y, 0);
      EXPECT_EQ(d.fingerData->rot.z, r.angle);
    }
    EXPECT_EQ(d.paperName, r.paper);
  }
}

TEST_F(CityTutorialStepsTest, AStoredStepResumesAtItsReEntryPoint) {
  // The index is the stored step and the value is where play resumes. Steps 3 to 6 fall back to 2,
  // and 10 and 11 to 9, while 14 and 15 move forward to 16. The finished value 21 maps to itself.
  const int restart[22] = {0, 1,  2,  2,  2,  2,  2,  7,  8,  9,  9,
                           9, 12, 13, 16, 16, 16, 16, 16, 19, 19, 21};
  for (int stored = 0; stored <= 21; ++stored)
    EXPECT_EQ(CityTutorial::ResumeStep(stored), restart[stored]) << stored;
}

TEST_F(CityTutorialStepsTest, QuitAtFiveRestartsAtTwoWithTheKitchenMarked) {
  // The kitchen must stand before the tutorial starts, because the marker of step 2 takes it as
  // its target during Start.
  FurnitureManager* k = Placed(Cat::Kitchen, BC::kitchen, 1, 0, 0);
  Started(5);
  // The resumed step is written back to the save, not just used on screen.
  EXPECT_EQ(owner->data.tutorial, 2);
  EXPECT_TRUE(CityTutorial::Tutorial());
  EXPECT_TRUE(Shown(t->activeFalseObject));
  EXPECT_EQ(t->messageLabel->text(), Text("t2"));
  EXPECT_TRUE(t->worldToScreenNGUIObject->gameObject()->activeSelf());
  EXPECT_EQ(t->worldToScreenNGUIObject->target.get(), k->gameObject());
  EXPECT_EQ(Mask(), 2);
  EXPECT_EQ(choice->opened, 0) << "only step 0 opens the first-pet choice";
}

TEST_F(CityTutorialStepsTest, QuitAtEighteenRestartsAtSixteen) {
  Started(18);
  EXPECT_EQ(owner->data.tutorial, 16);
  EXPECT_EQ(t->messageLabel->text(), Text("t10"));
  EXPECT_FALSE(t->worldToScreenNGUIObject->gameObject()->activeSelf());
}

TEST_F(CityTutorialStepsTest, APlayerWithAStageStarNeverSeesTheTutorial) {
  // A single stage entry is enough. It overrides the resume rule, which would turn the stored 4
  // into 2, and stores 21 instead.
  owner->data.stageStars = {3};
  Started(4);
  EXPECT_EQ(owner->data.tutorial, 21);
  EXPECT_FALSE(CityTutorial::Tutorial());
  EXPECT_FALSE(Shown(t->activeFalseObject));
  EXPECT_EQ(Mask(), -1);
  EXPECT_FALSE(CityTutorial::SetData(Place::PutTable, false));
  EXPECT_EQ(owner->data.tutorial, 21);
}

TEST_F(CityTutorialStepsTest, ANewPlayerWithoutANameGetsTheNameDialogOverTheWorldImage) {
  owner->data.userName = "";
  Started(0);
  EXPECT_TRUE(CityTutorial::Tutorial());
  EXPECT_TRUE(t->nameInputWindow->window->IsOpen());
  EXPECT_TRUE(Shown(t->worldImage));
  // The name dialog comes first; the pet choice stays closed while no name is stored.
  EXPECT_EQ(choice->opened, 0);
  EXPECT_FALSE(Shown(t->window)) << "step 0 has no message";
  t->FinishWorldImage();
  EXPECT_FALSE(Shown(t->worldImage));
}

TEST_F(CityTutorialStepsTest, APlayerWithANameChoosesThePetAndStepOneShowsT1WithTheNextMark) {
  Started(0);
  EXPECT_EQ(choice->opened, 1);
  EXPECT_FALSE(t->nameInputWindow->window->IsOpen());
  EXPECT_TRUE(CityTutorial::SetData(Place::First, false));
  EXPECT_EQ(t->messageLabel->text(), Text("t1"));
  EXPECT_TRUE(Shown(t->nextMarkObject));
  EXPECT_TRUE(Shown(t->touchObject));
  // 252 is the box's normal height. Steps with underFlag, such as 7 and 17, put it at -220
  // instead.
  EXPECT_EQ(t->window->transform().localPosition().y, 252);
  t->NextData();  // the tap on the box
  EXPECT_EQ(owner->data.tutorial, 2);
  // Step 2 has no next mark, so the touch area that step 1 turned on must go away again, or
  // another tap would skip the step.
  EXPECT_FALSE(Shown(t->touchObject));
}

TEST_F(CityTutorialStepsTest, SetDataGoesForwardReShowsAndSkips) {
  Started(13);
  // SkipTable is step 12, behind the current 13, so the request is refused and the stored step
  // stays.
  EXPECT_FALSE(CityTutorial::SetData(Place::SkipTable, false));
  EXPECT_EQ(owner->data.tutorial, 13);
  EXPECT_TRUE(CityTutorial::SetData(Place::CollectTable, false)) << "the same step again";
  // Jumps from 13 to 16 over steps 14 and 15; a forward request need not be for the very next
  // step.
  EXPECT_TRUE(CityTutorial::SetData(Place::ShopTable, false)) << "no level-up happened";
  EXPECT_EQ(owner->data.tutorial, 16);
  // Finger and ring share the pose from row 16 of the step table: x 147 and a z angle of -153.
  EXPECT_EQ(t->fingerList[0]->transform().localPosition().x, 147);
  EXPECT_EQ(t->fingerList[1]->transform().localEulerAngles().z, -153);
  EXPECT_TRUE(CityTutorial::SetData(Place::BuyTable, false));
  EXPECT_EQ(t->window->transform().localPosition().y, -220);
  EXPECT_FALSE(Shown(t->fingers));
  EXPECT_EQ(Mask(), 17);
  // Past the last step: finished, the stored step unchanged.
  t->SetData(21, false, true);
  EXPECT_FALSE(CityTutorial::Tutorial());
  EXPECT_EQ(owner->data.tutorial, 17);
  EXPECT_FALSE(Shown(t->activeFalseObject));
  EXPECT_EQ(Mask(), -1);
  // Once finished, no step from 0 to 20 can bring the tutorial back, even with the second argument
  // true, which the calls above leave false.
  for (int p = 0; p <= 20; ++p) EXPECT_FALSE(CityTutorial::SetData(Place(p), true)) << p;
}

TEST_F(CityTutorialStepsTest, AStepPaperShowsInFlowAndItsCloseGoesOn) {
  // Starts at 2 and moves on, because a stored 3 would itself resume at 2 and never show the
  // paper.
  Started(2);
  EXPECT_TRUE(CityTutorial::SetData(Place::CookingHelp, false));
  EXPECT_TRUE(Shown(t->paperTutorial));
  EXPECT_EQ(t->paperResources->assetName, Page("2"));
  EXPECT_TRUE(t->tutorialFlow);
  t->EndPaper();
  EXPECT_FALSE(Shown(t->paperTutorial));
  // Closing a paper that belongs to a step acts like finishing the step: 3 becomes 4, whose row
  // has a finger.
  EXPECT_EQ(owner->data.tutorial, 4);
  EXPECT_TRUE(Shown(t->fingers));
}

TEST_F(CityTutorialStepsTest, HelpPapersShowOncePerType) {
  Started(21);
  CityTutorial::OpenPaperTutorialStatic(Paper::Menu);
  EXPECT_EQ(t->paperResources->assetName, Page("8"));
  // The paper has to be closed here, otherwise the hidden check after the second request would
  // prove nothing.
  t->EndPaper();
  CityTutorial::OpenPaperTutorialStatic(Paper::Menu);
  EXPECT_FALSE(Shown(t->paperTutorial));
  // Type 3 has not been opened before, yet it shows no paper, so this is not the once-per-type
  // rule at work.
  CityTutorial::OpenPaperTutorialStatic(Paper(3));
  EXPECT_FALSE(Shown(t->paperTutorial));
  CityTutorial::OpenPaperTutorialStatic(Paper::Babyroom);
  EXPECT_EQ(t->paperResources->assetName, Page("19"));
}

TEST_F(CityTutorialStepsTest, TheCookingWaitEndsWhenNothingIsLeftToSkip) {
  FurnitureManager* k = Placed(Cat::Kitchen, BC::kitchen, 1, 700, 700);
  // Cleared first, so that finding the kitchen here later can only be the work of the waiting
  // step.
  FurnitureManager::touchEventDownFurniture() = nullptr;
  Started(7);
  EXPECT_EQ(t->window->transform().localPosition().y, -220);
  Step();
  EXPECT_EQ(owner->data.tutorial, 7);
  EXPECT_EQ(FurnitureManager::touchEventDownFurniture().get(), k) << "the kitchen's meter";
  // The remaining time is what holds step 7. With 0 left, the next frame moves on to 8, which
  // marks the same kitchen.
  k->buildingItem->restTime = 0;
  Step();
  EXPECT_EQ(owner->data.tutorial, 8);
  EXPECT_EQ(t->messageLabel->text(), Text("t4"));
  EXPECT_EQ(t->worldToScreenNGUIObject->target.get(), k->gameObject());
}

TEST_F(CityTutorialStepsTest, TheServingWaitAndTheTableMarker) {
  FurnitureManager* table = Placed(Cat::Table, BC::table, 2, 500, 500);
  Started(9);
  EXPECT_EQ(t->worldToScreenNGUIObject->target.get(), table->gameObject());
  EXPECT_TRUE(CityTutorial::SetData(Place::SkipTable, false));
  // Several frames pass without progress while the table still has time left; only the zero set
  // below releases the wait.
  Step(3);
  EXPECT_EQ(owner->data.tutorial, 12);
  table->buildingItem->restTime = 0;
  Step();
  EXPECT_EQ(owner->data.tutorial, 13);
}

TEST_F(CityTutorialStepsTest, WithoutABuildingTheWaitsKeepWaiting) {
  Started(12);
  // A missing table is not taken as a finished one: step 12 holds through ten frames, where a
  // table with no time left would release it in one.
  Step(10);
  EXPECT_EQ(owner->data.tutorial, 12);
  EXPECT_FALSE(t->worldToScreenNGUIObject->gameObject()->activeSelf());
}

TEST_F(CityTutorialStepsTest, TheFingerPulsesAndAtEighteenFollowsTheMovePanel) {
  Started(16);
  // Step 18 is entered from 16 because a stored 18 would resume at 16.
  EXPECT_TRUE(CityTutorial::SetData(Place::PutTable, false));
  SelectBuilding::ObjectDown() = false;
  // At 60 frames a second, 30 frames reach the middle of the one-second pulse, where the ring is
  // at scale 1.25 and alpha 0.5. The tolerance of 0.02 leaves room for about a frame of drift.
  Step(30);  // half a second
  EXPECT_EQ(t->fingerList[0]->transform().localPosition().y, -247);
  EXPECT_NEAR(t->fingerList[1]->transform().localScale().x, 1.25f, 0.02f);
  EXPECT_NEAR(t->fingerList[1]->alpha(), 0.5f, 0.02f);
  // While the flag is on, the finger leaves the table's y of -247 for -34, and it does so within
  // one frame.
  SelectBuilding::ObjectDown() = true;
  Step();
  EXPECT_EQ(t->fingerList[0]->transform().localPosition().y, -34);
  // 30 + 1 + 40 frames are about 1.18 seconds, so a restarted pulse is only 0.18 in and still
  // below the midpoint scale of 1.25.
  Step(40);  // past one second the pulse starts over
  EXPECT_LT(t->fingerList[1]->transform().localScale().x, 1.25f);
}

}  // namespace
