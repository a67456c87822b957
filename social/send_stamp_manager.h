#pragma once
// SendStampManager: the stamp sending window. It lists the stamps the
// player may send (the default ones, then the bought ones), previews the one
// chosen and sends it to a visited town's owner or, from the received list,
// back to a sender.
//
//   sendStamp->ClickHeaderStampButton();     // the visit header's stamp button

#include <functional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/sprite_widget.h"
#include "shell/message_window.h"
#include "social/friend_records.h"

class StampItem;
class StampShopWindow;

class SendStampManager : public engine::Behaviour {
 public:
  static constexpr const char* PostDeviceId = "deviceId";
  static constexpr const char* PostFriendId = "friendId";
  static constexpr const char* PostStampId = "stampId";

  // ---- scene data
  engine::Ref<MessageWindow> sendStampWindow, stampRewardWindow;
  engine::Ref<engine::ui::Label> receiveUserLabel, sendUserLabel, stampRewardLabel;
  engine::Ref<engine::ui::SpriteWidget> favoriteIcon;
  engine::Ref<StampItem> stampItemBase;
  engine::Ref<engine::ui::Grid> scrollGrid;
  engine::Ref<engine::GameObject> stampParent;
  engine::Ref<StampShopWindow> stampShopWindow;

  // ---- working state
  std::vector<engine::Ref<StampItem>> stampItemList;
  int currentStamp = 0;
  bool isOpenCompleteSendStamp = false;
  int replyUserId = 0;
  std::function<void(bool, int)> finishSendAction;
  bool isConnect = false;

  void OpenStampSend(int friendId, const std::string& friendName,
                     std::function<void(bool, int)> finish);
  void ClickHeaderStampButton();
  void OpenStampSend();
  void CreateStampList();
  void ClickStampItem(int stampId);
  void OpenCompleteSendStamp();
  void SendStamp();
  void ClickStampShopButton();
  // Reply step of a send.
  void ApplySend(const std::optional<friend_records::FriendInfoJson>& reply);

  const engine::MethodTable* GetMethods() const override;

 private:
  void ShowPreview();
};
