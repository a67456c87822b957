#include "shell/top_bar_scene.h"

#include <string>

#include "engine/render/particles.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/sprite_widget.h"
#include "engine/ui/texture_widget.h"
#include "engine/ui/ui_root.h"
#include "framework/analytics_manager.h"
#include "shell/button_animations.h"
#include "shell/font_fit.h"
#include "shell/header_links.h"
#include "shell/shell_links.h"
#include "shell/touch_message.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector3;
using engine::ui::AddChild;
using engine::ui::CreateChild;
using engine::ui::Label;
using engine::ui::SpriteWidget;

const Color kBarColor{0.36f, 0.22f, 0.12f, 0.92f};
const Color kText = Color::white();

GameObject* At(GameObject* go, Vector3 p) {
  go->transform().set_localPosition(p);
  return go;
}

Label* Text(GameObject* parent, const std::string& name, const std::string& text, int size,
            Vector3 p, int depth = 20) {
  auto* label = AddChild<Label>(parent, name);
  label->fontSize = size;
  label->depth = depth;
  label->color = kText;
  label->alignment = engine::ui::Alignment::Center;
  label->overflowMethod = Label::Overflow::ResizeFreely;
  label->set_text(text);
  At(label->gameObject(), p);
  return label;
}

// Keeps a counter inside the room between its icon and its "+": a count
// too wide for `width` at the counter's own size is drawn at the largest
// font size that fits.
class FitCounter : public engine::Behaviour {
 public:
  engine::Ref<Label> label;
  float width = 0;
  int fontSize = 0;
  void LateUpdate() override {
    if (!label || label->text() == fitted_) return;
    fitted_ = label->text();
    FitFontSize(*label, fontSize, 1, width);
  }

 private:
  std::string fitted_;
};

// A counter label drawn at most `room` wide.
Label* Counter(GameObject* parent, const std::string& name, Vector3 p, float room) {
  Label* label = Text(parent, name, "", 22, p);
  auto* fit = label->gameObject()->AddComponent<FitCounter>();
  fit->label = label;
  fit->width = room;
  fit->fontSize = label->fontSize;
  return label;
}

// A picture of the atlas, named after its sprite.
SpriteWidget* Picture(GameObject* parent, const std::string& sprite, int w, int h, Vector3 p,
                      int depth = 15) {
  auto* widget = AddChild<SpriteWidget>(parent, sprite);
  widget->set_spriteName(sprite);
  widget->SetDimensions(w, h);
  widget->depth = depth;
  At(widget->gameObject(), p);
  return widget;
}

// A button that sends `method` to `target` when clicked.
GameObject* Button(GameObject* parent, const std::string& sprite, int w, int h, Vector3 p,
                   GameObject* target, const std::string& method, const std::string& param = "") {
  SpriteWidget* face = Picture(parent, sprite, w, h, p);
  engine::ui::FitCollider(face);
  auto* touch = face->gameObject()->AddComponent<TouchMessage>();
  if (target) touch->sendObjects.emplace_back(target, method, param);
  return face->gameObject();
}

// A dialog of the shared window on its own object, closed at first, with a
// close button.
MessageWindow* Window(GameObject* parent, const std::string& name, const std::string& title) {
  GameObject* body = CreateChild(parent, name);
  body->AddComponent<engine::ui::Panel>()->depth = 40;
  auto* window = body->AddComponent<MessageWindow>();
  window->openTweenType = window->closeTweenType = MessageWindow::TweenType::Scale;
  window->window = body;
  body->SetActive(false);
  engine::ui::SolidBox(body, "Frame", {0.95f, 0.91f, 0.82f, 1}, 380, 420)->depth = 1;
  window->titleLabel = Text(body, "Title", title, 28, {0, 180, 0});
  window->titleLabel->color = {0.36f, 0.22f, 0.12f, 1};
  window->textMesh = Text(body, "Text", "", 22, {0, 20, 0});
  window->textMesh->color = {0.2f, 0.2f, 0.2f, 1};
  Button(body, "btn_close", 140, 50, {0, -160, 0}, body, "Close");
  return window;
}

