/*
 * Runs a visit from the player list to the heart earned in the visited house. A tapped button
 * leads through LoadUserOuchiInfo to ApplyOuchiInfo, which stores the house, switches visit mode
 * on and loads the Cage scene, where Start reads that state again. Strokes and feeding raise a
 * shared value that UpdateFriendHeart checks each frame; a full gauge pays first and animates
 * afterwards. What has to outlast the scene change is kept in one static record, not in the
 * component. visitUserLoad and visitLoad hold back further taps until the reply or failure has
 * been applied.
 */
#include "social/visit_manager.h"

#include "engine/tween/tween.h"
#include "framework/debug.h"
#include "framework/global.h"
#include "framework/reset_static.h"
#include "net/json_manager.h"
#include "net/url.h"
#include "platform/prefs.h"
#include "shell/header_links.h"
#include "shell/localization_custom.h"
#include "shell/scene_manager2.h"
#include "shop/buy_diamond_window.h"
#include "state/cage_cats.h"
#include "state/save_data.h"

namespace {
// Kept outside the component because ApplyOuchiInfo fills it just before the scene is replaced.
struct Statics {
  bool visitMode = false;
  std::optional<VisitManager::OuchiInfo> ouchi;
  int userId = -1;
  std::string friendName;
  float strokeValue = 0;
  bool heartGet = false;
};
Statics& S() {
  return ResetStatic<Statics>();
}
std::string Body(const char* key) {
  return LocalizationCustom::Get(key, LocalizationCustom::LocalizeType::Normal);
}
// Null while there is no SaveData. Otherwise it points into the live data, so a change made
// through it is not stored until Save is called.
SaveData::Data* Record() {
  SaveData* owner = SaveData::instance();
  return owner ? &owner->data : nullptr;
}
void Show(const engine::Ref<engine::GameObject>& object, bool on) {
  if (object) object->SetActive(on);
}
}  // namespace

// This accessor and those below return references into the shared record, so an assignment such as
// VisitMode() = true changes it for every caller.
bool& VisitManager::VisitMode() {
  return S().visitMode;
}
std::optional<VisitManager::OuchiInfo>& VisitManager::userOuchiInfo() {
  return S().ouchi;
}
int& VisitManager::UserId() {
  return S().userId;
}
std::string& VisitManager::FriendName() {
  return S().friendName;
}
float& VisitManager::FriendStrokeValue() {
  return S().strokeValue;
}
bool& VisitManager::FriendHeartGet() {
  return S().heartGet;
}

// Any stored value other than 1 counts as not yet shown.
bool VisitManager::VisitFirstFlag() const {
  return platform::PlayerPrefs::GetInt(VisitFirstFlagKey) == 1;
}
void VisitManager::VisitFirstFlag(bool on) const {
  platform::PlayerPrefs::SetInt(VisitFirstFlagKey, on ? 1 : 0);
}

// Points are dropped once this visit's heart is taken or three hearts are counted. Ten strokes or
// five feedings fill the gauge. The sum is not capped here: 900 plus 200 gives 1100, which
// UpdateFriendHeart accepts as full.
void VisitManager::AddFriendStrokeValue(StrokeType type) {
  const SaveData::Data* record = Record();
  if ((record && record->friendStrokeGetNum > 2) || FriendHeartGet()) return;
  if (type == StrokeType::Stroke) FriendStrokeValue() += 100;
  if (type == StrokeType::Eat) FriendStrokeValue() += 200;
}

