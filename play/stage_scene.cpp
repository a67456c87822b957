/*
 * Builds the whole stage screen in code: a UI root, the board, one controller component and the
 * widgets around them. The Build helpers create objects under the root and store pointers to them
 * in the controller's fields, and some later steps read fields that earlier ones filled, so their
 * order matters. Buttons, windows and the board reach their receivers through lists of target
 * object and method name, so renaming a receiving method means changing the string here too.
 * BuildStageScene runs the steps and returns the main pointers, while RegisterStageScenes ties it
 * to a scene name so that loading the scene also shows its opening window.
 */
#include "play/stage_scene.h"

#include "shop/shop_scenes.h"

#include <string>

#include "ads/ad_controller.h"
#include "ads/banner_ad_balance.h"
#include "board/board_scene.h"
#include "engine/core/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite_widget.h"
#include "engine/ui/texture_widget.h"
#include "engine/ui/tweener.h"
#include "framework/resources.h"
#include "play/count_text.h"
#include "play/effect.h"
#include "play/mission_window.h"
#include "play/quiet_update.h"
#include "play/result_window.h"
#include "play/score.h"
#include "play/stage_links.h"
#include "play/stage_menu.h"
#include "play/stage_share_button.h"
#include "play/stage_show.h"
#include "play/talk_event.h"
#include "play/time_gauge.h"
#include "play/tutorial.h"
#include "shell/localization_custom.h"
#include "shell/message_window.h"
#include "shell/shell_links.h"
#include "shell/touch_message.h"
#include "shop/daily_loop_scenes.h"
#include "shop/sale_manager.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::ui::AddChild;
using engine::ui::CreateChild;
using engine::ui::Label;
using engine::ui::SpriteWidget;

constexpr float kTop = 560;        // the goal panel's row
constexpr float kGoalLeft = -300;  // first goal icon
constexpr float kGoalWidth = 90;   // spacing of goal icons

// No width is taken, because ResizeFreely lets the label grow with its text. Callers that fill the
// text in later pass an empty string and keep the returned pointer.
Label* Text(GameObject* parent, const std::string& name, const std::string& text, int size,
            int depth, Color color = Color::white(),
            engine::ui::Alignment align = engine::ui::Alignment::Center) {
  auto* label = AddChild<Label>(parent, name);
  label->fontSize = size;
  label->depth = depth;
  label->color = color;
  label->alignment = align;
  label->overflowMethod = Label::Overflow::ResizeFreely;
  label->set_text(text);
  return label;
}

// The size is the one given here, whatever the sprite's own size in the atlas, so a sprite swapped
// in later is drawn into the same w by h box.
SpriteWidget* Picture(GameObject* parent, const std::string& name, const std::string& sprite, int w,
                      int h, int depth) {
  auto* s = AddChild<SpriteWidget>(parent, name);
  s->set_spriteName(sprite);
  s->SetDimensions(w, h);
  s->depth = depth;
  return s;
}

// A clickable box sending `method` to `target`.
TouchMessage* Button(GameObject* parent, const std::string& name, const std::string& caption,
                     Color color, int w, int h, int depth, GameObject* target,
                     const std::string& method) {
  // The box itself carries the depth and the caption goes one above it, so a button uses two
  // depths. Anything laid over its face needs depth + 2, as the menu's icons have: buttons at 82,
  // captions at 83, icons at 84.
  auto* box = engine::ui::SolidBox(parent, name, color, w, h);
  box->depth = depth;
  box->gameObject()->AddComponent<engine::ui::Button>();
  Text(box->gameObject(), "Caption", caption, 24, depth + 1);
  auto* touch = box->gameObject()->AddComponent<TouchMessage>();
  // With a null target the list stays empty and the button sends nothing until a receiver is added
  // to the returned TouchMessage.
  if (target) touch->sendObjects.emplace_back(target, method, "");
  return touch;
}

