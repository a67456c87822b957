/*
 * Builds the windows of two prize wheels in code, the video wheel and the collection wheel, along
 * with a small sample scene. BuildWheelBoard lays out what both share, the board, the spin button
 * and the result window, and stores the pieces in the wheel's fields. Later builders read some of
 * those fields, so the board comes first. Buttons act through TouchMessage, which holds a target
 * object and a method name as a string. Pieces that start hidden wait for the wheel's code to show
 * them.
 */
#include "shop/roulette_scenes.h"

#include "engine/core/scenes.h"
#include "engine/physics/collider2d.h"
#include "engine/ui/texture_widget.h"
#include "engine/ui/ui_root.h"
#include "shell/dialog_widgets.h"
#include "shell/header.h"
#include "shell/localization_custom.h"
#include "shell/main_manager.h"
#include "shell/shell_scenes.h"
#include "shell/touch_message.h"
#include "shell/town_entrances.h"
#include "shop/buy_diamond_window.h"
#include "shop/centred_when_alone.h"
#include "shop/collection_roulette.h"
#include "shop/roulette_manager.h"
#include "state/game_databases.h"
#include "state/save_data.h"

namespace {

namespace dw = dialog_widgets;
using engine::GameObject;
using engine::Vector3;

// Other depths count up from here, so moving this moves the wheel as a whole: the frame is at 71,
// the start button at 124 and the result window at 130.
constexpr int kDepth = 70;  // above the house's other windows
// Sector colours: warm and pale in turn (odd sectors are white on the
// collection wheel).
const engine::Color kWarm{0.98f, 0.72f, 0.45f, 1};
const engine::Color kPale{1.0f, 0.93f, 0.62f, 1};

// Hands back the object it moved, so a placement can wrap the call that creates it.
GameObject* At(GameObject* go, Vector3 p) {
  go->transform().set_localPosition(p);
  return go;
}

// The depth is passed whole, not as an offset, so callers add kDepth themselves.
engine::ui::SpriteWidget* Picture(GameObject* parent, const std::string& name,
                                  const std::string& sprite, int w, int h, int depth) {
  auto* s = engine::ui::AddChild<engine::ui::SpriteWidget>(parent, name);
  s->set_spriteName(sprite);
  s->SetDimensions(w, h);
  s->depth = depth;
  return s;
}

std::string ButtonText(const char* key) {
  return LocalizationCustom::Get(key, LocalizationCustom::LocalizeType::Button);
}

}  // namespace

