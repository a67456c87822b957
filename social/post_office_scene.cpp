// The post office's scene data in the house: its entrance, the post office
// window, the four request slots with the choice box, the received foods
// and the not-enough-level notice.

#include "engine/ui/button.h"
#include "engine/ui/ui_root.h"
#include "shell/dialog_parts.h"
#include "shell/dialog_widgets.h"
#include "shell/localization_custom.h"
#include "shell/town_entrances.h"
#include "social/post_office.h"
#include "social/social_scenes.h"

namespace {

using dialog_parts::Button;
using dialog_parts::kDepth;
using engine::GameObject;
using engine::ui::Label;
using social_scenes::Body;
using social_scenes::TextAt;
using social_scenes::Window;

// A square sprite that starts hidden; the post office code turns it on through Show.
GameObject* Mark(GameObject* parent, const std::string& name, const std::string& sprite, int size,
                 engine::Vector3 at, int depth) {
  GameObject* mark = dialog_widgets::Sprite(parent, name, sprite, size, size, depth)->gameObject();
  mark->transform().set_localPosition(at);
  mark->SetActive(false);
  return mark;
}

// The window's close button also sends `method` to `target`.
void CloseAlso(MessageWindow* window, GameObject* target, const char* method) {
  // The callback is appended, so what the button already does on a click stays in place. A window
  // without a CloseButton is left as it is.
  engine::Transform* close = window->transform().Find("CloseButton");
  if (close)
    close->gameObject()->GetComponent<engine::ui::Button>()->onClick.push_back(
        engine::ui::Callback(target, method));
}

void BuildSlots(PostManager* post, GameObject* body) {
  // The slots stand 110 apart and centred: x is -165, -55, 55 and 165.
  for (int i = 0; i < 4; ++i) {
    // The target is nullptr because the slot object does not exist until Button returns. Its own
    // callback is added below, once there is an object to point at.
    GameObject* slot =
        Button(body, "RequestItem" + std::to_string(i + 1), "", 90,
               {-165.0f + 110.0f * float(i), 170, 0}, nullptr, "Select", {0.95f, 0.9f, 0.8f, 1});
    auto* row = slot->AddComponent<RequestItemRow>();
    slot->GetComponent<engine::ui::Button>()->onClick.push_back(
        engine::ui::Callback(slot, "Select"));
    // Picks both the support count that opens the slot and the saved record it shows, so it must
    // be set before Init or Update runs.
    row->index = i;
    // The collider that takes the button's taps; Update turns it off during a countdown.
    row->boxCollider = slot->GetComponent<engine::BoxCollider2D>();
    row->requestIcon = dialog_widgets::Sprite(slot, "Icon", "", 64, 64, kDepth + 4);
    // Hidden until ShowItem finds a food for the slot. Request also reads this state to tell
    // whether a food is chosen.
    row->requestIcon->gameObject()->SetActive(false);
    row->selectObject = Mark(slot, "Select", "ranking_star", 24, {35, 35, 0}, kDepth + 6);
    row->lockObject = Mark(slot, "Lock", "lock", 48, {0, 0, 0}, kDepth + 6);
    // The label hangs below its own object, so one switch shows or hides the whole condition. The
    // running time below is built the same way.
    row->conditionObject = engine::ui::CreateChild(slot, "Condition");
    row->conditionObject->SetActive(false);
    row->conditionLabel = TextAt(row->conditionObject.get(), "Need", 16, {0, 0, 0}, kDepth + 7);
    row->runningObject = engine::ui::CreateChild(slot, "Running");
    row->runningObject->SetActive(false);
    // Update writes the text first and then shows the parent, so no old time appears when a
    // countdown starts.
    row->timeLabel = TextAt(row->runningObject.get(), "Time", 16, {0, -60, 0}, kDepth + 7);
    // The list order must follow the slot index, because OpenRequestWindow hands the lock state
    // from one row to the next.
    post->requestItemList.emplace_back(row);
  }
}

void BuildChoiceBox(PostManager* post, GameObject* body) {
  GameObject* box = engine::ui::CreateChild(body, "RequestBox");
  box->transform().set_localPosition({0, 40, 0});
  post->requestBox = box;
  GameObject* base = engine::ui::CreateChild(box, "RequestBoxItem");
  // The same x as the first slot. The box itself is at x = 0 and its columns are also 110 apart,
  // so the foods line up under the slots.
  base->transform().set_localPosition({-165, 0, 0});
  auto* item = base->AddComponent<RequestBoxItem>();
  // The button sends Click to the template's object, where RequestBoxItem lists that name in its
  // method table.
  Button(base, "Tap", "", 96, {0, 0, 0}, base, "Click", {1, 1, 1, 1});
  // The icon and the labels must be children of base: OnCloned maps these references from the
  // template to each copy.
  item->icon = dialog_widgets::Sprite(base, "Icon", "", 56, 56, kDepth + 4);
  item->nameLabel = TextAt(base, "Name", 14, {0, -40, 0}, kDepth + 5);
  item->numLabel = TextAt(base, "Num", 16, {30, 30, 0}, kDepth + 5);
  // Only a pattern for CloneRow; Select hides it again after building the boxes.
  base->SetActive(false);
  // The box stays hidden until a slot is chosen.
  box->SetActive(false);
  post->requestBoxItemBase = item;
}

void BuildReceived(PostManager* post, GameObject* owner) {
  // Ten steps deeper than the request windows, since it can open while the post window is already
  // up.
  MessageWindow* got =
      Window(owner, "RequestGetItemWindow", Body("PostReceived"), 440, 320, kDepth + 20);
  post->getItemWindow = got;
  GameObject* base = engine::ui::CreateChild(got->gameObject(), "RequestGetItem");
  // Copies keep this y, because ReceiveRequest moves them only along x.
  base->transform().set_localPosition({0, 20, 0});
  auto* row = base->AddComponent<RequestGetItem>();
  row->icon = dialog_widgets::Sprite(base, "Icon", "", 72, 72, kDepth + 24);
  row->nameLabel = TextAt(base, "Name", 18, {0, -55, 0}, kDepth + 24);
  // Visit goes to the row and not to the manager, as the row holds the sender's userId.
  Button(base, "VisitButton", Body("SocialVisit"), 90, {0, -90, 0}, base, "Visit",
         {0.3f, 0.55f, 0.8f, 1});
  base->SetActive(false);
  post->requestGetItemBase = row;
}

void BuildRequestList(PostManager* post, GameObject* owner) {
  MessageWindow* list =
      Window(owner, "ReceiveRequestWindow", Body("PostRequests"), 460, 660, kDepth + 10);
  post->receiveRequestWindow = list;
  GameObject* body = list->gameObject();
  post->limitLabel = TextAt(body, "DailyLimit", 18, {0, 250, 0}, kDepth + 12);
  GameObject* base = engine::ui::CreateChild(body, "ReceiveItem");
  base->transform().set_localPosition({0, 180, 0});
  auto* row = base->AddComponent<ReceiveItem>();
  row->petIcon = dialog_widgets::Sprite(base, "Pet", "chara_1_1", 64, 64, kDepth + 13);
  // The parts of a row run from left to right: pet -170, item -100, name -45, coin 60, diamond 95
  // and the button at 160. A new part has to fit between them.
  row->petIcon->transform().set_localPosition({-170, 0, 0});
  row->itemIcon = dialog_widgets::Sprite(base, "Item", "", 56, 56, kDepth + 13);
  row->itemIcon->transform().set_localPosition({-100, 0, 0});
  row->nameLabel = TextAt(base, "Name", 18, {-45, 0, 0}, kDepth + 13);
  row->coinIcon = dialog_widgets::Sprite(base, "Coin", "coin", 28, 28, kDepth + 13);
  row->coinIcon->transform().set_localPosition({60, 0, 0});
  row->diamondIcon = dialog_widgets::Sprite(base, "Diamond", "diamond", 28, 28, kDepth + 13);
  row->diamondIcon->transform().set_localPosition({95, 0, 0});
  // Check is sent to the row, which knows which request it shows; ReceiveOK further down goes to
  // the manager.
  Button(base, "GiveButton", Body("PostGive"), 80, {160, 0, 0}, base, "Check",
         {0.35f, 0.6f, 0.3f, 1});
  base->SetActive(false);
  post->receiveItemBase = row;

  MessageWindow* confirm = Window(owner, "ReceiveConfirmWindow", "", 400, 320, kDepth + 20);
  post->confirmWindow = confirm;
  // The window's own title label is handed to the manager, so the title above is left empty and
  // its text comes at run time. The error label below works the same way.
  post->confirmTitleLabel = confirm->titleLabel;
  post->confirmIcon =
      dialog_widgets::Sprite(confirm->gameObject(), "Icon", "", 72, 72, kDepth + 22);
  post->confirmNumLabel = TextAt(confirm->gameObject(), "Num", 20, {50, 30, 0}, kDepth + 22);
  // The name must be in PostManager's method table, since owner is the object that carries the
  // manager.
  Button(confirm->gameObject(), "OkButton", Body("PostGive"), 140, {0, -70, 0}, owner, "ReceiveOK",
         {0.35f, 0.6f, 0.3f, 1});
  post->noStockWindow =
      social_scenes::Notice(owner, "NoStockWindow", Body("PostNoStock"), kDepth + 20);
  MessageWindow* none = Window(owner, "NoRequestWindow", "", 360, 240, kDepth + 30);
  post->noRequestWindow = none;
  post->errorLabel = none->titleLabel;
  // Closing this notice also ends the receive flow, just as closing the success window does.
  CloseAlso(none, owner, "CloseReceiveRequest");
  MessageWindow* done =
      Window(owner, "ReceiveSuccessWindow", Body("PostThanks"), 360, 240, kDepth + 30);
  CloseAlso(done, owner, "CloseReceiveRequest");
  post->successWindow = done;
}

void BuildLetters(PostManager* post, GameObject* owner) {
  MessageWindow* letters =
      Window(owner, "LetterWindow", Body("PostLetters"), 440, 600, kDepth + 10);
  post->letterWindow = letters;
  GameObject* body = letters->gameObject();
  post->greetingLabel = TextAt(body, "Greeting", 18, {0, 200, 0}, kDepth + 12);
  GameObject* base = engine::ui::CreateChild(body, "LetterItem");
  base->transform().set_localPosition({0, 130, 0});
  // The reference is kept as letterItemBase, while the object itself is hidden below as a pattern
  // for the rows.
  auto* row = base->AddComponent<LetterItem>();
  row->petIcon = dialog_widgets::Sprite(base, "Pet", "chara_1_1", 56, 56, kDepth + 13);
  row->petIcon->transform().set_localPosition({-120, 0, 0});
  row->nameLabel = TextAt(base, "Name", 18, {0, 0, 0}, kDepth + 13);
  Button(base, "VisitButton", Body("SocialVisit"), 80, {130, 0, 0}, base, "Visit",
         {0.3f, 0.55f, 0.8f, 1});
  base->SetActive(false);
  post->letterItemBase = row;
  // No reference to the coin icon is kept, so it shows whenever the window does. The diamond icon
  // and its total share one object and can be hidden together.
  dialog_widgets::Sprite(body, "Coin", "coin", 32, 32, kDepth + 12)
      ->transform()
      .set_localPosition({-90, -170, 0});
  post->coinTotalLabel = TextAt(body, "CoinTotal", 20, {-40, -170, 0}, kDepth + 12);
  post->diamondObject = engine::ui::CreateChild(body, "Diamond");
  post->diamondObject->transform().set_localPosition({60, -170, 0});
  dialog_widgets::Sprite(post->diamondObject.get(), "Icon", "diamond", 32, 32, kDepth + 12);
  // Placed relative to diamondObject: 50 here and 60 there put it at x = 110 in the window.
  post->diamondTotalLabel =
      TextAt(post->diamondObject.get(), "DiamondTotal", 20, {50, 0, 0}, kDepth + 12);
}

}  // namespace

