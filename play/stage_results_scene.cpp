// The result screens' part of the scene "Stage": the result window's record,
// coin rows and end buttons, the banners and the continue offer, the result
// stars and level meter, the reward and upload windows, the booster footer,
// and the links between them and the stage controller.

#include <string>

#include "board/block_manager.h"
#include "engine/render/particles.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite_widget.h"
#include "engine/ui/texture_widget.h"
#include "net/json_manager.h"
#include "play/level_meter.h"
#include "play/level_up_manager.h"
#include "play/result_window.h"
#include "play/stage_scene.h"
#include "play/star_manager.h"
#include "play/unlock_manager.h"
#include "shell/breath_move.h"
#include "shell/localization_custom.h"
#include "shell/message_window.h"
#include "shell/shell_scenes.h"
#include "shell/touch_message.h"
#include "shell/ui_localize_custom.h"
#include "shop/buy_check_window.h"
#include "shop/buy_diamond_button.h"
#include "state/game_databases.h"
#include "state/save_data.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::ui::AddChild;
using engine::ui::CreateChild;
using engine::ui::Label;
using engine::ui::SpriteWidget;
using Item = BuyDiamondButton::ItemType;

constexpr Color kInk{0.2f, 0.2f, 0.2f, 1};
constexpr int kResultDepth = 73;  // above the result window's frame
// The screen stacks by depth: footer 30 to 32, resting hammers 60, the dimming 66, the banners 67,
// the result from 73, the level-up touch blocker 88, dialogs 90 and their contents a few steps
// above. A new widget has to fit into this order, or it hides under or covers the wrong layer.
constexpr int kDialogDepth = 90;  // dialogs over the result and the board
// The result window's lower half, top to bottom: the coins' total (-58),
// the video offer, the next-stage ribbon, the end buttons, the way back.
constexpr float kVideoOfferY = -128;
// The sprite here is 50 high and the end buttons are 70 high, so with both centred on their
// positions the ribbon reaches down to -235 and the buttons up to -243. Only 8 units are left
// between them, so moving or enlarging either one means checking the other.
constexpr float kNextStageRibbonY = -210;
constexpr float kEndButtonsY = -278;

// Creates a child object with a label on it. The label takes no width or height because it resizes
// to its text. An empty text makes a slot that is filled in later. The position is local to the
// parent, so a label moves and hides together with the row or button it sits in.
Label* AddLabel(GameObject* parent, const std::string& name, const std::string& text, int size,
                int depth, Color color, engine::Vector3 at) {
  auto* label = AddChild<Label>(parent, name);
  label->fontSize = size;
  label->depth = depth;
  label->color = color;
  label->overflowMethod = Label::Overflow::ResizeFreely;
  label->set_text(text);
  label->transform().set_localPosition(at);
  return label;
}

// Unlike a label, a sprite gets a fixed size whatever picture it shows. An empty sprite name
// reserves the place and size for a picture that is picked later, as with the item windows and the
// next-stage ribbon.
SpriteWidget* AddSprite(GameObject* parent, const std::string& name, const std::string& sprite,
                        int w, int h, int depth, engine::Vector3 at) {
  auto* s = AddChild<SpriteWidget>(parent, name);
  s->set_spriteName(sprite);
  s->SetDimensions(w, h);
  s->depth = depth;
  s->transform().set_localPosition(at);
  return s;
}

// The face of a button (a box or a picture) made clickable: a caption over
// it, and a click sends `method` (with `param`) to `target`.
TouchMessage* MakeButton(engine::ui::Widget* face, const std::string& caption, int depth,
                         engine::Vector3 at, GameObject* target, const std::string& method,
                         const std::string& param) {
  // The caption goes one depth above the face, so the face cannot cover it. Its object must keep
  // the name "Caption", because BindCaption and the builders that hand caption labels to the
  // controller look it up by that name.
  face->depth = depth;
  face->transform().set_localPosition(at);
  face->gameObject()->AddComponent<engine::ui::Button>();
  AddLabel(face->gameObject(), "Caption", caption, 24, depth + 1, Color::white(), {0, 0, 0});
  auto* touch = face->gameObject()->AddComponent<TouchMessage>();
  // A null target leaves the list empty, so a click sends nothing until a receiver is added. The
  // list may also grow after this call: the video offer and the level-up button each get a second
  // entry that way.
  if (target) touch->sendObjects.emplace_back(target, method, param);
  return touch;
}

// A box with a caption that sends `method` (with `param`) to `target` when clicked.
TouchMessage* AddButton(GameObject* parent, const std::string& name, const std::string& caption,
                        Color color, int w, int h, int depth, engine::Vector3 at,
                        GameObject* target, const std::string& method,
                        const std::string& param = "") {
  return MakeButton(engine::ui::SolidBox(parent, name, color, w, h), caption, depth, at, target,
                    method, param);
}

