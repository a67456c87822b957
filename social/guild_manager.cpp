/*
 * Runs the guild window: it sends the guild requests, turns their replies into rows and repaints
 * the texts and panels each frame. A request method sets its own busy flag and posts through Send,
 * and handling the reply clears the flag again. Replies leave values such as dispState and the own
 * guild's numbers in fields, from which Update chooses the panel and writes the labels. Founding
 * or joining a guild leads on to GuildMy through the message window's lists of follow-up methods,
 * which find their targets by the names in GetMethods.
 */
#include "social/guild_manager.h"

#include <algorithm>
#include <charconv>

#include "framework/debug.h"
#include "framework/global.h"
#include "net/url.h"
#include "net/velkor_json_manager.h"
#include "shell/localization_custom.h"
#include "social/guild_rows.h"
#include "state/save_data.h"

namespace {

constexpr const char* kCommunicationFailed = "通信に失敗しました。";

// Read without a copy: the window writes its texts every frame.
const std::string& Body(std::string_view key) {
  return LocalizationCustom::Text(key, LocalizationCustom::LocalizeType::Normal);
}
// A label is written only when its text changes.
void SetText(const engine::Ref<engine::ui::Label>& label, const std::string& text) {
  if (label && label->text() != text) label->set_text(text);
}
void Show(const engine::Ref<engine::GameObject>& object, bool on) {
  if (object) object->SetActive(on);
}
// A list can hold null entries, so its size is not enough: {null, null} counts as no guild at all.
bool Present(const std::optional<GuildManager::Info>& reply) {
  if (!reply) return false;
  return std::any_of(reply->guild_list.begin(), reply->guild_list.end(),
                     [](const auto& g) { return g.has_value(); });
}
bool HasMembers(const GuildManager::MemberInfo& reply) {
  return std::any_of(reply.guild_user_List.begin(), reply.guild_user_List.end(),
                     [](const auto& m) { return m.has_value(); });
}

// Posts one guild request; `done` sees the finished operation, or none on a failure.
void Send(GuildManager* owner, const std::string& url, Velkor::JsonOperation::Pairs pairs,
          std::function<void(GuildManager&, Velkor::JsonOperation*)> done) {
  engine::Ref<GuildManager> self(owner);
  // Names and values alternate in one flat list, so {"guild_id", "7"} goes out as device_id, its
  // value, guild_id, 7.
  pairs.insert(pairs.begin(), {"device_id", Global::deviceId});
  Velkor::JsonManager::Create(
      url,
      [self, done](Velkor::JsonOperation& op) {
        if (self) done(*self, &op);
      },
      [self, done](Velkor::JsonOperation&) {
        if (self) done(*self, nullptr);
      },
      nullptr, pairs)
      ->Start();
}

template <class T>
std::optional<T> Read(Velkor::JsonOperation* op) {
  // A failed request and a reply that cannot be read both come out empty, so a caller that must
  // tell them apart has to look at op itself, as GuildPic does.
  if (!op) return std::nullopt;
  auto reply = op->GetJson<T>();
  return reply ? std::optional<T>(*reply) : std::nullopt;
}

// The text of an entry that takes its argument or, without one, the field's.
std::string ArgOr(const engine::Value& value, const engine::Ref<engine::ui::TextInput>& input) {
  if (!value.IsNone()) return value.AsString();
  return input ? input->value() : "";
}

// Row i of a list: a clone of the template under its parent, `step` lower each.
template <class Row>
Row* CloneRow(Row* base, const std::string& name, size_t i, float step) {
  const engine::Transform& t = base->transform();
  Row* row = engine::Instantiate(base, t.parent());
  row->gameObject()->set_name(name + std::to_string(i));
  row->transform().set_localScale(t.localScale());
  row->transform().set_localRotation(t.localRotation());
  const engine::Vector3 at = t.localPosition();
  // i counts from 0, so row 0 covers the template's own place; with y 200 and step 110 row 2
  // stands at -20.
  row->transform().set_localPosition({at.x, at.y - step * float(i), at.z});
  return row;
}

}  // namespace

