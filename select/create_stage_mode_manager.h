#pragma once
// The stage editor's controller ("CreateStage"): the move budget and its
// entry window, the goal counters on screen, the stage text it writes from
// the grid, the try (checks, then the trial record and the try window), and
// the ways out. The last stage text tried or saved is kept in the
// preference "read_create_stage_key" and in createStageData(), which the
// stage result posts with a user-made stage.
//
//   manager->blockManager = grid;
//   manager->ExportStage();   // "631", "632", "633" or the try window

#include <string>

#include "engine/core/component.h"
#include "engine/ui/label.h"
#include "engine/ui/text_input.h"
#include "framework/reset_static.h"
#include "play/stage_hand_over.h"
#include "select/create_block_manager.h"
#include "shell/message_window.h"

class CreateStageModeManager : public engine::Behaviour {
 public:
  enum class GameMode {
    Init = 0,
    Game = 1,
    Clear = 2,
    Result = 3,
    GameOver = 4,
    Miss = 5,
    Stop = 6,
    End = 7
  };

  static constexpr const char* ReadCreateStageKey = "read_create_stage_key";

  float restTouchValue = 0;
  engine::Ref<engine::ui::Label> restTouchLabel;
  engine::Ref<engine::ui::TextInput> inputRestTouchLabel;
  engine::Ref<MessageWindow> inputRestTouchWindow;
  engine::Ref<engine::GameObject> clearPanelNum, clearBlockNum, clearFlowerNum;
  engine::Ref<engine::ui::Label> clearPanelNumLabel, clearBlockNumLabel, clearFlowerNumLabel;
  engine::Ref<CreateBlockManager> blockManager;
  engine::Ref<engine::ui::Label> errorLabel;
  engine::Ref<MessageWindow> errorWindow;
  engine::Ref<MessageWindow> tryMessageWindow;

  // The last stage text exported or saved.
  static std::string& createStageData() { return StageHandOver::createStageData(); }
  static GameMode& gameMode() { return ResetStatic<State>().gameMode; }

  float restTouch() const { return restTouchValue; }
  void set_restTouch(float value) { restTouchValue = value; }
  void RestTouchDecrement() { restTouchValue -= 1; }

  // The stage text of the grid and the budget: 20 lines, as the stage
  // tables read it.
  std::string StageText() const;

  // gameMode Init and the entry log.
  void Awake() override;
  // The stored stage text (when it passes the stage-text check) into the
  // try-play record, the grid from it, the budget from its moves.
  void Start() override;
  // The goal counters ("X" and the count, hidden at 0) and the budget.
  void Update() override;

  void RestTouchWindowOpen();
  // Takes a whole number and closes the window; anything else is not taken
  // and the window stays open.
  void RestTouchWindowClose();
  // The try: "631" without moves, "632" without a goal cell, "633" for an
  // ingredient that cannot fall; else the text is stored, becomes the
  // try-play record and the try window opens.
  void ExportStage();
  // Stores the text without the checks and goes back to the map.
  void End();
  // Back to the map without storing.
  void StageBack();
  // The action log: "1" entering the editor, "2" for a trial.
  void SendAction(bool createStage);
  void SendActionTestStage() { SendAction(false); }
  void Stop() { gameMode() = GameMode::Stop; }
  void CloseMenu() { gameMode() = GameMode::Game; }

  void OnCloned(const engine::CloneMap& map) override;
  const engine::MethodTable* GetMethods() const override;

 private:
  struct State {
    GameMode gameMode = GameMode::Init;
  };
  // The text kept everywhere a try or a save keeps it.
  static void Store(const std::string& text);
  void ShowError(const std::string& text);
};
