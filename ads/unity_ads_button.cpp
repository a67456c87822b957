/*
 * Counts finished rewarded videos toward a gift and keeps a video requested from the Java ad
 * service. OpenInfo picks the kind that views count for, and Show passes the manager a callback
 * that merely marks the reward. The next Update turns that mark into a counted, logged view, then
 * moves the gauge toward the new share, and a full gauge calls GetItem, which clears the count and
 * pays. The current kind, the animation flag and the playing flag are shared by all buttons. The
 * second class runs a loop of request, answer and paced retry, driven by named callbacks and its
 * own Update.
 */
#include "ads/unity_ads_button.h"

#include <cmath>

#include "engine/core/scenes.h"
#include "engine/core/time.h"
#include "framework/global.h"
#include "framework/reset_static.h"
#include "net/json_manager.h"
#include "net/url.h"
#include "platform/java_bridge.h"
#include "shell/localization_custom.h"
#include "shell/main_manager.h"
#include "state/save_data.h"

namespace {

using HeartType = DiamondShop::HeartType;
using Slot = LocalizationCustom::LocalizeType;

// One set for all buttons, kept in ResetStatic rather than in a scene object. Max stands for no
// kind opened yet.
struct ButtonStatics {
  HeartType current = HeartType::Max;
  bool animation = false;
  bool playing = false;
};
ButtonStatics& S() {
  return ResetStatic<ButtonStatics>();
}

std::string Text(const std::string& key) {
  return LocalizationCustom::Get(key, Slot::Normal);
}

// Text that does not parse as a number gives the fallback, not an error.
int ParseOr(const std::string& text, int fallback) {
  int n = 0;
  return DiamondShop::TryPerceInt(text, n) ? n : fallback;
}

}  // namespace

HeartType& UnityAdsButton::CurrentHeartType() {
  return S().current;
}
bool& UnityAdsButton::AnimationFlag() {
  return S().animation;
}
bool& UnityAdsButton::VideoPlaying() {
  return S().playing;
}

// The flag is shared and outlives a scene, so a value left by a button that went away in mid-fill
// is cleared here.
void UnityAdsButton::Start() {
  AnimationFlag() = false;
}

// Makes this button's kind the current one, so later views count for it and its Update runs the
// gauge. The kind is set before the window opens.
void UnityAdsButton::OpenInfo() {
  CurrentHeartType() = heartType;
  if (MessageWindow* w = infoWindow.get()) w->Open();
}

void UnityAdsButton::Show() {
  MainManager* m = MainManager::instance();
  if (!m) return;
  // The pay-out may come after this button is gone, so the callback holds a Ref and tests it
  // instead of keeping a bare pointer.
  auto self = engine::Ref<UnityAdsButton>(this);
  m->SetVideoRiwardEndAction([self] {
    if (UnityAdsButton* b = self.get()) b->GetMediationReward();
  });
  m->ShowVideoRiward();
}

void UnityAdsButton::Update() {
  if (rewardMarked_) {
    // Cleared before sending, so a mark set by a receiver during the send waits for the next
    // frame. Several marks within one frame count as one view.
    rewardMarked_ = false;
    SaveData* owner = SaveData::instance();
    // The day's number goes into the category: with unityAdsDaily at 4 this sends 704.
    SendActionCategoryHistory(700 + (owner ? owner->data.unityAdsDaily : 0));
  }
  UpdateVisibility();
  // Buttons of other kinds skip this step, as the count and the animation flag belong to the
  // current kind.
  if (heartType == CurrentHeartType()) UpdateCurrent();
  if (VideoPlaying())
    if (MainManager* m = MainManager::instance()) m->DisplayFillter(true);
  // Copied every frame, so a picture changed on the naming widget reaches the gauge at the next
  // update.
  if (auto* fill = heartSprite.get(); fill && heartSpriteNameSprite) {
    fill->atlas = heartSpriteNameSprite->atlas;
    fill->set_spriteName(heartSpriteNameSprite->spriteName());
  }
  if (auto* frame = heartFrameSprite.get()) {
    if (heartFrameSpriteNameSprite) {
      frame->atlas = heartFrameSpriteNameSprite->atlas;
      frame->set_spriteName(heartFrameSpriteNameSprite->spriteName());
    }
    frame->set_alpha(frameTransparent ? 0.2f : 1);
  }
}