std::string GuildManager::CupName(int id) {
  if (id < int(CupType::Wood) || id > int(CupType::Gold)) return "";
  return Body(std::to_string(134 + id));
}

std::string GuildManager::CupSpriteName(int id) {
  static const char* const names[] = {"trophy_wood", "trophy_iron", "trophy_copper",
                                      "trophy_silver", "trophy_gold"};
  // The check also guards the array: id - 1 fits the five names only while Wood is 1 and Gold is
  // 5.
  if (id < int(CupType::Wood) || id > int(CupType::Gold)) return "";
  return names[id - 1];
}

int GuildManager::Condition() const {
  constexpr int count = int(std::size(ConditionList));
  // An index outside the list reads as 0. GuildGen sends the result as nade_needed, and Update
  // shows it.
  return conditionIndex >= 0 && conditionIndex < count ? ConditionList[conditionIndex] : 0;
}

void GuildManager::Start() {
  // Update shows the entry whose index equals dispState, so this order has to match the values of
  // DispState.
  dispObject = {guildList, guildMemberList, myGuildGenerate, myGuildList, leagueList};
  if (messageWindow) messageWindow->finishMethodClearFlag = true;
  // The starting positions are kept because Update sets the position anew in each frame; adding
  // the offset to the current one would make the objects drift.
  if (descriptionObject) descriptionDefaultPos = descriptionObject->transform().localPosition();
  if (myGuildDragAreaObject)
    myGuilddrageAreaDefaultPos = myGuildDragAreaObject->transform().localPosition();
}

void GuildManager::Fail(const char* operation) {
  OpenMessageWindow(kCommunicationFailed);
  Debug::Log(std::string(operation) + "失敗");
}

// ---- requests

void GuildManager::GuildList() {
  // The flag lets one list request run at a time, and without the row template there would be
  // nowhere to put the reply, so none is sent.
  if (guildListFlag || !guildInfo) return;
  guildListFlag = true;
  Send(this, URL::GuildTop(), {},
       [](GuildManager& g, Velkor::JsonOperation* op) { g.GuildListEnd(Read<Info>(op)); });
}

void GuildManager::GuildListEnd(const std::optional<Info>& reply) {
  guildListFlag = false;
  // A failed request, an unreadable reply and an empty list all end here, with the old rows left
  // in place.
  if (!Present(reply)) return Fail("GuildList");
  info = reply;
  BuildGuildRows(*reply, guildInfo.get(), guildInfoList, DispState::GuildInfo);
  Debug::Log("GuildList成功");
}

void GuildManager::GuildPic() {
  if (guildNameInput && !guildNameInput->value().empty()) GuildPic(guildNameInput->value());
}

void GuildManager::GuildPic(const std::string& name) {
  if (guildPickFlag || !guildInfo) return;
  guildPickFlag = true;
  Send(this, URL::GuildPic(), {"guild_name", name}, [](GuildManager& g, Velkor::JsonOperation* op) {
    // GuildPicEnd takes a missing reply to mean that no guild matched, so a failed request must be
    // caught here to get the failure message instead.
    if (op) return g.GuildPicEnd(Read<Info>(op));
    g.guildPickFlag = false;
    g.Fail("GuildPic");
  });
}

// A reply without guilds: nothing matched the name.
void GuildManager::GuildPicEnd(const std::optional<Info>& reply) {
  guildPickFlag = false;
  if (!Present(reply)) {
    OpenMessageWindow("条件に合うギルドが\n見つかりませんでした");
  } else {
    picInfo = reply;
    // The search fills the same rows as the full list, so the later reply replaces the earlier
    // one's.
    BuildGuildRows(*reply, guildInfo.get(), guildInfoList, DispState::GuildInfo);
  }
  Debug::Log("GuildPic成功");
}

void GuildManager::GuildMemberList(const std::string& id) {
  if (guildMemberListFlag || !guildMemberInfo) return;
  guildMemberListFlag = true;
  Send(this, URL::GuildGuild(), {"guild_id", id}, [](GuildManager& g, Velkor::JsonOperation* op) {
    g.GuildMemberListEnd(Read<MemberInfo>(op));
  });
}

