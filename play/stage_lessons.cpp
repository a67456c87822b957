// The scene "Stage"'s parts for the lessons, the result stars, the pets and
// the battle panel, added after the rest of the scene is built.

#include "engine/render/sprite_renderer.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite_widget.h"
#include "engine/ui/texture_widget.h"
#include "engine/ui/ui_root.h"
#include "framework/resources_bytes_loader.h"
#include "play/stage_scene.h"
#include "play/star_manager.h"
#include "play/tutorial.h"
#include "select/level_meter.h"

namespace {

using engine::GameObject;
using engine::ui::AddChild;
using engine::ui::CreateChild;

// The finger layer uses lesson units (52 per cell, origin near cell (5, 4));
// the board's cells are 70 apart.
constexpr float kFingerScale = 70.0f / 52.0f;
const engine::Vector3 kFingerOrigin{-32 * kFingerScale, 13.5f * kFingerScale - 40, 0};
constexpr int kDimDepth = 15;      // below the raised cells (20..22)
constexpr int kMessageDepth = 23;  // the message above them
constexpr int kFingerCount = 2;

void BuildTutorialLayer(GameObject* root, StageScene& scene) {
  Tutorial* t = scene.controller->tutorial.get();
  if (!t) return;
  t->blockManager = scene.board;

  GameObject* owner = CreateChild(root, "TutorialWindow");
  auto* window = owner->AddComponent<MessageWindow>();
  window->openTweenType = window->closeTweenType = MessageWindow::TweenType::None;
  auto* dim = engine::ui::SolidBox(owner, "Fillter", {0, 0, 0, 0.55f}, 720, 1280);
  dim->depth = kDimDepth;
  dim->gameObject()->SetActive(false);
  window->fillter = dim->gameObject();
  GameObject* body = CreateChild(owner, "Window");
  body->SetActive(false);
  window->window = body;
  GameObject* message = CreateChild(body, "Message");
  message->transform().set_localPosition({0, -470, 0});
  engine::ui::SolidBox(message, "Frame", {0.98f, 0.95f, 0.85f, 1}, 640, 150)->depth = kMessageDepth;
  auto* text = AddChild<engine::ui::Label>(message, "Text");
  text->fontSize = 24;
  text->depth = kMessageDepth + 1;
  text->color = {0.2f, 0.2f, 0.2f, 1};
  text->overflowMethod = engine::ui::Label::Overflow::ResizeFreely;
  window->textMesh = text;
  t->messageWindow = window;
  t->messageObject = message;

  GameObject* help = CreateChild(body, "GimmickTutorial");
  help->SetActive(false);
  engine::ui::SolidBox(help, "Frame", {1, 1, 1, 1}, 600, 800)->depth = kMessageDepth;
  GameObject* picture = CreateChild(help, "Picture");
  picture->AddComponent<engine::SpriteRenderer>()->sortingOrder = kMessageDepth + 1;
  t->gimmickTutorial = help;
  t->gimmickTutorialResources = picture->AddComponent<ResourcesBytesLoader>();

  GameObject* fingers = CreateChild(root, "Fingers");
  fingers->transform().set_localPosition(kFingerOrigin);
  fingers->transform().set_localScale({kFingerScale, kFingerScale, 1});
  fingers->SetActive(false);
  for (int i = 0; i < kFingerCount; ++i) {
    auto* hand = AddChild<engine::ui::SpriteWidget>(fingers, "Finger" + std::to_string(i));
    GameObject* finger = hand->gameObject();
    hand->set_spriteName("tutorial_finger");
    hand->SetDimensions(48, 64);
    hand->depth = 30;
    t->fingerList.push_back(hand);
    auto* ring = AddChild<engine::ui::SpriteWidget>(finger, "Ring");
    ring->set_spriteName("tutorial_ring");
    ring->SetDimensions(40, 40);
    ring->depth = 29;
    auto* marker = finger->AddComponent<TutorialFinger>();
    marker->fingers = {hand, ring};
  }
  t->fingers = fingers;
  t->menuFillter = CreateChild(root, "MenuFillter");
}

// The footer's booster area and background, unless the boosters' work made them.
void BuildFooter(GameObject* root, StageModeManager* c) {
  if (c->footerBackground) return;
  auto* back = engine::ui::SolidBox(root, "FooterBackground", {0.2f, 0.3f, 0.28f, 1}, 720, 110);
  back->transform().set_localPosition({0, -590, 0});
  back->depth = 1;
  c->footerBackground = back->gameObject();
  c->footerItem = CreateChild(root, "FooterItem");
  c->skillCatObject = CreateChild(root, "SkillCatObject");
}

}  // namespace

void WireStageLessons(StageScene& scene) {
  GameObject* root = scene.root->gameObject();
  BuildTutorialLayer(root, scene);
  BuildFooter(root, scene.controller);
  // The level meter is made after the result panel.
  StageModeManager* c = scene.controller;
  if (c->starManager && c->starManager->newStarBase && c->levelMeter)
    c->starManager->newStarBase->moveTarget = c->levelMeter->gameObject();
}

// ---- result stars

namespace {

constexpr int kStarDepth = 82;  // above the result panel

// A star object: the star sprite inside a scale and a rotate object.
StarBase* StarTemplate(GameObject* parent, const std::string& name, float startScale) {
  GameObject* go = CreateChild(parent, name);
  auto* star = go->AddComponent<StarBase>();
  GameObject* scale = CreateChild(go, "Scale");
  GameObject* rotate = CreateChild(scale, "Rotate");
  auto* sprite = AddChild<engine::ui::SpriteWidget>(rotate, "Star");
  sprite->set_spriteName("star_1");
  sprite->SetDimensions(200, 200);
  sprite->depth = kStarDepth + 1;
  sprite->transform().set_localScale({startScale, startScale, 1});
  star->star = sprite;
  star->scaleObject = scale;
  star->rotateObject = rotate;
  return star;
}

}  // namespace

void BuildResultStars(GameObject* panel, StageModeManager* c) {
  GameObject* go = CreateChild(panel, "StarManager");
  go->transform().set_localPosition({0, 175, 0});
  auto* stars = go->AddComponent<StarManager>();

  StarBase* base = StarTemplate(go, "StarBase", 0);
  base->transform().set_localPosition({-90, -12, 0});
  base->transform().set_localEulerAngles({0, 0, 12});
  base->onCompleteTarget = c->gameObject();
  base->onComplete = "StartLevelUpAnime";
  stars->starBase = base;

  StarBase* copy = StarTemplate(go, "NewStarBase", StarBase::SpringScale);
  copy->gameObject()->SetActive(false);
  copy->onCompleteTarget = c->gameObject();
  copy->onComplete = "EndLevelUpAnime";
  if (c->levelMeter) copy->moveTarget = c->levelMeter->gameObject();
  stars->newStarBase = copy;

  GameObject* frame = CreateChild(go, "StarFrame");
  frame->transform().set_localScale({0, 0, 1});
  frame->SetActive(false);
  auto* frameBase = AddChild<engine::ui::SpriteWidget>(frame, "StarFrameBase");
  frameBase->set_spriteName("star_0");
  frameBase->SetDimensions(84, 84);
  frameBase->depth = kStarDepth;
  stars->starFrame = frame;
  stars->starFrameBase = frameBase;
  c->starManager = stars;
}
