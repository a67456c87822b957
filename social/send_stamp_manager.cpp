/*
 * Runs the sending of a stamp from opening the window to handling the reply. Both ways in set
 * replyUserId and finishSendAction before the shared opening, which fetches the shop data only
 * when the cache held by StampShopWindow is empty. The list and preview follow currentStamp, and
 * SendStamp posts that id for replyUserId. The fetch and the send share the flag isConnect, so
 * neither starts while the other is under way. A successful send drops the cache, which makes the
 * next opening fetch again.
 */
#include "social/send_stamp_manager.h"

#include <algorithm>

#include "framework/global.h"
#include "net/url.h"
#include "net/velkor_json_manager.h"
#include "shell/localization_custom.h"
#include "shop/daily_mission_manager.h"
#include "shop/shop_hooks.h"
#include "social/stamp_item.h"
#include "social/stamp_shop_window.h"
#include "social/visit_flags.h"
#include "state/cage_cats.h"
#include "state/save_data.h"

namespace {
std::string Caption(const char* key) {
  return LocalizationCustom::Get(key, LocalizationCustom::LocalizeType::Normal);
}
}  // namespace

void SendStampManager::OpenStampSend(int friendId, const std::string& friendName,
                                     std::function<void(bool, int)> finish) {
  replyUserId = friendId;
  finishSendAction = std::move(finish);
  if (receiveUserLabel) receiveUserLabel->set_text(Caption("SocialTo") + friendName);
  OpenStampSend();
}

// Clears finishSendAction so that a callback left from an earlier reply to a sender does not run
// for this send. When no town data is loaded, the name comes from a default CityData.
void SendStampManager::ClickHeaderStampButton() {
  replyUserId = PostManager::UserId();
  finishSendAction = nullptr;
  const auto& city = PostManager::FriendCityData();
  if (receiveUserLabel)
    receiveUserLabel->set_text(
        Caption("SocialTo") + (city ? city->GetUserName() : PostManager::CityData{}.GetUserName()));
  OpenStampSend();
}

void SendStampManager::OpenStampSend() {
  SaveData* owner = SaveData::instance();
  if (sendUserLabel)
    sendUserLabel->set_text(Caption("SocialFrom") +
                            (owner ? owner->data.userName.value_or("") : ""));
  if (favoriteIcon) {
    const int pet = owner ? owner->data.favoriteAnimalId : 1;
    // Ids below 2 use picture 1, as does a missing save.
    favoriteIcon->set_spriteName(CatManager::GetImageNameNGUI(pet < 2 ? 1 : pet));
  }
  // Keeps the preview hidden while the window opens; OpenCompleteSendStamp sets the flag and shows
  // it.
  isOpenCompleteSendStamp = false;
  if (StampShopWindow::StampShopData()) {
    CreateStampList();
    if (sendStampWindow) sendStampWindow->Open();
    return;
  }
  // The fetch already running opens the window when its reply comes. The receiver and labels set
  // above are by then those of the latest call.
  if (isConnect) return;
  isConnect = true;
  engine::Ref<SendStampManager> self(this);
  Velkor::JsonManager::Create(
      URL::GetStampShop(),
      [self](Velkor::JsonOperation& op) {
        if (!self) return;
        // Cleared before the reply is read, so an unreadable one does not block later requests.
        // The check above it covers a manager destroyed while the request was out.
        self->isConnect = false;
        auto reply = op.GetJson<friend_records::StampShopJson>();
        if (!reply) return;
        StampShopWindow::StampShopData() = std::make_shared<friend_records::StampShopJson>(*reply);
        self->CreateStampList();
        if (self->sendStampWindow) self->sendStampWindow->Open();
      },
      [self](Velkor::JsonOperation&) {
        if (self) self->isConnect = false;
      },
      nullptr, {PostDeviceId, Global::deviceId})
      ->Start();
}

// Rebuilds the list from the default stamps followed by the bought ones whose id is not yet
// present. Existing cells are filled again before new ones are copied from the template, and the
// choice goes back to the first usable stamp.
void SendStampManager::CreateStampList() {
  std::vector<friend_records::StampDto> entries = StampShopWindow::GetDefaultStampDto();
  if (const auto& cache = StampShopWindow::StampShopData())
    for (const auto& stamp : StampShopWindow::GetStampDto(cache->buyStampList))
      if (std::none_of(entries.begin(), entries.end(),
                       [&](const auto& e) { return e.id == stamp.id; }))
        entries.push_back(stamp);
  if (stampParent) stampParent->SetActive(false);
  currentStamp = 0;
  if (!stampItemBase) return;
  stampItemBase->gameObject()->SetActive(true);
  size_t taken = 0;
  engine::Ref<SendStampManager> self(this);
  for (const auto& entry : entries) {
    if (taken == stampItemList.size()) {
      StampItem* cell =
          engine::Instantiate(stampItemBase.get(), stampItemBase->transform().parent());
      cell->clickAction = [self](int id) {
        if (self) self->ClickStampItem(id);
      };
      stampItemList.emplace_back(cell);
    }
    StampItem* cell = stampItemList[taken].get();
    // A refused entry does not advance `taken`, so the next entry gets the same cell. With three
    // entries and the second refused, cells 0 and 1 are filled without a gap.
    if (!cell || !cell->InitializeList(entry)) continue;
    if (currentStamp == 0) currentStamp = cell->id;
    cell->SetCheck(cell->id == currentStamp);
    cell->gameObject()->SetActive(true);
    ++taken;
  }
  // Cells left over from a longer list are hidden, not destroyed, and serve again when the list
  // grows.
  for (size_t i = taken; i < stampItemList.size(); ++i)
    if (stampItemList[i]) stampItemList[i]->gameObject()->SetActive(false);
  stampItemBase->gameObject()->SetActive(false);
  ShowPreview();
  if (scrollGrid) scrollGrid->Reposition();
}

