/*
 * Runs the mode-select scene. The registered builder creates the camera, the window and its two
 * buttons and hands them to the manager; Start then hides the window, and Update opens it whenever
 * its flag reads closed. The buttons act through a scene name or through a method name looked up
 * in the method table.
 */
#include "shell/mode_select_manager.h"

#include "engine/core/scenes.h"
#include "engine/core/time.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_root.h"
#include "shell/dialog_links.h"
#include "shell/dialog_widgets.h"
#include "shell/scene_manager2.h"

void ModeSelectManager::Start() {
  if (MessageWindow* w = window.get()) w->gameObject()->SetActive(false);
}

void ModeSelectManager::Update() {
  MessageWindow* w = window.get();
  if (!w || w->openFlag()) return;
  // Counts down only while the window is closed and is not reset. After the first open it stays at
  // or below zero, so a later close is followed by an open on the next Update.
  openTimer -= engine::Time::deltaTime;
  if (openTimer <= 0) w->openFlag(true);
}

void ModeSelectManager::FacebookLoginFinish() {
  SceneManager2::Load("StageSelect000");
}

void ModeSelectManager::SetRankingToTitle() {
  // The hook may be unset, in which case the button does nothing.
  if (auto& set = dialog_links::Hooks().stageSelectToRankingFlag) set(false);
}

const engine::MethodTable* ModeSelectManager::GetMethods() const {
  static const engine::MethodTable table(
      Behaviour::GetMethods(),
      {
          engine::Method("FacebookLoginFinish", &ModeSelectManager::FacebookLoginFinish),
          engine::Method("SetRankingToTitle", &ModeSelectManager::SetRankingToTitle),
          engine::Method("InitStageButton", &ModeSelectManager::InitStageButton),
      });
  return &table;
}

void RegisterModeSelectScene() {
  engine::Scenes::Register(ModeSelectManager::kSceneName, [] {
    dialog_widgets::MainCamera({0.85f, 0.9f, 0.95f, 1});
    engine::GameObject* ui = engine::ui::UiRoot::Create()->gameObject();
    engine::GameObject* go = engine::GameObject::Create("ModeSelectManager");
    auto* manager = go->AddComponent<ModeSelectManager>();
    MessageWindow* window = dialog_widgets::Window(ui, "ModeSelectWindow", 400, 360, 20, true);
    window->titleLabel->set_text("Mode Select");
    manager->window = window;
    engine::GameObject* body = window->window.get();
    engine::GameObject* stage = dialog_widgets::Button(body, "StageButton", "Stage", 260, 70);
    stage->transform().set_localPosition({0, 60, 0});
    auto* touch = stage->AddComponent<TouchMessage>();
    touch->nextSceneName = "StageSelect000";
    manager->stageButton = touch;
    engine::GameObject* ranking = dialog_widgets::Button(body, "RankingButton", "Ranking", 260, 70);
    ranking->transform().set_localPosition({0, -40, 0});
    // The callback finds its method by name, so "SetRankingToTitle" must stay in GetMethods under
    // the same spelling.
    ranking->GetComponent<engine::ui::Button>()->onClick.push_back(
        engine::ui::Callback(go, "SetRankingToTitle"));
    manager->defaultButtons = body;
  });
}
