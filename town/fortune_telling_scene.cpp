/*
 * Builds the fortune teller's building and windows in code and stores the parts that change at run
 * time in the manager's fields. AddFortuneTelling creates the manager first, then hands it to one
 * builder per piece. Control comes back by method name: the building's tap and the buttons send
 * names such as "Open" or "StartAnimation" to the manager's object. The two animator controllers
 * find the parts they move by child name, so those names must match the ones the builders give.
 */
#include "town/fortune_telling_scene.h"

#include <cmath>
#include <string>

#include "engine/core/messages.h"
#include "engine/physics/collider.h"
#include "engine/render/animator.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/callback.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite_widget.h"
#include "engine/ui/texture_widget.h"
#include "engine/ui/ui_root.h"
#include "shell/dialog_widgets.h"
#include "shell/localization_custom.h"
#include "shop/buy_check_window.h"
#include "town/extension_manager.h"
#include "town/fortune_telling_manager.h"
#include "town/stationary_move.h"
#include "town/tile_depth.h"
#include "town/town_scene_widgets.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// Base depth of the offer and the waiting window. The reading adds 10, the result and the active
// fortune 20, so each later step of a reading lies over the one before.
constexpr int kDepth = 160;
// How long the reading's animation plays before the result, in seconds.
constexpr float kReadingTime = 2.5f;

// Takes a type from 1 to 4: type 3 gives "Fortune_Effect_Icon_3".
std::string Icon(int type) {
  return "Fortune_Effect_Icon_" + std::to_string(type);
}

using namespace town_widgets;

// The building's two states: a slow glow of the crystal ball when ready,
// still while resting.
std::shared_ptr<engine::AnimatorController> BuildingStates() {
  auto c = std::make_shared<engine::AnimatorController>();
  engine::AnimationClip on;
  on.name = FortuneTellingManager::OnState;
  on.length = 1.6f;
  on.loop = true;
  // The alpha follows half a sine wave: 0.45 at the start, 0.9 at 0.8 s and 0.45 again at 1.6 s,
  // so the loop joins without a jump. A missing "Glow" child or renderer is skipped.
  on.sample = [](GameObject& root, float t) {
    if (engine::Transform* glow = root.transform().Find("Glow"))
      if (auto* r = glow->gameObject()->GetComponent<engine::SpriteRenderer>())
        r->color = {1, 1, 1, 0.45f + 0.45f * std::sin(3.14159265f * t / 1.6f)};
  };
  engine::AnimationClip off;
  off.name = FortuneTellingManager::OffState;
  off.length = 1;
  off.loop = true;
  // Sets the alpha to 0 because the "On" clip leaves the glow at whatever value it last sampled.
  off.sample = [](GameObject& root, float) {
    if (engine::Transform* glow = root.transform().Find("Glow"))
      if (auto* r = glow->gameObject()->GetComponent<engine::SpriteRenderer>())
        r->color = {1, 1, 1, 0};
  };
  c->AddState(FortuneTellingManager::OffState, off);
  c->AddState(FortuneTellingManager::OnState, on);
  return c;
}

// The reading: the cards turn for kReadingTime, once.
std::shared_ptr<engine::AnimatorController> ReadingStates() {
  // The clip isn't set to loop: the manager's coroutine takes a normalized time of 1 as the end of
  // the reading and then pays out the result.
  auto c = std::make_shared<engine::AnimatorController>();
  engine::AnimationClip clip;
  clip.name = "Reading";
  clip.length = kReadingTime;
  clip.sample = [](GameObject& root, float t) {
    for (int k = 1; k <= 4; ++k)
      if (engine::Transform* card = root.transform().Find("Card" + std::to_string(k))) {
        // Each card is a quarter turn ahead of the one before. At t = 0 cards 1 and 3 are edge-on
        // (cosine 0, width 0.05) and cards 2 and 4 face the viewer (width 1.05). The absolute
        // value keeps the width from turning negative, and the 0.05 keeps a thin edge visible.
        const float turn = std::cos(3.14159265f * 2 * (t / kReadingTime + 0.25f * float(k)));
        card->set_localScale({std::fabs(turn) + 0.05f, 1, 1});
      }
  };
  c->AddState("Reading", clip);
  return c;
}

