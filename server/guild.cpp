// Guilds: a player founds a guild by name with a join condition (strokes
// needed), others find it by name and join it while it has room, and each
// member loads it as his own. A player belongs to one guild at a time; a
// guild holds at most 25. "/guild_2/del" dissolves the master's own guild,
// "/guild_2/wtd" leaves it; "/guild_2/ing" and "/guild_2/rank" change
// nothing ("rank" answers the ranked list).

#include <algorithm>
#include <cstdlib>

#include "server/game_server.h"
#include "server/handlers.h"

namespace server::handlers {

namespace {

constexpr int kMaxMember = 25;
constexpr int kListMax = 50;
// The founding price the window shows: 10 diamonds, as the game's catalogue
// charges it.
constexpr int kDiamondPrice = 10, kCoinPrice = 0;

int64_t Me(Call& call) {
  return call.account->user_id;
}

int64_t Count(Call& call, std::string_view sql, const Params& params) {
  return call.db.Int(sql, params).value_or(0);
}

// The guild of a player; 0 for none.
int64_t GuildOf(Call& call, int64_t userId) {
  return Count(call, "SELECT guild_id FROM guild_members WHERE user_id = ?;", {userId});
}

constexpr const char* kGuildColumns =
    "SELECT g.id, g.name, g.master_id, g.nade_needed, g.point, g.exp, g.created, "
    "(SELECT COUNT(*) FROM guild_members m WHERE m.guild_id = g.id) FROM guilds g ";

nlohmann::json GuildRow(const Row& r) {
  return {{"id", r.Int64(0)},
          {"rank", 0},
          {"level", 0},
          {"name", r.Text(1)},
          {"master", r.Int64(2)},
          {"nadeNeeded", r.Int64(3)},
          {"point", r.Int64(4)},
          {"exp", r.Int64(5)},
          {"members", r.Int64(7)},
          {"insertDatetime", DateTimeText(r.Int64(6))}};
}

nlohmann::json Guilds(Call& call, std::string_view where, const Params& params) {
  nlohmann::json list = nlohmann::json::array();
  call.db.Run(std::string(kGuildColumns) + std::string(where) + " ORDER BY g.point DESC, g.id;",
              params, [&](const Row& r) { list.push_back(GuildRow(r)); });
  return list;
}

std::optional<nlohmann::json> Guild(Call& call, int64_t guildId) {
  nlohmann::json list = Guilds(call, "WHERE g.id = ?", {guildId});
  if (list.empty()) return std::nullopt;
  return list[0];
}

nlohmann::json Members(Call& call, int64_t guildId) {
  nlohmann::json list = nlohmann::json::array();
  call.db.Run(
      "SELECT m.user_id, a.user_name, m.point FROM guild_members m "
      "JOIN accounts a ON a.user_id = m.user_id WHERE m.guild_id = ? ORDER BY m.point DESC;",
      {guildId}, [&](const Row& r) {
        list.push_back({{"userId", r.Int64(0)},
                        {"userName", r.Text(1)},
                        {"catId", 1},
                        {"bedId", 1},
                        {"ikusei", 1},
                        {"cPoint", 0},
                        {"tPoint", r.Int64(2)}});
      });
  return list;
}

// The reply of a guild's members, in the shape of the window's member record.
nlohmann::json MemberInfo(Call& call, int64_t guildId) {
  nlohmann::json out = {{"guild_user_List", Members(call, guildId)},
                        {"bt_reward", 0},
                        {"current_point", 0},
                        {"rival_name", ""},
                        {"rival_point", 0},
                        {"ch_needed", kDiamondPrice},
                        {"co_needed", kCoinPrice}};
  if (auto guild = Guild(call, guildId)) out["guild"] = *guild;
  return out;
}

int64_t FormId(Call& call) {
  return Number(call.form, "guild_id");
}

bool Join(Call& call, int64_t guildId) {
  return call.db.Run(
      "INSERT INTO guild_members(user_id, guild_id, point, joined) VALUES(?, ?, 0, ?);",
      {Me(call), guildId, Now(call.options)});
}

}  // namespace

Reply GuildAnswer(nlohmann::json object) {
  object["status"] = true;
  object["eof"] = true;
  return Json(object);
}

Reply GuildTop(Call& call) {
  return GuildAnswer({{"guild_list", Guilds(call, "", {})}});
}

Reply GuildRank(Call& call) {
  return GuildTop(call);
}

// Guilds whose name holds the text, as typed (no pattern characters).
Reply GuildPic(Call& call) {
  const std::string& text = Value(call.form, "guild_name");
  nlohmann::json found = nlohmann::json::array();
  if (!text.empty())
    for (auto& g : Guilds(call, "", {}))
      if (g["name"].get<std::string>().find(text) != std::string::npos && found.size() < kListMax)
        found.push_back(g);
  return GuildAnswer({{"guild_list", found}});
}

// An unknown guild has no members: the window reads that as a failure.
Reply GuildGuild(Call& call) {
  return GuildAnswer(MemberInfo(call, FormId(call)));
}

Reply GuildGen(Call& call) {
  const std::string& name = Value(call.form, "name");
  const int64_t nade = Number(call.form, "nade_needed");
  if (name.empty()) return Refuse(400, "no guild name");
  if (GuildOf(call, Me(call)) != 0) return Refuse(409, "already in a guild");
  if (!call.db.Run("INSERT INTO guilds(name, master_id, nade_needed, point, exp, created) "
                   "VALUES(?, ?, ?, 0, 0, ?);",
                   {name, Me(call), nade, Now(call.options)}))
    return Refuse(500, "guild not stored");
  const int64_t id = Count(call, "SELECT MAX(id) FROM guilds WHERE master_id = ?;", {Me(call)});
  if (!Join(call, id)) return Refuse(500, "member not stored");
  return GuildAnswer({{"guild_id", id}});
}

Reply GuildInj(Call& call) {
  const int64_t id = FormId(call);
  auto guild = Guild(call, id);
  if (!guild) return Refuse(404, "unknown guild");
  const int64_t current = GuildOf(call, Me(call));
  if (current == id) return GuildAnswer({});  // a join sent again
  if (current != 0) return Refuse(409, "already in a guild");
  if ((*guild)["members"].get<int>() >= kMaxMember) return Refuse(409, "guild full");
  if ((*guild)["nadeNeeded"].get<int>() > 0) return Refuse(409, "join condition not met");
  if (!Join(call, id)) return Refuse(500, "member not stored");
  return GuildAnswer({});
}

// The own guild with its members; without one, the guilds to choose from
// and the founding price.
Reply GuildMy(Call& call) {
  const int64_t id = GuildOf(call, Me(call));
  nlohmann::json out = id != 0 ? MemberInfo(call, id) : MemberInfo(call, 0);
  out["guild_list"] = id != 0 ? nlohmann::json::array() : Guilds(call, "", {});
  return GuildAnswer(out);
}

Reply GuildDel(Call& call) {
  const int64_t id = GuildOf(call, Me(call));
  if (id == 0) return GuildAnswer({});
  if (Count(call, "SELECT master_id FROM guilds WHERE id = ?;", {id}) != Me(call))
    return Refuse(403, "not the master");
  call.db.Run("DELETE FROM guild_members WHERE guild_id = ?;", {id});
  call.db.Run("DELETE FROM guilds WHERE id = ?;", {id});
  return GuildAnswer({});
}

// Leaves the own guild; the master's leaving dissolves it.
Reply GuildWtd(Call& call) {
  const int64_t id = GuildOf(call, Me(call));
  if (id == 0) return GuildAnswer({});
  if (Count(call, "SELECT master_id FROM guilds WHERE id = ?;", {id}) == Me(call))
    return GuildDel(call);
  call.db.Run("DELETE FROM guild_members WHERE user_id = ?;", {Me(call)});
  return GuildAnswer({});
}

Reply GuildIng(Call&) {
  return GuildAnswer({});
}

}  // namespace server::handlers
