/*
 * Gives the two clouds the pictures of the current world in Start; Update only reports, through
 * lateInitFinish, that the first update has run.
 */
#include "select/stage_select_objects.h"

#include <array>

#include "stages/world_manager.h"

namespace {

struct Clouds {
  WorldManager::Mode world;
  const char* cloud1;
  const char* cloud2;
};
// Any other world takes the last row.
constexpr std::array<Clouds, 3> kClouds{{
    {WorldManager::Mode::Normal, "object_1", "object_2"},
    {WorldManager::Mode::Difficult, "object_1_2", "object_2_2"},
    {WorldManager::Mode::Event1, "object_1_3", "object_2_3"},
}};

}  // namespace

void StageSelectObjects::Start() {
  // Starting from the last row makes it the fallback: the loop replaces it only for Normal or
  // Difficult.
  const Clouds* row = &kClouds.back();
  for (const Clouds& c : kClouds)
    if (c.world == WorldManager::worldMode && c.world != WorldManager::Mode::Event1) row = &c;
  if (cloud1) cloud1->set_spriteName(row->cloud1);
  if (cloud2) cloud2->set_spriteName(row->cloud2);
}

void StageSelectObjects::Update() {
  lateInitFinish = true;
}