// A goal icon with its count label under the panel.
GameObject* GoalIcon(GameObject* panel, const std::string& name, const std::string& sprite,
                     engine::Ref<Label>& label) {
  // Hands back two things: the icon as the result and its count label through the reference. The
  // picture's child name "Sprite" is also looked up by BuildGoalPanel, so the two must change
  // together.
  GameObject* icon = CreateChild(panel, name);
  // Each icon starts on the same leftmost spot and hidden. Whoever shows several must also space
  // them out: with a step of 90 the first three stand at -300, -210 and -120, which leaves 34
  // between pictures 56 wide.
  icon->transform().set_localPosition({kGoalLeft, 0, 0});
  Picture(icon, "Sprite", sprite, 56, 56, 21);
  Label* count = Text(icon, "Label", "", 20, 22);
  count->transform().set_localPosition({0, -38, 0});
  label = count;
  icon->SetActive(false);
  return icon;
}

void BuildGoalPanel(GameObject* root, StageModeManager* c) {
  GameObject* panel = CreateChild(root, "MissionPanel");
  panel->transform().set_localPosition({0, kTop, 0});
  // The controller gets the same start and spacing that the icons are built with, so changing the
  // constants moves both together.
  c->layoutLeftPos = kGoalLeft;
  c->layoutWidth = kGoalWidth;
  c->clearBlockA = GoalIcon(panel, "ClearBlockA", "block_8_1", c->clearBlockARestLabel);
  c->clearBlockB = GoalIcon(panel, "ClearBlockB", "block_9_1", c->clearBlockBRestLabel);
  c->clearBlockC = GoalIcon(panel, "ClearBlockC", "block_10_1", c->clearBlockCRestLabel);
  c->plateIcon = GoalIcon(panel, "Plate", "block_6_1", c->plateRestLabel);
  c->enemyIcon = GoalIcon(panel, "Enemy", "chara_normal_1", c->enemyRestLabel);
  c->flowerIcon = GoalIcon(panel, "Flower", "block_35_3", c->flowerRestLabel);
  // GoalIcon returns only the icon's object, so the flower's picture is fetched by child name to
  // let the controller reach the sprite itself.
  c->flowerSprite =
      c->flowerIcon->transform().Find("Sprite")->gameObject()->GetComponent<SpriteWidget>();
  c->ribbonIcon = GoalIcon(panel, "Ribbon", "block_36_1", c->ribbonRestLabel);
  c->loopPlateIcon = GoalIcon(panel, "LoopPlate", "block_37_1", c->loopPlateRestLabel);
  c->cloverIcon = GoalIcon(panel, "Clover", "clover", c->cloverRestLabel);
  // GoalIcon must have somewhere to put the label. The color icon's label still exists under its
  // icon, but the controller gets no pointer to it.
  engine::Ref<Label> unused;
  c->colorIconOriginal = GoalIcon(panel, "ColorIcon", "", unused);

  // The score goal sits at the right of the panel and never moves.
  GameObject* scoreRoot = CreateChild(panel, "RestScore");
  scoreRoot->transform().set_localPosition({230, 0, 0});
  c->restScoreRoot = scoreRoot;
  c->restScoreLabel = Text(scoreRoot, "RestScore", "", 22, 22);
  // This label holds the localized caption, not a number, and sits 28 above the count that
  // restScoreLabel shows.
  c->restScoreLabelMax =
      Text(scoreRoot, "RestScoreMax",
           LocalizationCustom::Get("StageScore", LocalizationCustom::LocalizeType::Normal), 18, 22);
  c->restScoreLabelMax->transform().set_localPosition({0, 28, 0});
  c->restScoreLabelBig = Text(scoreRoot, "RestScoreBig", "", 30, 22);
  c->restScoreLabelBig->gameObject()->SetActive(false);
}

