// The screen audit on small scenes: each fault reported once, under its
// kind, and a clean screen reported clean.

#include "app/screen_audit.h"

#include <gtest/gtest.h>

#include "app/caption_language.h"
#include "engine/physics/collider2d.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/text_input.h"
#include "engine/ui/texture_widget.h"
#include "engine/ui/ui_root.h"
#include "shell/dialog_widgets.h"
#include "shell/localization_custom.h"
#include "shell/message_window.h"
#include "shell/touch_message.h"
#include "shell/ui_localize_custom.h"
#include "testing/engine_fixture.h"
#include "town/tutorial_mask.h"

namespace {

using engine::GameObject;
using engine::ui::Label;

class ScreenAuditTest : public testkit::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    LocalizationCustom::SetLanguage("Japanese", LocalizationCustom::LocalizeType::Normal);
    root = engine::ui::UiRoot::Create()->gameObject();
  }

  // A box with a caption that does something when tapped.
  GameObject* Button(const std::string& name, engine::Vector3 at, int depth = 10) {
    auto* box = engine::ui::SolidBox(root, name, {0.5f, 0.3f, 0.2f, 1}, 160, 60);
    box->depth = depth;
    box->transform().set_localPosition(at);
    engine::ui::FitCollider(box);
    box->gameObject()->AddComponent<engine::ui::Button>()->onClick.push_back(
        engine::ui::Callback([] {}));
    Text(box->gameObject(), "Caption", "はじめる", depth + 1);
    return box->gameObject();
  }

  Label* Text(GameObject* parent, const std::string& name, const std::string& text, int depth,
              int w = 140, int h = 30) {
    auto* label = engine::ui::AddChild<Label>(parent, name);
    label->SetDimensions(w, h);
    label->fontSize = 20;
    label->alignment = engine::ui::Alignment::Center;
    label->depth = depth;
    label->set_text(text);
    return label;
  }

  std::vector<AuditFinding> Audit() {
    Step();
    return AuditScreen();
  }

  GameObject* root = nullptr;
};

std::vector<std::string> Kinds(const std::vector<AuditFinding>& findings) {
  std::vector<std::string> kinds;
  for (const AuditFinding& f : findings) kinds.push_back(f.kind + " " + f.detail);
  return kinds;
}

TEST_F(ScreenAuditTest, ACleanScreenHasNoFinding) {
  Button("PlayButton", {0, -100, 0});
  Button("BackButton", {0, -200, 0});
  Text(root, "Title", "ステージ 12", 5, 200, 40)->transform().set_localPosition({0, 200, 0});
  EXPECT_EQ(Kinds(Audit()), std::vector<std::string>{});
}

// A text field drawn as a button with no click list: its tap selects it.
TEST_F(ScreenAuditTest, ATextFieldIsNoDeadButton) {
  GameObject* field = Button("NameInput", {0, 0, 0});
  field->GetComponent<engine::ui::Button>()->onClick.clear();
  field->AddComponent<engine::ui::TextInput>();
  EXPECT_EQ(Kinds(Audit()), std::vector<std::string>{});
}

TEST_F(ScreenAuditTest, EachFaultIsReportedOnceUnderItsKind) {
  // Covered: a box drawn over a button's centre takes its tap.
  Button("PlayButton", {0, -100, 0});
  auto* cover = engine::ui::SolidBox(root, "Banner", {1, 1, 1, 1}, 60, 60);
  cover->depth = 20;
  cover->transform().set_localPosition({0, -100, 0});
  engine::ui::FitCollider(cover);
  // Dead: a button with nothing on its click list.
  GameObject* dead = Button("ShopButton", {0, 100, 0});
  dead->GetComponent<engine::ui::Button>()->onClick.clear();
  // Text: three lines in a box of one.
  Text(root, "Note", "ながいながいながいながいながいせつめい", 5, 100, 30)
      ->transform()
      .set_localPosition({0, 250, 0});
  // Language: an English caption on a Japanese screen.
  Text(root, "Heading", "Play", 5)->transform().set_localPosition({0, -300, 0});

  const std::vector<AuditFinding> found = Audit();
  ASSERT_EQ(found.size(), 4u) << testing::PrintToString(Kinds(found));
  std::map<std::string, std::string> byKind;
  for (const AuditFinding& f : found) byKind[f.kind] = f.detail;
  EXPECT_TRUE(byKind["covered"].starts_with("UI Root/PlayButton ")) << byKind["covered"];
  EXPECT_NE(byKind["covered"].find("by UI Root/Banner"), std::string::npos) << byKind["covered"];
  EXPECT_TRUE(byKind["dead"].starts_with("UI Root/ShopButton ")) << byKind["dead"];
  EXPECT_TRUE(byKind["text"].starts_with("UI Root/Note ")) << byKind["text"];
  EXPECT_TRUE(byKind["language"].starts_with("UI Root/Heading ")) << byKind["language"];
  EXPECT_TRUE(byKind["language"].ends_with(": Play")) << byKind["language"];
}

