#pragma once
// The prize wheel of the home scene: one random prize for each rewarded
// video watched. The prize rows come from the game server at start-up; a
// wheel groups the rows of one wheel id into sectors and draws each
// sector's prize when it is built; the prize of the sector under the
// pointer when the board stops is granted, logged and counted for the
// daily and town missions, and a wait starts that diamonds can clear.
//
//   RouletteManager::LoadRoulettePelorin();   // once, at start-up
//   wheel->UnityAdsResult();                  // a video was watched: build and drop in
//   wheel->CatStart();                        // spin

#include <optional>
#include <string>
#include <vector>

#include "net/json_manager.h"
#include "platform/members.h"
#include "shop/buy_diamond_button.h"
#include "shop/buy_diamond_window.h"
#include "shop/roulette_wheel.h"

class RouletteManager : public RouletteWheel {
 public:
  static constexpr int kAppVersion = 45;

  // A row of the server's list, and a built sector with its drawn prize.
  struct Category {
    int id = 1, gacca_id = 1, weight = 0, piece_id = 0, piece_weight = 0;
    std::string name;
    int e_cat = 0, e_id = 0, e_vol = 0, rare = 0;
    static constexpr auto Members();
  };
  struct LoadRouletteList {
    std::vector<Category> gacca_list;
    static constexpr auto Members();
  };
  // One sector while a wheel is built.
  struct CategoryPiece {
    int r_id = 1, p_id = -1;
    float percentage = 0;
    std::vector<int> id, p_weight, category, itemId, itemNum;
  };

  // ---- shared for the process
  static std::vector<Category>& roulette_list();
  static bool& RouletteBonusFlag();
  static bool& UnityAdsOK();
  static bool& AnimationNow();
  static bool& board3DFlag();
  static constexpr bool DispPercentageEqualFlag = true;

  // ---- this wheel
  std::vector<Category> categoryList;
  engine::Color frameColor1 = engine::Color::white(), frameColor2 = engine::Color::white();
  engine::Color halfAlpha{1, 1, 1, 0.5f};
  int payValue = 0;
  engine::Ref<engine::GameObject> rouletteButtonObject, timeObject, readyObject;
  engine::Ref<engine::ui::Label> timeLabel, timeAndYesLabel, shorterPayNumLabel;
  std::vector<engine::Ref<engine::ui::SpriteWidget>> halfAlphaSpriteList;
  engine::Ref<engine::Collider2D> yesButtonCollider;
  engine::Ref<engine::GameObject> shorterButtonObject;
  engine::Ref<MessageWindow> shorterWindow, confirmWindow;
  engine::Ref<engine::GameObject> buildingObject;
  engine::Ref<BuyDiamondButton> buyDiamondButtonDummy;
  // The shared buy window: its not-enough prompt runs the shortage flow.
  engine::Ref<BuyDiamondWindow> buyDiamondWindow;

  static void LoadRoulettePelorin();
  static bool RouletteVideoActive();
  // Diamonds asked to clear a wait of `wait` seconds at `rate` seconds a
  // diamond; none while spins must pass first, without a wait, or for a rate
  // below one second.
  static std::optional<int> PayOffer(float wait, int shorter, int rate);
  // Registers the shell's hooks: the start-up load, the spin in progress
  // and the bonus switch.
  static void RegisterHooks();

  void TouchStart();
  void UnityAdsResult();
  void TwitterSuccsess();
  void CatStart();
  void ClickOk();
  void CreateTarget(int gaccaId);
  void EnterItem();
  void GetItem(bool deferred);

  bool& Board3DFlag() override { return board3DFlag(); }
  const engine::MethodTable* GetMethods() const override;

 protected:
  void OnStop() override { EnterItem(); }
  void OnEndFinish() override { GetItem(true); }
  void UpdateDisplay() override;
};