void VisitManager::Start() {
  SaveData::Data* record = Record();
  if (friendName) friendName->set_text(FriendName());
  Show(friendHeader, VisitMode());
  const int taken = record ? record->friendStrokeGetNum : 0;
  // Counts 0 to 2 leave a heart to earn; from 3 on the gauge stays hidden.
  Show(fliendMeterAndHeartObject, taken < 3);
  if (levelLockSprite) {
    SaveData* owner = SaveData::instance();
    const int level = owner ? owner->GetCurrentLevelNum() : 0;
    // A record with newUser 1 sees the lock up to level 12, and it goes away at 13. Without a
    // record the lock is off.
    levelLockSprite->SetActive(record && record->newUser == 1 && level < 13);
  }
  // The explanation opens on the first visit made with no heart counted yet. The flag is written
  // before the window opens, so later starts skip it.
  if (!VisitFirstFlag() && VisitMode() && taken <= 0) {
    VisitFirstFlag(true);
    if (visitDesWindowTitleLabel) visitDesWindowTitleLabel->set_text(Body("346"));
    if (visitDesWindow) visitDesWindow->Open();
  }
  if (finger)
    finger->SetActive(!VisitMode() && header_links::FingerOn(header_links::FingerType::Visit));
}

void VisitManager::OpenVisitWindow() {
  // Ignored while the list is showing or its request is running. ApplyVisitList clears
  // visitUserLoad on success and on failure; without that, one failed request would block the
  // button for good.
  if ((visitWindow && visitWindow->window && visitWindow->window->activeSelf()) || visitUserLoad)
    return;
  visitUserLoad = true;
  header_links::ClearFinger(header_links::FingerType::Visit);
  // The callbacks test this Ref first, because the reply can arrive after the component is gone.
  engine::Ref<VisitManager> self(this);
  JsonManager::Create(
      URL::LoadOuchiUserList(),
      [self](JsonOperation& op) {
        if (!self) return;
        auto reply = op.GetJson<VisitUser>();
        // A reply that cannot be read becomes nullopt and so ends in the same error window as a
        // failed request.
        self->ApplyVisitList(reply ? std::optional<VisitUser>(*reply) : std::nullopt);
      },
      [self](JsonOperation&) {
        if (self) self->ApplyVisitList(std::nullopt);
      },
      nullptr, {"device_id", Global::deviceId})
      ->Start();
}

void VisitManager::ApplyVisitList(const std::optional<VisitUser>& reply) {
  visitUserLoad = false;
  // An empty list counts as a failure. Returning here leaves the previous list and its buttons
  // untouched.
  if (!reply || reply->userList.empty()) {
    if (visitErrorWindow) {
      visitErrorWindow->text(Body("350"));
      visitErrorWindow->Open();
    }
    Debug::Log("訪問List取得失敗");
    return;
  }
  visitUser = reply;
  // The old buttons go before new ones are made, otherwise each opening would add another set on
  // top.
  for (auto& b : visitUserButtonList)
    if (b) engine::Destroy(b->gameObject());
  visitUserButtonList.clear();
  if (visitWindowTitleLabel) visitWindowTitleLabel->set_text(Body("347"));
  if (visitWindowNotesLabel) visitWindowNotesLabel->set_text(Body("348"));
  if (visitWindow) {
    visitWindow->text(Body("349"));
    visitWindow->Open();
  }
  if (!visitUserButton) return;
  // The template is switched on for cloning and off again after the loop, so that it does not
  // stand in the list as an extra entry.
  visitUserButton->gameObject()->SetActive(true);
  const engine::Transform& t = visitUserButton->transform();
  for (size_t i = 0; i < reply->userList.size(); ++i) {
    const auto& entry = reply->userList[i];
    // A skipped entry still uses up its index, so its place in the grid stays empty.
    if (!entry) continue;
    VisitUserButton* b = engine::Instantiate(visitUserButton.get(), t.parent());
    b->gameObject()->set_name("VisitUserButton " + std::to_string(i));
    b->transform().set_localScale(t.localScale() * Scale);
    b->transform().set_localRotation(t.localRotation());
    // Columns lie at x -105 and 105. Index 3 gives column 1, row 1: x = 210 - 105 = 105, and y is
    // 180 below the template.
    const int col = int(i) % Row, row = int(i) / Row;
    b->transform().set_localPosition({col * DistanceX - DistanceX / 2,
                                      t.localPosition().y - row * DistanceY, t.localPosition().z});
    if (b->userName) b->userName->set_text(entry->userName);
    b->userId = entry->userId;
    b->visitManager = this;
    // An id outside the range is not copied; the button keeps the one it was cloned with. This
    // holds for the bed as well.
    if (entry->catId >= 1 && entry->catId <= CatManager::CatMax()) b->catId = entry->catId;
    if (entry->bedId >= 1 && entry->bedId <= BedMax) b->bedId = entry->bedId;
    visitUserButtonList.emplace_back(b);
  }
  visitUserButton->gameObject()->SetActive(false);
  Debug::Log("訪問List取得成功");
}

