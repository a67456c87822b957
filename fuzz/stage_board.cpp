// A posted or edited stage text as the game takes it: through the one gate
// for outside stage text, then built into a board (cells, colours, goals,
// the deal) and played for a few moves by the hint player.

#include "board/block_manager.h"
#include "board/board_links.h"
#include "board/board_scene.h"
#include "engine/ui/ui_root.h"
#include "fuzz/fuzz_support.h"
#include "stages/stage_data.h"
#include "stages/stage_text_check.h"
#include "state/save_data.h"
#include "testing/board_bot.h"

namespace {

// The stage screen as the board sees it: nothing shown, nothing stored.
class QuietStage : public BoardStageController {
 public:
  bool resultFlag() const override { return false; }
  int restTouchPlus() const override { return plus_; }
  void set_restTouchPlus(int v) override { plus_ = v; }
  bool restTouchInit() const override { return false; }
  int restTouchTotal() const override { return 0; }
  int restTouchValue() const override { return 0; }
  void set_restTouch(int) override {}
  void set_ColorFlower(bool) override {}
  engine::ui::SpriteWidget* flowerSprite() const override { return nullptr; }

 private:
  int plus_ = 0;
};

constexpr int kMoves = 3;
constexpr int kMaxFrames = 60 * 20;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Start();
  Outcome<CheckedStageText> checked = CheckStageText(fuzz::Text(data, size));
  if (checked) {
    static SaveData::Data record;
    record = SaveData::Data{};
    static QuietStage stage;
    BlockManager::playerDataOverride = &record;
    StageData::SetTryStageData(checked->text);
    StageData::tryFlag = [] { return true; };
    auto* root = engine::ui::UiRoot::Create("UI Root", 1280);
    BlockManager* board = BuildBoard(root->gameObject());
    board->stageModeManager = &stage;
    board->Init();
    testkit::BoardBot bot(board, kMoves);
    bot.Play(kMaxFrames);
    StageData::tryFlag = nullptr;
    BlockManager::playerDataOverride = nullptr;
  }
  StageData::ResetState();
  engine::Engine::Reset();
  return 0;
}