// Places the building relative to the second entry of the floor centres, so that list must hold at
// least two. The glow is sorted one above the picture, and its name is what BuildingStates
// searches for.
GameObject* BuildBuilding(GameObject* city, FortuneTellingManager* teller) {
  const Vector3 at = ExtensionManager::FloorCentres()[1] + Vector3{-430, -240, 0};
  const auto [go, order] = StandAt(city, "FortuneTelling", at);
  Picture(go, "Picture", "Sprite/Town/fortune_teller", order);
  Picture(go, "Glow", "Sprite/Town/fortune_glow", order + 1)
      ->transform()
      .set_localPosition({0, 40, 0});
  auto* animator = go->AddComponent<engine::Animator>();
  animator->runtimeAnimatorController = BuildingStates();
  // The manager's Update switches this animator between "On" and "Off" by the cool time.
  teller->_buildingAnimator = animator;
  // The tap goes to the manager's object, not to the building, since that is where Open lives.
  Tappable(go, {200, 220, 1}, teller->gameObject(), "Open");
  return go;
}

// Four objects, one per fortune, side by side or stacked under `parent`.
std::vector<engine::Ref<GameObject>> Fortunes(GameObject* parent, Vector3 at, int depth,
                                              bool withText) {
  // All four objects share the position `at`, which works because ShowType shows at most one of
  // them. Their order matters: index 0 must be type 1, as ShowType matches index + 1 with the
  // type. With text the icon moves up by 30 to make room for the name and the effect line below
  // it.
  std::vector<engine::Ref<GameObject>> out;
  for (int type = 1; type <= 4; ++type) {
    GameObject* go = engine::ui::CreateChild(parent, "Fortune" + std::to_string(type));
    go->transform().set_localPosition(at);
    dialog_widgets::Sprite(go, "Icon", Icon(type), 72, 72, depth)
        ->transform()
        .set_localPosition({0, withText ? 30.0f : 0.0f, 0});
    Line(go, "Name", Text("FortuneName" + std::to_string(type)), {0, withText ? -22.0f : -46.0f, 0},
         20, depth + 1);
    if (withText)
      Line(go, "Effect", Text("FortuneEffect" + std::to_string(type)), {0, -54, 0}, 16, depth + 1)
          ->SetDimensions(320, 40);
    // Hidden from the start, so nothing shows until ShowType has picked a type.
    go->SetActive(false);
    out.emplace_back(go);
  }
  return out;
}

// Returns the bar, whose fillAmount the manager sets between 0 and 1. The back is 4 units larger
// each way than the bar, which leaves a rim of 2 around it.
engine::ui::SpriteWidget* Gauge(GameObject* parent, const std::string& name, Vector3 at,
                                int depth) {
  auto* back = engine::ui::SolidBox(parent, name + "Back", {0.55f, 0.45f, 0.38f, 1}, 260, 18);
  back->transform().set_localPosition(at);
  back->depth = depth;
  auto* bar = dialog_widgets::Sprite(parent, name, "Sprite/Town/fortune_gauge", 256, 14, depth + 1);
  bar->transform().set_localPosition(at);
  bar->type = engine::ui::SpriteWidget::Type::Filled;
  bar->color = {0.96f, 0.72f, 0.25f, 1};
  return bar;
}

