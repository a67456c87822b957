#pragma once
// The talk panel, the mascot and the combo banner of the puzzle scene, with
// the banner's combo levels; the stage scene's builder calls this once.

#include "engine/core/game_object.h"

class BlockManager;
class Dog;
class Effect;
class TalkEvent;

struct StageShow {
  TalkEvent* talkEvent = nullptr;
  Dog* dog = nullptr;
  Effect* effect = nullptr;
};

// Builds under `parent` (a UI root); the talk switches `board` off and on.
StageShow BuildStageShow(engine::GameObject* parent, BlockManager* board);

inline constexpr const char* kTalkSampleSceneName = "TalkSample";
// "TalkSample": the current stage's board with its talk before the stage.
void RegisterStageShowScenes();