TEST_F(ScreenAuditTest, WhatLeavesTheFrameIsOffScreen) {
  Button("HeaderButton", {0, 390, 0});  // its top half above the frame
  const std::vector<AuditFinding> found = Audit();
  ASSERT_FALSE(found.empty());
  for (const AuditFinding& f : found) EXPECT_EQ(f.kind, "off-screen") << f.detail;
  EXPECT_TRUE(found.front().detail.starts_with("UI Root/HeaderButton ")) << found.front().detail;
}

TEST_F(ScreenAuditTest, WhatItsCameraCutsOffIsNotAudited) {
  // A list's camera draws the middle half of the frame: a row scrolled far
  // out of it is not drawn, a row inside it is audited.
  root->GetComponent<engine::ui::UiRoot>()->camera()->rect = {0, 0.25f, 1, 0.5f};
  Text(root, "FarRow", "Far row", 5)->transform().set_localPosition({0, 1200, 0});
  Text(root, "ShownRow", "Play", 5)->transform().set_localPosition({0, -100, 0});
  const std::vector<AuditFinding> found = Audit();
  ASSERT_EQ(found.size(), 1u) << testing::PrintToString(Kinds(found));
  EXPECT_EQ(found[0].kind, "language");
  EXPECT_TRUE(found[0].detail.starts_with("UI Root/ShownRow ")) << found[0].detail;
}

TEST_F(ScreenAuditTest, AButtonBehindAWindowsFilterIsNotCovered) {
  Button("PlayButton", {0, -100, 0});
  auto* filter = engine::ui::SolidBox(root, "Filter", {0, 0, 0, 0.5f}, 2000, 2000);
  filter->depth = 50;
  engine::ui::FitCollider(filter);
  Button("OkButton", {0, 100, 0}, 60);
  EXPECT_EQ(Kinds(Audit()), std::vector<std::string>{});
}

TEST_F(ScreenAuditTest, WhatAnOpenWindowHidesIsNotAuditedAndAnEmptyTitleBarIs) {
  // An English caption under the window's frame: the player cannot see it.
  Text(root, "Hidden", "Play", 5)->transform().set_localPosition({0, 0, 0});
  MessageWindow* window = dialog_widgets::Window(root, "SettingWindow", 400, 500, 40);
  window->openFlag(true);
  Step(60);
  EXPECT_EQ(Kinds(Audit()), std::vector<std::string>{});  // no title, and no bar for it

  // A bar of the window's own drawn under the empty title.
  auto* bar = engine::ui::SolidBox(window->window.get(), "Header", {0.5f, 0.3f, 0.2f, 1}, 400, 50);
  bar->depth = 41;
  bar->transform().set_localPosition({0, 225, 0});
  const std::vector<AuditFinding> found = Audit();
  ASSERT_EQ(found.size(), 1u) << testing::PrintToString(Kinds(found));
  EXPECT_EQ(found[0].kind, "text");
  EXPECT_EQ(found[0].detail, "UI Root/SettingWindow has no title on its title bar");

  window->titleLabel->set_text("せってい");
  EXPECT_EQ(Kinds(Audit()), std::vector<std::string>{});
}

