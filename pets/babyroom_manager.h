#pragma once
// BabyroomManager: the nursery scene ("BabyRoom"). One baby is raised at a
// time: the player picks an owned kind, the server accepts the new baby, and
// seeds dragged onto it count as cares; once its care step's count is eaten
// the server confirms the end of care, the player picks the grown pet's size
// and the pet joins the owned pets.
//
//   BabyroomManager::LoadCurrentBabyCare();              // the record's timers
//   if (auto* n = BabyroomManager::Instance()) n->SetBait();

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite_widget.h"
#include "platform/members.h"
#include "shell/message_window.h"

class CatManager;
class ResourcesBytesLoader;
class BabyroomListWindow;
namespace Velkor {
class JsonOperation;
}

class BabyroomManager : public engine::Behaviour {
 public:
  // One step of the care table: a baby's seeds and its seed cycle.
  struct BabyCare {
    int id = 0;
    int count = 0;     // seeds needed to finish the baby
    int coolTime = 0;  // minutes
    int coolTimeSecond() const { return coolTime * 60; }
  };
  // The answer of both nursery calls; 1 is accepted.
  struct BabyroomResult {
    static constexpr int resultSuccess = 1;
    int iconId = 0;
    static constexpr auto Members() {
      return platform::MemberList(platform::Member("iconId", &BabyroomResult::iconId));
    }
  };
  // Where a finish call was made: its failure shows the error only when
  // entering or from a care without a seed.
  enum class FinishFrom { Entry, Seed, Care };

  static constexpr int needLevel = 2;
  static constexpr float eatTime = 10;
  static constexpr int MaxSeed = 3;
  static constexpr const char* PostDeviceId = "deviceId";
  static constexpr const char* BabyroomInitialKey = "BabyroomManager.BabyroomInitialKey";
  static constexpr const char* BabyroomCareKey = "BabyroomManager.BabyroomCareKey";

  // ---- statics
  static BabyroomManager* Instance();
  static const std::vector<BabyCare>& BabyCareList();
  static std::optional<BabyCare>& CurrentBabyCare();
  static bool& BaitMode();
  static bool CheckLevel();
  static bool Initial();
  static void Initial(bool value);
  static bool FirstCare();
  static void FirstCare(bool value);
  static std::optional<BabyCare> GetBabyCare(int id);
  static int BabyCareNum() { return int(BabyCareList().size()); }
  static void LoadCurrentBabyCare();
  // Answers the record's and the header's questions about the care table.
  static void RegisterLinks();

  // ---- scene-set parts
  engine::Ref<CatManager> babyManager;
  engine::Ref<engine::GameObject> eatTimerObject;
  engine::Ref<engine::ui::Label> eatTimerLabel;
  engine::Ref<engine::Behaviour> eatTimerCollider;
  std::vector<engine::Ref<engine::GameObject>> seedObjects;
  engine::Ref<engine::GameObject> coolTimeObject;
  engine::Ref<engine::ui::Label> coolTimeLabel;
  engine::Ref<engine::SpriteRenderer> baitSpriterenderer;
  engine::Ref<engine::GameObject> baitObject;
  engine::Ref<engine::Camera> uiCamera;
  engine::Ref<engine::GameObject> firstCareObject;
  engine::Ref<engine::GameObject> paperObject;
  engine::Ref<ResourcesBytesLoader> paperLoader;
  std::vector<engine::Ref<engine::ui::SpriteWidget>> careGaugeSprites;
  std::vector<engine::Ref<engine::ui::Label>> careGaugeLabels;
  engine::Ref<MessageWindow> finishCareWindow, selectSizeWindow, errorWindow;
  std::vector<engine::Ref<engine::ui::SpriteWidget>> animalIcons;
  std::vector<engine::Ref<engine::GameObject>> selectSizeFrames;
  engine::Ref<engine::ui::Widget> decideButtonSprite;
  engine::Ref<engine::Behaviour> decideButtonCollider;
  engine::Ref<BabyroomListWindow> babyroomListWindow;

  // ---- state
  bool initialize = false;
  bool initializeAnim = false;
  int selectNextBaby = 0;
  int selectSize = 0;
  // One start and one finish call at a time.
  bool startRequest = false, finishRequest = false;

  // ---- operations
  void SetBait();
  void DecideNextBaby(int kind);
  void CreateBaby(int kind);
  void SetGauge();
  void UpdateBait();
  void FinishCare();
  void OpenError();
  void OpenSelectSize();
  void SelectSize(const std::string& text);
  void SelectSizeType(int size);
  void DecideSize();
  void SuccessStartNewBaby(Velkor::JsonOperation& op);
  void SuccessFinishBabyCare(Velkor::JsonOperation& op);
  void OpenList();

  void Start() override;
  void Update() override;
  void LateUpdate() override;
  void OnDestroy() override;
  const engine::MethodTable* GetMethods() const override;

 private:
  static void SetInstance(BabyroomManager* manager);
  // Posts the device id to `url` unless `busy` is set, which stays set until
  // the answer; a failure opens the error window when asked.
  void Post(const std::string& url, bool BabyroomManager::*busy,
            void (BabyroomManager::*success)(Velkor::JsonOperation&), bool errorOnFailure);
  void PostFinishBabyCare(FinishFrom from);
  void ShowSeedSprite(float eatLeft);
  // The grown pet's row and the reset record, saved together; false when
  // nothing was written.
  bool InsertGrownPet(int kind, int size);
};
