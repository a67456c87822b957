/*
 * Fetches the player's waiting and received presents as JSON and lays them out as rows cloned from
 * one template, with a separate row list for each tab. historyFlag holds the current tab: GetList
 * and GetHistory return at once when theirs is current, otherwise they destroy their own old rows,
 * hide the other tab's and send a request through Post, whose reply goes to ApplyList or
 * ApplyHistory. Each waiting row then runs its own request, from OnClick through Receive to Hide.
 * Replies come later, so the callbacks hold a Ref and check it before touching the window or row.
 */
#include "social/present_box.h"

#include "engine/ui/panel.h"
#include "framework/global.h"
#include "net/url.h"
#include "platform/prefs.h"
#include "shell/localization_custom.h"
#include "shell/ui_notice.h"
#include "shop/buy_diamond_window.h"
#include "social/post_rows.h"

using post_rows::DestroyRows;
using post_rows::SetText;

namespace {
constexpr const char* kDeviceId = "device_id";
constexpr const char* kPresentId = "present_id";
const engine::Color kGrey{0.5f, 0.5f, 0.5f, 1};

std::string Caption(const char* key) {
  return LocalizationCustom::Get(key, LocalizationCustom::LocalizeType::Button);
}
void ShowRows(std::vector<engine::Ref<GiftIndex>>& rows, bool on) {
  for (auto& row : rows)
    if (row) row->gameObject()->SetActive(on);
}
}  // namespace

// The scroll view's starting place must be recorded before GetList, which runs ResetPanel and
// moves the view to the recorded values.
void GiftWinodw::Start() {
  if (giftIndexBase && giftIndexBase->gameObject()->activeSelf())
    giftIndexBase->gameObject()->SetActive(false);
  if (scrollView) {
    defaultPos = scrollView->transform().localPosition();
    if (engine::ui::Panel* panel = scrollView->panel()) defaultClipOffset = panel->clipOffset;
  }
  GetList();
}

// Once Start has made the waiting tab current, GetList returns at once here; with the history tab
// current, it switches back and loads the list again.
void GiftWinodw::ClickOpenButton() {
  SetText(listTabLabel, Caption("37"));
  SetText(historyTabLabel, Caption("74"));
  post_rows::Open(messageWindow);
  GetList();
}

void GiftWinodw::SetTabColors() {
  if (listTabSprite) listTabSprite->color = historyFlag ? kGrey : engine::Color::white();
  if (historyTabSprite) historyTabSprite->color = historyFlag ? engine::Color::white() : kGrey;
}

// The press and release come first, so that leftover scrolling does not move the view again after
// its position and clip offset are restored.
void GiftWinodw::ResetPanel() {
  if (!scrollView) return;
  scrollView->Press(true);  // stops the motion
  scrollView->Press(false);
  scrollView->transform().set_localPosition(defaultPos);
  if (engine::ui::Panel* panel = scrollView->panel()) panel->clipOffset = defaultClipOffset;
}

// Without a device id the call is handed to WhenDeviceId and starts again from the top later. A
// reply that cannot be read reaches `apply` as nullopt.
void GiftWinodw::Post(const std::string& url,
                      void (GiftWinodw::*apply)(const std::optional<Data>&)) {
  engine::Ref<GiftWinodw> self(this);
  if (Global::deviceId.empty()) {
    Global::WhenDeviceId(url, [self, url, apply] {
      if (GiftWinodw* box = self.get()) box->Post(url, apply);
    });
    return;
  }
  JsonManager::Create(url,
                      [self, apply](JsonOperation& op) {
                        GiftWinodw* box = self.get();
                        if (!box) return;
                        std::shared_ptr<Data> reply = op.GetJson<Data>();
                        (box->*apply)(reply ? std::optional<Data>(*reply) : std::nullopt);
                      },
                      nullptr, nullptr, {kDeviceId, Global::deviceId})
      ->Start();
}

void GiftWinodw::GetList() {
  if (!historyFlag) return;
  historyFlag = false;
  SetTabColors();
  DestroyRows(indexList);
  ResetPanel();
  // The other tab's rows are hidden, not destroyed; they go when that tab is next requested.
  ShowRows(indexHistoryList, false);
  Post(URL::RequestPresentList(), &GiftWinodw::ApplyList);
}

void GiftWinodw::GetHistory() {
  if (historyFlag) return;
  historyFlag = true;
  SetTabColors();
  DestroyRows(indexHistoryList);
  ResetPanel();
  ShowRows(indexList, false);
  Post(URL::RequestPresentHistory(), &GiftWinodw::ApplyHistory);
}

