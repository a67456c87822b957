/*
 * Fetches the invitation rewards and builds a row for each, sends an entered invite code, and
 * hands the invite text to the share sheet. A reward reply is kept first and the rows are filled
 * from that copy, so they can be filled again without a new request. An accepted code is recorded
 * in the save data, and the frame update then hides the entry button and closes the code window
 * after a short wait. Replies arrive later through callbacks, which first check that the manager
 * still exists.
 */
#include "social/invite_manager.h"

#include "engine/core/time.h"
#include "framework/debug.h"
#include "framework/global.h"
#include "framework/store_links.h"
#include "net/json_manager.h"
#include "net/url.h"
#include "platform/share_sheet.h"
#include "shell/contact_manager.h"
#include "shell/localization_custom.h"
#include "shell/main_manager.h"
#include "shop/buy_diamond_window.h"
#include "social/share_text.h"
#include "state/save_data.h"

namespace {
using Slot = LocalizationCustom::LocalizeType;
std::string Body(const char* key) {
  return LocalizationCustom::Get(key, Slot::Normal);
}
void Show(engine::ui::Widget* widget, bool on) {
  if (widget) widget->gameObject()->SetActive(on);
}
// Copies the parsed reply out of the operation, or gives nothing if the body did not parse, so the
// handlers need not touch the operation.
template <class T>
std::optional<T> Read(JsonOperation& op) {
  auto reply = op.GetJson<T>();
  return reply ? std::optional<T>(*reply) : std::nullopt;
}
void DisplayFilter(bool on) {
  if (MainManager* m = MainManager::instance()) m->DisplayFillter(on);
}
}  // namespace

// Points a new row's references at its own labels and icon. Left as copied, they would refer to
// the template's, and filling a row would write there.
void InviteRewardIndex::OnCloned(const engine::CloneMap& map) {
  for (auto* label : {&getCountLabel, &getRankLabel, &itemNameLabel, &clearLabel})
    *label = map.Map(*label);
  icon = map.Map(icon);
}

// ---- reward list

void InviteManager::LoadInviteReward() {
  // The reply can come after this object is destroyed. The reference then tests false and the
  // reply is dropped, where a plain this would dangle.
  engine::Ref<InviteManager> self(this);
  JsonManager::Create(
      URL::LoadInviteRewardList(),
      [self](JsonOperation& op) {
        if (self) self->LoadInviteRewardSuccess(Read<LoadRewardList>(op));
      },
      [self](JsonOperation&) {
        if (self) self->LoadInviteRewardFailure();
      },
      nullptr, {"device_id", Global::deviceId})
      ->Start();
}

void InviteManager::LoadInviteRewardSuccess(const std::optional<LoadRewardList>& reply) {
  if (!reply) return;
  // Kept before the template is checked, because SetRewardList and OpenRewardWindow both work from
  // this copy.
  loadRewardList = reply;
  if (!rewardIndexBase) return;
  // Rows from an earlier reply go first, or a second load would lay new rows over the old ones.
  for (auto& row : rewardList)
    if (row) engine::Destroy(row->gameObject());
  rewardList.clear();
  const engine::Transform& t = rewardIndexBase->transform();
  engine::Transform* parent = draggablePanel ? &draggablePanel->transform() : t.parent();
  // The template is switched on while it is copied, so that the copies start out active, and is
  // hidden again after the loop.
  rewardIndexBase->gameObject()->SetActive(true);
  for (size_t i = 0; i < reply->reward_list.size(); ++i) {
    const auto& reward = reply->reward_list[i];
    // A missing entry makes no row but still uses up its place: with entry 1 missing, entry 2 lies
    // 160 below the template and leaves a gap.
    if (!reward) continue;
    InviteRewardIndex* row = engine::Instantiate(rewardIndexBase.get(), parent);
    row->transform().set_localScale(t.localScale());
    const engine::Vector3 at = t.localPosition();
    row->transform().set_localPosition({at.x, at.y + IndexOffsetY * float(i), at.z});
    rewardList.emplace_back(row);
    // The highest requirement is the full length of the meter in SetRewardList, so it must be
    // known before that call.
    maxInviteNum = std::max(maxInviteNum, reward->invite_needed_num);
  }
  rewardIndexBase->gameObject()->SetActive(false);
  SetRewardList();
}

