#pragma once
// Tests of the house: a record with eight pet kinds, the nine floors (floor
// 2 released), an inactive pet template under a town root and the house
// controller, started by Start().

#include <string>

#include "engine/audio/audio.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_renderer.h"
#include "pets/cage_window_manager.h"
#include "pets/empty_collision.h"
#include "pets/house_scene_parts.h"
#include "pets/pet_fixture.h"
#include "shell/message_window.h"
#include "state/save_data.h"
#include "town/extension_manager.h"

class HouseTest : public PetTest {
 protected:
  static constexpr int kKinds = 8;

  void SetUp() override {
    PetTest::SetUp();
    owner->mst_catList.clear();
    for (int k = 1; k <= kKinds; ++k) {
      Mst_Cat m;
      m.id = m.image_id = k;
      m.need_stroke = 10;
      m.need_eat = 10;
      owner->mst_catList.push_back(m);
    }
    engine::CreationBatch batch;
    city = engine::GameObject::Create("City");
    floors = house_parts::BuildFloors(city, nullptr);
    auto* go = engine::GameObject::Create("CageManager");
    go->SetActive(false);
    house = go->AddComponent<CageManager>();
    house->extensionManager = floors;
    auto* base = house_parts::Child(city, "CatBase", {0, 0, -5});
    base->SetActive(false);
    catBase = base->AddComponent<CatManager>();
    catBase->catDefaultScaleX = 100;
    catBase->cageManager = house;
    catBase->extensionManager = floors;
    house->catBase = catBase;
  }

  // The template's stroke-reward mark, the star with its label and the
  // holder the stars fly in, and the hub with its level-up manager.
  void AddStrokeMarks() {
    engine::CreationBatch batch;
    auto* mark = house_parts::Child(catBase->gameObject(), "Mark", {0, 120, 0});
    catBase->cityStrokeOkSprite = mark->AddComponent<engine::SpriteRenderer>();
    mark->SetActive(false);
    auto* star = house_parts::Child(catBase->gameObject(), "Star", {0, 140, 0});
    catBase->expStarNum = star->AddComponent<engine::TextRenderer>();
    catBase->expStarObject = star;
    star->SetActive(false);
    catBase->sendExpStarObject = house_parts::Child(city, "SendExpStar");
    auto* hubObject = engine::GameObject::Create("Hub");
    hub = hubObject->AddComponent<CageWindowManager>();
    hub->cityLevelUpManager = hubObject->AddComponent<CityLevelUpManager>();
  }
  // The stroke cool-down of a pet, in seconds left (the entry made when
  // there is none).
  void CoolDown(int kind, float rest) {
    owner->CheckAndAddStrokeCoolTimeCat(kind, 0);
    for (auto& s : owner->strokeCoolTimeCatList)
      if (s.catNo == kind && s.identityNo == 0) s.restTime = rest;
  }

  // A house row of `kind` (identity 0 unless given), stored and reloaded.
  void AddPet(int kind, int useFlag = 0, int identity = 0, int state05 = 0) {
    access->InsertDataItem(ORMAccess::CategoryType::Cat, kind, useFlag, 0, 0, identity, 0, state05,
                           0, 0, 0, 0, 0, std::nullopt);
    owner->LoadUserCat();
  }
  void Capacity(int places) {
    owner->data.catCapacityCurrent = places;
    owner->data.catCapacityBuy = owner->data.catCapacityMission = 0;
  }
  // One pet of kind 1 shown in the house, standing still.
  CatManager* OnePet() {
    Capacity(1);
    AddPet(1);
    Start();
    CatManager* pet = house->catList[0].get();
    pet->ChangeMotion(CatManager::MotionType::Look);
    return pet;
  }
  // Scene start: the house object enabled.
  void Start() {
    house->gameObject()->SetActive(true);
    Step();
  }
  int Shown() const {
    int n = 0;
    for (const auto& c : house->catList) n += c && c->gameObject()->activeSelf();
    return n;
  }
  int UseFlag(int kind, int identity = 0) {
    auto row = access->GetDataItemOne(ORMAccess::CategoryType::Cat, kind, identity);
    return row ? row->use_flag : -99;
  }
  // A window of the scene, open or not, collected by the house at start.
  MessageWindow* AddWindow(bool open) {
    auto* go = engine::GameObject::Create("Window");
    auto* w = go->AddComponent<MessageWindow>();
    go->SetActive(open);
    return w;
  }
  static int Plays(const std::string& clip) {
    int n = 0;
    for (const auto& p : engine::Audio::Played()) n += p.clip == clip;
    return n;
  }

  engine::GameObject* city = nullptr;
  ExtensionManager* floors = nullptr;
  CageManager* house = nullptr;
  CatManager* catBase = nullptr;
  CageWindowManager* hub = nullptr;
};