// The window's own button and note drawn before its frame lie under it.
TEST_F(ScreenAuditTest, AWindowsOwnButtonAndTextUnderItsFrameAreCovered) {
  MessageWindow* window = dialog_widgets::Window(root, "BuyWindow", 380, 420, 40);
  window->titleLabel->set_text("ライフ回復");
  window->openFlag(true);
  Step(60);
  auto* ok = engine::ui::SolidBox(window->window.get(), "OkButton", {0.5f, 0.3f, 0.2f, 1}, 140, 50);
  ok->depth = 30;
  ok->transform().set_localPosition({0, -140, 0});
  engine::ui::FitCollider(ok);
  ok->gameObject()->AddComponent<engine::ui::Button>()->onClick.push_back(
      engine::ui::Callback([] {}));
  Text(window->window.get(), "Note", "ライフを5回復するよ", 30)
      ->transform()
      .set_localPosition({0, 60, 0});
  EXPECT_EQ(Kinds(Audit()),
            (std::vector<std::string>{"covered UI Root/BuyWindow/Window/OkButton under the frame "
                                      "of UI Root/BuyWindow",
                                      "covered UI Root/BuyWindow/Window/Note under the frame of "
                                      "UI Root/BuyWindow"}));
  ok->depth = 46;
  window->window->transform().Find("Note")->gameObject()->GetComponent<Label>()->depth = 46;
  EXPECT_EQ(Kinds(Audit()), std::vector<std::string>{});
}

// A pet of the town, taking the town camera's touches.
class Pet : public engine::Behaviour {
 public:
  void TouchEventDown() {}
  const engine::MethodTable* GetMethods() const override {
    static const engine::MethodTable table(
        Behaviour::GetMethods(), {engine::Method("TouchEventDown", &Pet::TouchEventDown)});
    return &table;
  }
};

// A touch relay that passes the tap to nothing does nothing; one that
// reaches a handler does.
TEST_F(ScreenAuditTest, ATouchRelayThatSendsNothingIsDead) {
  auto* plus = engine::ui::SolidBox(root, "PlusButton", {0.5f, 0.3f, 0.2f, 1}, 60, 60);
  plus->depth = 10;
  engine::ui::FitCollider(plus);
  auto* relay = plus->gameObject()->AddComponent<TouchMessage>();
  std::vector<AuditFinding> found = Audit();
  ASSERT_EQ(found.size(), 1u) << testing::PrintToString(Kinds(found));
  EXPECT_EQ(found[0].kind, "dead");
  relay->sendObjects.emplace_back(root, "NoSuchMethod", "");
  EXPECT_EQ(Audit().size(), 1u) << "a target that does not answer the method";
  GameObject* shop = GameObject::Create("Shop");
  shop->AddComponent<Pet>();
  relay->sendObjects.emplace_back(shop, "TouchEventDown", "");
  EXPECT_EQ(Kinds(Audit()), std::vector<std::string>{});
}

TEST_F(ScreenAuditTest, APetWhoseTapAnUndrawnWidgetTakesIsCovered) {
  GameObject* camObject = GameObject::Create("Main Camera");
  camObject->transform().set_localPosition({0, 0, -10});
  camObject->AddComponent<engine::Camera>()->cullingMask = engine::ui::kWorldCullingMask;
  GameObject* pet = GameObject::Create("Hamster");
  pet->AddComponent<engine::BoxCollider2D>()->size = {1, 1};
  pet->AddComponent<Pet>();
  EXPECT_EQ(Kinds(Audit()), std::vector<std::string>{});

  // A clear box over the town's middle: drawn at no alpha, it still takes taps.
  auto* glass = engine::ui::SolidBox(root, "Glass", {1, 1, 1, 0}, 100, 100);
  engine::ui::FitCollider(glass);
  EXPECT_EQ(Kinds(Audit()),
            std::vector<std::string>{"covered Hamster in the world by UI Root/Glass"});

  // Drawn, the box hides the pet: the player sees the box, not the pet.
  glass->color.a = 1;
  EXPECT_EQ(Kinds(Audit()), std::vector<std::string>{});
}

TEST_F(ScreenAuditTest, TextsThatOverlapAreReported) {
  Text(root, "Coins", "コイン 120", 5)->transform().set_localPosition({0, 0, 0});
  Text(root, "Loading", "よみこみちゅう", 5)->transform().set_localPosition({20, 5, 0});
  const std::vector<AuditFinding> found = Audit();
  ASSERT_EQ(found.size(), 1u) << testing::PrintToString(Kinds(found));
  EXPECT_EQ(found[0].kind, "text");
  EXPECT_NE(found[0].detail.find("overlaps"), std::string::npos) << found[0].detail;
}