void GuildManager::GuildMemberListEnd(const std::optional<MemberInfo>& reply) {
  guildMemberListFlag = false;
  if (!reply || !HasMembers(*reply)) return Fail("GuildMemberList");
  memberInfo = reply;
  BuildMemberRows(*reply, guildMemberInfo.get(), "GuildMemberInfo ", guildMemberInfoList);
  const auto& guild = reply->guild;
  SetText(guildMemberGuildNameLabel, guild ? guild->name : "");
  SetText(guildMemberPointLabel, guild ? std::to_string(guild->point) : "");
  SetText(guildMemberMemberNumLabel,
          guild ? std::to_string(guild->members) + "/" + std::to_string(MaxMember) : "");
  SetText(guildMemberNeedLabel, guild ? std::to_string(guild->nadeNeeded) : "");
  // needPoint and guildId are kept for GuildInj, which without an id joins the guild whose members
  // were opened last.
  needPoint = guild ? guild->nadeNeeded : 0;
  guildId = guild ? guild->id : -1;
  guildMemberInfo->gameObject()->SetActive(false);
  dispState = DispState::GuildMemberInfo;
  Debug::Log("GuildMemberList成功");
}

void GuildManager::GuildGen() {
  if (guildGenNameInput && !guildGenNameInput->value().empty())
    GuildGen(guildGenNameInput->value());
}

void GuildManager::GuildGen(const std::string& name) {
  if (guildGenFlag || !myGuildCreateButton) return;
  BuyDiamondWindow* shop = myGuildCreateButton->buyDiamondWindow.get();
  if (SaveData::instance() && shop) {
    const BuyDiamondButton::ItemType type = myGuildCreateButton->itemType;
    // The balance is checked before anything is sent, but the price is taken in GuildGenEnd, once
    // the server has made the guild. Returning here leaves guildGenFlag clear, so the player can
    // try again.
    if (!BuyDiamondWindow::CheckCurrency(true, BuyDiamondButton::GetCurrencyType(type),
                                         BuyDiamondButton::GetPrice(type), shop->checkWindow.get()))
      return;
  }
  guildGenFlag = true;
  Send(this, URL::GuildGen(), {"name", name, "nade_needed", Condition()},
       [](GuildManager& g, Velkor::JsonOperation* op) { g.GuildGenEnd(op != nullptr); });
}

void GuildManager::GuildGenEnd(bool ok) {
  guildGenFlag = false;
  if (!ok) return Fail("GuildGen");
  ChainToMyGuild("ギルドを作成しました！");
  if (myGuildCreateButton) {
    // The server has made the guild: it stands even when the balance was
    // spent meanwhile, but the balance is never driven below 0.
    if (myGuildCreateButton->TryMinusPrice())
      myGuildCreateButton->BuySccessItem();
    else
      Debug::Log("GuildGen: the founding price could not be taken");
  }
  if (checkMessageWindow) checkMessageWindow->Close();
  Debug::Log("GuildGen成功");
}

void GuildManager::GuildInj() {
  GuildInj(std::to_string(guildId));
}

void GuildManager::GuildInj(const std::string& id) {
  if (guildInjFlag) return;
  if (needPoint > 0) {
    OpenMessageWindow("条件を満たしていません！");
    return;
  }
  guildInjFlag = true;
  Send(this, URL::GuildInj(), {"guild_id", id},
       [](GuildManager& g, Velkor::JsonOperation* op) { g.GuildInjEnd(op != nullptr); });
}

void GuildManager::GuildInjEnd(bool ok) {
  guildInjFlag = false;
  if (!ok) return Fail("GuildInj");
  ChainToMyGuild("ギルドに加入しました！");
  Debug::Log("GuildInj成功");
}

void GuildManager::ChainToMyGuild(const std::string& text) {
  OpenMessageWindow(text);
  if (!messageWindow) return;
  // The two names must match entries in GetMethods. The main window closes when the message has
  // opened, and GuildMy runs when it has closed, which brings the window back with the new guild.
  messageWindow->openFinishMethodList.emplace_back(gameObject(), "CloseMainWindow");
  messageWindow->closeFinishMethodList.emplace_back(gameObject(), "GuildMy");
}

