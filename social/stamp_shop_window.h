#pragma once
// StampShopWindow: the stamp shop, and the stamp catalogue as a shared
// cache of the last "/Friend/GetStampShop" or "/Friend/BuyStampShop" reply
// with the look-ups the sending window uses. The cache is dropped when the
// house starts, after a friend-shop purchase, a vote and a sent stamp, so the
// next opening loads again. Coins and diamonds are checked and charged here;
// friend coins only by the server.
//
//   stampShop->Open();                          // loads when there is no cache
//   auto list = StampShopWindow::GetDefaultStampDto();

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/sprite_widget.h"
#include "shell/message_window.h"
#include "social/friend_records.h"

class BuyDiamondWindow;
class StampItem;

class StampShopWindow : public engine::Behaviour {
 public:
  using StampDto = friend_records::StampDto;
  using StampShopDto = friend_records::StampShopDto;
  using StampShopJson = friend_records::StampShopJson;

  static std::shared_ptr<StampShopJson>& StampShopData();

  // The catalogue stamp of that id, or none (none without a cache).
  static std::optional<StampDto> GetStampDto(int id);
  // For each id in order, every catalogue stamp with that id.
  static std::vector<StampDto> GetStampDto(const std::vector<int>& ids);
  // The stamps every player owns, in catalogue order.
  static std::vector<StampDto> GetDefaultStampDto();
  static std::optional<StampShopDto> GetStampShopDto(int id);
  // The comma-separated parts that read as integers.
  static std::vector<int> ConvertToIntList(const std::string& text);
  // The picture's resource name.
  static std::string StampPath(int id) { return "Stamp/Stamp_" + std::to_string(id); }
  // The stamp's picture object, or none.
  static engine::GameObject* LoadStampObject(int id);

  static constexpr int newItemVersion = 2;
  static constexpr const char* CurrentItemVersionKey = "StampShopWindow.CurrentItemVersionKey";
  static constexpr const char* PostDeviceId = "deviceId";
  static constexpr const char* PostMstShopId = "mstShopId";

  // ---- scene data
  engine::Ref<MessageWindow> listWindow, confirmWindow, buyFailureWindow;
  engine::Ref<engine::ui::Label> coinLabel, diamondLabel, friendCoinLabel, moneyLabel;
  engine::Ref<StampItem> stampItemBase;
  engine::Ref<engine::ui::Grid> scrollGrid;
  std::vector<engine::Ref<engine::GameObject>> noticeObjects;
  engine::Ref<engine::ui::SpriteWidget> moneyTypeSprite;
  engine::Ref<engine::GameObject> stampParent, animationObject;

  // ---- working state
  std::vector<engine::Ref<StampItem>> stampItemList;
  std::function<void()> buyResult;
  std::optional<StampShopDto> currentStampShop;
  bool isConnect = false;

  static int CurrentItemVersion();
  void Open();
  void Open(std::function<void()> afterBuy);
  void ClickStampItem(int shopId);
  void ClickBuyButton();
  void CreateList();
  void SetNoticeObject();
  // Reply steps.
  void ApplyLoad(const std::shared_ptr<StampShopJson>& reply);
  void ApplyBuy(const std::shared_ptr<StampShopJson>& reply);

  void Start() override { SetNoticeObject(); }
  const engine::MethodTable* GetMethods() const override;
};
