#pragma once
// The visit state: which friend's town the home scene shows, the server's
// reply it is rebuilt from, and the switches the house and the town consult.
// Every value is back to its default after the engine reset.
//
//   PostManager::SetAutoOpen(PostManager::WindowType::Friend);
//   PostManager::VisitFromUserId(friendId);   // "Cage" loads when the town arrives
//   if (PostManager::VisitMode()) rows = PostManager::FriendCityData()->GetUserItemList(2);

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/sprite_widget.h"
#include "net/velkor_json_manager.h"
#include "platform/members.h"
#include "shell/message_window.h"
#include "state/save_data.h"
#include "state/user_tables.h"

class RequestItemRow;
class RequestBoxItem;
class RequestGetItem;
class ReceiveItem;
class LetterItem;

// The visit state above, and the post office of the home scene
// (post_office.cpp): food requests in four slots, the foods others send.
class PostManager : public engine::Behaviour {
 public:
  // The window to reopen when the player comes home.
  enum class WindowType { Post = 0, Friend = 1, Ranking = 2 };

  // A placed building of the visited town.
  struct FurnitureData {
    int itemId = 0, identityNo = 0, x = 0, y = 0, r = 0, maxTime = 0, nowTime = 0, state09 = 0,
        state10 = 0;
    static constexpr auto Members() {
      using F = FurnitureData;
      return platform::MemberList(
          platform::Member("itemId", &F::itemId), platform::Member("identityNo", &F::identityNo),
          platform::Member("x", &F::x), platform::Member("y", &F::y), platform::Member("r", &F::r),
          platform::Member("maxTime", &F::maxTime), platform::Member("nowTime", &F::nowTime),
          platform::Member("state09", &F::state09), platform::Member("state10", &F::state10));
    }
  };
  // A pet of the visited town: its kind and the pet row's state columns.
  struct AnimalData {
    int catNo = 0;
    std::string name;
    int status01 = 0, status02 = 0, status03 = 0, status04 = 0, status05 = 0, status06 = 0,
        status07 = 0, status08 = 0;
    static constexpr auto Members() {
      using A = AnimalData;
      return platform::MemberList(
          platform::Member("catNo", &A::catNo), platform::Member("name", &A::name),
          platform::Member("status01", &A::status01), platform::Member("status02", &A::status02),
          platform::Member("status03", &A::status03), platform::Member("status04", &A::status04),
          platform::Member("status05", &A::status05), platform::Member("status06", &A::status06),
          platform::Member("status07", &A::status07), platform::Member("status08", &A::status08));
    }
  };
  // One course of a guest's order in the visited restaurant.
  struct RestaurantData {
    int itemId = 0, identityNo = 0;
    std::string name;
    int state01 = 0, state02 = 0, state04 = 0, state05 = 0, state06 = 0, state07 = 0, state08 = 0,
        state09 = 0, state10 = 0;
    static constexpr auto Members() {
      using R = RestaurantData;
      return platform::MemberList(
          platform::Member("itemId", &R::itemId), platform::Member("identityNo", &R::identityNo),
          platform::Member("name", &R::name), platform::Member("state01", &R::state01),
          platform::Member("state02", &R::state02), platform::Member("state04", &R::state04),
          platform::Member("state05", &R::state05), platform::Member("state06", &R::state06),
          platform::Member("state07", &R::state07), platform::Member("state08", &R::state08),
          platform::Member("state09", &R::state09), platform::Member("state10", &R::state10));
    }
  };

  // The visited town as "/Friend/GetCityData" sends it.
  class CityData {
   public:
    std::vector<FurnitureData> kitchen, table, obstacle, decoration;
    std::vector<AnimalData> catExtra;
    std::optional<std::vector<RestaurantData>> restaurant;
    int extension = 0;
    std::string userName, userComment, extensionFloor, obstacle2;
    int isFriend = 0, strokeMax = 0, voteRewardNum = 0, result = 0, sendStampRewardNum = 0;
    // Not on the wire: the guests' orders, built once from `restaurant`.
    std::vector<SaveData::RestaurantOrder> restaurantOrderList;
    // Not on the wire: owned-item rows given as they are (a town made in a
    // test), listed after the reply's rows of their category.
    std::vector<Tbl_User_Item> rows;

