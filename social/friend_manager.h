#pragma once
// FriendManager: the friend window of the house. It shows the friend points
// and the five lists (own friends, recommended, search, visitors, visited
// towns) whose rows visit or befriend a player, deletes friends, and reports
// the strokes given on a visit. It also hosts the own floors' popularity.
//
//   friendManager->OpenFriendWindow();      // the friend entrance
//   FriendManager::StrokeAnimal(PostManager::UserId());   // leaving a town

#include <optional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/panel.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/sprite_widget.h"
#include "engine/ui/text_input.h"
#include "shell/message_window.h"
#include "social/friend_records.h"

class BuyDiamondButton;
class SendStampManager;
class StampListItem;
class FriendShopItem;
class MyListItem;
class PopularityFloorItem;

class FriendManager : public engine::Behaviour {
 public:
  using FriendInfoDto = friend_records::FriendInfoDto;
  using FriendInfoJson = friend_records::FriendInfoJson;
  enum class WindowType { Search = 0, History = 1, Recommend = 2, Letter = 3 };

  static constexpr int NeedLevel = 3;
  static constexpr float MyListDiffPosY = 110, RecommendDiffPosY = 110, SearchDiffPosY = 110,
                         HistoryDiffPosY = 110, LetterItemDiffPosY = 90;
  static constexpr const char* PostDeviceId = "deviceId";
  static constexpr const char* PostFriendId = "friendId";
  static constexpr const char* PostFriendName = "friendName";
  static constexpr const char* PostAddFlag = "addFlag";
  static constexpr const char* PostStrokeCount = "strokeCount";
  static constexpr const char* PostGetStamp = "getStamp";
  static constexpr const char* PostMstShopId = "mstShopId";
  static constexpr float FriendShopDiffPosX = 140, FriendShopDiffPosY = 140;
  static constexpr const char* NewItemVersionKey = "FriendManager.NewItemVersion";
  static constexpr const char* firstPopularityKey = "FriendManager.FirstPopularity";
  static constexpr int newItemVersion = 3;

  // ---- scene data
  engine::Ref<MessageWindow> notEnoughLevelWindow, friendWindow, stampRewardWindow, myListWindow,
      cancelMyListWindow, overFriendWindow, recommendWindow, searchWindow, letterWindow,
      historyWindow, popularityWindow, clearPopularityWindow;
  engine::Ref<engine::ui::Label> stampRewardLabel, myListNum, addFriendPointLabel;
  std::vector<engine::Ref<engine::ui::Label>> friendPointNumList;
  engine::Ref<engine::GameObject> visitedObject, busObject, flagObject, popularityFlag, newItemFlag,
      letterPanel, unVoteObject;
  engine::Ref<MyListItem> myListItemBase, recommendItemBase, searchItemBase, letterItemBase,
      historyItemBase;
  engine::Ref<engine::ui::TextInput> input;
  engine::Ref<engine::ui::ScrollView> letterScrollView;
  std::vector<engine::Ref<PopularityFloorItem>> popularityFloorItems;
  // The friend shop.
  engine::Ref<MessageWindow> friendShopWindow, confirmationWindow, buyFailureWindow;
  engine::Ref<FriendShopItem> friendShopItemBase;
  engine::Ref<engine::ui::SpriteWidget> itemIcon;
  engine::Ref<engine::ui::Label> itemName, itemNumText, buyFailureText;
  engine::Ref<engine::GameObject> buildingObject;
  engine::Ref<BuyDiamondButton> buyDiamondButtonDummy;
  // The received stamps.
  engine::Ref<MessageWindow> stampListWindow;
  engine::Ref<StampListItem> stampListItemBase;
  engine::Ref<engine::ui::Grid> stampItemGrid;
  engine::Ref<engine::GameObject> noStampObject;
  engine::Ref<SendStampManager> sendStampManager;

  // ---- working state
  std::vector<engine::Ref<MyListItem>> myListItemList, recommendItemList, searchItemList,
      letterItemList, historyItemList;
  bool openFriendWindow = false, openWindow = false, deleteFriend = false, addFriend = false,
       letterConnect = false;
  int maxNum = 0;
  std::optional<FriendInfoDto> currentDeleteFriend, currentAddFriend;
  int friendIdWork = 0;
  WindowType windowType = WindowType::Search;
  std::vector<engine::Ref<FriendShopItem>> friendShopItemList;
  engine::Ref<FriendShopItem> currentFriendShopItem;
  bool openFriendShop = false, buyConnect = false;
  std::vector<engine::Ref<StampListItem>> stampListItemList;
  std::optional<friend_records::StampDataJo> stampDataJo;