// LoadUserOuchiInfo does not check or set visitLoad itself, so its callers do both first, here and
// in VisitUserButton::OnClick.
void VisitManager::SetVisitCage(int userId) {
  if (visitLoad) return;
  visitLoad = true;
  LoadUserOuchiInfo(userId);
}

void VisitManager::LoadUserOuchiInfo(int userId) {
  UserId() = userId;
  engine::Ref<VisitManager> self(this);
  JsonManager::Create(
      URL::LoadUserOuchiInfo(),
      [self](JsonOperation& op) {
        if (!self) return;
        auto reply = op.GetJson<UserOuchiInfo>();
        self->ApplyOuchiInfo(reply ? std::optional<UserOuchiInfo>(*reply) : std::nullopt);
      },
      [self](JsonOperation&) {
        if (self) self->ApplyOuchiInfo(std::nullopt);
      },
      nullptr, {"device_id", Global::deviceId, "ouchi_user_id", std::to_string(userId)})
      ->Start();
}

void VisitManager::ApplyOuchiInfo(const std::optional<UserOuchiInfo>& reply) {
  visitLoad = false;
  // Stored before the check, so after a failed load no house is left from an earlier visit.
  userOuchiInfo() = reply;
  if (!reply) {
    if (visitErrorWindow) {
      visitErrorWindow->text(Body("350"));
      visitErrorWindow->Open();
    }
    Debug::Log("訪問Load失敗");
    return;
  }
  // Mode and gauge must be set before the scene loads, because Start in the new scene reads the
  // mode. Clearing the heart flag lets each visit earn one heart.
  VisitMode() = true;
  FriendStrokeValue() = 0;
  FriendHeartGet() = false;
  SendAction("103");
  SceneManager2::Load("Cage");
  Debug::Log("訪問Load成功");
}

void VisitManager::SetVisitReturnCage() {
  VisitMode() = false;
  SceneManager2::Load("Cage");
}

// Sends alternating keys and values and passes no callbacks, so the game does not wait for the
// result. The counters are read at the time of the call; without a record they go out as 0.
void VisitManager::SendAction(const char* category) const {
  const SaveData::Data* record = Record();
  JsonManager::Create(URL::InsertUserAction(),
                      {"device_id", Global::deviceId, "action_state01", std::to_string(UserId()),
                       "action_state02", std::to_string(record ? record->chancePoint : 0),
                       "action_state03", std::to_string(record ? record->friendStrokeGetNum : 0),
                       "action_category", category, "app_ver", "3"})
      ->Start();
}