void InviteManager::SetRewardList() {
  if (!loadRewardList) return;
  const int invited = loadRewardList->invite_num;
  size_t row = 0;
  for (const auto& reward : loadRewardList->reward_list) {
    // The row counter moves only for entries that are present, which matches how the rows were
    // built. Counting missing ones too would pair each later reward with the wrong row.
    if (!reward || row >= rewardList.size()) continue;
    InviteRewardIndex* index = rewardList[row++].get();
    if (!index) continue;
    // Meeting the number exactly is enough: 5 invitations reach a reward that needs 5.
    const bool reached = invited >= reward->invite_needed_num;
    if (index->itemNameLabel)
      index->itemNameLabel->set_text(LocalizationCustom::Japanese(Slot::Normal)
                                         ? reward->description
                                         : reward->description_en);
    if (index->getCountLabel) {
      index->getCountLabel->set_text(std::to_string(reward->present_volume));
      // A single item shows no count.
      Show(index->getCountLabel.get(), reward->present_volume > 1);
    }
    if (index->getRankLabel)
      index->getRankLabel->set_text(Body("265") + std::to_string(reward->invite_needed_num));
    if (index->icon)
      BuyDiamondWindow::SetSpriteName(index->icon.get(),
                                      BuyDiamondWindow::Category(reward->present_cat_id),
                                      reward->present_id, !reached);
    Show(index->clearLabel.get(), reached);
  }
  // No reward needs an invitation: an empty meter.
  if (inviteMeter)
    inviteMeter->fillAmount = maxInviteNum > 0 ? float(invited) / float(maxInviteNum) : 0;
  if (inviteNumLabel)
    inviteNumLabel->set_text(std::to_string(invited) + " / " + std::to_string(maxInviteNum));
  if (inviteDescriptionLabel) inviteDescriptionLabel->set_text(Body("266"));
}

void InviteManager::OpenRewardWindow() {
  // Without a loaded, non-empty list the window stays shut rather than opening blank.
  if (!inviteRewardWindow || !loadRewardList || loadRewardList->reward_list.empty()) return;
  inviteRewardWindow->Open();
  SetRewardList();
}

// ---- code entry

void InviteManager::OpenInviteCodeWindow() {
  const SaveData* owner = SaveData::instance();
  // A code can be entered once; after that the saved flag keeps the window from opening.
  if (owner && owner->data.inviteCodeFlag) return;
  if (titleText) titleText->set_text(Body("263"));
  if (defaultText) defaultText->set_text(Body("264"));
  // Clears what the last attempt left behind: its text, its result message and any closing
  // countdown.
  if (input) input->set_value("");
  Show(errorLabel.get(), false);
  inputOkFlag = false;
  if (messageWindow) messageWindow->Open();
}

void InviteManager::SubmitInviteOkButton() {
  if (input && !input->value().empty()) SubmitInviteCode(input->value());
}

void InviteManager::SubmitInviteCode(const std::string& inviteCode) {
  // One request at a time: a second press is ignored until the reply or the failure handler clears
  // access.
  if (access) return;
  access = true;
  engine::Ref<InviteManager> self(this);
  JsonManager::Create(
      URL::SubmitInviteCode(),
      [self](JsonOperation& op) {
        if (self) self->SubmitInviteCodeSuccess(Read<ErrorCode>(op));
      },
      [self](JsonOperation&) {
        if (self) self->SubmitInviteCodeFailure();
      },
      nullptr, {"device_id", Global::deviceId, "invite_code", inviteCode})
      ->Start();
}

