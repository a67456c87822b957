// Invitations: a new player enters another's registered id once; the
// owner of that id counts one more successful invitation. Refusals:
// 1 no player has that id, 2 this player has entered a code already,
// 3 the id is the player's own, 4 the id's owner entered this player's.

#include "server/game_server.h"
#include "server/handlers.h"

namespace server::handlers {

namespace {

enum class Refusal { None = 0, Unknown = 1, AlreadyEntered = 2, OwnCode = 3, Mutual = 4 };

int64_t Count(Call& call, std::string_view sql, const Params& params) {
  return call.db.Int(sql, params).value_or(0);
}

}  // namespace

Reply LoadInviteRewardList(Call& call) {
  nlohmann::json rewards = nlohmann::json::parse(call.options.inviteRewards, nullptr, false);
  if (!rewards.is_array()) rewards = nlohmann::json::array();
  const int64_t invited = call.account
                              ? Count(call, "SELECT COUNT(*) FROM invites WHERE inviter_id = ?;",
                                      {call.account->user_id})
                              : 0;
  return GuildAnswer({{"invite_num", invited}, {"reward_list", rewards}});
}

Reply SubmitInviteCode(Call& call) {
  const int64_t me = call.account->user_id;
  const auto inviter = call.db.AccountByRegisteredId(Value(call.form, "invite_code"));
  Refusal refusal = Refusal::None;
  if (!inviter)
    refusal = Refusal::Unknown;
  else if (Count(call, "SELECT COUNT(*) FROM invites WHERE user_id = ?;", {me}) > 0)
    refusal = Refusal::AlreadyEntered;
  else if (inviter->user_id == me)
    refusal = Refusal::OwnCode;
  else if (Count(call, "SELECT COUNT(*) FROM invites WHERE user_id = ? AND inviter_id = ?;",
                 {inviter->user_id, me}) > 0)
    refusal = Refusal::Mutual;
  if (refusal == Refusal::None &&
      !call.db.Run("INSERT INTO invites(user_id, inviter_id, at) VALUES(?, ?, ?);",
                   {me, inviter->user_id, Now(call.options)}))
    return Refuse(500, "invitation not stored");
  return GuildAnswer({{"error_code", int(refusal)}});
}

}  // namespace server::handlers
