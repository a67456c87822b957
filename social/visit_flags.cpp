/*
 * Keeps the state of a visit to another player's town and fills it from the server's reply.
 * VisitFromUserId sends pending strokes and requests the town; when the reply can be read,
 * ApplyCityData copies it into one shared Flags record and loads the scene that shows it. The
 * static accessors return references into that record, so callers both read and write it. CityData
 * then turns the reply into the owned-item rows and restaurant orders the scene asks for.
 */
#include "social/visit_flags.h"

#include "framework/global.h"
#include "framework/reset_static.h"
#include "net/url.h"
#include "net/velkor_json_manager.h"
#include "shell/localization_custom.h"
#include "shell/scene_manager2.h"
#include "shop/buy_diamond_window.h"
#include "social/friend_manager.h"
#include "social/social_links.h"
#include "state/obstacle_data_list.h"

namespace {
// The defaults describe a player at home: no visit, user 0 and no town. The town is shared, so a
// holder of the pointer keeps its town alive after the next one replaces it.
struct Flags {
  bool operation = false, visit = false, sameUser = false, isFriend = false, vote = false,
       autoOpen = false, showroom = false, checked = false;
  int userId = 0, extension = 0, strokeMax = 0, voteReward = 0, stampReward = 0;
  std::string extensionFloor;
  std::shared_ptr<PostManager::CityData> cityData;
};
// Looks the record up on each call, so the accessors hold no reference of their own across a
// reset.
Flags& F() {
  return ResetStatic<Flags>();
}

// Maps wire names to row columns: x 10, y 20, r 1 become state01 10, state02 20, state08 1.
// state04 and state05 keep their defaults.
Tbl_User_Item FurnitureRow(int category, const PostManager::FurnitureData& f) {
  Tbl_User_Item row;
  row.item_id = f.itemId;
  row.state01 = f.x;
  row.state02 = f.y;
  row.state03 = f.identityNo;
  row.state06 = f.maxTime;
  row.state07 = f.nowTime;
  row.state08 = f.r;
  row.state09 = f.state09;
  row.state10 = f.state10;
  (void)category;  // the furniture mapping leaves category_id 0
  return row;
}

// Appends in wire order. As category_id stays 0, these rows cannot be picked out by category
// afterwards.
void AddFurniture(std::vector<Tbl_User_Item>& out, int category,
                  const std::vector<PostManager::FurnitureData>& list) {
  for (const auto& f : list) out.push_back(FurnitureRow(category, f));
}
}  // namespace

bool& PostManager::VisitOperation() {
  return F().operation;
}
bool& PostManager::VisitMode() {
  return F().visit;
}
int& PostManager::UserId() {
  return F().userId;
}
bool& PostManager::SameUser() {
  return F().sameUser;
}
std::shared_ptr<PostManager::CityData>& PostManager::FriendCityData() {
  return F().cityData;
}
int& PostManager::FriendExtension() {
  return F().extension;
}
std::string& PostManager::FriendExtensionFloor() {
  return F().extensionFloor;
}
bool& PostManager::IsFriend() {
  return F().isFriend;
}
int& PostManager::StrokeMax() {
  return F().strokeMax;
}
int& PostManager::VoteRewardNum() {
  return F().voteReward;
}
int& PostManager::SendStampRewardNum() {
  return F().stampReward;
}
bool& PostManager::VoteMode() {
  return F().vote;
}
bool& PostManager::AutoOpen() {
  return F().autoOpen;
}
bool& ShowroomManager::ShowroomMode() {
  return F().showroom;
}
bool& EmergencyOrderManager::IsCheck() {
  return F().checked;
}

// Writes each flag from its own comparison, so an earlier choice is cleared: Friend after Post
// gives false, true, false.
void PostManager::SetAutoOpen(WindowType windowType) {
  AutoOpen() = windowType == WindowType::Post;
  FriendManager::AutoOpen() = windowType == WindowType::Friend;
  social_links::CallIf(social_links::Hooks().setRankingAutoOpen, windowType == WindowType::Ranking);
}

void PostManager::VisitFromUserId(int userId) {
  // Valid ids start at 1, as 0 means home. A second tap during a request is dropped, not queued.
  if (userId <= 0 || VisitOperation()) return;
  VisitOperation() = true;
  // UserId still names the town being left, so its strokes are credited there. This must run
  // before ApplyCityData changes the id.
  FriendManager::StrokeAnimal(UserId());
  // The state changes only with a readable town: a failed visit leaves the
  // town shown and the requests aimed at it as they were.
  Velkor::JsonManager::Create(
      URL::FGetCityData(),
      [userId](Velkor::JsonOperation& op) {
        // Cleared before the reply is read, so an unreadable one does not block later visits.
        VisitOperation() = false;
        std::shared_ptr<CityData> city = op.GetJson<CityData>();
        // Applies a copy, because CreateRestaurantOrder writes into the town. An unreadable reply
        // is passed on as null and refused.
        ApplyCityData(userId, city ? std::make_shared<CityData>(*city) : nullptr);
      },
      [](Velkor::JsonOperation&) { VisitOperation() = false; }, nullptr,
      {"deviceId", Global::deviceId, "userId", userId})
      ->Start();
}

