#pragma once
// ShowroomFloor: one floor of the showroom, filled from another player's
// floor record: its buildings, decorations, floor covering and fences, and
// the owner's pet. Each of a town's floors has a fixed origin; the showroom
// and the photo album place a floor's buildings relative to it.
//
//   if (auto pos = ShowroomFloor::GetFloorPosition(2)) origin = pos->floorPos;
//   floor->Initialize(dto);   // the floor builder, for each record

#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/render/sprite_renderer.h"
#include "social/showroom_manager.h"

class ShowroomFloor : public engine::Behaviour {
 public:
  struct FloorPosition {
    int floorId = 0;
    engine::Vector3 floorPos;
  };
  // One furniture entry "id_x_y_r"; further parts are ignored.
  struct Entry {
    int itemNo = 0, x = 0, y = 0, r = 0;
  };

  static constexpr const char* InteriorPath = "Sprite/Interior/building_";

  // The origins of the floors that have one, built once.
  static const std::vector<FloorPosition>& FloorPosList();
  // The origin of that floor; nothing for a floor without one.
  static std::optional<FloorPosition> GetFloorPosition(int floorId);
  // The entries of a furniture text; an entry of fewer than four parts is
  // skipped, a part that does not read counts as 0.
  static std::vector<Entry> ParseEntries(const std::string& text);

  // ---- scene data
  engine::Ref<engine::SpriteRenderer> floorSpriteRenderer;                // the first under "Floor"
  std::vector<engine::Ref<engine::SpriteRenderer>> fenceSpriteRenderers;  // under "Fences"
  engine::Ref<ShowroomManager> showroomManager;

  std::optional<ShowroomManager::UserShowroomDto> userShowroomDto;
  std::optional<engine::Vector3> floorPos;
  engine::Ref<engine::GameObject> ownerCat;

  // Fills the floor; a floor id without an origin leaves it empty.
  void Initialize(const ShowroomManager::UserShowroomDto& dto);
  // Shows the owner.
  void TapFloor();
  // A touch let go over the floor.
  void TouchEventUp() { TapFloor(); }
  const engine::MethodTable* GetMethods() const override;

 private:
  void SetFurniture(const std::string& text);
  void SetInterior(const std::string& text);
  void CreateOwnerCat(const ShowroomManager::UserShowroomDto& dto);
};
