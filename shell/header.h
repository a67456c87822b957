#pragma once
// Header: the top bar of the house ("Cage") and the stage map
// ("StageSelect000"): lives with the refill countdown, diamonds (counting
// down to what a pending booster choice leaves), coins, sale marks, pets
// against capacity, and the buttons that switch scenes, open the shops, the
// helps, the house features and the four ranking events' windows. Which
// buttons exist is decided once, when the bar starts; the counters follow
// the record every frame.
//
//   header->diamondDummy += price;             // a booster ticked, not in stock
//   Header::WeeklyEventWindowStartOpen() = true; // opens once the event is known
//   if (!header->CheckLevel(3, true)) return;  // shows the level-shortage text
//
// The screens above the shell answer through header_links::Hooks(); the
// ranking managers through RankingEventManagerBase.

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite_widget.h"
#include "framework/analytics_manager.h"
#include "shell/circle_rotation.h"
#include "shell/help_manager.h"
#include "shell/message_window.h"
#include "shell/ranking_event_manager_base.h"
#include "shell/touch_message.h"

class Header : public engine::Behaviour {
 public:
  static constexpr const char* HideHeaderFlagKey = "HideHeaderFlagKey";

  // The four kinds of ranking event, in the order of their per-frame steps.
  enum class EventKind { Event = 0, Weekly = 1, Battle = 2, Guild = 3 };

  // ---- process-wide start flags: open the kind's window once its event is known
  static bool& EventWindowStartOpen();
  static bool& WeeklyEventWindowStartOpen();
  static bool& BattleEventWindowStartOpen();
  static bool& GuildEventWindowStartOpen();

  // The hide switch of the house objects: the preference holds 1.
  static bool HideHeaderFlag();
  static void HideHeaderFlag(bool hide);

  // ---- scene data
  engine::Ref<engine::ui::Label> timerLabel;
  engine::Ref<engine::ui::Label> heartLabel;
  engine::Ref<engine::GameObject> lifePointBuyButton;  // the lives item's buy button
  engine::Ref<MessageWindow> shopWindow, diamondShopWindow, coinShopWindow, furnitureShopWindow,
      dressUpWindow;
  engine::Ref<engine::GameObject> furnitureHelpObject;
  engine::Ref<engine::GameObject> furnitureShopTapJoyObject, normalShopTapJoyObject;
  bool helpDispFlag = true;
  engine::Ref<engine::ui::Label> diamondNum;
  engine::Ref<engine::ui::Label> diamondNumDummy;
  int diamondDummy = 0;
  int diamondDummyNow = 0;
  engine::Ref<engine::ui::SpriteWidget> saleSprite;
  engine::Ref<engine::ui::Label> coinNum;
  engine::Ref<engine::ui::SpriteWidget> coinSaleSprite;
  engine::Ref<engine::GameObject> saleAnimation, coinSaleAnimation, lifeSaleAnimation;
  engine::Ref<engine::ui::Label> catNum;
  engine::Ref<engine::GameObject> catHousePanel;
  engine::Ref<engine::ui::SpriteWidget> fingerSprite;
  engine::Ref<engine::GameObject> sceneMoveButton;
  engine::Ref<engine::ui::SpriteWidget> sceneMoveButtonSprite, sceneMoveHouseButtonSprite;
  engine::Ref<AnalyticsButton> sceneMoveAnalyticsButton;
  engine::Ref<TouchMessage> SceneMoveButtonMessage;
  engine::Ref<engine::GameObject> shopButton;
  engine::Ref<engine::GameObject> furnitureShopButton;
  engine::Ref<HelpManager> helpManager;
  engine::Ref<engine::GameObject> catHelpButton;
  engine::Ref<HelpManager> catHelpManager;
  engine::Ref<MessageWindow> noLifeWindow;  // the out-of-lives dialog
  engine::Ref<engine::GameObject> visitButton, visitReturnButton;
  engine::Ref<engine::GameObject> strokeRankingButton, screenShotButton;
  engine::Ref<CircleRotation> circleRotation;
  engine::Ref<engine::GameObject> coinButton;
  engine::Vector3 coinButtonPos{};
  engine::Ref<engine::GameObject> interchangeButton;
  engine::Ref<engine::GameObject> trainingRankingButton;
  engine::Ref<engine::GameObject> collectionButton, gachaButton;
  engine::Ref<engine::GameObject> inviteWindowButton;
  engine::Ref<engine::GameObject> catNewAnimation;
  std::vector<engine::Ref<engine::GameObject>> hideHeaderObjectList;
  engine::Ref<RankingEventManagerBase> eventRankingManager, weeklyEventRankingManager,
      battleEventRankingManager, guildEventRankingManager;
  engine::Ref<engine::GameObject> eventButton, weeklyEventButton, battleEventButton,
      guildEventButton;
  engine::Ref<engine::GameObject> eventMapBackButton;
  engine::Ref<engine::ui::Label> eventMapBackButtonLabel;
  engine::Ref<engine::GameObject> achieveButton, helpButton;
  engine::Ref<MessageWindow> levelShortageWindow;
  engine::Ref<engine::GameObject> difficultButton;
  engine::Ref<engine::GameObject> difficultButtonLevelLockSprite;
  engine::Ref<engine::ui::SpriteWidget> difficultButtonSprite;
  engine::Ref<engine::GameObject> difficultBaloon;
  engine::Ref<engine::GameObject> difficultFree;
  engine::Ref<engine::ui::Label> difficultBaloonLabel;
  engine::Ref<engine::GameObject> difficultFinger;