void SendStampManager::ShowPreview() {
  if (!stampParent || !PutStamp(stampParent.get(), currentStamp)) return;
  stampParent->SetActive(isOpenCompleteSendStamp && currentStamp > 0);
}

void SendStampManager::ClickStampItem(int stampId) {
  currentStamp = stampId;
  if (!stampParent || !PutStamp(stampParent.get(), currentStamp)) return;
  stampParent->SetActive(isOpenCompleteSendStamp && currentStamp > 0);
  for (auto& cell : stampItemList)
    if (cell) cell->SetCheck(cell->id == currentStamp);
}

void SendStampManager::OpenCompleteSendStamp() {
  isOpenCompleteSendStamp = true;
  if (stampParent) stampParent->SetActive(currentStamp > 0);
}

void SendStampManager::ClickStampShopButton() {
  // When the shop calls back, the list is rebuilt, which also moves the choice back to its first
  // stamp.
  engine::Ref<SendStampManager> self(this);
  if (stampShopWindow)
    stampShopWindow->Open([self] {
      if (self) self->CreateStampList();
    });
}

void SendStampManager::SendStamp() {
  // An id of 0 means that no stamp could be listed; the other test stops a second tap from sending
  // twice.
  if (isConnect || currentStamp <= 0) return;
  isConnect = true;
  engine::Ref<SendStampManager> self(this);
  Velkor::JsonManager::Create(
      URL::SendStamp2(),
      [self](Velkor::JsonOperation& op) {
        if (!self) return;
        auto reply = op.GetJson<friend_records::FriendInfoJson>();
        // An unreadable reply is passed on as empty, so ApplySend still releases isConnect. The
        // window then stays open and the player can send again.
        self->ApplySend(reply ? std::optional(*reply) : std::nullopt);
      },
      [self](Velkor::JsonOperation&) {
        if (self) self->isConnect = false;
      },
      nullptr,
      {PostDeviceId, Global::deviceId, PostFriendId, replyUserId, PostStampId, currentStamp})
      ->Start();
}

void SendStampManager::ApplySend(const std::optional<friend_records::FriendInfoJson>& reply) {
  isConnect = false;
  if (!reply) return;
  if (sendStampWindow) sendStampWindow->Close();
  DailyMissionManager::AddMissionProgress(DailyMissionManager::MissionType::SendStamp, 1);
  if (reply->friendPoint > 0) {
    if (stampRewardLabel) stampRewardLabel->set_text("x" + std::to_string(reply->friendPoint));
    if (stampRewardWindow) stampRewardWindow->Open();
  }
  if (replyUserId == PostManager::UserId()) PostManager::SendStampRewardNum() = -1;
  StampShopWindow::StampShopData().reset();
  if (PostManager::VisitMode()) {
    auto& progress = shop_hooks::Hooks().cityMissionProgress;
    // The mission hook may be unset, in which case a send during a visit is simply not counted
    // there.
    if (progress) progress(shop_hooks::CityMissionType::SendStamp, 1);
  }
  // Runs last, with isConnect released, the window closed and the cache dropped, so a callback
  // that opens the window again starts a fresh fetch.
  if (finishSendAction) finishSendAction(reply->visitedFlag == 1, reply->receiveReward);
}

const engine::MethodTable* SendStampManager::GetMethods() const {
  using M = SendStampManager;
  // Built once and shared by all instances. A method that scene data calls by name has to be
  // listed here; the others are reached from C++ only.
  static const engine::MethodTable table(
      Behaviour::GetMethods(),
      {
          engine::Method("ClickHeaderStampButton", &M::ClickHeaderStampButton),
          engine::Method("OpenCompleteSendStamp", &M::OpenCompleteSendStamp),
          engine::Method("SendStamp", &M::SendStamp),
          engine::Method("ClickStampShopButton", &M::ClickStampShopButton),
      });
  return &table;
}
