/*
 * Keeps what the rows show equal to their plain fields: whoever fills a row sets numbers and
 * names, and Update writes them into the labels and switches the sprites. Buttons on a row go the
 * other way, handing the row's own id to the guild window or the house visit. When a row is
 * cloned, OnCloned points its widget references at the copy's own widgets, without which the
 * copies would write into the template.
 */
#include "social/guild_rows.h"

#include "shell/localization_custom.h"
#include "social/guild_manager.h"
#include "social/visit_manager.h"
#include "state/save_data.h"

namespace {
// Skips an empty reference, so a row may be built with fewer labels than its class has. The scene
// relies on this: its guild rows have no exp or date label.
void SetText(const engine::Ref<engine::ui::Label>& label, const std::string& text) {
  if (label) label->set_text(text);
}
// Switches the whole game object, not just the picture. For visitSprite, which sits on the button
// itself, this takes the button and its caption away too.
void Show(const engine::Ref<engine::ui::SpriteWidget>& sprite, bool on) {
  if (sprite) sprite->gameObject()->SetActive(on);
}
template <class W>
void Show(const engine::Ref<W>& widget, bool on) {
  if (widget) widget->gameObject()->SetActive(on);
}
// Sets a prize picture; whether it got one.
bool Prize(const engine::Ref<engine::ui::SpriteWidget>& sprite, BuyDiamondWindow::Category category,
           int itemId) {
  // Category None is the starting value and means there is no prize, so the sprite is left
  // untouched. Otherwise an empty sprite name counts as no picture, and the caller hides the
  // sprite.
  if (!sprite || category == BuyDiamondWindow::Category::None) return false;
  return !BuyDiamondWindow::SetSpriteName(sprite.get(), category, itemId, false).empty();
}
std::string Count(int n) {
  // 3 gives "3", while 0 and less give an empty text, so an absent prize shows no number.
  return n > 0 ? std::to_string(n) : "";
}
}  // namespace

std::string GuildRankText(int rank) {
  if (rank <= 0) return "";
  return std::to_string(rank) +
         LocalizationCustom::Get("145", LocalizationCustom::LocalizeType::Normal);
}

// ---- GuildInfo

void GuildInfo::GuildInj() {
  if (guildManager) guildManager->GuildInj(std::to_string(id));
}
void GuildInfo::GuildMList() {
  if (guildManager) guildManager->GuildMemberList(std::to_string(id));
}

// Rewrites the labels on every update, so text set on a label directly is lost; change the field
// instead. A rank of 0 shows as blank, but 0 points or members show as "0".
void GuildInfo::Update() {
  SetText(rankLabel, GuildRankText(rank));
  SetText(nameLabel, name);
  SetText(expLabel, std::to_string(exp));
  SetText(pointLabel, std::to_string(point));
  SetText(membersLabel, std::to_string(members));
  SetText(nadeNeededLabel, std::to_string(nadeNeeded));
  SetText(insertDatetimeLabel, insertDatetime);
}

// guildManager is left out on purpose: it lies outside the row, and all copies should call the
// same window. A label added to the class must be added to this list.
void GuildInfo::OnCloned(const engine::CloneMap& map) {
  for (auto* label : {&rankLabel, &nameLabel, &expLabel, &pointLabel, &membersLabel,
                      &nadeNeededLabel, &insertDatetimeLabel})
    *label = map.Map(*label);
}

const engine::MethodTable* GuildInfo::GetMethods() const {
  static const engine::MethodTable table(Behaviour::GetMethods(),
                                         {engine::Method("GuildInj", &GuildInfo::GuildInj),
                                          engine::Method("GuildMList", &GuildInfo::GuildMList)});
  return &table;
}

// ---- GuildMemberInfo

void GuildMemberInfo::Visit() {
  if (!visitManager) return;
  // SetVisitCage receives just the id, so the name is put in the shared place before the visit
  // begins.
  VisitManager::FriendName() = name;
  visitManager->SetVisitCage(id);
}