void UnityAdsButton::UpdateVisibility() {
  engine::GameObject* button = buttonObject.get();
  if (!button) return;
  bool shown = DiamondShop::GetUnityAdsActive(heartType);
  if (cageHideButton && engine::Scenes::GetActiveSceneName() == "Cage") shown = false;
  // Max means the button is tied to no item. Otherwise it hides while the buy window is open on a
  // different item, and a closed window hides nothing.
  if (dispItemType != BuyDiamondButton::ItemType::Max)
    if (BuyDiamondWindow* w = buyDiamondWindow.get();
        w && w->window && w->window->IsOpen() && w->itemType != int(dispItemType))
      shown = false;
  if (button->activeSelf() != shown) button->SetActive(shown);
  if (!shown) return;
  SaveData* owner = SaveData::instance();
  const float t = owner ? owner->data.lifeVideoTimer : 0;
  if (engine::GameObject* time = timeObject.get()) time->SetActive(t > 0);
  // Whole seconds are passed, rounded down: 59.9 as 59. In the last second the label gets 0 while
  // touches stay blocked until the timer itself reaches 0.
  if (t > 0)
    if (auto* label = timeLabel.get())
      label->set_text(SaveData::TimeConvertToString(int(std::floor(t))));
  for (auto& s : halfAlphaSpriteList)
    if (auto* sprite = s.get()) sprite->color = t > 0 ? halfAlpha : engine::Color::white();
  if (auto* c = boxCollider.get()) c->set_enabled(t <= 0);
}

void UnityAdsButton::UpdateCurrent() {
  if (MessageWindow* w = loadWindow.get(); w && w->IsOpen()) {
    // loadCount runs from 0 to 59, so 0-19 gives one dot, 20-39 two and 40-59 three before it
    // wraps.
    w->text("Loading" + std::string(size_t(loadCount / LoadDotFrames + 1), '.'));
    loadCount = (loadCount + 1) % (LoadDots * LoadDotFrames);
    loadWindowTime -= engine::Time::deltaTime;
    if (loadWindowTime <= 0) {
      loadWindowTime = 0;
      w->Close();
    }
  }
  const int needed = DiamondShop::GetUnityAdsHeartMaxNum(CurrentHeartType());
  const int views = DiamondShop::GetHeartNum(CurrentHeartType());
  bool moving = false;
  // The gauge moves only while it is visible in the hierarchy, so a full count waits for the
  // window to be shown before it pays.
  if (auto* fill = heartSprite.get(); fill && fill->gameObject()->activeInHierarchy()) {
    // Views needed below 1 count as 1.
    heartPercent = float(views) / float(std::max(needed, 1));
    if (heartDispPercent < heartPercent) {
      // A fixed step per update, not per second, clamped so it cannot overshoot. With 1 view of 4
      // the target is 0.25: seven steps reach about 0.233 and the eighth stops at 0.25.
      heartDispPercent = std::min(heartPercent, heartDispPercent + FillSpeed);
      moving = true;
    } else if (heartDispPercent > heartPercent) {
      heartDispPercent = std::max(heartPercent, heartDispPercent - FillSpeed);
      moving = true;
    }
    // Tests the displayed value, so the bar visibly fills before the reward comes. GetItem sets
    // the views to 0, which keeps the next update from paying again; with 5 views of 4 the extra
    // one is dropped.
    if (heartDispPercent >= 1) {
      heartPercent = heartDispPercent = 0;
      GetItem();
      moving = false;
    }
    fill->fillAmount = heartDispPercent;
  }
  if (auto* l = titleLabel.get()) l->set_text(Text(titleLabelKey));
  if (auto* l = infoLabel.get()) l->set_text(Text(infoLabelKey));
  if (auto* l = restNumLabel.get()) {
    // Uses the views read before any pay-out above, so the paying frame still shows the finished
    // text.
    const int rest = needed - views;
    if (rest <= 0) {
      l->set_text(Text("279"));
    } else {
      std::string text = Text(restFrontLabelKey) + std::to_string(rest) + Text(restBackLabelKey);
      if (!restBack2LabelKey.empty())
        text += Text(restBack2LabelKey) + Text(restBack3Label) +
                std::to_string(DiamondShop::GetUnityAdsItemNum(HeartType::Stamina));
      l->set_text(text);
    }
  }
  // On only during the last stretch, when the views suffice but the bar is still filling. The
  // paying frame has set moving to false, which turns the filter off.
  AnimationFlag() = moving && views >= needed;
  if (engine::GameObject* f = animationFilter.get()) f->SetActive(AnimationFlag());
}

// Entry for messages sent by name, whose parameter is text. Unreadable text becomes category 0 and
// goes through the same counting.
void UnityAdsButton::SendActionCategoryHistoryText(const std::string& category) {
  SendActionCategoryHistory(ParseOr(category, 0));
}