// The wheel must already sit on a game object, since the buttons made here send to it. The prefix
// goes into the names of the filter, panel and result window, which keeps two wheels under one
// root apart.
void BuildWheelBoard(GameObject* uiRoot, RouletteWheel* wheel, const std::string& prefix) {
  GameObject* filter = dw::Filter(uiRoot, prefix + "RouletteFillter", kDepth, 0.55f);
  GameObject* panel = engine::ui::CreateChild(uiRoot, prefix + "RoulettePanel");
  // Hidden from the start; the board, balloon, start button and result window all hang from this
  // panel and appear with it.
  panel->SetActive(false);
  wheel->activeFalseObject = panel;
  wheel->fillterPanelObject = filter;

  // The holder carries both the still parts and the board, so one offset places them together.
  GameObject* holder = At(engine::ui::CreateChild(panel, "BoardHolder"), {0, 60, 0});
  Picture(holder, "Frame", "roulette_board", 316, 316, kDepth + 1);
  GameObject* board = engine::ui::CreateChild(holder, "Board");
  wheel->board = board;

  // The template sector: a full disc, cut by its radial fill.
  GameObject* base = engine::ui::CreateChild(board, "TargetBase");
  // The rest of the template is filled in through this component: the wedge, the item picture and
  // its number. Depths rise in that order, 110, 115 and 116, so the prize is drawn over its wedge.
  auto* target = base->AddComponent<RouletteTarget>();
  target->frameSprite = Picture(base, "Wedge", "roulette_wedge", 288, 288, kDepth + 40);
  target->frameSprite->color = kWarm;
  GameObject* icon = engine::ui::CreateChild(base, "Item");
  icon->transform().set_localScale({1.1f, 1.1f, 1});
  // Picture and number share this parent, so its scale of 1.1 enlarges both and they move as one.
  target->itemObject = icon;
  target->itemSprite = Picture(icon, "ItemSprite", "", 36, 36, kDepth + 45);
  target->itemNum = dw::Text(icon, "ItemNum", "", 15, kDepth + 46, {0.35f, 0.2f, 0.1f, 1});
  At(target->itemNum->gameObject(), {0, -26, 0});
  wheel->targetBase = target;
  wheel->distance = 92;

  // Hub and finger are children of the holder, not of the board, so turning the board leaves them
  // in place. Their depths of 120 and 121 put them over the sectors.
  Picture(holder, "Hub", "roulette_hub", 44, 44, kDepth + 50);
  GameObject* finger = At(engine::ui::CreateChild(holder, "Finger"), {0, 150, 0});
  Picture(finger, "Pointer", "roulette_finger", 40, 52, kDepth + 51);
  wheel->finger = finger;

  GameObject* balloon = At(engine::ui::CreateChild(panel, "Baloon"), {0, -150, 0});
  Picture(balloon, "Back", "balloon", 220, 60, kDepth + 52);
  wheel->baloonLabel = dw::Text(balloon, "Label", "", 20, kDepth + 53);
  wheel->baloon = balloon;
  // The video wheel's UpdateDisplay shows it once the wheel is armed and not spinning, and
  // switches the start button's collider by the same condition.
  balloon->SetActive(false);

  GameObject* start = At(dw::Button(panel, "StartButton", ButtonText("331"), 200, 60, kDepth + 54,
                                    {0.85f, 0.35f, 0.3f, 1}),
                         {0, -330, 0});
  // The method is looked up by this string, so a wheel built here needs CatStart in its method
  // table.
  start->AddComponent<TouchMessage>()->sendObjects.emplace_back(wheel->gameObject(), "CatStart",
                                                                "");
  wheel->startButtonCollider = start->GetComponent<engine::Collider2D>();

  // A child of the panel, so it is hidden along with the board. Its depth of 130 puts it over the
  // start button, which it partly covers.
  MessageWindow* result = dw::Window(panel, prefix + "GetItemWindow", 300, 220, kDepth + 60);
  // Clear of the start button under it; its top clear of the lowest
  // sector's label.
  At(result->gameObject(), {0, -180, 0});
  // Contents go on the window's inner object, not on the MessageWindow's own object.
  GameObject* body = result->window.get();
  wheel->getItemSprite = Picture(body, "GetItemSprite", "", 96, 96, kDepth + 63);
  At(wheel->getItemSprite->gameObject(), {0, 25, 0});
  wheel->getItemNumLabel = dw::Text(body, "GetItemNum", "", 26, kDepth + 64);
  At(wheel->getItemNumLabel->gameObject(), {0, -43, 0});
  GameObject* ok =
      At(dw::Button(body, "OkButton", ButtonText("4"), 140, 48, kDepth + 65), {0, -81, 0});
  // EndAnime is not among the entries RouletteManager adds to its table, so it has to come from
  // the RouletteWheel table that it extends.
  ok->AddComponent<TouchMessage>()->sendObjects.emplace_back(wheel->gameObject(), "EndAnime", "");
  wheel->getItemWindow = result;
}

