// The friend window's received stamps: the list, befriending a sender and
// answering one.

#include "framework/global.h"
#include "net/url.h"
#include "net/velkor_json_manager.h"
#include "social/friend_manager.h"
#include "social/send_stamp_manager.h"
#include "social/stamp_list_item.h"

// openWindow marks a request under way and is set before it is sent, so a second press does
// nothing until ApplyStampList or the failure callback clears it.
void FriendManager::OpenStampList() {
  if (openWindow) return;
  openWindow = true;
  // Both callbacks run after this method has returned, so they test this reference before they
  // touch the manager.
  engine::Ref<FriendManager> self(this);
  Velkor::JsonManager::Create(
      URL::GetStampData(),
      [self](Velkor::JsonOperation& op) {
        if (!self) return;
        auto reply = op.GetJson<friend_records::StampDataJo>();
        self->ApplyStampList(reply ? std::optional(*reply) : std::nullopt);
      },
      [self](Velkor::JsonOperation&) {
        if (self) self->openWindow = false;
      },
      nullptr, {PostDeviceId, Global::deviceId})
      ->Start();
}

void FriendManager::ApplyStampList(const std::optional<friend_records::StampDataJo>& reply) {
  openWindow = false;
  if (!reply) return;
  stampDataJo = reply;
  size_t used = 0;
  if (stampListItemBase) {
    // The template is shown while rows are cloned from it and hidden again below, so it does not
    // stand in the list as a row.
    stampListItemBase->gameObject()->SetActive(true);
    for (const auto& entry : reply->stampData) {
      if (!entry) continue;
      // Rows of earlier lists are reused and cloned only when short: five stamps and then two
      // reuse rows 0 and 1, and the loop below hides rows 2 to 4.
      if (used == stampListItemList.size())
        stampListItemList.emplace_back(
            engine::Instantiate(stampListItemBase.get(), stampListItemBase->transform().parent()));
      StampListItem* row = stampListItemList[used].get();
      if (!row) continue;
      row->friendManager = this;
      row->Initialize(*entry, reply->now);
      row->gameObject()->SetActive(true);
      ++used;
    }
    for (size_t i = used; i < stampListItemList.size(); ++i)
      if (stampListItemList[i]) stampListItemList[i]->gameObject()->SetActive(false);
    stampListItemBase->gameObject()->SetActive(false);
  }
  if (stampItemGrid) stampItemGrid->Reposition();
  if (noStampObject) noStampObject->SetActive(used == 0);
  if (stampListWindow) stampListWindow->Open();
}

void FriendManager::AddStampFriend(int friendId) {
  if (addFriend) return;
  addFriend = true;
  friendIdWork = friendId;
  Post(
      URL::AddFriend(),
      {PostDeviceId, Global::deviceId, PostFriendId, std::to_string(friendId), PostAddFlag, "1"},
      [this](const std::optional<FriendInfoJson>& reply) { ApplyAddStampFriend(reply); },
      [this] { addFriend = false; });
}

void FriendManager::ApplyAddStampFriend(const std::optional<FriendInfoJson>& reply) {
  addFriend = false;
  if (reply && reply->int1 != 1) {
    if (overFriendWindow) overFriendWindow->Open();
    return;
  }
  // One sender may have several stamps in the list, so the search goes on after the first match
  // and every row of that sender loses its add button.
  for (auto& row : stampListItemList)
    if (row && row->stampDataDto && row->stampDataDto->sendUserId == friendIdWork)
      row->SetAddButton(false);
}

void FriendManager::ReplyStamp(int friendId, const std::string& name) {
  friendIdWork = friendId;
  engine::Ref<FriendManager> self(this);
  if (sendStampManager)
    sendStampManager->OpenStampSend(friendId, name, [self](bool reward, int point) {
      if (self) self->FinishSendReply(reward, point);
    });
}

// The two settings differ in reach: the reward setting goes to each row that holds data, while the
// reply button goes only from rows whose sender is friendIdWork, the id ReplyStamp stored before
// opening the send window.
void FriendManager::FinishSendReply(bool replyReward, int currentPoint) {
  SetFriendPoint(currentPoint);
  for (auto& row : stampListItemList) {
    if (!row || !row->stampDataDto) continue;
    row->SetReplyReward(replyReward);
    if (row->stampDataDto->sendUserId == friendIdWork) row->SetReplyButton(false);
  }
}
