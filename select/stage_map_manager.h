#pragma once
// The stage map scene's driver: pages of 800 map units whose stage buttons
// are built page by page from stored layouts ("Stage1"...), a pool of
// background pages moved while the camera is dragged, a cloud over the
// pages not reached yet, the camera on the current stage, a pet walking on
// the map and the next-stage motion after a first clear. Its statics are
// what a finished stage reads and sets.
//
//   if (const auto* map = StageMapManager::CurrentStageMap()) stageMax = map->stageMax;
//   StageMapManager::SetNextStageMotion();   // a first clear waits for its motion

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/render/camera.h"
#include "engine/render/particles.h"
#include "engine/ui/drag_camera.h"
#include "engine/ui/panel.h"
#include "engine/ui/sprite_widget.h"
#include "framework/reset_static.h"
#include "play/stage_hand_over.h"
#include "select/stage_select_manager.h"
#include "select/stage_select_map_bg.h"
#include "shell/touch_move.h"
#include "state/cage_cats.h"

class StageIcon;
class StageIconManager;
class StageIconPack;

class StageMapManager : public engine::Behaviour {
 public:
  using Mode = StageHandOver::Mode;
  using StageMap = StageHandOver::StageMap;
  struct State {
    engine::Ref<StageSelectManager> stageSelectManager;  // set by the map screen
  };
  static State& state() { return ResetStatic<State>(); }

  static bool& autoNextStageOpen() { return StageHandOver::autoNextStageOpen(); }
  static void SetNextStageMotion() { StageHandOver::SetNextStageMotion(); }
  static engine::Ref<StageSelectManager>& stageSelectManager() {
    return state().stageSelectManager;
  }
  // The record of the current mode; none when the list is shorter.
  static const StageMap* CurrentStageMap() { return StageHandOver::CurrentStageMap(); }

  static constexpr float CloudOffsetY = -30;
  static constexpr int NormalStageNum = 25;
  static constexpr int DifficultStageNum = 21;
  static constexpr float CopyOffsetY = 560;
  static constexpr float UpperOffsetY = 200;
  static constexpr float PageHeight = 800;  // map units of one page

  // ---- scene data
  engine::Ref<TouchMove> touchMove;
  engine::Ref<engine::ui::Panel> oldDraggablePanel;
  engine::Ref<engine::GameObject> oldDragUpper;
  engine::Ref<StageIconManager> stageIconManager;  // the icon layer
  engine::Ref<engine::ParticleSystem> stageParticle;
  engine::Ref<CatManager> catIcon;
  int mapNo = 0;
  int mapNum = 0;
  engine::Ref<engine::Camera> bgCamera;
  engine::Ref<engine::ui::DraggableCamera> draggableCamera;
  std::vector<engine::Ref<StageSelectMapBg>> stageSelectMapBgList;
  engine::Ref<StageIconPack> stageIconCreaterBase;
  engine::Ref<engine::ui::SpriteWidget> underSprite, cloudSprite;
  // The built pack and the loaded layout of each layout index.
  std::vector<engine::Ref<StageIconPack>> stageIconParentList;
  std::vector<engine::Ref<StageIconPack>> stageIconPrefabList;
  std::vector<bool> stageIconCreatedArray;
  int curBgIndex = 0, curBgIndexOld = 0;
  engine::Ref<StageIconPack> difficultIconPack;
  std::vector<engine::Ref<engine::ui::SpriteWidget>> fingerList;
  bool difficult = false;
  engine::Vector3 pos;
  int limitStageNo = 0;
  std::vector<engine::Ref<StageIcon>> oldStageIconList;
  float catScale = 0;

  // Walks the pet beside a point of the icon layer.
  void MoveCatIconPoint(float posX, float posY, float posZ);
  // End of the lock spin of the next-stage motion.
  void PlayStageParticle();
  // Loads layout n ("Stage<n>") unless layout n - 1 is built.
  void StageIconPrefabLoad(int stageNo);
  // Places pack `mapIndex` for loop `loopNum` and renumbers it.
  void StageIconPosSet(int mapIndex, int loopNum);
  // Builds the old event map's icons from the templates in the icon list.
  void OldInitStageIcon();

  void Awake() override;
  void Start() override;
  void Update() override;
  const engine::MethodTable* GetMethods() const override;

 private:
  float LayerScaleX() const;
  float LayerScaleY() const;
  engine::Camera* PageCamera() const;
  void InitNormalIcons();
  void InitOtherIcons();
  void ShowFingers();
  void PlaceCamera();
  void StartNextStageMotion();
  void PlaceCat();
  void InitBackgrounds();
  // Makes pack n as a lazy copy of layout n + 1 for loop `loop`.
  void MakeLazyPack(int n, int loop, bool back);
  StageIcon* MotionIcon() const;
};
