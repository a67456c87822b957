#include "testing/game_server_stand_in.h"

#include <cstdio>

#include <nlohmann/json.hpp>

namespace testkit {

namespace {

using Form = std::vector<std::pair<std::string, std::string>>;

std::string Get(const Form& form, const std::string& key) {
  for (const auto& [k, v] : form)
    if (k == key) return v;
  return "";
}

bool Has(const Form& form, const std::string& key) {
  for (const auto& p : form)
    if (p.first == key) return true;
  return false;
}

// Formatted, not concatenated: GCC 12 misreads a prefix joined to a number.
std::string Id(const char* format, int n) {
  char text[32];
  std::snprintf(text, sizeof text, format, n);
  return text;
}

// Cut at every separator, empty pieces kept.
std::vector<std::string> Pieces(const std::string& text, char separator) {
  std::vector<std::string> out(1);
  for (char c : text) {
    if (c == separator)
      out.emplace_back();
    else
      out.back() += c;
  }
  return out;
}

// The pet records of a joined upload as the download's pet array.
nlohmann::json Cats(const std::string& text) {
  nlohmann::json cats = nlohmann::json::array();
  if (text.empty()) return cats;
  for (const std::string& record : Pieces(text, '&')) {
    const auto f = Pieces(record, '_');
    if (f.size() < 11) continue;
    auto n = [&](size_t i) { return std::atoi(f[i].c_str()); };
    cats.push_back({{"name", f[0]},
                    {"st01", n(1)},
                    {"st02", n(2)},
                    {"st03", n(3)},
                    {"st04", n(4)},
                    {"st05", n(5)},
                    {"st06", n(6)},
                    {"st07", n(7)},
                    {"no", n(8)},
                    {"useFlag", n(9)},
                    {"st08", n(10)}});
  }
  return cats;
}

ServerReply Json(const nlohmann::json& j) {
  return ServerReply{200, j.dump(), "application/json"};
}

}  // namespace

std::string GameServerStandIn::Account::Status(const std::string& key) const {
  return Get(status, key);
}

GameServerStandIn::GameServerStandIn() {
  auto on = [this](const std::string& path, ServerReply (GameServerStandIn::*fn)(const Form&)) {
    server_.Handle(path, [this, fn](const LoggedRequest& r) {
      std::lock_guard<std::mutex> lock(mutex_);
      return (this->*fn)(r.form);
    });
  };
  on("/user/updateUserStatus", &GameServerStandIn::UpdateUserStatus);
  on("/user/loadUserStatusJoin", &GameServerStandIn::LoadUserStatusJoin);
  on("/user/updateJoinStatus", &GameServerStandIn::UpdateJoinStatus);
  on("/device/loadChangeCode", &GameServerStandIn::LoadChangeCode);
  on("/device/executeDeviceChange", &GameServerStandIn::ExecuteDeviceChange);
  for (const char* action : {"SetTakeoverId", "GetUserFromTakeoverId", "ChangeGenerateId"}) {
    const std::string name = action;
    server_.Handle(std::string("/Takeover/") + action, [this, name](const LoggedRequest& r) {
      std::lock_guard<std::mutex> lock(mutex_);
      return Takeover(name, r.form);
    });
  }
  for (const char* path : {"/history/insertUserAction", "/history/insertUserAction2"}) {
    server_.Handle(path, [this](const LoggedRequest& r) {
      std::lock_guard<std::mutex> lock(mutex_);
      actionLogs_.push_back(r.form);
      return Json({{"eof", true}});
    });
  }
}

GameServerStandIn::~GameServerStandIn() = default;

GameServerStandIn::Account* GameServerStandIn::Find(const std::string& deviceId) {
  if (deviceId.empty()) return nullptr;
  for (Account& a : accounts_)
    if (a.deviceId == deviceId) return &a;
  return nullptr;
}

std::optional<GameServerStandIn::Account> GameServerStandIn::AccountOf(
    const std::string& deviceId) const {
  std::lock_guard<std::mutex> lock(mutex_);
  for (const Account& a : accounts_)
    if (a.deviceId == deviceId) return a;
  return std::nullopt;
}

int GameServerStandIn::AccountCount() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return int(accounts_.size());
}

void GameServerStandIn::SetDeleteFlag(const std::string& deviceId) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (Account* a = Find(deviceId)) a->deleteFlag = true;
}

void GameServerStandIn::SetNow(int64_t seconds) {
  std::lock_guard<std::mutex> lock(mutex_);
  now_ = seconds;
}

std::vector<Form> GameServerStandIn::ActionLogs() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return actionLogs_;
}

ServerReply GameServerStandIn::UpdateUserStatus(const Form& form) {
  const std::string deviceId = Get(form, "device_id");
  Account* account = Find(deviceId);
  if (Has(form, "delete_flg")) {
    if (account && Get(form, "delete_flg") == "0") account->deleteFlag = false;
    return Json({{"status", account != nullptr}, {"eof", true}});
  }
  int isFirst = 0;
  if (deviceId.empty()) {
    // A new player: the server makes the ids.
    const int id = nextId_++;
    accounts_.push_back(Account{});
    account = &accounts_.back();
    account->user_id = id;
    account->deviceId = Id("dev-%d", id);
    account->resistered_id = Id("R%d", 100000 + id);
    isFirst = 1;
  }
  if (!account) return Json({{"status", false}, {"eof", true}});
  // While a forced restore is asked for, the backup stays as it is.
  if (!account->deleteFlag) account->status = form;
  return Json({{"user_id", account->user_id},
               {"deviceId", account->deviceId},
               {"user_name", Get(form, "user_name")},
               {"user_state09", 0},
               {"resistered_id", account->resistered_id},
               {"delete_flg", account->deleteFlag ? 1 : 0},
               {"isFirst", isFirst},
               {"isSpAd", 0},
               {"status", true},
               {"eof", true}});
}

