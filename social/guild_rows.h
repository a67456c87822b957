#pragma once
// The guild window's rows: GuildInfo (one guild, with its join and member
// buttons), GuildMemberInfo (one member, with a visit through the older
// house visit) and PrizeInfo (a cup and up to two prizes).
//
//   row->id = 7; row->GuildMList();   // asks the window for guild 7's members

#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite_widget.h"
#include "shop/buy_diamond_window.h"

class GuildManager;
class VisitManager;

class GuildInfo : public engine::Behaviour {
 public:
  engine::Ref<GuildManager> guildManager;
  engine::Ref<engine::ui::Label> rankLabel, nameLabel, expLabel, pointLabel, membersLabel,
      nadeNeededLabel, insertDatetimeLabel;
  int id = -1, rank = 0;
  std::string name;
  int exp = 0, point = 0, masterId = 0, members = 0, nadeNeeded = 0;
  std::string insertDatetime;

  void GuildInj();
  void GuildMList();
  void Update() override;
  void OnCloned(const engine::CloneMap& map) override;
  const engine::MethodTable* GetMethods() const override;
};

class GuildMemberInfo : public engine::Behaviour {
 public:
  engine::Ref<VisitManager> visitManager;
  engine::Ref<engine::ui::Label> rankLabel, levelLabel, nameLabel, plusPointLabel, pointLabel,
      insertDatetimeLabel;
  engine::Ref<engine::ui::SpriteWidget> visitSprite, leaveSprite, expulsionSprite;
  bool mySelf = false, myGuild = false;
  int id = -1, masterId = -1;
  std::string name;
  int rank = 0, level = 0, plusPoint = 0, point = 0;
  std::string insertDatetime;

  void Visit();
  void Update() override;
  void OnCloned(const engine::CloneMap& map) override;
  const engine::MethodTable* GetMethods() const override;
};

class PrizeInfo : public engine::Behaviour {
 public:
  engine::Ref<GuildManager> guildManager;
  engine::Ref<engine::ui::SpriteWidget> cupSprite, prize1Sprite, prize2Sprite;
  engine::Ref<engine::ui::Label> cupPlusLabel, prize1NumLabel, prize2NumLabel;
  int cupId = -1;
  BuyDiamondWindow::Category prize1Category = BuyDiamondWindow::Category::None,
                             prize2Category = BuyDiamondWindow::Category::None;
  int prize1ItemId = -1, prize2ItemId = -1, prize1Num = 0, prize2Num = 0;
  engine::Vector3 cupPos{}, prize1Pos{}, prize2Pos{};

  void Start() override;
  void Update() override;
  void OnCloned(const engine::CloneMap& map) override;
};

// The rank text of a row: the rank and text key 145, empty at 0 or less.
std::string GuildRankText(int rank);
