/*
 * Checks the shell's small touch components: what they send to other objects, whether the touch
 * sound plays, which scene they ask for and what they animate. The fixture keeps the shell and its
 * sounds through a load of an empty Title scene, then makes a button and a receiver there. Tests
 * reach a component by message name or by a direct call, then read the receiver's log, which keeps
 * the order of arrival. Where time or real touches matter, frames are stepped between the input
 * and the check.
 */
#include <gtest/gtest.h>

#include "engine/audio/audio.h"
#include "engine/core/scenes.h"
#include "engine/input/input.h"
#include "engine/ui/panel.h"
#include "framework/global.h"
#include "shell/button_animations.h"
#include "shell/scene_manager2.h"
#include "shell/shell_fixture.h"
#include "shell/social_login_button.h"
#include "shell/touch_message.h"
#include "shell/touch_particle.h"
#include "shell/touch_utility.h"
#include "shell/training_effect.h"

namespace {

// Records what it is sent; "Append" adds one more entry to `list` while the
// list is being sent.
class Receiver : public engine::Behaviour {
 public:
  std::vector<std::string> got;
  // Has to point at the list being sent before "Append" arrives, which uses it unchecked.
  std::vector<TouchMessage::SendObject>* list = nullptr;
  void Hit(std::string text) { got.push_back(text); }
  void Append(std::string) {
    got.push_back("append");
    // Growing a vector can move its entries, so a sender that kept a reference or iterator into
    // the list across this call would break here.
    list->emplace_back(gameObject(), "Hit", "appended");
  }
  void Utility(const engine::Value& v) {
    // TouchUtility passes itself as the argument; a value that holds no such object is logged as
    // "empty".
    got.push_back(dynamic_cast<TouchUtility*>(v.AsObject()) ? "utility" : "empty");
  }
  const engine::MethodTable* GetMethods() const override {
    static const engine::MethodTable table(
        Behaviour::GetMethods(),
        {engine::Method("Hit", &Receiver::Hit), engine::Method("Append", &Receiver::Append),
         engine::Method("Utility", &Receiver::Utility)});
    return &table;
  }
};

class TouchComponentsTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    for (const char* name : {"Cage", "Title", "StageSelect000"})
      engine::Scenes::Register(name, [] {});
    MakeShell(AddSounds);
    // Marked before the load, which would otherwise remove these objects with their scene. The
    // button and receiver are made after it and so belong to Title.
    engine::DontDestroyOnLoad(manager->gameObject());
    engine::DontDestroyOnLoad(owner->gameObject());
    engine::DontDestroyOnLoad(manager->soundList[0]->gameObject());
    engine::Scenes::LoadScene("Title");
    Step();
    receiverObject = engine::GameObject::Create("Receiver");
    receiver = receiverObject->AddComponent<Receiver>();
    button = engine::GameObject::Create("Button");
    touch = button->AddComponent<TouchMessage>();
    // Drops what set-up may have played, so that TouchSoundPlayed answers for the test's own
    // clicks.
    engine::Audio::ClearPlayed();
  }
  bool TouchSoundPlayed() const {
    return engine::Audio::WasPlayed(
        SoundNames::SoundClip(std::size_t(MainManager::Sound("TouchSound"))));
  }
  SceneManager2* MakeLoader() {
    engine::CreationBatch batch;
    auto* go = engine::GameObject::Create("SceneManager2");
    auto* loader = go->AddComponent<SceneManager2>();
    loader->fadeTime = 0.1f;
    loader->fadeSprite =
        engine::GameObject::Create("Fade", &go->transform())->AddComponent<engine::ui::Panel>();
    loader->loading = engine::GameObject::Create("Loading", &go->transform());
    return loader;
  }

  engine::GameObject* receiverObject = nullptr;
  Receiver* receiver = nullptr;
  engine::GameObject* button = nullptr;
  TouchMessage* touch = nullptr;
};