// A help with one series on a paper, its page buttons and its end button.
HelpManager* Help(GameObject* parent, const std::string& name, const std::string& flagKey,
                  const std::string& spriteKey, int pages, const std::string& tabKey) {
  GameObject* go = CreateChild(parent, name);
  auto* help = go->AddComponent<HelpManager>();
  help->HelpFlagKey = flagKey;
  GameObject* paper = CreateChild(go, "HelpPaper");
  paper->SetActive(false);
  help->helpPaper = paper;
  help->endPanel = paper->AddComponent<engine::ui::Panel>();
  help->endPanel->depth = 50;
  engine::ui::SolidBox(paper, "Back", {0, 0, 0, 0.6f}, 2000, 2000)->depth = 0;
  GameObject* picture = CreateChild(paper, "Picture");
  picture->transform().set_localScale({100, 100, 1});  // 400 px at 100 px a unit
  picture->AddComponent<engine::SpriteRenderer>();
  help->resourcesBytesLoader = picture->AddComponent<ResourcesBytesLoader>();
  help->prevPaperButton = Button(paper, "btn_prev", 80, 60, {-150, -260, 0}, go, "PrevPaper")
                              ->GetComponent<SpriteWidget>();
  help->nextPaperButton = Button(paper, "btn_next", 80, 60, {150, -260, 0}, go, "NextPaper")
                              ->GetComponent<SpriteWidget>();
  help->pageIndexLabel = Text(paper, "Page", "", 24, {0, -260, 0});
  GameObject* end = Button(paper, "btn_end", 160, 56, {0, -330, 0}, go, "EndPaper");
  help->endObject = end;
  help->endLabel = Text(end, "Caption", "", 24, {}, 30);
  HelpManager::HelpStatus series;
  series.spriteName = spriteKey;
  series.paperMax = pages;
  series.tabText = tabKey;
  series.tabLabelList.emplace_back(Text(paper, "Tab", "", 24, {0, 300, 0}));
  help->helpStatusList.push_back(series);
  return help;
}

// One button of the wheel: the button under its own panel, which is its
// scale object.
CircleRotationItem* WheelButton(CircleRotation* wheel, GameObject* target,
                                const std::string& sprite, const std::string& method) {
  GameObject* panel = CreateChild(wheel->gameObject(), sprite + "_panel");
  auto* item =
      Button(panel, sprite, 110, 110, {}, target, method)->AddComponent<CircleRotationItem>();
  item->circleRotation = wheel;
  item->panel = panel->AddComponent<engine::ui::Panel>();
  item->scaleObject = panel;
  item->sprite = item->GetComponent<SpriteWidget>();
  item->touchMessage = item->GetComponent<TouchMessage>();
  item->touchMessage->onClickFlag = false;  // the item runs it on a tap
  wheel->itemList.emplace_back(item);
  return item;
}

engine::ParticleSystem* Burst(GameObject* parent, const std::string& name, Color color) {
  auto* ps = CreateChild(parent, name)->AddComponent<engine::ParticleSystem>();
  ps->playOnAwake = false;
  ps->loop = false;
  ps->duration = 0.3f;
  ps->startLifetime = 0.5f;
  ps->startColor = color;
  return ps;
}

// Spreads the row's five hearts and frames side by side once the row has
// made them.
class HeartRowSpacing : public engine::Behaviour {
 public:
  engine::Ref<GameObject> box;
  float spacing = 40;
  void Start() override {
    if (!box) return;
    for (int i = 1; i <= Heart::kHearts; ++i)
      for (const std::string name : {"heart_", "heart_frame_"})
        if (engine::Transform* t = box->transform().Find(name + std::to_string(i)))
          t->set_localPosition({spacing * (i - 3), 0, 0});
  }
};

