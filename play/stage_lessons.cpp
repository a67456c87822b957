// The scene "Stage"'s parts for the lessons, the result stars, the pets and
// the battle panel, added after the rest of the scene is built.

#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite_widget.h"
#include "engine/ui/texture_widget.h"
#include "engine/ui/ui_root.h"
#include "framework/resources_bytes_loader.h"
#include "play/level_meter.h"
#include "play/stage_links.h"
#include "play/stage_scene.h"
#include "play/star_manager.h"
#include "play/tutorial.h"
#include "shell/shell_links.h"
#include "shell/touch_message.h"

namespace {

using engine::GameObject;
using engine::ui::AddChild;
using engine::ui::CreateChild;

// The finger layer uses lesson units (52 per cell, origin near cell (5, 4));
// the board's cells are 70 apart.
constexpr float kFingerScale = 70.0f / 52.0f;
// Comes to about (-43.1, -21.8). A finger at lesson x 52 therefore lands 70 further right, one
// board cell, at about 26.9.
const engine::Vector3 kFingerOrigin{-32 * kFingerScale, 13.5f * kFingerScale - 40, 0};
constexpr int kDimDepth = 15;      // below the raised cells (20..22)
constexpr int kMessageDepth = 23;  // the message above them
constexpr int kFingerCount = 2;
// Over the footer's resting hammers (60), under the windows' dimming (66).
constexpr int kFingerDepth = 65;
// The 130-high frame reaches down to about y -495, while the footer background made below begins
// at about -510.
const engine::Vector3 kMessagePlace{0, -430, 0};

// Builds the lesson window, the help picture and the fingers, and hands their references to the
// controller's Tutorial. Without a Tutorial nothing is built.
void BuildTutorialLayer(GameObject* root, StageScene& scene) {
  Tutorial* t = scene.controller->tutorial.get();
  if (!t) return;
  t->blockManager = scene.board;

  GameObject* owner = CreateChild(root, "TutorialWindow");
  auto* window = owner->AddComponent<MessageWindow>();
  window->openTweenType = window->closeTweenType = MessageWindow::TweenType::None;
  auto* dim = engine::ui::SolidBox(owner, "Fillter", {0, 0, 0, 0.55f}, 720, 1280);
  dim->depth = kDimDepth;
  // The dim hangs on the owner, beside the body, so either can be switched on without the other.
  dim->gameObject()->SetActive(false);
  window->fillter = dim->gameObject();
  GameObject* body = CreateChild(owner, "Window");
  body->SetActive(false);
  window->window = body;
  GameObject* message = CreateChild(body, "Message");
  // Between the board's lowest row and the footer, clear of both.
  message->transform().set_localPosition(kMessagePlace);
  engine::ui::SolidBox(message, "Frame", {0.98f, 0.95f, 0.85f, 1}, 640, 130)->depth = kMessageDepth;
  auto* text = AddChild<engine::ui::Label>(message, "Text");
  text->fontSize = 24;
  text->depth = kMessageDepth + 1;
  text->color = {0.2f, 0.2f, 0.2f, 1};
  text->overflowMethod = engine::ui::Label::Overflow::ResizeFreely;
  window->textMesh = text;
  t->messageWindow = window;
  t->messageObject = message;

  // A sibling of the message, so one can be hidden while the other shows. Both still need the body
  // to be active.
  GameObject* help = CreateChild(body, "GimmickTutorial");
  help->SetActive(false);
  engine::ui::SolidBox(help, "Frame", {1, 1, 1, 1}, 600, 800)->depth = kMessageDepth;
  GameObject* picture = CreateChild(help, "Picture");
  picture->AddComponent<engine::SpriteRenderer>()->sortingOrder = kMessageDepth + 1;
  t->gimmickTutorial = help;
  t->gimmickTutorialResources = picture->AddComponent<ResourcesBytesLoader>();

  GameObject* fingers = CreateChild(root, "Fingers");
  // Offset and scale sit on the layer, so the fingers can be placed in plain lesson units. Their
  // sizes grow as well: 48 by 64 shows as about 65 by 86.
  fingers->transform().set_localPosition(kFingerOrigin);
  fingers->transform().set_localScale({kFingerScale, kFingerScale, 1});
  fingers->SetActive(false);
  for (int i = 0; i < kFingerCount; ++i) {
    auto* hand = AddChild<engine::ui::SpriteWidget>(fingers, "Finger" + std::to_string(i));
    GameObject* finger = hand->gameObject();
    hand->set_spriteName("tutorial_finger");
    hand->SetDimensions(48, 64);
    hand->depth = kFingerDepth;
    t->fingerList.push_back(hand);
    // A child of the hand, so it follows every move. Its depth of 64 puts it behind the hand but
    // still over the hammers.
    auto* ring = AddChild<engine::ui::SpriteWidget>(finger, "Ring");
    ring->set_spriteName("tutorial_ring");
    ring->SetDimensions(40, 40);
    ring->depth = kFingerDepth - 1;
    auto* marker = finger->AddComponent<TutorialFinger>();
    marker->fingers = {hand, ring};
  }
  t->fingers = fingers;
  t->menuFillter = CreateChild(root, "MenuFillter");
}

// The footer's background and booster area, where the boosters' work made none.
// The background lies inside the booster area, so hiding the area (the first
// stages' lessons) hides the whole footer.
void BuildFooter(GameObject* root, StageModeManager* c) {
  if (!c->footerItem) c->footerItem = CreateChild(root, "FooterItem");
  if (!c->footerBackground) {
    GameObject* area = c->footerItem.get();
    auto* back = engine::ui::SolidBox(area, "FooterBackground", {0.2f, 0.3f, 0.28f, 1}, 720, 130);
    // Subtracting the area's own position fixes the background at (0, -575) in the root's space
    // wherever the area stands: an area at y -560 gives a local y of -15. This holds while the
    // area is an unscaled direct child of the root.
    const engine::Vector3 at = area->transform().localPosition();
    back->transform().set_localPosition({-at.x, -575 - at.y, 0});
    back->depth = 1;
    c->footerBackground = back->gameObject();
  }
}

engine::ui::Label* Caption(GameObject* parent, const std::string& name, int size, int depth,
                           engine::Vector3 at) {
  auto* label = AddChild<engine::ui::Label>(parent, name);
  label->fontSize = size;
  label->depth = depth;
  label->overflowMethod = engine::ui::Label::Overflow::ResizeFreely;
  label->transform().set_localPosition(at);
  return label;
}

// A box that sends `method` to the controller when touched.
GameObject* TouchBox(GameObject* parent, const std::string& name, engine::Color color, int w, int h,
                     int depth, engine::Vector3 at, StageModeManager* c,
                     const std::string& method) {
  auto* box = engine::ui::SolidBox(parent, name, color, w, h);
  box->depth = depth;
  box->transform().set_localPosition(at);
  box->gameObject()->AddComponent<engine::ui::Button>();
  // The method travels as text, so the compiler does not check it against the controller; renaming
  // a method there means changing the string here too.
  box->gameObject()->AddComponent<TouchMessage>()->sendObjects.emplace_back(c->gameObject(), method,
                                                                            "");
  return box->gameObject();
}

// A dialog whose body shows while it is open; `close` is sent when it has closed.
MessageWindow* PetDialog(GameObject* root, const std::string& name, StageModeManager* c,
                         const std::string& close) {
  // Callers add their contents to the returned window's body, at depth 91 or more to stay in front
  // of the frame's 90.
  GameObject* owner = CreateChild(root, name);
  auto* window = owner->AddComponent<MessageWindow>();
  GameObject* body = CreateChild(owner, "Window");
  body->SetActive(false);
  window->window = body;
  engine::ui::SolidBox(body, "Frame", {0.98f, 0.95f, 0.88f, 1}, 560, 360)->depth = 90;
  // An empty name registers nothing, so the controller is not told of the closing; the win window
  // uses this.
  if (!close.empty()) window->closeFinishMethodList.emplace_back(c->gameObject(), close, "");
  auto* shut = TouchBox(body, "Close", {0.6f, 0.3f, 0.3f, 1}, 60, 60, 91, {250, 150, 0}, c, "");
  // Replaces the whole list, because TouchBox has already entered a message to the controller with
  // an empty method. The touch must go to the dialog's owner, which holds the MessageWindow.
  shut->GetComponent<TouchMessage>()->sendObjects = {{owner, "Close", ""}};
  return window;
}

// The sprite and the manager share one object, so a caller can make the pet touchable through the
// returned manager, as BuildSkillFooter does.
CatManager* Pet(GameObject* parent, const std::string& name, int depth, engine::Vector3 at) {
  auto* sprite = AddChild<engine::ui::SpriteWidget>(parent, name);
  sprite->set_spriteName("cat_1");
  sprite->SetDimensions(90, 90);
  sprite->depth = depth;
  sprite->transform().set_localPosition(at);
  return sprite->gameObject()->AddComponent<CatManager>();
}

// The skill pet in the footer with its confirmation and cool-down display.
void BuildSkillFooter(GameObject* root, StageModeManager* c) {
  // An area that already exists keeps its place; only a new one is positioned here.
  if (!c->skillCatObject) {
    GameObject* area = CreateChild(root, "SkillCatObject");
    area->transform().set_localPosition({290, -560, 0});
    c->skillCatObject = area;
  }
  GameObject* area = c->skillCatObject.get();
  // The pet hangs under Scale, while the rest time and the price hang on the area, so scaling the
  // pet leaves the texts at their size.
  c->skillCatScale = CreateChild(area, "Scale");
  c->offsetObject = CreateChild(c->skillCatScale.get(), "Offset");
  CatManager* cat = Pet(c->skillCatScale.get(), "SkillCat", 32, {});
  cat->gameObject()->AddComponent<engine::ui::Button>();
  cat->gameObject()->AddComponent<TouchMessage>()->sendObjects.emplace_back(c->gameObject(),
                                                                            "CallCat", "");
  c->skillCat = cat;
  c->skillRestTimeLabel = Caption(area, "RestTime", 18, 33, {0, -50, 0});
  // The label is a child of the price object, so the two appear and vanish together.
  c->skillPriceObject = CreateChild(area, "Price");
  c->skillPriceObject->SetActive(false);
  c->skillPriceLabel = Caption(c->skillPriceObject.get(), "Label", 18, 33, {0, 50, 0});

  MessageWindow* check = PetDialog(root, "SkillCheckWindow", c, "StopFinishCheckWindow");
  GameObject* body = check->window.get();
  c->skillCheckTitle = Caption(body, "Title", 28, 92, {0, 110, 0});
  c->skillCheckDes = Caption(body, "Description", 22, 92, {0, 20, 0});
  // Yes only sends CheckYes. Unlike the Close box, it does not ask the window to close by itself.
  TouchBox(body, "Yes", {0.3f, 0.6f, 0.35f, 1}, 200, 70, 92, {0, -110, 0}, c, "CheckYes");
  c->skillCheckWindow = check;
}

void BuildSpecialCatWindow(GameObject* root, StageModeManager* c) {
  // This dialog has no choice to make: its one button is Close, and the controller hears
  // StopFinishWindowClose once the window has closed.
  MessageWindow* window = PetDialog(root, "SpecialCatWindow", c, "StopFinishWindowClose");
  GameObject* body = window->window.get();
  c->specialCatIcon = Pet(body, "SpecialCat", 92, {0, 20, 0});
  c->specialCatTitle = Caption(body, "Title", 28, 92, {0, 120, 0});
  c->specialCatDes = Caption(body, "Description", 22, 92, {0, -100, 0});
  c->specialCatWindow = window;
}

engine::ui::SpriteWidget* Gauge(GameObject* parent, const std::string& name, engine::Color color,
                                float x) {
  auto* g = AddChild<engine::ui::SpriteWidget>(parent, name);
  g->set_spriteName("gauge");
  g->SetDimensions(300, 24);
  g->color = color;
  g->depth = 41;
  // A filled sprite is cut by its fillAmount, so the gauge can shrink without changing its
  // dimensions or its place.
  g->type = engine::ui::SpriteWidget::Type::Filled;
  g->transform().set_localPosition({x, 0, 0});
  return g;
}

// The rival's panel above the board and the countdown; the win window.
void BuildBattlePanel(GameObject* root, StageModeManager* c) {
  // Mirrored around x 0, with the rival on the right. The gauges are 300 wide and centred at 150
  // and -150, so they meet in the middle. The pets at 320 and -320 overlap the outer ends slightly
  // and show in front, at depth 42 over 41.
  GameObject* panel = CreateChild(root, "BattleObject");
  panel->transform().set_localPosition({0, 400, 0});
  panel->SetActive(false);
  c->battleObject = panel;
  c->enemyGauge = Gauge(panel, "EnemyGauge", {0.85f, 0.35f, 0.35f, 1}, 150)->gameObject();
  c->playerGauge = Gauge(panel, "PlayerGauge", {0.35f, 0.6f, 0.9f, 1}, -150)->gameObject();
  c->enemyScoreLabel = Caption(panel, "EnemyScore", 22, 42, {220, 30, 0});
  c->playerScoreLabel = Caption(panel, "PlayerScore", 22, 42, {-220, 30, 0});
  c->enemyNameLabel = Caption(panel, "EnemyName", 20, 42, {220, -30, 0});
  c->playerNameLabel = Caption(panel, "PlayerName", 20, 42, {-220, -30, 0});
  c->enemyCatIcon = Pet(panel, "EnemyCat", 42, {320, 0, 0});
  c->playerCatIcon = Pet(panel, "PlayerCat", 42, {-320, 0, 0});
  // A child of the root and not of the panel, so the countdown can show while the panel is hidden.
  // Depth 95 puts it over the dialogs' contents, which end at 92.
  c->countObject = CreateChild(root, "CountObject");
  c->countLabel = Caption(c->countObject.get(), "Count", 120, 95, {});

  MessageWindow* win = PetDialog(root, "WinWindow", c, "");
  GameObject* body = win->window.get();
  c->winSprite = AddChild<engine::ui::SpriteWidget>(body, "Win");
  c->loseSprite = AddChild<engine::ui::SpriteWidget>(body, "Lose");
  // Both sprites share one size, place and depth, so they would cover each other if shown
  // together.
  for (auto* s : {c->winSprite.get(), c->loseSprite.get()}) {
    s->SetDimensions(360, 120);
    s->depth = 92;
    s->transform().set_localPosition({0, 110, 0});
  }
  c->winParticleObject = CreateChild(body, "WinParticle");
  c->winEnemyNameLabel = Caption(body, "EnemyName", 22, 92, {120, -120, 0});
  c->winPlayerNameLabel = Caption(body, "PlayerName", 22, 92, {-120, -120, 0});
  c->winEnemyCatIcon = Pet(body, "EnemyCat", 92, {120, -40, 0});
  c->winPlayerCatIcon = Pet(body, "PlayerCat", 92, {-120, -40, 0});
  c->winWindow = win;
}

}  // namespace