TEST_F(TouchComponentsTest, AClickSendsTheListThenPlaysTheTouchSoundUnlessTheFlagIsOff) {
  // "one" arrives, the entry without a target is passed over, and "Append" adds a fourth entry in
  // the middle of the walk. That entry goes out in the same pass, so the sender must not fix the
  // list's size beforehand.
  touch->sendObjects = {
      {receiverObject, "Hit", "one"}, {nullptr, "Hit", "gone"}, {receiverObject, "Append", ""}};
  receiver->list = &touch->sendObjects;
  // This flag blocks only "OnClick". "OnClickExecute" runs the action regardless, which lets
  // another component, such as an item of the button wheel, decide when a tap counts.
  touch->onClickFlag = false;
  button->SendMessage("OnClick");
  EXPECT_TRUE(receiver->got.empty()) << "the toolkit's click is ignored";
  EXPECT_FALSE(TouchSoundPlayed());
  button->SendMessage("OnClickExecute");
  EXPECT_EQ(receiver->got, (std::vector<std::string>{"one", "append", "appended"}));
  EXPECT_TRUE(TouchSoundPlayed());
  engine::Audio::ClearPlayed();
  touch->playSound = false;
  touch->onClickFlag = true;
  touch->sendObjects.clear();
  button->SendMessage("OnClick");
  EXPECT_FALSE(TouchSoundPlayed());
}

TEST_F(TouchComponentsTest, InactiveTargetsAreActivatedOnlyWhenAsked) {
  struct Case {
    bool activate;
    bool activeAfter;
    std::size_t received;
  };
  for (const Case& c : {Case{true, true, 1}, Case{false, false, 0}}) {
    receiver->got.clear();
    receiverObject->SetActive(false);
    touch->sendObjectActivate = c.activate;
    touch->sendObjects = {{receiverObject, "Hit", "x"}};
    touch->OnClickExecute();
    EXPECT_EQ(receiverObject->activeSelf(), c.activeAfter);
    EXPECT_EQ(receiver->got.size(), c.received);
  }
  // An animation event always activates.
  auto* event = button->AddComponent<AnimationEvent>();
  // The last case left the receiver inactive and its log empty, so both checks below depend on
  // this event alone.
  event->sendObjects = {{receiverObject, "Hit", "event"}};
  button->SendMessage("Event");
  EXPECT_TRUE(receiverObject->activeSelf());
  EXPECT_EQ(receiver->got.back(), "event");
}

TEST_F(TouchComponentsTest, ReloadingTheActiveSceneBeatsTheNextSceneName) {
  struct Case {
    bool same;
    const char* next;
    const char* asked;
  };
  // Title has been the active scene since set-up. With `same` set, the name "Cage" is passed over
  // and Title is asked for again; without it, Cage is.
  for (const Case& c : {Case{true, "Cage", "Title"}, Case{false, "Cage", "Cage"}}) {
    SceneManager2* loader = MakeLoader();
    Step();
    touch->nextSceneSame = c.same;
    touch->nextSceneName = c.next;
    touch->OnClickExecute();
    EXPECT_EQ(loader->_nextSceneName, c.asked);
    // The next pass makes its own loader, so this one has to be gone before the next click.
    engine::Destroy(loader->gameObject());
    Step();
  }
}

TEST_F(TouchComponentsTest, AHeldTouchSendsItsListEveryStationaryTimeAndDownRaisesTheHook) {
  touch->onStationaryFlag = true;
  touch->stationaryTime = 1;
  touch->stationarySendObjects = {{receiverObject, "Hit", "held"}};
  // At 60 frames a second this is 210 frames, or 3.5 seconds: sends fall near seconds 1, 2 and 3.
  // The spare half second keeps rounding of frame times from changing the count.
  const int frames = int(3.5f * 60);
  for (int i = 0; i < frames; ++i) {
    Step();
    button->SendMessage("TouchEventStationary");
  }
  EXPECT_EQ(receiver->got.size(), 3u);
  button->SendMessage("TouchEventUp");
  EXPECT_EQ(touch->stationaryCount, 0);

  button->SendMessage("TouchEventDown");  // no hook yet: nothing happens
  int downs = 0;
  TouchMessage::TouchDownHook() = [&] { ++downs; };
  button->SendMessage("TouchEventDown");
  EXPECT_EQ(downs, 1);
}

