#pragma once
// The pairing window: the pair, the pairing-time choices with their birth
// chances, a running pairing's remaining time with its gauge and the
// diamond shortening, and the outcome with heart pulses and the baby.
//
//   window->Open(1, 0, 1, 2, 0, 1, true);   // the pair, with the choices
//   window->StartBabyAnimation(9, 0, 0.7f, left, right, true, true);

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite_widget.h"
#include "engine/ui/tweener.h"
#include "shell/message_window.h"
#include "shop/buy_diamond_button.h"
#include "state/cage_cats.h"
#include "state/user_tables.h"

class CatIcon;
class CatSelectWindow;

class CouplingCheckWindow : public engine::Behaviour {
 public:
  static constexpr float distanceAfterCatX = 190, HeartScaleTime = 0.2f, MultipleScale = 2;
  static constexpr int HeartScaleNum = 3;
  static constexpr float BabyScaleTime = 1.5f;

  // One choice row: its frame, the hours and the chance.
  struct MagniTime {
    engine::Ref<engine::ui::SpriteWidget> frameSprite;
    engine::Ref<engine::ui::Label> timeLabel, magniLabel;
  };

  // ---- scene data
  engine::Ref<MessageWindow> messageWindow;
  engine::Ref<CatSelectWindow> catSelectWindow;
  engine::Ref<engine::ui::Label> titleLabel, leftNameLabel, rightNameLabel, timeTitleLabel;
  engine::Ref<CatManager> leftCat, rightCat, babyCat, leftAfterCat, rightAfterCat;
  engine::Ref<engine::ui::Label> leftAfterNameLabel, rightAfterNameLabel;
  engine::Ref<engine::GameObject> catGroup, babyObject, textObject, parameterObject, nextObject;
  engine::Ref<engine::GameObject> shortObject, heartObject, finishButton, filter;
  engine::Ref<engine::ui::Label> shortTitleLabel, shortButtonLabel, bornLabel;
  engine::Ref<BuyDiamondButton> buyShortButton;
  engine::Ref<engine::ui::SpriteWidget> heartSprite, gaugeSprite;
  engine::Ref<engine::ui::ScaleTweener> heartBreath;  // the heart's breathing animation
  engine::Ref<engine::ui::Label> restTimeLabel;
  engine::Ref<engine::GameObject> footerBabyObject, footerBabyIcon;
  engine::Ref<engine::ui::Label> footerRestLabel;
  std::vector<MagniTime> magniTimeList;

  // ---- state
  int magniIndex = 0;
  bool bornBabyAnimation = false;
  int heartScaleNum = 0;
  engine::Vector3 defaultCatGroupPosition{}, defaultHeartScale{1, 1, 1};
  float defaultHeartAlpha = 1;
  Tbl_User_Item catLeftData, catRightData;
  bool hasLeftData = false, hasRightData = false;

  void Open(int leftKind, int leftIdentity, float leftScale, int rightKind, int rightIdentity,
            float rightScale, bool choice);
  void SetMagniTime(const std::string& text);
  void SaveMagni();
  void StartBabyAnimation(int babyKind, int identity, float scale, CatIcon* left, CatIcon* right,
                          bool newKind, bool born);
  void OpenBabyCatNameInput() {}
  void HeartScaleTween();
  void BabyScaleTween();
  void SetFinishButton();
  // "hh:mm:ss" of the pair's remaining time, each part modulo 60.
  static std::string RestText(float seconds);
  // The shortening's price for `rest` seconds left.
  static int ShortPrice(float rest);

  void Start() override;
  void Update() override;
  const engine::MethodTable* GetMethods() const override;

 private:
  void UpdateChoices();
};