void GuildMemberInfo::Update() {
  const SaveData* owner = SaveData::instance();
  const int me = owner ? owner->data.user_id : 0;
  // The owner test matters when there is no save data: me is then 0, and a row whose id is 0 would
  // otherwise pass for the player.
  mySelf = owner && me == id;
  myGuild = owner && me == masterId;
  SetText(rankLabel, GuildRankText(rank));
  SetText(levelLabel, std::to_string(level));
  SetText(plusPointLabel, std::to_string(plusPoint));
  SetText(pointLabel, std::to_string(point));
  SetText(nameLabel, name);
  SetText(insertDatetimeLabel, insertDatetime);
  // Example: the player is 7 and also the master. Row 7 shows leave alone; row 9 shows visit and
  // expulsion. For a player who is not the master, row 9 shows visit alone.
  Show(visitSprite, !mySelf);
  Show(leaveSprite, mySelf);
  Show(expulsionSprite, !mySelf && myGuild);
}

void GuildMemberInfo::OnCloned(const engine::CloneMap& map) {
  for (auto* label :
       {&rankLabel, &levelLabel, &nameLabel, &plusPointLabel, &pointLabel, &insertDatetimeLabel})
    *label = map.Map(*label);
  for (auto* sprite : {&visitSprite, &leaveSprite, &expulsionSprite}) *sprite = map.Map(*sprite);
}

const engine::MethodTable* GuildMemberInfo::GetMethods() const {
  static const engine::MethodTable table(Behaviour::GetMethods(),
                                         {engine::Method("Visit", &GuildMemberInfo::Visit)});
  return &table;
}

// ---- PrizeInfo

void PrizeInfo::Start() {
  // Remembers the laid-out places before Update moves anything. Update works from these stored
  // values, not from the current positions, so repeated calls don't make the prizes drift.
  if (cupSprite) cupPos = cupSprite->transform().localPosition();
  if (prize1Sprite) prize1Pos = prize1Sprite->transform().localPosition();
  if (prize2Sprite) prize2Pos = prize2Sprite->transform().localPosition();
}

void PrizeInfo::Update() {
  const std::string cup = GuildManager::CupSpriteName(cupId);
  if (cupSprite && !cup.empty()) cupSprite->set_spriteName(cup);
  Show(cupSprite, !cup.empty());
  const bool shown1 = Prize(prize1Sprite, prize1Category, prize1ItemId);
  Show(prize1Sprite, shown1);
  SetText(prize1NumLabel, Count(prize1Num));
  // The second prize depends on the first: with no picture for prize 1, prize 2 stays hidden even
  // if its category is set. Fill prize 1 first.
  const bool shown2 = shown1 && Prize(prize2Sprite, prize2Category, prize2ItemId);
  Show(prize2Sprite, shown2);
  SetText(prize2NumLabel, Count(prize2Num));
  const bool withCup = !cup.empty();
  // Without a cup, prize 1 takes the cup's place and prize 2 shifts by the same distance. With the
  // cup at x = -60, prize 1 at 0 and prize 2 at 60, they land at -60 and 60 + (-60 - 0) = 0, so
  // their spacing is kept.
  if (prize1Sprite) prize1Sprite->transform().set_localPosition(withCup ? prize1Pos : cupPos);
  if (prize2Sprite)
    prize2Sprite->transform().set_localPosition(withCup ? prize2Pos
                                                        : prize2Pos + (cupPos - prize1Pos));
  Show(cupPlusLabel, shown1 || shown2);
}

void PrizeInfo::OnCloned(const engine::CloneMap& map) {
  for (auto* sprite : {&cupSprite, &prize1Sprite, &prize2Sprite}) *sprite = map.Map(*sprite);
  for (auto* label : {&cupPlusLabel, &prize1NumLabel, &prize2NumLabel}) *label = map.Map(*label);
}