// The same on the button picture `sprite`.
TouchMessage* AddPictureButton(GameObject* parent, const std::string& name,
                               const std::string& caption, const std::string& sprite, int w, int h,
                               int depth, engine::Vector3 at, GameObject* target,
                               const std::string& method) {
  // AddSprite needs a depth and a position of its own, and MakeButton then sets the same two
  // values again, so the face ends up the same as one made from a box.
  return MakeButton(AddSprite(parent, name, sprite, w, h, depth, at), caption, depth, at, target,
                    method, "");
}

// The button's caption follows `key` in the button slot.
void BindCaption(GameObject* button, const std::string& key) {
  // Works only on a button that came from MakeButton, since it needs the "Caption" child. Callers
  // create such buttons with an empty caption and leave the text to the key.
  UILocalizeCustom::Bind(button->transform().Find("Caption")->gameObject(), key,
                         LocalizationCustom::LocalizeType::Button);
}

// A dialog over the result and the board, its text above the middle.
MessageWindow* AddDialog(GameObject* parent, const std::string& name, int w, int h) {
  // The dialog text is raised by 60 to leave the lower half free for buttons, which the callers
  // place between y -60 and -120.
  MessageWindow* window = StageDialog(parent, name, w, h, kDialogDepth);
  window->textMesh->transform().set_localPosition({0, 60, 0});
  return window;
}

// The contents of a dialog hang from this inner object, while "Open" and "Close" messages go to
// the dialog's own object, w->gameObject(). Mixing up the two would put widgets outside the
// window's body or send messages to an object without the MessageWindow.
GameObject* Body(MessageWindow* w) {
  return w->window.get();
}

// Fills the controller's slots for the count-up. The record, bonus, coin rows and game-over note
// all start inactive, so opening the result window shows none of them until each is switched on.
void BuildRecordAndCoins(GameObject* panel, StageModeManager* c) {
  c->recordLabel = AddLabel(panel, "Record", "0", 40, kResultDepth, kInk, {0, 110, 0});
  c->recordLabel->gameObject()->SetActive(false);
  c->bestRecordLabel = AddLabel(panel, "BestRecord", "", 24, kResultDepth, kInk, {0, 70, 0});
  c->bestRecordLabel->gameObject()->SetActive(false);
  c->bonusScoreLabel =
      AddLabel(panel, "BonusScore", "", 26, kResultDepth + 2, {0.9f, 0.3f, 0.1f, 1}, {0, 150, 0});
  c->bonusScoreLabel->gameObject()->SetActive(false);
  // Kept at build time, before anything can have animated the label, so that later scaling has the
  // original size to return to.
  c->bonusDefaultScale = c->bonusScoreLabel->transform().localScale();
  // The particle object is inactive and does not play on awake, so that switching the object on is
  // not by itself the start of the effect.
  GameObject* sparkle = CreateChild(panel, "BonusParticle");
  sparkle->AddComponent<engine::ParticleSystem>()->playOnAwake = false;
  sparkle->SetActive(false);
  c->bonusScoreParticle = sparkle;
  const char* names[] = {"Stage", "Level", "NewStars", "Total"};
  const char* captions[] = {"ResultCoinStage", "ResultCoinLevel", "ResultCoinNewStars",
                            "ResultCoinTotal"};
  // The order of the rows is a contract: index 0 is the stage's coins, 1 the level's, 2 the new
  // stars' and 3 the total. Both lists are filled in the same pass, so one index names the same
  // row in each. Inserting a row in the middle shifts the meaning of the later indexes.
  for (int i = 0; i < 4; ++i) {
    GameObject* row = CreateChild(panel, std::string("CoinRow") + names[i]);
    // Rows are 36 apart: i = 0 gives 50, i = 1 gives 14, i = 2 gives -22 and i = 3 gives -58, the
    // total's place that the layout constants above count from.
    row->transform().set_localPosition({0, 50.0f - 36.0f * float(i), 0});
    AddSprite(row, "Coin", "coin", 30, 30, kResultDepth, {-120, 0, 0});
    AddLabel(row, "Name",
             LocalizationCustom::Get(captions[i], LocalizationCustom::LocalizeType::Normal), 22,
             kResultDepth, kInk, {-40, 0, 0});
    c->getCoinLabelList.push_back(
        AddLabel(row, "Value", "", 24, kResultDepth, {0.45f, 0.25f, 0.05f, 1}, {90, 0, 0}));
    c->getCoinObjectList.push_back(row);
    row->SetActive(false);
  }
  // The note is a parent that is shown or hidden as a whole, while its text stays active inside
  // it. The label and its localizer share one object, and the controller holds both, so the text
  // can be set directly or through a key.
  GameObject* note = CreateChild(panel, "GameOverCoin");
  note->transform().set_localPosition({0, -95, 0});
  c->gameOverCoinText = AddLabel(note, "Text", "", 20, kResultDepth, kInk, {0, 0, 0});
  c->gameOverCoinTextUI = c->gameOverCoinText->gameObject()->AddComponent<UILocalizeCustom>();
  c->resultGameOver = note;
  note->SetActive(false);
}