void InviteManager::SubmitInviteCodeSuccess(const std::optional<ErrorCode>& reply) {
  // Cleared before the early return below, or an unreadable reply would block every later attempt.
  access = false;
  // A reply without a code is no answer: the window stays for another try.
  if (!errorLabel || !reply || !reply->error_code) return;
  Show(errorLabel.get(), true);
  // Codes 1 to 4 are refusals, which leave the window open for another try. Any other number, such
  // as 0, falls through and counts as accepted.
  switch (*reply->error_code) {
    case 1:
      errorLabel->set_text(Body("259"));
      return;
    case 2:
    case 4:
      errorLabel->set_text(Body("260"));
      return;
    case 3:
      errorLabel->set_text(Body("261"));
      return;
    default:
      break;
  }
  errorLabel->set_text(Body("262"));
  if (SaveData* owner = SaveData::instance()) {
    owner->data.inviteCodeFlag = true;
    owner->Save();
  }
  DisplayFilter(true);
  // The count starts from zero so that the message stays up for the full CloseTime; the flag then
  // lets Update begin counting.
  closeCount = 0;
  inputOkFlag = true;
}

// ---- every frame

void InviteManager::Update() {
  if (inviteButton) {
    const SaveData* owner = SaveData::instance();
    const bool entered = owner && owner->data.inviteCodeFlag;
    inviteButton->SetActive(ContactManager::ContactFlag() &&
                            !ContactManager::MAIL_ADRESS().empty() && !entered);
    // Asks whether the button is really visible, since a hidden parent hides it even when it is
    // switched on itself. The background and the offset follow that answer.
    const bool shown = inviteButton->activeInHierarchy();
    if (backGround)
      backGround->SetDimensions(backGround->width(),
                                int(shown ? BackgroundHeightOriginal : BackgroundHeight));
    if (offsetPosY) {
      engine::Vector3 p = offsetPosY->transform().localPosition();
      offsetPosY->transform().set_localPosition(
          {p.x, shown ? MessageWindowPosYOriginal : MessageWindowPosY, p.z});
    }
  }
  if (inputOkFlag && messageWindow) {
    // The time is checked before this frame's share is added. With frames of 0.5 s the count reads
    // 0, 0.5, 1, 1.5 and 2, so the window closes on the fifth update.
    if (closeCount >= CloseTime) {
      DisplayFilter(false);
      messageWindow->Close();
      // Once: the app-wide filter is not hidden again every frame after.
      inputOkFlag = false;
    }
    closeCount += engine::Time::deltaTime;
  }
}

const engine::MethodTable* InviteManager::GetMethods() const {
  using I = InviteManager;
  // Built on the first call and then shared by all instances. The strings are the names these
  // methods are called by, so a renamed method needs its string kept in step.
  static const engine::MethodTable table(
      Behaviour::GetMethods(), {engine::Method("OpenInviteCodeWindow", &I::OpenInviteCodeWindow),
                                engine::Method("SubmitInviteOkButton", &I::SubmitInviteOkButton),
                                engine::Method("SubmitInviteCode", &I::SubmitInviteCode),
                                engine::Method("OpenRewardWindow", &I::OpenRewardWindow)});
  return &table;
}

// ---- share

std::string InviteShareButton::AndroidURL() {
  return StoreLinks::Android();
}

std::string InviteShareButton::Text() {
  const SaveData* owner = SaveData::instance();
  // No save data and no registered id are treated alike: both give empty text, and OnClick then
  // does nothing.
  const std::string id = owner ? owner->data.resisteredId.value_or("") : "";
  if (id.empty()) return "";
  return share_text::Text(id, iOSURL);
}

void InviteShareButton::OnClick() {
  const std::string text = Text();
  if (text.empty()) return;
  // The text carries the registered id: it is never logged.
  if (auto shared = platform::ShareSheet::Open(text, ""); !shared)
    Debug::Log("InviteShareButton: " + shared.error);
  share_text::SendShareLog("200");
}

const engine::MethodTable* InviteShareButton::GetMethods() const {
  static const engine::MethodTable table(Behaviour::GetMethods(),
                                         {engine::Method("OnClick", &InviteShareButton::OnClick)});
  return &table;
}