namespace {

std::string BodyText(const char* key) {
  return LocalizationCustom::Get(key, LocalizationCustom::LocalizeType::Normal);
}

// The target may be null: the video buttons are made that way and get theirs later from the ads.
// The entry made here is the first in sendObjects, and callers that need more effects from the
// same tap append to the list.
GameObject* SendButton(GameObject* parent, const std::string& name, const std::string& caption,
                       int w, int h, Vector3 p, int depth, GameObject* target,
                       const std::string& method, engine::Color color = {0.55f, 0.33f, 0.2f, 1}) {
  GameObject* b = At(dw::Button(parent, name, caption, w, h, depth, color), p);
  b->AddComponent<TouchMessage>()->sendObjects.emplace_back(target, method, "");
  return b;
}

MessageWindow* Dialog(GameObject* uiRoot, const std::string& name, const std::string& text,
                      int depth) {
  // Text is placed 4 above the window's depth, and callers put their buttons at 6 above, so both
  // lie over the window's back.
  MessageWindow* w = dw::Window(uiRoot, name, 360, 240, depth);
  w->textMesh = dw::Text(w->window.get(), "Text", text, 20, depth + 4);
  At(w->textMesh->gameObject(), {0, 30, 0});
  return w;
}

// A wheel's explanation window titled with the wheel, its text (two lines
// at most, the wheel writes it) at `textY`.
MessageWindow* WheelWindow(GameObject* uiRoot, const std::string& name, int depth, float textY) {
  MessageWindow* login = dw::Window(uiRoot, name, 380, 330, depth);
  // The title is optional in a window, hence the check; the text label is made here and needs
  // none.
  if (login->titleLabel) login->titleLabel->set_text(ButtonText("331"));
  login->textMesh = dw::Text(login->window.get(), "Text", "", 20, depth + 4);
  // The wheel writes this text later, so its length is not known here. The fixed box of 340 by 60
  // and the limit of two lines keep a long translation off the buttons below; 340 in a window 380
  // wide leaves 20 on either side.
  login->textMesh->overflowMethod = engine::ui::Label::Overflow::ClampContent;
  login->textMesh->SetDimensions(340, 60);
  login->textMesh->maxLineCount = 2;
  At(login->textMesh->gameObject(), {0, textY, 0});
  return login;
}

// The wait on the entry button: the time over the picture's foot while it
// runs, a badge at its corner once the wheel is ready.
void BuildEntryWait(GameObject* entry, RouletteManager* wheel) {
  // UpdateDisplay draws the sprites in this list half transparent while the wait runs and white
  // otherwise.
  if (auto* picture = entry->GetComponent<engine::ui::SpriteWidget>())
    wheel->halfAlphaSpriteList.emplace_back(picture);
  // Label and plate are kept apart because the wheel writes the time into one and shows or hides
  // the other.
  const town_entrances::Wait wait = town_entrances::AddWait(entry);
  wheel->timeLabel = wait.label;
  wheel->timeObject = wait.plate;
  GameObject* ready = At(engine::ui::CreateChild(entry, "Ready"), {26, 22, 0});
  dw::Sprite(ready, "Badge", "balloon", 26, 22, town_entrances::kDepth + 3);
  dw::Text(ready, "Mark", "!", 16, town_entrances::kDepth + 4, {0.85f, 0.2f, 0.2f, 1});
  wheel->readyObject = ready;
  // Stays hidden until UpdateDisplay finds the timer at 0, so a badge does not flash up before the
  // wait is known.
  ready->SetActive(false);
}

// The explanation window: the button of the video that pays a spin (it
// reads the wait or "OK"), the offer to clear the wait with diamonds, and
// the close.
void BuildLoginWindow(GameObject* uiRoot, GameObject* owner, RouletteManager* wheel) {
  // Windows stack by depth: this one at 100, the offer at 120 and the check at 130. Each is drawn
  // over the one that opened it.
  const int depth = kDepth + 30;
  MessageWindow* login = WheelWindow(uiRoot, "RouletteLoginWindow", depth, 80);
  GameObject* body = login->window.get();
  wheel->loginWindow = login;

  // The ads add the video this button plays (RouletteVideoButton's target).
  GameObject* yes = SendButton(body, "RouletteVideoButton", "", 200, 56, {0, 10, 0}, depth + 6,
                               nullptr, "Show", {0.85f, 0.35f, 0.3f, 1});
  dw::Sprite(yes, "VideoIcon", "btn_video", 40, 35, depth + 8)
      ->transform()
      .set_localPosition({-70, 0, 0});
  // The button is made without a caption text; UpdateDisplay writes the remaining time or "OK"
  // into this label.
  if (engine::Transform* caption = yes->transform().Find("Caption"))
    wheel->timeAndYesLabel = caption->gameObject()->GetComponent<engine::ui::Label>();
  // Kept so that the wheel can block the video while the wait runs; the collider is enabled at a
  // timer of 0.
  wheel->yesButtonCollider = yes->GetComponent<engine::Collider2D>();

  // The offer to clear the wait, then its check before the diamonds go.
  MessageWindow* offer =
      Dialog(uiRoot, "RouletteShorterWindow", BodyText("RouletteShorterText"), depth + 20);
  // Offer and check are made before the buttons that open them, since a button needs its target
  // when it is built.
  MessageWindow* check =
      Dialog(uiRoot, "RouletteConfirmWindow", BodyText("RouletteConfirmText"), depth + 30);
  GameObject* shorter =
      SendButton(body, "RouletteShorterButton", ButtonText("RouletteShorter"), 200, 48, {0, -60, 0},
                 depth + 6, offer->gameObject(), "Open", {0.3f, 0.5f, 0.8f, 1});
  dw::Sprite(shorter, "Diamond", "diamond", 24, 24, depth + 8)
      ->transform()
      .set_localPosition({110, 0, 0});
  // The button is 200 wide, so its right edge lies at 100; the diamond at 110 and the price at 136
  // stand beside it. As children of the button they vanish with it when there is no offer.
  wheel->shorterPayNumLabel = dw::Text(shorter, "PayNum", "", 18, depth + 8);
  At(wheel->shorterPayNumLabel->gameObject(), {136, 0, 0});
  wheel->shorterButtonObject = shorter;
  shorter->SetActive(false);
  SendButton(body, "CloseButton", ButtonText("15"), 140, 44, {0, -130, 0}, depth + 6,
             login->gameObject(), "Close");

  // Yes opens the check and leaves the offer open beneath it, so No in the check leads back to the
  // offer.
  SendButton(offer->window.get(), "YesButton", "OK", 120, 50, {-70, -70, 0}, depth + 26,
             check->gameObject(), "Open");
  SendButton(offer->window.get(), "NoButton", ButtonText("15"), 120, 50, {70, -70, 0}, depth + 26,
             offer->gameObject(), "Close");
  // The one button that spends diamonds. ClickOk goes to the wheel's own object, while the other
  // buttons of these dialogs only open or close windows.
  GameObject* pay = SendButton(check->window.get(), "YesButton", "OK", 120, 50, {-70, -70, 0},
                               depth + 36, owner, "ClickOk");
  // The closes are listed after ClickOk and go with the same tap, so both dialogs shut even when
  // ClickOk returns early for lack of diamonds. The explanation window is not in the list and
  // stays open.
  auto& sends = pay->GetComponent<TouchMessage>()->sendObjects;
  sends.emplace_back(check->gameObject(), "Close", "");
  sends.emplace_back(offer->gameObject(), "Close", "");
  SendButton(check->window.get(), "NoButton", ButtonText("15"), 120, 50, {70, -70, 0}, depth + 36,
             check->gameObject(), "Close");
  // UpdateDisplay closes these two when the wait runs out by itself, as there is then nothing left
  // to pay for.
  wheel->shorterWindow = offer;
  wheel->confirmWindow = check;
}

}  // namespace