void BuildEndButtons(GameObject* panel, StageModeManager* c) {
  GameObject* controller = c->gameObject();
  // The end buttons show together once the result has counted up; within
  // them the end picks one group and the home button by the way it ended.
  // Their row lies between the next-stage ribbon and the map button.
  GameObject* ends = CreateChild(panel, "EndButtons");
  // Two switches decide what is seen: this parent and the group or button inside it. Choosing a
  // group while the parent is inactive shows nothing yet, so the choice can be made before the
  // count-up ends.
  ends->SetActive(false);
  c->resultEndButtonList.push_back(ends);
  // Builds one pair of buttons, Next on the right and RetrySame on the left, and writes the
  // results into the controller's members through the reference parameters. The groups differ in
  // the message Next sends and in the members that receive them.
  auto group = [&](const std::string& name, const std::string& next,
                   engine::Ref<GameObject>& groupRef, engine::Ref<GameObject>& retrySame,
                   engine::Ref<Label>& nextLabel) {
    GameObject* g = CreateChild(ends, name);
    g->transform().set_localPosition({0, kEndButtonsY, 0});
    // With 200 wide buttons centred at -110 and 110, the pair covers -210 to -10 and 10 to 210,
    // which leaves a gap of 20 in the middle.
    TouchMessage* n = AddPictureButton(g, "Next", "", "btn_result_next", 200, 70, kResultDepth,
                                       {110, 0, 0}, controller, next);
    // Next has no fixed key. Its label is handed to the controller so the wording can be set to
    // suit the result, while the retry caption is bound once, below.
    nextLabel = n->transform().Find("Caption")->gameObject()->GetComponent<Label>();
    retrySame = AddPictureButton(g, "RetrySame", "", "btn_result_retry", 200, 70, kResultDepth,
                                 {-110, 0, 0}, controller, "RetrySameStage")
                    ->gameObject();
    BindCaption(retrySame.get(), "17");
    groupRef = g;
    g->SetActive(false);
  };
  // Both groups lie at the same place, so at most one of them should be active at a time.
  group("ClearCage", "RetryCity", c->clearCageObject, c->clearCageRetrySameObject,
        c->clearCageNextLabel);
  group("ClearNonCage", "Retry", c->clearNonCageObject, c->clearNonCageRetrySameObject,
        c->clearNonCageNextLabel);
  // The home button belongs to the row but to neither group. Its position (-110, kEndButtonsY) is
  // the same as that of RetrySame inside a group, since the group adds kEndButtonsY to the
  // button's own (-110, 0). Home therefore stands in for a retry button, and whoever shows one has
  // to hide the other.
  GameObject* homeButton =
      AddPictureButton(ends, "Home", "", "btn_result_home", 200, 70, kResultDepth,
                       {-110, kEndButtonsY, 0}, controller, "ReturnHome")
          ->gameObject();
  BindCaption(homeButton, "DialogHouse");
  homeButton->SetActive(false);
  c->clearCageHomeObject = homeButton;
  // The video offer, under the coins' total it adds to and above the
  // next-stage ribbon; without a video network the video counts as watched.
  TouchMessage* video =
      AddPictureButton(panel, "AdCmButton", "", "btn_result_video", 360, 56, kResultDepth,
                       {0, kVideoOfferY, 0}, controller, "AdCmGetCoin");
  // The offer hangs from the panel and not from the end buttons, so it is shown and hidden on its
  // own. Its click has one receiver so far; BuildNotices adds the opening of the reward window
  // once that window exists.
  video->gameObject()->SetActive(false);
  c->adCmButton = video->gameObject();
  c->adCmTitleLabel = video->transform().Find("Caption")->gameObject()->GetComponent<Label>();
  // The label sits at the upper right corner of the offer: 180 is half of its width of 360, and
  // -100 is its centre at -128 plus half its height of 56.
  c->adCmParcent =
      AddLabel(panel, "AdCmParcent", "", 22, kResultDepth, {0.9f, 0.1f, 0.1f, 1}, {180, -100, 0});
  c->adCmParcent->gameObject()->SetActive(false);
  // Both members refer to the same label, so a text or visibility set through one also shows
  // through the other.
  c->adCmParcentText = c->adCmParcent;
  AddPictureButton(ends, "StageBack",
                   LocalizationCustom::Get("ResultMap", LocalizationCustom::LocalizeType::Button),
                   "btn_result_map", 160, 56, kResultDepth, {0, kResultWayBackY, 0}, controller,
                   "StageBack");

  // The one way back of trials and user-made stages.
  TouchMessage* createBack = AddPictureButton(
      panel, "CreateBack", LocalizationCustom::Get("339", LocalizationCustom::LocalizeType::Button),
      "btn_result_map", 160, 56, kResultDepth, {0, kResultWayBackY, 0}, nullptr, "");
  // This button shares its place with StageBack but hangs from the panel, so it can show while the
  // end buttons stay hidden. It was made without a target, so the code that shows it must also add
  // what a click does.
  createBack->gameObject()->SetActive(false);
  c->createResultWindowBackButton = createBack;
}

