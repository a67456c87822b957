/*
 * Runs the friend window and the lists opened from it: the player's friends, recommendations,
 * search results, visit history and letters. A button method sets a busy flag and sends a form
 * through Post, and the matching Apply method clears the flag, rebuilds the rows from the reply
 * and opens the window. Rows are copies of a hidden template and hand their button presses back to
 * the manager. The type of the list applied last is remembered, so that adding a friend can update
 * the right rows. Visit mode and the stroke count are static and outlive a single manager.
 */
#include "social/friend_manager.h"

#include "framework/global.h"
#include "framework/reset_static.h"
#include "net/url.h"
#include "net/velkor_json_manager.h"
#include "platform/prefs.h"
#include "shell/localization_custom.h"
#include "social/social_links.h"
#include "social/stamp_shop_window.h"
#include "social/visit_flags.h"
#include "state/cage_cats.h"
#include "state/save_data.h"

namespace {
// Kept outside the component, so a value set while one manager exists can be read by the next
// one's Start.
struct Statics {
  bool autoOpen = false, visitMode = false;
  int strokeCount = 0;
};
Statics& S() {
  return ResetStatic<Statics>();
}
void Show(const engine::Ref<engine::GameObject>& object, bool on) {
  if (object) object->SetActive(on);
}
// Without a save this gives 0, which callers treat as a tutorial not far enough along, so they
// send nothing.
int Tutorial() {
  SaveData* owner = SaveData::instance();
  return owner ? owner->data.tutorial : 0;
}
// Rows that are already gone are skipped, and the list always ends up empty.
void Destroy(std::vector<engine::Ref<MyListItem>>& list) {
  for (auto& row : list)
    if (row) engine::Destroy(row->gameObject());
  list.clear();
}
}  // namespace

std::string friend_records::FriendInfoDto::GetFriendName() const {
  return PostManager::ShownName(friendName);
}

bool& FriendManager::AutoOpen() {
  return S().autoOpen;
}
bool& FriendManager::visitMode() {
  return S().visitMode;
}
int& FriendManager::StrokeCount() {
  return S().strokeCount;
}
int FriendManager::PostManagerUserId() {
  return PostManager::UserId();
}

// Friends open at level 3. Without a save the answer is false.
bool FriendManager::CheckFriendLevel() {
  SaveData* owner = SaveData::instance();
  return owner && owner->GetCurrentLevelNum() > 2;
}

void FriendManager::VisitFriend(int friendId) {
  // Cleared at the beginning of a visit, so strokes left from an earlier one are not reported for
  // this friend.
  StrokeCount() = 0;
  Velkor::JsonManager::Create(URL::VisitFriend(), nullptr, nullptr, nullptr,
                              {PostDeviceId, Global::deviceId, PostFriendId, friendId})
      ->Start();
}

void FriendManager::StrokeAnimal(int friendId) {
  // Strokes are reported only during a visit, for a valid id and with something to report, so
  // calling this again on leaving does no harm.
  if (!visitMode() || friendId <= 0 || StrokeCount() <= 0) return;
  Velkor::JsonManager::Create(
      URL::StrokeAnimal(), nullptr, nullptr, nullptr,
      {PostDeviceId, Global::deviceId, PostFriendId, friendId, PostStrokeCount, StrokeCount()})
      ->Start();
  // Cleared once the count has been handed to the request, without waiting for an answer. Strokes
  // from a request that fails are therefore not sent again.
  StrokeCount() = 0;
  PostManager::StrokeMax() = 0;
}

// Sends a form whose strings alternate between key and value. The success callback gets an empty
// optional when the answer cannot be read as JSON, while the failure callback runs when the
// request itself fails. Each caller must clear its busy flag on both paths, or its button stays
// dead.
void FriendManager::Post(const std::string& url, std::vector<std::string> pairs,
                         std::function<void(const std::optional<FriendInfoJson>&)> success,
                         std::function<void()> failure) {
  Velkor::JsonManager::Pairs form(pairs.begin(), pairs.end());
  // The callers' callbacks capture a bare this pointer. Testing the reference first keeps them
  // from running after the manager has been destroyed during the request.
  engine::Ref<FriendManager> self(this);
  Velkor::JsonManager::Create(
      url,
      [self, success](Velkor::JsonOperation& op) {
        if (!self) return;
        auto reply = op.GetJson<FriendInfoJson>();
        success(reply ? std::optional<FriendInfoJson>(*reply) : std::nullopt);
      },
      [self, failure](Velkor::JsonOperation&) {
        if (self) failure();
      },
      nullptr, form)
      ->Start();
}