    static constexpr auto Members() {
      using C = CityData;
      return platform::MemberList(
          platform::Member("kitchen", &C::kitchen), platform::Member("table", &C::table),
          platform::Member("obstacle", &C::obstacle),
          platform::Member("decoration", &C::decoration),
          platform::Member("catExtra", &C::catExtra),
          platform::Member("restaurant", &C::restaurant),
          platform::Member("extension", &C::extension), platform::Member("userName", &C::userName),
          platform::Member("userComment", &C::userComment),
          platform::Member("extensionFloor", &C::extensionFloor),
          platform::Member("obstacle2", &C::obstacle2), platform::Member("isFriend", &C::isFriend),
          platform::Member("strokeMax", &C::strokeMax),
          platform::Member("voteRewardNum", &C::voteRewardNum),
          platform::Member("result", &C::result),
          platform::Member("sendStampRewardNum", &C::sendStampRewardNum));
    }

    // Groups the courses into orders (nothing without `restaurant`).
    void CreateRestaurantOrder();
    // That town's owned-item rows of a category (ORMAccess::CategoryType);
    // a new list each call, empty for other categories.
    std::vector<Tbl_User_Item> GetUserItemList(int category) const;
    // The order at that table, or none.
    const SaveData::RestaurantOrder* GetRestaurantOrder(int buildingId, int identityNo) const;
    // The owner's name, "ななし" / "No Name" when empty.
    std::string GetUserName() const;
    // The owner's comment, the text of key 799 when empty.
    std::string GetUserComment() const;
  };

  static bool& VisitOperation();  // a town request runs
  static bool& VisitMode();       // a friend's town is being visited
  static int& UserId();           // the visited player; 0 at home
  static bool& SameUser();        // the visit being started repeats the one shown
  static std::shared_ptr<CityData>& FriendCityData();  // none unless a town arrived
  static int& FriendExtension();
  static std::string& FriendExtensionFloor();
  static bool& IsFriend();
  static int& StrokeMax();  // the visited pets that still offer a stroke reward
  static int& VoteRewardNum();
  static int& SendStampRewardNum();
  static bool& VoteMode();  // the visitor votes on the visited floors
  static bool& AutoOpen();  // the post office reopens at home

  // Starts a visit of that player's town; ignored for ids of 0 or less and
  // while a visit request runs. Nothing of the state changes until a
  // readable town arrives.
  static void VisitFromUserId(int userId);
  // Exactly one of the post office's, the friend window's and the ranking's
  // reopen flags ends up set.
  static void SetAutoOpen(WindowType windowType);

  // Applies a town reply: the state, visit mode, "Cage", the log and the
  // visit notice. False (and nothing changed) for none.
  static bool ApplyCityData(int userId, std::shared_ptr<CityData> city);
  // The name, or "ななし" / "No Name" (button-slot language) when empty.
  static std::string ShownName(const std::string& userName);

  // ---- the post office
  // One request, received food or letter.
  struct ReceiveData {
    int requestId = 0, mstId = 0;
    ORMAccessMst::MstItemCategory category = ORMAccessMst::MstItemCategory::None;
    int slotId = 0, diamond = 0, coin = 0, userId = 0;
    std::string userName;
    int iconId = 1;
    static constexpr auto Members() {
      using R = ReceiveData;
      return platform::MemberList(
          platform::Member("requestId", &R::requestId), platform::Member("mstId", &R::mstId),
          platform::Member("category", &R::categoryNumber), platform::Member("slotId", &R::slotId),
          platform::Member("diamond", &R::diamond), platform::Member("coin", &R::coin),
          platform::Member("userId", &R::userId), platform::Member("userName", &R::userName),
          platform::Member("iconId", &R::iconId));
    }
    // The category as the wire sends it; read into `category` by FillCategory.
    int categoryNumber = 0;
    // `category` from the master item of `mstId` when it exists, else the
    // reply's own.
    void FillCategory();
    // "ななし" / "No Name" when empty.
    std::string GetUserName() const;
  };
  // The reply of every "/Post/" request.
  struct CheckList {
    std::vector<std::optional<ReceiveData>> request, letter;
    int result = 0;
    std::optional<std::vector<int>> dailyLimit;
    static constexpr auto Members() {
      using C = CheckList;
      return platform::MemberList(
          platform::Member("request", &C::request), platform::Member("letter", &C::letter),
          platform::Member("result", &C::result), platform::Member("dailyLimit", &C::dailyLimit));
    }
  };

