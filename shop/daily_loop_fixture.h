#pragma once
// Tests of the daily loop: the shop's fixture with the town tutorial over,
// the record reread from its rows as a restart would, and windows made of
// bare parts for the components to fill.

#include <string>

#include "engine/core/scenes.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite_widget.h"
#include "shop/shop_fixture.h"

class DailyLoopTest : public ShopTest {
 protected:
  void SetUp() override {
    ShopTest::SetUp();
    owner->data.tutorial = 21;
  }
  // The record as the next start reads it.
  void Restart() {
    owner->data = SaveData::Data{};
    owner->Load();
  }
  // Makes `name` the active scene, an empty one; the fixture's objects are
  // kept through the load.
  static void InScene(const std::string& name) {
    for (const char* kept : {"SaveData", "MainManager", "DBManager", "JsonManager"})
      if (engine::GameObject* go = engine::GameObject::Find(kept)) engine::DontDestroyOnLoad(go);
    if (!engine::Scenes::IsRegistered(name)) engine::Scenes::Register(name, [] {});
    engine::Scenes::LoadScene(name);
    engine::Scenes::ApplyPending();
  }
  template <class T>
  static T* Part(engine::GameObject* parent, const std::string& name) {
    return engine::GameObject::Create(name, &parent->transform())->AddComponent<T>();
  }
  static engine::ui::Label* LabelOn(engine::GameObject* parent, const std::string& name) {
    return Part<engine::ui::Label>(parent, name);
  }
  static engine::ui::SpriteWidget* SpriteOn(engine::GameObject* parent, const std::string& name) {
    return Part<engine::ui::SpriteWidget>(parent, name);
  }
  // A window whose body shows while it is open.
  static MessageWindow* WindowOn(const std::string& name) {
    auto* go = engine::GameObject::Create(name);
    auto* w = go->AddComponent<MessageWindow>();
    engine::GameObject* body = engine::GameObject::Create("Body", &go->transform());
    body->SetActive(false);
    w->window = body;
    w->titleLabel = LabelOn(body, "Title");
    return w;
  }
  static int Coins() { return SaveData::instance()->data.coinNum; }
  static int Diamonds() { return SaveData::instance()->data.diamondPoint; }
};