void FriendManager::Start() {
  StampShopWindow::StampShopData().reset();
  visitMode() = PostManager::VisitMode();
  // Opening by itself happens once, so the flag is cleared first. During a visit the flag is left
  // alone and serves a later Start at home. The check is not needed in this branch, as the
  // window's reply also carries the visited mark.
  if (AutoOpen() && !visitMode()) {
    AutoOpen() = false;
    OpenFriendWindow();
  } else {
    StartCheck();
  }
}

void FriendManager::UpdateFlagObject() {
  const bool bus = CheckFriendLevel();
  Show(busObject, bus);
  // The visited state is read back from the object itself, so whatever the replies last showed or
  // hid counts here.
  const bool visited = visitedObject && visitedObject->activeSelf();
  const bool paper = social_links::CallOr(social_links::Hooks().paperFlag, false,
                                          social_links::PaperTutorialType::Friend);
  // The flag calls for attention when someone has visited or the paper hook answers false. At
  // level 3 with no visit and a true answer it stays hidden.
  Show(flagObject, bus && (visited || !paper));
}

void FriendManager::StartCheck() {
  // The same request as the full window, but without PostGetStamp. A failed or unreadable answer
  // leaves the visited mark as it is.
  if (Tutorial() <= 20) return;
  Post(
      URL::OpenFriend(), {PostDeviceId, Global::deviceId},
      [this](const std::optional<FriendInfoJson>& reply) {
        if (reply) Show(visitedObject, reply->visitedFlag == 1);
      },
      [] {});
}

void FriendManager::OpenFriendWindow() {
  if (Tutorial() <= 20) return;
  if (!CheckFriendLevel()) {
    if (notEnoughLevelWindow) notEnoughLevelWindow->Open();
    return;
  }
  // The level is checked before this flag is set, so a refused attempt cannot block later ones.
  if (openFriendWindow) return;
  openFriendWindow = true;
  Post(
      URL::OpenFriend(), {PostDeviceId, Global::deviceId, PostGetStamp, "1"},
      [this](const std::optional<FriendInfoJson>& reply) { ApplyFriendWindow(reply); },
      [this] { openFriendWindow = false; });
}

void FriendManager::ApplyFriendWindow(const std::optional<FriendInfoJson>& reply) {
  // Unlike a failed request, an unreadable reply still opens the window, with 0 points and no
  // visited mark.
  openFriendWindow = false;
  if (reply) {
    Show(visitedObject, reply->visitedFlag == 1);
    SetFriendPoint(reply->friendPoint);
    if (reply->receiveReward > 0) {
      if (stampRewardLabel) stampRewardLabel->set_text("x" + std::to_string(reply->receiveReward));
      if (stampRewardWindow) stampRewardWindow->Open();
    }
  } else {
    Show(visitedObject, false);
    SetFriendPoint(0);
  }
  if (friendWindow) friendWindow->Open();
  social_links::CallIf(social_links::Hooks().openPaperTutorial,
                       social_links::PaperTutorialType::Friend);
  Show(popularityFlag, activePopularityFlag());
  // A missing key counts as version 0, so the mark shows until a version at least as high as
  // newItemVersion has been stored.
  Show(newItemFlag, platform::PlayerPrefs::GetInt(NewItemVersionKey, 0) < newItemVersion);
}

void FriendManager::SetFriendPoint(int point) {
  for (auto& label : friendPointNumList)
    if (label) label->set_text(std::to_string(point));
}