void BuildRouletteWindows(GameObject* uiRoot) {
  GameObject* owner = engine::ui::CreateChild(uiRoot, "RouletteManager");
  // The component goes on the same object that the buttons name as owner; TouchStart and ClickOk
  // are sent to it.
  auto* wheel = owner->AddComponent<RouletteManager>();
  // CreateTarget gives even sectors frameColor2, so sector 0 is warm, sector 1 pale and sector 2
  // warm again.
  wheel->frameColor1 = kPale;
  wheel->frameColor2 = kWarm;
  BuildWheelBoard(uiRoot, wheel);
  BuildLoginWindow(uiRoot, owner, wheel);
  // GetItem grants prizes through this button's AddItem. Without it nothing is granted and the
  // result is logged as -1.
  auto* grant =
      engine::ui::CreateChild(owner, "BuyDiamondButtonDummy")->AddComponent<BuyDiamondButton>();
  grant->onClickFlag = false;
  wheel->buyDiamondButtonDummy = grant;
  // Looked up once, so the buy window should exist before this runs. ClickOk copes with a missing
  // one by passing no prompt to the currency check.
  wheel->buyDiamondWindow = engine::FindObjectOfType<BuyDiamondWindow>();
  GameObject* entry = town_entrances::Button(uiRoot, "RouletteButton", "331");
  entry->AddComponent<TouchMessage>()->sendObjects.emplace_back(owner, "TouchStart", "");
  BuildEntryWait(entry, wheel);
  // The entry starts hidden, and UpdateDisplay shows it when RouletteVideoActive allows. The
  // reference is what lets it do so.
  entry->SetActive(false);
  wheel->rouletteButtonObject = entry;
}

