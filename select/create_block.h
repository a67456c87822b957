#pragma once
// One editable cell of the stage editor's grid: its mode (one of the 24 cell
// kinds the palette offers), drawn as a picture, a front picture and a plate
// over a checkerboard square. The three goal counters of the editor are kept
// here, as every mode change moves them.
//
//   cell->ChangeBubbleColor(1);               // a plain cell on a plate
//   CreateBlock::clearPanelNum();             // 1
//   CreateBlock::Modes()[23].ModeString;      // "a", the code it writes

#include <array>
#include <optional>
#include <string_view>

#include "engine/core/component.h"
#include "engine/ui/sprite_widget.h"

class CreateBlock : public engine::Behaviour {
 public:
  // One palette mode: the cell code it writes and reads back (the board's
  // own codes), its pictures and the plate it lays.
  struct Mode {
    std::string_view ModeString;
    std::string_view SpriteName;       // empty: the main picture is hidden
    std::string_view FrontSpriteName;  // empty: the front picture is hidden
    bool frontTurned = false;          // the front picture turned 90 degrees
    int plateLife = 0;
  };
  static constexpr int kModeTotal = 24;
  static constexpr int kPlainMode = 0;
  static constexpr int kWallMode = 12;
  static constexpr int kTurnedBarMode = 15;
  static constexpr int kSeedMode = 19;
  static constexpr int kIngredientMode = 23;
  static const std::array<Mode, kModeTotal>& Modes();
  // The mode of a cell code; none for a code the palette does not offer.
  static std::optional<int> ModeOfCode(std::string_view code);

  engine::Ref<engine::ui::SpriteWidget> sprite, backGround, flontSprite, plateSprite;
  int plateLife = 0;
  int indexX = 0;  // column 0..8
  int indexY = 0;  // row 1..9
  int blockmode = 0;

  // Cells with a plate, ingredient cells and seed cells on the grid.
  static int& clearPanelNum();
  static int& clearBlockNum();
  static int& clearFlowerNum();

  // Sets the mode (0..23), keeping the goal counters right, and redraws the
  // cell. A mode outside the table is ignored.
  void ChangeBubbleColor(int type);
  // The tap: the selected palette mode, or back to plain when the cell has
  // it already.
  void OnClick();

  void OnCloned(const engine::CloneMap& map) override;
  const engine::MethodTable* GetMethods() const override;
};
