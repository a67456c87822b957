// The friends screens' scene data in the house: the friend entrance and
// window with its lists, the visit header, the comment window and bubble,
// and the older visit's gauge.

#include "social/social_scenes.h"
#include "social/present_box.h"

#include "engine/ui/button.h"
#include "engine/ui/layout.h"
#include "engine/ui/panel.h"
#include "engine/ui/text_input.h"
#include "engine/ui/texture_widget.h"
#include "engine/ui/ui_root.h"
#include "net/velkor_json_manager.h"
#include "shell/dialog_parts.h"
#include "shell/dialog_widgets.h"
#include "shell/header.h"
#include "shell/localization_custom.h"
#include "shell/setting.h"
#include "shell/touch_message.h"
#include "shell/town_entrances.h"
#include "shop/buy_diamond_button.h"
#include "social/comment_input_window.h"
#include "social/friend_manager.h"
#include "social/friend_shop_item.h"
#include "social/send_stamp_manager.h"
#include "social/stamp_item.h"
#include "social/stamp_list_item.h"
#include "social/stamp_shop_window.h"
#include "social/visit_flags.h"
#include "social/visit_header.h"
#include "social/visit_manager.h"

namespace {

using dialog_parts::Button;
using dialog_parts::kDepth;
using engine::GameObject;
using engine::ui::Label;
using social_scenes::Window;

using social_scenes::Body;

// The button must already have a child named Caption with a Label on it, because the result of the
// search is used at once. The text fields below rely on this too: they are buttons built with an
// empty text, and what is typed goes into that label.
Label* Caption(GameObject* button) {
  return button->transform().Find("Caption")->gameObject()->GetComponent<Label>();
}

// A row template of a list: icon, name, and its buttons.
MyListItem* Row(GameObject* window, const std::string& name, float y, bool withDelete) {
  // One hidden template row, shared by five lists. Its buttons address the row itself and name
  // their methods as strings, so the compiler can't check Visit, DeleteFriend or AddFriend against
  // MyListItem; a method renamed there has to be renamed here as well.
  GameObject* row = engine::ui::CreateChild(window, name);
  row->transform().set_localPosition({0, y, 0});
  auto* item = row->AddComponent<MyListItem>();
  item->animalIcon = dialog_widgets::Sprite(row, "Icon", "chara_1_1", 64, 64, kDepth + 3);
  item->animalIcon->transform().set_localPosition({-150, 0, 0});
  item->userName = dialog_widgets::Text(row, "UserName", "", 22, kDepth + 3);
  item->userName->transform().set_localPosition({-40, 0, 0});
  Button(row, "VisitButton", Body("SocialVisit"), 90, {80, 0, 0}, row, "Visit",
         {0.3f, 0.55f, 0.8f, 1});
  // The player's own list gets the delete button and the others the add button. A deleting row
  // never has its addIcon set here, so code that uses addIcon has to allow for that.
  if (withDelete) {
    Button(row, "DeleteButton", "x", 50, {160, 0, 0}, row, "DeleteFriend");
  } else {
    item->addIcon =
        Button(row, "AddButton", "+", 50, {160, 0, 0}, row, "AddFriend", {0.35f, 0.6f, 0.3f, 1});
  }
  item->unvisitedLabel = dialog_widgets::Text(row, "Unvisited", Body("SocialUnvisited"), 16,
                                              kDepth + 4, {0.85f, 0.2f, 0.2f, 1});
  // Straight above the icon's middle: the icon is 64 high, so 30 up puts the word across its top
  // edge.
  item->unvisitedLabel->transform().set_localPosition({-150, 30, 0});
  // Hidden once it is complete, so the template, with its empty name and stock icon, doesn't show
  // as a friend.
  row->SetActive(false);
  return item;
}

// A floor cell's marks, `x` either side of its middle: the chosen or ranked
// mark on the left and the rank flag on the right, under the mark so that
// it shows only with it.
void FloorMarks(PopularityFloorItem* item, GameObject* cell, float x, int size, int depth) {
  item->selectObject =
      dialog_widgets::Sprite(cell, "Select", "check", size, size, depth)->gameObject();
  item->selectObject->transform().set_localPosition({-x, 0, 0});
  item->flagObject = dialog_widgets::Sprite(item->selectObject.get(), "RankFlag", "ranking_star",
                                            size, size, depth + 1)
                         ->gameObject();
  // The position counts from the mark, the flag's parent, and not from the cell. With x = 150 the
  // mark is at -150, and -150 + 300 puts the flag at 150.
  item->flagObject->transform().set_localPosition({2 * x, 0, 0});
}

// Creates the FriendManager and hands it the widgets it works on. Its windows hang under the
// manager's object and their buttons call its methods by name. The manager is returned because the
// friend shop, the stamp list and the visit header are built onto it afterwards.
FriendManager* BuildFriendWindow(GameObject* uiRoot) {
  GameObject* owner = engine::ui::CreateChild(uiRoot, "FriendManager");
  auto* friends = owner->AddComponent<FriendManager>();

  GameObject* bus = town_entrances::Button(
      uiRoot, "FriendButton", {"SocialFriends", LocalizationCustom::LocalizeType::Normal});
  bus->GetComponent<engine::ui::Button>()->onClick.push_back(
      engine::ui::Callback(owner, "OpenFriendWindow"));
  friends->busObject = bus;
  friends->flagObject =
      dialog_widgets::Sprite(bus, "Flag", "ranking_star", 24, 24, 43)->gameObject();
  // The flag takes the right corner and the visited mark the left one at the mirrored place, so
  // both can show at once.
  friends->flagObject->transform().set_localPosition({26, 22, 0});
  friends->visitedObject =
      dialog_widgets::Text(bus, "Visited", "!", 24, 43, {0.9f, 0.2f, 0.2f, 1})->gameObject();
  friends->visitedObject->transform().set_localPosition({-26, 22, 0});
  friends->visitedObject->SetActive(false);

  MessageWindow* window = Window(owner, "FriendWindow", Body("SocialFriends"), 420, 660);
  friends->friendWindow = window;
  GameObject* body = window->gameObject();
  social_scenes::TextAt(body, "FriendPointCaption", 20, {0, 235, 0}, kDepth + 2)
      ->set_text(Body("SocialFriendPoints"));
  // The points go into a list of labels, and back() is the one just added. It reads 0 until the
  // manager puts in the real number.
  friends->friendPointNumList.emplace_back(
      social_scenes::TextAt(body, "FriendPoint", 28, {0, 195, 0}, kDepth + 2));
  friends->friendPointNumList.back()->set_text("0");
  // Two columns of buttons with room between them; the new marks sit on
  // their buttons' top right corners, clear of the captions.
  const struct {
    // The order of these rows matters twice. It sets each button's place, and the code below picks
    // buttons by index: placed[4] is the popularity button, placed[5] the search and placed[6] the
    // friend shop. A row put in before them moves the marks and the search relay to the wrong
    // buttons.
    const char* name;
    const char* caption;
    GameObject* target;
    const char* method;
  } buttons[] = {
      {"MyListButton", "SocialMyFriends", owner, "OpenMyList"},
      {"RecommendButton", "SocialRecommended", owner, "OpenRecommend"},
      {"LetterButton", "SocialVisitors", owner, "OpenLetter"},
      {"HistoryButton", "SocialVisited", owner, "OpenHistory"},
      {"PopularityButton", "SocialPopularity", owner, "OpenPopularity"},
      {"OpenSearchButton", "SocialSearch", nullptr, nullptr},  // opens the search, below
      {"FriendShopButton", "SocialShop", owner, "OpenFriendShop"},
      {"StampListButton", "SocialStamps", owner, "OpenStampList"},
  };
  std::vector<GameObject*> placed;
  // The division is on whole numbers and makes the rows: 4 / 2 and 5 / 2 are both 2, so those two
  // buttons share y = 120 - 180 = -60, at x = -100 and x = 100. Casting i to float before dividing
  // would put the right column half a step lower.
  for (size_t i = 0; i < std::size(buttons); ++i)
    placed.push_back(Button(body, buttons[i].name, Body(buttons[i].caption), 180,
                            {i % 2 ? 100.0f : -100.0f, 120.0f - 90 * float(i / 2), 0},
                            buttons[i].target, buttons[i].method));
  auto mark = [](GameObject* button, const char* name) {
    GameObject* m = dialog_widgets::Sprite(button, name, "new", 30, 30, kDepth + 4)->gameObject();
    // A button is 180 wide, so its right edge is at 90; a 30 wide mark centred at 80 reaches 5
    // past it.
    m->transform().set_localPosition({80, 26, 0});
    return m;
  };
  // The marks are children of their buttons and move with them.
  friends->popularityFlag = mark(placed[4], "PopularityNew");
  friends->newItemFlag = mark(placed[6], "NewItem");

  // The lists open from the friend window and take a depth 10 above kDepth; confirmations and
  // notices that open over a list take 20. A new window needs a depth above the one it is opened
  // from, or it comes up behind it.
  MessageWindow* myList =
      Window(owner, "MyListWindow", Body("SocialMyFriends"), 440, 640, kDepth + 10);
  friends->myListWindow = myList;
  friends->myListNum = dialog_widgets::Text(myList->gameObject(), "MyListNum", "", 20, kDepth + 12);
  friends->myListNum->transform().set_localPosition({150, 250, 0});
  // The only list whose rows can delete; the others are given an add button.
  friends->myListItemBase = Row(myList->gameObject(), "MyListItem", 200, true);

  MessageWindow* recommend =
      Window(owner, "RecommendWindow", Body("SocialRecommended"), 440, 640, kDepth + 10);
  friends->recommendWindow = recommend;
  friends->recommendItemBase = Row(recommend->gameObject(), "RecommendItem", 200, false);

  MessageWindow* search =
      Window(owner, "SearchWindow", Body("SocialSearch"), 440, 640, kDepth + 10);
  friends->searchWindow = search;
  // A relay that wakes the hidden window before it opens it.
  TouchMessage::SendOnlyTo(placed[5], search->gameObject(), "Open");
  // The template starts at 120, lower than the 200 of the recommended list, because the search
  // field takes up the space around y = 220.
  friends->searchItemBase = Row(search->gameObject(), "SearchItem", 120, false);
  GameObject* field = dialog_widgets::Button(search->gameObject(), "SearchInput", "", 260, 44,
                                             kDepth + 12, {1, 1, 1, 1});
  field->transform().set_localPosition({-50, 220, 0});
  // The field is a button with an empty caption that also carries a TextInput. The input writes
  // into that caption, so its label has to be linked before anything typed can show.
  friends->input = field->AddComponent<engine::ui::TextInput>();
  friends->input->label = Caption(field);
  Button(search->gameObject(), "SearchButton", Body("SocialSearch"), 100, {150, 220, 0}, owner,
         "Search");

  MessageWindow* letter =
      Window(owner, "LetterWindow", Body("SocialVisitors"), 440, 640, kDepth + 10);
  friends->letterWindow = letter;
  // The visitors' rows hang under this holder and not directly under the window, so it has to
  // exist before their template is made.
  friends->letterPanel = engine::ui::CreateChild(letter->gameObject(), "LetterPanel");
  friends->letterItemBase = Row(friends->letterPanel.get(), "LetterItem", 180, false);
  // The friend points the visits brought, after their caption.
  social_scenes::TextAt(letter->gameObject(), "AddFriendPointCaption", 20, {-50, 250, 0},
                        kDepth + 12)
      ->set_text(Body("SocialFriendPoints"));
  friends->addFriendPointLabel =
      social_scenes::TextAt(letter->gameObject(), "AddFriendPoint", 22, {60, 250, 0}, kDepth + 12);

  MessageWindow* history =
      Window(owner, "HistoryWindow", Body("SocialVisited"), 440, 640, kDepth + 10);
  friends->historyWindow = history;
  friends->historyItemBase = Row(history->gameObject(), "HistoryItem", 200, false);

  MessageWindow* cancel =
      Window(owner, "CancelMyListWindow", Body("SocialRemoveFriend"), 380, 260, kDepth + 20);
  // This calls DeleteFriend on the manager's object, while the x on a row calls a method of the
  // same name on the row. The target tells the two apart, so mixing them up would still compile.
  Button(cancel->gameObject(), "OkButton", "OK", 140, {0, 0, 0}, owner, "DeleteFriend");
  friends->cancelMyListWindow = cancel;
  // Notices have a text and the usual close button and call nothing on the manager.
  friends->notEnoughLevelWindow =
      social_scenes::Notice(owner, "NotEnoughLevelWindow", Body("SocialFriendsLevel"), kDepth + 20);
  friends->overFriendWindow =
      social_scenes::Notice(owner, "OverFriendWindow", Body("SocialRefused"), kDepth + 20);
  MessageWindow* reward =
      Window(owner, "StampRewardWindow", Body("SocialFriendPoints"), 320, 220, kDepth + 20);
  friends->stampRewardWindow = reward;
  friends->stampRewardLabel =
      dialog_widgets::Text(reward->gameObject(), "StampRewardLabel", "", 26, kDepth + 22);

  // The floors one under another; the no-votes line under them, the reset
  // and the close below.
  MessageWindow* popularity =
      Window(owner, "PopularityWindow", Body("SocialPopularity"), 420, 600, kDepth + 10);
  friends->popularityWindow = popularity;
  for (int floor = 1; floor <= 4; ++floor) {
    GameObject* cell = engine::ui::CreateChild(popularity->gameObject(),
                                               "PopularityFloor" + std::to_string(floor));
    // Floor 1 is at 260 - 70 = 190 and floor 4 at -20, which leaves -80 for the no-votes line and
    // -160 for the reset button. A fifth floor would fall at -90, on top of that line.
    cell->transform().set_localPosition({0, 260.0f - 70 * floor, 0});
    auto* item = cell->AddComponent<PopularityFloorItem>();
    item->floorId = floor;
    dialog_widgets::Text(cell, "Floor", Body("SocialFloor") + std::to_string(floor), 22,
                         kDepth + 12)
        ->transform()
        .set_localPosition({-50, 0, 0});
    FloorMarks(item, cell, 150, 40, kDepth + 11);
    // The locked text is made for every floor, next to the marks; which of them applies isn't
    // decided here.
    item->notOpenObject =
        dialog_widgets::Text(cell, "NotOpen", Body("SocialLocked"), 18, kDepth + 13)->gameObject();
    item->notOpenObject->transform().set_localPosition({60, 0, 0});
    friends->popularityFloorItems.emplace_back(item);
  }
  friends->unVoteObject =
      social_scenes::TextAt(popularity->gameObject(), "UnVote", 20, {0, -80, 0}, kDepth + 12)
          ->gameObject();
  friends->unVoteObject->GetComponent<Label>()->set_text(Body("SocialNoVotes"));
  // Resetting the votes takes two clicks: ResetButton calls OpenClearPopularity, and only the OK
  // in this window calls ClearPopularity. The window is at 20 over the list's 10, so the question
  // comes up in front of it.
  friends->clearPopularityWindow =
      Window(owner, "ClearPopularityWindow", Body("SocialResetVotes"), 380, 240, kDepth + 20);
  Button(friends->clearPopularityWindow->gameObject(), "OkButton", "OK", 140, {0, 0, 0}, owner,
         "ClearPopularity");
  Button(popularity->gameObject(), "ResetButton", Body("SocialReset"), 140, {0, -160, 0}, owner,
         "OpenClearPopularity");
  return friends;
}

// Builds the bar and the voting windows. The friend manager, the stamp sender and the stamp shop
// must exist already, because the bar's buttons and the header point straight at their objects.
void BuildVisitHeader(GameObject* uiRoot, FriendManager* friends, SendStampManager* send,
                      StampShopWindow* shop) {
  // A plate across the frame that keeps taps from the town under it.
  auto* plate = engine::ui::SolidBox(uiRoot, "VisitHeader", {0.98f, 0.9f, 0.75f, 1}, 450, 130);
  // The bar's labels are at 62, so they draw over the plate.
  plate->depth = 60;
  engine::ui::FitCollider(plate);
  GameObject* bar = plate->gameObject();
  bar->transform().set_localPosition({0, 320, 0});
  auto* header = bar->AddComponent<VisitHeader>();
  Label* name = dialog_widgets::Text(bar, "VisitUserName", "", 26, 62);
  name->transform().set_localPosition({-60, 30, 0});
  header->visitUserNameLabels.emplace_back(name);
  Button(bar, "ReturnButton", Body("SocialHome"), 100, {165, 30, 0}, bar, "ReturnMyHome",
         {0.8f, 0.45f, 0.3f, 1});
  // Adding a friend goes to the friend manager and the stamp button to the stamp sender, while
  // home and voting are answered by the header on the bar itself.
  header->addFriendButton =
      Button(bar, "AddFriendButton", Body("SocialAddFriend"), 130, {-150, -30, 0},
             friends->gameObject(), "AddFriend", {0.35f, 0.6f, 0.3f, 1});
  header->stampButton =
      Button(bar, "StampButton", Body("SocialStamp"), 110, {-15, -30, 0}, send->gameObject(),
             "ClickHeaderStampButton", {0.85f, 0.55f, 0.2f, 1});
  header->stampShopWindow = shop->gameObject();
  // A child of the stamp button, so hiding the button hides the star with it.
  header->stampReward =
      dialog_widgets::Sprite(header->stampButton.get(), "StampReward", "ranking_star", 26, 26, 110)
          ->gameObject();
  header->stampReward->transform().set_localPosition({40, 16, 0});
  // Vote mode is reached through this control; the header's own vote
  // button stays hidden.
  GameObject* vote = Button(bar, "VoteModeButton", Body("SocialVote"), 100, {110, -30, 0}, bar,
                            "ChangeVoteMode", {0.6f, 0.4f, 0.75f, 1});
  // A bare object with no picture and no click: it gives the header something to switch on and
  // off. The star that belongs to voting therefore hangs on the visible control instead.
  header->evaluationButton = engine::ui::CreateChild(bar, "EvaluationButton");
  header->evaluationReward =
      dialog_widgets::Sprite(vote, "EvaluationReward", "ranking_star", 26, 26, 110)->gameObject();
  header->evaluationReward->transform().set_localPosition({35, 16, 0});
  MessageWindow* popularity =
      Window(uiRoot, "VotePopularityWindow", Body("SocialVote"), 420, 600, kDepth + 10);
  header->popularityWindow = popularity;
  for (int floor = 1; floor <= 4; ++floor) {
    // Here the whole cell is the button, unlike the plain cells of the friend window. The floors
    // run from y = 180 down to -60, above the vote button at -150.
    GameObject* cell = Button(popularity->gameObject(), "VoteFloor" + std::to_string(floor),
                              Body("SocialFloor") + std::to_string(floor), 200,
                              {0, 260.0f - 80 * floor, 0}, bar, "SelectVoteFloor");
    // Four cells share one method, and the argument tells it which floor was tapped. back() is the
    // callback that Button has just added, so this has to come before any other callback is
    // pushed.
    cell->GetComponent<engine::ui::Button>()->onClick.back().arg = floor;
    auto* item = cell->AddComponent<PopularityFloorItem>();
    item->floorId = floor;
    // The button is 200 wide and ends at 100 on either side; 30 wide marks centred at 125 cover
    // 110 to 140, so they stay clear of the caption.
    FloorMarks(item, cell, 125, 30, kDepth + 14);
    header->popularityFloorItems.emplace_back(item);
  }
  Button(popularity->gameObject(), "VoteButton", Body("SocialVote"), 140, {0, -150, 0}, bar,
         "VoteFloor");
  MessageWindow* finish =
      Window(uiRoot, "FinishVoteWindow", Body("SocialVoteThanks"), 360, 240, kDepth + 20);
  header->finishVoteWindow = finish;
  header->voteRewardLabel =
      dialog_widgets::Text(finish->gameObject(), "VoteRewardLabel", "", 24, kDepth + 22);
}

// Makes the comment editor in every house, but the bubble and its toggle only during a visit.
void BuildCommentWindow(GameObject* uiRoot) {
  GameObject* owner = engine::ui::CreateChild(uiRoot, "CommentInputWindow");
  auto* comment = owner->AddComponent<CommentInputWindow>();
  MessageWindow* window = Window(owner, "CommentWindow", "", 420, 360, kDepth + 10);
  comment->window = window;
  // The window is built with an empty title, and that label is handed over so the component can
  // set the heading itself.
  comment->titleText = window->titleLabel;
  GameObject* field = dialog_widgets::Button(window->gameObject(), "CommentInput", "", 360, 120,
                                             kDepth + 12, {1, 1, 1, 1});
  field->transform().set_localPosition({0, 30, 0});
  comment->inputName = field->AddComponent<engine::ui::TextInput>();
  comment->inputName->label = Caption(field);
  // The same object serves as the text field and as the thing that takes the taps.
  comment->inputCllider = field;
  GameObject* save = Button(window->gameObject(), "SaveButton", "OK", 140, {0, -90, 0}, owner,
                            "Save", {0.35f, 0.6f, 0.3f, 1});
  // The button's own caption is handed over, so its OK can be replaced by other words later.
  comment->buttonText = Caption(save);
  // The settings' comment button opens this editor.
  if (auto* setting = uiRoot->GetComponentInChildren<Setting>(true))
    setting->commnetInputWindow = owner;

  // The bubble over the visited town.
  if (!PostManager::VisitMode()) return;
  GameObject* bubble =
      dialog_widgets::Button(uiRoot, "CommentBubble", "", 400, 90, 55, {1, 1, 1, 0.95f});
  bubble->transform().set_localPosition({-20, 190, 0});
  auto* bubbleButton = bubble->GetComponent<engine::ui::Button>();
  // Both states get full white, so touching the bubble doesn't tint it; it only goes from 0.95 to
  // fully opaque.
  bubbleButton->hover = bubbleButton->pressed = {1, 1, 1, 1};
  bubbleButton->onClick.push_back(engine::ui::Callback(owner, "Open"));
  comment->commentText = dialog_widgets::Text(bubble, "CommentText", "", 18, 57);
  auto* scale = bubble->AddComponent<engine::ui::ScaleTweener>();
  scale->from = {0, 0, 1};
  scale->to = {1, 1, 1};
  scale->duration = 0.25f;
  // Sampling the end sets the bubble to full size at once, and switching the tween off keeps it
  // from playing by itself. Without the sample the bubble's size would depend on when the tween
  // first runs.
  scale->Sample(1);
  scale->set_enabled(false);
  comment->tweenScale = scale;
  Button(uiRoot, "CommentToggleButton", "...", 50, {198, 230, 0}, owner, "ToggleWindow",
         {0.6f, 0.6f, 0.6f, 1});
}

// Adds the shop to a manager that BuildFriendWindow has already made: the list with one hidden
// cell as template, the confirmation and the failure message. They are at 10, 20 and 30 over
// kDepth, in the order in which they can open over each other.
void BuildFriendShop(FriendManager* friends) {
  GameObject* owner = friends->gameObject();
  MessageWindow* shop =
      Window(owner, "FriendShopWindow", Body("SocialFriendShop"), 440, 640, kDepth + 10);
  friends->friendShopWindow = shop;
  GameObject* cell = dialog_widgets::Button(shop->gameObject(), "FriendShopItem", "", 130, 130,
                                            kDepth + 11, {1, 0.97f, 0.9f, 1});
  cell->transform().set_localPosition({-140, 180, 0});
  auto* item = cell->AddComponent<FriendShopItem>();
  // The cell is its own button and calls OpenConfirmation on itself, so the item that was tapped
  // is the one that answers.
  item->buttonCollider = cell->GetComponent<engine::ui::Button>();
  item->buttonCollider->onClick.push_back(engine::ui::Callback(cell, "OpenConfirmation"));
  item->itemIcon = dialog_widgets::Sprite(cell, "ItemIcon", "coin", 60, 60, kDepth + 12);
  item->itemIcon->transform().set_localPosition({0, 15, 0});
  item->itemName = dialog_widgets::Text(cell, "ItemName", "", 14, kDepth + 13);
  item->itemName->transform().set_localPosition({0, 52, 0});
  item->valueLabel = dialog_widgets::Text(cell, "Value", "", 18, kDepth + 13);
  item->valueLabel->transform().set_localPosition({0, -45, 0});
  item->volumeLabel = dialog_widgets::Text(cell, "Volume", "", 16, kDepth + 13);
  item->volumeLabel->transform().set_localPosition({40, -15, 0});
  item->dailyLimitLabel = dialog_widgets::Text(cell, "DailyLimit", "", 14, kDepth + 13);
  item->dailyLimitLabel->transform().set_localPosition({-40, -15, 0});
  // Sold out lies one above the name, price and counts, so it covers them where they meet.
  item->dailyLimitObject = dialog_widgets::Text(cell, "SoldOut", Body("SocialSoldOut"), 18,
                                                kDepth + 14, {0.8f, 0.2f, 0.2f, 1})
                               ->gameObject();
  cell->SetActive(false);
  friends->friendShopItemBase = item;

  MessageWindow* confirm = Window(owner, "FriendShopConfirmationWindow", "", 380, 320, kDepth + 20);
  friends->confirmationWindow = confirm;
  // The title label doubles as the item's name, which is why the window is built with an empty
  // title. The failure window does the same with its message.
  friends->itemName = confirm->titleLabel;
  friends->itemIcon =
      dialog_widgets::Sprite(confirm->gameObject(), "ItemIcon", "coin", 70, 70, kDepth + 22);
  friends->itemIcon->transform().set_localPosition({0, 30, 0});
  friends->itemNumText =
      dialog_widgets::Text(confirm->gameObject(), "ItemNum", "", 20, kDepth + 22);
  friends->itemNumText->transform().set_localPosition({60, 10, 0});
  Button(confirm->gameObject(), "BuyButton", "OK", 140, {0, -60, 0}, owner, "BuyFriendItem",
         {0.35f, 0.6f, 0.3f, 1});
  MessageWindow* failure = Window(owner, "FriendShopFailureWindow", "", 360, 240, kDepth + 30);
  friends->buyFailureWindow = failure;
  friends->buyFailureText = failure->titleLabel;
  // An object with no picture or collider of its own: the player can't see or tap it here, but the
  // manager gets a BuyDiamondButton to work with.
  GameObject* dummy = engine::ui::CreateChild(owner, "BuyDiamondButtonDummy");
  friends->buyDiamondButtonDummy = dummy->AddComponent<BuyDiamondButton>();
}

// A stamp cell: the picture holder, the check and animation marks.
StampItem* StampCell(GameObject* parent, const std::string& name, int depth) {
  // Shared by the stamp shop and the send window. The backing is almost clear at 0.01, so the cell
  // takes taps while only the stamp is seen. The picture isn't made here; stampParent is the empty
  // place for it.
  GameObject* cell = dialog_widgets::Button(parent, name, "", 100, 100, depth, {1, 1, 1, 0.01f});
  auto* item = cell->AddComponent<StampItem>();
  cell->GetComponent<engine::ui::Button>()->onClick.push_back(engine::ui::Callback(cell, "Click"));
  item->stampParent = engine::ui::CreateChild(cell, "StampParent");
  // The stamps' pictures are registered with a fixed depth of 130 whatever cell they land in, so a
  // mark shows over its stamp only while depth + 40 is above 130.
  item->checkMark =
      dialog_widgets::Sprite(cell, "Check", "check", 30, 30, depth + 40)->gameObject();
  item->checkMark->transform().set_localPosition({35, -35, 0});
  item->animationObject =
      dialog_widgets::Sprite(cell, "Animation", "ranking_star", 26, 26, depth + 40)->gameObject();
  item->animationObject->transform().set_localPosition({-38, 36, 0});
  // A template, hidden until copies are made from it.
  cell->SetActive(false);
  return item;
}

// Three columns 110 apart, starting at x = -110, stand at -110, 0 and 110, which centres them in
// the window. Changing the cell width or the number of columns means changing that start as well;
// only y is left to the caller.
engine::ui::Grid* CellGrid(GameObject* parent, float y) {
  GameObject* grid = engine::ui::CreateChild(parent, "Grid");
  grid->transform().set_localPosition({-110, y, 0});
  auto* layout = grid->AddComponent<engine::ui::Grid>();
  layout->cellWidth = layout->cellHeight = 110;
  layout->maxPerLine = 3;
  return layout;
}

// Builds the shop's list, its confirmation and its failure notice at 40, 50 and 60 over kDepth.
// The list has to be above the send window's 30, because that window has a button that leads to
// the shop.
StampShopWindow* BuildStampShop(GameObject* uiRoot) {
  GameObject* owner = engine::ui::CreateChild(uiRoot, "StampShopWindow");
  auto* shop = owner->AddComponent<StampShopWindow>();
  MessageWindow* list =
      Window(owner, "StampShopListWindow", Body("SocialStampShop"), 440, 660, kDepth + 40);
  shop->listWindow = list;
  shop->coinLabel = dialog_widgets::Text(list->gameObject(), "Coin", "", 18, kDepth + 42);
  shop->coinLabel->transform().set_localPosition({-140, 260, 0});
  shop->diamondLabel = dialog_widgets::Text(list->gameObject(), "Diamond", "", 18, kDepth + 42);
  shop->diamondLabel->transform().set_localPosition({0, 260, 0});
  shop->friendCoinLabel =
      dialog_widgets::Text(list->gameObject(), "FriendCoin", "", 18, kDepth + 42);
  shop->friendCoinLabel->transform().set_localPosition({140, 260, 0});
  shop->scrollGrid = CellGrid(list->gameObject(), 190);
  // The template is a child of the grid that will hold its copies.
  StampItem* base = StampCell(shop->scrollGrid->gameObject(), "StampShopItem", kDepth + 41);
  // Price and sold-out parts are added only here. The send window's cells come from the same
  // StampCell but without them, so in those cells these StampItem fields aren't set. The depth of
  // 81 is the cell's 41 plus the 40 that StampCell gives its own marks.
  base->moneyTypeSprite =
      dialog_widgets::Sprite(base->gameObject(), "MoneyType", "coin", 22, 22, kDepth + 81);
  base->moneyTypeSprite->transform().set_localPosition({-25, -45, 0});
  base->moneyLabel = dialog_widgets::Text(base->gameObject(), "Money", "", 16, kDepth + 81);
  base->moneyLabel->transform().set_localPosition({15, -45, 0});
  base->soldOutObject = dialog_widgets::Text(base->gameObject(), "SoldOut", Body("SocialSold"), 18,
                                             kDepth + 82, {0.8f, 0.2f, 0.2f, 1})
                            ->gameObject();
  base->buttonCollider = base->GetComponent<engine::ui::Button>();
  shop->stampItemBase = base;
  MessageWindow* confirm =
      Window(owner, "StampShopConfirmWindow", Body("SocialBuyStamp"), 360, 360, kDepth + 50);
  shop->confirmWindow = confirm;
  // Another empty place, this time for the stamp being bought; the price stands below it at -40
  // and the buy button at -100.
  shop->stampParent = engine::ui::CreateChild(confirm->gameObject(), "StampParent");
  shop->stampParent->transform().set_localPosition({0, 40, 0});
  shop->moneyTypeSprite =
      dialog_widgets::Sprite(confirm->gameObject(), "MoneyType", "coin", 26, 26, kDepth + 52);
  shop->moneyTypeSprite->transform().set_localPosition({-30, -40, 0});
  shop->moneyLabel = dialog_widgets::Text(confirm->gameObject(), "Money", "", 20, kDepth + 52);
  shop->moneyLabel->transform().set_localPosition({20, -40, 0});
  Button(confirm->gameObject(), "BuyButton", Body("SocialBuy"), 140, {0, -100, 0}, owner,
         "ClickBuyButton", {0.35f, 0.6f, 0.3f, 1});
  shop->buyFailureWindow =
      Window(owner, "StampShopFailureWindow", Body("801"), 360, 240, kDepth + 60);
  return shop;
}

// Builds the window that sends a stamp. It needs the shop first, since the sender keeps a pointer
// to it for its shop button.
SendStampManager* BuildSendStamp(GameObject* uiRoot, StampShopWindow* shop) {
  GameObject* owner = engine::ui::CreateChild(uiRoot, "SendStampManager");
  auto* send = owner->AddComponent<SendStampManager>();
  send->stampShopWindow = shop;
  MessageWindow* window = Window(owner, "SendStampWindow", "", 440, 660, kDepth + 30);
  send->sendStampWindow = window;
  // Registered on the window and not on a button: the window calls OpenCompleteSendStamp by name
  // when its opening has finished.
  window->openFinishMethodList.emplace_back(owner, "OpenCompleteSendStamp");
  // The title is left empty above because this label shows who receives the stamp.
  send->receiveUserLabel = window->titleLabel;
  send->sendUserLabel = dialog_widgets::Text(window->gameObject(), "SendUser", "", 18, kDepth + 32);
  send->sendUserLabel->transform().set_localPosition({40, 250, 0});
  send->favoriteIcon = dialog_widgets::Sprite(window->gameObject(), "FavoriteIcon", "chara_1_1", 40,
                                              40, kDepth + 32);
  send->favoriteIcon->transform().set_localPosition({-120, 250, 0});
  // The place for a single stamp, at 160, with the grid of stamps to choose from starting below it
  // at 50.
  send->stampParent = engine::ui::CreateChild(window->gameObject(), "StampParent");
  send->stampParent->transform().set_localPosition({0, 160, 0});
  send->scrollGrid = CellGrid(window->gameObject(), 50);
  send->stampItemBase = StampCell(send->scrollGrid->gameObject(), "SendStampItem", kDepth + 31);
  Button(window->gameObject(), "SendButton", Body("SocialSend"), 120, {-70, -260, 0}, owner,
         "SendStamp", {0.35f, 0.6f, 0.3f, 1});
  Button(window->gameObject(), "StampShopButton", Body("SocialShop"), 120, {70, -260, 0}, owner,
         "ClickStampShopButton", {0.85f, 0.55f, 0.2f, 1});
  // Window puts the close button at -330 + 40 = -290, only 30 below the send and shop buttons at
  // -260. Moving it to -310 gives them 50. The search goes by name, so it depends on Window
  // calling that button CloseButton.
  window->transform().Find("CloseButton")->set_localPosition({0, -310, 0});
  MessageWindow* reward =
      Window(owner, "SendStampRewardWindow", Body("SocialFriendPoints"), 320, 220, kDepth + 60);
  send->stampRewardWindow = reward;
  send->stampRewardLabel =
      dialog_widgets::Text(reward->gameObject(), "StampRewardLabel", "", 26, kDepth + 62);
  return send;
}

// Completes the friend manager with the stamps it has received. The sender has to be built before,
// because the manager keeps it in sendStampManager.
void BuildStampList(FriendManager* friends, SendStampManager* send) {
  GameObject* owner = friends->gameObject();
  friends->sendStampManager = send;
  MessageWindow* list =
      Window(owner, "StampListWindow", Body("SocialStamps"), 440, 660, kDepth + 10);
  friends->stampListWindow = list;
  GameObject* grid = engine::ui::CreateChild(list->gameObject(), "Grid");
  grid->transform().set_localPosition({0, 220, 0});
  friends->stampItemGrid = grid->AddComponent<engine::ui::Grid>();
  // Each entry is a whole row 400 wide, so the rows go one under another, 120 apart.
  friends->stampItemGrid->arrangement = engine::ui::Grid::Arrangement::Vertical;
  friends->stampItemGrid->cellHeight = 120;
  friends->stampItemGrid->cellWidth = 400;
  GameObject* row = engine::ui::CreateChild(grid, "StampListItem");
  auto* item = row->AddComponent<StampListItem>();
  item->iconSprite = dialog_widgets::Sprite(row, "Icon", "chara_1_1", 50, 50, kDepth + 12);
  item->iconSprite->transform().set_localPosition({-170, 20, 0});
  item->nameLabel = dialog_widgets::Text(row, "Name", "", 18, kDepth + 12);
  item->nameLabel->transform().set_localPosition({-90, 20, 0});
  item->timeLabel = dialog_widgets::Text(row, "Time", "", 14, kDepth + 12);
  item->timeLabel->transform().set_localPosition({-90, -10, 0});
  item->stampParent = engine::ui::CreateChild(row, "StampParent");
  item->stampParent->transform().set_localPosition({20, 0, 0});
  // A 96 wide stamp shrinks to about 77 and reaches from -18 to 58 around x = 20, clear of the
  // visit and reply buttons, which start at 80.
  item->stampParent->transform().set_localScale({0.8f, 0.8f, 1});
  Button(row, "VisitButton", Body("SocialVisit"), 80, {120, 30, 0}, row, "ClickVisit",
         {0.3f, 0.55f, 0.8f, 1});
  item->addButtonObject =
      Button(row, "AddButton", "+", 50, {175, 30, 0}, row, "AddFriend", {0.35f, 0.6f, 0.3f, 1});
  item->replyButton = Button(row, "ReplyButton", Body("SocialReply"), 80, {120, -25, 0}, row,
                             "ClickReply", {0.85f, 0.55f, 0.2f, 1});
  // The star hangs on the reply button and goes away with it.
  item->replyReward = dialog_widgets::Sprite(item->replyButton.get(), "ReplyReward", "ranking_star",
                                             22, 22, kDepth + 40)
                          ->gameObject();
  item->replyReward->transform().set_localPosition({35, 15, 0});
  item->noVisitObject = dialog_widgets::Text(row, "NoVisit", Body("SocialUnvisited"), 14,
                                             kDepth + 14, {0.85f, 0.2f, 0.2f, 1})
                            ->gameObject();
  item->noVisitObject->transform().set_localPosition({-170, 50, 0});
  // Only the template row is hidden, not the grid, so copies that are switched on can show.
  row->SetActive(false);
  friends->stampListItemBase = item;
  friends->noStampObject =
      dialog_widgets::Text(list->gameObject(), "NoStamp", Body("SocialNoStamps"), 20, kDepth + 12)
          ->gameObject();
}

// The older house visit: the bar with the visited name and the heart gauge,
// shown only during such a visit, and its windows.
void BuildOlderVisit(GameObject* uiRoot) {
  GameObject* owner = engine::ui::CreateChild(uiRoot, "VisitManager");
  auto* visit = owner->AddComponent<VisitManager>();
  GameObject* bar =
      dialog_widgets::Button(uiRoot, "FriendHeader", "", 460, 90, 60, {0.98f, 0.9f, 0.75f, 1});
  bar->transform().set_localPosition({0, 340, 0});
  visit->friendHeader = bar;
  visit->friendName = dialog_widgets::Text(bar, "FriendName", "", 24, 62);
  visit->friendName->transform().set_localPosition({-100, 0, 0});
  Button(bar, "ReturnButton", Body("SocialHome"), 100, {165, 0, 0}, owner, "SetVisitReturnCage",
         {0.8f, 0.45f, 0.3f, 1});
  GameObject* gauge = engine::ui::CreateChild(bar, "FriendMeterAndHeart");
  gauge->transform().set_localPosition({40, 0, 0});
  // One object stands for two fields of VisitManager, so hiding either hides the gauge and the
  // heart together.
  visit->fliendMeterAndHeartObject = gauge;
  visit->friendHeartMeterObject = gauge;
  auto* meter = dialog_widgets::Sprite(gauge, "FriendStrokeMeter", "heart_frame", 120, 24, 63);
  // A filled sprite shows the share given by fillAmount: 0 is an empty gauge, 1 a full one.
  meter->type = engine::ui::SpriteWidget::Type::Filled;
  meter->fillAmount = 0;
  visit->friendStrokeMeterSprite = meter;
  visit->friendHeartSprite = dialog_widgets::Sprite(gauge, "FriendHeart", "heart", 40, 36, 64);
  visit->friendHeartSprite->transform().set_localPosition({-80, 0, 0});
  // The heart's own object, so scaling it leaves the gauge beside it as it is.
  visit->friendHeartScale = visit->friendHeartSprite->gameObject();
  // Made under uiRoot and not under the bar, so it can be shown whether or not the bar is. It
  // starts hidden.
  visit->getItemSprite = dialog_widgets::Sprite(uiRoot, "GetItemHeart", "heart", 80, 72, 65);
  visit->getItemSprite->transform().set_localPosition({0, 60, 0});
  visit->getItemSprite->gameObject()->SetActive(false);
  bar->SetActive(false);
  visit->visitErrorWindow = Window(owner, "VisitErrorWindow", "", 380, 260, kDepth + 20);
  visit->visitDesWindow = Window(owner, "VisitDesWindow", "", 380, 260, kDepth + 20);
  visit->visitDesWindowTitleLabel = visit->visitDesWindow->titleLabel;
  MessageWindow* got = Window(owner, "GetItemWindow", "", 380, 260, kDepth + 30);
  // The window closes by itself after a second and a half; OpenFinish is called on the manager
  // when its opening is done.
  got->autoCloseTime = 1.5f;
  got->openFinishMethodList.emplace_back(owner, "OpenFinish");
  visit->getItemWindow = got;
  // The empty title takes the item's name, as the title of VisitDesWindow takes its text.
  visit->getItemName = got->titleLabel;
}

}  // namespace

