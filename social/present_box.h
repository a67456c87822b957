#pragma once
// The present box: presents waiting for the player, each with a receive
// button, and the history of those received, in two tabs.
//
//   box->ClickOpenButton();   // opens on the waiting tab
//   row->OnClick();           // takes the present, then grants it

#include <optional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/sprite_widget.h"
#include "net/json_manager.h"
#include "platform/members.h"
#include "shell/message_window.h"

class GiftIndex;

class GiftWinodw : public engine::Behaviour {
 public:
  struct Data {
    struct Present {
      int id = 0, userId = 0, senderId = 0, presentType = 0, elementId = 0, elementVolume = 0,
          isPending = 0;
      std::string insertDatetime, presentGetTime, userMessage;
      static constexpr auto Members() {
        using P = Present;
        using platform::Member;
        return platform::MemberList(
            Member("id", &P::id), Member("userId", &P::userId), Member("senderId", &P::senderId),
            Member("presentType", &P::presentType), Member("elementId", &P::elementId),
            Member("elementVolume", &P::elementVolume), Member("isPending", &P::isPending),
            Member("insertDatetime", &P::insertDatetime),
            Member("presentGetTime", &P::presentGetTime), Member("userMessage", &P::userMessage));
      }
    };
    int page_max = 0;
    std::vector<Present> present_list;
    static constexpr auto Members() {
      using platform::Member;
      return platform::MemberList(Member("page_max", &Data::page_max),
                                  Member("present_list", &Data::present_list));
    }
  };

  static constexpr float IndexDistance = 105;
  static constexpr const char* IconActiveKey = "plesentIconActive";

  // ---- scene data
  engine::Ref<GiftIndex> giftIndexBase;
  engine::Ref<engine::ui::ScrollView> scrollView;
  engine::Ref<engine::ui::Widget> listTabSprite, historyTabSprite;
  engine::Ref<engine::ui::Label> listTabLabel, historyTabLabel;
  engine::Ref<MessageWindow> messageWindow;

  // ---- working state
  std::vector<engine::Ref<GiftIndex>> indexList, indexHistoryList;
  bool historyFlag = true;  // so that the first list request runs
  engine::Vector3 defaultPos{};
  engine::Vector2 defaultClipOffset{};

  void ClickOpenButton();
  void GetList();
  void GetHistory();
  // A list reply read (none: nothing to show).
  void ApplyList(const std::optional<Data>& reply);
  void ApplyHistory(const std::optional<Data>& reply);

  void Start() override;
  const engine::MethodTable* GetMethods() const override;

 private:
  // Current tab white, the other grey.
  void SetTabColors();
  void ResetPanel();
  void BuildRows(const std::optional<Data>& reply, std::vector<engine::Ref<GiftIndex>>& rows);
  void Post(const std::string& url, void (GiftWinodw::*apply)(const std::optional<Data>&));
};

// One present of either tab.
class GiftIndex : public engine::Behaviour {
 public:
  int id = 0, presentType = 0, elementId = 0, elementVolume = 0;
  bool getFlag = false, isConnect = false;
  engine::Ref<engine::ui::Label> messageLabel, insertTimeLabel, getTimeLabel, numLabel;
  engine::Ref<engine::ui::SpriteWidget> icon;
  engine::Ref<engine::ui::Widget> background;
  engine::Ref<engine::GameObject> button;  // its child label is the caption

  void Init(const GiftWinodw::Data::Present& present);
  void OnClick();
  // Shown as received: greyed, without its button.
  void Hide();
  // The receive request's success: the grant, then the grey row.
  void Receive();

  void Start() override;
  void OnCloned(const engine::CloneMap& map) override {
    messageLabel = map.Map(messageLabel);
    insertTimeLabel = map.Map(insertTimeLabel);
    getTimeLabel = map.Map(getTimeLabel);
    numLabel = map.Map(numLabel);
    icon = map.Map(icon);
    background = map.Map(background);
    button = map.Map(button);
  }
  const engine::MethodTable* GetMethods() const override;
};

// The present box's scene data in the house (present_box_scene.cpp).
void BuildPresentBox(engine::GameObject* uiRoot);
