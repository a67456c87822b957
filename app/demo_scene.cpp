/*
 * Builds a small scene in code from plain coloured rectangles, one sprite named by path and a line
 * of text, and turns one rectangle into a button. RegisterEngineDemoScene only hands the builder
 * to the engine; the objects come into being when the scene is loaded. Two cameras split the
 * layers between them, and the button sits on the UI camera's layer. Its Update finds that camera
 * by name, so the name must stay the same in both places.
 */
#include "app/demo_scene.h"

#include "engine/audio/audio.h"
#include "engine/core/engine.h"
#include "engine/core/scenes.h"
#include "engine/input/input.h"
#include "engine/physics/physics2d.h"
#include "engine/render/camera.h"
#include "engine/render/text_renderer.h"

namespace {

std::shared_ptr<engine::Sprite> Solid(const char* name, engine::Pixel p, int w, int h) {
  auto img = std::make_shared<engine::Image>(w, h, p);
  return engine::Sprite::Create(name, img, {0, 0, float(w), float(h)});
}

engine::SpriteRenderer* Box(const char* name, engine::Vector3 pos,
                            std::shared_ptr<engine::Sprite> s, int order, int layer = 0) {
  auto* go = engine::GameObject::Create(name);
  go->transform().set_position(pos);
  go->set_layer(layer);
  auto* r = go->AddComponent<engine::SpriteRenderer>();
  r->sprite = std::move(s);
  r->sortingOrder = order;
  return r;
}

engine::Camera* MakeCamera(const char* name, float depth) {
  auto* go = engine::GameObject::Create(name);
  go->transform().set_position({0, 0, -10});
  auto* cam = go->AddComponent<engine::Camera>();
  cam->orthographicSize = 8;
  cam->depth = depth;
  return cam;
}

void BuildDemo() {
  auto* main = MakeCamera("Main Camera", 0);
  main->gameObject()->set_tag("MainCamera");
  // The two masks are complements, so an object is drawn by one camera and not by both. A button
  // left on layer 0 would fall to the main camera and miss the UI ray test.
  main->cullingMask = ~engine::LayerMask::Bit(engine::LayerMask::kUI);
  main->backgroundColor = {0.12f, 0.16f, 0.28f, 1};
  auto* ui = MakeCamera("UI Camera", 1);
  ui->clearFlags = engine::CameraClearFlags::Depth;
  ui->cullingMask = engine::LayerMask::Bit(engine::LayerMask::kUI);

  Box("floor", {0, -3, 2}, Solid("floor", {70, 120, 80, 255}, 800, 400), 0);
  Box("blue", {-1.2f, 2, 0}, Solid("blue", {40, 80, 230, 255}, 300, 300), 1);
  Box("red", {0.4f, 2.8f, 0}, Solid("red", {220, 50, 50, 255}, 300, 300), 2);
  auto* missing = Box("pet", {1.5f, -2.5f, 0}, nullptr, 3);
  missing->SetSprite("Sprite/Demo/pet");
  missing->transform().set_localScale({1.6f, 1.6f, 1});

  auto* title = engine::GameObject::Create("title");
  title->transform().set_position({0, 6, 0});
  auto* text = title->AddComponent<engine::TextRenderer>();
  text->text = "タップしてね";
  text->characterSize = 0.8f;
  text->sortingOrder = 10;

  auto* button = Box("button", {0, -6, 0}, Solid("button", {255, 255, 255, 255}, 400, 120), 0,
                     engine::LayerMask::kUI);
  // The sprite is plain white so that the renderer's colour shows unchanged; DemoButton recolours
  // it without a second image.
  button->color = DemoButton::kIdle;
  auto* collider = button->gameObject()->AddComponent<engine::BoxCollider2D>();
  collider->size = {4, 1.2f};
  button->gameObject()->AddComponent<DemoButton>();
  button->gameObject()->AddComponent<engine::AudioSource>()->SetClip("Sound/Demo/tap");
}

}  // namespace

void DemoButton::Update() {
  if (engine::Input::touchCount() == 0) return;
  engine::Touch t = engine::Input::GetTouch(0);
  // Only the frame in which the touch begins counts, so a held finger is one click.
  if (t.phase != engine::TouchPhase::Began) return;
  auto* ui = engine::GameObject::Find("UI Camera");
  if (!ui) return;
  auto* cam = ui->GetComponent<engine::Camera>();
  auto hit = engine::Physics2D::GetRayIntersection(cam->ScreenPointToRay(t.position),
                                                   engine::Physics2D::kInfinity,
                                                   engine::LayerMask::Bit(engine::LayerMask::kUI));
  if (hit.collider != GetComponent<engine::BoxCollider2D>()) return;
  ++clicks;
  // Odd counts show the pressed colour: click 1 gives kPressed, click 2 kIdle again.
  GetComponent<engine::SpriteRenderer>()->color = clicks % 2 ? kPressed : kIdle;
  if (auto* s = GetComponent<engine::AudioSource>()) s->Play();
  engine::log::Info("demo: click " + std::to_string(clicks));
}

void RegisterEngineDemoScene() {
  // Makes a repeated call harmless, as when several tests in one process register the scene.
  if (!engine::Scenes::IsRegistered("EngineDemo"))
    engine::Scenes::Register("EngineDemo", BuildDemo);
}
