// The server notices dialog over a scene: it takes every touch, inside its
// frame and outside it, draws above every widget of the scene (raised board
// cells and fingers draw at high depths there), and closes with its scene.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/scenes.h"
#include "engine/input/input.h"
#include "engine/render/graphics.h"
#include "engine/render/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/texture_widget.h"
#include "engine/ui/ui_camera.h"
#include "engine/ui/ui_root.h"
#include "shell/information_dialog.h"
#include "shell/shell_fixture.h"

namespace {

using nlohmann::json;

std::string Reply(int dispType) {
  const json row = {{"id", 1},
                    {"activeFlg", 1},
                    {"dispType", dispType},
                    {"intervalType", dispType == 3 ? 46 : 0},  // after the first stage
                    {"intervalVolume", 0},
                    {"textCode", 0},
                    {"isOneTimeOnly", 0},
                    {"incentiveType", 0},
                    {"incentiveVolume", 0},
                    {"title", "Title"},
                    {"message", "Message"},
                    {"textOk", "OK"},
                    {"textNg", "Later"},
                    {"url", ""}};
  return json{{"incentive_list", json::array({row})}}.dump();
}

// Counts the clicks on its object.
class ClickCounter : public engine::Behaviour {
 public:
  int* count = nullptr;
  void OnClick() { ++*count; }
  const engine::MethodTable* GetMethods() const override {
    static const engine::MethodTable table(Behaviour::GetMethods(),
                                           {engine::Method("OnClick", &ClickCounter::OnClick)});
    return &table;
  }
};

class DialogTouchTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    for (const char* name : {"Start", "AssetBundleLoad", "Title", "Stage", "Cage"})
      engine::Scenes::Register(name, [this] { BuildScene(); });
    MakeShell([](MainManager& m) { BuildInformationDialog(m); });
    engine::DontDestroyOnLoad(owner->gameObject());
    engine::DontDestroyOnLoad(manager->gameObject());
    engine::DontDestroyOnLoad(access->gameObject());
    engine::DontDestroyOnLoad(engine::FindObjectOfType<JsonManager>()->gameObject());
    Step();  // start-up asks for the version notices
  }
  // A scene whose screen is one button, with a box above it drawn as high as
  // a lesson's raised cells and finger.
  void BuildScene() {
    engine::ui::UiRoot* root = engine::ui::UiRoot::Create("SceneRoot");
    auto* back = engine::ui::SolidBox(root->gameObject(), "SceneButton", {0, 0, 1, 1}, 4000, 4000);
    back->depth = 500;
    engine::ui::FitCollider(back);
    clicks = 0;
    back->gameObject()->AddComponent<ClickCounter>()->count = &clicks;
    auto* raised = engine::ui::SolidBox(root->gameObject(), "RaisedCell", {1, 0, 0, 1}, 80, 80);
    raised->depth = 900;
    raised->transform().set_localPosition({0, 0, 0});
  }
  // Opens a notice of `dispType` in the scene `scene`.
  void OpenIn(const std::string& scene, int dispType) {
    engine::Scenes::LoadScene(scene);
    Step(2);
    owner->data.stageStars = {3};
    manager->incentiveMessageEndFlags[size_t(dispType)] = false;
    manager->OpenInformationDialog(dispType);
    Answer("/user/loadIncentiveFlgResource", Reply(dispType));
    StepSeconds(1);  // the opening animation
    ASSERT_TRUE(Shown());
  }
  bool Shown() const { return manager->informationDialog->window->activeSelf(); }
  engine::GameObject* HitAt(engine::Vector2 p) { return engine::ui::UiCamera::Raycast(p); }
  bool InDialog(engine::GameObject* go) {
    for (engine::Transform* t = go ? &go->transform() : nullptr; t; t = t->parent())
      if (t->gameObject()->name() == "InformationDialogRoot") return true;
    return false;
  }
  void TapAt(engine::Vector2 p) {
    engine::InputDevice::TouchDown(0, p);
    Step();
    engine::InputDevice::TouchUp(0);
    Step();
  }

  int clicks = 0;
};

TEST_F(DialogTouchTest, TapsInsideAndOutsideReachNothingBehind) {
  OpenIn("Stage", 1);
  const engine::Vector2 centre{engine::Screen::width / 2.0f, engine::Screen::height / 2.0f};
  const engine::Vector2 corner{10, 10};
  for (engine::Vector2 p : {centre, corner}) {
    SCOPED_TRACE(p.x);
    EXPECT_TRUE(InDialog(HitAt(p))) << (HitAt(p) ? HitAt(p)->name() : "nothing");
    TapAt(p);
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(Shown());
  }
  manager->informationDialog->openFlag(false);
  StepSeconds(1);
  TapAt(corner);
  EXPECT_EQ(clicks, 1);  // closed, the scene takes its touches again
}

TEST_F(DialogTouchTest, TheDialogDrawsAboveTheScenesHighestWidgets) {
  OpenIn("Stage", 1);
  engine::Graphics::Render();
  const engine::Image& frame = engine::Graphics::frame();
  // The raised box sits at the screen's centre, under the dialog's frame.
  const engine::Pixel centre = frame.at(frame.width() / 2, frame.height() / 2);
  EXPECT_FALSE(centre.r > 200 && centre.g < 50 && centre.b < 50) << "the raised box shows through";
  // Outside the frame the scene shows dimmed by the dialog's filter.
  const engine::Pixel corner = frame.at(4, 4);
  EXPECT_LT(corner.b, 200);
  EXPECT_GT(corner.b, 0);
}

TEST_F(DialogTouchTest, TheDialogClosesWithItsScene) {
  OpenIn("Stage", 1);
  engine::Scenes::LoadScene("Cage");
  Step(2);
  EXPECT_FALSE(Shown());
  EXPECT_FALSE(manager->informationDialog->openFlag());
}

// The version notice opens during start-up: it waits through the loading
// scene for the title, and goes when the title does.
TEST_F(DialogTouchTest, TheStartUpNoticeBelongsToTheTitle) {
  OpenIn("Start", 3);
  for (const char* scene : {"AssetBundleLoad", "Title"}) {
    engine::Scenes::LoadScene(scene);
    Step(2);
    EXPECT_TRUE(Shown()) << scene;
  }
  engine::Scenes::LoadScene("Cage");
  Step(2);
  EXPECT_FALSE(Shown());
}

}  // namespace
