/*
 * Builds the guild window's object tree in code and stores the pieces in GuildManager's
 * references. One owner object carries the GuildManager; the main window, the message and check
 * windows and the naming dialog hang beneath it. Buttons hold a target object and a method name,
 * and the target decides who answers: the owner for the window, a row for its own guild or member,
 * the dialog for its name. The order counts in places, since the shop and the house visit can be
 * linked only after the button and rows that need them exist.
 */
#include "social/guild_scene.h"

#include "engine/ui/button.h"
#include "engine/ui/text_input.h"
#include "engine/ui/ui_root.h"
#include "shell/dialog_parts.h"
#include "shell/dialog_widgets.h"
#include "shell/localization_custom.h"
#include "shell/name_input_window.h"
#include "shell/town_entrances.h"
#include "social/guild_manager.h"
#include "social/guild_rows.h"
#include "social/social_scenes.h"
#include "social/visit_manager.h"
#include "social/window_parts.h"

namespace {

using dialog_parts::Button;
using dialog_parts::kDepth;
using engine::GameObject;
using engine::ui::Label;
using social_scenes::Window;

using social_parts::Body;
using social_parts::kRowDepth;
using social_parts::Text;

// Starts switched off, so a newly built window shows none of its panels until one is switched on.
GameObject* Panel(GameObject* window, const std::string& name) {
  GameObject* panel = engine::ui::CreateChild(window, name);
  panel->SetActive(false);
  return panel;
}

// A button of the window's top rows, 48 high where a dialog's are 60, so
// the tabs and the search fit under the title bar with room between.
GameObject* Shorter(GameObject* button) {
  auto* box = button->GetComponent<engine::ui::Widget>();
  box->SetDimensions(box->width(), 48);
  // The collider has to be fitted again after the resize; otherwise the touch area would keep the
  // old height and reach past the visible button.
  engine::ui::FitCollider(box);
  return button;
}

// Reuses the button helper for the field's background and touch area. The button's caption, empty
// at first, becomes the label that shows the typed text, so this depends on the helper naming that
// child "Caption".
engine::ui::TextInput* Input(GameObject* parent, const std::string& name, engine::Vector3 at) {
  GameObject* field = dialog_widgets::Button(parent, name, "", 220, 44, kRowDepth, {1, 1, 1, 1});
  field->transform().set_localPosition(at);
  auto* input = field->AddComponent<engine::ui::TextInput>();
  input->label = field->transform().Find("Caption")->gameObject()->GetComponent<Label>();
  // Applies to all three fields made here: the search, the guild name in the founding panel and
  // the name in the dialog. Changing it for one changes it for all.
  input->characterLimit = 10;
  return input;
}

// Makes a guild row at height y in its panel. Its exp and date labels are left empty, which
// GuildInfo::Update tolerates.
GuildInfo* GuildRow(GameObject* panel, const std::string& name, GuildManager* guild, float y) {
  GameObject* row = engine::ui::CreateChild(panel, name);
  row->transform().set_localPosition({0, y, 0});
  auto* info = row->AddComponent<GuildInfo>();
  info->guildManager = guild;
  info->rankLabel = Text(row, "Rank", {-170, 0, 0});
  info->nameLabel = Text(row, "Name", {-70, 10, 0}, 22);
  info->membersLabel = Text(row, "Members", {-70, -18, 0}, 16);
  info->pointLabel = Text(row, "Point", {40, 0, 0});
  info->nadeNeededLabel = Text(row, "NadeNeeded", {95, 0, 0}, 16);
  // The target is the row, not the window, so GuildMList sends the id of the row that was pressed.
  Button(row, "MemberButton", Body("GuildMembers"), 80, {160, 0, 0}, row, "GuildMList",
         {0.3f, 0.55f, 0.8f, 1});
  // Left inactive, since the row holds no guild yet: its id is still -1 and its name empty.
  // Whoever fills or copies it has to switch it on.
  row->SetActive(false);
  return info;
}

// Makes a member row. visitManager is still empty here and is linked at the end of the panel
// building; until then Visit returns at once. No leave or expulsion sprite is made, so those
// switches in Update do nothing for these rows.
GuildMemberInfo* MemberRow(GameObject* panel, const std::string& name, float y) {
  GameObject* row = engine::ui::CreateChild(panel, name);
  row->transform().set_localPosition({0, y, 0});
  auto* member = row->AddComponent<GuildMemberInfo>();
  member->rankLabel = Text(row, "Rank", {-170, 0, 0});
  member->nameLabel = Text(row, "Name", {-70, 0, 0}, 22);
  member->levelLabel = Text(row, "Level", {20, 0, 0}, 16);
  member->pointLabel = Text(row, "Point", {80, 0, 0});
  GameObject* visit = Button(row, "VisitButton", Body("SocialVisit"), 70, {160, 0, 0}, row, "Visit",
                             {0.3f, 0.55f, 0.8f, 1});
  // This is the sprite on the button object itself, so hiding it on the player's own row removes
  // the whole visit button.
  member->visitSprite = visit->GetComponent<engine::ui::SpriteWidget>();
  row->SetActive(false);
  return member;
}

// Founding a guild, under the chosen guild's row: the title, the name, the
// joining condition, the price and the found button, one under another.
void BuildGeneratePanel(GuildManager* guild, GameObject* panel, GameObject* owner) {
  guild->choiceGuildInfo = GuildRow(panel, "ChoiceGuildInfo", guild, 120);
  Text(panel, "CreateTitle", {0, 20, 0}, 22)->set_text(Body("GuildCreate"));
  guild->guildGenNameInput = Input(panel, "GuildGenNameInput", {0, -30, 0});
  Text(panel, "ConditionTitle", {-120, -100, 0})->set_text(Body("GuildCondition"));
  // The two steps: -1 and 1.
  GameObject* down = Button(panel, "ConditionDown", "<", 50, {10, -100, 0}, owner, "");
  // The button is made with an empty method name because the step needs a text argument. Assigning
  // replaces the whole callback list, so a press runs this one callback and nothing the helper may
  // have put there.
  down->GetComponent<engine::ui::Button>()->onClick = {
      engine::ui::Callback(owner, "ChangeConditionIndex", "-1")};
  guild->conditionNumLabel = Text(panel, "ConditionNum", {75, -100, 0}, 22);
  GameObject* up = Button(panel, "ConditionUp", ">", 50, {140, -100, 0}, owner, "");
  up->GetComponent<engine::ui::Button>()->onClick = {
      engine::ui::Callback(owner, "ChangeConditionIndex", "1")};
  auto* price = dialog_widgets::Sprite(panel, "CreatePriceSprite", "diamond", 28, 28, kRowDepth);
  price->transform().set_localPosition({-30, -160, 0});
  // Sprite and label go into their lists side by side, so both have index 0 for this price.
  guild->createPriceSpriteList.emplace_back(price);
  guild->createPriceLabelList.emplace_back(Text(panel, "CreatePriceLabel", {15, -160, 0}));
  // Opens the check first; the founding request is not sent by this button itself. The same object
  // also gets a BuyDiamondButton of the GuildCreate type.
  GameObject* create = Button(panel, "CreateButton", Body("GuildCreate"), 160, {0, -220, 0}, owner,
                              "OpenCheckMessageGen", {0.35f, 0.6f, 0.3f, 1});
  auto* button = create->AddComponent<BuyDiamondButton>();
  button->itemType = BuyDiamondButton::ItemType::GuildCreate;
  button->onClickFlag = false;
  // Kept so that BuildGuildWindow can hand it the shop window later; it has no shop yet at this
  // point.
  guild->myGuildCreateButton = button;
}

// Lays out the player's guild on the left and the rival on the right, with the cups, the prize and
// the member list in the same panel. The name label goes into a list, as its first entry, because
// the window can show the name in several places.
void BuildMyGuildPanel(GuildManager* guild, GameObject* panel) {
  guild->myGuildNameLabelList.emplace_back(Text(panel, "MyGuildName", {-100, 160, 0}, 24));
  guild->myGuildMemberNumLabel = Text(panel, "MyGuildMemberNum", {120, 160, 0});
  guild->myGuildPointLabel = Text(panel, "MyGuildPoint", {120, 130, 0}, 16);
  guild->myGuildTotalPointLabel = Text(panel, "MyGuildTotalPoint", {-100, 130, 0});
  // The reference keeps the game object so the whole "VS" can be switched on or off; the label is
  // therefore fetched again to set its text.
  guild->vsObject = Text(panel, "Vs", {0, 100, 0}, 22)->gameObject();
  guild->vsObject->GetComponent<Label>()->set_text("VS");
  guild->otherGuildNameLabel = Text(panel, "OtherGuildName", {100, 100, 0});
  guild->otherGuildTotalPointLabel = Text(panel, "OtherGuildTotalPoint", {100, 80, 0});
  guild->myGuildMeterSprite =
      dialog_widgets::Sprite(panel, "MyGuildMeter", "gauge", 150, 14, kRowDepth);
  guild->myGuildMeterSprite->transform().set_localPosition({-80, 56, 0});
  guild->otherGuildMeterSprite =
      dialog_widgets::Sprite(panel, "OtherGuildMeter", "gauge", 150, 14, kRowDepth);
  guild->otherGuildMeterSprite->transform().set_localPosition({80, 56, 0});
  // The Filled type lets a meter draw part of its width, so the two bars can show a share of the
  // points without being resized.
  for (auto* meter : {guild->myGuildMeterSprite.get(), guild->otherGuildMeterSprite.get()})
    meter->type = engine::ui::SpriteWidget::Type::Filled;
  guild->topPlayerObject = engine::ui::CreateChild(panel, "TopPlayer");
  guild->otherPlayerObject = engine::ui::CreateChild(panel, "OtherPlayer");
  for (int cup = 1; cup <= 5; ++cup) {
    auto* frame = dialog_widgets::Sprite(panel, "CupFrame" + std::to_string(cup),
                                         GuildManager::CupSpriteName(cup), 40, 40, kRowDepth);
    // Spaces the five frames 60 apart around the middle: cup 1 at x = -120, cup 3 at -120 + 60 * 2
    // = 0, cup 5 at 120. The loop's order also puts cup n at index n - 1 of the list.
    frame->transform().set_localPosition({-120.0f + 60 * (cup - 1), 25, 0});
    guild->cupFrameList.emplace_back(frame);
  }
  guild->cupNameLabel = Text(panel, "CupName", {0, -5, 0});
  guild->cupTimeLabel = Text(panel, "CupTime", {0, -28, 0}, 16);
  guild->descriptionObject = engine::ui::CreateChild(panel, "Description");
  guild->myGuildDragAreaObject = engine::ui::CreateChild(panel, "MyGuildDragArea");
  GameObject* list = engine::ui::CreateChild(panel, "MyGuildDragPanel");
  guild->myGuildDragPanel = list->AddComponent<engine::ui::Panel>();
  guild->myGuildDragPanel->depth = 201;  // over the window's own panel
  // Placed under the drag panel, not directly under the window's panel, so the template is drawn
  // at the drag panel's depth.
  guild->myGuildMemberInfo = MemberRow(list, "MyGuildMemberInfo", -125);
  // Gets no cup or prize sprites here, and PrizeInfo checks each reference before use, so it can
  // run without them. The single prize and its number below are separate widgets held by the
  // window itself.
  auto* prize = engine::ui::CreateChild(panel, "PrizeInfo")->AddComponent<PrizeInfo>();
  prize->guildManager = guild;
  guild->prizeInfo = prize;
  guild->prizeSprite = dialog_widgets::Sprite(panel, "Prize", "diamond", 30, 30, kRowDepth);
  guild->prizeSprite->transform().set_localPosition({150, -5, 0});
  guild->prizeNumLabel = Text(panel, "PrizeNum", {185, -5, 0});
}

}  // namespace