namespace {

// A plate with a currency picture and its number, on the wheel's panel.
engine::ui::Label* CountPlate(GameObject* panel, const std::string& name, Vector3 p,
                              engine::ui::SpriteWidget** picture) {
  // Returns the number's label and hands the picture out through the pointer, which must not be
  // null as it is written without a check.
  GameObject* plate = At(engine::ui::CreateChild(panel, name), p);
  engine::ui::SolidBox(plate, "Plate", {0.25f, 0.16f, 0.08f, 0.85f}, 160, 44)->depth = kDepth + 2;
  *picture = Picture(plate, "Icon", "coin", 34, 34, kDepth + 3);
  At((*picture)->gameObject(), {-50, 0, 0});
  engine::ui::Label* label = dw::Text(plate, "Num", "", 24, kDepth + 4, engine::Color::white());
  At(label->gameObject(), {16, 0, 0});
  return label;
}

// The collection wheel's window: its text (the wheel writes it), the video
// that pays a spin (the ads add the video its button plays), the spin sold
// for coins (its caption the wheel writes) and the close.
void BuildCollectionLoginWindow(GameObject* uiRoot, GameObject* owner, CollectionRoulette* wheel) {
  const int depth = kDepth + 30;
  MessageWindow* login = WheelWindow(uiRoot, "CollectionRouletteLoginWindow", depth, 90);
  GameObject* body = login->window.get();
  wheel->loginWindow = login;

  // No target yet, as on the video wheel, but here the caption is fixed, since this window shows
  // no wait.
  GameObject* video =
      SendButton(body, "CollectionRouletteVideoButton", ButtonText("VideoButton"), 200, 56,
                 {0, 20, 0}, depth + 6, nullptr, "Show", {0.85f, 0.35f, 0.3f, 1});
  dw::Sprite(video, "VideoIcon", "btn_video", 40, 35, depth + 8)
      ->transform()
      .set_localPosition({-70, 0, 0});
  // The tap asks the wheel to open the purchase, and the added entry closes this window so that
  // the two do not overlap.
  GameObject* buy =
      SendButton(body, "CollectionRouletteBuyButton", "", 200, 56, {0, -50, 0}, depth + 6, owner,
                 "OpenCollectionRouletteWindow", {0.3f, 0.5f, 0.8f, 1});
  buy->GetComponent<TouchMessage>()->sendObjects.emplace_back(login->gameObject(), "Close", "");
  if (engine::Transform* caption = buy->transform().Find("Caption"))
    wheel->rouletteButtonLabel = caption->gameObject()->GetComponent<engine::ui::Label>();
  dw::Sprite(buy, "Coin", "coin", 30, 30, depth + 8)->transform().set_localPosition({-70, 0, 0});
  SendButton(body, "CloseButton", ButtonText("15"), 140, 44, {0, -125, 0}, depth + 6,
             login->gameObject(), "Close");
}

// The share of a bought or watched spin's prize, beside the result's OK:
// social's share button posts the wheel's text from it and tells the wheel.
// A share spin's prize offers no share, and its OK stands alone in the middle.
void BuildCollectionShare(CollectionRoulette* wheel) {
  // Reads the window that BuildWheelBoard stored, so it has to run after it.
  MessageWindow* result = wheel->getItemWindow.get();
  if (!result) return;
  GameObject* body = result->window.get();
  // With a width of 120 centred at 70 the button spans 10 to 130. OK is 140 wide, so at -70 it
  // spans -140 to 0, and the pair fits the window's 300 with a gap of 10.
  GameObject* share = At(dw::Button(body, "CollectionRouletteShareButton", ButtonText("460"), 120,
                                    48, kDepth + 65, {0.25f, 0.55f, 0.85f, 1}),
                         {70, -81, 0});
  // Found by the name given in BuildWheelBoard; after a rename there, OK would stay in the middle
  // and overlap the share button.
  if (engine::Transform* ok = body->transform().Find("OkButton")) {
    auto* place = ok->gameObject()->AddComponent<CentredWhenAlone>();
    place->partner = share;
    place->pairedX = -70;
  }
  wheel->tweetButton = share;
  // Both fields name the same window, as this wheel has a single result window.
  wheel->getItemWindowfirst = result;
}

}  // namespace