void GiftWinodw::BuildRows(const std::optional<Data>& reply,
                           std::vector<engine::Ref<GiftIndex>>& rows) {
  if (!reply || !giftIndexBase) return;
  for (const Data::Present& present : reply->present_list) {
    // The row joins the list only after it is placed, so rows.size() is its index: the third row
    // is moved by -105 * 2 = -210 from the template.
    GiftIndex* row =
        post_rows::CloneRow(giftIndexBase.get(), {0, -IndexDistance * float(rows.size()), 0});
    row->Init(present);
    rows.emplace_back(row);
  }
}

void GiftWinodw::ApplyList(const std::optional<Data>& reply) {
  BuildRows(reply, indexList);
  int waiting = 0;
  for (auto& row : indexList) {
    SetText(row->getTimeLabel, "");
    if (!row->getFlag) ++waiting;
  }
  // Without a readable reply the badge keeps its number, while an empty list that did arrive sets
  // it to 0.
  if (!reply) return;
  UINotice::SetNotice(UINoticeType::Present, waiting);
  if (!indexList.empty()) {
    platform::PlayerPrefs::SetInt(IconActiveKey, 1);
    platform::PlayerPrefs::Save();
  }
}

// Hide turns a freshly cloned row into a received one. The insert time is blanked because the
// template puts both time labels in the same place.
void GiftWinodw::ApplyHistory(const std::optional<Data>& reply) {
  BuildRows(reply, indexHistoryList);
  for (auto& row : indexHistoryList) {
    row->Hide();
    SetText(row->insertTimeLabel, "");
  }
}

const engine::MethodTable* GiftWinodw::GetMethods() const {
  using G = GiftWinodw;
  static const engine::MethodTable table(Behaviour::GetMethods(),
                                         {
                                             engine::Method("ClickOpenButton", &G::ClickOpenButton),
                                             engine::Method("GetList", &G::GetList),
                                             engine::Method("GetHistory", &G::GetHistory),
                                         });
  return &table;
}

// ---- one row

void GiftIndex::Init(const GiftWinodw::Data::Present& present) {
  SetText(messageLabel, present.userMessage);
  SetText(insertTimeLabel, present.insertDatetime);
  SetText(getTimeLabel, present.presentGetTime);
  id = present.id;
  presentType = present.presentType;
  elementId = present.elementId;
  elementVolume = present.elementVolume;
  SetText(numLabel, std::to_string(elementVolume));
  if (!icon) return;
  BuyDiamondWindow::SetSpriteName(icon.get(), BuyDiamondWindow::Category(presentType), elementId,
                                  false);
  // No sprite name after the lookup means the present cannot be drawn, so the row gets the
  // NotSupport icon and loses its button. Start and Hide test `button`, so it is cleared along
  // with the destroy.
  if (icon->spriteName().empty()) {
    BuyDiamondWindow::NotSupport(icon.get(), nullptr);
    if (button) engine::Destroy(button.get());
    button = nullptr;
  }
}

void GiftIndex::Start() {
  if (!button) return;
  if (auto* caption = button->GetComponentInChildren<engine::ui::Label>(true))
    caption->set_text(Caption("302"));
}

// isConnect turns away further taps while a request is running. A failure clears it so that the
// row can be tapped again; on success Receive clears it after the grant.
void GiftIndex::OnClick() {
  if (isConnect) return;
  isConnect = true;
  engine::Ref<GiftIndex> self(this);
  JsonManager::Create(
      URL::RequestPresentItem(),
      [self](JsonOperation&) {
        if (GiftIndex* row = self.get()) row->Receive();
      },
      [self](JsonOperation&) {
        if (GiftIndex* row = self.get()) row->isConnect = false;
      },
      nullptr, {kDeviceId, Global::deviceId, kPresentId, std::to_string(id)})
      ->Start();
  UINotice::SetNoticeMinusOne(UINoticeType::Present);
}

// The grant uses the type, element and volume that Init stored; the reply's content is not read.
void GiftIndex::Receive() {
  BuyDiamondWindow::GetItem(BuyDiamondWindow::Category(presentType), elementId, elementVolume, 0,
                            true);
  Hide();
  isConnect = false;
}

void GiftIndex::Hide() {
  if (icon) icon->color = kGrey;
  if (background) background->color = kGrey;
  if (button) engine::Destroy(button.get());
  button = nullptr;
  getFlag = true;
}

const engine::MethodTable* GiftIndex::GetMethods() const {
  static const engine::MethodTable table(Behaviour::GetMethods(),
                                         {engine::Method("OnClick", &GiftIndex::OnClick)});
  return &table;
}