// A text with an opaque picture drawn over its centre is one the player
// can't read; a see-through one over it, or one drawn under it, hides
// nothing, and a page named as one that opens over its window may.
TEST_F(ScreenAuditTest, ATextUnderAnOpaquePictureIsCovered) {
  struct Case {
    const char* name;
    const char* box;
    float alpha;
    int boxDepth;
    const char* found;
  };
  const Case cases[] = {
      {"an opaque box over it", "Badge", 1, 20,
       "covered UI Root/Case/Price \"コイン 120\" under UI Root/Case/Badge"},
      {"a see-through box over it", "Badge", 0.5f, 20, nullptr},
      {"an opaque box under it", "Badge", 1, 1, nullptr},
      {"the ready window's help page over it", "PaperTutorial", 1, 20, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject* parent = engine::ui::CreateChild(root, "Case");
    Text(parent, "Price", "コイン 120", 5);
    engine::ui::SolidBox(parent, c.box, {0.9f, 0.8f, 0.2f, c.alpha}, 60, 40)->depth = c.boxDepth;
    const std::vector<std::string> expected =
        c.found ? std::vector<std::string>{c.found} : std::vector<std::string>{};
    EXPECT_EQ(Kinds(Audit()), expected);
    engine::DestroyImmediate(parent);
    Step();
  }
}

// The tutorial's mask is a touch filter: what lies under it, on the screen
// or half off it, is not audited, but the control it leaves free is.
TEST_F(ScreenAuditTest, UnderAnOpenTutorialMaskOnlyTheFreeControlIsAudited) {
  GameObject* finish = Button("FinishButton", {0, -100, 0});
  // A window sliding out over the frame's edge, and an English caption
  // beside the hole.
  GameObject* parked = Button("ShopCloseButton", {-240, 300, 0});
  Text(root, "Hint", "Tap", 5)->transform().set_localPosition({0, 200, 0});
  const std::vector<std::string> unmasked = Kinds(Audit());
  // The sliding button and its caption over the edge, the English caption.
  ASSERT_EQ(unmasked.size(), 3u) << testing::PrintToString(unmasked);

  auto* ui = root->GetComponent<engine::ui::UiRoot>();
  TutorialMask* mask = TutorialMask::Create(root, "Mask", ui->camera(), nullptr, 800);
  mask->target = [finish] { return finish; };
  mask->gameObject()->SetActive(true);
  EXPECT_EQ(Kinds(Audit()), std::vector<std::string>{});
  ASSERT_NE(parked, nullptr);

  // The free control is still a button the player must reach: a clear box
  // over it, above the mask, takes its tap.
  auto* box = engine::ui::SolidBox(root, "Message", {1, 1, 1, 0}, 400, 100);
  box->depth = 900;
  box->transform().set_localPosition({0, -100, 0});
  auto* panel = box->gameObject()->AddComponent<engine::ui::Panel>();
  panel->depth = 900;
  engine::ui::FitCollider(box);
  const std::vector<AuditFinding> found = Audit();
  ASSERT_EQ(found.size(), 1u) << testing::PrintToString(Kinds(found));
  EXPECT_EQ(found[0].kind, "covered");
  EXPECT_TRUE(found[0].detail.starts_with("UI Root/FinishButton ")) << found[0].detail;
}

// Close buttons are told by their name or by their caption. An open window
// that shows two of its own is one finding; one of a window opened over it
// is that window's.
TEST_F(ScreenAuditTest, AWindowThatShowsTwoCloseButtonsIsReportedOnce) {
  auto open = [&](GameObject* parent, const std::string& name, int w, int h, int depth,
                  const std::string& title) {
    MessageWindow* window = dialog_widgets::Window(parent, name, w, h, depth);
    window->titleLabel->set_text(title);
    window->openFlag(true);
    Step(60);
    return window;
  };
  auto button = [&](MessageWindow* in, const std::string& name, const std::string& caption, float y,
                    int depth) {
    GameObject* go = dialog_widgets::Button(in->window.get(), name, caption, 140, 50, depth);
    go->transform().set_localPosition({0, y, 0});
    go->GetComponent<engine::ui::Button>()->onClick.push_back(engine::ui::Callback([] {}));
    return go;
  };
  MessageWindow* shop = open(root, "ShopWindow", 380, 600, 40, "ショップ");
  button(shop, "CloseButton", "OK", -250, 50);
  EXPECT_EQ(Kinds(Audit()), std::vector<std::string>{});

  const std::string closeText =
      LocalizationCustom::Get("15", LocalizationCustom::LocalizeType::Normal);
  ASSERT_EQ(closeText, "とじる");
  struct Case {
    const char* name;
    std::string caption;
  } const seconds[] = {{"btn_close", ""}, {"BackButton", closeText}};
  for (const Case& c : seconds) {
    SCOPED_TRACE(c.name);
    GameObject* second = button(shop, c.name, c.caption, 150, 50);
    EXPECT_EQ(Kinds(Audit()),
              std::vector<std::string>{"close UI Root/ShopWindow shows 2 close buttons"});
    engine::Destroy(second);
    Step();
  }

  MessageWindow* confirm = open(root, "ConfirmWindow", 300, 200, 80, "かくにん");
  button(confirm, "CloseButton", closeText, -40, 90);
  EXPECT_EQ(Kinds(Audit()), std::vector<std::string>{});
}

// An open window with buttons of its own, none of which ends it, keeps the
// player: one finding. A close, an OK, a button that sends the window its
// close, or a notice that closes itself is a way out.
TEST_F(ScreenAuditTest, AWindowWithNoWayOutIsReportedOnce) {
  struct Case {
    const char* name;
    const char* second;       // a second button's name; nullptr for none
    std::string caption;      // its caption
    bool sendsClose = false;  // its click sends the window "Close"
    float autoClose = 0;
    bool reported;
  };
  const std::string ok =
      LocalizationCustom::Get("DialogOk", LocalizationCustom::LocalizeType::Normal);
  ASSERT_EQ(ok, "OK");
  const Case cases[] = {
      {"only a buy button", nullptr, "", false, 0, true},
      {"and a buy-more button", "MoreButton", "もっとかう", false, 0, true},
      {"and a close button", "CloseButton", "", false, 0, false},
      {"and an OK", "DoneButton", ok, false, 0, false},
      {"and a button that closes it", "PlateButton", "つぎへ", true, 0, false},
      {"closing itself", nullptr, "", false, 2.5f, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MessageWindow* window = dialog_widgets::Window(root, "SeedWindow", 380, 420, 40);
    window->titleLabel->set_text("たね");
    window->autoCloseTime = c.autoClose;
    window->openFlag(true);
    Step(60);
    GameObject* buy =
        dialog_widgets::Button(window->window.get(), "BuyButton", "かう", 140, 50, 50);
    buy->transform().set_localPosition({0, -140, 0});
    buy->GetComponent<engine::ui::Button>()->onClick.push_back(engine::ui::Callback([] {}));
    if (c.second) {
      GameObject* second =
          dialog_widgets::Button(window->window.get(), c.second, c.caption, 140, 50, 50);
      second->transform().set_localPosition({0, 0, 0});
      auto& onClick = second->GetComponent<engine::ui::Button>()->onClick;
      if (c.sendsClose)
        onClick.emplace_back(window->gameObject(), engine::MessageName("Close"));
      else
        onClick.push_back(engine::ui::Callback([] {}));
    }
    const std::vector<std::string> expected =
        c.reported ? std::vector<std::string>{"close UI Root/SeedWindow offers no way out: none "
                                              "of its " +
                                              std::string(c.second ? "2" : "1") +
                                              " buttons closes it"}
                   : std::vector<std::string>{};
    EXPECT_EQ(Kinds(Audit()), expected);
    engine::Destroy(window->gameObject());
    Step();
  }
}

// A window with nothing to tap is a notice, not a window that keeps the
// player; nor is one whose buttons a window opened over it hides, nor one
// the tutorial's mask leads through.
TEST_F(ScreenAuditTest, ANoticeOrAWindowUnderAnotherNeedsNoWayOut) {
  MessageWindow* notice = dialog_widgets::Window(root, "SavingWindow", 300, 160, 40);
  notice->titleLabel->set_text("セーブちゅう");
  notice->openFlag(true);
  Step(60);
  EXPECT_EQ(Kinds(Audit()), std::vector<std::string>{});

  GameObject* buy = dialog_widgets::Button(notice->window.get(), "BuyButton", "かう", 140, 50, 50);
  buy->transform().set_localPosition({0, -40, 0});
  buy->GetComponent<engine::ui::Button>()->onClick.push_back(engine::ui::Callback([] {}));
  MessageWindow* confirm = dialog_widgets::Window(root, "ConfirmWindow", 360, 400, 80);
  confirm->titleLabel->set_text("かくにん");
  confirm->openFlag(true);
  Step(60);
  GameObject* yes = dialog_widgets::Button(confirm->window.get(), "YesButton", "はい", 140, 50, 90);
  yes->transform().set_localPosition({0, -120, 0});
  yes->GetComponent<engine::ui::Button>()->onClick.push_back(engine::ui::Callback([] {}));
  EXPECT_EQ(Kinds(Audit()), std::vector<std::string>{});

  // The confirmation gone, the notice's buy button shows: no way out...
  confirm->openFlag(false);
  Step(60);
  EXPECT_EQ(Kinds(Audit()),
            std::vector<std::string>{
                "close UI Root/SavingWindow offers no way out: none of its 1 buttons closes it"});
  // ...unless the tutorial's mask leaves it as the one way on.
  auto* ui = root->GetComponent<engine::ui::UiRoot>();
  TutorialMask* mask = TutorialMask::Create(root, "Mask", ui->camera(), nullptr, 800);
  mask->target = [buy] { return buy; };
  mask->gameObject()->SetActive(true);
  EXPECT_EQ(Kinds(Audit()), std::vector<std::string>{});
}

// Body texts and button captions have languages of their own: English
// texts over Japanese buttons are no fault, a Japanese text among them is.
TEST_F(ScreenAuditTest, ButtonCaptionsAreJudgedByTheButtonLanguage) {
  LocalizationCustom::SetLanguage("English", LocalizationCustom::LocalizeType::Normal);
  LocalizationCustom::SetLanguage("Japanese", LocalizationCustom::LocalizeType::Button);
  Button("PlayButton", {0, -100, 0});  // captioned はじめる
  Text(root, "Heading", "Settings", 5)->transform().set_localPosition({0, 200, 0});
  // A text of the body slot, bound as such, on a button all the same.
  GameObject* row = Button("RowButton", {0, 100, 0});
  Label* bound = row->GetComponentInChildren<Label>();
  UILocalizeCustom::Bind(bound->gameObject(), "", LocalizationCustom::LocalizeType::Normal);
  Label* note = Text(root, "Note", "ステージ", 5);
  note->transform().set_localPosition({0, -250, 0});
  std::vector<std::string> found = Kinds(Audit());
  ASSERT_EQ(found.size(), 2u) << testing::PrintToString(found);
  EXPECT_TRUE(found[0].starts_with("language UI Root/RowButton/Caption ")) << found[0];
  EXPECT_TRUE(found[1].starts_with("language UI Root/Note ")) << found[1];
}

// The language rule alone: which word of a caption is foreign to a screen.
TEST(CaptionLanguage, ForeignWordsByLanguage) {
  struct Case {
    const char* text;
    const char* language;
    const char* foreign;  // nullptr: none
  } cases[] = {
      {"ステージ 12", "Japanese", nullptr},
      {"コイン ×3", "Japanese", nullptr},
      {"OK", "Japanese", nullptr},
      {"Lv.5", "Japanese", nullptr},
      {"x100", "Japanese", nullptr},
      {"x 540", "Japanese", nullptr},
      {"例：pelorin@gmail.com", "Japanese", nullptr},
      {"ID R100001", "Japanese", "ID"},
      {"Stage1", "Japanese", "Stage"},
      {"TOUCH TO START", "Japanese", "TOUCH"},
      {"[ff0000]More[-]", "Japanese", "More"},
      {"Ｐｌａｙ", "Japanese", "Ｐｌａｙ"},
      {"Stage 3", "English", nullptr},
      {"Stage 3 とじる", "English", "とじる"},
      {"ハムスター", "English", "ハムスター"},
      {"关闭", "Chinese", nullptr},
      {"关闭 とじる", "Chinese", "とじる"},
      {"Close", "Chinese", "Close"},
  };
  for (const Case& c : cases) {
    const std::optional<std::string> found = ForeignWord(c.text, c.language);
    if (c.foreign)
      EXPECT_EQ(found, std::optional<std::string>(c.foreign)) << c.text << " / " << c.language;
    else
      EXPECT_EQ(found, std::nullopt) << c.text << " / " << c.language;
  }
}

}  // namespace