// Does nothing when the stage has no result window. The controller's members for the result then
// stay unset, which is why BuildMeters and BuildNotices test for the window and the video button
// before using them.
void BuildResultPanel(StageModeManager* c) {
  ResultWindow* result = c->resultWindow.get();
  if (!result || !result->window) return;
  GameObject* panel = result->window->gameObject();
  result->retryLogo =
      AddSprite(panel, "RetryLogo", "", 240, 50, kResultDepth, {0, kNextStageRibbonY, 0});
  // The score shows in the record's count-up.
  if (result->scoreLabel) {
    // The label leaves the window's tween list before it is hidden, so the window's opening no
    // longer handles it and cannot bring it back. Clearing the pointer has to come last, because
    // the two steps before it still read it.
    std::erase(result->window->tweenInvisibleObjects, result->scoreLabel->gameObject());
    result->scoreLabel->gameObject()->SetActive(false);
    result->scoreLabel = nullptr;
  }
  BuildRecordAndCoins(panel, c);
  BuildEndButtons(panel, c);

  BuildResultStars(panel, c);
}

void BuildBanners(GameObject* root, StageModeManager* c) {
  // Covers the 720 by 1280 screen. At depth 66 it dims the board and the footer but stays under
  // the banners at 67 and under the result window.
  auto* filter = engine::ui::SolidBox(root, "ContinueFillter", {0, 0, 0, 0.45f}, 720, 1280);
  filter->depth = 66;
  filter->gameObject()->SetActive(false);
  // The box draws the dimming; the controller shows and hides it through this slot.
  c->continueFillter = filter->gameObject()->AddComponent<SpriteWidget>();
  // The two banners share one place and one depth, so they are meant to show one after the other,
  // not together.
  c->turnEndSprite = AddSprite(root, "TurnEnd", "efect_11", 420, 140, 67, {0, 100, 0});
  c->turnEndSprite->gameObject()->SetActive(false);
  c->gameOverSprite = AddSprite(root, "GameOver", "efect_5", 420, 140, 67, {0, 100, 0});
  c->gameOverSprite->gameObject()->SetActive(false);
}

// The offer can end in two ways. The buttons send "Continue" or "OpenGameOver" to the controller
// and do not close the window themselves, while a finished close of the window sends
// "GameOverAnimation". Code that closes this window must allow for that last message.
void BuildContinueWindow(GameObject* root, StageModeManager* c) {
  GameObject* controller = c->gameObject();
  MessageWindow* w = AddDialog(root, "ContinueWindow", 520, 420);
  w->closeFinishMethodList.emplace_back(controller, "GameOverAnimation", "");
  c->continueWindow = w;
  GameObject* body = Body(w);
  TouchMessage* yes = AddPictureButton(body, "Yes", "", "btn_continue_yes", 200, 70,
                                       kDialogDepth + 2, {110, -120, 0}, controller, "Continue");
  c->continueYesLabel = yes->transform().Find("Caption")->gameObject()->GetComponent<Label>();
  TouchMessage* no = AddPictureButton(body, "No", "", "btn_continue_no", 200, 70, kDialogDepth + 2,
                                      {-110, -120, 0}, controller, "OpenGameOver");
  c->continueNoLabel = no->transform().Find("Caption")->gameObject()->GetComponent<Label>();
  c->onceLabel =
      AddLabel(body, "Once", "", 20, kDialogDepth + 3, {0.8f, 0.2f, 0.2f, 1}, {110, -70, 0});
  c->onceLabel->gameObject()->SetActive(false);
  c->restContinueLabel = AddLabel(body, "Tickets", "", 22, kDialogDepth + 1, kInk, {110, -10, 0});
  c->ticketPlusNum = AddLabel(body, "Bonus", "", 22, kDialogDepth + 1, kInk, {0, 10, 0});
  // The currency picture and the number sit under one object, so the price can be swapped for the
  // ticket count with a single switch.
  GameObject* price = CreateChild(body, "Price");
  price->transform().set_localPosition({110, -40, 0});
  c->diamondValueObject = price;
  c->continuePriceSprite =
      AddSprite(price, "Currency", "diamond", 30, 30, kDialogDepth + 1, {-30, 0, 0});
  c->continuePriceLabel = AddLabel(price, "Value", "", 22, kDialogDepth + 1, kInk, {20, 0, 0});
  c->continueSaleAnime =
      AddSprite(body, "Sale", "sale", 60, 30, kDialogDepth + 1, {200, 60, 0})->gameObject();
  c->continueSaleAnime->SetActive(false);
  // This object has no face and no TouchMessage, so the player cannot click it. It only carries
  // the item type for the purchase that the controller starts.
  auto* button = CreateChild(body, "BuyContinue")->AddComponent<BuyDiamondButton>();
  button->itemType = Item::ContinueTicket;
  c->buyContinuButton = button;
}