// Gives the finished text and not the key. Labels get it once, while the window is built, so they
// have to be set again to show another text.
std::string social_scenes::Body(const char* key) {
  return LocalizationCustom::Get(key, LocalizationCustom::LocalizeType::Normal);
}

Label* social_scenes::TextAt(GameObject* parent, const std::string& name, int size,
                             engine::Vector3 at, int depth) {
  Label* label = dialog_widgets::Text(parent, name, "", size, depth);
  label->transform().set_localPosition(at);
  return label;
}

// Each window here goes through this, and its own panel decides what lies in front: kDepth + 10
// gives panel 210 and kDepth + 20 gives 220. The body is always built at kDepth, so contents need
// only be above that. The close button stands 40 over the lower edge, at -290 for a height of 660;
// contents have to keep clear of it.
MessageWindow* social_scenes::Window(GameObject* owner, const std::string& name,
                                     const std::string& title, int w, int h, int depth) {
  MessageWindow* window = dialog_widgets::Window(owner, name, w, h, kDepth, true);
  // Its own panel, so a later window draws over the whole of an earlier one.
  window->gameObject()->AddComponent<engine::ui::Panel>()->depth = 200 + depth - kDepth;
  window->titleLabel->set_text(title);
  window->titleLabel->fontSize = 22;
  Button(window->gameObject(), "CloseButton", Body("SocialClose"), 140, {0, float(-h / 2 + 40), 0},
         window->gameObject(), "Close", {0.6f, 0.45f, 0.3f, 1});
  return window;
}