void GuildManager::GuildMy() {
  if (guildMyFlag || !guildMemberInfo) return;
  guildMyFlag = true;
  Send(this, URL::GuildMy(), {}, [](GuildManager& g, Velkor::JsonOperation* op) {
    // One reply is read both ways: with members in it the player has a guild, otherwise its guild
    // list offers guilds to choose from.
    g.GuildMyEnd(Read<MemberInfo>(op), Read<Info>(op));
  });
}

void GuildManager::GuildMyEnd(const std::optional<MemberInfo>& members,
                              const std::optional<Info>& guilds) {
  guildMyFlag = false;
  if (members && HasMembers(*members)) {
    memberInfo = members;
    GuildMemberInfo* base = myGuildMemberInfo ? myGuildMemberInfo.get() : guildMemberInfo.get();
    BuildMemberRows(*members, base, "MyGuildMemberInfo ", myGuildMemberInfoList);
    if (myGuildDragPanel) {
      engine::Transform& t = myGuildDragPanel->transform();
      // Panel and clip offset are reset together, so a list that was scrolled starts from its
      // first position again.
      t.set_localPosition({t.localPosition().x, 0, t.localPosition().z});
      myGuildDragPanel->clipOffset = {0, 0};
    }
    for (size_t i = 0; i < myGuildMemberInfoList.size(); ++i) {
      const auto& row = myGuildMemberInfoList[i];
      if (!row) continue;
      float dy = 0;
      // Outside a battle all rows shift by MyGuildDisplacePosY. In a battle row 0 stays and the
      // others shift the opposite way: a displacement of 40 gives +40, +40, +40 without a battle
      // and 0, -40, -40 with one.
      if (!battleFlag)
        dy = MyGuildDisplacePosY;
      else if (i > 0)
        dy = -MyGuildDisplacePosY;
      // The shift is added once, which works only because BuildMemberRows has just made the rows
      // at their plain positions.
      engine::Vector3 p = row->transform().localPosition();
      row->transform().set_localPosition({p.x, p.y + dy, p.z});
    }
    if (const auto& guild = members->guild) {
      myGuildName = guild->name;
      otherGuildName = members->rival_name;
      myGuildTotalPoint = guild->point;
      otherGuildTotalPoint = members->rival_point;
      myGuildPoint = guild->nadeNeeded;
      myGuildMemberNum = guild->members;
    }
    base->gameObject()->SetActive(false);
    OpenMainWindow();
    dispState = DispState::MyGuild;
    Debug::Log("GuildMy成功");
    return;
  }
  if (!Present(guilds) || !choiceGuildInfo) return Fail("GuildMy");
  choiceInfo = guilds;
  // The founding prices come with the same reply, even though it holds no members; UpdatePrices
  // shows them.
  if (members) {
    createCheesePriceNum = members->ch_needed;
    createCoinPriceNum = members->co_needed;
  }
  BuildGuildRows(*guilds, choiceGuildInfo.get(), choiceGuildInfoList, DispState::MyGuildGenerate);
  Debug::Log("GuildMy成功");
}

// A request whose reply the window reads nothing from.
void GuildManager::PlainRequest(bool GuildManager::*flag, const std::string& url,
                                Velkor::JsonOperation::Pairs pairs, const char* operation) {
  // flag points to the caller's own busy field, so a running GuildRank blocks another GuildRank
  // but not a GuildDel.
  if (this->*flag) return;
  this->*flag = true;
  Send(this, url, std::move(pairs), [flag, operation](GuildManager& g, Velkor::JsonOperation* op) {
    // Cleared before the result is looked at, so a failed request can be repeated.
    g.*flag = false;
    if (!op) return g.Fail(operation);
    Debug::Log(std::string(operation) + "成功");
  });
}

