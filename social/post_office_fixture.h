/*
 * Gives the post office tests a small, fully known world: six master items, a recipe list with one
 * gap, empty slots and just the widgets that the tests read. SetUp fills the save data first and
 * then builds the manager, its slot rows and the two templates by hand, without the scene code.
 * Widgets left unset, such as the food's name label, stay null, and the code under test skips
 * them.
 */
#pragma once
// Tests of the post office: a player with foods 1 to 4 (recipes 1, 3 and 4
// owned), four empty request slots, and a PostManager with its slot rows
// and row templates; English texts.

#include "engine/ui/ui_root.h"
#include "shell/localization_custom.h"
#include "social/post_office.h"
#include "social/social_fixture.h"

class PostOfficeFixture : public SocialTest {
 protected:
  using Category = ORMAccessMst::MstItemCategory;

  void SetUp() override {
    // The base comes first because the lines below already use owner.
    SocialTest::SetUp();
    LocalizationCustom::SetLanguage("English", LocalizationCustom::LocalizeType::Normal);
    // Items 1 to 4 foods, 5 and 6 recipes.
    owner->mstItemList.clear();
    for (int id = 1; id <= 6; ++id) {
      Mst_Item item;
      item.id = id;
      item.category = int(id <= 4 ? Category::food : Category::recipe);
      owner->mstItemList.push_back(item);
    }
    owner->LoadMstItemList();
    owner->data.cityFood = "";
    owner->LoadItemCityList();
    owner->SetItemCityList(Category::recipe, {1, 0, 1, 1});
    owner->requestItemDataList.clear();
    // The arguments are food, slot index and countdown, so each slot starts empty and idle.
    for (int i = 0; i < 4; ++i) owner->requestItemDataList.emplace_back(0, i, 0.0f);

    ui = engine::ui::UiRoot::Create()->gameObject();
    post = engine::ui::CreateChild(ui, "PostManager")->AddComponent<PostManager>();
    for (int i = 0; i < 4; ++i) {
      auto* row = engine::ui::AddChild<RequestItemRow>(ui, "Slot");
      // Rows are added in slot order, as OpenRequestWindow needs.
      row->index = i;
      GameObject* o = row->gameObject();
      row->selectObject = engine::ui::CreateChild(o, "Select");
      row->lockObject = engine::ui::CreateChild(o, "Lock");
      row->conditionObject = engine::ui::CreateChild(o, "Condition");
      row->runningObject = engine::ui::CreateChild(o, "Running");
      row->conditionLabel = engine::ui::AddChild<engine::ui::Label>(o, "Need");
      row->timeLabel = engine::ui::AddChild<engine::ui::Label>(o, "Time");
      row->requestIcon = engine::ui::AddChild<engine::ui::SpriteWidget>(o, "Icon");
      post->requestItemList.emplace_back(row);
    }
    auto* box = engine::ui::AddChild<RequestBoxItem>(ui, "Food");
    // The tests reckon box positions from this point.
    box->transform().set_localPosition({-200, 100, 0});
    box->numLabel = engine::ui::AddChild<engine::ui::Label>(box->gameObject(), "Num");
    post->requestBoxItemBase = box;
    post->requestBox = engine::ui::CreateChild(ui, "Box");
    auto* got = engine::ui::AddChild<RequestGetItem>(ui, "Got");
    // The x matters from three rows on, when the first row starts here.
    got->transform().set_localPosition({-250, 0, 0});
    got->icon = engine::ui::AddChild<engine::ui::SpriteWidget>(got->gameObject(), "Icon");
    post->requestGetItemBase = got;
  }
  using GameObject = engine::GameObject;

  static bool On(const engine::Ref<GameObject>& o) { return o && o->activeSelf(); }
  // The category is not set, so FillCategory has to find it through the master items.
  PostManager::ReceiveData Got(int mstId, int slotId) {
    PostManager::ReceiveData d;
    d.mstId = mstId;
    d.slotId = slotId;
    d.userName = "Bea";
    return d;
  }
  std::vector<float> RowX() {
    std::vector<float> x;
    for (const auto& row : post->requestGetItemList)
      x.push_back(row->transform().localPosition().x);
    return x;
  }

  GameObject* ui = nullptr;
  PostManager* post = nullptr;
};