MessageWindow* social_scenes::Notice(GameObject* owner, const std::string& name,
                                     const std::string& text, int depth) {
  MessageWindow* window = Window(owner, name, "", 360, 240, depth);
  // The label has to be in textMesh before text() is called, so the words have somewhere to go.
  window->textMesh = TextAt(window->gameObject(), "Text", 22, {0, 30, 0}, depth + 2);
  window->text(text);
  return window;
}

// Builds the friends screens under uiRoot in an order set by what they hand to each other: the
// manager before its shop, the stamp shop before the sender, and the sender before the stamp list
// and the visit header. Moving one up would pass on a pointer that isn't there yet.
void BuildSocialCageWindows(GameObject* uiRoot) {
  // The friends' requests outlive the house: the town request loads the
  // house again and the visit notice follows it.
  if (!engine::FindObjectOfType<Velkor::JsonManager>()) {
    // Created only when none is found. The client survives scene changes, so without that check
    // each new load of the house would add another one.
    GameObject* client = GameObject::Create("VelkorJsonManager");
    client->AddComponent<Velkor::JsonManager>();
    engine::DontDestroyOnLoad(client);
  }
  FriendManager* friends = BuildFriendWindow(uiRoot);
  // The bar's visit button starts a visit where a player picks whom to visit.
  if (Header* bar = uiRoot->GetComponentInChildren<Header>(true))
    TouchMessage::SendOnlyTo(bar->visitButton.get(), friends->gameObject(), "OpenFriendWindow");
  BuildFriendShop(friends);
  StampShopWindow* shop = BuildStampShop(uiRoot);
  SendStampManager* send = BuildSendStamp(uiRoot, shop);
  BuildStampList(friends, send);
  BuildVisitHeader(uiRoot, friends, send, shop);
  BuildCommentWindow(uiRoot);
  BuildOlderVisit(uiRoot);
  BuildPostOffice(uiRoot);
  BuildPresentBox(uiRoot);
  BuildEmergencyOrder(uiRoot);
}
