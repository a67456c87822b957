#pragma once
// One floor of the town: a diamond 948 wide and 480 high around the object's
// local position, released (buildings stand and pets walk on it) or locked.
// A locked floor next to a released one shows a billboard; tapping its buy
// collider asks the floors' controller for the purchase.
//
//   floor->Initialize({2});         // floor 2 released
//   floor->SetWarningText("...");   // rises in, stays, rises out (0.5, 1, 0.5 s)

#include <array>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_renderer.h"

class ExtensionManager;

class FloorManager : public engine::Behaviour {
 public:
  static constexpr float Width = 948, Height = 480;
  static constexpr float TileWidth = 79, TileHeight = 40;
  static constexpr float Buffer = 25, WidthMargin = 237, HeightMargin = 360;
  static constexpr const char* interiorPath = "Sprite/Interior/building_";
  static constexpr float warningBottom = -50, warningTop = 50;
  static constexpr std::array<float, 3> warningTime{0.5f, 1.0f, 0.5f};
  static const engine::Color onFloorColor;   // (167, 192, 67) released
  static const engine::Color offFloorColor;  // (119, 158, 62) locked

  // ---- scene data
  engine::Ref<ExtensionManager> extensionManager;
  int floorId = 0;
  engine::Ref<engine::GameObject> floorCollider;
  engine::Ref<engine::GameObject> arrowObject;
  engine::Ref<engine::GameObject> billboardObject;
  engine::Ref<engine::SpriteRenderer> floorSpriteRenderer;
  engine::Ref<engine::GameObject> extensionEffect;
  engine::Ref<engine::GameObject> warningObject;
  engine::Ref<engine::TextRenderer> warningLabel;
  engine::Ref<engine::GameObject> albumManager;

  // ---- state
  float warningCount = 0;
  int warningIdx = 0;
  bool warningAction = false;  // the warning runs each frame

  bool isRelease() const { return isRelease_; }
  // Applies the released list: state, buy collider, billboard, colour and order.
  void Initialize(const std::vector<int>& released);
  // The floor's neighbours (left, up, right, down), in the order they are tested.
  static std::vector<int> Neighbours(int floorId);
  // True when a neighbour of the floor is released.
  static bool TouchesReleased(int floorId, const std::vector<int>& released);
  // Bound to the buy collider: asks the controller to sell this floor.
  void TapFloorExtension();
  void SetWarningText(const std::string& text);
  void SetExtensionEffect();
  // Shows the arrow (restarting its tween) when `show` and the floor is released.
  void SetArrow(bool show);

  void Update() override;
  const engine::MethodTable* GetMethods() const override;

 private:
  void ShowWarningPhase();
  bool isRelease_ = false;
};
