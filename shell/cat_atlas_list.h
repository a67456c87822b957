#pragma once
// The atlases that the pet, shop and item pictures come from, by name. The
// first scene puts one on the app-wide manager's object; displays read it
// through MainManager::catAtlasList.
//
//   sprite->atlas = CatAtlasList::Background();
//   sprite->atlas = CatAtlasList::Normal();
//   sprite->atlas = CatAtlasList::PetAtlas(kind);

#include <string>
#include <vector>

#include "engine/core/component.h"

class CatAtlasList : public engine::Behaviour {
 public:
  static constexpr int AtlasInCatNum = 8;  // pet kinds per atlas of catAtlasList
  static constexpr const char* kBackgroundAtlas = "background";
  static constexpr const char* kNormalAtlas = "normal";

  // ---- scene data
  std::vector<std::string> catAtlasList;  // the pets' icon atlases
  std::string shopAtlas = "shop";
  std::string shop2Atlas = "shop_2";
  std::string itemAtlas = "item";
  std::string backgroundAtlas = kBackgroundAtlas;  // the pets' pictures
  std::string animetionAtlas = "animetion";
  std::string collectionAtlas = "collection";
  std::string normalAtlas = kNormalAtlas;  // the general atlas: stage frames, house slot

  // The manager's list's atlases; the defaults above without a manager or
  // without a list on it.
  static std::string Background();
  static std::string Normal();

  // The atlas of catAtlasList holding a pet kind's icons: kind 10 in the
  // last, kinds 1..8 in the first, 9..16 in the second and so on; the first
  // for a kind outside the list. Empty when the list is.
  std::string GetAtlas(int kind) const;
  // Every building sprite is in the shop atlas.
  std::string GetBuildingAtlas(int /*buildingId*/) const { return shopAtlas; }
  // The live list's atlas of the kind, or the pictures' atlas when it has none.
  static std::string PetAtlas(int kind);
};