// The board's notice that no move is left; its close ends the stage.
void BuildStalemateNotice(GameObject* root, StageModeManager* c) {
  // The path runs in two steps: the button sends "Close" to the notice, and the notice sends
  // "Stalemate" to the controller when its closing has finished. The stage therefore does not end
  // while the notice is still on screen.
  MessageWindow* notice = AddDialog(root, "StalemateTextWindow", 460, 300);
  notice->closeFinishMethodList.emplace_back(c->gameObject(), "Stalemate", "");
  TouchMessage* ok = AddButton(Body(notice), "Close", "", {0.4f, 0.5f, 0.6f, 1}, 160, 60,
                               kDialogDepth + 2, {0, -100, 0}, notice->gameObject(), "Close");
  BindCaption(ok->gameObject(), "DialogOk");
  // The board opens this notice, so it needs the link. Without a board the notice is still built
  // but stays unlinked.
  if (BlockManager* board = c->blockManager.get()) board->stalemateTextWindow = notice;
}

void BuildNotices(GameObject* root, StageModeManager* c) {
  GameObject* controller = c->gameObject();
  BuildStalemateNotice(root, c);
  MessageWindow* check = AddDialog(root, "BuyCheckWindow", 480, 300);
  check->closeFinishMethodList.emplace_back(controller, "StopFinishCheckWindow", "");
  // BuyCheckWindow sits on the dialog's own object and borrows the dialog's text as its label, so
  // it has no text widget of its own.
  auto* buyCheck = check->gameObject()->AddComponent<BuyCheckWindow>();
  buyCheck->messageWindow = check;
  buyCheck->label = check->textMesh;
  AddButton(Body(check), "Close", "OK", {0.4f, 0.5f, 0.6f, 1}, 160, 60, kDialogDepth + 2,
            {0, -100, 0}, check->gameObject(), "Close");
  c->buyCheckWindow = buyCheck;

  MessageWindow* item = AddDialog(root, "ItemGetWindow", 460, 320);
  c->itemGetWindow = item;
  c->getItemSprite = AddSprite(Body(item), "Sprite", "", 80, 80, kDialogDepth + 1, {0, 80, 0});
  c->getItemName = AddLabel(Body(item), "Name", "", 24, kDialogDepth + 1, kInk, {0, 20, 0});
  c->getPowerLabel = AddLabel(Body(item), "Power", "", 20, kDialogDepth + 1, kInk, {0, -20, 0});
  c->getItemNum = AddLabel(Body(item), "Num", "", 24, kDialogDepth + 1, kInk, {0, -60, 0});
  AddButton(Body(item), "Close", "OK", {0.4f, 0.5f, 0.6f, 1}, 160, 60, kDialogDepth + 2,
            {0, -120, 0}, item->gameObject(), "Close");

  MessageWindow* stageItem = AddDialog(root, "GetStageItemWindow", 460, 320);
  c->getStageItemWidnow = stageItem;
  c->getStageItemSprite =
      AddSprite(Body(stageItem), "Sprite", "", 80, 80, kDialogDepth + 1, {0, 80, 0});
  c->getStageItemNameLabel =
      AddLabel(Body(stageItem), "Name", "", 24, kDialogDepth + 1, kInk, {0, 20, 0});
  c->getStageItemLabel =
      AddLabel(Body(stageItem), "Des", "", 20, kDialogDepth + 1, kInk, {0, -30, 0});
  AddButton(Body(stageItem), "Close", "OK", {0.4f, 0.5f, 0.6f, 1}, 160, 60, kDialogDepth + 2,
            {0, -120, 0}, stageItem->gameObject(), "Close");

  // Each pair joins an object name with the address of a controller member, so the loop can build
  // the same dialog twice and store each result where it belongs.
  for (auto [name, ref] : {std::pair{"LastStageClearWindow", &c->lastStageClearWindow},
                           std::pair{"NewRecordWindow", &c->newRecordWindow}}) {
    MessageWindow* w = AddDialog(root, name, 460, 300);
    AddButton(Body(w), "Close", "OK", {0.4f, 0.5f, 0.6f, 1}, 160, 60, kDialogDepth + 2,
              {0, -100, 0}, w->gameObject(), "Close");
    *ref = w;
  }
  // Needs newRecordWindow to be set by the loop above, because the sprite and the score are placed
  // in that window's body.
  c->newRecordSprite = AddSprite(Body(c->newRecordWindow.get()), "Sprite", "", 240, 60,
                                 kDialogDepth + 1, {0, 90, 0});
  c->newRecordLabel =
      AddLabel(Body(c->newRecordWindow.get()), "Score", "", 30, kDialogDepth + 1, kInk, {0, 20, 0});

  MessageWindow* like = AddDialog(root, "LikeWindow", 460, 300);
  // Both answers call the same method and differ only in the parameter, "Yes" or "No". The window
  // is not closed from here; that is left to LikePosting.
  AddButton(Body(like), "Yes", "Like", {0.35f, 0.6f, 0.3f, 1}, 180, 60, kDialogDepth + 2,
            {100, -100, 0}, controller, "LikePosting", "Yes");
  AddButton(Body(like), "No", "No", {0.6f, 0.35f, 0.3f, 1}, 180, 60, kDialogDepth + 2,
            {-100, -100, 0}, controller, "LikePosting", "No");
  // Drops whatever StageDialog has put in the list, so that closing this window sets off nothing
  // further.
  like->closeFinishMethodList.clear();
  c->likeWindow = like;

  MessageWindow* post = AddDialog(root, "StageDataWindow", 460, 300);
  AddButton(Body(post), "Post", "Post", {0.35f, 0.6f, 0.3f, 1}, 180, 60, kDialogDepth + 2,
            {100, -100, 0}, controller, "PostingStage");
  AddButton(Body(post), "Close", "Close", {0.6f, 0.35f, 0.3f, 1}, 180, 60, kDialogDepth + 2,
            {-100, -100, 0}, post->gameObject(), "Close");
  c->stagedataWindow = post;

  // The video's reward, shown once it is watched; its closing shows the
  // bonus on the coins' total.
  MessageWindow* video = AddDialog(root, "AdCmWindow", 460, 300);
  video->closeFinishMethodList.emplace_back(controller, "AdCmWindowClose", "");
  c->adCmWindow = video;
  // The offer's click now has two receivers: "AdCmGetCoin" on the controller, listed first, and
  // "Open" on this window. The link can only be made if BuildResultPanel has already created the
  // button; otherwise it is skipped and the window stays closed on a click.
  if (c->adCmButton)
    if (auto* offer = c->adCmButton->GetComponent<TouchMessage>())
      offer->sendObjects.emplace_back(video->gameObject(), "Open", "");
  TouchMessage* ok = AddButton(Body(video), "Close", "", {0.4f, 0.5f, 0.6f, 1}, 160, 60,
                               kDialogDepth + 2, {0, -100, 0}, video->gameObject(), "Close");
  BindCaption(ok->gameObject(), "DialogOk");
  AddSprite(Body(video), "CoinIcon", "coin", 40, 40, kDialogDepth + 1, {-40, 40, 0});
  c->adCmCoinLabel = AddLabel(Body(video), "Coin", "", 26, kDialogDepth + 1, kInk, {20, 40, 0});
  c->adCmDiamond =
      AddSprite(Body(video), "Diamond", "diamond", 50, 50, kDialogDepth + 1, {0, -20, 0})
          ->gameObject();
  c->adCmDiamond->SetActive(false);
}