void BuildStarGauge(GameObject* root, StageModeManager* c) {
  GameObject* gauge = CreateChild(root, "StarGauge");
  gauge->transform().set_localPosition({0, 470, 0});
  c->starGauge = gauge;
  engine::ui::SolidBox(gauge, "Back", {0.2f, 0.2f, 0.25f, 1}, 400, 18)->depth = 20;
  // A Filled sprite draws only the share given by fillAmount, so the gauge grows over the dark box
  // behind it without being resized. It starts at 0, which is empty.
  SpriteWidget* fill = Picture(gauge, "Fill", "star_gauge", 400, 18, 21);
  fill->type = SpriteWidget::Type::Filled;
  fill->fillAmount = 0;
  c->starGaugeSprite = fill;
  // Three parallel arrays of field addresses let one loop fill nine controller fields. Index 0
  // goes to star1, star1Sprite and starParticle1, and so on, so the entries must keep the same
  // order in all three.
  engine::Ref<GameObject>* stars[] = {&c->star1, &c->star2, &c->star3};
  engine::Ref<SpriteWidget>* sprites[] = {&c->star1Sprite, &c->star2Sprite, &c->star3Sprite};
  engine::Ref<GameObject>* particles[] = {&c->starParticle1, &c->starParticle2, &c->starParticle3};
  for (int i = 0; i < 3; ++i) {
    GameObject* star = CreateChild(gauge, CountText("Star", i + 1));
    *stars[i] = star;
    *sprites[i] = Picture(star, "Sprite", "star_0", 34, 34, 22);
    GameObject* particle = CreateChild(star, "Particle");
    particle->SetActive(false);
    *particles[i] = particle;
  }
}

void BuildTimeGauge(GameObject* root, StageModeManager* c) {
  GameObject* go = CreateChild(root, "TimeGauge");
  go->transform().set_localPosition({0, -470, 0});
  auto* gauge = go->AddComponent<TimeGauge>();
  engine::ui::SolidBox(go, "Back", {0.2f, 0.2f, 0.25f, 1}, 500, 24)->depth = 20;
  SpriteWidget* bar = Picture(go, "Bar", "time_gauge", 500, 24, 21);
  bar->type = SpriteWidget::Type::Filled;
  gauge->timeGaugeSprite = bar;
  gauge->restTimeLabel = Text(go, "RestTime", "", 24, 22);
  // The label is active but has alpha 0, so it stays unseen until something raises its color's
  // alpha.
  gauge->addTimeLabel = Text(go, "AddTime", "", 24, 22, {1, 1, 1, 0});
  gauge->addTimeLabel->transform().set_localPosition({200, 30, 0});
  c->timeGauge = gauge;
  // A child of the root, not of the gauge, though it has the gauge's position. Hiding the gauge's
  // object therefore leaves this label showing, and each can be switched alone.
  c->timeInfLabel = Text(root, "TimeInf", "∞", 30, 22);
  c->timeInfLabel->transform().set_localPosition({0, -470, 0});
}

void BuildHud(GameObject* root, StageModeManager* c) {
  c->stageNoLabel = Text(root, "StageNo", "", 26, 20);
  c->stageNoLabel->transform().set_localPosition({-280, 620, 0});
  c->stageNoLabel2 = Text(root, "StageNo2", "", 22, 20);
  c->stageNoLabel2->gameObject()->SetActive(false);
  c->stageNumberText = Text(root, "StageNumber", "", 22, 20);
  c->stageNumberText->gameObject()->SetActive(false);

  GameObject* moves = CreateChild(root, "RestTouch");
  moves->transform().set_localPosition({300, 590, 0});  // its caption inside the frame's top
  Text(moves, "Caption",
       LocalizationCustom::Get("StageMoves", LocalizationCustom::LocalizeType::Normal), 18, 20)
      ->transform()
      .set_localPosition({0, 26, 0});
  c->restTouchLabel = Text(moves, "Value", "0", 40, 20);

  GameObject* scoreGo = CreateChild(root, "Score");
  scoreGo->transform().set_localPosition({0, 620, 0});
  // BuildResultWindow copies c->score into the result window, so this has to run before it.
  auto* score = scoreGo->AddComponent<Score>();
  score->numberLabel = Text(scoreGo, "Number", "0", 32, 20);
  c->score = score;

  // Left of the footer's hammer button, clear of it, under a heart that says
  // what it counts.
  Picture(root, "RestLifeHeart", "heart", 30, 27, 20)
      ->transform()
      .set_localPosition({-330, -568, 0});
  c->restLifeLabel = Text(root, "RestLife", "", 20, 20);
  c->restLifeLabel->transform().set_localPosition({-330, -600, 0});
}