  static bool& AutoOpen();    // reopens after a visit
  static bool& visitMode();   // visit mode as the house started
  static int& StrokeCount();  // strokes given on this visit

  // True from level 3 on.
  static bool CheckFriendLevel();
  // The visit notice: the count starts again.
  static void VisitFriend(int friendId);
  // The strokes of the visit sent once (only while visiting, for a player
  // above 0 and a count above 0); the count and the stroke rewards end.
  static void StrokeAnimal(int friendId);

  void OpenFriendWindow();
  void StartCheck();
  void OpenMyList();
  void OpenRecommend();
  void OpenLetter();
  void OpenHistory();
  void Search();
  void OpenSearch(const std::string& friendName);
  void OpenCancleMyList(const FriendInfoDto& entry);
  void DeleteFriend();
  void SetAddFriend(const std::optional<FriendInfoDto>& entry);
  void AddFriend(int friendId);
  void AddFriendVisited() { AddFriend(PostManagerUserId()); }
  void SetFriendPoint(int point);
  std::vector<engine::Ref<MyListItem>>* GetList();

  // The friend shop.
  void OpenFriendShop();
  void OpenConfirmation(FriendShopItem* cell, engine::ui::SpriteWidget* icon,
                        const std::string& title, const std::string& count);
  void BuyFriendItem();
  void ApplyFriendShop(const friend_records::FriendShopJson& reply);
  void ApplyBuyFriendShop(const std::optional<FriendInfoJson>& info,
                          const friend_records::FriendShopJson& shop);

  // The received stamps.
  void OpenStampList();
  void ApplyStampList(const std::optional<friend_records::StampDataJo>& reply);
  void AddStampFriend(int friendId);
  void ApplyAddStampFriend(const std::optional<FriendInfoJson>& reply);
  void ReplyStamp(int friendId, const std::string& name);
  void FinishSendReply(bool replyReward, int currentPoint);

  // The own floors' popularity.
  void OpenPopularity();
  void OpenClearPopularity();
  void ClearPopularity();
  bool activePopularityFlag() const;
  void activePopularityFlag(bool on) const;

  // Reply steps, also driven by tests.
  void ApplyFriendWindow(const std::optional<FriendInfoJson>& reply);
  void ApplyList(WindowType type, const std::optional<FriendInfoJson>& reply);
  void ApplyMyList(const std::optional<FriendInfoJson>& reply);
  void ApplyLetter(const std::optional<FriendInfoJson>& reply);
  void ApplyDelete();
  void ApplyAddFriend(const std::optional<FriendInfoJson>& reply);
  void ApplyPopularity(const std::optional<friend_records::VoteFloorJson>& reply);
  void ResetPopularityFloorItem();

  void Start() override;
  void Update() override { UpdateFlagObject(); }
  void UpdateFlagObject();
  const engine::MethodTable* GetMethods() const override;

 private:
  static int PostManagerUserId();
  // Rebuilds a list's rows from the entries under its template.
  void FillList(std::vector<engine::Ref<MyListItem>>& list, MyListItem* base, float spacing,
                const std::vector<std::optional<FriendInfoDto>>& entries, bool addButtons);
  void Post(const std::string& url, std::vector<std::string> pairs,
            std::function<void(const std::optional<FriendInfoJson>&)> success,
            std::function<void()> failure);
};

// One row of the friend lists.
class MyListItem : public engine::Behaviour {
 public:
  engine::Ref<FriendManager> friendManager;
  std::optional<friend_records::FriendInfoDto> friendInfoDto;
  engine::Ref<engine::ui::SpriteWidget> animalIcon;
  engine::Ref<engine::ui::Label> userName, unvisitedLabel;
  engine::Ref<engine::GameObject> addIcon;

  void Init(FriendManager* manager, const friend_records::FriendInfoDto& entry);
  void Visit();
  void DeleteFriend();
  void AddFriend();
  void SetAddIcon(bool disp);
  // The clone's own parts, not the template's.
  void OnCloned(const engine::CloneMap& map) override {
    animalIcon = map.Map(animalIcon);
    userName = map.Map(userName);
    unvisitedLabel = map.Map(unvisitedLabel);
    addIcon = map.Map(addIcon);
  }
  const engine::MethodTable* GetMethods() const override;
};

// One floor's cell of the popularity windows.
class PopularityFloorItem : public engine::Behaviour {
 public:
  int floorId = 0;
  engine::Ref<engine::GameObject> selectObject, flagObject, notOpenObject;
  void SetInfo(bool open, int rank);
};
