/*
 * Fills one row of the received-stamp list from a record and turns the row's clicks into calls on
 * the friend and visit code. Initialize keeps its own copy of the record, and the click handlers
 * take the sender from that copy, so a click on a row without a record does nothing. The labels,
 * icon and buttons are optional, and one that is not wired is skipped.
 */
#include "social/stamp_list_item.h"

#include "framework/reply_date_time.h"
#include "shell/localization_custom.h"
#include "social/friend_manager.h"
#include "social/stamp_item.h"
#include "social/visit_flags.h"
#include "state/cage_cats.h"

namespace {
std::string Body(const char* key) {
  return LocalizationCustom::Get(key, LocalizationCustom::LocalizeType::Normal);
}
}  // namespace

// Only the largest whole unit is shown, rounded down: 3 h 20 min is 12000 s, and 12000 / 3600
// gives 3. If either time can't be parsed the age counts as zero, and a zero, negative or
// under-a-minute age reads as 1 with the minutes text.
std::string StampListItem::AgeText(const std::string& sent, const std::string& now) {
  const auto from = ParseReplyDateTime(sent);
  const auto to = ParseReplyDateTime(now);
  const int64_t seconds =
      from && to ? (engine::Clock::TicksFromDate(*to) - engine::Clock::TicksFromDate(*from)) /
                       engine::Clock::kTicksPerSecond
                 : 0;
  constexpr int64_t kHour = 3600, kDay = 24 * kHour;
  if (seconds < kHour) {
    const int64_t minutes = seconds / 60;
    return std::to_string(minutes < 1 ? 1 : minutes) + Body("922");
  }
  if (seconds < kDay) return std::to_string(seconds / kHour) + Body("923");
  // From 99 whole days on the number stays at 99, so 120 days also shows 99.
  if (seconds / kDay >= 99) return Body("926") + "99" + Body("925");
  return std::to_string(seconds / kDay) + Body("924");
}

void StampListItem::Initialize(const friend_records::StampDataDto& entry, const std::string& now) {
  stampDataDto = entry;
  if (nameLabel) nameLabel->set_text(entry.GetFriendName());
  // The picture is cloned only when the stamp differs from the one the row last took, so a reused
  // row keeps its clone.
  if (stampId != entry.GetStampId()) {
    stampId = entry.GetStampId();
    if (!PutStamp(stampParent.get(), stampId)) return;
  }
  if (iconSprite) iconSprite->set_spriteName(CatManager::GetImageNameNGUI(entry.GetIconId()));
  SetAddButton(entry.isFriend != 1);
  if (noVisitObject) noVisitObject->SetActive(entry.isVisit != 1);
  if (timeLabel) timeLabel->set_text(AgeText(entry.insertDatetime, now));
  // A negative reply hides the button, 0 shows it alone, and a positive value shows it with the
  // reward mark.
  SetReplyButton(entry.reply >= 0);
  SetReplyReward(entry.reply > 0);
}

void StampListItem::ClickVisit() {
  if (!stampDataDto) return;
  PostManager::SetAutoOpen(PostManager::WindowType::Friend);
  PostManager::VisitFromUserId(stampDataDto->sendUserId);
}

void StampListItem::AddFriend() {
  if (friendManager && stampDataDto) friendManager->AddStampFriend(stampDataDto->sendUserId);
}

void StampListItem::ClickReply() {
  if (friendManager && stampDataDto)
    friendManager->ReplyStamp(stampDataDto->sendUserId, stampDataDto->GetFriendName());
}

void StampListItem::SetAddButton(bool on) {
  if (addButtonObject) addButtonObject->SetActive(on);
}
void StampListItem::SetReplyButton(bool on) {
  if (replyButton) replyButton->SetActive(on);
}
void StampListItem::SetReplyReward(bool on) {
  if (replyReward) replyReward->SetActive(on);
}

const engine::MethodTable* StampListItem::GetMethods() const {
  using S = StampListItem;
  static const engine::MethodTable table(Behaviour::GetMethods(),
                                         {
                                             engine::Method("ClickVisit", &S::ClickVisit),
                                             engine::Method("AddFriend", &S::AddFriend),
                                             engine::Method("ClickReply", &S::ClickReply),
                                         });
  return &table;
}