void BuildReady(GameObject* ui, FortuneTellingManager* t) {
  MessageWindow* w = dialog_widgets::Window(ui, "FortuneReadyWindow", 380, 420, kDepth);
  t->_readyWindow = w;
  GameObject* body = w->window.get();
  w->titleLabel->set_text(Text("FortuneTitle"));
  Line(body, "Text", Text("FortuneReady"), {0, 110, 0}, 18, kDepth + 3)->SetDimensions(340, 60);
  // Centres the row on the window: steps of 70 put the icons at -105, -35, 35 and 105.
  for (int type = 1; type <= 4; ++type)
    dialog_widgets::Sprite(body, "Icon" + std::to_string(type), Icon(type), 56, 56, kDepth + 3)
        ->transform()
        .set_localPosition({-105 + 70.0f * float(type - 1), 30, 0});
  dialog_widgets::Sprite(body, "Coin", "coin", 30, 30, kDepth + 3)
      ->transform()
      .set_localPosition({-40, -40, 0});
  // Empty here; Open writes the price, as it depends on the town level at that moment.
  t->_needCoinLael = Line(body, "NeedCoin", "", {20, -40, 0}, 24, kDepth + 3);
  auto* beginner = Line(body, "Beginner", Text("FortuneBeginner"), {0, -80, 0}, 15, kDepth + 3);
  beginner->color = {0.2f, 0.5f, 0.2f, 1};
  t->_readyBeginnerObject = beginner->gameObject();
  ClickButton(body, "StartButton", Caption("FortuneStart"), {-85, -160, 0}, t->gameObject(),
              "StartAnimation", kDepth + 5);
  // Goes to the manager and not to the window's own Close: CloseFirstWindow also clears
  // _openFirstWindow, without which Update would bring up the offer once a rest ends.
  ClickButton(body, "CloseButton", Caption("15"), {85, -160, 0}, t->gameObject(),
              "CloseFirstWindow", kDepth + 5);
}

void BuildTimer(GameObject* ui, FortuneTellingManager* t) {
  MessageWindow* w = dialog_widgets::Window(ui, "FortuneTimerWindow", 380, 460, kDepth);
  t->_timerWindow = w;
  GameObject* body = w->window.get();
  w->titleLabel->set_text(Text("FortuneTitle"));
  Line(body, "WaitCaption", Text("FortuneWait"), {0, 150, 0}, 18, kDepth + 3);
  t->_waitTimeLabel = Line(body, "WaitTime", "", {0, 118, 0}, 22, kDepth + 3);
  t->_waitTimeGauge = Gauge(body, "WaitGauge", {0, 88, 0}, kDepth + 3);
  auto* beginner = Line(body, "TimeBeginner", Text("FortuneCoolShort"), {0, 60, 0}, 14, kDepth + 3);
  t->_timeBeginnerObject = beginner->gameObject();
  // Shares its place with the beginner's note above; Update shows one of the two and hides the
  // other.
  auto* normal = Line(body, "TimeNormal", Text("FortuneCoolLong"), {0, 60, 0}, 14, kDepth + 3);
  t->_timeNormalObject = normal->gameObject();
  // Groups the caption, icons, time and gauge, so that one SetActive swaps them all for the
  // "NoneEffect" line.
  GameObject* effect = engine::ui::CreateChild(body, "Effect");
  t->_effectObject = effect;
  Line(effect, "EffectCaption", Text("FortuneActive"), {0, 20, 0}, 18, kDepth + 3);
  t->_timerEffectObjects = Fortunes(effect, {0, -26, 0}, kDepth + 3, false);
  t->_effectTimeLabel = Line(effect, "EffectTime", "", {0, -114, 0}, 20, kDepth + 3);
  t->_effectTimeGauge = Gauge(effect, "EffectGauge", {0, -140, 0}, kDepth + 3);
  auto* none = Line(body, "NoneEffect", Text("FortuneNone"), {0, -40, 0}, 18, kDepth + 3);
  t->_noneEffectObject = none->gameObject();
  ClickButton(body, "CloseButton", Caption("15"), {0, -190, 0}, t->gameObject(), "CloseFirstWindow",
              kDepth + 5);
}

