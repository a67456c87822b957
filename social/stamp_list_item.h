#pragma once
// StampListItem: one received stamp in the friend window's list: the
// sender, the stamp, its age, and buttons to visit, befriend or answer.
//
//   row->Initialize(entry, now);

#include <optional>
#include <string>

#include "engine/core/clock.h"
#include "engine/core/game_object.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite_widget.h"
#include "social/friend_records.h"

class FriendManager;

class StampListItem : public engine::Behaviour {
 public:
  engine::Ref<FriendManager> friendManager;
  engine::Ref<engine::ui::Label> timeLabel, nameLabel;
  engine::Ref<engine::ui::SpriteWidget> iconSprite;
  engine::Ref<engine::GameObject> addButtonObject, noVisitObject, stampParent, replyButton,
      replyReward;
  std::optional<friend_records::StampDataDto> stampDataDto;
  int stampId = 0;

  void Initialize(const friend_records::StampDataDto& entry, const std::string& now);
  void ClickVisit();
  void AddFriend();
  void ClickReply();
  void SetAddButton(bool on);
  void SetReplyButton(bool on);
  void SetReplyReward(bool on);
  // The age of a stamp sent at `sent`, seen at `now`, as the row shows it.
  static std::string AgeText(const std::string& sent, const std::string& now);
  // The clone's own parts, not the template's.
  void OnCloned(const engine::CloneMap& map) override {
    timeLabel = map.Map(timeLabel);
    nameLabel = map.Map(nameLabel);
    iconSprite = map.Map(iconSprite);
    addButtonObject = map.Map(addButtonObject);
    noVisitObject = map.Map(noVisitObject);
    stampParent = map.Map(stampParent);
    replyButton = map.Map(replyButton);
    replyReward = map.Map(replyReward);
  }
  const engine::MethodTable* GetMethods() const override;
};