// The house's feature buttons sliding out past the screen's left edge, over
// a quarter second; played forwards and back by the exchange button.
constexpr float kFeatureSlideTime = 0.25f;
std::shared_ptr<engine::AnimatorController> FeatureSlide() {
  auto c = std::make_shared<engine::AnimatorController>();
  engine::AnimationClip clip;
  clip.name = "Slide";
  clip.length = kFeatureSlideTime;
  clip.sample = [](GameObject& buttons, float t) {
    const Vector3 at{-MessageWindow::OutScreenX * t / kFeatureSlideTime, 0, 0};
    if (buttons.transform().localPosition() != at) buttons.transform().set_localPosition(at);
  };
  c->AddState(clip.name, clip).speedParameter = InterchangeButton::SpeedParamName;
  return c;
}

}  // namespace

Header* BuildTopBar(GameObject* uiRoot) {
  // No panel of its own: the bar's widgets (depths up to 31) stay under the
  // scene's dialogs.
  GameObject* go = CreateChild(uiRoot, "Header");
  auto* bar = go->AddComponent<Header>();
  engine::ui::SolidBox(go, "Bar", kBarColor, 450, 64)->transform().set_localPosition({0, 368, 0});

  // Lives, diamonds and coins along the top.
  Picture(go, "heart", 44, 40, {-192, 368, 0});
  bar->heartLabel = Text(go, "HeartLabel", "", 24, {-192, 368, 0});
  // The lives' timer or "full" between the heart and the lives' "+", with
  // room for a time at the size of the bar's other counts.
  bar->timerLabel = Counter(go, "TimerLabel", {-132, 368, 0}, 66);
  // The lives' "+": the shop's windows make it the lives item's buy button.
  bar->lifePointBuyButton = Button(go, "btn_plus", 30, 30, {-80, 368, 0}, nullptr, "");
  bar->lifePointBuyButton->set_name("LifePointBuyButton");
  Picture(go, "diamond", 34, 34, {-42, 368, 0});
  // Each count is centred where it stands and kept narrow enough to stay
  // clear of its icon and its "+".
  bar->diamondNum = Counter(go, "DiamondNum", {2, 368, 0}, 50);
  bar->diamondNumDummy = Counter(go, "DiamondNumDummy", {2, 368, 0}, 50);
  bar->diamondNumDummy->color = {1, 0.75f, 0.3f, 1};
  bar->saleSprite = Picture(go, "sale", 36, 18, {-42, 346, 0}, 25);
  Picture(go, "coin", 34, 34, {92, 368, 0});
  bar->coinNum = Counter(go, "CoinNum", {140, 368, 0}, 58);
  bar->coinSaleSprite = Picture(go, "sale", 36, 18, {92, 346, 0}, 25);

  // Windows the bar opens.
  bar->shopWindow = Window(uiRoot, "ShopWindow", "Shop");
  bar->diamondShopWindow = Window(uiRoot, "DiamondShopWindow", "Diamonds");
  bar->coinShopWindow = Window(uiRoot, "CoinShopWindow", "Coins");
  bar->furnitureShopWindow = Window(uiRoot, "FurnitureShopWindow", "Furniture");
  bar->dressUpWindow = Window(uiRoot, "DressUpWindow", "Dress up");
  bar->levelShortageWindow = Window(uiRoot, "LevelShortageWindow", "");
  // The level notice answers a tap in another window: it draws over them all.
  bar->levelShortageWindow->GetComponent<engine::ui::Panel>()->depth = 400;
  GameObject* furnitureBody = bar->furnitureShopWindow->gameObject();
  bar->furnitureHelpObject =
      Picture(furnitureBody, "furniture_help", 300, 80, {0, 100, 0}, 5)->gameObject();
  bar->furnitureShopTapJoyObject =
      Picture(furnitureBody, "offer_wall", 300, 80, {0, 100, 0}, 5)->gameObject();
  bar->normalShopTapJoyObject =
      Picture(bar->shopWindow->gameObject(), "offer_wall", 300, 80, {0, 100, 0}, 5)->gameObject();
  // The shop's windows take this button over when the scene has them.
  Button(go, "btn_plus", 30, 30, {48, 368, 0}, go, "OpenDiamondShopWindow")
      ->set_name("DiamondShopButton");
  bar->coinButton = Button(go, "btn_plus", 30, 30, {196, 368, 0}, go, "OpenCoinShopWindow");
  bar->coinButtonPos = {150, -100, 0};

  // The house's pet count and its switches.
  GameObject* house = At(CreateChild(go, "CatHousePanel"), {-150, 318, 0});
  bar->catHousePanel = house;
  Picture(house, "cat_icon", 36, 36, {-34, 0, 0});
  bar->catNum = Text(house, "CatNum", "", 22, {14, 0, 0});
  bar->catNewAnimation = Picture(house, "new", 30, 16, {-34, 20, 0}, 25)->gameObject();

  // Helps and their buttons.
  bar->helpManager =
      Help(uiRoot, "HeaderHelp", "HelpFlagKey", "HeaderHelpSprite", 3, "HeaderHelpTab");
  bar->catHelpManager = Help(uiRoot, "CatHelp", "CatHelpFlagKey", "CatHelpSprite", 2, "CatHelpTab");
  bar->helpButton =
      Button(go, "btn_help", 56, 56, {190, 306, 0}, bar->helpManager->gameObject(), "OpenHelp");
  bar->catHelpButton = Button(go, "btn_cat_help", 56, 56, {130, 306, 0},
                              bar->catHelpManager->gameObject(), "OpenHelp");

  // The house's feature buttons down the left side.
  const char* houseButtons[] = {"btn_visit",      "btn_visit_return", "btn_stroke_ranking",
                                "btn_screenshot", "btn_interchange",  "btn_collection",
                                "btn_gacha",      "btn_achieve"};
  engine::Ref<GameObject>* houseRefs[] = {&bar->visitButton,         &bar->visitReturnButton,
                                          &bar->strokeRankingButton, &bar->screenShotButton,
                                          &bar->interchangeButton,   &bar->collectionButton,
                                          &bar->gachaButton,         &bar->achieveButton};
  // Rows under the town's header, between the town's entrance columns,
  // left of the video offer's television (top middle) and of the way to
  // the map (top right): the four always shown first, then the visit (or
  // its return), the prize wheel and the achievements, which come and go.
  const engine::Vector3 housePlaces[] = {{-116, 42, 0}, {-116, 42, 0}, {-116, 186, 0},
                                         {-48, 186, 0}, {-48, 114, 0}, {-116, 114, 0},
                                         {-48, 42, 0},  {40, 114, 0}};
  // All but the exchange button sit on one object that it slides aside.
  GameObject* features = CreateChild(go, "HouseButtons");
  for (int i = 0; i < 8; ++i)
    *houseRefs[i] = Button(houseRefs[i] == &bar->interchangeButton ? go : features, houseButtons[i],
                           64, 56, housePlaces[i], nullptr, "");
  auto* slide = features->AddComponent<engine::Animator>();
  slide->runtimeAnimatorController = FeatureSlide();
  auto* interchange = bar->interchangeButton->AddComponent<InterchangeButton>();
  interchange->animator = slide;
  bar->interchangeButton->GetComponent<TouchMessage>()->sendObjects.emplace_back(
      bar->interchangeButton.get(), "OpenInterchange", "");
  bar->furnitureShopButton =
      Button(go, "btn_furniture_shop", 96, 80, {-170, -340, 0}, go, "OpenFurnitureShopWindow");
  bar->inviteWindowButton = Button(go, "btn_invite", 64, 56, {190, 130, 0}, nullptr, "");

  // The scene switch in the bottom-right corner.
  GameObject* move = Button(go, "btn_scene_move", 100, 80, {175, 220, 0}, nullptr, "");
  bar->sceneMoveButton = move;
  bar->SceneMoveButtonMessage = move->GetComponent<TouchMessage>();
  bar->sceneMoveAnalyticsButton = move->AddComponent<AnalyticsButton>();
  bar->sceneMoveButtonSprite = Picture(move, "to_map", 90, 70, {}, 20);
  bar->sceneMoveHouseButtonSprite = Picture(move, "to_house", 90, 70, {}, 20);
  bar->fingerSprite = Picture(move, "finger", 40, 40, {-40, 40, 0}, 30);

  // The stage map's event buttons and the wheel of weekly, difficult and battle.
  bar->eventButton = Button(go, "btn_event", 96, 80, {-170, 220, 0}, go, "OpenEventWindow");
  bar->eventMapBackButton = Button(go, "btn_event_back", 110, 56, {-160, 306, 0}, nullptr, "");
  bar->eventMapBackButtonLabel = Text(bar->eventMapBackButton.get(), "Caption", "", 22, {}, 30);
  GameObject* wheelObject = At(CreateChild(go, "CircleRotation"), {0, -230, 0});
  auto* wheel = wheelObject->AddComponent<CircleRotation>();
  wheel->width = 120;
  wheel->height = 20;
  wheel->scale = wheel->gray = true;
  bar->circleRotation = wheel;
  bar->weeklyEventButton =
      WheelButton(wheel, go, "btn_weekly_event", "OpenWeeklyEventWindow")->gameObject();
  GameObject* difficult =
      WheelButton(wheel, go, "btn_difficult", "SetDifficultWorld")->gameObject();
  bar->difficultButton = difficult;
  bar->difficultButtonSprite = difficult->GetComponent<SpriteWidget>();
  bar->difficultButtonLevelLockSprite =
      Picture(difficult, "lock", 40, 40, {30, -30, 0}, 30)->gameObject();
  bar->difficultFree = Picture(difficult, "free", 50, 24, {0, 45, 0}, 30)->gameObject();
  bar->difficultFinger = Picture(difficult, "finger", 40, 40, {-40, 40, 0}, 30)->gameObject();
  GameObject* balloon = Picture(difficult, "balloon", 150, 44, {0, 90, 0}, 30)->gameObject();
  bar->difficultBaloon = balloon;
  bar->difficultBaloonLabel = Text(balloon, "Text", "", 18, {}, 31);
  bar->difficultBaloonLabel->color = {0.36f, 0.22f, 0.12f, 1};
  bar->battleEventButton =
      WheelButton(wheel, go, "btn_battle_event", "OpenBattleEventWindow")->gameObject();
  return bar;
}