void BuildCollectionRouletteWindows(GameObject* uiRoot) {
  GameObject* owner = engine::ui::CreateChild(uiRoot, "CollectionRoulette");
  auto* wheel = owner->AddComponent<CollectionRoulette>();
  BuildWheelBoard(uiRoot, wheel, "Collection");
  GameObject* panel = wheel->activeFalseObject.get();
  // The player's coins over the board, the spin's price under it.
  engine::ui::SpriteWidget* coin = nullptr;
  // The coin picture is not kept because it does not change hands; the price's picture is stored
  // below so the wheel can reach it.
  wheel->coinNum = CountPlate(panel, "CoinPlate", {0, 262, 0}, &coin);
  engine::ui::SpriteWidget* payItem = nullptr;
  wheel->priceLabel = CountPlate(panel, "PricePlate", {0, -240, 0}, &payItem);
  wheel->payItemSprite = payItem;

  BuildCollectionLoginWindow(uiRoot, owner, wheel);
  BuildCollectionShare(wheel);

  // The catalogue's spin, sold through the house's buy window; once paid,
  // the wheel is built and drops in.
  GameObject* sale = engine::ui::CreateChild(owner, "CollectionRouletteButton");
  auto* button = sale->AddComponent<BuyDiamondButton>();
  button->itemType = BuyDiamondButton::ItemType::CollectionGacha;
  button->onClickFlag = false;
  button->buyDiamondWindow = engine::FindObjectOfType<BuyDiamondWindow>();
  // Runs TouchStart on the wheel after a purchase. The string must match the wheel's method table.
  button->buySccessMethodList.emplace_back(owner, "TouchStart", "");
  wheel->collectionRouletteButton = button;

  // The header is optional: without one the window is still built but has no button here to open
  // it. loginWindow is used unchecked, so BuildCollectionLoginWindow must have run.
  if (Header* bar = uiRoot->GetComponentInChildren<Header>(true))
    TouchMessage::SendOnlyTo(bar->gachaButton.get(), wheel->loginWindow->gameObject(), "Open");
}

namespace {

// Spins the wheel once it is armed.
class RouletteSampleDriver : public engine::Behaviour {
 public:
  engine::Ref<CollectionRoulette> wheel;
  void Update() override {
    CollectionRoulette* w = wheel.get();
    // Polls each frame until the wheel is armed. spun_ then stops further spins, even when the
    // flag is set again.
    if (!w || spun_ || !w->rouletteOkFlag) return;
    spun_ = true;
    w->CatStart();
  }

 private:
  bool spun_ = false;
};

void BuildRouletteSample() {
  // Creates the databases and the save only if there is none, so the scene can start alone or
  // within a running game without replacing the player's data.
  if (!SaveData::instance()) {
    GameDatabases::Create();
    SaveData* owner = CreateRecordOwner();
    owner->mainManager = CreateMainManager();
  }
  dw::MainCamera({0.55f, 0.78f, 0.62f, 1});
  engine::ui::UiRoot* ui = engine::ui::UiRoot::Create("RouletteSample UI Root");
  GameObject* owner = engine::ui::CreateChild(ui->gameObject(), "CollectionRoulette");
  auto* wheel = owner->AddComponent<CollectionRoulette>();
  BuildWheelBoard(ui->gameObject(), wheel);
  // Called directly, as the sample has no explanation window, share button or shop to lead here.
  // The driver added next presses start once the board is ready.
  wheel->TouchStart();
  owner->AddComponent<RouletteSampleDriver>()->wheel = wheel;
}

}  // namespace

void RegisterRouletteScenes() {
  // Stores the builder under the name; nothing is built until the scene is asked for.
  engine::Scenes::Register(kRouletteSampleSceneName, BuildRouletteSample);
}