void FriendManager::FillList(std::vector<engine::Ref<MyListItem>>& list, MyListItem* base,
                             float spacing,
                             const std::vector<std::optional<FriendInfoDto>>& entries,
                             bool addButtons) {
  // Old rows go even when there is no template, so the list never keeps entries from an earlier
  // reply.
  Destroy(list);
  if (!base) return;
  const engine::Transform& t = base->transform();
  for (size_t i = 0; i < entries.size(); ++i) {
    // Positions follow the index in the reply and not the number of rows made. With the second of
    // three entries empty, the third still sits two spacings below the template.
    if (!entries[i]) continue;  // its slot stays free
    // The template is active only while it is copied, and hidden again before the row is placed.
    base->gameObject()->SetActive(true);
    MyListItem* row = engine::Instantiate(base, t.parent());
    base->gameObject()->SetActive(false);
    row->transform().set_localPosition(t.localPosition() -
                                       engine::Vector3{0, spacing * float(i), 0});
    row->transform().set_localScale(t.localScale());
    row->transform().set_localRotation(t.localRotation());
    row->Init(this, *entries[i]);
    // The add icon appears for people who are not yet friends. Without addButtons it stays as the
    // template has it.
    if (addButtons) row->SetAddIcon(entries[i]->isFriend != 1);
    row->gameObject()->SetActive(true);
    list.emplace_back(row);
  }
  // Needed when the loop made no row, since the template may have been visible until now.
  base->gameObject()->SetActive(false);
}

void FriendManager::OpenMyList() {
  // This flag is shared by the friend list, recommendations, search and history, so only one of
  // them can be loading at a time.
  if (openWindow) return;
  openWindow = true;
  Post(
      URL::GetFriendList(), {PostDeviceId, Global::deviceId},
      [this](const std::optional<FriendInfoJson>& reply) { ApplyMyList(reply); },
      [this] { openWindow = false; });
}

void FriendManager::ApplyMyList(const std::optional<FriendInfoJson>& reply) {
  openWindow = false;
  if (!reply) return;
  // Emptied first, so a player without friends sees no count at all. With 3 rows and a limit of 30
  // the label reads "3/30".
  if (myListNum) myListNum->set_text("");
  FillList(myListItemList, myListItemBase.get(), MyListDiffPosY, reply->friendInfo, false);
  if (!reply->friendInfo.empty()) {
    maxNum = reply->int1;
    if (myListNum)
      myListNum->set_text(std::to_string(myListItemList.size()) + "/" + std::to_string(maxNum));
  }
  if (myListWindow) myListWindow->Open();
}

void FriendManager::OpenRecommend() {
  if (openWindow) return;
  openWindow = true;
  Post(
      URL::GetRecommendedFriend(), {PostDeviceId, Global::deviceId},
      [this](const std::optional<FriendInfoJson>& reply) {
        ApplyList(WindowType::Recommend, reply);
      },
      [this] { openWindow = false; });
}

void FriendManager::Search() {
  // An empty field sends no request.
  if (input && !input->value().empty()) OpenSearch(input->value());
}

void FriendManager::OpenSearch(const std::string& friendName) {
  if (openWindow) return;
  openWindow = true;
  Post(
      URL::SearchFriend(), {PostDeviceId, Global::deviceId, PostFriendName, friendName},
      [this](const std::optional<FriendInfoJson>& reply) { ApplyList(WindowType::Search, reply); },
      [this] { openWindow = false; });
}

void FriendManager::OpenHistory() {
  if (openWindow) return;
  openWindow = true;
  Post(
      URL::GetVisitedHistory(), {PostDeviceId, Global::deviceId},
      [this](const std::optional<FriendInfoJson>& reply) { ApplyList(WindowType::History, reply); },
      [this] { openWindow = false; });
}

void FriendManager::ApplyList(WindowType type, const std::optional<FriendInfoJson>& reply) {
  // Cleared before the reply is tested, so an unreadable answer does not keep the lists from
  // opening again.
  openWindow = false;
  if (!reply) return;
  switch (type) {
    case WindowType::Recommend:
      FillList(recommendItemList, recommendItemBase.get(), RecommendDiffPosY, reply->friendInfo,
               false);
      if (recommendWindow) recommendWindow->Open();
      break;
    case WindowType::Search:
      FillList(searchItemList, searchItemBase.get(), SearchDiffPosY, reply->friendInfo, false);
      if (searchWindow) searchWindow->Open();
      break;
    case WindowType::History:
      // Of the lists filled here, only the history asks for add icons.
      FillList(historyItemList, historyItemBase.get(), HistoryDiffPosY, reply->friendInfo, true);
      if (historyWindow) historyWindow->Open();
      break;
    // Letters are filled and marked by ApplyLetter; the callers of this method pass the other
    // three types.
    case WindowType::Letter:
      break;
  }
  // GetList uses this to find the rows that need changing after a friend is added.
  windowType = type;
}

