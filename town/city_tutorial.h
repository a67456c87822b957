#pragma once
// The town tutorial's state and the entry points every house and town
// feature calls: the step reached (`tutorial` of the record, 21 finished),
// whether the tutorial runs in this town scene, the help papers shown (bits
// of `paper`). Without a tutorial in the scene the entry points do nothing.
//
//   CityTutorial::SetData(CityTutorial::Place::LevelUp, false);  // progress
//   if (CityTutorial::Tutorial()) return;                          // held back
//   CityTutorial::OpenPaperTutorialStatic(CityTutorial::PaperTutorialType::Menu);

#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "framework/resources_bytes_loader.h"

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

  // ---- scene data
  engine::Ref<engine::GameObject> paperTutorial;
  engine::Ref<ResourcesBytesLoader> paperResources;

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
  // either may be missing; an empty page shows nothing.
  static void OpenPaperTutorial(const std::string& page, engine::GameObject* picture,
                                ResourcesBytesLoader* loader);
  // Shows the page when the tutorial stands at its puzzle-help step; false
  // (nothing shown) otherwise or without a player record.
  static bool CheckStageTutorial(const std::string& page, engine::GameObject* picture,
                                 ResourcesBytesLoader* loader);
  // The tutorial finished: step 21, saved. Nothing without a player record.
  static void End();

  void CreateInstance();
  // The instance's step: forward only (or one back when allowed), saved.
  bool SetData(int dataIndex, bool oneBackOK, bool tutorialCheck);

  void Awake() override;
  void OnDestroy() override;
  const engine::MethodTable* GetMethods() const override;
};