ServerReply GameServerStandIn::LoadUserStatusJoin(const Form& form) {
  const Account* account = Find(Get(form, "device_id"));
  if (!account) return Json({{"status", false}, {"eof", true}});
  auto joined = [&](const char* key) { return Get(account->joined, key); };
  nlohmann::json reply = {{"userAchieve", account->Status("user_achieve")},
                          {"userItems", account->Status("user_items")},
                          {"userEvent", account->Status("user_event")},
                          {"userDifficult", account->Status("user_difficult")},
                          {"userComment", account->userComment},
                          {"extensionFloor", account->Status("extension_floor")},
                          {"status", true},
                          {"userCats", Cats(joined("cat_state"))},
                          {"eof", true}};
  for (const char* key : {"kitchen", "table", "decoration", "shop", "order", "sale", "restaurant"})
    reply[key] = joined(key);
  reply["obstacle2"] = joined("obstacle_2");
  if (Has(account->joined, "cityExpand")) {
    nlohmann::json city = nlohmann::json::object();
    for (const char* key : {"cityExpand", "cityFood", "cityRecipe", "cityMenu", "cityCookExp",
                            "cityDecorationSeed", "cityMission"})
      city[key] = joined(key);
    reply["cityItem"] = city;
  }
  if (Has(account->joined, "collectionFood")) {
    nlohmann::json collection = nlohmann::json::object();
    for (const char* key : {"collectionFood", "collectionFoodRank", "collectionRestaurantRank",
                            "collectionLoveRank", "collectionCookingRank"})
      collection[key] = joined(key);
    reply["cityCollection"] = collection;
  }
  return Json(reply);
}

ServerReply GameServerStandIn::UpdateJoinStatus(const Form& form) {
  Account* account = Find(Get(form, "device_id"));
  if (!account) return Json({{"status", false}, {"eof", true}});
  if (!account->deleteFlag) account->joined = form;
  return Json({{"status", true}, {"eof", true}});
}

ServerReply GameServerStandIn::LoadChangeCode(const Form& form) {
  Account* account = Find(Get(form, "device_id"));
  if (!account) return Json({{"eof", false}});
  account->changeCode = Id("C%d", 70000000 + account->user_id * 7919 + nextId_++);
  account->changeCodeExpiry = now_ + kChangeCodeLife;
  return Json({{"newDeviceChangeCode", account->changeCode},
               {"expirationDatetime", std::to_string(account->changeCodeExpiry)},
               {"eof", true}});
}

ServerReply GameServerStandIn::ExecuteDeviceChange(const Form& form) {
  const std::string deviceId = Get(form, "device_id");
  const std::string invitation = Get(form, "invitation_code");
  const std::string code = Get(form, "change_code");
  Account* target = nullptr;
  for (Account& a : accounts_)
    if (!invitation.empty() && a.resistered_id == invitation) target = &a;
  if (!target || target->changeCode.empty() || target->changeCode != code)
    return Json({{"isComplete", false}, {"errorCode", 1}, {"eof", true}});
  if (now_ > target->changeCodeExpiry)
    return Json({{"isComplete", false}, {"errorCode", 2}, {"eof", true}});
  // The new phone's id now names the moved account, and only it.
  for (Account& a : accounts_)
    if (&a != target && a.deviceId == deviceId) a.deviceId.clear();
  target->deviceId = deviceId;
  target->changeCode.clear();
  return Json({{"isComplete", true}, {"errorCode", 0}, {"eof", true}});
}

ServerReply GameServerStandIn::Takeover(const std::string& action, const Form& form) {
  const auto key = std::make_pair(Get(form, "takeoverType"), Get(form, "takeoverId"));
  if (action == "SetTakeoverId") {
    if (!Find(Get(form, "generateId"))) return Json({{"eof", true}, {"error", "no account"}});
    takeovers_[key] = Get(form, "generateId");
    return Json({{"eof", true}});
  }
  auto linked = takeovers_.find(key);
  const Account* account = linked == takeovers_.end() ? nullptr : Find(linked->second);
  if (action == "ChangeGenerateId") {
    if (!account) return Json({{"eof", true}, {"error", "not linked"}});
    // The phone asking takes over the linked account.
    Account* moved = Find(linked->second);
    for (Account& a : accounts_)
      if (&a != moved && a.deviceId == Get(form, "generateId")) a.deviceId.clear();
    moved->deviceId = Get(form, "generateId");
    linked->second = moved->deviceId;
    account = moved;
  }
  if (!account) return Json({{"deviceId", ""}, {"eof", true}});
  return Json({{"deviceId", account->deviceId},
               {"userName", account->Status("user_name")},
               {"iconId", std::atoi(account->Status("icon_id").c_str())},
               {"eof", true}});
}

}  // namespace testkit