// The level-up window (its opening grants, its button closes it and looks
// for a notice), the notice window, and the panel that blocks touches
// meanwhile. Closing whichever shows last ends the result's sequence.
LevelUpManager* BuildLevelUp(GameObject* root, StageModeManager* c) {
  GameObject* go = CreateChild(root, "LevelUpManager");
  auto* manager = go->AddComponent<LevelUpManager>();
  auto* block = engine::ui::SolidBox(root, "LevelUpActiveFalsePanel", {0, 0, 0, 0.4f}, 720, 1280);
  // Depth 88 puts the panel over the result and the board but under the dialogs, so the level-up
  // windows stay clickable while the rest is blocked.
  block->depth = kDialogDepth - 2;
  // The box only draws. It needs a collider of the same size to catch the touches.
  engine::ui::FitCollider(block);
  block->gameObject()->SetActive(false);
  manager->activeFalsePanel = block->gameObject();

  MessageWindow* window = AddDialog(root, "LevelUpWindow", 460, 340);
  GameObject* body = Body(window);
  AddSprite(body, "Logo", "level_up", 280, 70, kDialogDepth + 1, {0, 120, 0});
  manager->levelText = AddLabel(body, "Level", "", 34, kDialogDepth + 1, kInk, {0, 50, 0});
  manager->itemSprite = AddSprite(body, "Item", "coin", 50, 50, kDialogDepth + 1, {-50, -20, 0});
  manager->itemNumText = AddLabel(body, "ItemNum", "", 28, kDialogDepth + 1, kInk, {30, -20, 0});
  // Unlike the other dialogs' buttons, this one sends "Close" to the manager and not to the
  // window. "CheckUnlock" is listed after it, so the manager hears of the closing before it looks
  // for a notice.
  TouchMessage* ok = AddButton(body, "Close", "OK", {0.4f, 0.5f, 0.6f, 1}, 160, 60,
                               kDialogDepth + 2, {0, -120, 0}, go, "Close");
  ok->sendObjects.emplace_back(go, "CheckUnlock", "");
  window->openFinishMethodList.emplace_back(go, "Create");
  window->closeFinishMethodList.emplace_back(c->gameObject(), "CloseLevelUpAnime");
  manager->levelUpWindow = window;

  MessageWindow* notice = AddDialog(root, "LevelUpUnlockWindow", 460, 340);
  manager->unlockItemSprite =
      AddSprite(Body(notice), "Item", "", 80, 80, kDialogDepth + 1, {0, -20, 0});
  AddButton(Body(notice), "Close", "OK", {0.4f, 0.5f, 0.6f, 1}, 160, 60, kDialogDepth + 2,
            {0, -120, 0}, notice->gameObject(), "Close");
  // Both windows report to the controller with the same message, so the message alone does not
  // tell which of them has closed.
  notice->closeFinishMethodList.emplace_back(c->gameObject(), "CloseLevelUpAnime");
  manager->levelUpUnlockWindow = notice;
  return manager;
}

