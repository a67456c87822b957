#pragma once
// The drag-and-place companion of every movable object of the house and the
// town: a 0.6 s hold catches the object, the held object follows the finger
// and snaps to the tile lattice, its footprint tiles show cyan (or red while
// it overlaps another building), and the move ends by finish (only when
// nothing overlaps), cancel, the item box or stays open after a mirror. A
// short touch is the building's tap.
//
//   StationaryMove::NowStationaryMove()->FinishWork();   // the move panel
//   move->SetStationary();                               // a new building, held at once
//   StationaryMove::TileCheck(go, &sprites, nullptr, nullptr, 0, 0, false, false, nullptr, false);

#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"

class FurnitureManager;
class EditPolygonColliderCity;
class ShopItem;
class BoxItem;

class StationaryMove : public engine::Behaviour {
 public:
  static constexpr float CatchLimit = 0.6f;
  static constexpr float TileScaleX = 79, TileScaleY = 40;
  static constexpr float WallX = 2048, WallY = 400;
  static const engine::Color alphaHalf, redHalf, cyanHalf;

  // Wall hits, as bit flags.
  enum class CollisionType : int { None = 0, Up = 1, Down = 2, Left = 4, Right = 8 };

  // Set in the frame a touch goes down on an in-world message button;
  // cleared at the end of every frame (TouchMessageReset). False at reset.
  static bool& TouchMessage();
  // The held object, or none.
  static engine::Ref<StationaryMove>& NowStationaryMove();
  // Wires TouchMessage::TouchDownHook to the flag.
  static void RegisterTouchHook();

  // ---- scene data
  engine::Ref<FurnitureManager> furnitureManager;
  engine::Ref<engine::Camera> camera;
  engine::Ref<engine::BoxCollider> boxCollider, boxCollider2;
  std::vector<engine::Ref<engine::SpriteRenderer>> spriteRendererList;
  engine::Ref<engine::SpriteRenderer> tile;
  std::vector<engine::Ref<engine::SpriteRenderer>> tileList;
  engine::Ref<EditPolygonColliderCity> editPolygonColliderCity;
  bool notCatch = false;
  float WallYTopGap = 100, WallYUnderGap = 100;
  float wallXLeftGap = 0, wallXRightGap = 0;
  bool nonWall = false;
  engine::Ref<engine::GameObject> moveParent;
  engine::Ref<engine::Rigidbody2D> rigidbody;
  // Set by the house; the move itself never calls them.
  std::function<void(engine::Vector3)> catchAction, throwAction, stopAction;

  // ---- state
  bool touchDownFlag = false;
  engine::Ref<ShopItem> shopItem;
  engine::Ref<BoxItem> boxItem;
  bool visitMode = false;
  bool touchMoveFlag = false;
  bool catchFlag = false;
  float count = 0;
  engine::Vector3 catchObjectPos;
  engine::Vector3 catchObjectScl{1, 1, 1};
  float wallX = 0, wallY = 0, wallYTopGap = 0, wallYUnderGap = 0;
  float scaleHalf = 0;
  bool init = false;
  bool bottom = false;
  int collisionCounter = 0;

  int furnitureSortingOrder() const { return furnitureSortingOrder_; }
  bool inCollision() const { return inCollision_; }

  // ---- the move
  void FinishWork();
  void CancelWork();
  void BoxWork();
  void ReverseWork();
  // Catches the object at once.
  void SetStationary();
  // Snaps (when `snap`) and sets the depth of this object.
  void TileCheck(bool snap);
  // The lattice snap and depth rule on any object (the pets call it too).
  static void TileCheck(engine::GameObject* obj,
                        const std::vector<engine::Ref<engine::SpriteRenderer>>* sprites,
                        engine::SpriteRenderer* sprite,
                        const std::vector<engine::Ref<engine::SpriteRenderer>>* tiles,
                        float offsetX, float offsetY, bool held, bool snap,
                        engine::GameObject* marker, bool bottom);
  void UpdateWorldPosition(engine::Vector3 world);
  void UpdateLocalPosition(engine::Vector3 local);
  void InitWall(float x, float y, float topGap, float underGap);
  void InitWallReset();
  void InitTile(float size1, float size2);
  void SetSpriterendererList(const std::vector<engine::Ref<engine::SpriteRenderer>>& list);
  void RemoveSpriterendererList(const std::vector<engine::Ref<engine::SpriteRenderer>>& list);
  void CollisionEnter();
  void CollisionExit();
  int CheckCollisionWall();
  void TileColorChange(bool show, bool entry);
  void SetKinematic(bool kinematic);
  void InitStationary();

  // ---- touch messages
  void TouchEventDown();
  void TouchEventStationary();
  void TouchEventMove();
  void TouchEventUp();

  void Start() override;
  void Update() override;
  void OnCollisionEnter2D(engine::Collider2D* other) override;
  void OnCollisionExit2D(engine::Collider2D* other) override;
  void OnCloned(const engine::CloneMap& map) override;
  const engine::MethodTable* GetMethods() const override;

 private:
  bool BlockedByOldVisit() const;
  void SetSpritesColor(const engine::Color& c);
  // Destroys the object with its meter.
  void DestroyWithMeter();
  int furnitureSortingOrder_ = 0;
  bool inCollision_ = false;
};

// Clears StationaryMove::TouchMessage after every frame of its scene.
class TouchMessageReset : public engine::Behaviour {
 public:
  void LateUpdate() override { StationaryMove::TouchMessage() = false; }
};

// A relay on a child collider: its contacts count for the object's move.
// Pets (tag "Animal") are ignored.
class CollisionCheck2D : public engine::Behaviour {
 public:
  engine::Ref<StationaryMove> stationaryMove;
  void OnCollisionEnter2D(engine::Collider2D* other) override;
  void OnCollisionExit2D(engine::Collider2D* other) override;
  void OnCloned(const engine::CloneMap& map) override { stationaryMove = map.Map(stationaryMove); }
};