void GuildManager::GuildDel() {
  PlainRequest(&GuildManager::guildDelFlag, URL::GuildDel(), {}, "GuildDel");
}
void GuildManager::GuildWtd() {
  PlainRequest(&GuildManager::guildWtdFlag, URL::GuildWtd(), {}, "GuildWtd");
}
void GuildManager::GuildRank() {
  PlainRequest(&GuildManager::guildRankFlag, URL::GuildRank(), {}, "GuildRank");
}
void GuildManager::GuildIng(const std::string& offId) {
  PlainRequest(&GuildManager::guildIngFlag, URL::GuildIng(), {"guild_id", offId}, "GuildIng");
}

// ---- rows

bool GuildManager::BuildGuildRows(const Info& reply, GuildInfo* base,
                                  std::vector<engine::Ref<GuildInfo>>& rows, DispState panel) {
  for (auto& row : rows)
    if (row) engine::Destroy(row->gameObject());
  rows.clear();
  if (!base) return false;
  // The clones are not switched on one by one, so the template is active while they are made.
  base->gameObject()->SetActive(true);
  std::vector<GuildInfoData> sorted;
  for (const auto& g : reply.guild_list)
    if (g) sorted.push_back(*g);
  // Highest points first; the stable sort keeps the reply's order among equals. Points 50, 80, 80
  // become 80, 80, 50 with ranks 1, 2 and 3, so a tie does not share a rank.
  std::stable_sort(
      sorted.begin(), sorted.end(),
      [](const GuildInfoData& a, const GuildInfoData& b) { return a.point > b.point; });
  for (size_t i = 0; i < sorted.size(); ++i) {
    const GuildInfoData& g = sorted[i];
    GuildInfo* row = CloneRow(base, "GuildInfo ", i, InfoDistanceY);
    row->guildManager = this;
    row->id = g.id;
    row->name = g.name;
    row->exp = g.exp;
    row->point = g.point;
    row->masterId = g.master;
    row->members = g.members;
    row->nadeNeeded = g.nadeNeeded;
    row->insertDatetime = g.insertDatetime;
    row->rank = int(i) + 1;
    rows.emplace_back(row);
  }
  base->gameObject()->SetActive(false);
  // This builder also opens the window and picks the panel; BuildMemberRows leaves both, and
  // hiding its template, to its callers.
  OpenMainWindow();
  dispState = panel;
  return !rows.empty();
}

bool GuildManager::BuildMemberRows(const MemberInfo& reply, GuildMemberInfo* base,
                                   const std::string& name,
                                   std::vector<engine::Ref<GuildMemberInfo>>& rows) {
  for (auto& row : rows)
    if (row) engine::Destroy(row->gameObject());
  rows.clear();
  if (!base) return false;
  base->gameObject()->SetActive(true);
  std::vector<MemberInfo::GuildMemberInfo> sorted;
  for (const auto& m : reply.guild_user_List)
    if (m) sorted.push_back(*m);
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](const auto& a, const auto& b) { return a.tPoint > b.tPoint; });
  for (size_t i = 0; i < sorted.size(); ++i) {
    const auto& m = sorted[i];
    GuildMemberInfo* row = CloneRow(base, name, i, MemberInfoDistanceY);
    row->id = m.userId;
    row->name = m.userName;
    row->level = m.ikusei;
    row->point = m.tPoint;
    row->rank = int(i) + 1;
    rows.emplace_back(row);
  }
  return !rows.empty();
}

// ---- window entries

void GuildManager::OpenCheckMessageGen() {
  const std::string name = guildGenNameInput ? guildGenNameInput->value() : "";
  if (name.empty()) {
    OpenMessageWindow("ギルド名を入力してください。");
    return;
  }
  OpenCheckMessageWindow("ギルドを作成しますか。");
  SetText(checkMessageGuildName, name);
}

void GuildManager::ChangeConditionIndex(const std::string& numString) {
  int step = 0;
  const char* end = numString.data() + numString.size();
  // The whole text has to be a number: "1" and "-1" count, while "2x" gives 0. "+1" gives 0 as
  // well, since from_chars takes no plus sign. A number too large for int leaves step at 0.
  if (std::from_chars(numString.data(), end, step).ptr != end) step = 0;
  constexpr int count = int(std::size(ConditionList));
  conditionIndex += step;
  // Wraps to the other end rather than by remainder: a step of 3 from the last entry lands on the
  // first, and anything below 0 on the last.
  if (conditionIndex >= count) conditionIndex = 0;
  if (conditionIndex < 0) conditionIndex = count - 1;
}