void FriendManager::OpenLetter() {
  // Letters have their own busy flag, so another list that is loading does not block them.
  if (letterConnect) return;
  letterConnect = true;
  Post(
      URL::CheckVisitedUser(), {PostDeviceId, Global::deviceId},
      [this](const std::optional<FriendInfoJson>& reply) { ApplyLetter(reply); },
      [this] { letterConnect = false; });
}

void FriendManager::ApplyLetter(const std::optional<FriendInfoJson>& reply) {
  letterConnect = false;
  // Old letters are removed even if the new reply cannot be read.
  Destroy(letterItemList);
  if (reply) {
    SetFriendPoint(reply->int1);
    if (addFriendPointLabel) addFriendPointLabel->set_text("x" + std::to_string(reply->int2));
    if (!reply->friendInfo.empty()) {
      if (letterPanel) {
        // Scrolling moves the panel and its clip area against each other, so both must return to
        // zero for the first letter to be in view.
        letterPanel->transform().set_localPosition({0, 0, 0});
        if (auto* panel = letterPanel->GetComponent<engine::ui::Panel>())
          panel->clipOffset = {0, 0};
      }
      // Dragging is allowed from the third letter on; up to two leave it off.
      if (letterScrollView) letterScrollView->set_enabled(reply->friendInfo.size() > 2);
    }
    FillList(letterItemList, letterItemBase.get(), LetterItemDiffPosY, reply->friendInfo, true);
    if (letterWindow) letterWindow->Open();
    windowType = WindowType::Letter;
  }
  // FillList hides the template itself, but it is not reached when there is no reply.
  if (letterItemBase) letterItemBase->gameObject()->SetActive(false);
  // Asking for the letters clears the visited mark, whether or not the reply could be read.
  Show(visitedObject, false);
}

// Returns the member list itself, so callers change the rows on screen. The player's own friend
// list is not among the choices, because its rows are filled without add icons.
std::vector<engine::Ref<MyListItem>>* FriendManager::GetList() {
  switch (windowType) {
    case WindowType::Search:
      return &searchItemList;
    case WindowType::History:
      return &historyItemList;
    case WindowType::Recommend:
      return &recommendItemList;
    case WindowType::Letter:
      return &letterItemList;
  }
  return nullptr;
}

void FriendManager::OpenCancleMyList(const FriendInfoDto& entry) {
  // Nothing is sent yet; the entry waits here until DeleteFriend is called.
  currentDeleteFriend = entry;
  if (cancelMyListWindow) cancelMyListWindow->Open();
}

void FriendManager::DeleteFriend() {
  // Removal uses the same address as adding, with the add flag set to 0. Without a chosen entry,
  // or while a removal is running, nothing happens.
  if (!currentDeleteFriend || deleteFriend) return;
  deleteFriend = true;
  Post(
      URL::AddFriend(),
      {PostDeviceId, Global::deviceId, PostFriendId, std::to_string(currentDeleteFriend->friendId),
       PostAddFlag, "0"},
      [this](const std::optional<FriendInfoJson>&) { ApplyDelete(); },
      [this] { deleteFriend = false; });
}

void FriendManager::ApplyDelete() {
  deleteFriend = false;
  if (cancelMyListWindow) cancelMyListWindow->Close();
  if (!currentDeleteFriend) return;
  const int id = currentDeleteFriend->friendId;
  std::vector<engine::Ref<MyListItem>> kept;
  for (auto& row : myListItemList) {
    if (!row) continue;
    if (row->friendInfoDto && row->friendInfoDto->friendId == id) {
      engine::Destroy(row->gameObject());
      continue;
    }
    // Remaining rows close the gap, each taking the slot given by the number of rows kept so far.
    // If the second of three is removed, the third moves up to slot 1.
    if (myListItemBase)
      row->transform().set_localPosition(myListItemBase->transform().localPosition() -
                                         engine::Vector3{0, MyListDiffPosY * kept.size(), 0});
    kept.push_back(row);
  }
  myListItemList = kept;
  // The limit comes from the last non-empty friend list; only the number of rows is counted anew.
  if (myListNum)
    myListNum->set_text(std::to_string(myListItemList.size()) + "/" + std::to_string(maxNum));
  currentDeleteFriend.reset();
}

void FriendManager::SetAddFriend(const std::optional<FriendInfoDto>& entry) {
  // The busy test comes before the entry is stored, so a second press cannot replace the one being
  // added.
  if (!entry || addFriend) return;
  currentAddFriend = entry;
  AddFriend(entry->friendId);
}

