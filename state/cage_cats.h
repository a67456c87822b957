#pragma once
// Which owned pets live in a house, read from the record owner's pet list.
// The pet and house screens build on these two classes.

#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "state/user_tables.h"

namespace engine::ui {
class SpriteWidget;
}

class CageManager {
 public:
  // The live owner's pet rows whose use_flag is the house number; empty
  // without an owner.
  static std::vector<Tbl_User_Item> GetCageCats(int cageNo);
  // The same rows in random order (stand-in in pets/ until the house lands).
  static std::vector<Tbl_User_Item> GetCageCatsShuffle(int cageNo);
};

class CatManager : public engine::Behaviour {
 public:
  // ---- motions: a stand-in in pets/ until the pet behaviour lands
  enum class MotionType : int {
    Stroke = 0,
    Eat = 1,
    Sleep = 2,
    TouchWalk = 7,
    TouchRun = 8,
    GiveUp = 16,
    None = 34,
    Scratch = 39,
    Max = 40,
  };
  struct Motion {
    float motionTime = 1;
    MotionType nextMotionType = MotionType::None;
  };
  // Pet kinds: the rows of the pet master list (kinds 1 to CatMax); 0
  // without a player record.
  static int CatMax();
  // The kind's icon sprite in the UI atlases: "chara_" + kind + "_1".
  static std::string GetImageNameNGUI(int kind);
  static constexpr float TouchRunDistance = 300;
  static constexpr float TouchSpeedMax = 450;

  std::vector<Motion> catMotion = std::vector<Motion>(size_t(MotionType::Max));
  MotionType motionType = MotionType::None;
  bool posStopFlag = false;
  bool nonWall = false;
  float catScaleHalf = 0;
  int catNo = 1;
  int identityNo = 0;
  engine::Ref<engine::ui::SpriteWidget> catSprite;  // its width spaces the pet on the map
  // Movement limits (local units), set by InitWall.
  float wallX = 0, wallY = 0, wallYTopGap = 0, wallYUnderGap = 0;

  Motion& motion(MotionType t) { return catMotion[size_t(t)]; }
  // A random pet of house 0, or kind 1 without one.
  void ChangeCatCage();
  // That row's pet; false without a row.
  bool ChangeCatCage(const std::optional<Tbl_User_Item>& row);
  void SetDefaultScale();
  // Kind and identity; the picture is the pet work's.
  void ChangeAtlas(int kind, int identity);
  // Binds the pet to an owned row (kind item_id, identity state03) at scale 1.
  void SetCat(const Tbl_User_Item& row, bool reload);
  // The pet's area: |x| <= wallX - catScaleHalf, y between underGap - wallY and wallY - topGap.
  void InitWall(float x, float y, float topGap, float underGap);
  // Moves the pet back inside its area unless nonWall is set.
  void CheckCollisionWall();
  void ChangeMotion(MotionType type);
  void SetDirection(float velocity);
  // Runs beyond 300 units, else walks; at most 450 units per second.
  void SetTouchVelocity(float x, float y, float z, bool checkLoveMax);
  void Update() override;

 private:
  bool walking_ = false;
  engine::Vector3 walkTo_{};
  float walkSpeed_ = 0;
  float motionTimer_ = 0;
  bool wallSet_ = false;

 public:
  // True when house `cageNo` holds the pet of this kind and identity.
  static bool CheckCageCat(int cageNo, int catNo, int identityNo);
  // Love points at which a pet's love is full.
  static constexpr int LoveMax = 100;
  static bool CheckCityLoveMax(int love) { return love >= LoveMax; }
  // Totals over the owned pets, recomputed by the owner's pet reload; back
  // to 0 at the engine reset.
  static int& StrokeNum();
  static int& EatNum();
  static int& LoveMaxNum();
};
