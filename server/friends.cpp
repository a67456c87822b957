// Friends and visits: the friend lists, visits and strokes, the visited
// town, friend points, the friend shop, floor votes, the stamp shop and
// sent stamps, the profile comment, and the older house visit.
//
// Friend points (the rules testing/replies/friends-demo/README.md states):
// a player's first visit of a town in a day gives its owner 5, each
// reported stroke 1, both paid when the owner opens the visitors' list; a
// vote gives the voter 10 once per town and day; the first stamp sent to a
// player in a day gives the sender 10, an answer to an unanswered stamp 20
// more. A town pays stroke rewards for up to 5 pets on the first visit of
// the day. Friends are mutual, at most 30.

#include <algorithm>
#include <cstdlib>
#include <ctime>

#include "server/form.h"
#include "server/game_server.h"
#include "server/handlers.h"

namespace server::handlers {

namespace {

// Counted per player; AddFriend checks it for both sides, and GetFriendList sends it to the game
// as int1.
constexpr int kFriendMax = 30;
constexpr int kVisitPoints = 5, kVotePoints = 10, kStampPoints = 10, kReplyPoints = 20;
constexpr int kStrokePets = 5;
constexpr int kDefaultStamps = 4, kStampCount = 12;

// A reply with the common members every record reads.
Reply Answer(nlohmann::json object) {
  object["status"] = true;
  object["eof"] = true;
  return Json(object);
}

// The day number that the once-a-day rules compare. It steps when the clock reaches a multiple of
// 86400: 172799 is day 1, 172800 is day 2.
int64_t Day(Call& call) {
  return Now(call.options) / 86400;
}
// Dereferences the account without a check, so a handler that uses it needs an endpoint row that
// guarantees an account.
int64_t Me(Call& call) {
  return call.account->user_id;
}
// A missing field reads as 0, and text that is no number throws BadNumber out of the handler.
int64_t IntOf(const Form& form, std::string_view key) {
  return Number(form, key);
}

// Also reads single columns, such as a balance; no row then counts as 0.
int64_t Count(Call& call, std::string_view sql, const Params& params) {
  return call.db.Int(sql, params).value_or(0);
}

// Adds to one of two balances, creating the player's row at need. Pending points wait until
// CheckVisitedUser moves them to the spendable ones. A negative amount spends. The column name is
// joined into the SQL, so it must stay one of these two literals.
bool AddPoints(Call& call, int64_t userId, int points, bool pending) {
  const std::string column = pending ? "pending" : "points";
  return call.db.Run("INSERT INTO friend_points(user_id, " + column +
                         ") VALUES(?, ?) ON CONFLICT(user_id) DO UPDATE SET " + column +
                         " = friend_points." + column + " + excluded." + column + ";",
                     {userId, points});
}
int Points(Call& call, int64_t userId) {
  return int(Count(call, "SELECT points FROM friend_points WHERE user_id = ?;", {userId}));
}

// Looks in one direction only, which is enough because AddFriend writes, and removal deletes, a
// row for each side.
bool IsFriend(Call& call, int64_t a, int64_t b) {
  return Count(call, "SELECT COUNT(*) FROM friends WHERE user_id = ? AND friend_id = ?;", {a, b}) >
         0;
}

// One player of a list as the viewer sees him.
nlohmann::json Player(Call& call, const Account& a) {
  const int64_t me = Me(call);
  // A visit on any day counts here, unlike the checks for today's first visit.
  const bool visited =
      Count(call, "SELECT COUNT(*) FROM visits WHERE visitor_id = ? AND owner_id = ?;",
            {me, a.user_id}) > 0;
  return {{"friendId", a.user_id},
          {"friendName", a.user_name},
          {"iconId", 1},
          {"isFriend", IsFriend(call, me, a.user_id) ? 1 : 0},
          {"isVisit", visited ? 1 : 0}};
}

// Runs a query whose first column is a user id and keeps its order. The ids are gathered first, so
// the account and friend lookups run after the query has ended and not inside its row callback. An
// id without an account is left out.
nlohmann::json Players(Call& call, std::string_view sql, const Params& params) {
  std::vector<int64_t> ids;
  call.db.Run(sql, params, [&](const Row& r) { ids.push_back(r.Int64(0)); });
  nlohmann::json list = nlohmann::json::array();
  for (int64_t id : ids)
    if (auto a = call.db.AccountById(id)) list.push_back(Player(call, *a));
  return list;
}

// What int1 and int2 carry depends on the handler: the friend limit in GetFriendList, the balance
// and the points gained in CheckVisitedUser, the balance and the result in BuyFriendShop.
nlohmann::json Info(int friendPoint, int visitedFlag, int receiveReward, nlohmann::json list,
                    int int1, int int2) {
  return {{"friendPoint", friendPoint},
          {"visitedFlag", visitedFlag},
          {"receiveReward", receiveReward},
          {"friendInfo", std::move(list)},
          {"int1", int1},
          {"int2", int2}};
}

// Reads back an upload stored as text. The table name is joined into the SQL, so pass a literal,
// never client input. A player without a row gets an empty form, whose fields all read as "" and
// give empty lists further on.
Form KeptForm(Call& call, std::string_view table, int64_t userId) {
  Form out;
  call.db.Run("SELECT form FROM " + std::string(table) + " WHERE user_id = ?;", {userId},
              [&](const Row& r) { out = Storage::TextForm(r.Text(0)); });
  return out;
}

// A missing piece or one that does not start with a number is 0, so short records still yield
// every member.
int N(const std::vector<std::string>& f, size_t i) {
  return i < f.size() ? std::atoi(f[i].c_str()) : 0;
}

// The placed buildings of an upload ("id_identity_use_x_y_r_max_now_9_10" by "&").
nlohmann::json Furniture(const std::string& text) {
  nlohmann::json list = nlohmann::json::array();
  for (const std::string& record : SplitText(text, '&')) {
    const auto f = SplitText(record, '_');
    const int useFlag = N(f, 2);
    // An empty record, as between two "&", splits into no pieces. Of the rest, those with a use
    // flag of 0 or -6 are shown and others are dropped.
    if (f.empty() || (useFlag != 0 && useFlag != -6)) continue;
    // The flag itself is not sent, so the later pieces shift: "40_1_0_3_4_2" gives item 40,
    // identity 1, x 3, y 4, r 2, and 0 for the four members it lacks.
    list.push_back({{"itemId", N(f, 0)},
                    {"identityNo", N(f, 1)},
                    {"x", N(f, 3)},
                    {"y", N(f, 4)},
                    {"r", N(f, 5)},
                    {"maxTime", N(f, 6)},
                    {"nowTime", N(f, 7)},
                    {"state09", N(f, 8)},
                    {"state10", N(f, 9)}});
  }
  return list;
}

// The pets of an upload ("name_st01_..._st07_kind_use_st08" by "&").
nlohmann::json Animals(const std::string& text) {
  nlohmann::json list = nlohmann::json::array();
  for (const std::string& record : SplitText(text, '&')) {
    const auto f = SplitText(record, '_');
    // Piece 10 is the last one read, so a record needs at least 11; a shorter one is skipped
    // whole.
    if (f.size() < 11) continue;
    nlohmann::json a = {{"catNo", N(f, 8)}, {"name", f[0]}};
    for (int i = 1; i <= 7; ++i) a["status0" + std::to_string(i)] = N(f, size_t(i));
    a["status08"] = N(f, 10);
    list.push_back(std::move(a));
  }
  return list;
}

// The guests' courses of an upload ("id_use_1_..._10_name" by "&").
nlohmann::json Courses(const std::string& text) {
  nlohmann::json list = nlohmann::json::array();
  for (const std::string& record : SplitText(text, '&')) {
    const auto f = SplitText(record, '_');
    // Twelve pieces reach index 11, which state10 needs; the name at index 12 may be absent and is
    // then "".
    if (f.size() < 12) continue;
    nlohmann::json c = {
        {"itemId", N(f, 0)}, {"identityNo", N(f, 4)}, {"name", f.size() > 12 ? f[12] : ""}};
    // State n sits at piece n + 1. State 3 is missing from the list because its piece, number 4,
    // already goes out as identityNo.
    for (int i : {1, 2, 4, 5, 6, 7, 8, 9, 10})
      c[i < 10 ? "state0" + std::to_string(i) : "state10"] = N(f, size_t(i + 1));
    list.push_back(std::move(c));
  }
  return list;
}

// SendStamp2 must ask this before it inserts its own stamp, or the day's first stamp would never
// pay.
bool SentStampToday(Call& call, int64_t to) {
  return Count(call,
               "SELECT COUNT(*) FROM stamps WHERE sender_id = ? AND receiver_id = ? AND day = ?;",
               {Me(call), to, Day(call)}) > 0;
}

// ---- the catalogues

struct ShopRow {
  // The id is what the game posts as mstShopId, and dayLimitMax is the number of buys allowed per
  // player and day.
  int id, category, itemId, buyPrice, volume, dayLimitMax;
};
// Categories as the game's items name them: 1 coins, 5 lives, 48 food (the
// item id is the food's number), 45 a decoration (the item id is its
// building master id; no volume, so the game grants that id).
constexpr ShopRow kFriendShop[] = {
    {1, 1, 0, 30, 500, 3},   // coins
    {2, 5, 0, 100, 1, 1},    // a life
    {3, 48, 1, 20, 5, 3},    // food
    {4, 45, 25, 150, 0, 1},  // the first decoration of the master list
};

nlohmann::json FriendShop(Call& call) {
  nlohmann::json list = nlohmann::json::array();
  for (const ShopRow& r : kFriendShop) {
    // No row for today means nothing bought yet, so limits renew with the day. With a maximum of 3
    // and 1 bought, dayLimit is 2.
    const int bought = int(Count(
        call, "SELECT count FROM friend_shop_buys WHERE user_id = ? AND shop_id = ? AND day = ?;",
        {Me(call), r.id, Day(call)}));
    list.push_back({{"id", r.id},
                    {"category", r.category},
                    {"itemId", r.itemId},
                    {"buyPrice", r.buyPrice},
                    {"volume", r.volume},
                    {"dayLimit", std::max(0, r.dayLimitMax - bought)},
                    {"dayLimitMax", r.dayLimitMax},
                    {"needVer", 1}});
  }
  return list;
}

struct StampRow {
  // The id names the shop row and stampId the stamp it sells; purchases are stored by the former.
  // A moneyType of 2 means friend points, the one currency charged here.
  int id, stampId, moneyType, money;
};
// Sells stamps 5 to 12, those after the kDefaultStamps free ones and up to kStampCount, so the
// three change together.
constexpr StampRow kStampShop[] = {{1, 5, 0, 500},  {2, 6, 0, 500},  {3, 7, 1, 5},
                                   {4, 8, 1, 5},    {5, 9, 2, 50},   {6, 10, 2, 50},
                                   {7, 11, 2, 100}, {8, 12, 0, 1000}};

// Builds the whole shop as the player now sees it. The resultId is 0 for a plain load, and
// otherwise the outcome of BuyStampShop.
nlohmann::json StampShop(Call& call, int resultId) {
  nlohmann::json stamps = nlohmann::json::array(), shop = nlohmann::json::array(),
                 bought = nlohmann::json::array();
  for (int id = 1; id <= kStampCount; ++id)
    stamps.push_back({{"id", id},
                      {"name", "Stamp " + std::to_string(id)},
                      {"category", 1},
                      {"type", 1},
                      {"isDefault", id <= kDefaultStamps ? 1 : 0},
                      {"animation", id % 3 == 0 ? 1 : 0},
                      {"sound", 0},
                      {"needVer", 1}});
  for (const StampRow& r : kStampShop) {
    const bool owned =
        Count(call, "SELECT COUNT(*) FROM stamp_buys WHERE user_id = ? AND shop_id = ?;",
              {Me(call), r.id}) > 0;
    // Lists the stamp and not the shop row: buying row 1 adds 5.
    if (owned) bought.push_back(r.stampId);
    shop.push_back({{"id", r.id},
                    {"name", "Stamp " + std::to_string(r.stampId)},
                    {"stampId", std::to_string(r.stampId)},
                    {"category", 1},
                    {"type", 1},
                    {"moneyType", r.moneyType},
                    {"money", r.money},
                    {"needVer", 1},
                    {"isBuy", owned ? 1 : 0}});
  }
  return {{"stampList", stamps},
          {"buyStampList", bought},
          {"stampShopList", shop},
          {"friendCoin", Points(call, Me(call))},
          {"resultId", resultId}};
}

}  // namespace

Reply OpenFriend(Call& call) {
  // Visits stay unseen until CheckVisitedUser marks them, so the flag stays up until the owner
  // opens the visitors' list.
  const int unseen =
      int(Count(call, "SELECT COUNT(*) FROM visits WHERE owner_id = ? AND seen = 0;", {Me(call)}));
  return Answer(Info(Points(call, Me(call)), unseen > 0 ? 1 : 0, 0, nlohmann::json::array(), 0, 0));
}

Reply GetFriendList(Call& call) {
  return Answer(
      Info(0, 0, 0,
           Players(call, "SELECT friend_id FROM friends WHERE user_id = ? ORDER BY friend_id;",
                   {Me(call)}),
           kFriendMax, 0));
}

Reply AddFriend(Call& call) {
  const int64_t other = IntOf(call.form, "friendId");
  // Only the exact text "0" removes a friend; any other value, or no addFlag at all, is a request
  // to add.
  if (Value(call.form, "addFlag") == "0") {
    // Both directions go, so neither list keeps the other player. The reply is 1 even when the two
    // were not friends.
    call.db.Run(
        "DELETE FROM friends WHERE (user_id = ? AND friend_id = ?) OR (user_id = ? AND "
        "friend_id = ?);",
        {Me(call), other, other, Me(call)});
    return Answer(Info(0, 0, 0, nlohmann::json::array(), 1, 0));
  }
  // Asked for both players, since accepting adds a row to each side. It runs after the named lock
  // is taken, as does the IsFriend test, so the counts hold until the inserts.
  const auto full = [&](int64_t id) {
    return Count(call, "SELECT COUNT(*) FROM friends WHERE user_id = ?;", {id}) >= kFriendMax;
  };
  // Friends are added one at a time: neither player's count grows meanwhile.
  const bool accepted = other != Me(call) && call.db.AccountById(other).has_value() &&
                        call.db.LockNamed("friends") && !IsFriend(call, Me(call), other) &&
                        !full(Me(call)) && !full(other);
  // One row per direction keeps friendship mutual and lets IsFriend and the count look at user_id
  // alone. A refusal writes nothing and answers 0 in int1.
  if (accepted)
    for (auto [a, b] : {std::pair{Me(call), other}, std::pair{other, Me(call)}})
      call.db.Run("INSERT INTO friends(user_id, friend_id) VALUES(?, ?);", {a, b});
  return Answer(Info(0, 0, 0, nlohmann::json::array(), accepted ? 1 : 0, 0));
}

Reply GetRecommendedFriend(Call& call) {
  // Takes the highest user ids among those who are not yet friends, leaving out the player
  // himself.
  return Answer(Info(0, 0, 0,
                     Players(call,
                             "SELECT user_id FROM accounts WHERE user_id <> ? AND user_id NOT IN "
                             "(SELECT friend_id FROM friends WHERE user_id = ?) "
                             "ORDER BY user_id DESC LIMIT 10;",
                             {Me(call), Me(call)}),
                     0, 0));
}

Reply SearchFriend(Call& call) {
  // The name is compared as a whole, and several players may share it, hence a list.
  return Answer(Info(0, 0, 0,
                     Players(call,
                             "SELECT user_id FROM accounts WHERE user_name = ? AND user_id <> ? "
                             "ORDER BY user_id LIMIT 20;",
                             {Value(call.form, "friendName"), Me(call)}),
                     0, 0));
}

Reply VisitFriend(Call& call) {
  const int64_t owner = IntOf(call.form, "friendId");
  // One's own town or an unknown owner records no visit and pays nothing, yet gets the same reply
  // as a real visit.
  if (owner == Me(call) || !call.db.AccountById(owner))
    return Answer(Info(0, 0, 0, nlohmann::json::array(), 0, 0));
  // Must be read before the insert below, which would otherwise count itself, and no visit would
  // be the first.
  const bool first =
      Count(call, "SELECT COUNT(*) FROM visits WHERE visitor_id = ? AND owner_id = ? AND day = ?;",
            {Me(call), owner, Day(call)}) == 0;
  // Repeat visits get rows too; they refresh the order of the visitor lists, which sort by the
  // latest time.
  call.db.Run("INSERT INTO visits(visitor_id, owner_id, day, at) VALUES(?, ?, ?, ?);",
              {Me(call), owner, Day(call), Now(call.options)});
  if (first) AddPoints(call, owner, kVisitPoints, true);
  return Answer(Info(0, 0, 0, nlohmann::json::array(), 0, 0));
}

Reply StrokeAnimal(Call& call) {
  const int64_t owner = IntOf(call.form, "friendId");
  const int64_t strokes = IntOf(call.form, "strokeCount");
  // Paid only on the day's first visit of that town, and no more than the
  // pets it let the visitor stroke (the strokeMax of GetCityData).
  int64_t visit = 0, paid = 0;
  // The lowest id is the day's first visit. Its row also holds the strokes already paid for that
  // town today, so several reports share one allowance.
  call.db.Run(
      "SELECT id, strokes FROM visits WHERE visitor_id = ? AND owner_id = ? AND day = ? "
      "ORDER BY id LIMIT 1;",
      {Me(call), owner, Day(call)}, [&](const Row& r) {
        visit = r.Int64(0);
        paid = r.Int64(1);
      });
  // Without a visit today the allowance is 0. Otherwise it is the number of pets in the owner's
  // upload, capped at 5, so a town of 3 pets pays for 3 strokes.
  const int64_t allowance =
      visit ? std::min<int64_t>(kStrokePets,
                                Animals(Value(KeptForm(call, "joined", owner), "cat_state")).size())
            : 0;
  // With an allowance of 5 and 3 already paid, a report of 4 pays 2. The inner maximum matters
  // when the owner has fewer pets than before: an allowance of 2 after 3 paid gives 0, not -1.
  const int64_t pay = std::min(strokes, std::max<int64_t>(0, allowance - paid));
  if (owner != Me(call) && pay > 0) {
    // The same amount goes to the visit's total and to the owner's pending points. A positive pay
    // implies that a visit row was found, so the id is never 0 here.
    call.db.Run("UPDATE visits SET strokes = strokes + ? WHERE id = ?;", {pay, visit});
    AddPoints(call, owner, int(pay), true);
  }
  return Answer(Info(0, 0, 0, nlohmann::json::array(), 0, 0));
}

Reply CheckVisitedUser(Call& call) {
  // Read once, so the amount moved and the amount reported in int2 are the same.
  const int gained =
      int(Count(call, "SELECT pending FROM friend_points WHERE user_id = ?;", {Me(call)}));
  // Moved by what was read: points a visitor adds meanwhile stay pending.
  if (gained > 0)
    call.db.Run(
        "UPDATE friend_points SET points = points + ?, pending = pending - ? WHERE user_id = ?;",
        {gained, gained, Me(call)});
  // Grouping gives each visitor one entry however often he came, ordered by his latest visit.
  nlohmann::json visitors = Players(call,
                                    "SELECT visitor_id FROM visits WHERE owner_id = ? GROUP BY "
                                    "visitor_id ORDER BY MAX(at) DESC, visitor_id LIMIT 20;",
                                    {Me(call)});
  // Marks all visits, also those of visitors beyond the 20 listed, so OpenFriend's flag drops.
  call.db.Run("UPDATE visits SET seen = 1 WHERE owner_id = ?;", {Me(call)});
  // The balance is read after the move and includes the gain: 40 points with 7 pending reply 47
  // and 7.
  return Answer(Info(0, 0, 0, visitors, Points(call, Me(call)), gained));
}

Reply GetVisitedHistory(Call& call) {
  return Answer(Info(0, 0, 0,
                     Players(call,
                             "SELECT owner_id FROM visits WHERE visitor_id = ? GROUP BY owner_id "
                             "ORDER BY MAX(at) DESC, owner_id LIMIT 20;",
                             {Me(call)}),
                     0, 0));
}

// Only reads: opening a town here does not count as a visit, which VisitFriend records. The layout
// comes from the owner's stored uploads, and the daily rewards from what the viewer has done
// today.
Reply GetCityData(Call& call) {
  const int64_t owner = IntOf(call.form, "userId");
  const auto account = call.db.AccountById(owner);
  if (!account) return Refuse(404, "unknown user");
  const Form status = KeptForm(call, "status", owner);
  const Form joined = KeptForm(call, "joined", owner);
  const bool firstToday =
      Count(call, "SELECT COUNT(*) FROM visits WHERE visitor_id = ? AND owner_id = ? AND day = ?;",
            {Me(call), owner, Day(call)}) == 0;
  const bool votedToday =
      Count(call, "SELECT COUNT(*) FROM votes WHERE voter_id = ? AND owner_id = ? AND day = ?;",
            {Me(call), owner, Day(call)}) > 0;
  nlohmann::json cats = Animals(Value(joined, "cat_state"));
  // Falls to 0 once VisitFriend has recorded today's visit, so the game must load the town before
  // reporting the visit to be offered strokes.
  const int strokeMax = firstToday ? std::min<int>(kStrokePets, int(cats.size())) : 0;
  // A comma-joined list sent both as it stands and as a count: "1,2,3" is an extension of 3, an
  // empty text 0.
  const std::string floors = Value(status, "extension_floor");
  // The two rewards show differently when already earned today: the vote's becomes 0, the stamp's
  // -1.
  return Answer({{"kitchen", Furniture(Value(joined, "kitchen"))},
                 {"table", Furniture(Value(joined, "table"))},
                 {"obstacle", nlohmann::json::array()},
                 {"decoration", Furniture(Value(joined, "decoration"))},
                 {"catExtra", cats},
                 {"restaurant", Courses(Value(joined, "restaurant"))},
                 {"extension", int(SplitText(floors, ',').size())},
                 {"userName", account->user_name},
                 {"userComment", account->comment},
                 {"extensionFloor", floors},
                 {"obstacle2", Value(joined, "obstacle_2")},
                 {"isFriend", IsFriend(call, Me(call), owner) ? 1 : 0},
                 {"strokeMax", strokeMax},
                 {"voteRewardNum", votedToday ? 0 : kVotePoints},
                 {"result", 1},
                 {"sendStampRewardNum", SentStampToday(call, owner) ? -1 : kStampPoints}});
}

Reply LoadMstFriendShop(Call& call) {
  return Answer({{"friendShop", FriendShop(call)}, {"int1", Points(call, Me(call))}});
}

Reply BuyFriendShop(Call& call) {
  const int64_t id = IntOf(call.form, "mstShopId");
  const ShopRow* row = nullptr;
  for (const ShopRow& r : kFriendShop)
    if (r.id == id) row = &r;
  // The result is 1 for a purchase, 2 for too few points, and 0 for an unknown row or a used-up
  // daily limit.
  int result = 0;
  if (row) {
    const int bought = int(Count(
        call, "SELECT count FROM friend_shop_buys WHERE user_id = ? AND shop_id = ? AND day = ?;",
        {Me(call), id, Day(call)}));
    if (bought >= row->dayLimitMax) {
      result = 0;
    } else if (Points(call, Me(call)) < row->buyPrice) {
      result = 2;
    } else {
      // Spends by adding a negative amount: a price of 30 takes a balance of 100 to 70.
      AddPoints(call, Me(call), -row->buyPrice, false);
      // The day is part of the key, so the first buy of a day starts a new count at 1 and later
      // ones raise it.
      call.db.Run(
          "INSERT INTO friend_shop_buys(user_id, shop_id, day, count) VALUES(?, ?, ?, 1) ON "
          "CONFLICT(user_id, shop_id, day) DO UPDATE SET count = friend_shop_buys.count + 1;",
          {Me(call), id, Day(call)});
      result = 1;
    }
  }
  // Built after the purchase, so the balance and the remaining daily limits already include it.
  nlohmann::json reply = Info(0, 0, 0, nlohmann::json::array(), Points(call, Me(call)), result);
  reply["friendShop"] = FriendShop(call);
  return Answer(reply);
}

Reply GetVoteData(Call& call) {
  nlohmann::json list = nlohmann::json::array();
  // Counts every vote the player's town has received; a floor without votes has no entry.
  call.db.Run(
      "SELECT floor_id, COUNT(*) FROM votes WHERE owner_id = ? GROUP BY floor_id ORDER BY "
      "floor_id;",
      {Me(call)}, [&](const Row& r) {
        list.push_back({{"floorId", r.Int64(0)}, {"voteCount", r.Int64(1)}});
      });
  return Answer({{"voteFloor", list}});
}

Reply VoteFloor(Call& call) {
  const int64_t owner = IntOf(call.form, "friendId");
  if (owner == Me(call) || !call.db.AccountById(owner)) return Answer({{"result", 0}});
  // Read before the insert for the same reason as in VisitFriend. It ignores the floor, so a
  // second vote that day for another floor is counted but not paid.
  const bool first =
      Count(call, "SELECT COUNT(*) FROM votes WHERE voter_id = ? AND owner_id = ? AND day = ?;",
            {Me(call), owner, Day(call)}) == 0;
  call.db.Run("INSERT INTO votes(voter_id, owner_id, floor_id, day) VALUES(?, ?, ?, ?);",
              {Me(call), owner, IntOf(call.form, "floorId"), Day(call)});
  // Paid to the voter and spendable at once, unlike visit points, which go to the owner as
  // pending.
  if (first) AddPoints(call, Me(call), kVotePoints, false);
  return Answer({{"result", 1}});
}

Reply ResetVoteFloor(Call& call) {
  call.db.Run("DELETE FROM votes WHERE owner_id = ?;", {Me(call)});
  return Answer({{"result", 1}});
}

Reply GetStampShop(Call& call) {
  return Answer(StampShop(call, 0));
}

Reply BuyStampShop(Call& call) {
  const int64_t id = IntOf(call.form, "mstShopId");
  // Stays 0 when no row has the id; 2 means already owned or too few friend points, 1 bought.
  int result = 0;
  for (const StampRow& r : kStampShop) {
    if (r.id != id) continue;
    const bool owned =
        Count(call, "SELECT COUNT(*) FROM stamp_buys WHERE user_id = ? AND shop_id = ?;",
              {Me(call), id}) > 0;
    // Coins and diamonds are the phone's to check; friend coins are ours.
    if (owned || (r.moneyType == 2 && Points(call, Me(call)) < r.money)) {
      result = 2;
      break;
    }
    if (r.moneyType == 2) AddPoints(call, Me(call), -r.money, false);
    // Every accepted purchase is recorded, also those paid on the phone, since this row is what
    // marks the stamp as owned.
    call.db.Run("INSERT INTO stamp_buys(user_id, shop_id) VALUES(?, ?);", {Me(call), id});
    result = 1;
  }
  return Answer(StampShop(call, result));
}

Reply SendStamp2(Call& call) {
  const int64_t to = IntOf(call.form, "friendId");
  const int64_t stamp = IntOf(call.form, "stampId");
  // A refused stamp leaves points and stamps alone and still reports the current balance in
  // receiveReward.
  if (to == Me(call) || !call.db.AccountById(to) || stamp < 1 || stamp > kStampCount)
    return Answer(Info(0, 0, Points(call, Me(call)), nlohmann::json::array(), 0, 0));
  // The day's first stamp to this player pays 10, and 30 if it also answers one; a later stamp the
  // same day pays 0, or 20 as an answer.
  int given = SentStampToday(call, to) ? 0 : kStampPoints;
  // An answer to the receiver's unanswered stamps.
  const bool answers =
      Count(call,
            "SELECT COUNT(*) FROM stamps WHERE sender_id = ? AND receiver_id = ? AND "
            "replied = 0;",
            {to, Me(call)}) > 0;
  if (answers) {
    // Only the stamps this answer marks pay: one answer, one bonus.
    int64_t marked = 0;
    // RETURNING calls back once per stamp marked, so the count shows whether this request marked
    // any. Three waiting stamps from one sender are all answered at once for a single 20.
    call.db.Run(
        "UPDATE stamps SET replied = 1 WHERE sender_id = ? AND receiver_id = ? AND replied = 0 "
        "RETURNING id;",
        {to, Me(call)}, [&](const Row&) { ++marked; });
    if (marked > 0) given += kReplyPoints;
  }
  call.db.Run(
      "INSERT INTO stamps(sender_id, receiver_id, stamp_id, day, at) VALUES(?, ?, ?, ?, ?);",
      {Me(call), to, stamp, Day(call), Now(call.options)});
  if (given > 0) AddPoints(call, Me(call), given, false);
  // Looks at stamps from every sender, so it tells whether another answer bonus is still waiting.
  const bool rewardsLeft =
      Count(call, "SELECT COUNT(*) FROM stamps WHERE receiver_id = ? AND replied = 0;",
            {Me(call)}) > 0;
  // Here friendPoint is what this stamp earned and receiveReward the balance after it.
  return Answer(
      Info(given, rewardsLeft ? 1 : 0, Points(call, Me(call)), nlohmann::json::array(), 0, 0));
}

Reply GetStampData(Call& call) {
  struct Sent {
    int64_t id, sender, stamp, replied, at;
  };
  // Rows are collected first because each one needs further queries for its sender.
  std::vector<Sent> rows;
  call.db.Run(
      "SELECT id, sender_id, stamp_id, replied, at FROM stamps WHERE receiver_id = ? "
      "ORDER BY at DESC, id DESC LIMIT 50;",
      {Me(call)}, [&](const Row& r) {
        rows.push_back({r.Int64(0), r.Int64(1), r.Int64(2), r.Int64(3), r.Int64(4)});
      });
  nlohmann::json list = nlohmann::json::array();
  for (const Sent& s : rows) {
    const auto sender = call.db.AccountById(s.sender);
    // A stamp whose sender has no account is left out, so the list may be shorter than the rows
    // read.
    if (!sender) continue;
    nlohmann::json entry = Player(call, *sender);
    entry["id"] = s.id;
    entry["sendUserId"] = s.sender;
    entry["stampId"] = s.stamp;
    entry["checkReceive"] = 1;
    entry["insertDatetime"] = DateTimeText(s.at);
    entry["needVer"] = 1;
    // The bonus an answer would bring, or -1 when already answered. Two waiting stamps of one
    // sender both show 20, though one answer settles both and pays once.
    entry["reply"] = s.replied ? -1 : kReplyPoints;
    list.push_back(std::move(entry));
  }
  return Answer({{"stampData", list}, {"now", DateTimeText(Now(call.options))}});
}

Reply SetComment(Call& call) {
  // An empty or missing comment clears the old one; visitors get the text as userComment from
  // GetCityData.
  call.db.Run("UPDATE accounts SET comment = ? WHERE user_id = ?;",
              {Value(call.form, "comment"), Me(call)});
  return Answer({{"result", 1}});
}

Reply LoadOuchiUserList(Call& call) {
  nlohmann::json list = nlohmann::json::array();
  call.db.Run(
      "SELECT user_id, user_name FROM accounts WHERE user_id <> ? ORDER BY user_id DESC "
      "LIMIT 10;",
      {Me(call)}, [&](const Row& r) {
        // The name comes straight from the query, so no account lookup is needed; the cat and bed
        // are the same for every player.
        list.push_back(
            {{"userId", r.Int64(0)}, {"userName", r.Text(1)}, {"catId", 1}, {"bedId", 1}});
      });
  return Answer({{"userList", list}});
}

Reply LoadUserOuchiInfo(Call& call) {
  const int64_t owner = IntOf(call.form, "ouchi_user_id");
  if (!call.db.AccountById(owner)) return Refuse(404, "unknown user");
  nlohmann::json cats = nlohmann::json::array();
  // Reuses the pet records of the town upload and keeps only the kind number; an owner without an
  // upload gives an empty list.
  for (const auto& a : Animals(Value(KeptForm(call, "joined", owner), "cat_state")))
    cats.push_back({{"id", a["catNo"]}, {"s", 0}});
  return Answer({{"cats", cats}, {"decoration", nlohmann::json::array()}});
}

}  // namespace server::handlers
