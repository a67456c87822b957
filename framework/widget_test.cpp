/*
 * Tests the widget companions and both sprite animations by building small objects, stepping the
 * engine and comparing what the widgets then hold. Companion tests mostly use the default frame
 * time and call editor steps directly, since stepping does not run them. Animation tests pass
 * frame times that divide the periods exactly, so the frame on which a name changes is fixed and
 * whole name sequences can be compared. Setup that a component reads when it starts is done inside
 * a CreationBatch, before the first step.
 */
#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "framework/widget_companions.h"
#include "framework/widget_sprite_animation.h"
#include "testing/engine_fixture.h"

namespace widget_test {

using engine::Vector2;
using engine::Vector3;
using engine::ui::Label;
using engine::ui::Pivot;
using engine::ui::SpriteWidget;

class WidgetCompanionTest : public testkit::EngineTest {
 protected:
  // Puts the component on a new object of its own. Components that must share an object are added
  // through gameObject(), which matters where a companion looks up its neighbours.
  template <class T>
  static T* Make(const std::string& name = "Widget") {
    return engine::GameObject::Create(name)->AddComponent<T>();
  }
};

TEST_F(WidgetCompanionTest, ButtonRunsOnlyWhatIsSet) {
  auto* b = Make<WidgetButton>();
  std::vector<std::string> got;
  b->stringValue = "s";
  b->intValue = 4;
  b->clickActionString = [&](const std::string& v) { got.push_back("string " + v); };
  b->clickCallMethod = Velkor::CallMethod(nullptr, "Nothing");  // no target: skipped
  // Goes by name through GetMethods, unlike the direct call further down, so the method table is
  // tested too. Of the four kinds of action, just the string one produces an entry here.
  b->gameObject()->SendMessage("OnClick");
  EXPECT_EQ(got, std::vector<std::string>{"string s"});
  b->clickAction = [&] { got.push_back("plain"); };
  b->clickActionInt = [&](int v) { got.push_back("int " + std::to_string(v)); };
  b->OnClick();
  // The first entry is left from the earlier click. The second click adds the plain, int and
  // string results in the order OnClick runs them.
  EXPECT_EQ(got, (std::vector<std::string>{"string s", "plain", "int 4", "string s"}));

  b->background = b->gameObject()->AddComponent<SpriteWidget>();
  b->targetCollider = b->gameObject()->AddComponent<engine::BoxCollider>();
  b->Off();  // no label: skipped
  EXPECT_FALSE(b->targetCollider->enabled());
  EXPECT_EQ(b->background->color, engine::Color(0.5f, 0.5f, 0.5f, 1));
  b->On();
  EXPECT_TRUE(b->targetCollider->enabled());
  EXPECT_EQ(b->background->color, engine::Color(1, 1, 1, 1));
}

TEST_F(WidgetCompanionTest, LabelColliderPerPivot) {
  auto* label = Make<Label>("Label");
  label->overflowMethod = Label::Overflow::ResizeFreely;
  label->set_text("Collider");
  auto* box = label->gameObject()->AddComponent<engine::BoxCollider>();
  // Depth 7 and centre z 3 are values the fit would not produce itself, so finding them later
  // shows that z was left untouched.
  box->size = {1, 1, 7};
  box->center = {0, 0, 3};
  auto* fit = label->gameObject()->AddComponent<WidgetLabelCollider>();
  fit->targetLabel = label;
  fit->targetCollider = box;
  const Vector2 p = label->printedSize();
  // With a width of 0, the expected x centres would all be 0 and could not tell the pivots apart.
  ASSERT_GT(p.x, 0);
  struct Case {
    Pivot pivot;
    // Multiplied by half the printed size below: TopLeft's (1, -1) means half a width to the right
    // and half a height down.
    float cx, cy;  // in half widths and heights
  };
  const Case cases[] = {
      {Pivot::TopLeft, 1, -1},   {Pivot::Top, 0, -1},   {Pivot::TopRight, -1, -1},
      {Pivot::Left, 1, 0},       {Pivot::Center, 0, 0}, {Pivot::Right, -1, 0},
      {Pivot::BottomLeft, 1, 1}, {Pivot::Bottom, 0, 1}, {Pivot::BottomRight, -1, 1}};
  for (const Case& c : cases) {
    // Each pivot differs from the one before it, so Update sees a change and refits in every
    // round.
    label->pivot = c.pivot;
    Step();  // the pivot changed: refitted
    EXPECT_EQ(box->size, Vector3(p.x, p.y, 7)) << int(c.pivot);
    EXPECT_EQ(box->center, Vector3(c.cx * p.x / 2, c.cy * p.y / 2, 3)) << int(c.pivot);
  }
  // Spoils the size by hand. A component that refitted every frame would restore it, so the zeros
  // must survive the step.
  box->size = {0, 0, 7};
  Step();  // nothing changed: not refitted
  EXPECT_EQ(box->size, Vector3(0, 0, 7));
  // The pivot stays the same here, so the text alone has to trigger the refit.
  label->set_text("Longer text");
  Step();
  EXPECT_EQ(box->size.x, label->printedSize().x);
}

TEST_F(WidgetCompanionTest, SizesFollowSpritesByRate) {
  auto* sprite = Make<SpriteWidget>("Sprite");
  sprite->SetDimensions(200, 80);
  auto* label = sprite->gameObject()->AddComponent<Label>();
  auto* dims = sprite->gameObject()->AddComponent<WidgetLabelDimensionsWithSprite>();
  dims->rate = {1, 0.5f};
  dims->EditorStart();
  // Already in proportion: (200, 40) divided by (1, 0.5) is (200, 80), the sprite's size, so the
  // editor step must leave it.
  label->SetDimensions(200, 40);
  dims->EditorUpdate();
  EXPECT_EQ(label->width(), 200);
  EXPECT_EQ(label->height(), 40);
  // Now (10, 10) divided by the rate is (10, 20), which differs from (200, 80). The label is set
  // to 1 x 200 by 0.5 x 80, that is 200 x 40.
  label->SetDimensions(10, 10);
  dims->EditorUpdate();
  EXPECT_EQ(label->height(), 40);
  EXPECT_EQ(label->width(), 200);
  label->SetDimensions(10, 10);
  Step(3);  // an editor step: play leaves it alone
  EXPECT_EQ(label->width(), 10);

  auto* target = Make<SpriteWidget>("Target");
  auto* link = target->gameObject()->AddComponent<WidgetSpriteLinkScale>();
  link->origin = sprite;
  // Fills `target` with the sprite on the link's own object; `origin` was set by hand because it
  // lives on another object.
  link->EditorStart();
  link->rate = {0.5f, 1};
  Step();
  EXPECT_EQ(target->width(), 100);  // editor only by default
  // LateUpdate now calls Link, which sizes the target to 0.5 x 200 = 100 by 1 x 80 = 80.
  link->editor = false;
  Step();
  EXPECT_EQ(target->width(), 100);
  EXPECT_EQ(target->height(), 80);
}

TEST_F(WidgetCompanionTest, SpriteColliderFitsTheDrawingRectangle) {
  auto* sprite = Make<SpriteWidget>("Sprite");
  sprite->SetDimensions(40, 20);
  // With this pivot the drawing rectangle runs from (0, 0) to (40, 20), so its centre is (20, 10).
  sprite->pivot = Pivot::BottomLeft;
  auto* box = sprite->gameObject()->AddComponent<engine::BoxCollider>();
  box->size = {1, 1, 5};
  auto* fit = sprite->gameObject()->AddComponent<WidgetSpriteCollider>();
  fit->EditorStart();
  // Doubles the width to 80 while the centre stays at (20, 10), since the rate applies to the size
  // alone. Depth 5 is kept.
  fit->rate = {2, 1};
  Step();
  EXPECT_EQ(box->center, Vector3(20, 10, 0));
  EXPECT_EQ(box->size, Vector3(80, 20, 5));
  fit->editor = true;
  // A pivot change would normally cause a refit, but `editor` makes Fit return before it compares
  // anything.
  sprite->pivot = Pivot::Center;
  Step();
  EXPECT_EQ(box->center, Vector3(20, 10, 0));  // editor set: nothing
}

TEST_F(WidgetCompanionTest, LocalizationToggleMirrorAndSpinner) {
  auto* label = Make<Label>("Label");
  auto* loc = label->gameObject()->AddComponent<WidgetLabelLocalization>();
  // Takes the label from the same object; without it Set would store the country and show nothing.
  loc->EditorReset();
  loc->jp = "はい";
  loc->us = "Yes";
  // Changes this component alone. The shared country is still JP, which is why enabling it again
  // brings back the Japanese text.
  loc->Set(Velkor::CountryCode::US);
  EXPECT_EQ(label->text(), "Yes");
  loc->set_enabled(false);
  loc->set_enabled(true);  // running scenes show the class-wide country
  EXPECT_EQ(label->text(), "はい");

  auto* toggle = Make<WidgetToggleSprite>("Toggle");
  auto* sprite = toggle->gameObject()->AddComponent<SpriteWidget>();
  toggle->target = sprite;
  toggle->on = "on";
  toggle->off = "off";
  sprite->set_spriteName("on");
  toggle->OnClick();
  EXPECT_EQ(sprite->spriteName(), "off");
  // A name that is neither `on` nor `off` must survive the click.
  sprite->set_spriteName("third");
  toggle->OnClick();
  EXPECT_EQ(sprite->spriteName(), "third");

  auto* erase = label->gameObject()->AddComponent<LabelEraseNewLine>();
  // The localization component on this object does not interfere, because it writes the text when
  // set or enabled, not on each frame.
  label->set_text("a\nb\n");
  Step();
  EXPECT_EQ(label->text(), "ab");
  (void)erase;

  auto* spin = Make<ProgressBar>("Spinner");
  Step(15);  // a quarter second at -1 turn a second
  EXPECT_NEAR(spin->transform().eulerAngles().z, 270, 0.1);
  // Stop holds the angle at 270. After ReStart another quarter second takes off 90 more degrees,
  // from 270 to 180, so the turn continues and does not begin again at 0.
  spin->Stop();
  Step(15);
  EXPECT_NEAR(spin->transform().eulerAngles().z, 270, 0.1);
  spin->ReStart();
  Step(15);
  EXPECT_NEAR(spin->transform().eulerAngles().z, 180, 0.1);
}

TEST_F(WidgetCompanionTest, RenderFrontAndEnabledToggle) {
  auto* sprite = Make<SpriteWidget>("Sprite");
  sprite->sharedMaterial = std::make_shared<engine::Material>();
  // No renderer is assigned: OnEnable has to find the sprite as the Renderer on the same object.
  // The material is set beforehand because Update skips a renderer without one.
  sprite->gameObject()->AddComponent<WidgetRenderFront>();
  Step();
  EXPECT_EQ(sprite->sharedMaterial->renderQueue, WidgetRenderFront::RenderQueue);

  auto* toggle = Make<WidgetButtonEnabled>("Toggle");
  toggle->OnClick();  // no target: nothing
  toggle->target = sprite;
  // `_enabled` keeps its default of false, so the click disables the sprite.
  toggle->OnClick();
  EXPECT_FALSE(sprite->enabled());
}

// One sprite animated by a WidgetSpriteAnimation, frames stepped 1/8 s.
class WidgetSpriteAnimationTest : public testkit::EngineTest {
 protected:
  // Both 0.125 and the period of 0.25 are exact in binary, so two steps add up to exactly one
  // period and the comparison in Update cannot miss by rounding.
  static constexpr float kDt = 0.125f;
  WidgetSpriteAnimation* anim = nullptr;
  SpriteWidget* sprite = nullptr;
  std::vector<std::string> shown;