void BuildClearParts(GameObject* root, StageModeManager* c) {
  c->flowerBox = Picture(root, "FlowerBox", StageModeManager::FlowerBoxNonName, 90, 90, 40);
  c->flowerBox->transform().set_localPosition({-280, 420, 0});
  c->flowerBox->gameObject()->SetActive(false);
  // The particles hang under the flower box, which starts inactive, so the box must be shown
  // before they can be seen.
  c->flowerBoxParticle = AddChild<engine::ParticleSystem>(c->flowerBox->gameObject(), "Particle");
  c->flowerBoxParticle->playOnAwake = false;

  GameObject* cat = CreateChild(root, "CatObject");
  cat->transform().set_localPosition({-200, -380, 0});
  c->catObject = cat;
  auto* catIcon = cat->AddComponent<CatManager>();
  cat->AddComponent<QuietUpdate>();  // the clear waits for its walk to the blocks
  Picture(cat, "Sprite", "chara_1", 80, 80, 45);
  c->catIcon = catIcon;

  GameObject* logoRoot = CreateChild(root, "ClearCatObject");
  c->clearCatObject = logoRoot;
  c->catClearLogo = Picture(logoRoot, "ClearLogo", "efect_6", 420, 140, 60);
  for (int i = 0; i < 3; ++i) {
    GameObject* go = CreateChild(logoRoot, CountText("ClearCat", i));
    // The cats stand in a row around the center: i = 0, 1, 2 gives x = -150, 0, 150. They are
    // pushed in the same order, so the list runs from left to right.
    go->transform().set_localPosition({-150.0f + 150.0f * float(i), -140, 0});
    Picture(go, "Sprite", "chara_1", 100, 100, 61);
    c->clearCatIconList.push_back(go->AddComponent<CatManager>());
    go->AddComponent<QuietUpdate>();
  }

  c->plusScoreLabel = Text(root, "PlusScore", "", 40, 50, {1, 0.9f, 0.3f, 1});
  c->plusScoreLabel->gameObject()->SetActive(false);
  GameObject* particle = CreateChild(root, "ScoreParticle");
  // Emission is off on wake and the object is inactive as well, so showing the particle takes two
  // steps: activate the object, then play the system.
  particle->AddComponent<engine::ParticleSystem>()->playOnAwake = false;
  particle->SetActive(false);
  c->scoreParticle = particle;
}