void BuildReading(GameObject* ui, FortuneTellingManager* t) {
  MessageWindow* w = dialog_widgets::Window(ui, "FortuneAnimationWindow", 380, 360, kDepth + 10);
  t->_animationWindow = w;
  GameObject* body = w->window.get();
  w->titleLabel->set_text(Text("FortuneReading"));
  // The animator sits on this object because the clip looks for "Card1" to "Card4" directly below
  // it.
  GameObject* cards = engine::ui::CreateChild(body, "Cards");
  for (int k = 1; k <= 4; ++k) {
    GameObject* card = engine::ui::CreateChild(cards, "Card" + std::to_string(k));
    card->transform().set_localPosition({-120 + 80.0f * float(k - 1), 10, 0});
    dialog_widgets::Sprite(card, "Face", Icon(k), 64, 90, kDepth + 13);
  }
  auto* animator = cards->AddComponent<engine::Animator>();
  animator->runtimeAnimatorController = ReadingStates();
  t->_animator = animator;
  // A touch anywhere on the window skips the reading.
  auto* skip = engine::ui::SolidBox(body, "Skip", {0, 0, 0, 0}, 380, 360);
  // One above the card faces, so the cards don't cover the touch area; the hint goes one higher
  // still.
  skip->depth = kDepth + 14;
  auto* skipButton = skip->gameObject()->AddComponent<engine::ui::Button>();
  skipButton->hover = skipButton->pressed = {0, 0, 0, 0};  // never shows
  skipButton->set_defaultColor({0, 0, 0, 0});
  skipButton->onClick.push_back(engine::ui::Callback(t->gameObject(), "SkipAnimation"));
  engine::ui::FitCollider(skip);
  Line(body, "SkipHint", Text("FortuneSkip"), {0, -140, 0}, 14, kDepth + 15);
}

void BuildResult(GameObject* ui, FortuneTellingManager* t) {
  MessageWindow* w = dialog_widgets::Window(ui, "FortuneResultWindow", 380, 380, kDepth + 20);
  t->_resultWindow = w;
  GameObject* body = w->window.get();
  w->titleLabel->set_text(Text("FortuneResult"));
  t->_resultEffectObjects = Fortunes(body, {0, 40, 0}, kDepth + 23, true);
  Line(body, "Time", Text("FortuneThreeHours"), {0, -80, 0}, 16, kDepth + 23);
  // Closes its own window directly: StartAnimation has already cleared _openFirstWindow, so the
  // manager has nothing to reset.
  ClickButton(body, "OkButton", "OK", {0, -140, 0}, w->gameObject(), "Close", kDepth + 25);
}

void BuildEffect(GameObject* ui, FortuneTellingManager* t) {
  MessageWindow* w = dialog_widgets::Window(ui, "FortuneEffectWindow", 380, 340, kDepth + 20);
  t->_effectWindow = w;
  GameObject* body = w->window.get();
  w->titleLabel->set_text(Text("FortuneActive"));
  // Filled by OpenEffect, which hides all four when no fortune is active.
  t->_effectEffectObjects = Fortunes(body, {0, 30, 0}, kDepth + 23, true);
  ClickButton(body, "OkButton", "OK", {0, -120, 0}, w->gameObject(), "Close", kDepth + 25);
}

}  // namespace

// The manager must exist before the builders run, as they write to its fields and bind buttons to
// its object.
FortuneTellingManager* AddFortuneTelling(GameObject* city, GameObject* ui) {
  GameObject* go = GameObject::Create("FortuneTellingManager");
  auto* teller = go->AddComponent<FortuneTellingManager>();
  BuildBuilding(city, teller);
  BuildReady(ui, teller);
  BuildTimer(ui, teller);
  BuildReading(ui, teller);
  BuildResult(ui, teller);
  BuildEffect(ui, teller);
  // Passing true includes inactive objects, since the window may be closed now. It must already be
  // under `ui`, or the reference stays empty.
  teller->_buyDiamondWindow = ui->GetComponentInChildren<BuyCheckWindow>(true);
  return teller;
}