// The level meter shows in the result window, across its top above the stars.
void BuildMeters(GameObject* root, StageModeManager* c) {
  ResultWindow* result = c->resultWindow.get();
  // Without a result window the meter hangs from the scene's root, so the controller's levelMeter
  // is set in either case.
  GameObject* panel = result && result->window ? result->window->gameObject() : root;
  LevelMeter* meter = BuildLevelMeter(panel, {0, 268, 0}, kResultDepth);
  meter->transform().set_localScale({1.6f, 1.6f, 1});
  meter->notStart = true;
  meter->gameObject()->SetActive(false);
  c->levelMeter = meter;
  // The level-up and unlock windows hang from the root and not from the result panel, so hiding
  // the panel does not hide them.
  c->levelUpManager = BuildLevelUp(root, c);
  c->unlockManager = BuildUnlockWindow(root);
}

// One footer button: its buy row, stock label and price display.
struct Footer {
  // A short-lived bundle of pointers into the button just built. BuildFooter copies the ones it
  // needs into the controller, and the bundle is then dropped.
  TouchMessage* button;
  BuyDiamondButton* buy;
  Label* stock;
  GameObject* price;
};

// Buttons are 110 wide and stand 120 apart, at x -180, -60, 60 and 180, which leaves 10 between
// them. The stock and the price share the line y = -40 and nearly the same spot, so a button has
// room for one of them at a time. The price is read once, here.
Footer AddFooterButton(GameObject* footer, StageModeManager* c, const std::string& name,
                       const std::string& icon, float x, const std::string& method, Item item) {
  TouchMessage* b = AddButton(footer, name, "", {0.25f, 0.25f, 0.3f, 0.9f}, 110, 110, 30, {x, 0, 0},
                              c->gameObject(), method);
  AddSprite(b->gameObject(), "Icon", icon, 70, 70, 31, {0, 8, 0});
  Label* stock = AddLabel(b->gameObject(), "Stock", "", 22, 32, Color::white(), {30, -40, 0});
  // The price: its label, with the currency beside it as a child.
  Label* priceLabel =
      AddLabel(b->gameObject(), "Price", std::to_string(BuyDiamondButton::GetPrice(item)), 20, 32,
               Color::white(), {12, -40, 0});
  GameObject* price = priceLabel->gameObject();
  AddSprite(price, "Currency", BuyDiamondButton::GetCurrencyTypeSpriteName(item), 22, 22, 32,
            {-32, 0, 0});
  auto* buy = b->gameObject()->AddComponent<BuyDiamondButton>();
  buy->itemType = item;
  return {b, buy, stock, price};
}

// Makes only the frame and the message for its closing, with no button. The two hammer windows
// stay like that, and BuildFooter adds a "Yes" to the shuffle window.
MessageWindow* AddConfirm(GameObject* root, StageModeManager* c, const std::string& name) {
  MessageWindow* w = AddDialog(root, name, 480, 200);
  w->closeFinishMethodList.emplace_back(c->gameObject(), "StopFinishCheckWindow", "");
  return w;
}

// The hammers that fly lie over the board and the lesson's message.
constexpr int kRestingHammerDepth = 60;

