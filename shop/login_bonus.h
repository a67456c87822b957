#pragma once
// The login bonus: once the town tutorial is over the server is asked
// whether this is the first login of the day; if so the day changes here
// (daily counters, the album's reward, the town's login mission, the day's
// missions) and the calendar shows today's cell with its bonus credited.
// The pet variant asks nothing and shows once after a grant of the run.
//
//   bonus->catBonusFlag = false;   // scene data; it acts at its creation

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite_widget.h"
#include "net/json_manager.h"
#include "platform/json_map.h"
#include "shell/message_window.h"
#include "shell/news_manager.h"
#include "shop/diamond_shop.h"

// One cell of the calendar.
class LoginBonusBase : public engine::Behaviour {
 public:
  engine::Ref<engine::ui::SpriteWidget> icon, frame;
  engine::Ref<engine::GameObject> check, filter;
  engine::Ref<engine::ui::Label> desLabel;
  void OnCloned(const engine::CloneMap& map) override {
    icon = map.Map(icon);
    frame = map.Map(frame);
    check = map.Map(check);
    filter = map.Map(filter);
    desLabel = map.Map(desLabel);
  }
};

class LoginBonus : public engine::Behaviour {
 public:
  // The reply of "/user/checkUtil".
  struct LoginBonusFlag {
    int bonus_flg = 0;   // 1: the first login of the day
    int is_renzoku = 0;  // 1: the last login was the day before
    int roulette_haba_type = 1;
    bool eof = false;
    static constexpr auto Members() {
      using T = LoginBonusFlag;
      using platform::Member;
      return platform::MemberList(
          Member("bonus_flg", &T::bonus_flg), Member("is_renzoku", &T::is_renzoku),
          Member("roulette_haba_type", &T::roulette_haba_type), Member("eof", &T::eof));
    }
  };

  // ---- scene data (each may be missing)
  engine::Ref<engine::GameObject> loginBonusPanel, dispFilter, bonusParticle;
  engine::Ref<engine::ui::SpriteWidget> loginBonusLogo, getItemSprite;
  engine::Ref<MessageWindow> messageWindow;
  bool catBonusFlag = false;
  engine::Ref<engine::ui::Label> totalLabel, continueLabel, itemLabel, getItemNumLabel;
  engine::Ref<NewsManager> _newsManager;
  engine::Ref<LoginBonusBase> bonusBase;
  engine::Vector3 offsetPos{100, 110, 0};
  int bonusTotalY = 1;

  // ---- state
  bool loginBonusLogoFade = false;
  std::optional<LoginBonusFlag> loginBonusFlag;
  std::vector<engine::Ref<LoginBonusBase>> bonusList;
  int continueDay = 0, totalDay = 0;
  engine::Vector3 pos{};
  bool particleFlag = false;
  std::vector<std::string> spriteItemNames{"diamond", "coin"};
  std::vector<engine::Vector2> spriteScls{{50, 50}, {50, 50}};

  // The normal variant granted this run, not yet shown by the pet variant.
  static bool& isBonus();
  // `is_renzoku` of the last reply.
  static int& continueFlag();

  void InitOpenAnimation();
  void LoginBonusFlagSuccess(const std::optional<LoginBonusFlag>& reply);
  void LoginBonusFlaggFailure() {}
  // The calendar's cells, with today's bonus credited and saved.
  void InitLoginBonus();
  void presentBonus(const DiamondShop::LoginBonusItem& item);
  void Open();
  void close();
  void FinishClose();
  static std::string GetDiamondText(int itemNum);
  static std::string GetCoinText(int itemNum);

  void Start() override { InitOpenAnimation(); }
  void Update() override;
  const engine::MethodTable* GetMethods() const override;

 private:
  void OpenNews();
};