TEST_F(TouchComponentsTest, TouchUtilityCountsItsLimitAndASceneSwitchesInstead) {
  auto* utility = button->AddComponent<TouchUtility>();
  EXPECT_EQ(utility->name, "Button");
  // Only the first entry can be delivered: the second names no method and the third has no target.
  // Four clicks with a limit of 2 therefore log "utility" twice.
  utility->sendTargets = {{receiverObject, "Utility"}, {receiverObject, ""}, {nullptr, "Utility"}};
  utility->limit = 2;
  for (int i = 0; i < 4; ++i) utility->OnClick();
  EXPECT_EQ(receiver->got, (std::vector<std::string>{"utility", "utility"}));
  EXPECT_TRUE(utility->GetClick());
  EXPECT_FALSE(utility->GetClick()) << "cleared when read";
  // -1 lifts the limit even after the earlier one was used up: 2 logged entries and 5 more clicks
  // make 7.
  utility->limit = -1;
  for (int i = 0; i < 5; ++i) utility->OnClick();
  EXPECT_EQ(receiver->got.size(), 7u);

  auto* switcher = engine::GameObject::Create("SceneManager")->AddComponent<SceneManager>();
  switcher->load = engine::GameObject::Create("Load")->AddComponent<LoadManager>();
  receiver->got.clear();
  engine::Audio::ClearPlayed();
  // With a scene set, the click goes to the switcher and both the targets and the sound are left
  // out. The log and the played sounds were cleared just above, so finding them empty proves it.
  utility->scene = SceneManager::Scene::Ranking;
  utility->OnClick();
  EXPECT_EQ(switcher->scene, SceneManager::Scene::Ranking);
  EXPECT_EQ(switcher->load->mode, LoadManager::Mode::FadeOutSet);
  EXPECT_TRUE(receiver->got.empty());
  EXPECT_FALSE(TouchSoundPlayed());
  // Global::scene outlives the test; clearing it keeps later tests from reaching the switcher made
  // here.
  Global::scene = nullptr;
}

TEST_F(TouchComponentsTest, TheTapAnimationSwapsControllersOnPressAndRelease) {
  auto down = std::make_shared<engine::AnimatorController>();
  auto up = std::make_shared<engine::AnimatorController>();
  auto* tap = button->AddComponent<ButtonTapAnimation>();
  tap->anim = button->AddComponent<engine::Animator>();
  tap->downAnim = engine::GameObject::Create("Down")->AddComponent<engine::Animator>();
  tap->downAnim->runtimeAnimatorController = down;
  tap->tapAnim = engine::GameObject::Create("Up")->AddComponent<engine::Animator>();
  tap->tapAnim->runtimeAnimatorController = up;
  button->SendMessage("OnClick");  // a release while released does nothing
  EXPECT_EQ(tap->anim->runtimeAnimatorController, nullptr);
  button->SendMessage("OnPress", true);
  EXPECT_EQ(tap->anim->runtimeAnimatorController, down);
  EXPECT_TRUE(tap->tapEnable);
  // Dragging off the button ends the press just as a release does, so the button cannot stay in
  // its pressed look.
  button->SendMessage("OnDragOut");
  EXPECT_EQ(tap->anim->runtimeAnimatorController, up);
  EXPECT_FALSE(tap->tapEnable);
}