void VisitManager::UpdateFriendHeart() {
  SaveData* owner = SaveData::instance();
  if (!owner || owner->data.friendStrokeGetNum > 2) return;
  if (!FriendHeartGet() && friendStrokeMeterSprite)
    friendStrokeMeterSprite->fillAmount = FriendStrokeValue() / FriendStrokeValueMax;
  // Without the sprite the same ratio is computed directly, so the heart can be earned even when
  // no gauge is drawn. A value of 300 gives 0.3.
  const float fill = friendStrokeMeterSprite ? friendStrokeMeterSprite->fillAmount
                                             : FriendStrokeValue() / FriendStrokeValueMax;
  if (fill < 1 || FriendHeartGet()) return;
  // Set before anything is paid; from the next frame on, the check above stops a second payment.
  FriendHeartGet() = true;
  owner->data.chancePoint += 1;
  owner->data.friendStrokeGetNum += 1;
  // Saved before the animation starts, so the reward does not depend on the tween finishing.
  // SendAction follows the increments and therefore reports the new counts.
  owner->Save();
  FriendStrokeValue() = 0;
  SendAction("104");
  // The icon is hidden while the heart flies to its position; OpenFinish shows it again.
  if (getItemSprite) getItemSprite->gameObject()->SetActive(false);
  Show(friendHeartParticle, true);
  if (friendHeartSprite && getItemSprite) {
    engine::tween::TweenArgs move;
    const engine::Vector3 to = getItemSprite->transform().position();
    move.x = to.x;
    move.y = to.y;
    move.time = 1.25f;
    move.easeType = engine::tween::EaseType::EaseInOutCubic;
    // The tween finds its callback by this string, which must match the entry in GetMethods.
    move.onComplete = "TweenEnd";
    move.onCompleteTarget = gameObject();
    engine::tween::MoveTo(friendHeartSprite->gameObject(), move);
    // The width check prevents a division by zero. A 60 wide icon and a 120 wide heart give 0.5;
    // equal time and easing make the heart reach that size as it arrives.
    if (friendHeartScale && friendHeartSprite->width() > 0) {
      engine::tween::TweenArgs scale;
      const float s = float(getItemSprite->width()) / float(friendHeartSprite->width());
      scale.x = scale.y = scale.z = s;
      scale.time = 1.25f;
      scale.easeType = engine::tween::EaseType::EaseInOutCubic;
      engine::tween::ScaleTo(friendHeartScale.get(), scale);
    }
  }
}

void VisitManager::TweenEnd() {
  if (getItemWindow) getItemWindow->Open();
  if (getItemName) getItemName->set_text(Body("301"));
}

// Swaps the flown heart for the real icon and hangs the particles on that icon.
void VisitManager::OpenFinish() {
  if (getItemSprite) {
    getItemSprite->gameObject()->SetActive(true);
    if (friendHeartParticle)
      friendHeartParticle->transform().SetParent(&getItemSprite->transform());
  }
  if (friendHeartSprite) friendHeartSprite->gameObject()->SetActive(false);
  if (friendHeartMeterObject && getItemWindow) {
    engine::tween::TweenArgs shrink;
    shrink.x = shrink.y = shrink.z = 0;
    // Delay and duration are both the window's auto-close time: with 2 seconds the meter waits 2,
    // then shrinks for 2.
    shrink.delay = shrink.time = getItemWindow->autoCloseTime;
    shrink.easeType = engine::tween::EaseType::EaseInBack;
    engine::tween::ScaleTo(friendHeartMeterObject.get(), shrink);
  }
}

const engine::MethodTable* VisitManager::GetMethods() const {
  // Built once, on the first call, on top of the base class table. Renaming a method here also
  // means changing the strings that call it.
  static const engine::MethodTable table(
      Behaviour::GetMethods(),
      {
          engine::Method("OpenVisitWindow", &VisitManager::OpenVisitWindow),
          engine::Method("SetVisitReturnCage", &VisitManager::SetVisitReturnCage),
          engine::Method("TweenEnd", &VisitManager::TweenEnd),
          engine::Method("OpenFinish", &VisitManager::OpenFinish),
      });
  return &table;
}

// Relies on the ids that ApplyVisitList sets after cloning, so the pictures are chosen here.
void VisitUserButton::Start() {
  if (bed)
    bed->set_spriteName(
        BuyDiamondWindow::GetItemSpriteName(BuyDiamondWindow::Category::Kitchen, bedId));
  if (cat) cat->set_spriteName(CatManager::GetImageNameNGUI(catId));
}

void VisitUserButton::OnClick() {
  // The name is taken from the label because the house reply carries none.
  if (userName) VisitManager::FriendName() = userName->text();
  if (!visitManager || visitManager->visitLoad) return;
  visitManager->visitLoad = true;
  visitManager->LoadUserOuchiInfo(userId);
}

const engine::MethodTable* VisitUserButton::GetMethods() const {
  static const engine::MethodTable table(Behaviour::GetMethods(),
                                         {engine::Method("OnClick", &VisitUserButton::OnClick)});
  return &table;
}