// Counts one view for the current kind, which need not be this button's own heartType, and logs
// it. With resultTouchMessageOnly both are skipped, but the messages below still go out.
void UnityAdsButton::SendActionCategoryHistory(int c) {
  const HeartType kind = CurrentHeartType();
  SaveData* owner = SaveData::instance();
  if (!resultTouchMessageOnly) {
    // Counted before the request is built, so action_state02 includes this view. The category
    // carries the kind in its thousands: 109 for a kind numbered 2 is logged as 2109.
    DiamondShop::SetHeartNum(kind, DiamondShop::GetHeartNum(kind) + 1);
    JsonManager::Create(URL::InsertUserAction(), nullptr,
                        {"device_id", Global::deviceId, "action_state01",
                         std::to_string(DiamondShop::GetUnityAdsHeartMaxNum(kind)),
                         "action_state02", std::to_string(DiamondShop::GetHeartNum(kind)),
                         "action_state03", std::to_string(owner ? owner->data.chancePoint : 0),
                         "user_state01", std::to_string(DiamondShop::GetUnityAdsDailyDispNum(kind)),
                         "user_state02", std::to_string(DiamondShop::GetUnityAdsDaily(kind) + 1),
                         "user_state03", std::to_string(owner ? owner->data.diamondPoint : 0),
                         "action_category", std::to_string(c + 1000 * int(kind)), "app_ver", "3"})
        ->Start();
  }
  // The messages go out either here at each view or in GetItem at the full gauge, depending on the
  // flag.
  if (!resultTouchMessageGetItemOnly) ResultTouchMessageAction();
  if (rouletteFlag) RouletteOperation();
}

// Only logs the chance and diamond points under category 107; it changes neither.
void UnityAdsButton::RouletteOperation() {
  SaveData* owner = SaveData::instance();
  JsonManager::Create(URL::InsertUserAction(), nullptr,
                      {"device_id", Global::deviceId, "action_state01",
                       std::to_string(owner ? owner->data.chancePoint : 0), "action_state02",
                       std::to_string(owner ? owner->data.diamondPoint : 0), "action_category",
                       "107", "app_ver", "3"})
      ->Start();
}

void UnityAdsButton::ResultTouchMessageAction() {
  TouchMessage* touch = resultTouchMessage.get();
  if (!touch) return;
  // A copy: a receiver may change the list; its changes wait for the next send.
  const auto list = touch->sendObjects;
  // Each target is looked up at its own turn, so one removed by an earlier receiver is skipped.
  for (const TouchMessage::SendObject& entry : list)
    if (engine::GameObject* go = entry.sendObject.get())
      go->SendMessage(engine::MessageName(entry.methodName), engine::Value(entry.stringParam));
}

// Ends the round for the current kind without checking the gauge; UpdateCurrent does that before
// calling. With no category or an itemNum of 0 nothing is given, yet the count, the offer and the
// window are still closed.
void UnityAdsButton::GetItem() {
  const HeartType kind = CurrentHeartType();
  DiamondShop::SetHeartNum(kind, 0);
  DiamondShop::SetUnityAdsActive(kind, false);
  if (category != BuyDiamondWindow::Category::None && itemNum > 0) {
    BuyDiamondWindow::GetItem(category, 0, itemNum, 0, true);
    if (getItemWindow && getItemSprite) {
      BuyDiamondWindow::SetSpriteName(getItemSprite.get(), category, 0, false);
      getItemWindow->Open();
    }
    // The cool-down starts only for lives, and only when something was really given.
    if (kind == HeartType::Life)
      if (SaveData* owner = SaveData::instance())
        owner->data.lifeVideoTimer = float(DiamondShop::GetUnityAdsHeartTime(HeartType::Life));
  }
  AnimationFlag() = false;
  if (MessageWindow* w = infoWindow.get()) w->Close();
  // Set before the messages go out, so receivers already find the views cleared and the flag
  // raised.
  DiamondShop::SetHeartTypeItemGetFlag(kind, true);
  if (resultTouchMessageGetItemOnly) ResultTouchMessageAction();
}

void UnityAdsButton::VideoPlay(bool playing) {
  // Set before the manager is looked up, so the state holds even when there is none.
  VideoPlaying() = playing;
  MainManager* m = MainManager::instance();
  if (!m) return;
  m->DisplayFillter(playing);
  m->PauseBGM(playing);
  if (playing) m->StopSoundAll();
}