ResultWindow* BuildResultWindow(GameObject* root, StageModeManager* c) {
  // A half-transparent black sheet over the full 720 by 1280 screen. At depth 70 it lies above the
  // scene's own parts and just below the result frame at 71.
  GameObject* filter =
      engine::ui::SolidBox(root, "ResultFilter", {0, 0, 0, 0.5f}, 720, 1280)->gameObject();
  filter->GetComponent<engine::ui::TextureWidget>()->depth = 70;
  GameObject* go = CreateChild(root, "ResultWindow");
  auto* result = go->AddComponent<ResultWindow>();
  result->Filter = filter;
  result->score = c->score;
  GameObject* panel = CreateChild(go, "Window");
  auto* window = panel->AddComponent<Window>();
  // The frame is given by its two edges, while a box is placed by its center. The height is top
  // minus bottom and the center is their mean: edges at 300 and -200 would give a height of 500
  // centered at 50.
  auto* frame = engine::ui::SolidBox(panel, "Frame", {0.95f, 0.92f, 0.85f, 1}, 560,
                                     int(kResultFrameTop - kResultFrameBottom));
  frame->transform().set_localPosition({0, (kResultFrameTop + kResultFrameBottom) / 2, 0});
  frame->depth = 71;
  result->resultLogo = Picture(panel, "ResultLogo", "efect_6", 400, 120, 72);
  result->resultLogo->transform().set_localPosition({0, 240, 0});
  result->scoreLabel = Text(panel, "Score", "", 40, 72, {0.2f, 0.2f, 0.2f, 1});
  window->tweenInvisibleObjects.push_back(result->scoreLabel->gameObject());
  result->window = window;
  c->resultWindow = result;
  // A second logo, separate from the one in the window. It belongs to the root and has depth 65,
  // so it can show without the window and is dimmed once the filter at 70 is up.
  c->resultLogo = Picture(root, "ResultLogoScene", "efect_6", 400, 120, 65);
  c->resultLogo->gameObject()->SetActive(false);
  return result;
}

// The five-moves-left banner pops in, stays a moment and fades; its fade's
// end takes it off the board.
void AddBannerTweens(GameObject* banner, GameObject* board) {
  static const engine::MessageName kFinish("FinishMoves5Left");
  // Both tweens sit on the banner and are timed from their own start. Started together, the growth
  // ends at 0.4 seconds, the fade begins at 1.2 and ends at 1.7, so the banner stands still for
  // 0.8 seconds between them.
  auto* grow = banner->AddComponent<engine::ui::ScaleTweener>();
  grow->from = {1.6f, 1.6f, 1};
  grow->duration = 0.4f;
  grow->easeType = engine::tween::EaseType::EaseOutBack;
  // Both tweens are disabled at build time, so they don't run down before the banner is wanted.
  // Whoever shows the banner has to enable them.
  grow->set_enabled(false);
  auto* fade = banner->AddComponent<engine::ui::AlphaTweener>();
  fade->to = 0;
  fade->delay = 1.2f;
  fade->duration = 0.5f;
  // The board hears of the banner's end only through this message, so a fade that is stopped early
  // doesn't send it.
  fade->onFinished.emplace_back(board, kFinish);
  fade->set_enabled(false);
}

void BuildMenu(GameObject* root, StageModeManager* c) {
  GameObject* controller = c->gameObject();
  MessageWindow* menu = StageDialog(root, "MenuWindow", 460, 520, 80);
  // The controller is told once closing has finished, not when the close button is tapped.
  menu->closeFinishMethodList.emplace_back(controller, "StopFinish", "");
  c->menuWindow = menu;
  GameObject* body = menu->window.get();
  // StageMenu shares its object with the MessageWindow, so the buttons below can send ToggleMute,
  // ToggleMuteSE and Close to that one object.
  auto* stageMenu = menu->gameObject()->AddComponent<StageMenu>();
  GameObject* menuGo = menu->gameObject();
  TouchMessage* bgm =
      Button(body, "Bgm", "", {0.3f, 0.5f, 0.7f, 1}, 160, 70, 82, menuGo, "ToggleMute");
  bgm->transform().set_localPosition({-90, 120, 0});
  // The switches show their icons alone, as the settings do.
  stageMenu->bgmSprite = Picture(bgm->gameObject(), "Icon", "bt_bgm", 40, 40, 84);
  TouchMessage* se =
      Button(body, "Se", "", {0.3f, 0.5f, 0.7f, 1}, 160, 70, 82, menuGo, "ToggleMuteSE");
  se->transform().set_localPosition({90, 120, 0});
  stageMenu->seSprite = Picture(se->gameObject(), "Icon", "bt_se", 40, 40, 84);
  TouchMessage* close =
      Button(body, "Close", LocalizationCustom::Get("15", LocalizationCustom::LocalizeType::Button),
             {0.4f, 0.6f, 0.3f, 1}, 200, 70, 82, menuGo, "Close");
  close->transform().set_localPosition({0, 0, 0});
  // Built without a receiver and handed to the controller's backButtons, so what leaving the stage
  // does is decided outside this function.
  TouchMessage* back =
      Button(body, "Back", LocalizationCustom::Get("402", LocalizationCustom::LocalizeType::Button),
             {0.7f, 0.3f, 0.3f, 1}, 200, 70, 82, nullptr, "");
  back->transform().set_localPosition({0, -120, 0});
  c->backButtons.push_back(back);

  // Placed on the root, since the menu's body is inactive while closed and would hide the button
  // that opens it. Depth 30 keeps it under the menu at 80.
  TouchMessage* pause = Button(root, "PauseButton", "||", {0.3f, 0.3f, 0.35f, 1}, 70, 70, 30,
                               controller, "OpenMenuWindow");
  pause->transform().set_localPosition({310, -600, 0});
}

}  // namespace