// Needs the root and the controller to be set, as neither is tested. It must also come after
// BuildResultStars and the making of the level meter, since it joins those two.
void WireStageLessons(StageScene& scene) {
  GameObject* root = scene.root->gameObject();
  BuildTutorialLayer(root, scene);
  BuildFooter(root, scene.controller);
  BuildSkillFooter(root, scene.controller);
  BuildSpecialCatWindow(root, scene.controller);
  BuildBattlePanel(root, scene.controller);
  // The level meter is made after the result panel.
  StageModeManager* c = scene.controller;
  // BuildResultStars can only set this target if the meter already exists. Without this step the
  // new star would have no meter to move to.
  if (c->starManager && c->starManager->newStarBase && c->levelMeter)
    c->starManager->newStarBase->moveTarget = c->levelMeter->gameObject();
  // The pets and the rival join once Play has built the stage.
  if (ReadyWindow* ready = scene.readyWindow) {
    // The callback can outlive the scene, so it holds a Ref and tests it before use; a plain
    // pointer could be left dangling.
    engine::Ref<StageModeManager> controller = c;
    // The three Init calls are handed over here, not run. With no ready window they are not
    // registered at all.
    shell_links::CallIf(stage_links::Hooks().joinStageStart, ready,
                        std::function<void()>([controller] {
                          if (!controller) return;
                          controller->InitSkillCat();
                          controller->InitSpecialCat();
                          controller->InitBattle();
                        }));
  }
}