Heart* BuildLivesRow(GameObject* uiRoot) {
  GameObject* go = At(CreateChild(uiRoot, "Heart"), {0, 316, 0});
  auto* row = go->AddComponent<Heart>();
  GameObject* box = CreateChild(go, "Hearts");
  row->heartBase = Picture(box, "heart", 36, 32, {}, 2);
  row->heartFrame = Picture(box, "heart_frame", 36, 32, {}, 1);
  row->heartFree = Picture(box, "heart_free", 30, 16, {0, -22, 0}, 3);
  GameObject* filter =
      engine::ui::SolidBox(uiRoot, "AnimeFilter", {0, 0, 0, 0}, 2000, 2000)->gameObject();
  engine::ui::FitCollider(filter->GetComponent<engine::ui::Widget>());
  filter->SetActive(false);
  row->animeFilter = filter;
  row->heartParticle = Burst(box, "HeartParticle", {1, 0.5f, 0.6f, 1});
  row->heartLoopParticle = Burst(box, "HeartLoopParticle", {1, 0.8f, 0.9f, 1});
  row->buyHeartParticle = Burst(box, "BuyHeartParticle", {1, 0.9f, 0.5f, 1});
  GameObject* bought = CreateChild(go, "BuyHearts");
  for (int k = 0; k < 3; ++k)
    row->buyHeartList.emplace_back(Picture(bought, "heart", 36, 32, {}, 4));
  go->AddComponent<HeartRowSpacing>()->box = box;
  return row;
}

void AddCageTopBar(GameObject* uiRoot) {
  Header* bar = BuildTopBar(uiRoot);
  // In the town the way to the map sits below the town's header, above the
  // daily buttons.
  if (bar->sceneMoveButton) bar->sceneMoveButton->transform().set_localPosition({175, 140, 0});
  shell_links::CallIf(header_links::Hooks().addLevelMeter, bar->gameObject());
}