void FriendManager::AddFriend(int friendId) {
  if (addFriend) return;
  addFriend = true;
  // Remembered for the reply handler, which looks up rows by this id. The busy flag keeps it from
  // changing until the answer is in.
  friendIdWork = friendId;
  Post(
      URL::AddFriend(),
      {PostDeviceId, Global::deviceId, PostFriendId, std::to_string(friendId), PostAddFlag, "1"},
      [this](const std::optional<FriendInfoJson>& reply) { ApplyAddFriend(reply); },
      [this] { addFriend = false; });
}

void FriendManager::ApplyAddFriend(const std::optional<FriendInfoJson>& reply) {
  addFriend = false;
  // A readable answer other than 1 means the friend was not added: the window explains it and the
  // add icons stay for another try.
  if (reply && reply->int1 != 1) {
    if (overFriendWindow) overFriendWindow->Open();
    return;
  }
  // Only the list applied last is updated, and each row with this id loses its icon, since one
  // person may appear several times.
  if (auto* list = GetList())
    for (auto& row : *list)
      if (row && row->friendInfoDto && row->friendInfoDto->friendId == friendIdWork)
        row->SetAddIcon(false);
  currentAddFriend.reset();
  // When the new friend is the one PostManager currently holds, its own friend mark must follow.
  if (friendIdWork == PostManager::UserId()) PostManager::IsFriend() = true;
}

const engine::MethodTable* FriendManager::GetMethods() const {
  using F = FriendManager;
  // Built once and added to the base class's table. The name AddFriend leads to AddFriendVisited,
  // because the overload used by the rows needs an id that a button call does not supply.
  static const engine::MethodTable table(
      Behaviour::GetMethods(), {
                                   engine::Method("OpenFriendWindow", &F::OpenFriendWindow),
                                   engine::Method("OpenMyList", &F::OpenMyList),
                                   engine::Method("OpenRecommend", &F::OpenRecommend),
                                   engine::Method("OpenLetter", &F::OpenLetter),
                                   engine::Method("OpenHistory", &F::OpenHistory),
                                   engine::Method("Search", &F::Search),
                                   engine::Method("DeleteFriend", &F::DeleteFriend),
                                   engine::Method("AddFriend", &F::AddFriendVisited),
                                   engine::Method("OpenPopularity", &F::OpenPopularity),
                                   engine::Method("OpenFriendShop", &F::OpenFriendShop),
                                   engine::Method("BuyFriendItem", &F::BuyFriendItem),
                                   engine::Method("OpenStampList", &F::OpenStampList),
                                   engine::Method("OpenClearPopularity", &F::OpenClearPopularity),
                                   engine::Method("ClearPopularity", &F::ClearPopularity),
                               });
  return &table;
}

// ---- MyListItem

void MyListItem::Init(FriendManager* manager, const friend_records::FriendInfoDto& entry) {
  friendManager = manager;
  friendInfoDto = entry;
  // An icon id of 0 or less leaves the template's sprite in place.
  if (animalIcon && entry.iconId > 0)
    animalIcon->set_spriteName(CatManager::GetImageNameNGUI(entry.iconId));
  if (userName) userName->set_text(entry.GetFriendName());
  if (unvisitedLabel) unvisitedLabel->gameObject()->SetActive(entry.isVisit != 1);
}

void MyListItem::Visit() {
  if (!friendInfoDto) return;
  // The window to reopen is recorded before the visit is started.
  PostManager::SetAutoOpen(PostManager::WindowType::Friend);
  PostManager::VisitFromUserId(friendInfoDto->friendId);
}

void MyListItem::DeleteFriend() {
  if (friendManager && friendInfoDto) friendManager->OpenCancleMyList(*friendInfoDto);
}

void MyListItem::AddFriend() {
  // The entry may be empty; SetAddFriend turns that down, so no test is needed here.
  if (friendManager) friendManager->SetAddFriend(friendInfoDto);
}

void MyListItem::SetAddIcon(bool disp) {
  if (addIcon) addIcon->SetActive(disp);
}

const engine::MethodTable* MyListItem::GetMethods() const {
  static const engine::MethodTable table(
      Behaviour::GetMethods(), {
                                   engine::Method("Visit", &MyListItem::Visit),
                                   engine::Method("DeleteFriend", &MyListItem::DeleteFriend),
                                   engine::Method("AddFriend", &MyListItem::AddFriend),
                               });
  return &table;
}