// Makes two nested objects: an owner that stays active and carries the MessageWindow, and a body
// that is switched on and off. Callers add their content to window->window, so that it hides with
// the frame, and add further components to the owner. The frame takes depth and the text depth +
// 1, so content should start at depth + 2.
MessageWindow* StageDialog(engine::GameObject* parent, const std::string& name, int w, int h,
                           int depth) {
  engine::GameObject* owner = CreateChild(parent, name);
  auto* window = owner->AddComponent<MessageWindow>();
  window->openTweenType = MessageWindow::TweenType::Scale;
  window->closeTweenType = MessageWindow::TweenType::Scale;
  window->tweenTime = 0.2f;
  engine::GameObject* body = CreateChild(owner, "Window");
  body->SetActive(false);
  window->window = body;
  engine::ui::SolidBox(body, "Frame", {0.95f, 0.92f, 0.85f, 1}, w, h)->depth = depth;
  window->textMesh = Text(body, "Text", "", 24, depth + 1, {0.2f, 0.2f, 0.2f, 1});
  return window;
}

// Widget depths layer the screen across the builders: the header and gauges at 20 to 22, the pause
// button at 30, the clear effects from 40 to 61, the result parts from 65 to 72, the mission
// window from 75 and the menu from 80. A new part needs a depth that fits between its neighbors.
StageScene BuildStageScene() {
  StageScene scene;
  // Lets the help pictures load in the scene's first frames, while the loader
  // still holds loads from the scene change.
  GameObject::Create("ResourcesManager")->AddComponent<ResourcesManager>();
  scene.root = engine::ui::UiRoot::Create("UI Root", 1280);
  GameObject* root = scene.root->gameObject();
  engine::ui::SolidBox(root, "Background", {0.32f, 0.5f, 0.42f, 1}, 720, 1280)->depth = -10;

  scene.board = BuildBoard(root);
  BlockManager* board = scene.board;
  board->eyeCamera = scene.root->camera();
  board->set_enabled(false);  // until Play builds it

  // The batch is a local, so it lasts until this function returns and also covers the wiring calls
  // at the end. Components may then rely on pointers set anywhere below when they wake. The board
  // is created before it and is held back by being disabled instead.
  engine::CreationBatch batch;  // every part exists before any wakes
  GameObject* controllerGo = CreateChild(root, "StageModeManager");
  auto* c = controllerGo->AddComponent<StageModeManager>();
  scene.controller = c;
  c->blockManager = board;
  // Board and controller point at each other: the controller holds the board itself, while the
  // board holds only the link that the controller exposes.
  board->stageModeManager = &c->boardLink();

  BuildHud(root, c);
  BuildGoalPanel(root, c);
  BuildStarGauge(root, c);
  BuildTimeGauge(root, c);
  // These two lines read fields that BuildTimeGauge and BuildHud have just filled, so they can't
  // move above those calls.
  board->timeGauge = c->timeGauge.get();
  board->restTouch = c->restTouchLabel->gameObject();
  BuildClearParts(root, c);
  BuildResultWindow(root, c);
  // Drawn at the house's size; its button right of the stars' gauge, clear
  // of the board and the header.
  constexpr float kHouseScale = 1280.0f / 800.0f;
  // BuildSaleWindow may return null, and then there is nothing to scale. Otherwise the factor is
  // 1280 / 800 = 1.6.
  if (SaleManager* sale = BuildSaleWindow(root, {180, 188, 0}))
    sale->transform().set_localScale({kHouseScale, kHouseScale, 1});

  Label* banner =
      Text(root, "Moves5Left",
           LocalizationCustom::Get("StageMoves5Left", LocalizationCustom::LocalizeType::Normal), 44,
           55, {1, 0.85f, 0.2f, 1});
  banner->gameObject()->SetActive(false);
  board->Moves5Left = banner->gameObject();
  AddBannerTweens(banner->gameObject(), board->gameObject());

  MessageWindow* summary = StageDialog(root, "MissionWindow", 520, 260, 75);
  auto* mission = summary->gameObject()->AddComponent<MissionWindow>();
  // Its close timer runs from the stage's start, not while the window before
  // the stage waits for the player.
  mission->set_enabled(false);
  mission->window = summary;
  mission->blockManager = board;
  mission->stageModeManager = c;
  c->missionWindow = mission;
  // The board gets the window's body, the part that is switched on and off, and not the owner that
  // carries the components.
  board->missionWindowWindow = summary->window.get();

  BuildMenu(root, c);

  const StageShow show = BuildStageShow(root, board);
  c->effect = show.effect;
  c->talkEvent = show.talkEvent;
  auto* tutorial = CreateChild(root, "Tutorial")->AddComponent<Tutorial>();
  tutorial->stageModeManager = c;
  c->tutorial = tutorial;
  c->stageShareButton = BuildStageShareButton(root);
  c->bannerAdBalance = CreateChild(root, "BannerAdBalance")->AddComponent<BannerAdBalance>();
  c->adResultInterstitial = CreateChild(root, "AdResultInterstitial")->AddComponent<AdController>();
  c->adResultInterstitial->adSetting = AdSetting::ResultInterstitical;
  c->adResultInterstitial->adType = AdController::AdType::Interstitial;

  // The board's events, in the order the controller expects them.
  board->swapSuccessCallMethodList.emplace_back(controllerGo, "RestTouchDecrement", "");
  board->restTouchTimeBombCallMethodList.emplace_back(controllerGo, "RestTouchDamage", "1");
  // Both moments get the same pair of checks, with CheckClear ahead of CheckGameOver. The order
  // matters when the last move also reaches the goal: the clear has to be looked at before the
  // lack of moves is.
  for (auto* list : {&board->judgeTimingCallMethodList, &board->comboFinishCallMethodList}) {
    list->emplace_back(controllerGo, "CheckClear", "");
    list->emplace_back(controllerGo, "CheckGameOver", "");
  }

  // The hook is optional. Without it readyWindow is null, and code that uses the field must check
  // for that.
  scene.readyWindow = shell_links::CallOr(stage_links::Hooks().buildReadyWindow,
                                          static_cast<ReadyWindow*>(nullptr), root, c);

  // The wiring takes the whole scene, so it comes after its fields are set, readyWindow included.
  WireStageResults(scene);
  WireStageLessons(scene);
  BuildShopWindows(root);
  return scene;
}

void RegisterStageScenes() {
  // Loaded by name the scene starts through its window; a scene built
  // directly waits for its stage to be started (as tests do).
  engine::Scenes::Register(kStageSceneName, [] {
    // Without a ready window the scene is still built, but nothing here opens it or starts a
    // stage.
    if (ReadyWindow* ready = BuildStageScene().readyWindow)
      shell_links::CallIf(stage_links::Hooks().showReadyWindow, ready);
  });
}