TEST_F(TouchComponentsTest, TheTrainingEffectPlacesItsTweenAndShowsTheGain) {
  engine::CreationBatch batch;
  auto* go = engine::GameObject::Create("Effect");
  go->transform().set_localPosition({10, 0, 0});
  go->transform().set_localScale({2, 2, 2});
  auto* effect = go->AddComponent<TrainingEffect>();
  effect->tweenPos = go->AddComponent<engine::ui::PositionTweener>();
  effect->tweenPos->from = {1, 1, 0};
  effect->tweenPos->to = {0, 5, 0};
  effect->addNumLabel =
      engine::GameObject::Create("Num", &go->transform())->AddComponent<engine::ui::Label>();
  effect->sprite = go->AddComponent<engine::ui::SpriteWidget>();
  effect->Init(int(TrainingEffect::EffectType::Exp), 0);
  // The start is scaled by 2 and moved by the object's 10: x is 1*2+10 = 12, y is 1*2 = 2. The end
  // is an offset from that start, scaled too: x is 12+0*2 = 12, y is 2+5*2 = 12. Taken as a point
  // of its own it would be {10, 10, 0}.
  EXPECT_EQ(effect->tweenPos->from, (engine::Vector3{12, 2, 0}));
  EXPECT_EQ(effect->tweenPos->to, (engine::Vector3{12, 12, 0}));
  EXPECT_FALSE(effect->addNumLabel->gameObject()->activeSelf());
  EXPECT_EQ(effect->sprite->spriteName(), "ham_level_star");
  effect->Init(int(TrainingEffect::EffectType::Coin), 30);
  EXPECT_EQ(effect->addNumLabel->text(), "+30");
  EXPECT_EQ(effect->sprite->spriteName(), "coin");
}

TEST_F(TouchComponentsTest, TheLoginCaptionFollowsTheButtonLanguage) {
  auto* label = button->AddComponent<engine::ui::Label>();
  button->AddComponent<SocialLoginButton>()->facebookLabel = label;
  Step();
  EXPECT_EQ(label->text(),
            LocalizationCustom::Get("343", LocalizationCustom::LocalizeType::Button));
  EXPECT_NE(label->text(), "343") << "the key has a row";
}

TEST_F(TouchComponentsTest, TheFingerTrailBurstsOnlyForASingleFingerInTheStageSelectScene) {
  auto make = [] {
    engine::CreationBatch batch;
    auto* go = engine::GameObject::Create("TouchParticle");
    auto* trail = go->AddComponent<TouchParticle>();
    trail->particle = engine::GameObject::Create("Burst")->AddComponent<engine::ParticleSystem>();
    // Off, so that isPlaying can turn true only because the trail started the burst.
    trail->particle->playOnAwake = false;
    trail->particle->startLifetime = 2;
    auto* base = engine::GameObject::Create("Trail", &go->transform());
    trail->particleBase = base->AddComponent<engine::ParticleSystem>();
    trail->particleBase->playOnAwake = false;
    trail->particleBase->startLifetime = 2;
    trail->move = engine::GameObject::Create("Move");
    return trail;
  };
  TouchParticle* trail = make();
  Step();
  engine::InputDevice::TouchDown(0, {100, 100});
  Step();
  EXPECT_FALSE(trail->particle->isPlaying()) << "idle outside the stage-select scene";
  engine::InputDevice::TouchUp(0);
  Step();

  engine::Scenes::LoadScene("StageSelect000");
  Step();
  // The trail made in Title does not carry over the load, so a new one is built before the pointer
  // is used again.
  trail = make();
  Step();
  ASSERT_EQ(trail->particleList.size(), 20u);
  EXPECT_EQ(trail->particleList[0]->name(), "Particle_0");
  EXPECT_EQ(trail->particleList[19]->name(), "Particle_19");
  // The lifetime of 2 seconds spread over the 20 copies gives 0.1 seconds for each.
  EXPECT_FLOAT_EQ(trail->particleChangeTime, 0.1f);
  engine::InputDevice::TouchDown(0, {100, 100});
  engine::InputDevice::TouchDown(1, {200, 100});
  Step();
  EXPECT_FALSE(trail->particle->isPlaying()) << "two fingers together: no burst";
  // Both fingers are lifted and a frame is run, so that the next touch counts as a single one.
  engine::InputDevice::TouchUp(0);
  engine::InputDevice::TouchUp(1);
  Step();
  engine::InputDevice::TouchDown(0, {100, 100});
  Step();
  EXPECT_TRUE(trail->particle->isPlaying());
  // Half of the 2 second lifetime is 1 second; the other 0.25 seconds leave room for changes of
  // 0.1 seconds, so the index has moved on from 0.
  StepSeconds(1.25f);  // half the lifetime, then the trail starts
  EXPECT_GT(trail->index, 0);
}

}  // namespace
