#pragma once
// The stage buttons of one map page. A layout pack holds 25 placed icons and
// numbers them (Init); a lazy pack copies a layout's icons one every
// createTime seconds once the map gives it a loop (SetStageIndex).
// StageIconCreater builds a single page the same way, without loops.
//
//   pack->stageMapManager = map;
//   pack->Init();              // a placed layout: number and register its icons
//   lazy->stageIconPack = layout;
//   lazy->SetStageIndex(1);    // the second loop; builds over the next frames

#include <vector>

#include "engine/core/component.h"
#include "select/stage_icon.h"

class StageMapManager;

class StageIconPack : public engine::Behaviour {
 public:
  static constexpr int kLoopStages = 400;  // stages of one Normal loop
  static constexpr int kPageStages = 25;   // places of one layout

  int startStageNo = 0;
  int stageNo = 0;
  int imageNo = 0;
  engine::Ref<StageMapManager> stageMapManager;
  std::vector<engine::Ref<StageIcon>> stageIconList;
  engine::Ref<StageIconPack> stageIconPack;  // the layout a lazy pack copies
  engine::Ref<StageIconManager> stageIconManager;
  float createCount = 0;
  float createTime = 0.05f;
  int curIdx = 0;
  bool backFlag = false;
  int loopNum = -1;

  void Init();
  void SetStageIndex(int loopNum);
  void Update() override;

  void OnCloned(const engine::CloneMap& map) override;

  // Gives a made or placed icon the map's controller, map and drag camera.
  static void Attach(StageIcon* icon, StageMapManager* map);
};

class StageIconCreater : public engine::Behaviour {
 public:
  engine::Ref<StageIconPack> stageIconPack;
  engine::Ref<StageMapManager> stageMapManager;
  engine::Ref<StageIconManager> stageIconManager;
  float createCount = 0;
  float createTime = 0.05f;
  int curIdx = 0;
  bool backFlag = false;

  void Update() override;
};