  // ---- engine steps
  // InitSceneObject, the settings request, the offer-wall refresh; hidden
  // during a visit.
  void Start() override;
  void Update() override;

  // ---- creation
  void InitSceneObject();
  void CheckCircleRotationAndFinger();
  void InitDifficultButton(bool cage);
  void InitHideHeaderObject();

  // ---- every frame
  // "FULL" from the refill maximum up; the countdown below it.
  void UpdateLife(engine::ui::Label* label);
  void UpdateDiamond();
  void UpdateCatNum();
  void UpdateEventWindow() { UpdateEventKind(EventKind::Event); }
  void UpdateWeeklyEventWindow() { UpdateEventKind(EventKind::Weekly); }
  void UpdateBattleEventWindow() { UpdateEventKind(EventKind::Battle); }
  void UpdateGuildEventWindow() { UpdateEventKind(EventKind::Guild); }
  void UpdateDifficultButton();

  // ---- button targets
  void OpenLifePointBuyWindow();
  void OpenShopWindow();
  void OpenDiamondShopWindow();
  void OpenCoinShopWindow();
  void OpenDressUpWindow();
  void OpenFurnitureShopWindow();
  void SetHideHeaderObject();
  void SetRankingToStage();
  void OpenEventWindow() { OpenEventKind(EventKind::Event); }
  void OpenWeeklyEventWindow() { OpenEventKind(EventKind::Weekly); }
  void OpenBattleEventWindow() { OpenEventKind(EventKind::Battle); }
  void OpenGuildEventWindow() { OpenEventKind(EventKind::Guild); }
  void SetDifficultWorld();
  // The level as decimal text; a text that is not a number is logged and ignored.
  void CheckLevel(const std::string& level);
  void PlaySpecialAd(const std::string& index);

  // True when the player may use a feature of `level`; false below it, and
  // then with `window` the level-shortage message opens (when there is one).
  bool CheckLevel(int level, bool window);

  // Whole seconds as minutes ":" seconds, two digits at least: 3600 is "60:00".
  static std::string TimeText(float seconds);

  const engine::MethodTable* GetMethods() const override;

 private:
  RankingEventManagerBase* Manager(EventKind kind) const;
  void UpdateEventKind(EventKind kind);
  void OpenEventKind(EventKind kind);
};
