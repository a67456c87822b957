#pragma once
// What the two wheels of fortune share: the sector views, the board and its
// drop-in, the spin (20 degrees a frame, slowing over 300 frames from 230
// degrees past the drawn angle, so the board stops inside the drawn sector),
// the pointer reading and wobble, the pet icon beside the board, the result
// window's close and the tilted or flat presentation.
//
//   wheel->Lay(faces);          // one face per sector, in board order
//   wheel->BeginSpin(angle);    // the drawn angle, or none to keep the last
//   // every frame the board turns; OnStop() runs when it stands still

#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/physics/collider2d.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite_widget.h"
#include "shell/message_window.h"
#include "shop/buy_diamond_window.h"

// One sector on screen, a copy of the template sector.
class RouletteTarget : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> itemObject;
  engine::Ref<engine::ui::SpriteWidget> itemSprite;
  engine::Ref<engine::ui::Label> itemNum;
  engine::Ref<engine::ui::SpriteWidget> frameSprite;

  // Keeps the prize icon upright while the board turns.
  void Update() override;
  void OnCloned(const engine::CloneMap& map) override;
};

namespace roulette {

// A row by weight: a fresh uniform r in [0, remaining sum) at each row m,
// taken when r < weights[m]; row 0 when none is taken.
int DrawRow(const std::vector<int>& weights);
// A sector by weight the same way; nothing when none is taken (all 0).
std::optional<int> DrawSector(const std::vector<int>& weights);
// The angle at which slowing starts for sector i of n, u in [0, 1].
float SectorAngle(int i, int n, float u);
// Truncates toward zero to that many decimals.
float ToRoundDown(float value, int decimals);
// "x" and the amount; "" below 1.
std::string AmountText(int amount);
// The sector starts as the layout sums them: j / n step by step, the last
// end exactly 1.
std::vector<float> SectorStarts(int n);
// The board fraction under the pointer for a board angle: 1 - a / 360 with
// a in [0, 360) truncated to 0.1 degree, 0 when a is 0.
float PointerFraction(float boardAngle);
// The sector whose closed bounds hold d; on a shared bound the later one.
int SectorAt(float d, const std::vector<float>& starts);

}  // namespace roulette

class RouletteWheel : public engine::Behaviour {
 public:
  static constexpr float FallTime = 2.0f, FallTop = 400, FallDelay = 0.1f;
  static constexpr engine::Vector3 board3DRot{66, 0, 0};
  static constexpr engine::Vector3 finger3DPos{-6, 60, 0}, finger2DPos{-6, 220, 0};
  static constexpr engine::Vector3 baloon3DPos{0, -155, 0}, baloon2DPos{0, -250, 0};
  static constexpr engine::Vector3 cat3DPos{0, -62, -1000}, cat2DPos{0, -145, -1000};
  // The pet view's motions, sent by name to the pet icon.
  static constexpr int MotionWalk = 36, MotionRun = 37, MotionSleep = 38;

  // One sector's face: its prize picture and amount, its wedge colour.
  struct Face {
    BuyDiamondWindow::Category category = BuyDiamondWindow::Category::None;
    int itemId = 0, amount = 0;
    bool hide = false;
    std::optional<engine::Color> color;  // none keeps the template's
  };

  // ---- tuning (scene data may change them)
  float rotSpeed = 20, rotSpeedBuff = 20, rotFrame = 300, minusSpeed = -0.1f;
  float rotPrizeZ = 0, rotTotal = 0;
  bool minusStart = false, RouletteFlag = false, rouletteOkFlag = false;
  int fallCount = 0;
  float fingerTime = 0.2f, fingerMove = 25, timeMin = 0.05f, moveMin = 10, fingerRotZ = 0;
  float distance = 65;
  int targetNo = 0;

  // ---- scene objects
  engine::Ref<engine::GameObject> board, finger, catIconSprite, catIconHolder;
  engine::Ref<RouletteTarget> targetBase;
  engine::Ref<engine::GameObject> baloon;
  engine::Ref<engine::ui::Label> baloonLabel;
  engine::Ref<engine::Collider2D> startButtonCollider;
  engine::Ref<MessageWindow> loginWindow, getItemWindow, getItemWindowfirst;
  engine::Ref<engine::ui::SpriteWidget> getItemSprite;
  engine::Ref<engine::ui::Label> getItemNumLabel;
  engine::Ref<engine::GameObject> activeFalseObject, fillterPanelObject;

  std::vector<engine::Ref<RouletteTarget>> targetList;

  bool rouletteFlag() const { return RouletteFlag; }
  void set_rouletteFlag(bool value);
  // The value shared among the built sectors (itself without sectors).
  float GetEqualPercentage(float value) const;
  static float ToRoundDown(float value, int decimals) {
    return roulette::ToRoundDown(value, decimals);
  }

  // Clears the old sector views and notes the pointer's rest angle.
  void BeginBuild();
  // Lays the sectors out, drops them in and arms the wheel at the end.
  void Lay(const std::vector<Face>& faces);
  // Starts turning toward `drawnAngle` (none keeps the last target).
  void BeginSpin(std::optional<float> drawnAngle);
  // Shows the wheel panel at scale 1 with its filter, the board upright.
  void ShowPanel();
  void HidePanel();
  // The result window with a prize.
  void ShowResult(BuyDiamondWindow::Category category, int itemId, int amount);

  void FallTweenEnd();
  void ReturnFinger();
  void EndAnime();
  void EndFinish();
  void Change3D();
  virtual bool& Board3DFlag() = 0;

  void Update() override;
  const engine::MethodTable* GetMethods() const override;

 protected:
  // Runs once the board stands still, with targetNo read from it.
  virtual void OnStop() = 0;
  // Runs when the closed result has hidden the wheel.
  virtual void OnEndFinish() = 0;
  // Runs every frame before the spin step.
  virtual void UpdateDisplay() {}
  void SendCat(const char* method, const engine::Value& value = {}) const;

 private:
  void FallTween(engine::GameObject* go, float delay, bool bounce);
  void SpinStep();
  void Wobble();
  engine::Vector3 iconScale_{1, 1, 1};
  std::vector<float> starts_;
};
