#pragma once
// VisitHeader: the bar over a visited town. It names the owner, leads home,
// offers the friend request and the stamp, shows the rewards still waiting,
// and runs the vote mode in which the visitor votes for one floor.
//
//   header->ReturnMyHome();     // its return button

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/label.h"
#include "engine/ui/tweener.h"
#include "shell/message_window.h"
#include "social/friend_manager.h"

class VisitHeader : public engine::Behaviour {
 public:
  static constexpr const char* PostDeviceId = "deviceId";
  static constexpr const char* PostFriendId = "friendId";
  static constexpr const char* PostFloorId = "floorId";

  // ---- scene data
  std::vector<engine::Ref<engine::ui::Label>> visitUserNameLabels;
  engine::Ref<engine::GameObject> addFriendButton, evaluationButton, evaluationReward, stampButton,
      stampReward;
  std::vector<engine::Ref<engine::ui::Tweener>> tweens;
  engine::Ref<MessageWindow> popularityWindow, finishVoteWindow;
  std::vector<engine::Ref<PopularityFloorItem>> popularityFloorItems;
  engine::Ref<engine::ui::Label> voteRewardLabel;
  engine::Ref<engine::GameObject> stampShopWindow;  // receives "Open"

  // ---- working state
  int voteFloorId = 0;
  bool isConnect = false;

  void ReturnMyHome();
  void ChangeVoteMode();
  void SelectVoteFloor(int floorId);
  void VoteFloor();
  void OpenStampShop();
  // The vote's accepted reply.
  void ApplyVote();

  void Start() override;
  void Update() override;
  const engine::MethodTable* GetMethods() const override;
};