  static constexpr const char* PostDeviceId = "deviceId";
  static constexpr float RequestTime = 21600;
  static constexpr float BoxDistance = 110;  // choice rows, both ways
  static constexpr int BoxColumns = 4;
  static constexpr float GetItemDistance = 160;
  static constexpr float ReceiveItemDistance = 110;  // request list rows
  static constexpr float LetterItemDistance = 80;

  // ---- scene data
  engine::Ref<MessageWindow> postWindow, requestWindow, levelWindow, getItemWindow;
  std::vector<engine::Ref<RequestItemRow>> requestItemList;  // the four slots in order
  engine::Ref<RequestBoxItem> requestBoxItemBase;
  engine::Ref<RequestGetItem> requestGetItemBase;
  engine::Ref<engine::GameObject> requestBox, flagObject, letterButton;
  engine::Ref<engine::ui::ScrollView> getItemScroll;
  // answering and letters (post_answers.cpp)
  engine::Ref<MessageWindow> receiveRequestWindow, confirmWindow, noStockWindow, noRequestWindow,
      successWindow, letterWindow;
  engine::Ref<engine::ui::Label> confirmTitleLabel, confirmNumLabel, errorLabel, limitLabel,
      greetingLabel, coinTotalLabel, diamondTotalLabel;
  engine::Ref<engine::ui::SpriteWidget> confirmIcon;
  engine::Ref<engine::GameObject> diamondObject;
  engine::Ref<engine::ui::ScrollView> letterScroll;
  engine::Ref<ReceiveItem> receiveItemBase;
  engine::Ref<LetterItem> letterItemBase;

  // ---- working state
  std::optional<CheckList> checkList;
  engine::Ref<RequestItemRow> currentRequestItem;
  std::vector<engine::Ref<RequestBoxItem>> requestBoxItemList;
  std::vector<engine::Ref<RequestGetItem>> requestGetItemList;
  bool checkPost = false, checkRequest = false, request = false;
  std::vector<engine::Ref<ReceiveItem>> receiveItemList;
  engine::Ref<ReceiveItem> currentReceiveItem;
  int dailyLimit = 0;
  bool receiveRequest = false, recieveOk = false, checkLetter = false;
  std::vector<engine::Ref<LetterItem>> letterItemList;
  static bool& setIconId();  // an icon upload runs

  void Click();
  void OpenRequestWindow();
  void Select(RequestItemRow* row);
  void SelectFood(const Mst_Item& food);
  void Request();
  static void SetIconId();
  // A CheckRequest reply: the answered requests received.
  void ApplyCheckRequest(const std::optional<CheckList>& reply);
  // The mark and the letter button.
  void UpdateFlag();

  void OpenReceiveRequestWindow();
  void ApplyRequestList(const std::optional<CheckList>& reply);
  // `dailyLimit` from a reply's list at the slot count, when it has one.
  void SetDailyLimit(const CheckList& reply);
  void UpdateLimitLabel();
  void CheckReceiveRequest(ReceiveItem* row, const std::string& name, const std::string& sprite,
                           int itemNum);
  void ReceiveOK();
  void ApplyExecuteRequest(const std::optional<CheckList>& reply);
  void CloseReceiveRequest();
  void OpenThankYouWindow();
  void ApplyLetters(const std::optional<CheckList>& reply);

  void Start() override;
  void Update() override {
    UpdateFlag();
    UpdateLimitLabel();
  }
  const engine::MethodTable* GetMethods() const override;

 private:
  // Posts a "/Post/" request unless `flag` says one runs; the flag is
  // cleared when it ends, and `done` gets a success's reply (none when it
  // cannot be read). The device id goes first.
  void PostCheck(const std::string& url, bool PostManager::*flag,
                 std::function<void(const std::optional<CheckList>&)> done,
                 Velkor::JsonManager::Pairs more = {});
  void ReceiveRequest();
};

#include "social/showroom_manager.h"

class VisitManager;

// The friend window's stroke count and the older visit's state, which the
// house reads beside these.
#include "social/emergency_order_manager.h"
#include "social/friend_manager.h"
#include "social/visit_manager.h"
