#include "shell/stage_select_placeholder.h"

#include "engine/core/scenes.h"
#include "engine/physics/layers.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/ui_root.h"
#include "framework/resources.h"
#include "shell/android_back_button_custom.h"
#include "shell/header_links.h"
#include "shell/top_bar_scene.h"
#include "shell/touch_move.h"
#include "state/save_data.h"

namespace {

using engine::GameObject;

// The map's size in the camera's local units (80 per unit of camera size).
constexpr float kMapWidth = 1600, kMapHeight = 2400;

// Opened on its own (no record owner yet, as a headless preview does): a
// record without a database for a player who has cleared a stage, and the
// wheel's server switches on, so the screen shows as a returning player
// sees it. Nothing of it is saved.
void PreviewStandIns() {
  if (SaveData::instance()) return;
  auto* owner = GameObject::Create("SaveData")->AddComponent<SaveData>();
  owner->data.stageStars = {3};
  auto& hooks = header_links::Hooks();
  if (!hooks.shopFlag)
    hooks.shopFlag = [](header_links::ShopFlag f) {
      using F = header_links::ShopFlag;
      return f == F::WeeklyEventButtonActive || f == F::BattleEventButtonActive ||
             f == F::DifficultStageButtonActive || f == F::EventButtonActive;
    };
}

void BuildMap() {
  GameObject* map = GameObject::Create("StageMap");
  map->transform().set_localScale({TouchMove::LocalScale, TouchMove::LocalScale, 1});
  GameObject* camObject = GameObject::Create("Main Camera", &map->transform());
  camObject->set_tag("MainCamera");
  camObject->transform().set_localPosition({0, -kMapHeight / 4, -400});
  auto* cam = camObject->AddComponent<engine::Camera>();
  cam->cullingMask = ~engine::LayerMask::Bit(engine::LayerMask::kUI);
  cam->backgroundColor = {0.42f, 0.68f, 0.86f, 1};

  GameObject* background = GameObject::Create("Background", &map->transform());
  background->transform().set_localScale({kMapWidth, kMapHeight, 1});
  auto* ground = background->AddComponent<engine::SpriteRenderer>();
  ground->SetSprite("StageMapBackground");
  ground->color = {0.56f, 0.8f, 0.5f, 1};
  // Stage icons along a winding road.
  for (int i = 0; i < 12; ++i) {
    GameObject* icon = GameObject::Create("Stage" + std::to_string(i + 1), &map->transform());
    icon->transform().set_localPosition({(i % 2 ? 1 : -1) * 300.0f, -1000 + 180.0f * i, -1});
    icon->transform().set_localScale({120, 120, 1});
    auto* r = icon->AddComponent<engine::SpriteRenderer>();
    r->SetSprite("stage_icon");
    r->sortingOrder = 1;
  }
  auto* move = GameObject::Create("TouchMove")->AddComponent<TouchMove>();
  move->camera = cam;
  move->background = background;
}

void BuildStageSelectPlaceholder() {
  PreviewStandIns();
  GameObject* scene = GameObject::Create("StageSelect");
  scene->AddComponent<ResourcesManager>();
  scene->AddComponent<AndroidBackButtonCustom>();
  BuildMap();
  engine::ui::UiRoot* root = engine::ui::UiRoot::Create();
  // The row before the bar: a request it takes is left out of the count in
  // the same frame.
  BuildLivesRow(root->gameObject());
  BuildTopBar(root->gameObject());
}

}  // namespace

void RegisterStageSelectPlaceholder() {
  engine::Scenes::Register("StageSelect000", BuildStageSelectPlaceholder);
}