void UnityAdsButton::OnTextEvent(const std::string& text) {
  if (text.find("REWARDAPPROVEDINFO") != std::string::npos) SendActionCategoryHistory(108);
}

void UnityAdsButton::OnVideoFinished(bool shown) {
  if (shown) SendActionCategoryHistory(109);
}

// While a video plays the reward is held for OnVideoClosed. It is a flag, so several rewards
// during one video count once.
void UnityAdsButton::OnDeferredReward() {
  if (!VideoPlaying())
    SendActionCategoryHistory(110);
  else
    deferredReward_ = true;
}

void UnityAdsButton::OnVideoClosed() {
  // Playback ends first, so the music and the filter are restored before the view is counted.
  VideoPlay(false);
  if (!deferredReward_) return;
  deferredReward_ = false;
  SendActionCategoryHistory(110);
}

const engine::MethodTable* UnityAdsButton::GetMethods() const {
  using B = UnityAdsButton;
  // Built once and chained to the base table. OnClick leads to Show, and SendActionCategoryHistory
  // to the text version.
  static const engine::MethodTable table(
      Behaviour::GetMethods(),
      {engine::Method("OpenInfo", &B::OpenInfo), engine::Method("Show", &B::Show),
       engine::Method("OnClick", &B::Show),
       engine::Method("GetMediationReward", &B::GetMediationReward),
       engine::Method("SendActionCategoryHistory", &B::SendActionCategoryHistoryText),
       engine::Method("GetItem", &B::GetItem)});
  return &table;
}

// ---- the rewarded video holder

void AdmobVideoMediationManager::RequestVideo() {
  requested_ = true;
  loaded_ = false;
  // Drops any waiting retry, so a request made by a close is not followed by a second one from the
  // timer.
  retryIn_ = 0;
  auto cls = platform::java::JavaClass::Bind(ClassName);
  auto obj = cls ? cls->New() : std::nullopt;
  if (!obj || !obj->Call("load", {gameObject()->name(), androidAdUnitId})) {
    // No service: try again later, as after a failed load.
    retryIn_ = nextDelay_;
    // The doubled value serves the next failure, not this one: waits run 5, 10, 20, 40, 80, 160,
    // 320, then stay at 320.
    nextDelay_ = std::min(nextDelay_ * 2, LastRetry);
  }
}

void AdmobVideoMediationManager::Show() {
  if (!requested_) return;
  // Makes its own Java object instead of keeping the one that loaded; both calls pass this game
  // object's name.
  auto cls = platform::java::JavaClass::Bind(ClassName);
  auto obj = cls ? cls->New() : std::nullopt;
  if (obj) obj->Call("show", {gameObject()->name()});
}

void AdmobVideoMediationManager::Update() {
  // 0 means no retry is waiting, so the countdown runs only after a failure.
  if (retryIn_ <= 0) return;
  retryIn_ -= engine::Time::deltaTime;
  if (retryIn_ <= 0) RequestVideo();
}

void AdmobVideoMediationManager::OnRewardedVideoLoaded(const std::string&) {
  loaded_ = true;
  nextDelay_ = FirstRetry;
}

void AdmobVideoMediationManager::OnRewardedVideoFailedToLoad(const std::string&) {
  // A disabled object ignores a failure, so no retry is scheduled for it.
  if (!attached_) return;
  loaded_ = false;
  // Never inside the answer: the next request waits, doubling each time.
  retryIn_ = nextDelay_;
  nextDelay_ = std::min(nextDelay_ * 2, LastRetry);
}

void AdmobVideoMediationManager::OnRewardedVideoRewarded(const std::string&) {
  // The action is empty until SetAction is called, and calling an empty std::function would throw.
  if (attached_ && rewardedAction) rewardedAction();
}

void AdmobVideoMediationManager::OnRewardedVideoClosed(const std::string&) {
  // Asks for the next video whether or not this one paid out.
  if (attached_) RequestVideo();
}

const engine::MethodTable* AdmobVideoMediationManager::GetMethods() const {
  using M = AdmobVideoMediationManager;
  // Answers are looked up by these strings, so renaming a method must leave its string unchanged.
  static const engine::MethodTable table(
      Behaviour::GetMethods(),
      {engine::Method("OnRewardedVideoLoaded", &M::OnRewardedVideoLoaded),
       engine::Method("OnRewardedVideoFailedToLoad", &M::OnRewardedVideoFailedToLoad),
       engine::Method("OnRewardedVideoRewarded", &M::OnRewardedVideoRewarded),
       engine::Method("OnRewardedVideoClosed", &M::OnRewardedVideoClosed)});
  return &table;
}