void BuildFooter(GameObject* root, StageModeManager* c) {
  GameObject* footer = CreateChild(root, "FooterItem");
  footer->transform().set_localPosition({-60, -560, 0});
  c->footerItem = footer;

  Footer hammer =
      AddFooterButton(footer, c, "Hammer", "sword", -180, "OnClickHammerButton", Item::HammerOne);
  c->hammerObject = hammer.button->gameObject();
  c->hammerIcon = hammer.buy;
  c->restHammerText = hammer.stock;
  c->price = hammer.price->GetComponent<Label>();
  // Searches the button and its children for a sprite. AddFooterButton adds the icon before the
  // price's currency picture, and this lookup depends on that order to reach the icon.
  c->hammerButtonSprite = hammer.button->gameObject()->GetComponentInChildren<SpriteWidget>();
  // The loose hammer rests exactly over its button: the footer's x of -60 plus the button's -180
  // gives -240, and y is the footer's -560. It hangs from the root so that it can leave the
  // footer. Moving the footer or the button means moving this too.
  c->hammerSprite =
      AddSprite(root, "HammerSprite", "sword", 90, 90, kRestingHammerDepth, {-240, -560, 0});
  c->hammerBreathMove = c->hammerSprite->gameObject()->AddComponent<BreathMove>();
  c->hammerCheckWindow = AddConfirm(root, c, "HammerCheckWindow");

  Footer colour = AddFooterButton(footer, c, "ColorHammer", "sword", -60,
                                  "OnClickColorHammerButton", Item::ColorHammerOne);
  c->colorHammerObject = colour.button->gameObject();
  c->colorHammerIcon = colour.buy;
  c->restColorHammerText = colour.stock;
  c->colorHammerprice = colour.price->GetComponent<Label>();
  c->colorHammerButtonSprite = colour.button->gameObject()->GetComponentInChildren<SpriteWidget>();
  // The same sum as for the first hammer: -60 for the footer and -60 for the button give -120.
  c->colorHammerSprite =
      AddSprite(root, "ColorHammerSprite", "sword", 90, 90, kRestingHammerDepth, {-120, -560, 0});
  c->colorHammerBreathMove = c->colorHammerSprite->gameObject()->AddComponent<BreathMove>();
  c->colorHammerCheckWindow = AddConfirm(root, c, "ColorHammerCheckWindow");

  Footer rainbow = AddFooterButton(footer, c, "Rainbow", "block_19_1", 60, "OnClickRainbowButton",
                                   Item::RainbowOne);
  c->rainbowButton = rainbow.buy;
  c->restRainbowText = rainbow.stock;
  // The currency picture is a child of the price label, so switching off this one object hides
  // both.
  rainbow.price->SetActive(false);
  // Despite its name, this member holds the BreathMove on the button itself. The rainbow has no
  // loose sprite and no confirm window, unlike the hammers.
  c->rainbowSprite = rainbow.button->gameObject()->AddComponent<BreathMove>();

  Footer shuffle =
      AddFooterButton(footer, c, "Shuffle", "shuffle", 180, "OnClickShuffleButton", Item::Shuffle);
  c->shuffleObject = shuffle.button->gameObject();
  c->buyShuffleButton = shuffle.buy;
  c->restShuffleLabel = shuffle.stock;
  // Keeps the object and not the label, so the price can be hidden together with its currency
  // picture.
  c->shufflePriceObject = shuffle.price;
  c->shuffleButtonSprite = shuffle.button->gameObject()->GetComponentInChildren<SpriteWidget>();
  MessageWindow* confirm = AddConfirm(root, c, "ShuffleCheckWindow");
  // The button sends its answer to the controller and does not close the window. At y -60 and 60
  // high it reaches down to -90, just inside a window that is 200 high.
  AddButton(Body(confirm), "Yes", "OK", {0.35f, 0.6f, 0.3f, 1}, 160, 60, kDialogDepth + 2,
            {0, -60, 0}, c->gameObject(), "CheckYesShuffle");
  c->shuffleCheckWindow = confirm;
}

// A stage started on its own (the runner's --scene Stage) has no player
// record yet: it gets one over the game's databases, kept like the start
// scene keeps it, with the request client, so the result saves and logs.
void EnsurePlayerRecord() {
  // A record that came along from an earlier scene must be kept; making a second one here would
  // put a new record beside the player's own.
  if (SaveData::instance()) return;
  // The databases come first, because the record is created on top of them.
  GameDatabases::Create();
  CreateRecordOwner();
  // The request client is looked for separately, since one may exist even when the record does
  // not, and there should not be two.
  if (!engine::FindObjectOfType<JsonManager>()) {
    GameObject* client = GameObject::Create("JsonManager");
    client->AddComponent<JsonManager>();
  }
}

}  // namespace

// Expects scene.root and scene.controller to be set. Call it once per built scene: the coin rows
// and end buttons are appended to the controller's lists, so a second call would leave eight rows
// instead of four. BuildResultPanel has to run before BuildNotices, which links the reward window
// to the video button made there.
void WireStageResults(StageScene& scene) {
  EnsurePlayerRecord();
  StageModeManager* c = scene.controller;
  GameObject* root = scene.root->gameObject();
  BuildResultPanel(c);
  BuildBanners(root, c);
  BuildContinueWindow(root, c);
  BuildMeters(root, c);
  BuildFooter(root, c);
  BuildNotices(root, c);
}
