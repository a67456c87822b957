// The showroom: one floor of each other player's last town upload.
//
// Rules (the stand-in's own): up to nine players, the newest accounts
// first, each with at least one placed building; a player's buildings are
// counted by the town floor they stand on (the nearest floor centre), and
// the floor with the most shows, moved from its town place to the
// showroom floor of that id. Players without a showroom place for that
// floor, or without buildings, are left out. Kitchens and tables go to
// "building", decorations to "decoration"; no floor dressing is sent.

#include <array>
#include <cmath>
#include <cstdlib>
#include <map>

#include "server/form.h"
#include "server/game_server.h"
#include "server/handlers.h"

namespace server::handlers {

namespace {

constexpr int kShowroomFloors = 9;
// The town's floors: rows of three on the diamond lattice.
constexpr float kFloorWidth = 948, kFloorHeight = 480;
// Where the showroom shows each town floor (floor 7 has no place).
struct Place {
  int floorId;
  float x, y;
};
constexpr std::array<Place, 9> kShowroomPlaces = {{{1, 0, 0},
                                                   {2, -474, -280},
                                                   {3, 474, -280},
                                                   {4, -948, -560},
                                                   {5, 0, -560},
                                                   {6, 948, -560},
                                                   {8, -474, -840},
                                                   {9, 474, -840},
                                                   {13, 0, -1120}}};

float CentreX(int floor) {
  const int column = (floor - 1) % 3, row = (floor - 1) / 3;
  return float(column + row - 2) * kFloorWidth / 2;
}
float CentreY(int floor) {
  const int column = (floor - 1) % 3, row = (floor - 1) / 3;
  return float(row - column) * kFloorHeight / 2;
}

struct Placed {
  int id, x, y, r;
  bool decoration;
};

// The placed buildings of an upload ("id_identity_use_x_y_r_..." by "&").
void Gather(const std::string& text, bool decoration, std::vector<Placed>& out) {
  for (const std::string& record : SplitText(text, '&')) {
    const auto f = SplitText(record, '_');
    if (f.size() < 6) continue;
    const int use = std::atoi(f[2].c_str());
    if (use != 0 && use != -6) continue;
    out.push_back({std::atoi(f[0].c_str()), std::atoi(f[3].c_str()), std::atoi(f[4].c_str()),
                   std::atoi(f[5].c_str()), decoration});
  }
}

int NearestFloor(const Placed& p) {
  int best = 1;
  float bestD = 0;
  for (int n = 1; n <= 9; ++n) {
    const float dx = float(p.x) - CentreX(n), dy = float(p.y) - CentreY(n);
    const float d = dx * dx + dy * dy;
    if (n == 1 || d < bestD) best = n, bestD = d;
  }
  return best;
}

const Place* ShowroomPlace(int floor) {
  for (const Place& p : kShowroomPlaces)
    if (p.floorId == floor) return &p;
  return nullptr;
}

}  // namespace

Reply GetShowroomData(Call& call) {
  const int64_t me = call.account->user_id;
  std::vector<int64_t> players;
  call.db.Run("SELECT user_id FROM accounts WHERE user_id <> ? ORDER BY user_id DESC;", {me},
              [&](const Row& r) { players.push_back(r.Int64(0)); });
  nlohmann::json list = nlohmann::json::array();
  for (int64_t player : players) {
    if (list.size() >= kShowroomFloors) break;
    const auto account = call.db.AccountById(player);
    if (!account) continue;
    Form joined;
    call.db.Run("SELECT form FROM joined WHERE user_id = ?;", {player},
                [&](const Row& r) { joined = Storage::TextForm(r.Text(0)); });
    std::vector<Placed> placed;
    Gather(Value(joined, "kitchen"), false, placed);
    Gather(Value(joined, "table"), false, placed);
    Gather(Value(joined, "decoration"), true, placed);
    std::map<int, int> counts;
    for (const Placed& p : placed) {
      const int floor = NearestFloor(p);
      if (ShowroomPlace(floor)) ++counts[floor];
    }
    if (counts.empty()) continue;
    int floor = counts.begin()->first;
    for (const auto& [f, n] : counts)
      if (n > counts[floor]) floor = f;
    const Place* place = ShowroomPlace(floor);
    std::string building, decoration;
    for (const Placed& p : placed) {
      if (NearestFloor(p) != floor) continue;
      const int x = int(std::lround(float(p.x) - CentreX(floor) + place->x));
      const int y = int(std::lround(float(p.y) - CentreY(floor) + place->y));
      std::string& text = p.decoration ? decoration : building;
      if (!text.empty()) text += ",";
      text += std::to_string(p.id) + "_" + std::to_string(x) + "_" + std::to_string(y) + "_" +
              std::to_string(p.r);
    }
    const int64_t icon =
        call.db.Int("SELECT icon_id FROM icons WHERE user_id = ?;", {player}).value_or(1);
    list.push_back({{"id", int(list.size()) + 1},
                    {"state", 0},
                    {"userId", player},
                    {"userName", account->user_name},
                    {"selectedCount", 0},
                    {"iconId", icon},
                    {"floorId", floor},
                    {"building", building},
                    {"decoration", decoration},
                    {"interior", ""},
                    {"maker", ""},
                    {"goods", ""}});
  }
  return Json({{"status", true}, {"eof", true}, {"userShowroom", list}});
}

}  // namespace server::handlers
