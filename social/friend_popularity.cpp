// The own floors' popularity: votes ranked densely, flags on the best.

#include <algorithm>

#include "framework/global.h"
#include "net/url.h"
#include "net/velkor_json_manager.h"
#include "platform/prefs.h"
#include "social/friend_manager.h"
#include "state/save_data.h"

namespace {
// Without a SaveData instance the list is empty, so each popularity cell is then drawn as not
// open.
std::vector<int> OwnFloors(bool visitMode) {
  SaveData* owner = SaveData::instance();
  return owner ? owner->GetExtensionFloorList(visitMode) : std::vector<int>{};
}
bool Contains(const std::vector<int>& list, int value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}
}  // namespace

// The stored number is the reverse of the flag: a missing key reads as 0, which means on, and 1
// means off. The flag is therefore on until the first popularity reply is applied.
bool FriendManager::activePopularityFlag() const {
  return platform::PlayerPrefs::GetInt(firstPopularityKey, 0) == 0;
}
void FriendManager::activePopularityFlag(bool on) const {
  platform::PlayerPrefs::SetInt(firstPopularityKey, on ? 0 : 1);
}

void FriendManager::OpenPopularity() {
  // openWindow is shared with ClearPopularity, so neither request can start while the other is
  // running. Both callbacks must release it, or the two buttons stay dead.
  if (openWindow) return;
  openWindow = true;
  engine::Ref<FriendManager> self(this);
  Velkor::JsonManager::Create(
      URL::GetVoteData(),
      [self](Velkor::JsonOperation& op) {
        // The reply can arrive after the manager is gone, so the captured Ref is tested before
        // use.
        if (!self) return;
        auto reply = op.GetJson<friend_records::VoteFloorJson>();
        self->ApplyPopularity(reply ? std::optional(*reply) : std::nullopt);
      },
      [self](Velkor::JsonOperation&) {
        if (self) self->openWindow = false;
      },
      nullptr, {PostDeviceId, Global::deviceId})
      ->Start();
}

void FriendManager::ApplyPopularity(const std::optional<friend_records::VoteFloorJson>& reply) {
  openWindow = false;
  activePopularityFlag(false);
  if (popularityFlag) popularityFlag->SetActive(false);
  std::vector<friend_records::VoteFloorDto> votes;
  if (reply) votes = reply->voteFloor;
  // Both the front() test and the ranking below depend on this order, highest count first.
  std::sort(votes.begin(), votes.end(), friend_records::VoteFloorDto::CompareVote);
  // After the sort the front holds the highest count, so 0 there means that no floor has votes. An
  // unreadable reply also ends here, as an empty list.
  if (votes.empty() || votes.front().voteCount <= 0) {
    ResetPopularityFloorItem();
    if (popularityWindow) popularityWindow->Open();
    return;
  }
  const std::vector<int> own = OwnFloors(false);
  // With four or more own floors the second rank is marked too; with up to three only the first
  // is.
  const int maxRank = own.size() > 3 ? 2 : 1;
  for (auto& cell : popularityFloorItems) {
    if (!cell) continue;
    const bool open = Contains(own, cell->floorId);
    int rank = 0;
    if (open) {
      int r = 1;
      for (size_t i = 0; i < votes.size(); ++i) {
        // The rank rises only when the count drops, so ties share a rank and none is skipped:
        // counts 5, 5, 3 give ranks 1, 1, 2. With three own floors the last of these is cut back
        // to 0 below.
        if (i > 0 && votes[i].voteCount < votes[i - 1].voteCount) ++r;
        if (votes[i].floorId == cell->floorId) {
          rank = votes[i].voteCount > 0 ? r : 0;
          break;
        }
      }
      if (rank > maxRank) rank = 0;
    }
    cell->SetInfo(open, rank);
  }
  if (unVoteObject) unVoteObject->SetActive(false);
  if (popularityWindow) popularityWindow->Open();
}

// Serves both a reply without votes and a successful clear: open floors stay open, but every cell
// gets rank 0.
void FriendManager::ResetPopularityFloorItem() {
  const std::vector<int> own = OwnFloors(false);
  for (auto& cell : popularityFloorItems)
    if (cell) cell->SetInfo(Contains(own, cell->floorId), 0);
  if (unVoteObject) unVoteObject->SetActive(true);
}

void FriendManager::OpenClearPopularity() {
  if (clearPopularityWindow) clearPopularityWindow->Open();
}

void FriendManager::ClearPopularity() {
  if (openWindow) return;
  openWindow = true;
  engine::Ref<FriendManager> self(this);
  Velkor::JsonManager::Create(
      URL::ResetVoteFloor(),
      [self](Velkor::JsonOperation&) {
        if (!self) return;
        self->openWindow = false;
        // The cells are reset locally instead of being requested again. After a failure the window
        // stays open and the marks stay as they were.
        self->ResetPopularityFloorItem();
        if (self->clearPopularityWindow) self->clearPopularityWindow->Close();
      },
      [self](Velkor::JsonOperation&) {
        if (self) self->openWindow = false;
      },
      nullptr, {PostDeviceId, Global::deviceId})
      ->Start();
}

void PopularityFloorItem::SetInfo(bool open, int rank) {
  if (selectObject) selectObject->SetActive(rank > 0);
  if (notOpenObject) notOpenObject->SetActive(!open);
  // Rank 0 must not reach the division. Rank 1 gives a full-size flag, rank 2 one of half size.
  if (rank > 0 && flagObject) {
    const float s = 1.0f / float(rank);
    flagObject->transform().set_localScale({s, s, s});
  }
}