// Call it after the shop and the house visit have been built under uiRoot, since it looks for both
// there; if one is not found, its link stays empty and the rest is still built. The returned
// component belongs to the owner object, so the caller must not delete it.
GuildManager* BuildGuildWindow(GameObject* uiRoot) {
  GameObject* owner = engine::ui::CreateChild(uiRoot, "GuildManager");
  auto* guild = owner->AddComponent<GuildManager>();

  GameObject* entrance = town_entrances::Button(
      uiRoot, "GuildButton", {"GuildTitle", LocalizationCustom::LocalizeType::Normal});
  // Adds to the entrance's callbacks instead of replacing them, so whatever town_entrances::Button
  // set up still runs. The entrance starts with GuildMy, the same request as the tab for the
  // player's own guild.
  entrance->GetComponent<engine::ui::Button>()->onClick.push_back(
      engine::ui::Callback(owner, "GuildMy"));

  MessageWindow* main = Window(owner, "GuildWindow", Body("GuildTitle"), 440, 700);
  guild->mainWindow = main;
  GameObject* body = main->gameObject();
  // The tabs under the title bar, the search under the tabs, the lists
  // below.
  Shorter(Button(body, "TopButton", Body("GuildTop"), 120, {-140, 271, 0}, owner, "GuildList"));
  Shorter(Button(body, "MyButton", Body("GuildMine"), 120, {140, 271, 0}, owner, "GuildMy"));
  guild->guildNameInput = Input(body, "GuildNameInput", {-50, 218, 0});
  // Sends no text, so the search takes its name from the guildNameInput field made just above.
  Shorter(Button(body, "SearchButton", Body("GuildSearch"), 100, {150, 218, 0}, owner, "GuildPic"));

  guild->guildList = Panel(body, "GuildList");
  guild->guildInfo = GuildRow(guild->guildList.get(), "GuildInfo", guild, 150);

  guild->guildMemberList = Panel(body, "GuildMemberList");
  GameObject* members = guild->guildMemberList.get();
  guild->guildMemberGuildNameLabel = Text(members, "GuildName", {-80, 155, 0}, 24);
  guild->guildMemberMemberNumLabel = Text(members, "MemberNum", {100, 155, 0});
  guild->guildMemberPointLabel = Text(members, "Point", {-80, 125, 0});
  guild->guildMemberNeedLabel = Text(members, "Need", {100, 125, 0});
  guild->guildMemberInfo = MemberRow(members, "GuildMemberInfo", 75);
  // Aimed at the window and without an id, unlike a row's button: the guild to join is the one the
  // window has noted, not one named by the press.
  Button(members, "JoinButton", Body("GuildJoin"), 140, {0, -215, 0}, owner, "GuildInj",
         {0.35f, 0.6f, 0.3f, 1});

  guild->myGuildGenerate = Panel(body, "MyGuildGenerate");
  // Must run before the shop is linked below: it creates myGuildCreateButton, which that step uses
  // without a check.
  BuildGeneratePanel(guild, guild->myGuildGenerate.get(), owner);
  guild->myGuildList = Panel(body, "MyGuildList");
  BuildMyGuildPanel(guild, guild->myGuildList.get());
  guild->leagueList = Panel(body, "LeagueList");
  guild->leagueMemberInfo = MemberRow(guild->leagueList.get(), "LeagueMemberInfo", 150);
  // The argument true includes inactive objects in the search, so the shop is found even while its
  // window is closed. The search for the house visit does the same.
  if (auto* shop = uiRoot->GetComponentInChildren<BuyDiamondWindow>(true))
    guild->myGuildCreateButton->buyDiamondWindow = shop;
  // A member's visit goes through the older house visit.
  if (auto* visit = uiRoot->GetComponentInChildren<VisitManager>(true))
    for (GuildMemberInfo* row : {guild->guildMemberInfo.get(), guild->myGuildMemberInfo.get(),
                                 guild->leagueMemberInfo.get()})
      row->visitManager = visit;

  // Both small windows hang under the owner, not under the main window, so closing the main window
  // doesn't hide them. The 20 added to the depth draws them over it.
  MessageWindow* message = Window(owner, "GuildMessageWindow", "", 380, 260, kDepth + 20);
  message->textMesh = Text(message->gameObject(), "Text", {0, 30, 0}, 22);
  guild->messageWindow = message;
  MessageWindow* check = Window(owner, "GuildCheckWindow", "", 380, 300, kDepth + 20);
  check->textMesh = Text(check->gameObject(), "Text", {0, 60, 0}, 22);
  guild->checkMessageWindow = check;
  guild->checkMessageGuildName = Text(check->gameObject(), "GuildName", {0, 10, 0}, 24);
  // Calls GuildGen without a name, so the founding goes on with the name the window already holds.
  Button(check->gameObject(), "OkButton", "OK", 140, {0, -60, 0}, owner, "GuildGen");

  // The naming dialog in its guild mode hands the name to this window.
  GameObject* naming = engine::ui::CreateChild(owner, "GuildNameInputWindow");
  auto* name = naming->AddComponent<NameInputWindow>();
  name->guildNameFlag = true;
  // Receives the owner's game object, not the GuildManager component, so the dialog reaches the
  // window by method name.
  name->guildManager = owner;
  MessageWindow* nameWindow =
      Window(naming, "GuildNameWindow", Body("GuildCreate"), 380, 300, kDepth + 20);
  name->window = nameWindow;
  name->inputName = Input(nameWindow->gameObject(), "InputName", {0, 40, 0});
  // The target is the naming object, where NameInputWindow sits. SaveUserName runs there first,
  // and the dialog passes the name on.
  Button(nameWindow->gameObject(), "OkButton", "OK", 140, {0, -40, 0}, naming, "SaveUserName");
  return guild;
}
