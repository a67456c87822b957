#pragma once
// InviteManager: the invite window. It loads the rewards that growing
// numbers of successful invitations earn (rows 80 apart, a meter of the
// invitations so far), lets a new player enter another's code once, and
// closes the code window 2 s after an accepted code. InviteRewardIndex is
// one reward row; InviteShareButton shares the invite text.
//
//   invite->SubmitInviteCode("ABC123");

#include <optional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite_widget.h"
#include "engine/ui/text_input.h"
#include "platform/members.h"
#include "shell/message_window.h"

class InviteRewardIndex : public engine::Behaviour {
 public:
  engine::Ref<engine::ui::Label> getCountLabel, getRankLabel, itemNameLabel, clearLabel;
  engine::Ref<engine::ui::SpriteWidget> icon;
  void OnCloned(const engine::CloneMap& map) override;
};

class InviteManager : public engine::Behaviour {
 public:
  struct RewardList {
    int id = 0, invite_needed_num = 0, present_cat_id = 0, present_id = 0, present_volume = 0;
    std::string description, description_en;
    static constexpr auto Members() {
      using R = RewardList;
      return platform::MemberList(platform::Member("id", &R::id),
                                  platform::Member("invite_needed_num", &R::invite_needed_num),
                                  platform::Member("present_cat_id", &R::present_cat_id),
                                  platform::Member("present_id", &R::present_id),
                                  platform::Member("present_volume", &R::present_volume),
                                  platform::Member("description", &R::description),
                                  platform::Member("description_en", &R::description_en));
    }
  };
  struct LoadRewardList {
    int invite_num = 0;
    std::vector<std::optional<RewardList>> reward_list;
    static constexpr auto Members() {
      return platform::MemberList(platform::Member("invite_num", &LoadRewardList::invite_num),
                                  platform::Member("reward_list", &LoadRewardList::reward_list));
    }
  };
  // A refusal's code; absent from a reply that is no answer at all.
  struct ErrorCode {
    std::optional<int> error_code;
    static constexpr auto Members() {
      return platform::MemberList(platform::Member("error_code", &ErrorCode::error_code));
    }
  };

  static constexpr float BackgroundHeightOriginal = 620;
  static constexpr float BackgroundHeight = 540;
  static constexpr float MessageWindowPosYOriginal = 0;
  static constexpr float MessageWindowPosY = -40;
  static constexpr float CloseTime = 2.0f;
  static constexpr float IndexOffsetY = -80.0f;

  // ---- scene data
  engine::Ref<engine::ui::TextInput> input;
  engine::Ref<MessageWindow> messageWindow, inviteRewardWindow;
  engine::Ref<engine::ui::Label> titleText, defaultText, errorLabel, inviteNumLabel,
      inviteDescriptionLabel;
  engine::Ref<engine::GameObject> inviteButton, offsetPosY, draggablePanel;
  engine::Ref<engine::ui::Widget> backGround;
  engine::Ref<engine::ui::SpriteWidget> inviteMeter;
  engine::Ref<InviteRewardIndex> rewardIndexBase;

  // ---- working state
  std::optional<LoadRewardList> loadRewardList;
  std::vector<engine::Ref<InviteRewardIndex>> rewardList;
  int maxInviteNum = 0;
  bool access = false, inputOkFlag = false;
  float closeCount = 0;

  void LoadInviteReward();
  void OpenInviteCodeWindow();
  void SubmitInviteOkButton();
  void SubmitInviteCode(const std::string& inviteCode);
  void OpenRewardWindow();

  // The replies (none: the request failed or did not read).
  void LoadInviteRewardSuccess(const std::optional<LoadRewardList>& reply);
  void LoadInviteRewardFailure() {}
  void SubmitInviteCodeSuccess(const std::optional<ErrorCode>& reply);
  void SubmitInviteCodeFailure() { access = false; }
  // Fills the rows from the kept reply.
  void SetRewardList();

  void Start() override { LoadInviteReward(); }
  void Update() override;
  const engine::MethodTable* GetMethods() const override;
};

// Shares the invite text with the registered id, without a picture.
class InviteShareButton : public engine::Behaviour {
 public:
  static constexpr const char* iOSURL = "";
  static constexpr const char* tag = "#pelorin_game";
  static std::string AndroidURL();
  // The whole text; empty without a record or registered id.
  static std::string Text();
  void OnClick();
  const engine::MethodTable* GetMethods() const override;
};