void GuildManager::OpenMainWindow() {
  if (mainWindow) mainWindow->Open();
}
void GuildManager::CloseMainWindow() {
  if (mainWindow) mainWindow->Close();
}
void GuildManager::OpenMessageWindow(const std::string& text) {
  if (!messageWindow) return;
  messageWindow->text(text);
  messageWindow->Open();
}
void GuildManager::OpenCheckMessageWindow(const std::string& text) {
  if (!checkMessageWindow) return;
  checkMessageWindow->text(text);
  checkMessageWindow->Open();
}

// ---- every frame

void GuildManager::Update() {
  if (diamondShopButton && myGuildCreateButton && myGuildCreateButton->buyDiamondWindow) {
    const auto& shop = myGuildCreateButton->buyDiamondWindow->window;
    const bool shopOpen = shop && shop->IsOpen();
    // The shop button is hidden only while the guild window is open without the diamond window
    // over it.
    diamondShopButton->SetActive(!(mainWindow && mainWindow->IsOpen() && !shopOpen));
  }
  // Panels are set from dispState each frame, so a reply only has to change the state to switch
  // them.
  for (size_t i = 0; i < dispObject.size(); ++i) Show(dispObject[i], int(i) == int(dispState));
  // Cup ids start at 1, so frame 0 belongs to cup 1; with cupId 0 every frame is white.
  for (size_t i = 0; i < cupFrameList.size(); ++i)
    if (cupFrameList[i])
      cupFrameList[i]->color = int(i) + 1 == cupId ? cupSelectColor : engine::Color::white();
  Show(vsObject, battleFlag);
  Show(topPlayerObject, battleFlag);
  Show(otherPlayerObject, battleFlag);
  if (descriptionObject) {
    pos = descriptionDefaultPos;
    if (!battleFlag) pos.y += DescriptionObjDiffY;
    descriptionObject->transform().set_localPosition(pos);
  }
  if (myGuildDragAreaObject) {
    pos = myGuilddrageAreaDefaultPos;
    if (!battleFlag) pos.y += myGuilddrageAreaObjDiffY;
    myGuildDragAreaObject->transform().set_localPosition(pos);
  }
  // A string object, not a literal, so that both sides of the choice below are references and no
  // string is copied.
  static const std::string kNoCup;
  char cupKey[16];
  // Builds the same key as CupName without a temporary string. Sixteen characters hold the longest
  // int, sign included, so the conversion's error needs no check.
  const auto cupEnd = std::to_chars(cupKey, cupKey + sizeof cupKey, 134 + cupId).ptr;
  SetText(cupNameLabel, cupId < int(CupType::Wood) || cupId > int(CupType::Gold)
                            ? kNoCup
                            : Body(std::string_view(cupKey, size_t(cupEnd - cupKey))));
  static std::string cupTime;  // its room reused from frame to frame
  cupTime.assign(Body("142")).append(":1").append(Body("143")).append("2");
  cupTime.append(Body("254")).append("3").append(Body("269")).append("4").append(Body("144"));
  SetText(cupTimeLabel, cupTime);
  UpdateOwnGuild();
  UpdatePrices();
  SetText(conditionNumLabel, std::to_string(Condition()));
}