bool PostManager::ApplyCityData(int userId, std::shared_ptr<CityData> city) {
  if (!city) return false;
  // Must come before UserId is overwritten, or it would always be true. With 12 shown, visiting 12
  // gives true; from home, 0 against 12 gives false.
  SameUser() = userId == UserId();
  UserId() = userId;
  FriendCityData() = city;
  city->CreateRestaurantOrder();
  FriendExtension() = city->extension;
  FriendExtensionFloor() = city->extensionFloor;
  IsFriend() = city->isFriend == 1;
  StrokeMax() = city->strokeMax;
  VoteRewardNum() = city->voteRewardNum;
  SendStampRewardNum() = city->sendStampRewardNum;
  VisitMode() = true;
  VoteMode() = false;
  // Loading the same town again offers no more stroke rewards. This has to follow the copy of
  // strokeMax above, which would undo it.
  if (SameUser()) StrokeMax() = 0;
  // Loads last among the state changes, because the scene's objects, such as VisitHeader in Start,
  // read these flags.
  SceneManager2::Load("Cage");
  BuyDiamondWindow::SendUserItemsData(int(BuyDiamondWindow::Category::Visit), 0, 0, userId, 0, 0, 0,
                                      0, 0);
  FriendManager::VisitFriend(UserId());
  return true;
}

// ---- the town's rows

void PostManager::CityData::CreateRestaurantOrder() {
  // An absent list leaves the orders as they are, while an empty one clears them.
  if (!restaurant) return;
  // Starting afresh lets the method run again without doubling courses.
  restaurantOrderList.clear();
  for (const RestaurantData& d : *restaurant) {
    SaveData::RestaurantItem course(d.itemId, 0, d.state01, d.state02, d.identityNo, d.state04,
                                    d.state05, d.state06, d.state07, d.state08, d.state09,
                                    d.state10, d.name);
    // An order is known by the group of its first course. Groups 5, 7, 5 give two orders, 5 with
    // two courses and 7 with one, in order of first appearance.
    auto order = std::find_if(restaurantOrderList.begin(), restaurantOrderList.end(),
                              [&](const SaveData::RestaurantOrder& o) {
                                return !o.restaurantItemList.empty() &&
                                       o.restaurantItemList.front().groupId == course.groupId;
                              });
    if (order != restaurantOrderList.end())
      order->restaurantItemList.push_back(course);
    else
      restaurantOrderList.emplace_back(std::vector<SaveData::RestaurantItem>{course});
  }
  // Runs once every course is in its order, not while the orders are still growing.
  for (auto& o : restaurantOrderList) o.Initialize();
}

std::vector<Tbl_User_Item> PostManager::CityData::GetUserItemList(int category) const {
  using C = ORMAccess::CategoryType;
  std::vector<Tbl_User_Item> out;
  switch (C(category)) {
    case C::Cat:
      for (const AnimalData& a : catExtra) {
        Tbl_User_Item row;
        // The pet's kind serves as the item id. Its name is not carried into the row.
        row.item_id = a.catNo;
        row.state01 = a.status01;
        row.state02 = a.status02;
        row.state03 = a.status03;
        row.state04 = a.status04;
        row.state05 = a.status05;
        row.state06 = a.status06;
        row.state07 = a.status07;
        row.state08 = a.status08;
        out.push_back(row);
      }
      break;
    case C::Kitchen:
      AddFurniture(out, category, kitchen);
      break;
    case C::Table:
      AddFurniture(out, category, table);
      break;
    case C::Obstacle:
      // The list is used only when the obstacle2 text is empty; the two are never merged.
      if (obstacle2.empty()) {
        AddFurniture(out, category, obstacle);
        break;
      }
      {
        std::vector<const ObstacleData*> removed, remaining;
        // Splits the obstacles in two; only the remaining ones become rows.
        SaveData::GetObstacleDataList(obstacle2, removed, remaining);
        for (const ObstacleData* o : remaining) {
          Tbl_User_Item row;
          row.category_id = int(C::Obstacle);
          row.item_id = o->itemNo;
          row.use_flag = int(ORMAccess::UseFlagType::Cage1);
          // The cast cuts the fraction toward zero, so -12.7 becomes -12.
          row.state01 = int(o->pos.x);
          row.state02 = int(o->pos.y);
          row.state03 = o->identityNo;
          row.state08 = o->r ? 1 : 0;
          row.name = "";
          out.push_back(row);
        }
      }
      break;
    case C::Decoration:
      AddFurniture(out, category, decoration);
      break;
    default:
      break;
  }
  // Runs for every category, including those without a case above.
  for (const Tbl_User_Item& r : rows)
    if (r.category_id == category) out.push_back(r);
  return out;
}

// The pointer leads into restaurantOrderList, so rebuilding the orders or releasing the town ends
// its life. The first match wins.
const SaveData::RestaurantOrder* PostManager::CityData::GetRestaurantOrder(int buildingId,
                                                                           int identityNo) const {
  for (const auto& o : restaurantOrderList)
    if (o.buildingId == buildingId && o.buildingIdentity == identityNo) return &o;
  return nullptr;
}

// Replaces only an empty name; one made of spaces is shown as it is.
std::string PostManager::ShownName(const std::string& userName) {
  if (!userName.empty()) return userName;
  return LocalizationCustom::Japanese(LocalizationCustom::LocalizeType::Button) ? "ななし"
                                                                                : "No Name";
}

std::string PostManager::CityData::GetUserName() const {
  return ShownName(userName);
}

std::string PostManager::CityData::GetUserComment() const {
  if (!userComment.empty()) return userComment;
  return LocalizationCustom::Get("799", LocalizationCustom::LocalizeType::Normal);
}