  using Pattern = WidgetSpriteAnimation::Pattern;
  // The name serves as both pattern name and frame prefix, so P("walk", 3) shows walk1 to walk3.
  static Pattern P(const char* name, int frames, bool roop = false) {
    Pattern p;
    p.patternName = name;
    p.spriteName = name;
    p.animationCount = frames;
    p.animationSpeed = 0.25f;
    p.roop = roop;
    return p;
  }
  void Build(std::vector<std::optional<Pattern>> patterns, const char* init, bool order,
             bool roop) {
    // Stays open until the function returns. Start reads `initAnimation` and `patternList`, so
    // they have to be filled before it runs.
    engine::CreationBatch batch;
    engine::GameObject* obj = engine::GameObject::Create("Anim");
    sprite = obj->AddComponent<SpriteWidget>();
    anim = obj->AddComponent<WidgetSpriteAnimation>();
    anim->sprite = sprite;
    anim->patternList = std::move(patterns);
    anim->initAnimation = init;
    anim->order = order;
    anim->roop = roop;
    anim->play = true;
  }
  // The sprite's name after each of n frames.
  std::vector<std::string> Run(int n) {
    std::vector<std::string> names;
    for (int i = 0; i < n; ++i) {
      Step(1, kDt);
      names.push_back(sprite->spriteName());
    }
    return names;
  }
};

TEST_F(WidgetSpriteAnimationTest, Sequences) {
  using Names = std::vector<std::string>;
  struct Case {
    const char* name;
    std::vector<std::optional<Pattern>> patterns;
    const char* init;
    bool order, roop;
    // The first frame counts 1/8 s and still shows frame 1, so changes fall on frames 2, 4, 6 and
    // so on. For A then B: A2 on frame 2, B1 on 4, B2 on 6, and on frame 8 the sequence either
    // ends or, with `roop`, returns to A1.
    Names expected;  // after each frame of 1/8 s, periods of 1/4 s
  };
  const Case cases[] = {
      {"looping pattern",
       {P("walk", 3, true)},
       "walk",
       false,
       false,
       {"walk1", "walk2", "walk2", "walk3", "walk3", "walk1", "walk1", "walk2"}},
      {"neither looping nor ordered holds its last frame",
       {P("jump", 2)},
       "jump",
       false,
       false,
       {"jump1", "jump2", "jump2", "jump2", "jump2", "jump2"}},
      {"ordered A then B ends on B2",
       {P("A", 2), P("B", 2)},
       "A",
       true,
       false,
       {"A1", "A2", "A2", "B1", "B1", "B2", "B2", "B2", "B2"}},
      {"ordered with roop starts again from A",
       {P("A", 2), P("B", 2)},
       "A",
       true,
       true,
       {"A1", "A2", "A2", "B1", "B1", "B2", "B2", "A1", "A1", "A2"}},
      {"absent entry between patterns is skipped by name",
       {std::nullopt, P("C", 2, true)},
       "C",
       false,
       false,
       {"C1", "C2", "C2", "C1"}},
      {"unknown first pattern stays still", {P("A", 2)}, "nope", false, false, {"", "", ""}},
  };
  for (const Case& c : cases) {
    // Every case begins after a reset, and Build then points `sprite` and `anim` at new objects.
    engine::Engine::Reset();
    Build(c.patterns, c.init, c.order, c.roop);
    EXPECT_EQ(Run(static_cast<int>(c.expected.size())), c.expected) << c.name;
  }
}

TEST_F(WidgetSpriteAnimationTest, OrderedEndNotifiesOnce) {
  // Records messages in order of arrival. Both handlers must be in the method table, since the
  // animation knows them by name only.
  struct Target : engine::Behaviour {
    std::vector<std::string> got;
    void AEnd() { got.push_back("A end"); }
    void AllEnd() { got.push_back("all end"); }
    const engine::MethodTable* GetMethods() const override {
      static const engine::MethodTable t(
          Behaviour::GetMethods(),
          {engine::Method("AEnd", &Target::AEnd), engine::Method("AllEnd", &Target::AllEnd)});
      return &t;
    }
  };
  auto* target = engine::GameObject::Create("Target")->AddComponent<Target>();
  // Pattern A has its own message, while B has none, so B's end is reported through the
  // component's callback and message alone.
  Pattern a = P("A", 2);
  a.finishSceneObject = target->gameObject();
  a.finishSendMessage = "AEnd";
  Build({a, P("B", 2)}, "A", true, false);
  int finished = 0;
  // Set after Build, which is early enough because the callback is read when the sequence ends.
  anim->finish = [&] { ++finished; };
  anim->finishSceneObject = target->gameObject();
  anim->finishSendMessage = "AllEnd";
  // A ends on frame 4 and B on frame 8. The remaining four frames would report the end again if
  // `play` were still on.
  Run(12);
  EXPECT_EQ(target->got, (std::vector<std::string>{"A end", "all end"}));
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(anim->play);
  EXPECT_EQ(sprite->spriteName(), "B2");
}

TEST_F(WidgetSpriteAnimationTest, ControlsAndRandomStart) {
  Build({P("walk", 4, true)}, "walk", false, false);
  // Two frames make one period, so walk2 has just appeared with its time back at 0.
  Run(2);
  ASSERT_EQ(sprite->spriteName(), "walk2");
  anim->Pause();
  // Four frames are two periods; without the pause the sprite would reach walk4.
  Run(4);
  EXPECT_EQ(sprite->spriteName(), "walk2");
  anim->Stop();
  EXPECT_EQ(sprite->spriteName(), "walk2");  // kept until it advances
  // Clears both the pause and the stop. Stop had set the frame index to 0, so one period later
  // walk2 is shown again; had the index been kept, it would be walk3.
  anim->Play();
  Run(2);
  EXPECT_EQ(sprite->spriteName(), "walk2");  // restarted from frame 1
  // An unknown name returns 0 without switching pattern or resetting the frame, so the index
  // checked in the loop below is still 1.
  EXPECT_EQ(anim->ChangeAnimation("other"), 0);
  // Repeated draws test the bounds of the range. No step runs in between, so a changed frame index
  // could come only from the call itself.
  for (int i = 0; i < 50; ++i) {
    anim->SetRandomAnimationSpeed();
    EXPECT_GE(anim->animationSpeed, 0);
    EXPECT_LE(anim->animationSpeed, 0.25f);
    EXPECT_EQ(anim->animationCount, 1);  // never advances by itself
  }
}

TEST_F(WidgetSpriteAnimationTest, SimpleAnimationSkipsAbsentEntries) {
  using Status = WidgetSpriteSimpleAnimation::Status;
  for (bool roop : {true, false}) {
    engine::Engine::Reset();
    engine::GameObject* obj = engine::GameObject::Create("Simple");
    auto* s = obj->AddComponent<SpriteWidget>();
    WidgetSpriteSimpleAnimation* simple = nullptr;
    {
      // In a block of its own, so the batch closes before stepping begins. Init picks the first
      // entry from `statusList`, which must be filled by then.
      engine::CreationBatch batch;
      simple = obj->AddComponent<WidgetSpriteSimpleAnimation>();
      simple->sprite = s;
      simple->statusList = {Status{0.5f, "a", 0}, std::nullopt, Status{0.5f, "c", 0}};
      simple->play = true;
      simple->roop = roop;
    }
    std::vector<std::string> names;
    for (int i = 0; i < 8; ++i) {
      // Two steps of 0.25 use up an entry's 0.5 seconds, so changes fall on steps 2, 4, 6 and 8.
      // The index goes from 0 to 2 over the absent entry; then it wraps to 0 with `roop`, or stays
      // on "c" without it.
      Step(1, 0.25f);
      names.push_back(s->spriteName());
    }
    const std::vector<std::string> expected =
        roop ? std::vector<std::string>{"a", "c", "c", "a", "a", "c", "c", "a"}
             : std::vector<std::string>{"a", "c", "c", "c", "c", "c", "c", "c"};
    EXPECT_EQ(names, expected) << roop;
  }
}

}  // namespace widget_test