void GuildManager::UpdateOwnGuild() {
  for (const auto& label : myGuildNameLabelList) SetText(label, myGuildName);
  SetText(otherGuildNameLabel, otherGuildName);
  SetText(myGuildTotalPointLabel, "+" + std::to_string(myGuildTotalPoint));
  SetText(otherGuildTotalPointLabel, "+" + std::to_string(otherGuildTotalPoint));
  SetText(myGuildPointLabel, std::to_string(myGuildPoint));
  SetText(myGuildMemberNumLabel,
          std::to_string(myGuildMemberNum) + "/" + std::to_string(MaxMember));
  const int total = myGuildTotalPoint + otherGuildTotalPoint;
  // With no points on either side the meter stands at half and a division by 0 is avoided; 300
  // against 100 gives 0.75 and 0.25.
  const float share = total == 0 ? 0.5f : float(myGuildTotalPoint) / float(total);
  if (myGuildMeterSprite) myGuildMeterSprite->fillAmount = share;
  if (otherGuildMeterSprite) otherGuildMeterSprite->fillAmount = 1 - share;
  if (prizeSprite) {
    bool shown = false;
    // The picture shows only when SetSpriteName returns a name for the prize; with category None
    // it is not asked.
    if (prizeCategory != BuyDiamondWindow::Category::None)
      shown = !BuyDiamondWindow::SetSpriteName(prizeSprite.get(), prizeCategory, prizeItemId, false)
                   .empty();
    prizeSprite->gameObject()->SetActive(shown);
  }
  SetText(prizeNumLabel, prizeNum > 0 ? "x" + std::to_string(prizeNum) : "");
}

void GuildManager::UpdatePrices() {
  // The cheese price goes first: 5 and 300 show x5 with the Diamond picture, 0 and 300 show x300
  // with the Coin one, and with neither above 0 the price is hidden.
  const bool coin = createCheesePriceNum <= 0;
  const bool shown = createCheesePriceNum > 0 || createCoinPriceNum > 0;
  const auto category =
      coin ? BuyDiamondWindow::Category::Coin : BuyDiamondWindow::Category::Diamond;
  const std::string text = "x" + std::to_string(coin ? createCoinPriceNum : createCheesePriceNum);
  for (const auto& sprite : createPriceSpriteList) {
    if (!sprite) continue;
    BuyDiamondWindow::SetSpriteName(sprite.get(), category, 0, false);
    sprite->gameObject()->SetActive(shown);
  }
  for (const auto& label : createPriceLabelList) {
    if (!label) continue;
    label->set_text(text);
    label->gameObject()->SetActive(shown);
  }
}

void GuildManager::GuildPicEntry(const engine::Value& name) {
  if (name.IsNone()) return GuildPic();
  GuildPic(name.AsString());
}
void GuildManager::GuildGenEntry(const engine::Value& name) {
  // An empty name stops here, whether it came as the argument or from the field.
  const std::string text = ArgOr(name, guildGenNameInput);
  if (!text.empty()) GuildGen(text);
}
void GuildManager::GuildInjEntry(const engine::Value& id) {
  if (id.IsNone()) return GuildInj();
  GuildInj(id.AsString());
}

const engine::MethodTable* GuildManager::GetMethods() const {
  using G = GuildManager;
  using Text = void (G::*)(const std::string&);
  // Built once, on the first call. These methods are reached by name, so a renamed entry breaks
  // callers that the compiler cannot point out. The casts pick the overload that takes a string,
  // and the Entry methods stand in where the argument may be left out.
  static const engine::MethodTable table(
      Behaviour::GetMethods(),
      {engine::Method("GuildList", &G::GuildList), engine::Method("GuildPic", &G::GuildPicEntry),
       engine::Method("GuildMemberList", static_cast<Text>(&G::GuildMemberList)),
       engine::Method("GuildGen", &G::GuildGenEntry), engine::Method("GuildInj", &G::GuildInjEntry),
       engine::Method("GuildMy", &G::GuildMy), engine::Method("GuildDel", &G::GuildDel),
       engine::Method("GuildWtd", &G::GuildWtd),
       engine::Method("GuildIng", static_cast<Text>(&G::GuildIng)),
       engine::Method("GuildRank", &G::GuildRank),
       engine::Method("OpenCheckMessageGen", &G::OpenCheckMessageGen),
       engine::Method("ChangeConditionIndex", static_cast<Text>(&G::ChangeConditionIndex)),
       engine::Method("OpenMainWindow", &G::OpenMainWindow),
       engine::Method("CloseMainWindow", &G::CloseMainWindow),
       engine::Method("OpenMessageWindow", static_cast<Text>(&G::OpenMessageWindow)),
       engine::Method("OpenCheckMessageWindow", static_cast<Text>(&G::OpenCheckMessageWindow))});
  return &table;
}
