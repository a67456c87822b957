#pragma once
// The town tutorial's state and the entry points every house and town
// feature calls: the step reached (`tutorial` of the record, 21 finished),
// whether the tutorial runs in this town scene, the help papers shown (bits
// of `paper`). Without a tutorial in the scene the entry points do nothing.
//
//   CityTutorial::SetData(CityTutorial::Place::LevelUp, false);  // progress
//   if (CityTutorial::Tutorial()) return;                          // held back
//   CityTutorial::OpenPaperTutorialStatic(CityTutorial::PaperTutorialType::Menu);

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite_widget.h"
#include "framework/resources_bytes_loader.h"

class FurnitureManager;
class NameInputWindow;
class TouchMove;
class TutorialMask;
class WorldToScreenUIObject;

class CityTutorial : public engine::Behaviour {
 public:
  enum class Place : int {
    NameInput = 0,
    First = 1,
    TapKitchen = 2,
    CookingHelp = 3,
    SelectRecipe = 4,
    SelectHamster = 5,
    StartCook = 6,
    SkipCook = 7,
    CollectFood = 8,
    TapTable = 9,
    TableHelp = 10,
    StartTable = 11,
    SkipTable = 12,
    CollectTable = 13,
    LevelUp = 14,
    ResultTable = 15,
    ShopTable = 16,
    BuyTable = 17,
    PutTable = 18,
    ToPuzzle = 19,
    PuzzleHelp = 20,
    Finish = 21,
  };
  enum class PaperTutorialType : int {
    None = 0,
    Animal = 1,
    Menu = 2,
    Friend = 4,
    Roulette = 8,
    Shop = 16,
    Post = 32,
    FortuneTelling = 64,
    Collection = 128,
    Babyroom = 256,
  };
  static constexpr int kStageHelpStep = 20;
  static constexpr int kFinishedStep = 21;
  static constexpr int kSteps = 21;  // the step records, 0 to 20

  // ---- the step records (city_tutorial_steps.cpp)
  struct MessageData {
    std::string message;        // localisation key
    bool underFlag = false;     // the box at the lower position
    bool nextMarkFlag = false;  // the next mark shows and a tap on the box goes on
  };
  struct FingerData {
    engine::Vector3 pos;
    engine::Vector3 rot;  // Euler angles; only z is used
  };
  struct Data {
    std::optional<MessageData> messageData;
    std::optional<FingerData> fingerData;
    std::string paperName;  // empty: none
  };
  static constexpr engine::Vector3 SelectBuildingFingerPosDown{-95, -247, 0};
  static constexpr engine::Vector3 SelectBuildingFingerPosUp{-95, -34, 0};
  static constexpr float TopWindowY = 252;
  static constexpr float UnderWindowY = -220;
  static constexpr float FingerMoveLoopTime = 1;
  // Step records 0..20, index = step.
  static const std::vector<Data>& DataList();
  // The step a stored step restarts at when the town comes up.
  static int ResumeStep(int stored);

  // What the tutorial asks of the window hub, which lives above the town:
  // the shop preset to the building list and the shop's and recipe
  // window's scroll views locked (true) or freed again (false). Nothing
  // until the house registers it; none again at the engine reset.
  struct Links {
    std::function<void(bool tutorial)> lockWindows;
  };
  static Links& links();

  // ---- scene data
  engine::Ref<engine::GameObject> paperTutorial;
  engine::Ref<ResourcesBytesLoader> paperResources;
  std::vector<engine::Ref<engine::GameObject>> colliderList;  // a touch mask per step
  engine::Ref<NameInputWindow> nameInputWindow;
  engine::Ref<engine::GameObject> _initialAnimalWindow;  // receives "OpenSelect"
  engine::Ref<TouchMove> touchMove;
  engine::Ref<engine::GameObject> orderManager;  // receives "SetAnimalSortingOrder"
  engine::Ref<engine::GameObject> activeFalseObject, worldImage, touchObject, window,
      nextMarkObject, fingers;
  engine::Ref<WorldToScreenUIObject> worldToScreenNGUIObject;
  engine::Ref<engine::ui::Label> messageLabel;
  std::vector<engine::Ref<engine::ui::SpriteWidget>> fingerList;  // 1 pulses
  // ---- working state
  engine::Ref<FurnitureManager> kitchen, table;
  float fingerMoveLoopTimer = 0;
  engine::Vector3 fingerPosition;
  bool tutorialFlow = false;

  // The live tutorial of the town scene, or none.
  static CityTutorial* Instance();
  // True while the tutorial runs in this town scene.
  static bool& Tutorial();

  // Progress: false, with nothing changed, without an instance; otherwise the
  // instance's forward-only step (false while Tutorial is false).
  static bool SetData(Place place, bool oneBackOK);
  // The help paper of a type, once; nothing without an instance.
  static void OpenPaperTutorialStatic(PaperTutorialType type);
  // The same through the caller's own paper object and loader; no instance needed.
  static void OpenPaperTutorialStatic(engine::GameObject* paper, ResourcesBytesLoader* loader,
                                      PaperTutorialType type);
  // False while no paper was shown; otherwise every bit of the type is set.
  static bool GetPaperFlag(PaperTutorialType type);
  // The help page of a type: "Sprite69" text + its number; empty for None or
  // a combination of bits.
  static std::string PaperName(PaperTutorialType type);

  // Loads "Sprite/Help/" + page into the loader and shows the picture;
  // either may be missing; an empty page shows nothing. In tutorial flow
  // the order board's pets and beds go behind it.
  static void OpenPaperTutorial(const std::string& page, engine::GameObject* picture,
                                ResourcesBytesLoader* loader, bool tutorialFlow = false,
                                engine::GameObject* orderBoard = nullptr);
  // Shows the page when the tutorial stands at its puzzle-help step; false
  // (nothing shown) otherwise or without a player record.
  static bool CheckStageTutorial(const std::string& page, engine::GameObject* picture,
                                 ResourcesBytesLoader* loader);
  // The tutorial finished: step 21, saved. Nothing without a player record.
  static void End();

  void CreateInstance();
  // The instance's step: forward only (or one back when allowed), saved,
  // then shown; an index past the last step finishes the tutorial.
  bool SetData(int dataIndex, bool oneBackOK, bool tutorialCheck);
  void NextData();
  // A step's paper: "Sprite69" text + name, with the order board.
  void OpenPaperTutorial(const std::string& paperName, bool flow);
  void EndPaper();
  void FinishWorldImage();
  void FinishCare() {}
  void Create();
  void Finish();
  void SetColliders(int index);
  void SetAction(int index);
  // The first active kitchen or table with a master row; none without one.
  static FurnitureManager* FindBuilding(int buildingCategory);

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  const engine::MethodTable* GetMethods() const override;

 private:
  // The step's shown mask with its camera; none without one.
  const TutorialMask* MaskOf(int step) const;
  void PointAtFreeControl(int step);
  void KeepMessageOffFreeControl(int step);
};