// ---- result stars

namespace {

constexpr int kStarDepth = 82;  // above the result panel

// A star object: the star sprite inside a scale and a rotate object.
StarBase* StarTemplate(GameObject* parent, const std::string& name, float startScale) {
  // Nests object, Scale, Rotate and sprite, so that place, size and turn can be animated apart
  // from one another.
  GameObject* go = CreateChild(parent, name);
  auto* star = go->AddComponent<StarBase>();
  GameObject* scale = CreateChild(go, "Scale");
  GameObject* rotate = CreateChild(scale, "Rotate");
  auto* sprite = AddChild<engine::ui::SpriteWidget>(rotate, "Star");
  sprite->set_spriteName("star_1");
  sprite->SetDimensions(200, 200);
  // Depth 83 lets the star cover the frame at 82, and both stay behind the pet dialogs, which
  // begin at 90.
  sprite->depth = kStarDepth + 1;
  // A scale separate from that of the Scale object: at 0 the star stays invisible however large
  // its parent is.
  sprite->transform().set_localScale({startScale, startScale, 1});
  star->star = sprite;
  star->scaleObject = scale;
  star->rotateObject = rotate;
  return star;
}

}  // namespace

// Builds the three parts StarManager works with: the base star, the star that moves to the level
// meter and the empty frame. They hang on the given panel and so move and hide with it.
void BuildResultStars(GameObject* panel, StageModeManager* c) {
  GameObject* go = CreateChild(panel, "StarManager");
  go->transform().set_localPosition({0, 175, 0});
  auto* stars = go->AddComponent<StarManager>();

  // Active from the start but unseen, because its sprite begins at scale 0.
  StarBase* base = StarTemplate(go, "StarBase", 0);
  base->transform().set_localPosition({-90, -12, 0});
  base->transform().set_localEulerAngles({0, 0, 12});
  base->onCompleteTarget = c->gameObject();
  // Sent to the controller by name when this star is done. The new star below reports
  // EndLevelUpAnime instead, so the controller can tell the two apart.
  base->onComplete = "StartLevelUpAnime";
  stars->starBase = base;

  StarBase* copy = StarTemplate(go, "NewStarBase", StarBase::SpringScale);
  // Unlike the base star, this one starts at SpringScale and would be visible at once, so its
  // object is switched off until needed.
  copy->gameObject()->SetActive(false);
  copy->onCompleteTarget = c->gameObject();
  copy->onComplete = "EndLevelUpAnime";
  if (c->levelMeter) copy->moveTarget = c->levelMeter->gameObject();
  stars->newStarBase = copy;

  GameObject* frame = CreateChild(go, "StarFrame");
  // Hidden in two ways: activating the frame is not enough, its x and y scale must also be raised
  // from 0.
  frame->transform().set_localScale({0, 0, 1});
  frame->SetActive(false);
  auto* frameBase = AddChild<engine::ui::SpriteWidget>(frame, "StarFrameBase");
  frameBase->set_spriteName("star_0");
  frameBase->SetDimensions(84, 84);
  frameBase->depth = kStarDepth;
  stars->starFrame = frame;
  stars->starFrameBase = frameBase;
  // WireStageLessons finds the new star through this reference.
  c->starManager = stars;
}