void BuildPostOffice(GameObject* uiRoot) {
  // The windows are built under this object, and their buttons send method names to it. The
  // entrance button hangs from uiRoot instead.
  GameObject* owner = engine::ui::CreateChild(uiRoot, "PostManager");
  auto* post = owner->AddComponent<PostManager>();

  GameObject* entrance = town_entrances::Button(
      uiRoot, "PostButton", {"PostOffice", LocalizationCustom::LocalizeType::Normal});
  entrance->GetComponent<engine::ui::Button>()->onClick.push_back(
      engine::ui::Callback(owner, "Click"));
  // A child of the entrance, so it moves and hides with it. UpdateFlag decides when it shows.
  post->flagObject = Mark(entrance, "Flag", "ranking_star", 24, {26, 22, 0}, 43);

  MessageWindow* window = Window(owner, "PostWindow", Body("PostOffice"), 400, 420);
  post->postWindow = window;
  // The three method names sent from this window must match entries in PostManager::GetMethods.
  Button(window->gameObject(), "RequestButton", Body("PostAsk"), 240, {0, 60, 0}, owner,
         "OpenRequestWindow");
  Button(window->gameObject(), "ReceiveRequestButton", Body("PostHelp"), 240, {0, -10, 0}, owner,
         "OpenReceiveRequestWindow");
  // This button alone is kept in a field, because UpdateFlag shows it only while letters wait.
  post->letterButton = Button(window->gameObject(), "ThankYouButton", Body("PostLetters"), 240,
                              {0, -80, 0}, owner, "OpenThankYouWindow", {0.3f, 0.55f, 0.8f, 1});

  // Deeper than the post window, which stays open beneath it.
  MessageWindow* requests = Window(owner, "RequestWindow", Body("PostAsk"), 500, 660, kDepth + 10);
  post->requestWindow = requests;
  BuildSlots(post, requests->gameObject());
  BuildChoiceBox(post, requests->gameObject());
  // Needs no disabled state: Request returns at once when no slot or food is chosen or a call is
  // running.
  Button(requests->gameObject(), "SendButton", Body("SocialSend"), 160, {0, -200, 0}, owner,
         "Request", {0.35f, 0.6f, 0.3f, 1});

  // Click opens this in place of the post window up to level 2.
  post->levelWindow =
      social_scenes::Notice(owner, "PostLevelWindow", Body("PostLevel"), kDepth + 10);
  BuildReceived(post, owner);
  BuildRequestList(post, owner);
  BuildLetters(post, owner);
}
