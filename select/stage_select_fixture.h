/*
 * Builds the global state that stage icons read and puts it back after the test. SetUp lets the
 * base fixture start before it makes the owner, and TearDown resets the static state before the
 * base closes. In between, a test fills the owner through Cleared, Pet and Own, then makes an icon
 * with MakeIcon and calls Init itself, or takes a ready one from Built.
 */
#pragma once
// Tests of the stage map: a record owner with a 1200-stage Normal table,
// the Normal world, and stage buttons built as the icon template has them.

#include <string>
#include <vector>

#include "engine/ui/drag_camera.h"
#include "engine/ui/sprite_widget.h"
#include "select/stage_icon.h"
#include "shell/touch_message.h"
#include "stages/stage_data.h"
#include "stages/stage_data_extra.h"
#include "stages/world_manager.h"
#include "state/save_data_fixture.h"

class StageSelectTest : public SaveDataTest {
 protected:
  void SetUp() override {
    SaveDataTest::SetUp();
    owner = MakeOwner();
    WorldManager::worldMode = WorldManager::Mode::Normal;
    SetStageTotal(1200);
  }
  // Starts from an empty table, so a test can call it again with another count. Records lie end to
  // end in one flat list, one default record per stage; 0 leaves no stages.
  static void SetStageTotal(int stages) {
    auto& table = StageDataExtra::Instance()->EditStageData();
    table.clear();
    for (int i = 0; i < stages; ++i) {
      auto r = StageData::DefaultRecord();
      table.insert(table.end(), r.begin(), r.end());
    }
  }
  void TearDown() override {
    StageDataExtra::ResetState();
    StageData::oldMapEventFlag = false;
    WorldManager::worldMode = WorldManager::Mode::Normal;
    SaveDataTest::TearDown();
  }

  static engine::ui::SpriteWidget* Part(engine::GameObject* parent, const std::string& name,
                                        float x = 0, float y = 0) {
    auto* go = engine::GameObject::Create(name, &parent->transform());
    go->transform().set_localPosition({x, y, 0});
    return go->AddComponent<engine::ui::SpriteWidget>();
  }
  // An icon as the template has it: four digits, picture, lock, stars, the
  // tap and a drag handle.
  StageIcon* MakeIcon(int stage, engine::GameObject* parent = nullptr, int imageIndex = 3) {
    // With no parent the icon becomes a root object.
    auto* go = engine::GameObject::Create("Icon", parent ? &parent->transform() : nullptr);
    go->transform().set_localPosition({5, 7, 0});
    auto* icon = go->AddComponent<StageIcon>();
    icon->num1 = Part(go, "num1", 0, -20);
    icon->num2 = Part(go, "num2", 0, -20);
    icon->num3 = Part(go, "num3", 0, -20);
    icon->num4 = Part(go, "num4", 0, -20);
    icon->sprite = Part(go, "sprite");
    icon->sprite->depth = 4;
    icon->lockIcon = Part(go, "lock");
    icon->star1 = Part(go, "star1");
    icon->star2 = Part(go, "star2");
    icon->star3 = Part(go, "star3");
    go->AddComponent<TouchMessage>();
    go->AddComponent<engine::ui::DragCamera>();
    // Init is left to the caller, so a test can still change fields before the icon reads them.
    icon->stageIndex = stage;
    icon->imageIndex = imageIndex;
    return icon;
  }
  StageIcon* Built(int stage) {
    StageIcon* icon = MakeIcon(stage);
    icon->Init();
    return icon;
  }
  void Cleared(std::vector<int> stars) { owner->data.stageStars = std::move(stars); }
  void Pet(int id, int imageId, int stageNo) {
    Mst_Cat cat;
    cat.id = id;
    cat.image_id = imageId;
    cat.stage_no = stageNo;
    // The string must be assigned before the append through the arrow; pet 7 ends up with "d7".
    cat.description = "d";
    cat.description->append(std::to_string(id));
    owner->mst_catList.push_back(cat);
  }
  void Own(int id, int state04) {
    Tbl_User_Item pet;
    pet.item_id = id;
    pet.state04 = state04;
    owner->tbl_user_catList.push_back(pet);
  }
  // Tests the widget's own switch only; a hidden parent does not count.
  static bool Shown(const StageIcon::Sprite& s) { return s->gameObject()->activeSelf(); }

  SaveData* owner = nullptr;
};
