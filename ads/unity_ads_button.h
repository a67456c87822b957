#pragma once
// The rewarded-video offer of one refill kind: its button, its gauge of
// views (one per finished video), the view log, the reward at a full gauge
// and, for lives, the cool-down display.
//
//   button->heartType = DiamondShop::HeartType::Life;
//   button->Show();                    // the app-wide manager plays the video
//   // a pay-out marks the reward; the next frame counts and logs the view

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/physics/collider2d.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite_widget.h"
#include "shell/ad_placement.h"
#include "shell/message_window.h"
#include "shell/touch_message.h"
#include "shop/buy_diamond_button.h"
#include "shop/buy_diamond_window.h"
#include "shop/diamond_shop.h"

class UnityAdsButton : public engine::Behaviour {
 public:
  using HeartType = DiamondShop::HeartType;
  static constexpr float FillSpeed = 0.033333335f;
  static constexpr int LoadDots = 3, LoadDotFrames = 20;

  static HeartType& CurrentHeartType();
  static bool& AnimationFlag();
  static bool& VideoPlaying();

  // ---- scene data
  HeartType heartType = HeartType::Life;
  engine::Ref<engine::GameObject> buttonObject;
  bool cageHideButton = true;
  engine::Ref<BuyDiamondWindow> buyDiamondWindow;
  BuyDiamondButton::ItemType dispItemType = BuyDiamondButton::ItemType::Max;
  engine::Color halfAlpha{1, 1, 1, 0.5f};
  std::vector<engine::Ref<engine::ui::SpriteWidget>> halfAlphaSpriteList;
  engine::Ref<engine::Collider2D> boxCollider;
  engine::Ref<engine::GameObject> timeObject;
  engine::Ref<engine::ui::Label> timeLabel;
  BuyDiamondWindow::Category category = BuyDiamondWindow::Category::LifeUp;
  int itemNum = 1;
  engine::Ref<MessageWindow> getItemWindow;
  engine::Ref<engine::ui::SpriteWidget> getItemSprite;
  engine::Ref<MessageWindow> infoWindow;
  engine::Ref<engine::ui::SpriteWidget> heartSprite, heartFrameSprite;
  engine::Ref<engine::ui::SpriteWidget> heartSpriteNameSprite, heartFrameSpriteNameSprite;
  bool frameTransparent = false;
  engine::Ref<engine::ui::Label> titleLabel, infoLabel, restNumLabel;
  std::string titleLabelKey = "655", infoLabelKey = "276", restFrontLabelKey = "277",
              restBackLabelKey = "278", restBack2LabelKey, restBack3Label;
  float heartPercent = 0, heartDispPercent = 0;
  engine::Ref<engine::GameObject> animationFilter;
  engine::Ref<MessageWindow> loadWindow;
  int loadCount = 0;
  float loadWindowTime = 0;
  bool resultTouchMessageOnly = false;
  bool resultTouchMessageGetItemOnly = false;
  engine::Ref<TouchMessage> resultTouchMessage;
  bool rouletteFlag = false;

  void OpenInfo();
  void Show();
  void GetMediationReward() { rewardMarked_ = true; }
  void SendActionCategoryHistory(int category);
  void SendActionCategoryHistoryText(const std::string& category);
  void GetItem();
  void ResultTouchMessageAction();
  void RouletteOperation();
  static void VideoPlay(bool playing);

  // Entry points of other video services.
  void OnTextEvent(const std::string& text);  // 108 on "REWARDAPPROVEDINFO"
  void OnVideoFinished(bool shown);           // 109 when shown
  void OnDirectReward() { SendActionCategoryHistory(110); }
  void OnDeferredReward();  // 110 now, or at the close
  void OnVideoClosed();

  void Start() override;
  void Update() override;
  const engine::MethodTable* GetMethods() const override;

 private:
  void UpdateVisibility();
  void UpdateCurrent();
  bool rewardMarked_ = false;
  bool deferredReward_ = false;
};

// Holds the rewarded video of the mobile ads service for the app-wide
// manager: requests one when created and after every close or failed load
// (paced: 5 s after a failure, doubling to 320 s, back to 5 s on a load).
class AdmobVideoMediationManager : public engine::Behaviour, public VideoService {
 public:
  static constexpr const char* ClassName = "com.tarnwick.ad.RewardedVideo";
  static constexpr float FirstRetry = 5, LastRetry = 320;

  std::string androidAdUnitId, iOSAdUnitId;
  std::function<void()> rewardedAction;

  void SetAction(std::function<void()> action) override { rewardedAction = std::move(action); }
  void Show() override;
  bool Requested() const { return requested_; }
  bool Loaded() const { return loaded_; }
  // Seconds until the next retry; 0 when none waits.
  float RetryIn() const { return retryIn_; }

  // The service's answers, by name to this object.
  void OnRewardedVideoLoaded(const std::string&);
  void OnRewardedVideoFailedToLoad(const std::string&);
  void OnRewardedVideoRewarded(const std::string&);
  void OnRewardedVideoClosed(const std::string&);

  void Awake() override { RequestVideo(); }
  void OnDisable() override { attached_ = false; }
  void OnEnable() override { attached_ = true; }
  void Update() override;
  const engine::MethodTable* GetMethods() const override;

 private:
  void RequestVideo();
  bool requested_ = false, loaded_ = false, attached_ = true;
  float retryIn_ = 0, nextDelay_ = FirstRetry;
};
